// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of the journal window as the program gets it: from its module, loaded
// the first time the window is asked for. Before that neither the module nor
// Qt Charts or Qt PrintSupport are mapped, nor the zip reader with libarchive,
// which only the teacher's check of an archive loads; afterwards the window made by the
// module shows what the bench records into the journal the program keeps,
// and its classes are the program's.
#include <QFile>
#include <QTableView>
#include <QtTest>
#include <memory>

#include "lexicons.h"
#include "shell/bench_journal.h"
#include "shell/bench_window.h"
#include "temp_home.h"
#include "toolkit/table_view.h"

using test_support::kRussian;

namespace {

// Whether a file whose name holds `part` is mapped into this process.
bool mapped(const char* part) {
  QFile maps(QStringLiteral("/proc/self/maps"));
  if (!maps.open(QIODevice::ReadOnly))
    return false;
  return maps.readAll().contains(part);
}

// The rows of the journal window's table of every point.
int pointRows(const QWidget* journal) {
  const auto* points = journal->findChild<QTableView*>(QStringLiteral("Все измерения"));
  return points && points->model() ? points->model()->rowCount() : -1;
}

}  // namespace

class TestJournalModule : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { QCoreApplication::setApplicationName(QStringLiteral("photoeffect")); }

  void loadedWhenFirstAskedFor() {
    journal_ui_test::TempHome home;
    auto window = std::make_unique<shell::BenchWindow>(kRussian, 42);
    auto* bench = new shell::BenchJournal(*window);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));

    // Recording needs no window, and loads nothing.
    bench->record();
    QVERIFY(!bench->windowWidget());
    for (const char* library :
         {"/modules/photoeffect-journal.so", "/libphotoeffect-journal_ui.so",
          "/libphotoeffect-plots.so", "/libphotoeffect-report.so", "libQt6Charts",
          "libQt6PrintSupport", "/libphotoeffect-zip.so", "libarchive"})
      QVERIFY2(!mapped(library), library);

    bench->showJournal();
    QWidget* journal = bench->windowWidget();
    QVERIFY(journal);
    QVERIFY(mapped("/modules/photoeffect-journal.so"));
    QCOMPARE(QString::fromLatin1(journal->metaObject()->className()),
             QStringLiteral("journal_ui::JournalWindow"));
    // The module's window is made of the program's own toolkit: one
    // meta-object of each class, so a cast across the boundary holds.
    const auto* points = journal->findChild<QTableView*>(QStringLiteral("Все измерения"));
    QVERIFY(points);
    QVERIFY(qobject_cast<const toolkit::TableView*>(points));
    QVERIFY(QTest::qWaitForWindowExposed(journal));
    QCOMPARE(pointRows(journal), 1);

    // The module's window follows the program's journal, and asking again
    // raises the same window.
    bench->record();
    QCOMPARE(pointRows(journal), 2);
    bench->showJournal();
    QCOMPARE(bench->windowWidget(), journal);
    QCOMPARE(home.journalFiles().size(), 1);
  }
};

QTEST_MAIN(TestJournalModule)
#include "test_journal_module.moc"
