// SPDX-License-Identifier: GPL-3.0-or-later
// The work-function dialog: a field for a typed work function, a button that
// asks for one drawn at random, and OK.
#pragma once

#include <QDialog>

#include "texts/lexicon.h"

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
// same as "задать автоматически"; Esc does nothing.
class WorkFunctionDialog : public QDialog {
  Q_OBJECT

 public:
  // Its texts are in `lexicon`'s language.
  explicit WorkFunctionDialog(const texts::Lexicon& lexicon, QWidget* parent = nullptr);

  toolkit::Label* promptLabel;
  toolkit::Edit* workFunctionField;
  toolkit::Label* unitLabel;
  toolkit::BitBtn* drawButton;
  toolkit::BitBtn* okButton;

  int exec() override;

  // Whether the main window empties the field once it has read it, so that
  // the next opening shows nothing of the last value (on a lab computer with
  // the teacher's key); otherwise the text stays for the next opening.
  bool forgetsText() const { return forgetsText_; }
  void setForgetsText(bool forgets) { forgetsText_ = forgets; }

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  bool shownBefore_ = false;
  bool forgetsText_ = false;
};

}  // namespace shell
