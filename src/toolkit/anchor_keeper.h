// SPDX-License-Identifier: GPL-3.0-or-later
// The record of a parent's anchored children, which re-applies their anchors when the parent
// resizes.
#pragma once

#include <QHash>
#include <QObject>
#include <QRect>
#include <QSize>

#include "toolkit/anchors.h"

class QWidget;

namespace toolkit {

// Lives as a child of the parent widget and watches it for resizes and for
// children going away.
class AnchorKeeper : public QObject {
  Q_OBJECT

 public:
  struct Record {
    QWidget* child;
    Anchors anchors;
    QRect designedGeometry;
    QSize designedParentSize;
  };

  // The keeper of `parent`, created when `create` is set and none exists yet.
  static AnchorKeeper* of(QWidget* parent, bool create);

  void record(QWidget* child, Anchors anchors);
  const Record* find(const QWidget* child) const;
  // Gives every recorded child its geometry for the parent's current size.
  // Does nothing while the parent keeps the size of the last application:
  // anchors follow changes of the parent's size, and a child that the window
  // has placed since (an overlay after a refit) stays where it was put.
  void apply();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  explicit AnchorKeeper(QWidget* parent);

  QWidget* parent_;
  QHash<const QObject*, Record> records_;  // by child
  QSize appliedParentSize_;                // the parent's size at the last application
};

}  // namespace toolkit
