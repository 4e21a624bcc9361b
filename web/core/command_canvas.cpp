// SPDX-License-Identifier: GPL-3.0-or-later
#include "command_canvas.h"

namespace web {

namespace {
// Red lands in bits 16 to 23, green in 8 to 15 and blue in 0 to 7, so {255, 128, 0} becomes
// 0xFF8000.
std::int32_t packed(picture::Rgb c) {
  return (std::int32_t{c.r} << 16) | (std::int32_t{c.g} << 8) | std::int32_t{c.b};
}
}  // namespace

void CommandCanvas::put(CanvasOp op, std::initializer_list<std::int32_t> operands) {
  // No length is stored, so a reader must know each operation's operand count to find the next
  // one: moveTo(3, 4) appends 4, 3, 4.
  commands_.push_back(static_cast<std::int32_t>(op));
  commands_.insert(commands_.end(), operands);
}

void CommandCanvas::setPenColor(picture::Rgb color) {
  // Kept apart from the list, so penColor() still answers after clear().
  pen_ = color;
  put(CanvasOp::PenColor, {packed(color)});
}

void CommandCanvas::setPenWidth(int width) {
  penWidth_ = width;
  put(CanvasOp::PenWidth, {width});
}

void CommandCanvas::setBrushColor(picture::Rgb color) {
  brush_ = color;
  put(CanvasOp::BrushColor, {packed(color)});
}

void CommandCanvas::moveTo(int x, int y) {
  put(CanvasOp::MoveTo, {x, y});
}

void CommandCanvas::lineTo(int x, int y) {
  put(CanvasOp::LineTo, {x, y});
}

void CommandCanvas::ellipse(int left, int top, int right, int bottom) {
  put(CanvasOp::Ellipse, {left, top, right, bottom});
}

}  // namespace web
