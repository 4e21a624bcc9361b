// SPDX-License-Identifier: GPL-3.0-or-later
// The static text box: text in a box with an optional fill and border.
#pragma once

#include <QColor>
#include <optional>

#include "toolkit/text_control.h"

namespace toolkit {

// A box of fixed size (or sized to its text with auto-size on), filled with
// a colour or transparent, with no border, a single 1-px dark line or a
// sunken 3-D edge, its text aligned as set and optionally wrapped at word
// boundaries (QLabel::setWordWrap). It takes no focus.
class StaticText : public TextControl {
  Q_OBJECT

 public:
  enum class Border { None, Single, Sunken };

  explicit StaticText(QWidget* parent = nullptr);
  ~StaticText() override;

  void setBorder(Border border);
  Border border() const { return border_; }

  // Fills the box with `color`.
  void setFillColor(const QColor& color);
  // Leaves the box unfilled, so whatever lies beneath shows through.
  void setTransparent();
  // The fill colour, or none when the box is transparent.
  std::optional<QColor> fillColor() const { return fill_; }

 private:
  Border border_ = Border::None;
  std::optional<QColor> fill_;
};

}  // namespace toolkit
