// SPDX-License-Identifier: GPL-3.0-or-later
// The panel: a plain container with 3-D bevels and no caption.
#pragma once

#include <QWidget>

namespace toolkit {

enum class Bevel { None, Raised, Lowered };

// A container with an outer and an inner bevel, 1 px each, on the
// button-face background. Children are placed by their own geometry, with no
// layout. The inner bevel lies inside the outer one, or at the edge when the
// outer is none.
class Panel : public QWidget {
  Q_OBJECT

 public:
  explicit Panel(QWidget* parent = nullptr, Bevel outer = Bevel::Raised, Bevel inner = Bevel::None);
  ~Panel() override;

  Bevel outerBevel() const { return outer_; }
  Bevel innerBevel() const { return inner_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  Bevel outer_;
  Bevel inner_;
};

}  // namespace toolkit
