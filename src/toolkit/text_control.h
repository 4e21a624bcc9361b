// SPDX-License-Identifier: GPL-3.0-or-later
// The common ground of labels and static texts: a plain-text QLabel that can size itself to its
// text.
#pragma once

#include <QLabel>
#include <QSize>
#include <QString>

namespace toolkit {

// A plain-text label that takes no focus. With auto-size on, it takes the
// width and height of its text (plus its border) whenever its text or font
// changes, keeping its left and top edges. Its accessible name is its live
// text, so none is ever set on it; to screen readers it is static text that
// they can read line by line (TextControlAccessible), unless it is hidden
// from them.
class TextControl : public QLabel {
  Q_OBJECT

 public:
  explicit TextControl(QWidget* parent = nullptr);
  ~TextControl() override;

  // Hides QLabel::setText so that the size follows the text.
  void setText(const QString& text);

  void setAutoSize(bool on);
  bool autoSize() const { return autoSize_; }

  // The size that auto-size gives for the current text, font and border.
  QSize textExtent() const;

  // Hidden, the control is no object to screen readers: for a caption or a
  // unit beside a field whose name or description already says it.
  void setHiddenFromReaders(bool hidden) { hiddenFromReaders_ = hidden; }
  bool hiddenFromReaders() const { return hiddenFromReaders_; }

 protected:
  void changeEvent(QEvent* event) override;

 private:
  void fitToText();

  bool autoSize_ = false;
  bool hiddenFromReaders_ = false;
};

}  // namespace toolkit
