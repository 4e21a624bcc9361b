// SPDX-License-Identifier: GPL-3.0-or-later
// The calls as integers, with those that change no pixel left out.
#include "command_canvas.h"

#include <algorithm>

namespace web {

namespace {
std::int32_t packed(picture::Rgb c) {
  // Red lands in the high byte, so {255, 128, 0} becomes 0xFF8000.
  return (std::int32_t{c.r} << 16) | (std::int32_t{c.g} << 8) | std::int32_t{c.b};
}
}  // namespace

void CommandCanvas::put(CanvasOp op, std::initializer_list<std::int32_t> operands) {
  commands_.push_back(static_cast<std::int32_t>(op));
  commands_.insert(commands_.end(), operands);
}

void CommandCanvas::writePen() {
  if (writtenPen_ != pen_) {
    put(CanvasOp::PenColor, {packed(pen_)});
    writtenPen_ = pen_;
  }
  if (writtenWidth_ != penWidth_) {
    put(CanvasOp::PenWidth, {penWidth_});
    writtenWidth_ = penWidth_;
  }
}

void CommandCanvas::writeBrush() {
  if (writtenBrush_ != brush_) {
    put(CanvasOp::BrushColor, {packed(brush_)});
    writtenBrush_ = brush_;
  }
}

void CommandCanvas::moveTo(int x, int y) {
  drawHeld();
  put(CanvasOp::MoveTo, {x, y});
  penAt_ = {x, y};
}

void CommandCanvas::lineTo(int x, int y) {
  // The held ellipse was called first, so it must be written before a line that may cross it.
  drawHeld();
  writePen();
  put(CanvasOp::LineTo, {x, y});
  // Half the width rounded up, plus one pixel of margin: width 4 gives 3.
  const int reach = (penWidth_ + 1) / 2 + 1;
  touched({std::min(penAt_.x, x) - reach, std::min(penAt_.y, y) - reach,
           std::max(penAt_.x, x) + reach, std::max(penAt_.y, y) + reach},
          std::nullopt);
  penAt_ = {x, y};
}

void CommandCanvas::ellipse(int left, int top, int right, int bottom) {
  // The colours are captured now because the setters may change them before the ellipse is
  // written.
  const Disc next{{left, top, right, bottom}, brush_, pen_};
  // The same box at once covers every pixel of the one held back.
  if (!(held_ && held_->box == next.box))
    drawHeld();
  held_ = next;
}

void CommandCanvas::drawHeld() {
  if (!held_)
    return;
  const Disc disc = *held_;
  held_.reset();
  if (std::find(intact_.begin(), intact_.end(), disc) != intact_.end())
    return;
  // writeBrush() reads brush_, so the disc's own colour stands in for it briefly and the caller's
  // current brush is then restored.
  const picture::Rgb brush = brush_;
  brush_ = disc.brush;
  writeBrush();
  brush_ = brush;
  put(CanvasOp::Ellipse, {disc.box.left, disc.box.top, disc.box.right, disc.box.bottom});
  // Discs of other colours under this box must leave intact_, or drawing them again later would be
  // wrongly skipped.
  touched(disc.box, disc);
  intact_.push_back(disc);
}

void CommandCanvas::touched(const Box& box, const std::optional<Disc>& by) {
  std::erase_if(intact_, [&box, &by](const Disc& d) {
    // Edges count as meeting, so a box ending at x = 10 meets one starting there. Without `by`, as
    // for a line, every disc met is dropped.
    return d.box.meets(box) && !(by && d.brush == by->brush && d.pen == by->pen);
  });
}

const std::vector<std::int32_t>& CommandCanvas::commands() {
  drawHeld();
  return commands_;
}

void CommandCanvas::pictureRedrawn() {
  // Flushed while intact_ still holds, then all discs are forgotten so that later repeats are
  // written again.
  drawHeld();
  intact_.clear();
}

}  // namespace web
