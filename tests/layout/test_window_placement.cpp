// SPDX-License-Identifier: GPL-3.0-or-later
// Where the journal window first opens against the main window: beside it
// where the screen has room, else over its picture and never over its
// fields and buttons, at 1280 × 800 and 1920 × 1080.
#include <QtTest>

#include "layout/window_placement.h"

namespace {

// The main window's designed client area, its control panel, guide panel
// and picture, in its own coordinates; and its frame around the client.
constexpr QSize kClient(737, 506);
const QRect kControlPanel(536, 24, 193, 453);
const QRect kGuidePanel(16, 396, 513, 81);
const QRect kPicture(16, 24, 514, 367);
constexpr int kTitle = 30;
constexpr int kBorder = 1;
// The journal window's first size with that frame around it.
constexpr QSize kJournalFrame(900 + 2 * kBorder, 560 + kTitle + kBorder);

QRect onScreen(const QRect& client, QPoint frameTopLeft) {
  return client.translated(frameTopLeft + QPoint(kBorder, kTitle));
}

}  // namespace

class TestWindowPlacement : public QObject {
  Q_OBJECT

 private slots:
  void journalPlace_data() {
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<QPoint>("main");  // the main window frame's top left corner
    QTest::addColumn<bool>("beside");
    const QSize frame(kClient.width() + 2 * kBorder, kClient.height() + kTitle + kBorder);
    const auto centred = [frame](QSize screen) {
      return QPoint((screen.width() - frame.width()) / 2, (screen.height() - frame.height()) / 2);
    };
    QTest::newRow("1280 × 800, centred") << QSize(1280, 800) << centred({1280, 800}) << false;
    QTest::newRow("1920 × 1080, centred") << QSize(1920, 1080) << centred({1920, 1080}) << false;
    QTest::newRow("1920 × 1080, main on the left") << QSize(1920, 1080) << QPoint(0, 100) << true;
    QTest::newRow("1920 × 1080, main on the right")
        << QSize(1920, 1080) << QPoint(1920 - frame.width(), 40) << true;
    // Neither side has the room; the right one is still larger than the picture.
    QTest::newRow("1280 × 800, main at the top left") << QSize(1280, 800) << QPoint(0, 0) << true;
  }
  void journalPlace() {
    QFETCH(QSize, screen);
    QFETCH(QPoint, main);
    QFETCH(bool, beside);
    const QRect screenRect(QPoint(0, 0), screen);
    const QRect mainFrame(
        main, QSize(kClient.width() + 2 * kBorder, kClient.height() + kTitle + kBorder));
    const QRect place =
        journal_ui::journalPlace(screenRect, mainFrame, onScreen(kPicture, main), kJournalFrame);
    QVERIFY2(screenRect.contains(place), qPrintable(QStringLiteral("%1,%2 %3×%4")
                                                        .arg(place.x())
                                                        .arg(place.y())
                                                        .arg(place.width())
                                                        .arg(place.height())));
    QCOMPARE(!place.intersects(mainFrame), beside);
    for (const QRect& control : {kControlPanel, kGuidePanel})
      QVERIFY(!place.intersects(onScreen(control, main)));
    // Large enough for its tables and a plot.
    QVERIFY(place.width() >= 500);
    QVERIFY(place.height() >= 400);
  }
};

QTEST_MAIN(TestWindowPlacement)
#include "test_window_placement.moc"
