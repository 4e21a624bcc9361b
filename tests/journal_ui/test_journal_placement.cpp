// SPDX-License-Identifier: GPL-3.0-or-later
// The journal window's first place on a real screen (run at 1280 × 800, at
// 1920 × 1080 and at 2560 × 1440 scaled 1.5 times): beside the main window
// where the screen has room for both, else over its guide panel; never over
// its picture or its fields and buttons, both windows on the screen, and
// large enough for a table and its plot; a place once remembered comes back.
#include <QFile>
#include <QScreen>
#include <QTabWidget>
#include <QtTest>

#include "exercise_journal.h"
#include "journal_file/journal_file.h"
#include "journal_store/journal_session.h"
#include "journal_ui/journal_window.h"
#include "layout/window_placement.h"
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

  void besideOrOverTheGuide() {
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
    const QRect main = window.frameGeometry();
    QVERIFY2(screen.contains(place), qPrintable(where));
    QVERIFY2(screen.contains(main), qPrintable(where));
    const auto onScreen = [](const QWidget* w) {
      return QRect(w->mapToGlobal(QPoint(0, 0)), w->size());
    };
    for (const QWidget* part :
         {static_cast<QWidget*>(window.controlPanel), static_cast<QWidget*>(window.picturePanel)})
      QVERIFY2(!place.intersects(onScreen(part)), qPrintable(where));
    QVERIFY2(place.width() >= 640, qPrintable(where));
    if (screen.width() >= main.width() + layout::kWindowGap + layout::kNarrowestBeside) {
      QVERIFY2(!place.intersects(main), qPrintable(where));
      QVERIFY2(place.height() >= 400, qPrintable(where));
    } else {
      QVERIFY2(place.intersects(onScreen(window.guidePanel)), qPrintable(where));
      QVERIFY2(place.height() >= 300, qPrintable(where));
    }

    // With a whole exercise in its tables and under its plots it still fits.
    const QString file = home.root() + QStringLiteral("/exercise.journal");
    QFile out(file);
    QVERIFY(out.open(QIODevice::WriteOnly));
    out.write(QByteArray::fromStdString(
        journal::journalText({"1.1.0", 5}, exercise::exerciseJournal(exercise::kPointsPerSeries))));
    out.close();
    journal->openFile(file);
    QCOMPARE(bench->session().journal().points().size(), std::size_t{48});
    for (int tab = 0; tab < journal->tabs()->count(); ++tab) {
      journal->tabs()->setCurrentIndex(tab);
      QCoreApplication::processEvents();
      QVERIFY2(screen.contains(journal->frameGeometry()), qPrintable(where));
    }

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
