// SPDX-License-Identifier: GPL-3.0-or-later
// Side anchors: children that keep their distances to chosen sides of their parent as it resizes.
#pragma once

#include <QFlags>

class QWidget;

namespace toolkit {

enum class Anchor { Left = 0x1, Top = 0x2, Right = 0x4, Bottom = 0x8 };
Q_DECLARE_FLAGS(Anchors, Anchor)
Q_DECLARE_OPERATORS_FOR_FLAGS(Anchors)

// Records `child`'s geometry against its parent's size at this moment, the
// designed size. From then on, when the parent's size differs from that by
// (dx, dy): anchored left and right, the child's width grows by dx; right
// only, it moves right by dx; otherwise it keeps its left edge and width.
// Likewise top and bottom with dy. This is applied whenever the parent is
// resized; a child with no parent is ignored.
void setAnchors(QWidget* child, Anchors anchors);

// The anchors recorded for `child`, or Left | Top when none were.
Anchors anchorsOf(const QWidget* child);

// Applies the anchors of every descendant of `root`, parents before their
// children, at once, so that a window can call it at the start of its own
// resize handling (or before it is first shown) and then read every
// descendant's final geometry. Applying twice changes nothing.
void applyAnchors(QWidget* root);

}  // namespace toolkit
