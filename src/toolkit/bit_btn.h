// SPDX-License-Identifier: GPL-3.0-or-later
// The push button that can carry a glyph left of its caption.
#pragma once

#include <QIcon>
#include <QPushButton>
#include <QSize>

namespace toolkit {

// A push button whose glyph, when it has one, stands left of the caption,
// kGlyphSpacing pixels from it, the pair centred on the button. A disabled
// button shows the glyph's Disabled mode. Enter and Space both click the
// focused button, in a dialog and in a plain window alike.
class BitBtn : public QPushButton {
  Q_OBJECT

 public:
  static constexpr int kGlyphSpacing = 4;  // between glyph and caption, in pixels

  explicit BitBtn(const QString& text, QWidget* parent = nullptr);
  ~BitBtn() override;

  void setGlyph(const QIcon& glyph, QSize size = QSize(18, 19));
  const QIcon& glyph() const { return glyph_; }
  QSize glyphSize() const { return glyphSize_; }

  // Where the glyph is drawn, in the button's coordinates (empty without one).
  QRect glyphRect() const;

  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  QRect contentsArea() const;
  int captionWidth() const;

  QIcon glyph_;
  QSize glyphSize_;
};

}  // namespace toolkit
