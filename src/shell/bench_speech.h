// SPDX-License-Identifier: GPL-3.0-or-later
// What the bench tells a screen reader without moving the focus: its readings on demand, each new
// step of the guide and each recorded point.
#pragma once

#include <QObject>
#include <QString>

class QAction;

namespace journal_store {
class JournalSession;
}  // namespace journal_store

namespace toolkit {
class Announcer;
}

namespace shell {

class BenchMenu;
class BenchWindow;

// Speaks through an announcer on the main window:
// - on "Сказать показания" (F5, wherever the focus is in the window; the key
//   reaches no field), the readings of the last tick and the light switch
//   as one sentence (texts::readingsSentence);
// - after "начать" or "далее >>" has shown a step, the step's text (not
//   the empty box at the guide's end);
// - once joined to the journal, "Записано: точка N" for each point recorded.
// Attach it once the window's own handlers are wired: it reads the
// instruction box after they have written it.
class BenchSpeech : public QObject {
  Q_OBJECT

 public:
  explicit BenchSpeech(BenchWindow* form);
  ~BenchSpeech() override;

  // The sentence "Сказать показания" speaks now.
  QString readingsSentence() const;
  // Speaks it.
  void sayReadings();

  // "Сказать показания" with its F5, on the window.
  QAction* readingsAction() const { return readingsAction_; }
  toolkit::Announcer* announcer() const { return announcer_; }

  // Puts "Сказать показания" into the window's context menu with the
  // journal's commands, and speaks each point recorded into `session`.
  void joinJournal(BenchMenu& menu, const journal_store::JournalSession& session);

 private:
  void sayGuideStep();

  BenchWindow* form_;
  toolkit::Announcer* announcer_;
  QAction* readingsAction_;
};

// Gives `form` its speech, owned by the window.
BenchSpeech* attachBenchSpeech(BenchWindow* form);

}  // namespace shell
