// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of the spin edit as a student types into it, steps it and leaves it, and as assistive tools
// read it.
#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QClipboard>
#include <QHash>
#include <QLineEdit>
#include <QLocale>
#include <QToolButton>
#include <QVBoxLayout>
#include <QtTest>
#include <cmath>

#include "accessibility_recorder.h"
#include "toolkit/spin_edit.h"

using toolkit::SpinEdit;

// Drives a spin edit in a real, active window by keys, mouse, clipboard and its accessibility
// interfaces, and compares its text, value and signals, and the events an accessibility recorder
// collects, with expected ones. QtTest calls init and cleanup around each data row, so every row
// starts with a new widget and an empty history. The behaviour and announcements tables hold small
// scripts, which run() turns into input one step at a time. Tests set the range first, then the
// starting text or value and, where it matters, the focus; spies and recorders are attached after
// that, so the setup is not counted.
class TestSpinEdit : public QObject {
  Q_OBJECT

  QWidget* window = nullptr;
  // Both fields are children of window, which deletes them with itself, so these pointers hold
  // only from init to cleanup.
  SpinEdit* spin = nullptr;
  QLineEdit* elsewhere = nullptr;  // where the focus goes when it leaves the spin edit

  // Runs one step of a script: "type:<latin text>", "char:<one character>",
  // "key:up|down|pageup|pagedown|home|end|backspace|enter|return",
  // "select-all", "up-button", "down-button", "leave", "paste:<clipboard
  // text>", "set-value:<n>".
  void run(const QString& step) {
    // Only the first colon splits a step: the argument runs to the end of the string, further
    // colons included, and a step without a colon, such as "leave", gets an empty argument.
    const QString command = step.section(u':', 0, 0);
    const QString argument = step.section(u':', 1);
    QLineEdit* editor = spin->editor();
    if (command == u"type") {
      QTest::keyClicks(editor, argument);
    } else if (command == u"char") {
      // keyClicks narrows each character to Latin-1, so a Cyrillic letter would be lost on the
      // way. Here the character travels as the event's text, which is what a line edit inserts,
      // and the key code stays unknown.
      QTest::sendKeyEvent(QTest::Click, editor, Qt::Key_unknown, argument, Qt::NoModifier);
    } else if (command == u"key") {
      static const QHash<QString, Qt::Key> keys = {{"up", Qt::Key_Up},
                                                   {"down", Qt::Key_Down},
                                                   {"pageup", Qt::Key_PageUp},
                                                   {"pagedown", Qt::Key_PageDown},
                                                   {"home", Qt::Key_Home},
                                                   {"end", Qt::Key_End},
                                                   {"enter", Qt::Key_Enter},
                                                   {"return", Qt::Key_Return},
                                                   {"backspace", Qt::Key_Backspace}};
      // A failed check returns from run() only, not from the test, so callers look at
      // currentTestFailed() after each step. Without this check a misspelt key name would send key
      // 0 and the row would fail for an unclear reason.
      QVERIFY2(keys.contains(argument), qPrintable(step));
      QTest::keyClick(editor, keys.value(argument));
    } else if (command == u"select-all") {
      editor->selectAll();
    } else if (command == u"up-button") {
      QTest::mouseClick(spin->upButton(), Qt::LeftButton);
    } else if (command == u"down-button") {
      QTest::mouseClick(spin->downButton(), Qt::LeftButton);
    } else if (command == u"leave") {
      elsewhere->setFocus(Qt::TabFocusReason);
      // If the focus had stayed where it was, the spin edit would never be left, and rows
      // expecting no change on leaving would pass without testing anything.
      QVERIFY(elsewhere->hasFocus());
    } else if (command == u"paste") {
      // The text goes through the clipboard and Ctrl+V, so it reaches the editor in one piece, not
      // key by key; this replaces whatever the clipboard held.
      QGuiApplication::clipboard()->setText(argument);
      QTest::keyClick(editor, Qt::Key_V, Qt::ControlModifier);
    } else if (command == u"set-value") {
      // Takes the program's way in, not the typist's: the value is expected to be held to the
      // range at once, without waiting for the focus to leave.
      spin->setValue(argument.toInt());
    } else {
      QFAIL(qPrintable(QStringLiteral("unknown step ") + step));
    }
  }

 private slots:
  // Runs once, before the first init, so the locale is in place when the spin edits are made. The
  // rows that accept "." and refuse "," depend on it.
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
    // hasFocus() is true only inside the active window, so the focus checks and the "leave" step
    // need the activation to have finished, not merely been asked for.
    QVERIFY(QTest::qWaitForWindowActive(window));
  }

  void cleanup() {
    delete window;
    window = nullptr;
  }

  // Each row gives its values in the order of the columns below, with exactly the column's type.
  // "initial" is put in as text before the script runs, so it may lie outside the range or be no
  // number, and it adds nothing to "changes".
  void behaviour_data() {
    QTest::addColumn<int>("minimum");
    QTest::addColumn<int>("maximum");
    QTest::addColumn<QString>("initial");
    QTest::addColumn<QStringList>("script");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("value");
    QTest::addColumn<QList<int>>("changes");  // the value read at each change event
    // Counts the refused() signals, one for each key press the field turns down.
    QTest::addColumn<int>("beeps");

    using L = QList<int>;
    using S = QStringList;
    // The steps 1, 15 and 150 lie below the minimum of 300 and still read as typed: the range is
    // not applied while typing.
    QTest::newRow("typing 1500 fires four changes")
        << 300 << 2000 << "" << S{"type:1500"} << "1500" << 1500 << L{1, 15, 150, 1500} << 0;
    // An empty field has the value 300 but keeps its empty text; leaving must not write the
    // minimum into it.
    QTest::newRow("empty reads the minimum and stays on leaving")
        << 300 << 2000 << "" << S{"leave"} << "" << 300 << L{} << 0;
    QTest::newRow("lone minus reads the minimum")
        << 0 << 1040 << "-" << S{} << "-" << 0 << L{} << 0;
    QTest::newRow("lone plus reads the minimum")
        << 50 << 500 << "+" << S{} << "+" << 50 << L{} << 0;
    QTest::newRow("signed digits read as typed")
        << 0 << 1040 << "+0012" << S{} << "+0012" << 12 << L{} << 0;
    // The first four changes are the keystrokes; the fifth is the text being rewritten to 500 as
    // the focus leaves.
    QTest::newRow("5000 reads 5000 until focus leaves, then 500")
        << 50 << 500 << "" << S{"type:5000", "leave"} << "500" << 500 << L{5, 50, 500, 5000, 500}
        << 0;
    // The first 0 is the lone minus, which is no number yet and reads the minimum; then comes -5,
    // and the last 0 is the hold on leaving.
    QTest::newRow("a typed -5 reads -5, then the minimum on leaving")
        << 0 << 1040 << "" << S{"type:-5", "leave"} << "0" << 0 << L{0, -5, 0} << 0;
    QTest::newRow("leaving in range changes nothing")
        << 50 << 500 << "" << S{"type:400", "leave"} << "400" << 400 << L{4, 40, 400} << 0;
    // "1" reads 1, but "1." is no integer, so the value falls back to the minimum 300 while the
    // text stays, even on leaving.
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
    // The step starts from the typed 5000, and its result, 5001, is held to 500.
    QTest::newRow("up from a typed value above the range lands on the maximum")
        << 50 << 500 << "5000" << S{"key:up"} << "500" << 500 << L{500} << 0;
    QTest::newRow("down from a typed value below the range lands on the minimum")
        << 0 << 1040 << "-7" << S{"key:down"} << "0" << 0 << L{0} << 0;
    // "-" reads as the minimum 50, and one step up from there is 51.
    QTest::newRow("up from a non-number steps from the minimum")
        << 50 << 500 << "-" << S{"up-button"} << "51" << 51 << L{51} << 0;
    QTest::newRow("page up steps by ten")
        << 300 << 2000 << "300" << S{"key:pageup"} << "310" << 310 << L{310} << 0;
    QTest::newRow("page down steps by ten")
        << 0 << 1040 << "520" << S{"key:pagedown"} << "510" << 510 << L{510} << 0;
    // 495 + 10 would be 505, so the step is cut short at 500 and still fires one change.
    QTest::newRow("page up near the maximum stops at it")
        << 50 << 500 << "495" << S{"key:pageup"} << "500" << 500 << L{500} << 0;
    QTest::newRow("page down near the minimum stops at it")
        << 0 << 1040 << "4" << S{"key:pagedown"} << "0" << 0 << L{0} << 0;
    QTest::newRow("page up at the maximum fires nothing")
        << 300 << 2000 << "2000" << S{"key:pageup"} << "2000" << 2000 << L{} << 0;
    QTest::newRow("page down at the minimum fires nothing")
        << 50 << 500 << "50" << S{"key:pagedown"} << "50" << 50 << L{} << 0;
    QTest::newRow("page up from a typed value above the range lands on the maximum")
        << 50 << 500 << "5000" << S{"key:pageup"} << "500" << 500 << L{500} << 0;
    // Shows the order of stepping and holding: 5000 - 10 = 4990 is then held to 500. Holding first
    // and stepping afterwards would give 490.
    QTest::newRow("page down from a typed value above the range lands below the maximum")
        << 50 << 500 << "5000" << S{"key:pagedown"} << "500" << 500 << L{500} << 0;
    QTest::newRow("page up from a non-number steps from the minimum")
        << 300 << 2000 << "" << S{"key:pageup"} << "310" << 310 << L{310} << 0;
    QTest::newRow("home and end move the caret only")
        << 300 << 2000 << "300" << S{"key:home", "key:end"} << "300" << 300 << L{} << 0;
    // Both keys count as refused, hence two beeps, and neither fires a change.
    QTest::newRow("enter changes nothing")
        << 300 << 2000 << "300" << S{"key:enter", "key:return"} << "300" << 300 << L{} << 2;
    // The number does not fit an int, so it counts as no number and reads the minimum 300, not the
    // nearer maximum 2000.
    QTest::newRow("99999999999 reads the minimum")
        << 300 << 2000 << "99999999999" << S{} << "99999999999" << 300 << L{} << 0;
    // Far above the maximum of 1040 and still read as it stands, since it fits an int: reading a
    // value does not apply the range.
    QTest::newRow("largest 32-bit integer reads itself")
        << 0 << 1040 << "2147483647" << S{} << "2147483647" << 2147483647 << L{} << 0;
    QTest::newRow("one past the largest reads the minimum")
        << 0 << 1040 << "2147483648" << S{} << "2147483648" << 0 << L{} << 0;
    // Written as a subtraction because 2147483648 does not fit an int: the plain negative literal
    // would have a wider type than the int column.
    QTest::newRow("smallest 32-bit integer reads itself")
        << 0 << 1040 << "-2147483648" << S{} << "-2147483648" << -2147483647 - 1 << L{} << 0;
    // Four characters, four refusals: a Latin letter, a Cyrillic one, a space and an asterisk. The
    // text stays "12" throughout.
    QTest::newRow("letters are refused")
        << 0 << 1040 << "12" << S{"type:a", "char:б", "type: ", "type:*"} << "12" << 12 << L{} << 4;
    // None of "+", "+-", "+-." and "+-.1" is an integer, so each reads 300. Four equal entries
    // show that a change is fired for each new text, even when the value stays the same.
    QTest::newRow("signs and the decimal separator are accepted")
        << 300 << 2000 << "" << S{"type:+-.1"} << "+-.1" << 300 << L{300, 300, 300, 300} << 0;
    QTest::newRow("a comma is refused where the separator is a point")
        << 300 << 2000 << "" << S{"type:1,"} << "1" << 1 << L{1} << 1;
    // The whole paste is one change. Letters and a space get in this way, and the result, being no
    // number, reads the minimum.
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
    // The reason matters: a line edit selects its whole text when focus arrives by Tab, and the
    // first typed character would then replace the initial text.
    spin->editor()->setFocus(Qt::OtherFocusReason);
    QVERIFY(spin->editor()->hasFocus());
    // Puts the caret after the initial text with nothing selected, so typing appends and backspace
    // takes the last digit.
    spin->editor()->end(false);

    QSignalSpy beeps(spin, &SpinEdit::refused);
    QList<int> changes;
    // The slot runs directly inside the signal, so each entry is the value a listener would read
    // at that moment, not the final one.
    connect(spin, &SpinEdit::changed, this, [&changes, this] { changes.append(spin->value()); });
    for (const QString& step : script) {
      run(step);
      // A check that fails in run() only ends run(); stop here so that the remaining steps do not
      // act on a wrong state.
      if (QTest::currentTestFailed())
        return;
    }

    QTEST(spin->text(), "text");
    QTEST(spin->value(), "value");
    QTEST(changes, "changes");
    // QTEST needs the very type of the column, and count() may return a wider integer than int.
    QTEST(static_cast<int>(beeps.count()), "beeps");
  }

  // Pressing another spin edit's arrow takes the focus there, so this one is
  // left and holds its typed value to its range.
  void arrowOfAnotherSpinEditLeaves() {
    auto* other = new SpinEdit(window);
    window->layout()->addWidget(other);
    other->setRange(0, 10);
    // The window is already on screen, and a child added now is not visible at once; the click
    // needs it shown.
    other->show();
    spin->setRange(50, 500);
    spin->editor()->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(spin->editor(), QStringLiteral("5000"));
    // Makes sure that the value is still the typed one just before the click, so the 500 read at
    // the end can only come from leaving.
    QCOMPARE(spin->value(), 5000);
    QTest::mouseClick(other->upButton(), Qt::LeftButton);
    QVERIFY(other->editor()->hasFocus());
    // The click does its own work as well as moving the focus: one step up from the minimum 0
    // gives 1.
    QCOMPARE(other->value(), 1);
    QCOMPARE(spin->text(), QStringLiteral("500"));
  }

  // Home and End move the caret and leave the text and the value alone.
  void homeAndEndMoveTheCaret() {
    // 1300 lies away from both ends of the range, so a Home or End that jumped to the minimum or
    // maximum would show as 300 or 2000.
    spin->setRange(300, 2000);
    spin->setText(QStringLiteral("1300"));
    spin->editor()->setFocus(Qt::TabFocusReason);
    QTest::keyClick(spin->editor(), Qt::Key_Home);
    QCOMPARE(spin->editor()->cursorPosition(), 0);
    QTest::keyClick(spin->editor(), Qt::Key_End);
    // Position 4 is after the last of the four digits.
    QCOMPARE(spin->editor()->cursorPosition(), 4);
    QCOMPARE(spin->text(), QStringLiteral("1300"));
  }

  // A page step of 0 means "leave the default alone". From a value of 600 the default gives 610, a
  // step of 100 gives 700 or 500, and a step of 1 gives 599. Keys are stored as int to match the
  // column type.
  void pageStepIsSettable_data() {
    QTest::addColumn<int>("pageStep");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("value");
    QTest::newRow("default page up") << 0 << int(Qt::Key_PageUp) << 610;
    QTest::newRow("page step 100 up") << 100 << int(Qt::Key_PageUp) << 700;
    QTest::newRow("page step 100 down") << 100 << int(Qt::Key_PageDown) << 500;
    QTest::newRow("page step 1 down") << 1 << int(Qt::Key_PageDown) << 599;
  }

  void pageStepIsSettable() {
    QFETCH(int, pageStep);
    QFETCH(int, key);
    spin->setRange(0, 1040);
    spin->setValue(600);
    if (pageStep > 0)
      spin->setPageStep(pageStep);
    else
      QCOMPARE(spin->pageStep(), SpinEdit::kDefaultPageStep);
    // Attached after setValue(600), so the single change counted is that of the key press.
    QSignalSpy changed(spin, &SpinEdit::changed);
    QTest::keyClick(spin->editor(), static_cast<Qt::Key>(key));
    QTEST(spin->value(), "value");
    QCOMPARE(changed.count(), 1);
  }

  // One object is the spin box to a reader: role, name, description, value
  // and text all on it; its line edit and buttons are no objects of their
  // own.
  void accessibleObject() {
    spin->setRange(50, 500);
    spin->setValue(120);
    spin->setAccessibleName(QStringLiteral("Интенсивность"));
    spin->setAccessibleDescription(QStringLiteral("мВт/м*м"));
    // The interface belongs to Qt's accessibility cache and must not be deleted here.
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(spin);
    QVERIFY(face);
    QCOMPARE(face->role(), QAccessible::SpinBox);
    QCOMPARE(face->text(QAccessible::Name), QStringLiteral("Интенсивность"));
    QCOMPARE(face->text(QAccessible::Description), QStringLiteral("мВт/м*м"));
    QCOMPARE(face->text(QAccessible::Value), QStringLiteral("120"));
    QCOMPARE(face->childCount(), 0);

    QAccessibleValueInterface* value = face->valueInterface();
    QVERIFY(value);
    QCOMPARE(value->currentValue().toInt(), 120);
    QCOMPARE(value->minimumValue().toInt(), 50);
    QCOMPARE(value->maximumValue().toInt(), 500);
    QCOMPARE(value->minimumStepSize().toInt(), 1);

    QAccessibleTextInterface* text = face->textInterface();
    QVERIFY(text);
    QCOMPARE(text->characterCount(), 3);
    QCOMPARE(text->text(0, 3), QStringLiteral("120"));
    spin->editor()->setCursorPosition(1);
    QCOMPARE(text->cursorPosition(), 1);
    // The first argument is the index of the selection, the other two its start and end, with the
    // end not included: 1 to 3 of "120" is "20".
    text->setSelection(0, 1, 3);
    QCOMPARE(spin->editor()->selectedText(), QStringLiteral("20"));
    int start = -1;
    int end = -1;
    QCOMPARE(text->selectionCount(), 1);
    text->selection(0, &start, &end);
    QCOMPARE(QPair(start, end), QPair(1, 3));
    QCOMPARE(text->textAtOffset(0, QAccessible::LineBoundary, &start, &end), QStringLiteral("120"));
    // Checks that the two mappings agree: the centre of the rectangle given for character 1 must
    // lead back to offset 1. Comparing left edges rules out one rectangle given for every
    // character.
    const QRect second = text->characterRect(1);
    QVERIFY(!second.isEmpty());
    QVERIFY(second.left() > text->characterRect(0).left());
    QCOMPARE(text->offsetAtPoint(second.center()), 1);

    QAccessibleEditableTextInterface* editable = face->editableTextInterface();
    QVERIFY(editable);
    // Replaces characters 0 to 1, the "1" of "120", which gives 420. That lies within the range,
    // so no hold hides the result.
    editable->replaceText(0, 1, QStringLiteral("4"));
    QCOMPARE(spin->value(), 420);

    for (QObject* part :
         {static_cast<QObject*>(spin->editor()), static_cast<QObject*>(spin->upButton()),
          static_cast<QObject*>(spin->downButton())}) {
      QAccessibleInterface* partFace = QAccessible::queryAccessibleInterface(part);
      // Either answer will do for a part: no interface at all, or one that reports itself invalid.
      QVERIFY(!partFace || !partFace->isValid());
    }
  }

  // A value a reader sets (AT-SPI gives it as a double) is held to the range
  // and rounded to the nearest integer, halves to even, as the field can hold
  // it; what is no number changes nothing. A text a reader writes into the
  // field while the focus is elsewhere is held to the range at once, since no
  // focus will leave the field to hold it; with the focus in the field it
  // counts as typed until the focus leaves.
  void readerSetsValue_data() {
    // The column is a QVariant so that rows can pass a double or a string, as a reader might. Each
    // row starts from 120 in the range 50 to 500, so "120" as the result means the value was
    // ignored.
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QString>("text");
    QTest::newRow("within the range") << QVariant(300.0) << "300";
    QTest::newRow("above the range") << QVariant(9000.0) << "500";
    // 1e12 does not fit an int, so it has to be held to the range before it is converted; the row
    // below does the same at the other end.
    QTest::newRow("far above any integer") << QVariant(1e12) << "500";
    QTest::newRow("far below any integer") << QVariant(-1e12) << "50";
    // 300.5 lies midway between 300 and 301, and 300 is the even one; rounding halves up would
    // give 301.
    QTest::newRow("a half goes to even") << QVariant(300.5) << "300";
    QTest::newRow("a fraction rounds") << QVariant(300.7) << "301";
    QTest::newRow("not a number") << QVariant(std::nan("")) << "120";
    QTest::newRow("infinity") << QVariant(HUGE_VAL) << "500";
    QTest::newRow("a word") << QVariant(QStringLiteral("много")) << "120";
  }

  void readerSetsValue() {
    QFETCH(QVariant, value);
    spin->setRange(50, 500);
    spin->setValue(120);
    QAccessible::queryAccessibleInterface(spin)->valueInterface()->setCurrentValue(value);
    QTEST(spin->text(), "text");
  }

  // "text" and "left" differ only in the focused row, where 5000 stays until the focus goes. "x"
  // is no number, so there is nothing to hold and it stays in both.
  void readerWritesText_data() {
    QTest::addColumn<bool>("focused");
    QTest::addColumn<QString>("written");
    QTest::addColumn<QString>("text");  // right after the write
    QTest::addColumn<QString>("left");  // once the focus has left
    QTest::newRow("unfocused, above the range") << false << "5000"
                                                << "500"
                                                << "500";
    QTest::newRow("unfocused, below the range") << false << "7"
                                                << "50"
                                                << "50";
    QTest::newRow("unfocused, no number") << false << "x"
                                          << "x"
                                          << "x";
    QTest::newRow("focused, above the range") << true << "5000"
                                              << "5000"
                                              << "500";
  }

  void readerWritesText() {
    QFETCH(bool, focused);
    QFETCH(QString, written);
    spin->setRange(50, 500);
    spin->setValue(120);
    if (focused)
      spin->editor()->setFocus(Qt::TabFocusReason);
    else
      elsewhere->setFocus(Qt::TabFocusReason);
    QAccessibleEditableTextInterface* editable =
        QAccessible::queryAccessibleInterface(spin)->editableTextInterface();
    // Replaces the whole text, from 0 to its present length, so nothing of "120" is left in the
    // result.
    editable->replaceText(0, static_cast<int>(spin->text().size()), written);
    QTEST(spin->text(), "text");
    // When the focus is already elsewhere this does nothing, so the unfocused rows expect the same
    // text again.
    elsewhere->setFocus(Qt::TabFocusReason);
    QTEST(spin->text(), "left");
  }

  void accessibleActions() {
    spin->setRange(50, 500);
    spin->setValue(120);
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(spin);
    QSignalSpy changed(spin, &SpinEdit::changed);
    // First of the three changes counted below: 9000 is held to 500, then the actions step to 499
    // and back to 500. Starting the actions at the maximum means decreasing has to come first.
    face->valueInterface()->setCurrentValue(9000);
    QCOMPARE(spin->text(), QStringLiteral("500"));
    QAccessibleActionInterface* actions = face->actionInterface();
    QVERIFY(actions);
    actions->doAction(QAccessibleActionInterface::decreaseAction());
    QCOMPARE(spin->value(), 499);
    actions->doAction(QAccessibleActionInterface::increaseAction());
    QCOMPARE(spin->value(), 500);
    QCOMPARE(changed.count(), 3);
  }

  // What a reader is told as the value changes: a change by the program (a
  // step, a hold to the range) as the whole text replaced, an edit as the
  // piece removed and the piece inserted; then the new value. All of it on
  // the spin edit, none of it on its parts.
  void announcements_data() {
    // "told" lists events as the recorder words them: the kind, the offset, then the text in
    // quotes, with old and new text both given for an update. An empty list means that no text or
    // value event may come at all.
    QTest::addColumn<int>("minimum");
    QTest::addColumn<int>("maximum");
    QTest::addColumn<QString>("initial");
    QTest::addColumn<QStringList>("script");
    QTest::addColumn<QStringList>("told");  // text and value events, in order

    using S = QStringList;
    QTest::newRow("up key") << 300 << 2000 << "1300" << S{"key:up"}
                            << S{"updated 0 '1300' '1301'", "value 1301"};
    QTest::newRow("down key") << 300 << 2000 << "301" << S{"key:down"}
                              << S{"updated 0 '301' '300'", "value 300"};
    QTest::newRow("page up") << 300 << 2000 << "300" << S{"key:pageup"}
                             << S{"updated 0 '300' '310'", "value 310"};
    QTest::newRow("page down held to the minimum")
        << 0 << 1040 << "4" << S{"key:pagedown"} << S{"updated 0 '4' '0'", "value 0"};
    QTest::newRow("up button") << 50 << 500 << "50" << S{"up-button"}
                               << S{"updated 0 '50' '51'", "value 51"};
    QTest::newRow("typing digits") << 300 << 2000 << "" << S{"type:15"}
                                   << S{"inserted 0 '1'", "value 1", "inserted 1 '5'", "value 15"};
    QTest::newRow("typing a digit at the end")
        << 300 << 2000 << "30" << S{"type:0"} << S{"inserted 2 '0'", "value 300"};
    // Typing over a selection is two text events, the removal first, but a single value event
    // after both.
    QTest::newRow("typing over the selection") << 300 << 2000 << "300" << S{"select-all", "type:5"}
                                               << S{"removed 0 '300'", "inserted 0 '5'", "value 5"};
    QTest::newRow("backspace") << 0 << 1040 << "301" << S{"key:backspace"}
                               << S{"removed 2 '1'", "value 30"};
    QTest::newRow("paste") << 0 << 1040 << "" << S{"paste:12"} << S{"inserted 0 '12'", "value 12"};
    // Each typed digit is an insertion followed by its value; the hold on leaving is an update of
    // the whole text, because the program made it and not the typist.
    QTest::newRow("leaving holds to the range")
        << 50 << 500 << "" << S{"type:5000", "leave"}
        << S{"inserted 0 '5'",         "value 5",   "inserted 1 '0'", "value 50",
             "inserted 2 '0'",         "value 500", "inserted 3 '0'", "value 5000",
             "updated 0 '5000' '500'", "value 500"};
    QTest::newRow("up at the maximum tells nothing") << 50 << 500 << "500" << S{"key:up"} << S{};
    QTest::newRow("enter tells nothing") << 50 << 500 << "60" << S{"key:enter"} << S{};
    // Home does move the caret, but caret events are outside the filter used by the test, so the
    // list stays empty.
    QTest::newRow("home tells no text") << 50 << 500 << "60" << S{"key:home"} << S{};
  }

  void announcements() {
    QFETCH(int, minimum);
    QFETCH(int, maximum);
    QFETCH(QString, initial);
    QFETCH(QStringList, script);
    if (!AccessibilityRecorder::available())
      QSKIP("this platform has no accessibility");

    spin->setRange(minimum, maximum);
    spin->setText(initial);
    spin->editor()->setFocus(Qt::OtherFocusReason);
    spin->editor()->end(false);
    // Made after the range, text, focus and caret are set, so that only the script's events are
    // recorded.
    AccessibilityRecorder recorder;
    for (const QString& step : script) {
      run(step);
      if (QTest::currentTestFailed())
        return;
    }
    const QList<QAccessible::Event> textAndValue = {
        QAccessible::TextUpdated, QAccessible::TextInserted, QAccessible::TextRemoved,
        QAccessible::ValueChanged};
    QTEST(recorder.about(spin, textAndValue), "told");
    // A reader told of the inner line edit as well would hear the same edit twice.
    QVERIFY(!recorder.anyAbout(spin->editor()));
  }

  // The caret and the selection are told on the spin edit too.
  void caretAndSelectionAnnounced() {
    if (!AccessibilityRecorder::available())
      QSKIP("this platform has no accessibility");
    spin->setRange(300, 2000);
    spin->setText(QStringLiteral("1300"));
    spin->editor()->setFocus(Qt::OtherFocusReason);
    // The caret must start away from 0, or Home would have nothing to move and no event would
    // come.
    spin->editor()->end(false);
    AccessibilityRecorder recorder;
    QTest::keyClick(spin->editor(), Qt::Key_Home);
    QTest::keyClick(spin->editor(), Qt::Key_Right, Qt::ShiftModifier);
    const QList<QAccessible::Event> caretAndSelection = {QAccessible::TextCaretMoved,
                                                         QAccessible::TextSelectionChanged};
    // Home gives "caret 0"; Shift+Right then selects the first character and moves the caret to 1,
    // with the selection told before the caret.
    QCOMPARE(recorder.about(spin, caretAndSelection),
             QStringList({"caret 0", "selection 0-1", "caret 1"}));
  }

  // Tabbing into the spin edit puts the reader's focus on it, though the
  // keyboard focus sits in its line edit.
  void focusAnnounced() {
    if (!AccessibilityRecorder::available())
      QSKIP("this platform has no accessibility");
    // The focus is put here before the recorder exists, so that only the move back is recorded.
    elsewhere->setFocus(Qt::TabFocusReason);
    AccessibilityRecorder recorder;
    // Shift+Tab arrives as Backtab. The spin edit was made before this field and so comes just
    // ahead of it in the tab order.
    QTest::keyClick(elsewhere, Qt::Key_Backtab, Qt::ShiftModifier);
    QVERIFY(spin->editor()->hasFocus());
    QCOMPARE(recorder.about(spin, {QAccessible::Focus}), QStringList{"focus"});
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(spin);
    QVERIFY(face->state().focused);
    QVERIFY(face->state().focusable);
  }
};

// Supplies main() with an application object and runs the private slots as tests. The class is
// declared in a source file, so its moc output has to be included below it.
QTEST_MAIN(TestSpinEdit)
#include "test_spin_edit.moc"
