// SPDX-License-Identifier: GPL-3.0-or-later
// Wires the pause and the step: the scene stands or steps, the status bar
// says so, and a reader hears it.
#include "shell/bench_pause.h"

#include <QAbstractButton>
#include <QAction>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QMenu>
#include <QToolButton>
#include <algorithm>

#include "model/electron_pool.h"
#include "shell/bench_menu.h"
#include "shell/bench_window.h"
#include "texts/bench_texts.h"
#include "toolkit/announcer.h"
#include "toolkit/application.h"
#include "toolkit/glyphs.h"
#include "toolkit/picture_control.h"
#include "toolkit/qt_text.h"
#include "toolkit/status_bar.h"

namespace shell {

namespace {

// The buttons fit the status bar's designed height.
constexpr QSize kButtonSize(22, 17);

QString benchText(const BenchWindow& form, std::string_view word) {
  return toolkit::fromUtf8(texts::benchText(form.lexicon(), word));
}

QToolButton* statusButton(BenchWindow& form, QAction* action, const char* name) {
  auto* button = new QToolButton(form.statusBar);
  button->setObjectName(QString::fromLatin1(name));
  button->setDefaultAction(action);
  button->setAutoRaise(true);
  button->setFixedSize(kButtonSize);
  button->setIconSize(QSize(toolkit::kMediaGlyphSize, toolkit::kMediaGlyphSize));
  button->setToolButtonStyle(Qt::ToolButtonIconOnly);
  // The buttons take the mouse; the keys act from anywhere, so the Tab
  // cycle of the designed window stays as it is.
  button->setFocusPolicy(Qt::NoFocus);
  form.statusBar->addPermanentWidget(button);
  return button;
}

int electronsInFlight(const model::ElectronPool& pool) {
  return static_cast<int>(std::count_if(pool.x.begin() + 1, pool.x.end(),
                                        [](double x) { return x != model::kFreeSlot; }));
}

}  // namespace

BenchPause::BenchPause(BenchWindow& form)
    : QObject(&form),
      form_(form),
      pause_(new QAction(benchText(form, texts::kPauseCommand), this)),
      step_(new QAction(benchText(form, texts::kStepCommand), this)),
      pauseButton_(nullptr),
      stepButton_(nullptr),
      pausedLabel_(new QLabel(benchText(form, texts::kPausedPanel))),
      announcer_(new toolkit::Announcer(&form)) {
  setObjectName(QStringLiteral("BenchPause"));
  pause_->setObjectName(QStringLiteral("pauseAction"));
  pause_->setCheckable(true);
  // Space is taken by a text field with the focus before the shortcut sees
  // it (it types a space there); Ctrl+Space acts in the fields too.
  pause_->setShortcuts({QKeySequence(Qt::Key_Space), QKeySequence(Qt::CTRL | Qt::Key_Space)});
  pause_->setShortcutContext(Qt::WindowShortcut);
  pause_->setToolTip(benchText(form, texts::kPauseTip));
  step_->setObjectName(QStringLiteral("stepAction"));
  step_->setShortcut(QKeySequence(Qt::Key_F6));
  step_->setShortcutContext(Qt::WindowShortcut);
  step_->setToolTip(benchText(form, texts::kStepTip));
  form.addAction(pause_);
  form.addAction(step_);
  // A plain Space stays with the window's buttons and the light switch's
  // items, which it clicks and chooses.
  for (QAbstractButton* button : form.findChildren<QAbstractButton*>()) {
    if (button->window() == &form)
      button->installEventFilter(this);
  }
  // Clicked, the picture takes the focus (outside the Tab cycle), so that
  // Space there pauses the electrons one is watching.
  form.pictureView->setFocusPolicy(Qt::ClickFocus);
  // Beside the buttons, so that a message on the bar does not hide it, and a
  // reader's command that reads the status bar says it after the message.
  pausedLabel_->setObjectName(QStringLiteral("pausedLabel"));
  pausedLabel_->setTextFormat(Qt::PlainText);
  form.statusBar->addPermanentWidget(pausedLabel_);
  pauseButton_ = statusButton(form, pause_, "pauseButton");
  stepButton_ = statusButton(form, step_, "stepButton");
  connect(pause_, &QAction::toggled, this, toolkit::guarded([this](bool on) {
            form_.scene().setPaused(on);
            showState();
            const QString said =
                benchText(form_, on ? texts::kPausedStatus : texts::kResumedStatus);
            form_.statusBar->showMessage(said);
            announcer_->say(said);
          }));
  connect(step_, &QAction::triggered, this, toolkit::guarded([this] { step(); }));
  showState();
}

BenchPause::~BenchPause() = default;

bool BenchPause::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::ShortcutOverride) {
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() == Qt::Key_Space && key->modifiers() == Qt::NoModifier) {
      event->accept();  // the key goes to the control, not to the shortcut
      return true;
    }
  }
  return QObject::eventFilter(watched, event);
}

bool BenchPause::paused() const {
  return form_.scene().paused();
}

void BenchPause::setPaused(bool paused) {
  pause_->setChecked(paused);
}

void BenchPause::step() {
  if (!form_.stepAnimation())
    return;
  const QString said =
      benchText(form_, texts::kSteppedStatus).arg(electronsInFlight(form_.bench().electrons()));
  form_.statusBar->showMessage(said);
  announcer_->say(said);
}

void BenchPause::showState() {
  const bool on = paused();
  // The glyph shows what a click does: go on while paused, else pause.
  pause_->setIcon(toolkit::mediaGlyph(on ? toolkit::MediaGlyph::Play : toolkit::MediaGlyph::Pause,
                                      QColor(32, 32, 32)));
  step_->setIcon(toolkit::mediaGlyph(toolkit::MediaGlyph::Step, QColor(32, 32, 32)));
  step_->setEnabled(on);
  pausedLabel_->setVisible(on);
}

void BenchPause::joinMenu(BenchMenu& menu) {
  menu.insertBeforeAbout(pause_);
  menu.insertBeforeAbout(step_);
}

void BenchPause::addKeysTo(QWidget& other) {
  auto* pause = new QAction(&other);
  pause->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Space));
  pause->setShortcutContext(Qt::WindowShortcut);
  connect(pause, &QAction::triggered, pause_, &QAction::toggle);
  auto* step = new QAction(&other);
  step->setShortcut(QKeySequence(Qt::Key_F6));
  step->setShortcutContext(Qt::WindowShortcut);
  connect(step, &QAction::triggered, this, toolkit::guarded([this] { this->step(); }));
  other.addActions({pause, step});
}

BenchPause* attachBenchPause(BenchWindow& form) {
  return new BenchPause(form);
}

}  // namespace shell
