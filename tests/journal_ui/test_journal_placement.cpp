// SPDX-License-Identifier: GPL-3.0-or-later
// The journal window's first place on a real screen (run at 1280 × 800 and
// at 1920 × 1080): off the main window's fields and buttons, on the screen,
// and large enough for a table and its plot; a place once remembered comes
// back.
#include <QScreen>
#include <QtTest>

#include "journal_ui/journal_window.h"
#include "lexicons.h"
#include "shell/bench_journal.h"
#include "shell/bench_window.h"
#include "temp_home.h"
#include "toolkit/panel.h"

using test_support::kRussian;

class TestJournalPlacement : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { QCoreApplication::setApplicationName(QStringLiteral("photoeffect")); }

  void besideOrOverThePicture() {
    journal_ui_test::TempHome home;
    shell::BenchWindow window(kRussian, std::uint64_t{5});
    window.tickTimer->stop();
    auto* bench = new shell::BenchJournal(window);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    bench->showJournal();
    journal_ui::JournalWindow* journal = bench->window();
    QVERIFY(QTest::qWaitForWindowExposed(journal));
    const QRect screen = window.screen()->availableGeometry();
    const QRect place = journal->frameGeometry();
    const QString where = QStringLiteral("screen %1×%2, main %3,%4, journal %5,%6 %7×%8")
                              .arg(screen.width())
                              .arg(screen.height())
                              .arg(window.frameGeometry().x())
                              .arg(window.frameGeometry().y())
                              .arg(place.x())
                              .arg(place.y())
                              .arg(place.width())
                              .arg(place.height());
    QVERIFY2(screen.contains(place), qPrintable(where));
    for (const QWidget* control :
         {static_cast<QWidget*>(window.controlPanel), static_cast<QWidget*>(window.guidePanel)}) {
      const QRect onScreen(control->mapToGlobal(QPoint(0, 0)), control->size());
      QVERIFY2(!place.intersects(onScreen), qPrintable(where));
    }
    QVERIFY2(place.width() >= 640 && place.height() >= 400, qPrintable(where));

    // Closed and opened again in a later run: where the student left it.
    journal->move(place.topLeft() + QPoint(0, 20));
    const QPoint left = journal->pos();
    journal->close();
    delete bench;
    auto* again = new shell::BenchJournal(window);
    again->showJournal();
    QVERIFY(QTest::qWaitForWindowExposed(again->window()));
    QCOMPARE(again->window()->pos(), left);
  }
};

QTEST_MAIN(TestJournalPlacement)
#include "test_journal_placement.moc"
