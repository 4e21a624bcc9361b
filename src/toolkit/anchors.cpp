// SPDX-License-Identifier: GPL-3.0-or-later
// Records and applies side anchors through each parent's anchor keeper.
#include "toolkit/anchors.h"

#include <QWidget>

#include "toolkit/anchor_keeper.h"

namespace toolkit {

void setAnchors(QWidget* child, Anchors anchors) {
  if (!child)
    return;
  QWidget* parent = child->parentWidget();
  if (!parent)
    return;
  AnchorKeeper::of(parent, true)->record(child, anchors);
}

Anchors anchorsOf(const QWidget* child) {
  QWidget* parent = child ? child->parentWidget() : nullptr;
  if (const AnchorKeeper* keeper = parent ? AnchorKeeper::of(parent, false) : nullptr)
    if (const AnchorKeeper::Record* r = keeper->find(child))
      return r->anchors;
  return Anchor::Left | Anchor::Top;
}

void applyAnchors(QWidget* root) {
  if (!root)
    return;
  if (AnchorKeeper* keeper = AnchorKeeper::of(root, false))
    keeper->apply();
  const auto children = root->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
  for (QWidget* child : children) {
    // A child window (a dialog owned by this window) has its own size.
    if (!child->isWindow())
      applyAnchors(child);
  }
}

}  // namespace toolkit
