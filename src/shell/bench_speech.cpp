// SPDX-License-Identifier: GPL-3.0-or-later
// Wires the bench's announcements: the readings on F5 and from the context menu, the guide's steps
// as they are shown, and the points as they are recorded.
#include "shell/bench_speech.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QPushButton>

#include "journal_store/journal_session.h"
#include "model/bench_readings.h"
#include "shell/bench_menu.h"
#include "shell/bench_window.h"
#include "texts/bench_texts.h"
#include "texts/guide_texts.h"
#include "texts/readings_sentence.h"
#include "toolkit/announcer.h"
#include "toolkit/application.h"
#include "toolkit/bit_btn.h"
#include "toolkit/qt_text.h"
#include "toolkit/radio_group.h"
#include "toolkit/static_text.h"

namespace shell {

BenchSpeech::BenchSpeech(BenchWindow* form)
    : QObject(form),
      form_(form),
      announcer_(new toolkit::Announcer(form)),
      readingsAction_(new QAction(tr("Сказать показания"), this)) {
  setObjectName(QStringLiteral("BenchSpeech"));
  readingsAction_->setShortcut(QKeySequence(Qt::Key_F5));
  readingsAction_->setShortcutContext(Qt::WindowShortcut);
  // On the window, so that F5 acts wherever the focus is in it.
  form->addAction(readingsAction_);
  connect(readingsAction_, &QAction::triggered, this, toolkit::guarded([this] { sayReadings(); }));
  // Connected after the window's own handlers, so these run once the box
  // holds the new step.
  for (QPushButton* button : {static_cast<QPushButton*>(form->guideStartButton),
                              static_cast<QPushButton*>(form->guideNextButton)}) {
    connect(button, &QPushButton::clicked, this, toolkit::guarded([this] { sayGuideStep(); }));
  }
}

BenchSpeech::~BenchSpeech() = default;

QString BenchSpeech::readingsSentence() const {
  // The meters as the last tick wrote them (before the first tick, as it
  // will), and the photon-energy box as it stands, which the frequency's
  // handler writes at once.
  return QString::fromStdString(texts::readingsSentence(
      form_->lexicon(), form_->shownReadings(), form_->lightOn(), form_->shownWavelength()));
}

void BenchSpeech::sayReadings() {
  announcer_->say(readingsSentence());
}

void BenchSpeech::sayGuideStep() {
  // The step the box shows; an empty text is the guide's end, which the
  // focus moving to "начать" tells.
  announcer_->say(QString::fromStdString(
      std::string(texts::guideStepText(form_->lexicon(), form_->guideStep()))));
}

void BenchSpeech::joinJournal(BenchMenu& menu, const journal_store::JournalSession& session) {
  // With the journal's commands, before the separator that sets "О программе" apart.
  menu.insertBeforeAbout(readingsAction_);
  connect(
      &session, &journal_store::JournalSession::recorded, this,
      toolkit::guarded([this](qint64 number) {
        announcer_->say(toolkit::fromUtf8(texts::benchText(form_->lexicon(), texts::kRecordedPoint))
                            .arg(number));
      }));
}

BenchSpeech* attachBenchSpeech(BenchWindow* form) {
  return new BenchSpeech(form);
}

}  // namespace shell
