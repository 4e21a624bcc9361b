// SPDX-License-Identifier: GPL-3.0-or-later
// Draws the focus ring and moves it with the keyboard focus.
#include "toolkit/focus_frame.h"

#include <QApplication>
#include <QPainter>
#include <QPointer>
#include <QProxyStyle>

#include "toolkit/spin_edit.h"

namespace toolkit {

namespace {

// Gives the frame its margin round the control and keeps it beneath the
// control, whatever the application's style.
class FocusFrameStyle : public QProxyStyle {
 public:
  int pixelMetric(PixelMetric metric, const QStyleOption* option,
                  const QWidget* widget) const override {
    if (metric == PM_FocusFrameHMargin || metric == PM_FocusFrameVMargin)
      return FocusFrame::kMargin;
    return QProxyStyle::pixelMetric(metric, option, widget);
  }

  int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                QStyleHintReturn* returnData) const override {
    if (hint == SH_FocusFrame_AboveWidget)
      return 0;
    if (hint == SH_FocusFrame_Mask)
      return 0;
    return QProxyStyle::styleHint(hint, option, widget, returnData);
  }
};

QPointer<FocusFrame>& followingFrame() {
  static QPointer<FocusFrame> frame;
  return frame;
}

void follow(QWidget* focus) {
  QWidget* control = FocusFrame::controlFor(focus);
  QPointer<FocusFrame>& frame = followingFrame();
  if (!control) {
    if (frame)
      frame->setWidget(nullptr);
    return;
  }
  // The frame lives among the control's siblings, so it goes when their
  // window goes; a new one is made when needed.
  if (!frame)
    frame = new FocusFrame(control->parentWidget());
  frame->setWidget(control);
}

}  // namespace

FocusFrame::FocusFrame(QWidget* parent) : QFocusFrame(parent) {
  auto* style = new FocusFrameStyle;
  style->setParent(this);
  setStyle(style);
  setObjectName(QStringLiteral("focusFrame"));
}

FocusFrame::~FocusFrame() = default;

QWidget* FocusFrame::controlFor(QWidget* focus) {
  if (!focus || focus->isWindow())
    return nullptr;
  if (auto* spinEdit = qobject_cast<SpinEdit*>(focus->parentWidget()))
    return spinEdit;
  return focus;
}

void FocusFrame::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  const QRectF outer = QRectF(rect());
  // Pens centred on the middle of their band.
  painter.setPen(QPen(kColor, kWidth, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
  painter.drawRect(outer.adjusted(kWidth / 2.0, kWidth / 2.0, -kWidth / 2.0, -kWidth / 2.0));
  const qreal inner = kWidth + 0.5;
  painter.setPen(QPen(Qt::white, 1, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
  painter.drawRect(outer.adjusted(inner, inner, -inner, -inner));
}

void installFocusFrame() {
  static const bool installed = [] {
    QObject::connect(qApp, &QApplication::focusChanged, qApp,
                     [](QWidget* /*old*/, QWidget* now) { follow(now); });
    follow(QApplication::focusWidget());
    return true;
  }();
  (void)installed;
}

FocusFrame* currentFocusFrame() {
  return followingFrame().data();
}

}  // namespace toolkit
