// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of side anchors on nested panels: applied by hand before the first show, applied by
// themselves on resizes after it, read complete from the window's own resize handling, and on
// maximising.
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>
#include <functional>
#include <vector>

#include "toolkit/anchors.h"
#include "toolkit/panel.h"

using toolkit::Anchor;
using toolkit::applyAnchors;
using toolkit::setAnchors;

namespace {

constexpr QSize kDesigned(737, 506);

// A window laid out like the bench, which may apply the anchors at the start
// of its own resize handling and notes what its descendants look like then.
class Window : public QWidget {
 public:
  QHash<QString, QRect> seenInResize;
  bool appliesAnchors = true;  // otherwise it relies on their own resize tracking

 protected:
  void resizeEvent(QResizeEvent* event) override {
    QWidget::resizeEvent(event);
    if (appliesAnchors)
      applyAnchors(this);
    seenInResize.clear();
    for (QWidget* w : findChildren<QWidget*>())
      seenInResize.insert(w->objectName(), w->geometry());
  }
};

struct Expected {
  QString name;
  std::function<QRect(int dx, int dy)> geometry;
};

// Where each control belongs when the window's client area differs from the
// designed one by (dx, dy).
const std::vector<Expected>& expectations() {
  static const std::vector<Expected> list = {
      {"picturePanel", [](int dx, int dy) { return QRect(16, 24, 514 + dx, 367 + dy); }},
      {"picture", [](int dx, int dy) { return QRect(1, 1, 512 + dx, 365 + dy); }},
      {"track", [](int dx, int dy) { return QRect(136 + dx, 285 + dy, 135, 13); }},
      {"readout", [](int, int) { return QRect(138, 218, 69, 16); }},
      {"guidePanel", [](int dx, int dy) { return QRect(16, 396 + dy, 513 + dx, 81); }},
      {"guideText", [](int dx, int) { return QRect(96, 8, 408 + dx, 65); }},
      {"startButton", [](int, int) { return QRect(8, 8, 81, 25); }},
      {"controlPanel", [](int dx, int dy) { return QRect(536 + dx, 24, 193, 453 + dy); }},
      {"sliderBox", [](int, int) { return QRect(48, 255, 97, 30); }},
      {"statusBar", [](int dx, int dy) { return QRect(0, 487 + dy, 737 + dx, 19); }},
  };
  return list;
}

template <class W>
W* add(QWidget* parent, const char* name, QRect geometry, toolkit::Anchors anchors) {
  auto* w = new W(parent);
  w->setObjectName(QString::fromLatin1(name));
  w->setGeometry(geometry);
  setAnchors(w, anchors);
  return w;
}

Window* buildWindow() {
  auto* window = new Window;
  window->resize(kDesigned);
  const auto all = Anchor::Left | Anchor::Top | Anchor::Right | Anchor::Bottom;
  auto* picturePanel = add<toolkit::Panel>(window, "picturePanel", {16, 24, 514, 367}, all);
  add<QWidget>(picturePanel, "picture", {1, 1, 512, 365}, all);
  add<QWidget>(picturePanel, "track", {136, 285, 135, 13}, Anchor::Right | Anchor::Bottom);
  add<QWidget>(picturePanel, "readout", {138, 218, 69, 16}, Anchor::Left | Anchor::Top);
  auto* guidePanel = add<toolkit::Panel>(window, "guidePanel", {16, 396, 513, 81},
                                         Anchor::Left | Anchor::Right | Anchor::Bottom);
  add<QWidget>(guidePanel, "guideText", {96, 8, 408, 65}, all);
  add<QPushButton>(guidePanel, "startButton", {8, 8, 81, 25}, Anchor::Left | Anchor::Top);
  auto* controlPanel = add<toolkit::Panel>(window, "controlPanel", {536, 24, 193, 453},
                                           Anchor::Top | Anchor::Right | Anchor::Bottom);
  add<QLineEdit>(controlPanel, "sliderBox", {48, 255, 97, 30}, Anchor::Left | Anchor::Top);
  add<QWidget>(window, "statusBar", {0, 487, 737, 19},
               Anchor::Left | Anchor::Right | Anchor::Bottom);
  return window;
}

}  // namespace

class TestAnchors : public QObject {
  Q_OBJECT

  Window* window = nullptr;

  void verifyLayout(const QHash<QString, QRect>& actual) {
    const int dx = window->width() - kDesigned.width();
    const int dy = window->height() - kDesigned.height();
    for (const Expected& e : expectations()) {
      QVERIFY2(actual.contains(e.name), qPrintable(e.name));
      if (actual.value(e.name) != e.geometry(dx, dy))
        QFAIL(qPrintable(QStringLiteral("%1 at %2,%3 %4x%5, expected %6,%7 %8x%9")
                             .arg(e.name)
                             .arg(actual.value(e.name).x())
                             .arg(actual.value(e.name).y())
                             .arg(actual.value(e.name).width())
                             .arg(actual.value(e.name).height())
                             .arg(e.geometry(dx, dy).x())
                             .arg(e.geometry(dx, dy).y())
                             .arg(e.geometry(dx, dy).width())
                             .arg(e.geometry(dx, dy).height())));
    }
  }

  QHash<QString, QRect> geometries() const {
    QHash<QString, QRect> all;
    for (QWidget* w : window->findChildren<QWidget*>())
      all.insert(w->objectName(), w->geometry());
    return all;
  }

 private slots:
  void init() { window = buildWindow(); }

  void cleanup() {
    delete window;
    window = nullptr;
  }

  void sizes_data() {
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("windowApplies");
    QTest::newRow("designed size") << kDesigned << true;
    QTest::newRow("grown") << QSize(1000, 700) << true;
    QTest::newRow("smallest") << QSize(734, 502) << true;
    QTest::newRow("wider, lower") << QSize(900, 480) << true;
    QTest::newRow("full screen") << QSize(1904, 1001) << true;
    QTest::newRow("grown, anchors on their own") << QSize(1000, 700) << false;
    QTest::newRow("full screen, anchors on their own") << QSize(1904, 1001) << false;
  }

  void sizes() {
    QFETCH(QSize, size);
    QFETCH(bool, windowApplies);
    window->appliesAnchors = windowApplies;

    // Before the first show no resize event arrives: the window applies the
    // anchors itself, and doing it twice changes nothing.
    window->resize(size);
    applyAnchors(window);
    verifyLayout(geometries());
    applyAnchors(window);
    verifyLayout(geometries());

    // Shown, and resized back and forth: the anchors follow by themselves,
    // complete by the time the window's own resize handling runs.
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    for (const QSize& s : {kDesigned, size}) {
      window->resize(s);
      QTRY_COMPARE(window->size(), s);
      verifyLayout(geometries());
      verifyLayout(window->seenInResize);
    }
  }

  void maximised() {
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    window->showMaximized();
    QTRY_VERIFY(window->isMaximized());
    QTRY_VERIFY(window->size() != kDesigned);
    verifyLayout(geometries());
    verifyLayout(window->seenInResize);
    window->showNormal();
    QTRY_VERIFY(!window->isMaximized());
    verifyLayout(geometries());
  }

  void unanchoredChildKeepsItsPlace() {
    auto* loose = new QWidget(window);
    loose->setGeometry(40, 50, 10, 10);
    window->resize(1200, 900);
    applyAnchors(window);
    QCOMPARE(loose->geometry(), QRect(40, 50, 10, 10));
    QCOMPARE(toolkit::anchorsOf(loose), Anchor::Left | Anchor::Top);
  }
};

QTEST_MAIN(TestAnchors)
#include "test_anchors.moc"
