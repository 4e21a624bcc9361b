// What the bench tells a screen reader without moving the focus: its readings on demand and each
// new step of the guide.
#pragma once

#include <QObject>
#include <QString>

class QShortcut;

namespace toolkit {
class Announcer;
}

namespace shell {

class TForm1;

// Speaks through an announcer on the main window:
// - on F5, wherever the focus is in the window, the readings of the last
//   tick and the light switch as one sentence (model::ReadingsSentence);
//   the key reaches no field;
// - after "начать" or "далее >>" has shown a step, the step's text (not
//   the empty box at the guide's end).
// Attach it once the window's own handlers are wired: it reads the
// instruction box after they have written it.
class BenchSpeech : public QObject {
  Q_OBJECT

 public:
  explicit BenchSpeech(TForm1* form);
  ~BenchSpeech() override;

  // The sentence F5 speaks now.
  QString readingsSentence() const;
  // Speaks it.
  void sayReadings();

  toolkit::Announcer* announcer() const { return announcer_; }

 private:
  void sayGuideStep();

  TForm1* form_;
  toolkit::Announcer* announcer_;
  QShortcut* readingsKey_;
};

// Gives `form` its speech, owned by the window.
BenchSpeech* attachBenchSpeech(TForm1* form);

}  // namespace shell
