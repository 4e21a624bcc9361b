// SPDX-License-Identifier: GPL-3.0-or-later
// Where the journal window first opens against the main window: beside it
// wherever the screen has room for both, the main window moved aside for it
// when need be, else over its guide panel, never over its picture or its
// fields and buttons, and both windows on the screen.
#include <QtTest>

#include "journal_ui/window_placement.h"

namespace {

// The main window's designed client area, its control panel, guide panel
// and picture, in its own coordinates; and its frame around the client.
constexpr QSize kClient(737, 506);
const QRect kControlPanel(536, 24, 193, 453);
const QRect kGuidePanel(16, 396, 513, 81);
const QRect kPicture(16, 24, 514, 367);
constexpr int kTitle = 30;
constexpr int kBorder = 1;
constexpr QSize kFrame(kClient.width() + 2 * kBorder, kClient.height() + kTitle + kBorder);
// The journal window's first size with that frame around it.
constexpr QSize kJournalFrame(900 + 2 * kBorder, 560 + kTitle + kBorder);

QRect onScreen(const QRect& client, QPoint frameTopLeft) {
  return client.translated(frameTopLeft + QPoint(kBorder, kTitle));
}

QString rectText(const QRect& r) {
  return QStringLiteral("%1,%2 %3×%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

enum class Where { Beside, BesideMoved, OverTheGuide };

}  // namespace

Q_DECLARE_METATYPE(Where)

class TestWindowPlacement : public QObject {
  Q_OBJECT

 private slots:
  void journalPlace_data() {
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<QPoint>("main");  // the main window frame's top left corner
    QTest::addColumn<bool>("movable");
    QTest::addColumn<Where>("where");
    const auto centred = [](QSize screen) {
      return QPoint((screen.width() - kFrame.width()) / 2, (screen.height() - kFrame.height()) / 2);
    };
    // 2560 × 1440 at a scale of 1.5 is 1707 × 960 of the windows' pixels.
    for (const QSize screen : {QSize(1920, 1080), QSize(1707, 960)}) {
      const QString size = QStringLiteral("%1 × %2").arg(screen.width()).arg(screen.height());
      QTest::addRow("%s, centred", qPrintable(size))
          << screen << centred(screen) << true << Where::BesideMoved;
      QTest::addRow("%s, main on the left", qPrintable(size))
          << screen << QPoint(0, 100) << true << Where::Beside;
      QTest::addRow("%s, main on the right", qPrintable(size))
          << screen << QPoint(screen.width() - kFrame.width(), 40) << true << Where::Beside;
    }
    QTest::newRow("3840 × 2160, centred")
        << QSize(3840, 2160) << centred({3840, 2160}) << true << Where::Beside;
    QTest::newRow("1280 × 800, centred")
        << QSize(1280, 800) << centred({1280, 800}) << true << Where::OverTheGuide;
    QTest::newRow("1280 × 800, at the top left")
        << QSize(1280, 800) << QPoint(0, 0) << true << Where::OverTheGuide;
    // Maximised, or full screen: it stays, and the journal takes the larger
    // room, beside it or over its guide.
    QTest::newRow("1280 × 800, the main window stays at the top left")
        << QSize(1280, 800) << QPoint(0, 0) << false << Where::Beside;
    QTest::newRow("1920 × 1080, the main window stays centred")
        << QSize(1920, 1080) << centred({1920, 1080}) << false << Where::OverTheGuide;
  }
  void journalPlace() {
    QFETCH(QSize, screen);
    QFETCH(QPoint, main);
    QFETCH(bool, movable);
    QFETCH(Where, where);
    const QRect screenRect(QPoint(0, 0), screen);
    const QRect mainFrame(main, kFrame);
    const journal_ui::WindowPlaces places = journal_ui::journalPlace(
        screenRect, {mainFrame, onScreen(kPicture, main), onScreen(kControlPanel, main), movable},
        kJournalFrame);
    const QRect place = places.journal;
    const QRect moved(places.mainTopLeft, kFrame);
    const QString what =
        QStringLiteral("journal %1, main %2").arg(rectText(place), rectText(moved));
    QVERIFY2(screenRect.contains(place), qPrintable(what));
    QVERIFY2(screenRect.contains(moved), qPrintable(what));
    QCOMPARE(places.mainTopLeft != main,
             where == Where::BesideMoved || (where == Where::OverTheGuide && movable &&
                                             main != QPoint(screen.width() - kFrame.width(), 0)));
    if (!movable)
      QCOMPARE(places.mainTopLeft, main);
    const QPoint at = places.mainTopLeft;
    for (const QRect& part : {kPicture, kControlPanel})
      QVERIFY2(!place.intersects(onScreen(part, at)), qPrintable(what));
    if (where == Where::OverTheGuide) {
      QVERIFY2(place.intersects(onScreen(kGuidePanel, at)), qPrintable(what));
      QVERIFY2(place.top() > onScreen(kPicture, at).bottom(), qPrintable(what));
      // Wide enough for its tables and a plot.
      QVERIFY2(place.width() >= journal_ui::kNarrowestBeside, qPrintable(what));
      QVERIFY2(place.height() >= 200, qPrintable(what));
    } else {
      QVERIFY2(!place.intersects(moved), qPrintable(what));
      QCOMPARE(place.top(), moved.top());
      QCOMPARE(place.height(), kJournalFrame.height());
      // As wide as it would be, when the main window could move for it.
      if (movable)
        QCOMPARE(place.width(), kJournalFrame.width());
      else
        QVERIFY2(place.width() >= 500, qPrintable(what));
    }
  }
};

QTEST_MAIN(TestWindowPlacement)
#include "test_window_placement.moc"
