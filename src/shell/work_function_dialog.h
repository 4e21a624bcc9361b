// SPDX-License-Identifier: GPL-3.0-or-later
// The work-function dialog: a field for a typed work function, a button that
// asks for one drawn at random, and OK; under them, beyond the design, a list
// of named metals to practise on with a button that takes the one chosen.
#pragma once

#include <QDialog>
#include <optional>

#include "model/metals.h"
#include "texts/lexicon.h"

class QListWidget;

namespace toolkit {
class BitBtn;
class Edit;
class Label;
}  // namespace toolkit

namespace shell {

// Built once, hidden, right after the main window; reused for every opening.
// It has no handling of its own: the main window runs it and reads
// `workFunctionField`.
// Closing it by the close box or the window's close command gives cancel, the
// same as "задать автоматически"; Esc does nothing. "Выбрать", Enter or a
// double click in the list closes it with kMetalChosen.
class WorkFunctionDialog : public QDialog {
  Q_OBJECT

 public:
  // The result of a metal taken from the list (besides Accepted and
  // Rejected).
  static constexpr int kMetalChosen = 2;

  // Its texts are in `lexicon`'s language.
  explicit WorkFunctionDialog(const texts::Lexicon& lexicon, QWidget* parent = nullptr);

  toolkit::Label* promptLabel;
  toolkit::Edit* workFunctionField;
  toolkit::Label* unitLabel;
  toolkit::BitBtn* drawButton;
  toolkit::BitBtn* okButton;
  toolkit::Label* metalsLabel;
  QListWidget* metalList;
  toolkit::BitBtn* metalButton;

  int exec() override;

  // The metal taken from the list at the last kMetalChosen.
  std::optional<model::Metal> chosenMetal() const { return chosen_; }
  // Closes the dialog; kMetalChosen takes the list's current metal (none
  // current: nothing happens), and the list is left with none current, so
  // that the hidden dialog claims no focus to assistive tools.
  void done(int result) override;

  // Whether the main window empties the field once it has read it, so that
  // the next opening shows nothing of the last value (on a lab computer with
  // the teacher's key); otherwise the text stays for the next opening.
  bool forgetsText() const { return forgetsText_; }
  void setForgetsText(bool forgets) { forgetsText_ = forgets; }

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  bool shownBefore_ = false;
  bool forgetsText_ = false;
  std::optional<model::Metal> chosen_;
};

}  // namespace shell
