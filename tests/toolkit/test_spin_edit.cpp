// Tests of the spin edit as a student types into it, steps it and leaves it, and as assistive tools
// read it.
#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QClipboard>
#include <QLineEdit>
#include <QLocale>
#include <QToolButton>
#include <QVBoxLayout>
#include <QtTest>

#include "toolkit/spin_edit.h"

using toolkit::SpinEdit;

class TestSpinEdit : public QObject {
  Q_OBJECT

  QWidget* window = nullptr;
  SpinEdit* spin = nullptr;
  QLineEdit* elsewhere = nullptr;  // where the focus goes when it leaves the spin edit

  // Runs one step of a script: "type:<latin text>", "char:<one character>",
  // "key:up|down|enter|return", "up-button", "down-button", "leave",
  // "paste:<clipboard text>", "set-value:<n>".
  void run(const QString& step) {
    const QString command = step.section(u':', 0, 0);
    const QString argument = step.section(u':', 1);
    QLineEdit* editor = spin->editor();
    if (command == u"type") {
      QTest::keyClicks(editor, argument);
    } else if (command == u"char") {
      QTest::sendKeyEvent(QTest::Click, editor, Qt::Key_unknown, argument, Qt::NoModifier);
    } else if (command == u"key") {
      const Qt::Key key = argument == u"up"      ? Qt::Key_Up
                          : argument == u"down"  ? Qt::Key_Down
                          : argument == u"enter" ? Qt::Key_Enter
                                                 : Qt::Key_Return;
      QTest::keyClick(editor, key);
    } else if (command == u"up-button") {
      QTest::mouseClick(spin->upButton(), Qt::LeftButton);
    } else if (command == u"down-button") {
      QTest::mouseClick(spin->downButton(), Qt::LeftButton);
    } else if (command == u"leave") {
      elsewhere->setFocus(Qt::TabFocusReason);
      QVERIFY(elsewhere->hasFocus());
    } else if (command == u"paste") {
      QGuiApplication::clipboard()->setText(argument);
      QTest::keyClick(editor, Qt::Key_V, Qt::ControlModifier);
    } else if (command == u"set-value") {
      spin->setValue(argument.toInt());
    } else {
      QFAIL(qPrintable(QStringLiteral("unknown step ") + step));
    }
  }

 private slots:
  void initTestCase() {
    // The decimal separator that typing accepts is the locale's.
    QLocale::setDefault(QLocale::c());
  }

  void init() {
    window = new QWidget;
    auto* column = new QVBoxLayout(window);
    spin = new SpinEdit(window);
    elsewhere = new QLineEdit(window);
    column->addWidget(spin);
    column->addWidget(elsewhere);
    window->show();
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));
  }

  void cleanup() {
    delete window;
    window = nullptr;
  }

  void behaviour_data() {
    QTest::addColumn<int>("minimum");
    QTest::addColumn<int>("maximum");
    QTest::addColumn<QString>("initial");
    QTest::addColumn<QStringList>("script");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("value");
    QTest::addColumn<QList<int>>("changes");  // the value read at each change event
    QTest::addColumn<int>("beeps");

    using L = QList<int>;
    using S = QStringList;
    QTest::newRow("typing 1500 fires four changes")
        << 300 << 2000 << "" << S{"type:1500"} << "1500" << 1500 << L{1, 15, 150, 1500} << 0;
    QTest::newRow("empty reads the minimum and stays on leaving")
        << 300 << 2000 << "" << S{"leave"} << "" << 300 << L{} << 0;
    QTest::newRow("lone minus reads the minimum")
        << 0 << 1040 << "-" << S{} << "-" << 0 << L{} << 0;
    QTest::newRow("lone plus reads the minimum")
        << 50 << 500 << "+" << S{} << "+" << 50 << L{} << 0;
    QTest::newRow("signed digits read as typed")
        << 0 << 1040 << "+0012" << S{} << "+0012" << 12 << L{} << 0;
    QTest::newRow("5000 reads 5000 until focus leaves, then 500")
        << 50 << 500 << "" << S{"type:5000", "leave"} << "500" << 500 << L{5, 50, 500, 5000, 500}
        << 0;
    QTest::newRow("a typed -5 reads -5, then the minimum on leaving")
        << 0 << 1040 << "" << S{"type:-5", "leave"} << "0" << 0 << L{0, -5, 0} << 0;
    QTest::newRow("leaving in range changes nothing")
        << 50 << 500 << "" << S{"type:400", "leave"} << "400" << 400 << L{4, 40, 400} << 0;
    QTest::newRow("leaving a non-number leaves it")
        << 300 << 2000 << "" << S{"type:1.", "leave"} << "1." << 300 << L{1, 300} << 0;
    QTest::newRow("up key steps by one")
        << 300 << 2000 << "300" << S{"key:up"} << "301" << 301 << L{301} << 0;
    QTest::newRow("down button steps by one")
        << 300 << 2000 << "301" << S{"down-button"} << "300" << 300 << L{300} << 0;
    QTest::newRow("up key at the maximum fires nothing")
        << 50 << 500 << "500" << S{"key:up"} << "500" << 500 << L{} << 0;
    QTest::newRow("up button at the maximum fires nothing")
        << 50 << 500 << "500" << S{"up-button"} << "500" << 500 << L{} << 0;
    QTest::newRow("down key at the minimum fires nothing")
        << 50 << 500 << "50" << S{"key:down"} << "50" << 50 << L{} << 0;
    QTest::newRow("up from a typed value above the range lands on the maximum")
        << 50 << 500 << "5000" << S{"key:up"} << "500" << 500 << L{500} << 0;
    QTest::newRow("down from a typed value below the range lands on the minimum")
        << 0 << 1040 << "-7" << S{"key:down"} << "0" << 0 << L{0} << 0;
    QTest::newRow("up from a non-number steps from the minimum")
        << 50 << 500 << "-" << S{"up-button"} << "51" << 51 << L{51} << 0;
    QTest::newRow("enter changes nothing")
        << 300 << 2000 << "300" << S{"key:enter", "key:return"} << "300" << 300 << L{} << 2;
    QTest::newRow("99999999999 reads the minimum")
        << 300 << 2000 << "99999999999" << S{} << "99999999999" << 300 << L{} << 0;
    QTest::newRow("largest 32-bit integer reads itself")
        << 0 << 1040 << "2147483647" << S{} << "2147483647" << 2147483647 << L{} << 0;
    QTest::newRow("one past the largest reads the minimum")
        << 0 << 1040 << "2147483648" << S{} << "2147483648" << 0 << L{} << 0;
    QTest::newRow("smallest 32-bit integer reads itself")
        << 0 << 1040 << "-2147483648" << S{} << "-2147483648" << -2147483647 - 1 << L{} << 0;
    QTest::newRow("letters are refused")
        << 0 << 1040 << "12" << S{"type:a", "char:б", "type: ", "type:*"} << "12" << 12 << L{} << 4;
    QTest::newRow("signs and the decimal separator are accepted")
        << 300 << 2000 << "" << S{"type:+-.1"} << "+-.1" << 300 << L{300, 300, 300, 300} << 0;
    QTest::newRow("a comma is refused where the separator is a point")
        << 300 << 2000 << "" << S{"type:1,"} << "1" << 1 << L{1} << 1;
    QTest::newRow("paste is not filtered")
        << 300 << 2000 << "" << S{"paste:ab 12"} << "ab 12" << 300 << L{300} << 0;
    QTest::newRow("setting the text it holds fires nothing")
        << 300 << 2000 << "300" << S{"set-value:300"} << "300" << 300 << L{} << 0;
    QTest::newRow("setting a value holds it to the range")
        << 50 << 500 << "60" << S{"set-value:5000"} << "500" << 500 << L{500} << 0;
  }

  void behaviour() {
    QFETCH(int, minimum);
    QFETCH(int, maximum);
    QFETCH(QString, initial);
    QFETCH(QStringList, script);

    spin->setRange(minimum, maximum);
    spin->setText(initial);
    spin->editor()->setFocus(Qt::OtherFocusReason);
    QVERIFY(spin->editor()->hasFocus());
    spin->editor()->end(false);

    QSignalSpy beeps(spin, &SpinEdit::refused);
    QList<int> changes;
    connect(spin, &SpinEdit::changed, this, [&changes, this] { changes.append(spin->value()); });
    for (const QString& step : script) {
      run(step);
      if (QTest::currentTestFailed())
        return;
    }

    QTEST(spin->text(), "text");
    QTEST(spin->value(), "value");
    QTEST(changes, "changes");
    QTEST(static_cast<int>(beeps.count()), "beeps");
  }

  // Pressing another spin edit's arrow takes the focus there, so this one is
  // left and holds its typed value to its range.
  void arrowOfAnotherSpinEditLeaves() {
    auto* other = new SpinEdit(window);
    window->layout()->addWidget(other);
    other->setRange(0, 10);
    other->show();
    spin->setRange(50, 500);
    spin->editor()->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(spin->editor(), QStringLiteral("5000"));
    QCOMPARE(spin->value(), 5000);
    QTest::mouseClick(other->upButton(), Qt::LeftButton);
    QVERIFY(other->editor()->hasFocus());
    QCOMPARE(other->value(), 1);
    QCOMPARE(spin->text(), QStringLiteral("500"));
  }

  void accessibleValue() {
    spin->setRange(50, 500);
    spin->setValue(120);
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(spin);
    QVERIFY(face);
    QCOMPARE(face->role(), QAccessible::SpinBox);
    QCOMPARE(face->text(QAccessible::Value), QStringLiteral("120"));
    QAccessibleValueInterface* value = face->valueInterface();
    QVERIFY(value);
    QCOMPARE(value->currentValue().toInt(), 120);
    QCOMPARE(value->minimumValue().toInt(), 50);
    QCOMPARE(value->maximumValue().toInt(), 500);
    QCOMPARE(value->minimumStepSize().toInt(), 1);

    QSignalSpy changed(spin, &SpinEdit::changed);
    value->setCurrentValue(9000);
    QCOMPARE(spin->text(), QStringLiteral("500"));
    QAccessibleActionInterface* actions = face->actionInterface();
    QVERIFY(actions);
    actions->doAction(QAccessibleActionInterface::decreaseAction());
    QCOMPARE(spin->value(), 499);
    QCOMPARE(changed.count(), 2);
  }
};

QTEST_MAIN(TestSpinEdit)
#include "test_spin_edit.moc"
