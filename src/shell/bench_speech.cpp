// Wires the bench's announcements: the readings on F5 and the guide's steps as they are shown.
#include "shell/bench_speech.h"

#include <QKeySequence>
#include <QPushButton>
#include <QShortcut>

#include "model/bench_readings.h"
#include "model/readings_sentence.h"
#include "shell/form1.h"
#include "shell/unit1.h"
#include "toolkit/announcer.h"
#include "toolkit/application.h"
#include "toolkit/bit_btn.h"
#include "toolkit/radio_group.h"
#include "toolkit/static_text.h"

namespace shell {

BenchSpeech::BenchSpeech(TForm1* form)
    : QObject(form),
      form_(form),
      announcer_(new toolkit::Announcer(form)),
      readingsKey_(new QShortcut(QKeySequence(Qt::Key_F5), form)) {
  setObjectName(QStringLiteral("BenchSpeech"));
  readingsKey_->setContext(Qt::WindowShortcut);
  connect(readingsKey_, &QShortcut::activated, this, toolkit::guarded([this] { sayReadings(); }));
  // Connected after the window's own handlers, so these run once the box
  // holds the new step.
  for (QPushButton* button :
       {static_cast<QPushButton*>(form->BitBtn3), static_cast<QPushButton*>(form->BitBtn4)}) {
    connect(button, &QPushButton::clicked, this, toolkit::guarded([this] { sayGuideStep(); }));
  }
}

BenchSpeech::~BenchSpeech() = default;

QString BenchSpeech::readingsSentence() const {
  // The meters as the last tick wrote them (before the first tick, as it
  // will), and the photon-energy box as it stands, which the frequency's
  // handler writes at once.
  model::BenchReadings readings = Readings.voltmeterText.empty()
                                      ? model::ReadingsFor(form_->benchSettings(), WorkFunction)
                                      : Readings;
  readings.photonEnergyText = form_->StaticText7->text().toStdString();
  return QString::fromStdString(
      model::ReadingsSentence(readings, form_->RadioGroup1->itemIndex() == 0));
}

void BenchSpeech::sayReadings() {
  announcer_->say(readingsSentence());
}

void BenchSpeech::sayGuideStep() {
  // An empty box is the guide's end, which the focus moving to "начать" tells.
  announcer_->say(form_->StaticText6->text());
}

BenchSpeech* attachBenchSpeech(TForm1* form) {
  return new BenchSpeech(form);
}

}  // namespace shell
