// SPDX-License-Identifier: GPL-3.0-or-later
// The integer spin edit: a line edit holding its value as text, with up and down buttons.
#pragma once

#include <QString>
#include <QWidget>

class QLineEdit;
class QToolButton;

namespace toolkit {

// A spin edit whose value is its text read as a signed decimal integer.
//
// A text that is no 32-bit integer (empty, a lone sign, a decimal separator,
// a letter, too many digits) reads as the minimum. A typed value is not held
// to the range until the focus leaves; then an integer outside the range is
// replaced by the nearer bound, while a text that is no number stays. The
// buttons (stepping on release, repeating while held) and the Up and Down
// keys set the value plus or minus 1, held to the range; PageUp and PageDown
// set it plus or minus the page step (10 unless set), held likewise, in one
// step. Home, End and the other editing keys work as in any line edit.
// Typing accepts only digits, signs, the locale's decimal separator and
// control characters and refuses everything else, Enter included, with a
// beep; pasted text is not filtered. changed() fires after every change of
// the text, and never when the text is set to what it already holds.
//
// To assistive tools it is one spin box (SpinEditAccessible) that tells of
// its focus, text, caret, selection and value, though the keyboard focus
// sits in its line edit.
class SpinEdit : public QWidget {
  Q_OBJECT
  Q_PROPERTY(int value READ value WRITE setValue NOTIFY changed USER true)
  Q_PROPERTY(int minimum READ minimum WRITE setMinimum)
  Q_PROPERTY(int maximum READ maximum WRITE setMaximum)
  Q_PROPERTY(int pageStep READ pageStep WRITE setPageStep)

 public:
  // Auto-repeat of a held button, in milliseconds.
  static constexpr int kRepeatDelayMs = 400;
  static constexpr int kRepeatIntervalMs = 100;
  static constexpr int kDefaultPageStep = 10;

  explicit SpinEdit(QWidget* parent = nullptr);
  ~SpinEdit() override;

  // Sets the range without touching the text.
  void setRange(int minimum, int maximum);
  void setMinimum(int minimum);
  void setMaximum(int maximum);
  int minimum() const { return minimum_; }
  int maximum() const { return maximum_; }

  // How far PageUp and PageDown step the value.
  void setPageStep(int pageStep) { pageStep_ = pageStep; }
  int pageStep() const { return pageStep_; }

  // The text read as an integer, or the minimum when it is none.
  int value() const;
  // Writes `value`, held to the range, as the text.
  void setValue(int value);

  QString text() const;
  void setText(const QString& text);

  QLineEdit* editor() const { return editor_; }
  QToolButton* upButton() const { return up_; }
  QToolButton* downButton() const { return down_; }

  // Sets the value to the current value plus `delta`, held to the range.
  void step(int delta);
  // Holds a typed integer outside the range to the nearer bound, as leaving
  // the spin edit does; any other text stays.
  void holdTypedValueToRange();

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 signals:
  void changed();
  // A key or typed character was refused (the beep).
  void refused();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  bool filterKey(QKeyEvent* event);
  bool acceptsTyped(const QString& typed) const;
  void refuse();
  void layoutButtons();
  void editorTextChanged(const QString& text);

  QLineEdit* editor_;
  QToolButton* up_;
  QToolButton* down_;
  int minimum_ = 0;
  int maximum_ = 99;
  int pageStep_ = kDefaultPageStep;
  // The text as it stood before the latest change, for the reader's events.
  QString shownText_;
  // Set while the program (not the user's editing) writes the text.
  bool writing_ = false;
};

}  // namespace toolkit
