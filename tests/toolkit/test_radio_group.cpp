// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of the radio group's click on a change of selection and of its single tab stop.
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>
#include <QtTest>

#include "toolkit/radio_group.h"

using toolkit::RadioGroup;

// Drives a two-item radio group standing between two line edits in a real, active window, which is
// built anew for each data row. One test selects by mouse, arrow key or setter and checks the
// resulting index, the number of clicked signals and the index a handler reads during the signal.
// The other sends Tab and Shift+Tab through the window and expects the group to take one stop, on
// its selected item.
class TestRadioGroup : public QObject {
  Q_OBJECT

  QWidget* window = nullptr;
  QLineEdit* before = nullptr;
  RadioGroup* group = nullptr;
  QLineEdit* after = nullptr;

 private slots:
  void init() {
    // The window is the parent of the other widgets, so deleting it in cleanup() frees them all.
    // They are created in the order before, group, after, which is the tab order the focus test
    // relies on.
    window = new QWidget;
    auto* column = new QVBoxLayout(window);
    before = new QLineEdit(window);
    group = new RadioGroup(QStringLiteral("Источник света"),
                           {QStringLiteral("включено"), QStringLiteral("выключено")}, window);
    group->setMinimumSize(177, 73);
    after = new QLineEdit(window);
    column->addWidget(before);
    column->addWidget(group);
    column->addWidget(after);
    group->setItemIndex(1);
    window->show();
    window->activateWindow();
    // Focus changes and key presses need an active window, so the tests wait for it here.
    QVERIFY(QTest::qWaitForWindowActive(window));
  }

  void cleanup() {
    delete window;
    window = nullptr;
  }

  void selection_data() {
    QTest::addColumn<int>("initial");
    QTest::addColumn<QString>("action");  // "click <item>" or "key <up|down>" on the selected item
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("clicks");

    QTest::newRow("clicking the selected item fires nothing") << 1 << "click 1" << 1 << 0;
    QTest::newRow("clicking the other item fires once") << 1 << "click 0" << 0 << 1;
    QTest::newRow("clicking the other item from the first fires once") << 0 << "click 1" << 1 << 1;
    QTest::newRow("an arrow key moves the selection and fires once") << 1 << "key up" << 0 << 1;
    QTest::newRow("an arrow key wraps round at the end") << 1 << "key down" << 0 << 1;
    QTest::newRow("setting the index fires nothing") << 1 << "set 0" << 0 << 0;
  }

  void selection() {
    QFETCH(int, initial);
    QFETCH(QString, action);
    // The starting index is set before the spy is attached, so a signal from this call could not
    // be counted.
    group->setItemIndex(initial);
    QSignalSpy clicked(group, &RadioGroup::clicked);
    // -2 is no row's expected index, so a handler that never ran cannot pass for one that read the
    // right value.
    int indexSeenByHandler = -2;
    connect(group, &RadioGroup::clicked, this,
            [&indexSeenByHandler, this] { indexSeenByHandler = group->itemIndex(); });

    // "click 0" splits into the verb "click" and the argument "0"; for keys the argument is a
    // direction.
    const QString verb = action.section(u' ', 0, 0);
    const QString what = action.section(u' ', 1, 1);
    if (verb == u"click") {
      QTest::mouseClick(group->item(what.toInt()), Qt::LeftButton);
    } else if (verb == u"key") {
      group->item(initial)->setFocus(Qt::TabFocusReason);
      QTest::keyClick(group->item(initial), what == u"up" ? Qt::Key_Up : Qt::Key_Down);
    } else {
      group->setItemIndex(what.toInt());
    }

    QTEST(group->itemIndex(), "index");
    QTEST(static_cast<int>(clicked.count()), "clicks");
    QFETCH(int, index);
    QVERIFY(group->item(index)->isChecked());
    if (clicked.count() > 0)
      QCOMPARE(indexSeenByHandler, index);  // the handler reads the new index
  }

  void tabLandsOnTheSelectedItem_data() {
    QTest::addColumn<int>("selected");
    QTest::newRow("first item selected") << 0;
    QTest::newRow("second item selected") << 1;
  }

  void tabLandsOnTheSelectedItem() {
    QFETCH(int, selected);
    group->setItemIndex(selected);
    before->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(before, Qt::Key_Tab);
    // With item 1 selected, Tab from the first edit must skip item 0, and the next Tab must leave
    // the group.
    QCOMPARE(QApplication::focusWidget(), group->item(selected));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), after);
    QTest::keyClick(after, Qt::Key_Backtab);
    QCOMPARE(QApplication::focusWidget(), group->item(selected));
  }
};

QTEST_MAIN(TestRadioGroup)
#include "test_radio_group.moc"
