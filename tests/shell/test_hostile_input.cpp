// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of what a student can type or paste into the bench's three fields and
// the work-function dialog: nothing crashes or hangs, every reading stays a
// finite number in its meter's format with its sign, leaving a field holds
// its value to the range, and the dialog takes a number or draws one.
#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QLocale>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>
#include <algorithm>
#include <functional>
#include <optional>
#include <vector>

#include "lexicons.h"
#include "model/work_function.h"
#include "shell/bench_window.h"
#include "shell/work_function_dialog.h"
#include "toolkit/bit_btn.h"
#include "toolkit/edit.h"
#include "toolkit/label.h"
#include "toolkit/radio_group.h"
#include "toolkit/spin_edit.h"
#include "toolkit/static_text.h"
#include "work_function_dialog_driver.h"

using test_support::kRussian;

using shell::BenchWindow;
using shell::WorkFunctionDialog;

namespace {

constexpr double kUnset = -12345.0;  // a work function no draw can give
constexpr auto kNone = std::nullopt;

// One text a student might type or paste, and what each place makes of it.
struct Hostile {
  const char* name;
  QString text;
  bool typeable;  // false: pasted only, too long to type key by key
  // A spin edit: what typing leaves (refused characters dropped), whether
  // typing beeps, and the 32-bit integer the typed and the pasted text hold.
  QString typedInSpin;
  bool refusedInSpin;
  std::optional<int> typedInteger;
  std::optional<int> pastedInteger;
  // The dialog: the work function after OK with the text typed, and with it
  // pasted; none for a draw from the table.
  std::optional<double> typedWork;
  std::optional<double> pastedWork;
};

const std::vector<Hostile>& hostileTexts() {
  static const std::vector<Hostile> texts = {
      {"empty", "", true, "", false, kNone, kNone, kNone, kNone},
      {"lone minus", "-", true, "-", false, kNone, kNone, kNone, kNone},
      {"lone plus", "+", true, "+", false, kNone, kNone, kNone, kNone},
      {"zeros", "0000", true, "0000", false, 0, 0, 0.0, 0.0},
      {"spaces", "   ", true, "", true, kNone, kNone, kNone, kNone},
      {"digits between spaces", " 12 ", true, "12", true, 12, kNone, kNone, kNone},
      {"small negative", "-5", true, "-5", false, -5, -5, -5.0, -5.0},
      {"largest int", "2147483647", true, "2147483647", false, 2147483647, 2147483647, 2147483647.0,
       2147483647.0},
      {"largest int + 1", "2147483648", true, "2147483648", false, kNone, kNone, 2147483648.0,
       2147483648.0},
      {"smallest int", "-2147483648", true, "-2147483648", false, -2147483647 - 1, -2147483647 - 1,
       -2147483648.0, -2147483648.0},
      {"smallest int - 1", "-2147483649", true, "-2147483649", false, kNone, kNone, -2147483649.0,
       -2147483649.0},
      {"100 000 digits", QString(100000, u'9'), false, "", false, kNone, kNone, kNone, kNone},
      {"decimal point", "1.5", true, "1.5", false, kNone, kNone, 1.5, 1.5},
      {"exponent", "1e3", true, "13", true, 13, kNone, 1000.0, 1000.0},
      {"hexadecimal", "0x10", true, "010", true, 10, kNone, kNone, kNone},
      {"Arabic-Indic digits", QStringLiteral("\u0661\u0662"), true, "", true, kNone, kNone, kNone,
       kNone},
      {"fullwidth digits", QStringLiteral("\uFF11\uFF12"), true, "", true, kNone, kNone, kNone,
       kNone},
      // Accepted by the key filter; the edit itself ignores them when typed.
      {"control characters", QStringLiteral("1\u00012\u0007"), true, "12", false, 12, kNone, 12.0,
       kNone},
      // Typed, the newline is the Enter key: refused in a field, OK in the
      // dialog, which closes with "12".
      {"newline", "12\n3", true, "123", true, 123, kNone, 12.0, kNone},
      {"right-to-left mark", QStringLiteral("\u200F12"), true, "12", true, 12, kNone, kNone, kNone},
      {"right-to-left override", QStringLiteral("\u202E21"), true, "21", true, 21, kNone, kNone,
       kNone},
  };
  return texts;
}

bool isTableValue(double w) {
  return std::find(model::kWorkFunctionTable.begin(), model::kWorkFunctionTable.end(), w) !=
         model::kWorkFunctionTable.end();
}

// Types `text` key by key; a newline is the Enter key. Stops after Enter
// when `stopAtEnter` (it closes the dialog).
void typeKeys(QWidget* target, const QString& text, bool stopAtEnter = false) {
  for (const QChar c : text) {
    if (c == u'\n') {
      QTest::keyClick(target, Qt::Key_Return);
      if (stopAtEnter)
        return;
    } else if (c.unicode() >= 0x20 && c.unicode() < 0x7f) {
      QTest::keyClick(target, static_cast<char>(c.unicode()));
    } else {
      QTest::sendKeyEvent(QTest::Click, target, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
  }
}

// Replaces the whole text of `edit` by `text` through the clipboard.
void pasteOver(QLineEdit* edit, const QString& text) {
  edit->selectAll();
  QGuiApplication::clipboard()->setText(text);
  QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
}

using testing_support::whenOpen;

const char* const kFieldNames[] = {"sliderPositionField", "intensityField", "frequencyField"};

}  // namespace

class TestHostileInput : public QObject {
  Q_OBJECT

  std::unique_ptr<BenchWindow> window;

  toolkit::SpinEdit* field(int index) const {
    toolkit::SpinEdit* const fields[] = {window->sliderPositionField, window->intensityField,
                                         window->frequencyField};
    return fields[index];
  }

  // A few ticks, then every reading is a finite number in its meter's
  // format, with a "-" exactly when its value is negative; at an intensity
  // of zero or below no current flows.
  void checkReadings() {
    for (int tick = 0; tick < 3; ++tick)
      window->tick();
    static const QRegularExpression voltmeter(QStringLiteral("^-?[0-9]+,[0-9]{2} вольт$"));
    static const QRegularExpression microammeter(QStringLiteral("^[0-9]+,[0-9]{3}  мкА$"));
    static const QRegularExpression photonEnergy(QStringLiteral("^-?[0-9]+,[0-9]{3}$"));
    const QString volts = window->voltmeterReadout->text();
    const QString current = window->microammeterReadout->text();
    const QString energy = window->photonEnergyBox->text();
    QVERIFY2(voltmeter.match(volts).hasMatch(), qPrintable(volts));
    QVERIFY2(microammeter.match(current).hasMatch(), qPrintable(current));
    QVERIFY2(photonEnergy.match(energy).hasMatch(), qPrintable(energy));
    QCOMPARE(volts.startsWith(u'-'), window->sliderPositionField->value() < 520);
    QCOMPARE(energy.startsWith(u'-'), window->frequencyField->value() < 0);
    if (window->intensityField->value() <= 0)
      QCOMPARE(current, QStringLiteral("0,000  мкА"));
  }

 private slots:
  void initTestCase() {
    // The rows assume "." as the locale's decimal separator.
    QLocale::setDefault(QLocale::c());
    window = std::make_unique<BenchWindow>(kRussian);
    window->tickTimer->stop();  // ticks are run by hand
    window->show();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    QTest::mouseClick(window->lightSwitch->item(0), Qt::LeftButton);
    QCOMPARE(window->lightSwitch->itemIndex(), 0);
  }
  void cleanupTestCase() { window.reset(); }
  // The light on a 2 eV cathode at 1000 THz and +5 V: a current flows, so a
  // current that should not shows.
  void init() {
    window->bench().setWorkFunction(2.0);
    window->sliderPositionField->setValue(1040);
    window->intensityField->setValue(100);
    window->frequencyField->setValue(1000);
    window->setWorkFunctionButton->setFocus(Qt::TabFocusReason);
  }

  void intoField_data() {
    QTest::addColumn<int>("fieldIndex");
    QTest::addColumn<int>("textIndex");
    QTest::addColumn<bool>("typed");  // else pasted
    const std::vector<Hostile>& texts = hostileTexts();
    for (int f = 0; f < 3; ++f) {
      for (int t = 0; t < static_cast<int>(texts.size()); ++t) {
        for (const bool typed : {true, false}) {
          if (typed && !texts[t].typeable)
            continue;
          QTest::addRow("%s, %s: %s", kFieldNames[f], typed ? "typed" : "pasted", texts[t].name)
              << f << t << typed;
        }
      }
    }
  }
  void intoField() {
    QFETCH(int, fieldIndex);
    QFETCH(int, textIndex);
    QFETCH(bool, typed);
    const Hostile& h = hostileTexts()[textIndex];
    toolkit::SpinEdit* spin = field(fieldIndex);
    QLineEdit* editor = spin->editor();
    editor->setFocus(Qt::TabFocusReason);
    QVERIFY(editor->hasFocus());

    QSignalSpy refused(spin, &toolkit::SpinEdit::refused);
    if (typed) {
      editor->selectAll();
      QTest::keyClick(editor, Qt::Key_Backspace);
      typeKeys(editor, h.text);
    } else {
      pasteOver(editor, h.text);
    }
    // Typed characters pass the key filter or beep and change nothing;
    // pasted text is taken as it is, up to the edit's length.
    const QString text = typed ? h.typedInSpin : h.text.left(editor->maxLength());
    QCOMPARE(spin->text(), text);
    QCOMPARE(!refused.isEmpty(), typed && h.refusedInSpin);
    const std::optional<int> integer = typed ? h.typedInteger : h.pastedInteger;
    QCOMPARE(spin->value(), integer.value_or(spin->minimum()));
    checkReadings();
    if (QTest::currentTestFailed())
      return;

    // Leaving holds an integer to the nearer bound; a text that is no
    // integer stays and reads as the minimum.
    window->setWorkFunctionButton->setFocus(Qt::TabFocusReason);
    QVERIFY(!editor->hasFocus());
    if (integer) {
      const int held = std::clamp(*integer, spin->minimum(), spin->maximum());
      QCOMPARE(spin->value(), held);
      QCOMPARE(spin->text(), held == *integer ? text : QString::number(held));
    } else {
      QCOMPARE(spin->text(), text);
      QCOMPARE(spin->value(), spin->minimum());
    }
    checkReadings();
  }

  // A chord with Alt (or Ctrl+Alt, which is AltGr on some systems) whose key
  // event carries a character is typing that character.
  void chordsCarryingACharacter_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("character");
    QTest::addColumn<int>("modifiers");
    QTest::newRow("Alt+E") << int(Qt::Key_E) << "e" << int(Qt::AltModifier);
    QTest::newRow("AltGr as Ctrl+Alt: @")
        << int(Qt::Key_At) << "@" << int(Qt::ControlModifier | Qt::AltModifier);
  }
  void chordsCarryingACharacter() {
    QFETCH(int, key);
    QFETCH(QString, character);
    QFETCH(int, modifiers);
    toolkit::SpinEdit* spin = window->intensityField;
    spin->editor()->setFocus(Qt::TabFocusReason);
    spin->editor()->end(false);
    QSignalSpy refused(spin, &toolkit::SpinEdit::refused);
    QTest::sendKeyEvent(QTest::Click, spin->editor(), static_cast<Qt::Key>(key), character,
                        Qt::KeyboardModifiers(modifiers));
    QCOMPARE(spin->text(), QStringLiteral("100"));
    QCOMPARE(refused.count(), 1);
  }

  void intoDialog_data() {
    QTest::addColumn<int>("textIndex");
    QTest::addColumn<bool>("typed");
    const std::vector<Hostile>& texts = hostileTexts();
    for (int t = 0; t < static_cast<int>(texts.size()); ++t) {
      for (const bool typed : {true, false}) {
        if (typed && !texts[t].typeable)
          continue;
        QTest::addRow("%s: %s", typed ? "typed" : "pasted", texts[t].name) << t << typed;
      }
    }
  }
  // OK takes the number the text holds, or draws from the table.
  void intoDialog() {
    QFETCH(int, textIndex);
    QFETCH(bool, typed);
    const Hostile& h = hostileTexts()[textIndex];
    window->bench().setWorkFunction(kUnset);
    whenOpen(window->workFunctionDialog(), [&h, typed](WorkFunctionDialog* d) {
      d->workFunctionField->setFocus();
      d->workFunctionField->selectAll();
      QTest::keyClick(d->workFunctionField, Qt::Key_Backspace);
      if (typed) {
        typeKeys(d->workFunctionField, h.text, true);
      } else {
        pasteOver(d->workFunctionField, h.text);
      }
      if (d->isVisible())
        QTest::mouseClick(d->okButton, Qt::LeftButton);
    });
    window->onSetWorkFunction();
    QVERIFY(!window->workFunctionDialog()->isVisible());
    const std::optional<double> expected = typed ? h.typedWork : h.pastedWork;
    if (expected) {
      QCOMPARE(window->bench().workFunction(), *expected);
    } else {
      QVERIFY2(isTableValue(window->bench().workFunction()),
               qPrintable(QString::number(window->bench().workFunction())));
    }
    checkReadings();
  }
};

QTEST_MAIN(TestHostileInput)
#include "test_hostile_input.moc"
