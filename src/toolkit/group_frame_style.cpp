// SPDX-License-Identifier: GPL-3.0-or-later
// The application's style for a group box, with Fusion's frame read without
// loading every image format plugin.
#include "toolkit/group_frame_style.h"

#include <qdrawutil.h>

#include <QGroupBox>
#include <QImageReader>
#include <QMargins>
#include <QPainter>
#include <QPixmap>
#include <QStyleOption>
#include <algorithm>

namespace toolkit {

namespace {

// Where Fusion keeps its group box frame, and the frame's fixed borders and
// the room it leaves above the frame, as Fusion draws it.
const char kFusionFrame[] = ":/qt-project.org/styles/commonstyle/images/fusion_groupbox.png";
constexpr QMargins kFrameBorders(6, 6, 6, 6);
constexpr int kFusionTopMargin = 3;

bool isFusion(const QStyle* style) {
  return style != nullptr &&
         style->name().compare(QLatin1String("fusion"), Qt::CaseInsensitive) == 0;
}

}  // namespace

GroupFrameStyle::GroupFrameStyle() {
  if (!isFusion(baseStyle()))
    return;
  QImageReader reader(QString::fromLatin1(kFusionFrame), "png");
  reader.setAutoDetectImageFormat(false);
  frame_ = reader.read();
}

void GroupFrameStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option,
                                    QPainter* painter, const QWidget* widget) const {
  if (element != PE_FrameGroupBox || frame_.isNull() || !isFusion(baseStyle())) {
    QProxyStyle::drawPrimitive(element, option, painter, widget);
    return;
  }
  // Fusion leaves the title's room above the frame, and only its margin
  // where the box has neither a title nor a check box.
  const auto* box = qobject_cast<const QGroupBox*>(widget);
  int top = kFusionTopMargin;
  if (!(box != nullptr && !box->isCheckable() && box->title().isEmpty()))
    top += std::max(baseStyle()->pixelMetric(PM_ExclusiveIndicatorHeight),
                    option->fontMetrics.height());
  qDrawBorderPixmap(painter, option->rect.adjusted(0, top, 0, 0), kFrameBorders,
                    QPixmap::fromImage(frame_));
}

}  // namespace toolkit
