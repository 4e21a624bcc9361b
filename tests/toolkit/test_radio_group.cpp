// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of the radio group's signal on every change of selection and of its single tab stop.
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>
#include <QtTest>

#include "toolkit/radio_group.h"

using toolkit::RadioGroup;

// Puts a live group between two line edits in a shown window, moves its selection by mouse, keys,
// direct calls and the accessibility interface, and checks the index, the signal count and the
// focus. The _data() functions supply the rows for the tests they are named after. init() builds a
// new window for each row and cleanup() deletes it, so neither selection nor focus carries over
// from one row to the next.
class TestRadioGroup : public QObject {
  Q_OBJECT

  QWidget* window = nullptr;
  // Children of the window, valid only between init() and cleanup().
  QLineEdit* before = nullptr;
  RadioGroup* group = nullptr;
  QLineEdit* after = nullptr;

 private slots:
  void init() {
    window = new QWidget;
    auto* column = new QVBoxLayout(window);
    // Qt's default tab order follows the order of creation, so the edit before, the group and the
    // edit after must be made in this order.
    before = new QLineEdit(window);
    group = new RadioGroup(QStringLiteral("Источник света"),
                           {QStringLiteral("включено"), QStringLiteral("выключено")}, window);
    group->setMinimumSize(177, 73);
    after = new QLineEdit(window);
    column->addWidget(before);
    column->addWidget(group);
    column->addWidget(after);
    // The tab test counts on starting from item 1; its first row makes no move at all.
    group->setItemIndex(1);
    window->show();
    window->activateWindow();
    // Keyboard focus, and so QApplication::focusWidget(), needs an active window.
    QVERIFY(QTest::qWaitForWindowActive(window));
  }

  void cleanup() {
    delete window;
    window = nullptr;
  }

  // However the selection moves, changed() fires once, and the handler reads
  // the new index; whatever leaves it where it is fires nothing.
  void selection_data() {
    QTest::addColumn<int>("initial");
    // For the key verbs the number is the item focused before the press, not the target: "key-up
    // 1" starts on item 1 and ends on item 0.
    QTest::addColumn<QString>("action");  // the verb and the item it acts on
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("changes");

    QTest::newRow("clicking the selected item fires nothing") << 1 << "click 1" << 1 << 0;
    QTest::newRow("clicking the other item fires once") << 1 << "click 0" << 0 << 1;
    QTest::newRow("clicking the other item from the first fires once") << 0 << "click 1" << 1 << 1;
    QTest::newRow("an arrow key moves the selection and fires once") << 1 << "key-up 1" << 0 << 1;
    QTest::newRow("an arrow key wraps round at the end") << 1 << "key-down 1" << 0 << 1;
    QTest::newRow("Space on the focused other item fires once") << 1 << "space 0" << 0 << 1;
    QTest::newRow("setting the index fires once") << 1 << "set 0" << 0 << 1;
    QTest::newRow("setting the same index fires nothing") << 1 << "set 1" << 1 << 0;
    QTest::newRow("setting no index fires once") << 1 << "set -1" << -1 << 1;
    QTest::newRow("setChecked on an item fires once") << 1 << "check 0" << 0 << 1;
    QTest::newRow("toggle() on the other item fires once") << 1 << "toggle 0" << 0 << 1;
    QTest::newRow("toggle() on the selected item fires nothing") << 1 << "toggle 1" << 1 << 0;
    QTest::newRow("a reader's Toggle on the other item fires once") << 1 << "reader 0" << 0 << 1;
    QTest::newRow("a reader's Toggle on the selected item fires nothing")
        << 0 << "reader 0" << 0 << 0;
  }

  void selection() {
    QFETCH(int, initial);
    QFETCH(QString, action);
    QFETCH(int, index);
    group->setItemIndex(initial);
    // Attached after the initial index is set, so that the move from 1 to 0 in rows starting at 0
    // is not counted.
    QSignalSpy changed(group, &RadioGroup::changed);
    // No row expects -2, while -1 means no selection, so a handler that never ran cannot pass for
    // one that read an index.
    int indexSeenByHandler = -2;
    connect(group, &RadioGroup::changed, this,
            [&indexSeenByHandler, this] { indexSeenByHandler = group->itemIndex(); });

    const QString verb = action.section(u' ', 0, 0);
    const int what = action.section(u' ', 1, 1).toInt();
    QRadioButton* item = group->item(what);
    if (verb == u"click") {
      QTest::mouseClick(item, Qt::LeftButton);
    } else if (verb.startsWith(u"key")) {
      item->setFocus(Qt::TabFocusReason);
      QTest::keyClick(item, verb == u"key-up" ? Qt::Key_Up : Qt::Key_Down);
    } else if (verb == u"space") {
      item->setFocus(Qt::OtherFocusReason);
      QTest::keyClick(item, Qt::Key_Space);
    } else if (verb == u"set") {
      group->setItemIndex(what);
    } else if (verb == u"check") {
      item->setChecked(true);
    } else if (verb == u"toggle") {
      item->toggle();
    } else {
      QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(item);
      QVERIFY(reader && reader->actionInterface());
      // doAction() reports no result, so without this check an unsupported action would pass the
      // row that expects no change.
      QVERIFY(reader->actionInterface()->actionNames().contains(
          QAccessibleActionInterface::toggleAction()));
      reader->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
    }

    QCOMPARE(group->itemIndex(), index);
    QTEST(static_cast<int>(changed.count()), "changes");
    // With index -1 no item matches, so every button must be unchecked.
    for (int i = 0; i < group->count(); ++i)
      QCOMPARE(group->item(i)->isChecked(), i == index);  // what the group shows is its index
    if (changed.count() > 0)
      QCOMPARE(indexSeenByHandler, index);
  }

  // Tab and Shift+Tab land on the selected item and leave the group from
  // there, however often and however the selection moved before.
  void tabLandsOnTheSelectedItem_data() {
    QTest::addColumn<QList<int>>("selections");
    QTest::newRow("second item selected") << QList<int>{};
    QTest::newRow("first item selected") << QList<int>{0};
    QTest::newRow("moved there and back") << QList<int>{0, 1};
    QTest::newRow("moved three times") << QList<int>{0, 1, 0};
  }

  void tabLandsOnTheSelectedItem() {
    QFETCH(QList<int>, selections);
    // Each entry must differ from the current selection, since the key moves it: {0, 1} presses Up
    // from 1 to 0, then Down from 0 to 1.
    for (const int index : selections) {
      // Each change with the focus in the group, where the focus frame moves in.
      group->item(group->itemIndex())->setFocus(Qt::TabFocusReason);
      QTest::keyClick(QApplication::focusWidget(), index == 0 ? Qt::Key_Up : Qt::Key_Down);
      QCOMPARE(group->itemIndex(), index);
    }
    QRadioButton* selected = group->item(group->itemIndex());
    before->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(before, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), selected);
    // One Tab must leave the group: with item 0 selected, item 1 is passed over. Shift+Tab below
    // checks the same backwards, past item 0 when item 1 is selected.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), after);
    QTest::keyClick(after, Qt::Key_Backtab);
    QCOMPARE(QApplication::focusWidget(), selected);
    QTest::keyClick(selected, Qt::Key_Backtab);
    QCOMPARE(QApplication::focusWidget(), before);
  }
};

// Supplies main() with the QApplication that widgets need.
QTEST_MAIN(TestRadioGroup)
#include "test_radio_group.moc"
