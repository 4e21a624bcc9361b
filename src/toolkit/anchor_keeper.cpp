// SPDX-License-Identifier: GPL-3.0-or-later
// Keeps anchored children in place relative to the anchored sides of their parent.
#include "toolkit/anchor_keeper.h"

#include <QChildEvent>
#include <QEvent>
#include <QWidget>
#include <algorithm>

namespace toolkit {

namespace {

// Keeps a record per anchored child of its geometry and its parent's size at the time of
// recording, and works out new geometry from that record when the parent resizes. The keeper is a
// named child of the parent, which is how of() finds it again, and it sees the parent's events
// through an event filter. Resizes lead to apply(), and removed children lose their records.
const char kKeeperName[] = "toolkit_anchor_keeper";

// Position and extent along one axis for a parent that grew by `delta`.
std::pair<int, int> follow(int position, int extent, int delta, bool nearSide, bool farSide) {
  // A child 100 wide shrinks to 60 when the parent loses 40, and stops at 0 once the parent has
  // lost 100 or more.
  if (nearSide && farSide)
    return {position, std::max(extent + delta, 0)};
  if (farSide)
    return {position + delta, extent};
  return {position, extent};
}

}  // namespace

AnchorKeeper::AnchorKeeper(QWidget* parent) : QObject(parent), parent_(parent) {
  setObjectName(QLatin1String(kKeeperName));
  parent->installEventFilter(this);
}

AnchorKeeper* AnchorKeeper::of(QWidget* parent, bool create) {
  // The search stays with direct children, since a nested widget may have a keeper of its own
  // under the same name.
  auto* keeper =
      parent->findChild<AnchorKeeper*>(QLatin1String(kKeeperName), Qt::FindDirectChildrenOnly);
  if (!keeper && create)
    keeper = new AnchorKeeper(parent);
  return keeper;
}

void AnchorKeeper::record(QWidget* child, Anchors anchors) {
  // Recording a child again replaces its record, so its present geometry becomes the new starting
  // point.
  records_.insert(child, Record{child, anchors, child->geometry(), parent_->size()});
  appliedParentSize_ = parent_->size();
}

const AnchorKeeper::Record* AnchorKeeper::find(const QWidget* child) const {
  const auto it = records_.constFind(child);
  return it == records_.constEnd() ? nullptr : &it.value();
}

void AnchorKeeper::apply() {
  const QSize size = parent_->size();
  if (size == appliedParentSize_)
    return;
  // Stored before any child moves, so that a nested call at the same size returns at once.
  appliedParentSize_ = size;
  // A copy, since a child's resize handling may add or remove anchored
  // siblings while this runs.
  const QHash<const QObject*, Record> records = records_;
  for (const Record& r : records) {
    // A child removed by an earlier step of this loop may already be destroyed; the lookup
    // compares only its address.
    if (!records_.contains(r.child))
      continue;
    QWidget* child = r.child;
    // Measured from the recorded size and not from the last one, so repeated resizes add up no
    // error and a child squeezed to zero regains its width.
    const int dx = size.width() - r.designedParentSize.width();
    const int dy = size.height() - r.designedParentSize.height();
    const QRect d = r.designedGeometry;
    const auto [x, w] = follow(d.x(), d.width(), dx, r.anchors.testFlag(Anchor::Left),
                               r.anchors.testFlag(Anchor::Right));
    const auto [y, h] = follow(d.y(), d.height(), dy, r.anchors.testFlag(Anchor::Top),
                               r.anchors.testFlag(Anchor::Bottom));
    const QRect target(x, y, w, h);
    if (child->geometry() != target)
      child->setGeometry(target);
  }
}

bool AnchorKeeper::eventFilter(QObject* watched, QEvent* event) {
  if (watched == parent_) {
    if (event->type() == QEvent::Resize) {
      apply();
    } else if (event->type() == QEvent::ChildRemoved) {
      // The child may be partly destroyed by now, so its pointer serves only as a key.
      records_.remove(static_cast<QChildEvent*>(event)->child());
    }
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace toolkit
