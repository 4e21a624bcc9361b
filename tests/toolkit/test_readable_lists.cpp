// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of what a screen reader finds in a table view, a choice list and a menu: every cell with
// its text and headers, showing though scrolled out of view, under the child numbers the view's own
// events use; the current choice as the list's text; a command's shortcut in its key binding.
#include <QAccessible>
#include <QAction>
#include <QHeaderView>
#include <QMenu>
#include <QStandardItemModel>
#include <QtTest>

#include "toolkit/accessible_factory.h"
#include "toolkit/choice_list.h"
#include "toolkit/table_view.h"

namespace {

// A table of `rows` rows and three columns "A", "B", "C", cell text "r:c";
// the rows' titles are "Порог" for the last row and the numbers otherwise.
std::unique_ptr<QStandardItemModel> sampleModel(int rows) {
  auto model = std::make_unique<QStandardItemModel>(rows, 3);
  model->setHorizontalHeaderLabels({QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")});
  for (int r = 0; r < rows; ++r) {
    // The model takes ownership of every item passed to setItem and setVerticalHeaderItem, so the
    // bare new calls here need no matching delete.
    for (int c = 0; c < 3; ++c)
      model->setItem(r, c, new QStandardItem(QStringLiteral("%1:%2").arg(r).arg(c)));
    model->setVerticalHeaderItem(
        r, new QStandardItem(r == rows - 1 ? QStringLiteral("Порог") : QString::number(r + 1)));
  }
  // A view does not own the model it is given, so the caller keeps this pointer for as long as the
  // view lives.
  return model;
}

}  // namespace

// Each test builds its own widgets on the stack and shares nothing with the others but the
// installed factory. The functions ending in _data supply the rows that the test of the same name
// fetches and runs through one by one.
class TestReadableLists : public QObject {
  Q_OBJECT

 private slots:
  // This runs before the first test. Qt keeps the interface it has once made for an object, so the
  // factory has to be in place before anything is queried.
  void initTestCase() { toolkit::installAccessibleFactory(); }

  void tableCellsWithTheirHeaders_data() {
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    // The title expected for the row, which must be reported whether or not the view shows its
    // titles.
    QTest::addColumn<QString>("rowHeader");
    QTest::addColumn<bool>("titlesShown");
    QTest::newRow("first cell") << 0 << 0 << "1" << false;
    QTest::newRow("a middle cell") << 5 << 1 << "6" << false;
    QTest::newRow("the titled last row, far out of view") << 199 << 2 << "Порог" << false;
    QTest::newRow("titles shown: first cell") << 0 << 0 << "1" << true;
    QTest::newRow("titles shown: the titled row") << 199 << 1 << "Порог" << true;
  }
  void tableCellsWithTheirHeaders() {
    QFETCH(int, row);
    QFETCH(int, column);
    QFETCH(QString, rowHeader);
    QFETCH(bool, titlesShown);
    // Declared before the view so that it is destroyed after it.
    const auto model = sampleModel(200);
    toolkit::TableView view;
    view.setModel(model.get());
    // Shown titles count as a column: the table then has 4 columns instead of 3, and model column
    // 1 is found at table column 2.
    view.verticalHeader()->setVisible(titlesShown);
    // Shown titles are the table's first column, read with the row.
    const int first = titlesShown ? 1 : 0;
    // A view 120 pixels high has no room for 200 rows, so row 199 is surely scrolled out of sight
    // when its cell is queried.
    view.resize(300, 120);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));

    QAccessibleInterface* table = QAccessible::queryAccessibleInterface(&view);
    QVERIFY(table && table->tableInterface());
    QCOMPARE(table->role(), QAccessible::Table);
    QCOMPARE(table->tableInterface()->rowCount(), 200);
    QCOMPARE(table->tableInterface()->columnCount(), 3 + first);
    if (titlesShown) {
      QAccessibleInterface* title = table->tableInterface()->cellAt(row, 0);
      QCOMPARE(title->role(), QAccessible::RowHeader);
      QCOMPARE(title->text(QAccessible::Name), rowHeader);
    }

    QAccessibleInterface* cell = table->tableInterface()->cellAt(row, column + first);
    QVERIFY(cell);
    QCOMPARE(cell->role(), QAccessible::Cell);
    QCOMPARE(cell->text(QAccessible::Name), QStringLiteral("%1:%2").arg(row).arg(column));
    // Showing even when scrolled out of view, so that a reader reads the
    // whole row.
    QVERIFY(!cell->state().invisible);
    QAccessibleTableCellInterface* place = cell->tableCellInterface();
    QVERIFY(place);
    QCOMPARE(place->rowIndex(), row);
    QCOMPARE(place->columnIndex(), column + first);
    const QList<QAccessibleInterface*> columnHeaders = place->columnHeaderCells();
    // A failed QCOMPARE returns from the test, so element 0 is not read from an empty list.
    QCOMPARE(columnHeaders.size(), 1);
    QCOMPARE(columnHeaders[0]->role(), QAccessible::ColumnHeader);
    // The header letter follows the model's column, without the shift for shown titles: column 2
    // is "C" either way.
    QCOMPARE(columnHeaders[0]->text(QAccessible::Name), QString(QChar(u'A' + column)));
    const QList<QAccessibleInterface*> rowHeaders = place->rowHeaderCells();
    QCOMPARE(rowHeaders.size(), 1);
    QCOMPARE(rowHeaders[0]->role(), QAccessible::RowHeader);
    QCOMPARE(rowHeaders[0]->text(QAccessible::Name), rowHeader);

    // The view's events name a cell by (row + 1) * (columns + 1) + column + 1.
    const int index = (row + 1) * 4 + column + 1;
    QCOMPARE(table->child(index), cell);
    QCOMPARE(table->indexOfChild(cell), index);
  }

  void cellOfAFocusedTableTellsItsFocus() {
    const auto model = sampleModel(3);
    toolkit::TableView view;
    view.setModel(model.get());
    // With the titles hidden, the columns passed to cellAt are those of the model.
    view.verticalHeader()->hide();
    view.show();
    view.activateWindow();
    // A widget has the keyboard focus only in an active window, so the wait must come before the
    // focus is set and the states are read.
    QVERIFY(QTest::qWaitForWindowActive(&view));
    view.setFocus();
    view.setCurrentIndex(model->index(1, 2));
    QAccessibleInterface* table = QAccessible::queryAccessibleInterface(&view);
    QVERIFY(table->tableInterface()->cellAt(1, 2)->state().focused);
    // A cell of the same column in another row shows that the focus belongs to the current cell
    // alone and not to the whole table.
    QVERIFY(!table->tableInterface()->cellAt(0, 2)->state().focused);
  }

  void choiceListReadByItsChoice() {
    toolkit::ChoiceList list;
    list.setAccessibleName(QStringLiteral("Группа"));
    list.addItems({QStringLiteral("Серия 1, 50 мВт/м²"), QStringLiteral("Серия 1, 100 мВт/м²")});
    list.show();
    QAccessibleInterface* combo = QAccessible::queryAccessibleInterface(&list);
    QCOMPARE(combo->role(), QAccessible::ComboBox);
    QCOMPARE(combo->text(QAccessible::Name), QStringLiteral("Группа"));
    QCOMPARE(combo->childCount(), 1);
    // This interface is kept and read again after the choice changes, so it must follow the list
    // and not hold the text it had when first queried.
    QAccessibleInterface* choice = combo->child(0);
    QVERIFY(choice && choice->textInterface());
    QVERIFY(choice->state().editable && choice->state().readOnly);
    QVERIFY(!choice->state().invisible);
    // An end of -1 is expected to mean the end of the text.
    QCOMPARE(choice->textInterface()->text(0, -1), QStringLiteral("Серия 1, 50 мВт/м²"));
    list.setCurrentIndex(1);
    QCOMPARE(choice->textInterface()->text(0, -1), QStringLiteral("Серия 1, 100 мВт/м²"));
    QCOMPARE(choice->parent(), combo);
  }

  void menuCommandSpeaksItsShortcut_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QKeySequence>("key");
    // The expected binding is the mnemonic in lower case, an empty middle part and the shortcut,
    // parted by semicolons. "&З" with Ctrl+R gives "з;;Ctrl+R"; without a shortcut the last part
    // stays empty, as in "ч;;".
    QTest::addColumn<QString>("binding");
    QTest::newRow("with a shortcut")
        << "&Записать показания" << QKeySequence(Qt::CTRL | Qt::Key_R) << "з;;Ctrl+R";
    QTest::newRow("mnemonic only") << "О&чистить журнал…" << QKeySequence() << "ч;;";
  }
  void menuCommandSpeaksItsShortcut() {
    QFETCH(QString, text);
    QFETCH(QKeySequence, key);
    QFETCH(QString, binding);
    QMenu menu;
    QAction* action = menu.addAction(text);
    action->setShortcut(key);
    QAccessibleInterface* item = QAccessible::queryAccessibleInterface(action);
    QVERIFY(item && item->actionInterface());
    QCOMPARE(item->role(), QAccessible::MenuItem);
    // The name is the text without its mnemonic mark, so "О&чистить" must read as "Очистить".
    QCOMPARE(item->text(QAccessible::Name), QString(text).remove(u'&'));
    QAccessibleActionInterface* actions = item->actionInterface();
    // If the item offered no action, value(0) would give an empty name and the comparison would
    // fail, where plain indexing would go out of bounds.
    QCOMPARE(actions->keyBindingsForAction(actions->actionNames().value(0)).join(u';'), binding);
  }
};

// Supplies a main function with the QApplication that the widgets need.
QTEST_MAIN(TestReadableLists)
#include "test_readable_lists.moc"
