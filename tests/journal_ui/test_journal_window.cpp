// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of the journal window as a student uses it: the tables and their
// analysis, the lists following the new record, delete with undo and redo,
// clear asking first, copy for a spreadsheet, the files through the menu,
// the accessibility of every table, and its place remembered.
#include <QAccessible>
#include <QAccessibleTableInterface>
#include <QClipboard>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTabWidget>
#include <QtTest>

#include "accessibility_recorder.h"
#include "journal_store/journal_session.h"
#include "journal_ui/journal_actions.h"
#include "journal_ui/journal_table_view.h"
#include "journal_ui/journal_window.h"
#include "journal_ui/table_page.h"
#include "lexicons.h"
#include "modal_driver.h"
#include "model/bench_readings.h"
#include "temp_home.h"
#include "toolkit/announcer.h"

using test_support::kRussian;

using journal_store::JournalSession;
using journal_ui::JournalWindow;
using journal_ui::TablePage;

namespace {

// In electronvolts. A photon of 1000 THz carries about 4.136 eV, so the stopping voltage sought is
// near 2.136 V; the expected voltages and speeds below, and the choice of slider positions in
// kCurve, depend on this number.
constexpr double kWorkFunction = 2.0;

// Slider positions that show -5,00, -2,14 (no current), -2,13 (a current)
// and 5,00 V at 100 mW/m² and 1000 THz with a work function of 2 eV.
const QList<int> kCurve{0, 297, 298, 1040};

// Reads the display text, not a raw number, so comparisons also fix the decimal comma, the number
// of digits and the dash of an unknown value.
QString cell(const QAbstractItemModel* model, int row, int column) {
  return model->index(row, column).data().toString();
}

// Takes the width from the model itself, so a column added to or dropped from a table fails the
// whole-row comparisons.
QStringList rowTexts(const QAbstractItemModel* model, int row) {
  QStringList texts;
  for (int c = 0; c < model->columnCount(); ++c)
    texts << cell(model, row, c);
  return texts;
}

// Makes the selection exactly these rows. The current index is left where it was, since
// clearSelection() does not move it, so a test that needs a certain current row must set it
// itself.
void selectRows(journal_ui::JournalTableView* view, const QList<int>& rows) {
  view->clearSelection();
  for (const int r : rows) {
    // Select without Clear adds to the rows already taken, which lets {1, 3} stay selected with a
    // gap. Rows widens the index in column 0 to the whole row, as selectedRows() counts only rows
    // selected in full.
    view->selectionModel()->select(view->model()->index(r, 0),
                                   QItemSelectionModel::Select | QItemSelectionModel::Rows);
  }
}

}  // namespace

// Every test starts from an empty journal in a home directory of its own. Points go straight into
// the session through record(); the window under test has to follow the session by itself, and the
// tests then read its models, its announcer and the journal's file.
class TestJournalWindow : public QObject {
  Q_OBJECT

  std::unique_ptr<journal_ui_test::TempHome> home;
  std::unique_ptr<JournalSession> session;
  // Built on *session, so it must go before the session does. Declared last, it is also the first
  // destroyed if cleanup() has not emptied the three pointers.
  std::unique_ptr<JournalWindow> window;

  // Puts the position first because it is what the tests vary most, while BenchSettings takes
  // intensity, frequency, position and light in that order. The light is on; a test of a dark
  // point fills in the settings itself.
  void record(int position, int intensity = 100, int frequency = 1000) {
    const model::BenchSettings s{intensity, frequency, position, true};
    session->record(s, model::readingsFor(s, kWorkFunction));
  }
  // In a fresh journal this gives points 1 to 4 in rows 0 to 3, all in one group: 1 and 2 without
  // a current, 3 and 4 with one. The stopping voltage is therefore enclosed between points 2 and
  // 3.
  void recordCurve(int intensity = 100) {
    for (const int p : kCurve)
      record(p, intensity);
  }
  // Needed before a test sends keys or asks about the focus: both depend on the window being
  // active, which the window system grants only some time after show().
  void showWindow() {
    window->show();
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
  }
  // The points' own numbers in the journal's order. They show which points are left after a
  // delete, because a point keeps its number: removing 2 and 4 gives 1, 3 and not 1, 2.
  QList<std::int64_t> numbers() const {
    QList<std::int64_t> n;
    for (const journal::Point& p : session->journal().points())
      n << p.number;
    return n;
  }

 private slots:
  // Runs once, before the first init(), so every session and window here is made under this
  // application name.
  void initTestCase() { QCoreApplication::setApplicationName(QStringLiteral("photoeffect")); }
  // The temporary home comes first, so that the session and the window find it in place when they
  // look for their directories. The window is made but not shown; tests of models alone can do
  // without showWindow().
  void init() {
    home = std::make_unique<journal_ui_test::TempHome>();
    session = std::make_unique<JournalSession>(kRussian, 5);
    window = std::make_unique<JournalWindow>(kRussian, *session);
  }
  // Qt Test calls this after a failed test too. The order is the reverse of init(): the window
  // before the session it was given, and the home directory last, when nothing works in it any
  // more.
  void cleanup() {
    window.reset();
    session.reset();
    home.reset();
  }

  void titleAndTabs() {
    QCOMPARE(window->windowTitle(), QStringLiteral("Журнал измерений"));
    QVERIFY(!window->isModal());
    // The order matters beyond this test: others switch by index, with 0 for every point, 1 for
    // table 1-А and 3 for table 1-2.
    const QStringList expected{"Все измерения", "Таблица 1-А", "Таблица 1-1", "Таблица 1-2",
                               "Отчёт"};
    QCOMPARE(window->tabs()->count(), expected.size());
    for (int i = 0; i < expected.size(); ++i)
      QCOMPARE(window->tabs()->tabText(i), expected[i]);
    // The bench's command in full, at the tabs' right, over every tab.
    QCOMPARE(window->recordButton()->text(), QStringLiteral("Записать показания"));
    QCOMPARE(window->tabs()->cornerWidget(Qt::TopRightCorner), window->recordButton());
    // With no point, every list is empty and disabled, and the tables keep their titles.
    for (TablePage* page :
         {window->curvePage(), window->intensityPage(), window->frequencyPage()}) {
      QCOMPARE(page->choices()->count(), 0);
      QVERIFY(!page->choices()->isEnabled());
      QCOMPARE(page->view()->model()->rowCount(), 0);
      // The columns must exist even without rows, or an empty table would lose its headers.
      QVERIFY(page->view()->model()->columnCount() > 0);
    }
  }

  void tablesShowThePointsAndTheirAnalysis() {
    recordCurve();
    const QAbstractItemModel* points = window->pointsPage()->view()->model();
    QCOMPARE(points->rowCount(), 4);
    QCOMPARE(points->headerData(6, Qt::Horizontal).toString(), QStringLiteral("Напряжение, В"));
    const QStringList second = rowTexts(points, 1);
    // Skips the number, the series and the time; the time differs from run to run. What is left
    // belongs to slider position 297, the last one without a current.
    QCOMPARE(second.mid(3),
             (QStringList{"100", "1000", "297", "-2,14", "0,000", "4,140", "включено"}));

    TablePage* curve = window->curvePage();
    QCOMPARE(curve->choices()->currentText(), QStringLiteral("Серия 1, 100 мВт/м², 1000 ТГц"));
    QCOMPARE(rowTexts(curve->view()->model(), 2), (QStringList{"3", "-2,13", "0,005"}));
    // The stopping voltage lies between -2,14 V without a current and -2,13 V with 0,005 µA. The
    // speed follows from it: an electron of 2.136 eV moves at about 5.93·10⁵ · √2.136 ≈ 8.67·10⁵
    // m/s.
    QCOMPARE(curve->notes(), (QStringList{"Фототок насыщения: 3,141 мкА",
                                          "Напряжение насыщения: по точкам не видно",
                                          "Задерживающее напряжение U₀: (2,136 ± 0,004) В",
                                          "Максимальная скорость электрона v: 8,67·10⁵ м/с"}));

    const QAbstractItemModel* t11 = window->intensityPage()->view()->model();
    QCOMPARE(window->intensityPage()->choices()->currentText(),
             QStringLiteral("Серия 1, 1000 ТГц"));
    // The same saturation current, stopping voltage and speed as in the notes of table 1-А. All
    // three tables must agree on one group's results.
    QCOMPARE(rowTexts(t11, 0), (QStringList{"100", "3,141", "2,136 ± 0,004", "8,67·10⁵"}));

    const QAbstractItemModel* t12 = window->frequencyPage()->view()->model();
    // Row 0 belongs to the threshold, so the first measured frequency is in row 1. The row's name
    // is in the vertical header, which is why that header must not be hidden in this table.
    QCOMPARE(t12->headerData(0, Qt::Vertical).toString(), QStringLiteral("Порог"));
    QCOMPARE(rowTexts(t12, 1),
             (QStringList{"1000", "4,140", "2,136 ± 0,004", "3,141", "8,67·10⁵", "да"}));
    QVERIFY(!window->frequencyPage()->view()->verticalHeader()->isHidden());
  }

  // A value that cannot be found is shown as a dash with the reason in its tooltip. One point at
  // 5,00 V gives a current but nothing to bound the stopping voltage from below, and without a
  // stopping voltage there is no threshold either.
  void unknownValuesSayWhy() {
    record(1040);  // a current, but no zero-current point below it
    const QModelIndex stopping = window->intensityPage()->view()->model()->index(0, 2);
    QCOMPARE(stopping.data().toString(), QStringLiteral("—"));
    QVERIFY(stopping.data(Qt::ToolTipRole).toString().contains(QStringLiteral("нулевым током")));
    const QModelIndex threshold = window->frequencyPage()->view()->model()->index(0, 0);
    QCOMPARE(threshold.data().toString(), QStringLiteral("—"));
    QVERIFY(!threshold.data(Qt::ToolTipRole).toString().isEmpty());
  }

  // Each list opens on the group with the most points that gives a result,
  // not on the latest record's; a student's choice stays until a record
  // goes into another group or another file comes in.
  void listsOpenWhereTheResultsAre() {
    recordCurve(100);  // four points with a stopping voltage
    // Later than the curve, yet these must not win the default: each makes a group of a single
    // point, against four at 100 mW/m². The second adds a frequency of 800 THz with only one
    // intensity.
    record(1040, 200);
    record(1040, 200, 800);
    QComboBox* groups = window->curvePage()->choices();
    QComboBox* intensities = window->frequencyPage()->choices();
    QComboBox* frequencies = window->intensityPage()->choices();
    QCOMPARE(groups->count(), 3);
    QCOMPARE(groups->currentText(), QStringLiteral("Серия 1, 100 мВт/м², 1000 ТГц"));
    QCOMPARE(intensities->currentText(), QStringLiteral("Серия 1, 100 мВт/м²"));
    // Two intensities at 1000 THz, one at 800.
    QCOMPARE(frequencies->currentText(), QStringLiteral("Серия 1, 1000 ТГц"));

    // The list is ordered by intensity and then by frequency, not by the time of recording: 200
    // mW/m² at 800 THz is entry 1 although it was recorded after 1000 THz, which is entry 2.
    groups->setCurrentIndex(2);  // "Серия 1, 200 мВт/м², 1000 ТГц"
    QCOMPARE(groups->currentText(), QStringLiteral("Серия 1, 200 мВт/м², 1000 ТГц"));
    record(0, 200);  // into the chosen group
    QCOMPARE(groups->currentText(), QStringLiteral("Серия 1, 200 мВт/м², 1000 ТГц"));
    // Point 2 belongs to the group of 100 mW/m², not to the chosen one. The tables are rebuilt all
    // the same, and the choice has to survive that.
    session->remove({2});  // a delete keeps the choice
    QCOMPARE(groups->currentText(), QStringLiteral("Серия 1, 200 мВт/м², 1000 ТГц"));
    // Made after the delete, so it counts the signals of the next record alone.
    QSignalSpy rebuilt(window.get(), &JournalWindow::tablesChanged);
    // Repeats the reading just deleted, so the group of 100 mW/m² has four points again and is the
    // largest, against two in the chosen one.
    record(297, 100);  // into another group: the default again
    QCOMPARE(groups->currentText(), QStringLiteral("Серия 1, 100 мВт/м², 1000 ТГц"));
    QCOMPARE(rebuilt.count(), 1);  // once per change, for whatever draws beside the tables

    // Moves off the default first; otherwise the import below would have nothing to reset.
    groups->setCurrentIndex(1);
    QCOMPARE(groups->currentText(), QStringLiteral("Серия 1, 200 мВт/м², 800 ТГц"));
    const QString csv = home->root() + QStringLiteral("/точки.csv");
    window->exportCsvFile(csv);
    window->importCsvFile(csv);  // another file: every list on its default
    QCOMPARE(groups->currentText(), QStringLiteral("Серия 1, 100 мВт/м², 1000 ТГц"));
  }

  void newRecordSelectedAndInView() {
    // Too low for forty rows, so the last one can be in view only if the table scrolled to it.
    window->resize(700, 300);
    showWindow();
    for (int i = 0; i < 40; ++i)
      record(10 * i);
    journal_ui::JournalTableView* view = window->pointsPage()->view();
    QCOMPARE(view->currentIndex().row(), 39);
    // One row and not forty: each new record must replace the selection of the one before it.
    QCOMPARE(view->selectionModel()->selectedRows().size(), 1);
    QVERIFY(view->viewport()->rect().intersects(view->visualRect(view->currentIndex())));
  }

  // The same delete by key and by menu, and from a table other than the list of points. In table
  // 1-А the rows must lead back to the right points of the journal.
  void deleteThenUndoAndRedo_data() {
    QTest::addColumn<int>("tab");
    QTest::addColumn<bool>("byKey");
    QTest::newRow("every point, Delete key") << 0 << true;
    QTest::newRow("every point, context menu") << 0 << false;
    QTest::newRow("table 1-А, Delete key") << 1 << true;
  }
  void deleteThenUndoAndRedo() {
    QFETCH(int, tab);
    QFETCH(bool, byKey);
    showWindow();
    recordCurve();
    window->tabs()->setCurrentIndex(tab);
    // The cast holds for the tabs in the data, 0 and 1, which are table pages. It would not for
    // the tab "Отчёт".
    auto* view = static_cast<TablePage*>(window->tabs()->currentWidget())->view();
    // Rows 1 and 3 are points 2 and 4 in both tables, since the curve's single group holds all
    // four points.
    selectRows(view, {1, 3});
    if (byKey) {
      view->setFocus();
      QTest::keyClick(view, Qt::Key_Delete);
    } else {
      // The context menu's commands are the view's own actions, so the test triggers one without
      // opening a menu. The mnemonic's ampersand is taken out before the comparison, as its place
      // in the word does not matter here.
      const QList<QAction*> menu = view->actions();
      const auto it = std::find_if(menu.begin(), menu.end(), [](QAction* a) {
        return a->text().remove(u'&') == QStringLiteral("Удалить");
      });
      QVERIFY(it != menu.end());
      (*it)->trigger();
    }
    // Each command says what it did, and the table keeps a row near it.
    const toolkit::Announcer* voice = window->announcer();
    QCOMPARE(numbers(), (QList<std::int64_t>{1, 3}));
    QCOMPARE(voice->message(), QStringLiteral("Удалены точки 2, 4"));
    // After the delete row 1 holds point 3, which moved up into the place of the first deleted
    // point. After the undo the same row holds point 2 again.
    QCOMPARE(view->currentIndex().row(), 1);
    QTest::keyClick(view, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(numbers(), (QList<std::int64_t>{1, 2, 3, 4}));
    QCOMPARE(voice->message(), QStringLiteral("Отменено: удаление точек 2, 4"));
    QCOMPARE(view->currentIndex().row(), 1);
    QTest::keyClick(view, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(numbers(), (QList<std::int64_t>{1, 3}));
    QCOMPARE(voice->message(), QStringLiteral("Повторено: удаление точек 2, 4"));
    // Nothing here saves the journal: delete, undo and redo must each have reached the file by
    // themselves.
    QVERIFY(journal_ui_test::readJournal(session->filePath()).journal == session->journal());
  }

  // A record made while the focus is in a table tells a reader of no
  // table: not of the new row in view, nor of table 1-А on its hidden tab.
  void recordTellsOfNoTable() {
    if (!AccessibilityRecorder::available())
      QSKIP("no accessibility platform");
    showWindow();
    recordCurve();
    // Works on table 1-А while its tab is hidden, so that an update there could also give itself
    // away by an event.
    window->curvePage()->view()->showRow(0);
    auto* view = window->pointsPage()->view();
    view->setFocus();
    QTest::keyClick(view, Qt::Key_Down);
    // Made only now, so the events of showing the window, moving the focus and pressing Down are
    // not among its records.
    AccessibilityRecorder recorder;
    record(4);
    QCOMPARE(view->currentIndex().row(), 4);
    // The events by which a screen reader would start to read a cell or a row. Other types may
    // come, as the tables do change.
    const QList<QAccessible::Event> told{QAccessible::Focus, QAccessible::Selection,
                                         QAccessible::SelectionAdd, QAccessible::SelectionRemove};
    // A cell's interface has no object of its own: every such event counts.
    QStringList focusNews;
    for (const AccessibilityRecorder::Record& r : recorder.records()) {
      if (told.contains(r.type))
        focusNews << r.detail;
    }
    QCOMPARE(focusNews, QStringList());
  }

  // Tab leaves a table for the next control, and Ctrl+PageDown switches
  // tabs from inside a table.
  void tabLeavesEveryTable() {
    showWindow();
    recordCurve();
    for (int tab = 0; tab < window->tabs()->count(); ++tab) {
      window->tabs()->setCurrentIndex(tab);
      // A checked cast, as this loop passes over every tab and one of them is no TablePage.
      auto* page = qobject_cast<TablePage*>(window->tabs()->currentWidget());
      if (page == nullptr)
        continue;  // the tab "Отчёт" holds no table
      auto* view = page->view();
      view->setFocus();
      QTest::keyClick(view, Qt::Key_Tab);
      QVERIFY(QApplication::focusWidget() != view);
    }
    window->tabs()->setCurrentIndex(0);
    window->pointsPage()->view()->setFocus();
    QTest::keyClick(window->pointsPage()->view(), Qt::Key_PageDown, Qt::ControlModifier);
    QCOMPARE(window->tabs()->currentIndex(), 1);
    // Sent to whatever has the focus now: after the switch the table that got the first key is on
    // a hidden tab.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_PageUp, Qt::ControlModifier);
    QCOMPARE(window->tabs()->currentIndex(), 0);
    window->pointsPage()->view()->setFocus();
    QTest::keyClick(window->pointsPage()->view(), Qt::Key_Tab, Qt::ControlModifier);
    QCOMPARE(window->tabs()->currentIndex(), 1);
    // Qt reports Tab with Shift as Key_Backtab, so Key_Tab with both modifiers would not be the
    // key a user really sends.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab,
                    Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(window->tabs()->currentIndex(), 0);
  }

  void clearAsksFirst_data() {
    QTest::addColumn<bool>("accept");
    QTest::addColumn<int>("left");
    QTest::addColumn<QString>("said");
    QTest::newRow("cancel keeps the points") << false << 4 << QString();
    // The cancelled case expects an empty message, which also means that the four records before
    // it announced nothing.
    QTest::newRow("yes clears") << true << 0 << "Журнал очищен, удалено точек: 4";
  }
  void clearAsksFirst() {
    QFETCH(bool, accept);
    QFETCH(int, left);
    QFETCH(QString, said);
    recordCurve();
    auto question = std::make_shared<QString>();
    // The answer has to be prepared before the trigger: the question is put and answered while
    // trigger() runs, and the checks follow at once. The shared string brings the question's text
    // back.
    journal_ui_test::answer(accept, question);
    window->actions().clear->trigger();
    QVERIFY(question->contains(QStringLiteral("(4)")));
    QCOMPARE(static_cast<int>(session->journal().points().size()), left);
    QCOMPARE(window->announcer()->message(), said);
  }

  void copyGivesTabSeparatedText_data() {
    QTest::addColumn<int>("tab");
    QTest::addColumn<QList<int>>("rows");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("table 1-А") << 1 << QList<int>{1, 2}
                               << QStringList{"№\tНапряжение, В\tФототок, мкА", "2\t-2,14\t0,000",
                                              "3\t-2,13\t0,005"};
    // The row titles become a first column, whose header is empty: hence the leading tab and seven
    // fields for six columns. The speed's title is broken over two lines in the table but is
    // copied on one, or the line feed would split the header row in a spreadsheet.
    QTest::newRow("table 1-2, with the threshold row's title")
        << 3 << QList<int>{0}
        << QStringList{
               "\tЧастота, ТГц\tЭнергия фотона, эВ\tЗадерживающее напряжение U₀, "
               "В\tФототок насыщения, мкА\tМаксимальная скорость v, м/с\tВ подгонке",
               "Порог\t—\t—\t\t\t\t"};
  }
  void copyGivesTabSeparatedText() {
    QFETCH(int, tab);
    QFETCH(QList<int>, rows);
    QFETCH(QStringList, expected);
    showWindow();
    recordCurve();
    window->tabs()->setCurrentIndex(tab);
    auto* view = static_cast<TablePage*>(window->tabs()->currentWidget())->view();
    selectRows(view, rows);
    view->setFocus();
    QTest::keyClick(view, Qt::Key_C, Qt::ControlModifier);
    // Every line ends in a line feed, the last one too, and the header row comes first although
    // only data rows were selected.
    QCOMPARE(QApplication::clipboard()->text(), expected.join(u'\n') + u'\n');
  }

  void copyOfEveryPointHasTheHeaderRow() {
    showWindow();
    recordCurve();
    auto* view = window->pointsPage()->view();
    selectRows(view, {0, 3});
    window->actions().copy->trigger();
    const QStringList lines = QApplication::clipboard()->text().split(u'\n');
    QCOMPARE(lines.size(), 4);  // the header row, two rows, the final line feed
    QVERIFY(lines[0].startsWith(QStringLiteral("№\tСерия\tВремя\tИнтенсивность, мВт/м²")));
    const QStringList last = lines[2].split(u'\t');
    QCOMPARE(last.size(), 10);
    QCOMPARE(last[0], QStringLiteral("4"));
    // The time of recording cannot be known beforehand, so only its form is checked.
    QVERIFY(QRegularExpression(QStringLiteral("^\\d\\d:\\d\\d:\\d\\d$")).match(last[2]).hasMatch());
    QCOMPARE(last.mid(6), (QStringList{"5,00", "3,141", "4,140", "включено"}));
  }

  // A light-off point says in "Свет" why no table holds it; units stand
  // once in a header; no header is cut; Tab leaves a table; an undo brings
  // its row into view.
  void tablesReadAsAStudentNeeds() {
    window->resize(700, 300);
    showWindow();
    recordCurve();
    // The settings of the curve's last point but with the light off, so the two rows differ in
    // "Свет" for that reason alone.
    const model::BenchSettings dark{100, 1000, 1040, false};
    session->record(dark, model::readingsFor(dark, kWorkFunction));
    const QAbstractItemModel* points = window->pointsPage()->view()->model();
    const int light = points->columnCount() - 1;
    QCOMPARE(points->headerData(light, Qt::Horizontal).toString(), QStringLiteral("Свет"));
    QCOMPARE(cell(points, 0, light), QStringLiteral("включено"));
    QCOMPARE(cell(points, 4, light), QStringLiteral("выключено"));
    QVERIFY(points->index(0, light).data(Qt::ToolTipRole).isNull());
    QVERIFY(points->index(4, light)
                .data(Qt::ToolTipRole)
                .toString()
                .contains(QStringLiteral("не входит ни в таблицу 1-А")));

    for (TablePage* page : {window->intensityPage(), window->frequencyPage()}) {
      window->tabs()->setCurrentWidget(page);
      QHeaderView* header = page->view()->horizontalHeader();
      const QAbstractItemModel* model = page->view()->model();
      for (int c = 0; c < model->columnCount(); ++c) {
        const QString title = model->headerData(c, Qt::Horizontal).toString();
        // A title may have several lines, and the column has to be as wide as the longest of them,
        // not as the whole text in one line.
        for (const QString& line : title.split(u'\n'))
          QVERIFY2(header->sectionSize(c) >= header->fontMetrics().horizontalAdvance(line),
                   qPrintable(line));
      }
      // The table's side keeps every column in view beside the plot (table
      // 1-2 with its column of the fit takes 1100 px).
      window->resize(1100, 600);
      // Retried, because the layout takes on the new size only while events are handled. The
      // header's length is the sum of its columns, so a viewport at least as wide needs no
      // horizontal scrolling.
      QTRY_VERIFY2(page->view()->viewport()->width() >= header->length(),
                   qPrintable(QStringLiteral("%1 < %2")
                                  .arg(page->view()->viewport()->width())
                                  .arg(header->length())));
      // The speed's column, last but the fit's in table 1-2.
      const int speedColumn = model->columnCount() - (page == window->intensityPage() ? 1 : 2);
      const QString speed = model->headerData(speedColumn, Qt::Horizontal).toString();
      QVERIFY2(speed.endsWith(QStringLiteral("\nскорость v, м/с")), qPrintable(speed));
      // Table 1-2 is read at row 1, since row 0 is the threshold's and has no speed.
      QVERIFY(!cell(model, page == window->intensityPage() ? 0 : 1, speedColumn)
                   .contains(QStringLiteral("м/с")));
    }

    window->tabs()->setCurrentWidget(window->pointsPage());
    journal_ui::JournalTableView* view = window->pointsPage()->view();
    view->setFocus(Qt::TabFocusReason);
    QTest::keyClick(view, Qt::Key_Tab);
    QVERIFY(!view->hasFocus());
    view->setFocus(Qt::TabFocusReason);
    QTest::keyClick(view, Qt::Key_Backtab, Qt::ShiftModifier);
    QVERIFY(!view->hasFocus());

    // Thirty more points make 35 rows, enough to scroll, so that bringing the first row back into
    // view is a real step for the undo.
    for (int i = 0; i < 30; ++i)
      record(1040);
    selectRows(view, {0});
    window->actions().remove->trigger();
    view->scrollToBottom();
    window->actions().undo->trigger();
    QCOMPARE(window->statusBar()->currentMessage(),
             QStringLiteral("Отменено: точка 1 снова в журнале"));
    QCOMPARE(view->rowAt(0), 0);  // the restored first row is in view
    QCOMPARE(view->currentIndex().row(), 0);
  }

  void everyTableReadableThroughAccessibility() {
    recordCurve();
    showWindow();
    for (TablePage* page : {window->pointsPage(), window->curvePage(), window->intensityPage(),
                            window->frequencyPage()}) {
      window->tabs()->setCurrentWidget(page);
      // Qt keeps and frees these interfaces itself; the test must not delete them.
      QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(page->view());
      QVERIFY(iface);
      QCOMPARE(iface->role(), QAccessible::Table);
      QCOMPARE(iface->text(QAccessible::Name), page->view()->accessibleName());
      QAccessibleTableInterface* table = iface->tableInterface();
      QVERIFY(table);
      const QAbstractItemModel* model = page->view()->model();
      // A table that shows its rows' titles has them as its first column,
      // row headers read with the row.
      const int titles = page->view()->verticalHeader()->isHidden() ? 0 : 1;
      QCOMPARE(table->rowCount(), model->rowCount());
      QCOMPARE(table->columnCount(), model->columnCount() + titles);
      for (int c = 0; c < model->columnCount(); ++c) {
        QCOMPARE(table->columnDescription(c + titles),
                 model->headerData(c, Qt::Horizontal).toString());
        QAccessibleInterface* first = table->cellAt(0, c + titles);
        QVERIFY(first);
        QCOMPARE(first->text(QAccessible::Name), cell(model, 0, c));
        const QList<QAccessibleInterface*> header =
            first->tableCellInterface()->columnHeaderCells();
        // Exactly one header for each cell: with none a reader could not name the column, with
        // more it would read too much.
        QCOMPARE(header.size(), 1);
        QCOMPARE(header[0]->text(QAccessible::Name),
                 model->headerData(c, Qt::Horizontal).toString());
      }
      // Runs only for a table that shows its row titles; with titles at 0 the condition fails at
      // once.
      for (int r = 0; titles && r < model->rowCount(); ++r) {
        QAccessibleInterface* title = table->cellAt(r, 0);
        QCOMPARE(title->role(), QAccessible::RowHeader);
        QCOMPARE(title->text(QAccessible::Name), model->headerData(r, Qt::Vertical).toString());
      }
      // The page of every point has no list to choose from, and choices() is null there.
      if (page->choices())
        QVERIFY(!page->choices()->accessibleName().isEmpty());
    }
    QCOMPARE(window->curvePage()->choices()->accessibleName(), QStringLiteral("Группа"));
  }

  void recordButtonAndShortcutAskForARecord() {
    showWindow();
    // The window only asks for a record by this signal; it takes no reading itself. The button and
    // Ctrl+R must each ask once.
    QSignalSpy asked(window.get(), &JournalWindow::recordRequested);
    QTest::mouseClick(window->recordButton(), Qt::LeftButton);
    QTest::keyClick(window.get(), Qt::Key_R, Qt::ControlModifier);
    QCOMPARE(asked.count(), 2);
  }

  void aboutBoxOverTheWindow() {
    QWidget* over = nullptr;
    // The window is handed the function that shows the box and passes itself as the parent, which
    // puts the box over the journal and not over another window.
    window->setAboutBox([&over](QWidget* parent) { over = parent; });
    window->actions().about->trigger();
    QCOMPARE(over, window.get());
  }

  void sizeAndPlaceRemembered() {
    showWindow();
    const QRect place(130, 110, 720, 470);
    window->setGeometry(place);
    // The window system may apply a new geometry later, so the test waits for it; closing earlier
    // could store the old place.
    QTRY_COMPARE(window->geometry(), place);
    window->close();
    // The new window is constructed before the assignment destroys the old one. A place read in
    // the constructor must therefore have been stored by close(), not by the destructor.
    window = std::make_unique<JournalWindow>(kRussian, *session);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    QCOMPARE(window->geometry(), place);
    // The settings must land in the temporary home, not in the configuration of whoever runs the
    // tests.
    QVERIFY(QFileInfo::exists(home->config() + QStringLiteral("/photoeffect/photoeffect.conf")));
  }

  void csvExportAndImportThroughTheMenu() {
    recordCurve();
    // A name in Cyrillic, so the path and the messages are also tried with letters outside ASCII.
    const QString csv = home->root() + QStringLiteral("/точки.csv");
    journal_ui_test::chooseFile(csv);
    window->actions().exportCsv->trigger();
    QVERIFY(QFileInfo::exists(csv));
    QCOMPARE(window->announcer()->message(),
             QStringLiteral("Экспортировано точек: 4, файл «точки.csv»"));

    // The import asks first, naming the journal that stays in its file.
    auto question = std::make_shared<QString>();
    // Both dialogs are prepared before the trigger, in the order they come: first the file, then
    // the question.
    journal_ui_test::chooseFile(csv);
    journal_ui_test::answer(false, question);
    window->actions().importCsv->trigger();
    QTRY_VERIFY(!question->isEmpty());
    const QString before = session->filePath();
    QVERIFY2(question->contains(QFileInfo(before).fileName()), qPrintable(*question));
    QVERIFY2(question->contains(QStringLiteral("новым журналом в новом файле")),
             qPrintable(*question));
    QCOMPARE(session->filePath(), before);

    question->clear();
    journal_ui_test::chooseFile(csv);
    journal_ui_test::answer(true, question);
    window->actions().importCsv->trigger();
    // Consent shows in the path: the import starts another file, and the journal so far stays in
    // its own. The status line and the file's label must both name the new one.
    QTRY_VERIFY(session->filePath() != before);
    QCOMPARE(window->pointsPage()->view()->model()->rowCount(), 4);
    QVERIFY2(window->statusBar()->currentMessage().contains(session->filePath()),
             qPrintable(window->statusBar()->currentMessage()));
    QVERIFY2(window->fileLabel()->text().contains(session->filePath()),
             qPrintable(window->fileLabel()->text()));
    QCOMPARE(window->announcer()->message(),
             QStringLiteral("Импортирована таблица «точки.csv», точек: 4"));
  }

  void openAsksWhileTheJournalIsNotWritten() {
    QDir(home->data()).removeRecursively();
    // A plain file takes the place of the data directory, so no directory can be made there and
    // the new session cannot write its journal.
    QFile blocker(home->data());
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    JournalSession unsaved(kRussian, 9);
    JournalWindow unsavedWindow(kRussian, unsaved);
    const model::BenchSettings s{100, 1000, 0, true};
    unsaved.record(s, model::readingsFor(s, kWorkFunction));
    auto question = std::make_shared<QString>();
    // No file choice is prepared: the question about the unwritten journal comes before it, and
    // the refusal ends the command with the point still in the session.
    journal_ui_test::answer(false, question);
    unsavedWindow.actions().open->trigger();
    QVERIFY2(question->contains(QStringLiteral("не записана")), qPrintable(*question));
    QCOMPARE(unsaved.journal().points().size(), 1U);
  }

  void openThroughTheMenu_data() {
    QTest::addColumn<bool>("journalFile");
    QTest::newRow("an earlier journal") << true;
    QTest::newRow("a foreign file") << false;
  }
  void openThroughTheMenu() {
    QFETCH(bool, journalFile);
    recordCurve();
    const QString path = home->root() + QStringLiteral("/раньше.journal");
    if (journalFile) {
      // Copies the file as it stands after the four records, with no command to save it before.
      QVERIFY(QFile::copy(session->filePath(), path));
    } else {
      QFile file(path);
      QVERIFY(file.open(QIODevice::WriteOnly));
      file.write("не журнал\n");
    }
    // A second session and window start empty, so the four rows checked below can come only from
    // the opened file.
    JournalSession other(kRussian, 8);
    JournalWindow otherWindow(kRussian, other);
    auto error = std::make_shared<QString>();
    journal_ui_test::chooseFile(path);
    // Only the foreign file brings up a message box, so only then is an answer waiting for it.
    if (!journalFile)
      journal_ui_test::answer(true, error);
    otherWindow.actions().open->trigger();
    if (journalFile) {
      QCOMPARE(otherWindow.pointsPage()->view()->model()->rowCount(), 4);
      // The session goes on in the opened file itself and not in a copy.
      QCOMPARE(other.filePath(), QFileInfo(path).absoluteFilePath());
    } else {
      QTRY_VERIFY(!error->isEmpty());
      QVERIFY2(error->contains(QStringLiteral("раньше.journal")), qPrintable(*error));
      // The message must name the file and the line where reading stopped; the refused file leaves
      // the table as empty as it was.
      QVERIFY2(error->contains(QStringLiteral("строка 1")), qPrintable(*error));
      QCOMPARE(otherWindow.pointsPage()->view()->model()->rowCount(), 0);
    }
  }
};

// Makes the application object and runs the private slots in their order of declaration. The class
// is declared in a source file, so its moc output has to be included after it.
QTEST_MAIN(TestJournalWindow)
#include "test_journal_window.moc"
