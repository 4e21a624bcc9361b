// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of the main window as a screen reader meets it: the three fields as spin boxes with their
// names, values and ranges, their value changes, PageUp and PageDown as ten arrow steps in one, the
// readings spoken on F5 wherever the focus is and from the context menu, the guide's steps and the
// recorded points spoken as they come, and what is named, readable or hidden.
#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QtTest>

#include "accessibility_recorder.h"
#include "journal_store/journal_session.h"
#include "lexicons.h"
#include "shell/bench_journal.h"
#include "shell/bench_menu.h"
#include "shell/bench_window.h"
#include "shell/work_function_dialog.h"
#include "texts/guide_texts.h"
#include "toolkit/accessibility.h"
#include "toolkit/announcer.h"
#include "toolkit/bit_btn.h"
#include "toolkit/label.h"
#include "toolkit/panel.h"
#include "toolkit/picture_control.h"
#include "toolkit/radio_group.h"
#include "toolkit/spin_edit.h"
#include "toolkit/static_text.h"
#include "toolkit/status_bar.h"

using test_support::kRussian;

using shell::BenchWindow;

namespace {

constexpr std::uint64_t kSeed = 7;

QString fromUtf8Text(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

Qt::Key keyNamed(const QString& name) {
  if (name == u"up")
    return Qt::Key_Up;
  if (name == u"down")
    return Qt::Key_Down;
  if (name == u"pageup")
    return Qt::Key_PageUp;
  return Qt::Key_PageDown;
}

// What the bench shows after a change and one tick.
struct Shown {
  int value = 0;
  int changes = 0;       // change events of the field
  QStringList readouts;  // voltmeter, microammeter, photon-energy box
  QImage picture;
};

}  // namespace

class TestMainWindowReader : public QObject {
  Q_OBJECT

  std::unique_ptr<BenchWindow> window;

  void openWindow() {
    window = std::make_unique<BenchWindow>(kRussian, kSeed);
    window->tickTimer->stop();  // ticks are run by hand, one at a time
    window->show();
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
  }

  void closeWindow() { window.reset(); }

  toolkit::SpinEdit* field(const QString& name) const {
    return window->findChild<toolkit::SpinEdit*>(name);
  }

  toolkit::Announcer* announcer() const { return window->findChild<toolkit::Announcer*>(); }

  // A fresh bench with the light as asked and `name` at `start`, then
  // `presses` of `key` in the field and one tick.
  Shown afterKeys(const QString& name, int start, bool lightOn, Qt::Key key, int presses) {
    openWindow();
    Shown shown;
    if (lightOn)
      QTest::mouseClick(window->lightSwitch->item(0), Qt::LeftButton);
    toolkit::SpinEdit* spin = field(name);
    spin->setValue(start);
    spin->editor()->setFocus(Qt::TabFocusReason);
    QSignalSpy changed(spin, &toolkit::SpinEdit::changed);
    for (int i = 0; i < presses; ++i)
      QTest::keyClick(spin->editor(), key);
    window->tick();
    shown.value = spin->value();
    shown.changes = static_cast<int>(changed.count());
    shown.readouts = {window->voltmeterReadout->text(), window->microammeterReadout->text(),
                      window->photonEnergyBox->text()};
    shown.picture = window->pictureView->picture().copy();
    closeWindow();
    return shown;
  }

 private slots:
  void initTestCase() { toolkit::installAccessibility(); }
  void init() { openWindow(); }
  void cleanup() { closeWindow(); }

  // Each field is one object with its role, name, description, value,
  // range and text, and it is the window's focused child while its line
  // edit has the keyboard focus.
  void fieldsAsSpinBoxes_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("description");
    QTest::addColumn<int>("minimum");
    QTest::addColumn<int>("maximum");
    QTest::addColumn<QString>("text");
    QTest::newRow("slider position") << "sliderPositionField"
                                     << "Позиция движка"
                                     << "" << 0 << 1040 << "0";
    QTest::newRow("intensity") << "intensityField"
                               << "Интенсивность"
                               << "милливатт на квадратный метр" << 50 << 500 << "50";
    QTest::newRow("frequency") << "frequencyField"
                               << "Частота"
                               << "терагерц" << 300 << 2000 << "300";
  }

  void fieldsAsSpinBoxes() {
    QFETCH(QString, field);
    QFETCH(QString, text);
    toolkit::SpinEdit* spin = this->field(field);
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(spin);
    QVERIFY(face && face->isValid());
    QCOMPARE(face->role(), QAccessible::SpinBox);
    QTEST(face->text(QAccessible::Name), "name");
    QTEST(face->text(QAccessible::Description), "description");
    QCOMPARE(face->text(QAccessible::Value), text);
    QAccessibleValueInterface* value = face->valueInterface();
    QVERIFY(value);
    QCOMPARE(value->currentValue().toInt(), text.toInt());
    QTEST(value->minimumValue().toInt(), "minimum");
    QTEST(value->maximumValue().toInt(), "maximum");
    QAccessibleTextInterface* readable = face->textInterface();
    QVERIFY(readable);
    QCOMPARE(readable->text(0, readable->characterCount()), text);
    QVERIFY(face->editableTextInterface());

    spin->editor()->setFocus(Qt::TabFocusReason);
    QAccessibleInterface* windowFace = QAccessible::queryAccessibleInterface(window.get());
    QVERIFY(windowFace->focusChild());
    QCOMPARE(windowFace->focusChild()->object(), spin);
    QVERIFY(face->state().focused);
  }

  // The new value is told on the field itself after each step and each
  // typed character.
  void valueChangesTold_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("keys");  // up, pageup, or text to type over the field's
    QTest::addColumn<QStringList>("told");
    using S = QStringList;
    QTest::newRow("slider Up") << "sliderPositionField"
                               << "up" << S{"value 1"};
    QTest::newRow("slider PageUp") << "sliderPositionField"
                                   << "pageup" << S{"value 10"};
    QTest::newRow("slider typed") << "sliderPositionField"
                                  << "520" << S{"value 5", "value 52", "value 520"};
    QTest::newRow("intensity Up") << "intensityField"
                                  << "up" << S{"value 51"};
    QTest::newRow("intensity PageUp") << "intensityField"
                                      << "pageup" << S{"value 60"};
    QTest::newRow("frequency Up") << "frequencyField"
                                  << "up" << S{"value 301"};
    QTest::newRow("frequency PageUp") << "frequencyField"
                                      << "pageup" << S{"value 310"};
    QTest::newRow("frequency typed")
        << "frequencyField"
        << "1500" << S{"value 1", "value 15", "value 150", "value 1500"};
  }

  void valueChangesTold() {
    QFETCH(QString, field);
    QFETCH(QString, keys);
    if (!AccessibilityRecorder::available())
      QSKIP("this platform has no accessibility");
    toolkit::SpinEdit* spin = this->field(field);
    spin->editor()->setFocus(Qt::TabFocusReason);
    spin->editor()->selectAll();
    AccessibilityRecorder recorder;
    if (keys == u"up" || keys == u"pageup")
      QTest::keyClick(spin->editor(), keyNamed(keys));
    else
      QTest::keyClicks(spin->editor(), keys);
    QTEST(recorder.about(spin, {QAccessible::ValueChanged}), "told");
  }

  // PageUp and PageDown step the value by ten, held to the range, as one
  // change: the handler runs once, and the bench then shows what ten arrow
  // presses make it show, the readings, the photon-energy box and the rays
  // in the picture included.
  void pageKeysStepAsTenArrows_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("key");
    QTest::addColumn<int>("start");
    QTest::addColumn<bool>("lightOn");
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("readout");  // index into Shown::readouts, or -1
    QTest::addColumn<QString>("readoutText");
    QTest::newRow("slider PageUp from 520") << "sliderPositionField"
                                            << "pageup" << 520 << false << 530 << 0 << "0,10 вольт";
    QTest::newRow("slider PageDown from 530")
        << "sliderPositionField"
        << "pagedown" << 530 << false << 520 << 0 << "0,00 вольт";
    QTest::newRow("slider PageDown held to 0")
        << "sliderPositionField"
        << "pagedown" << 4 << true << 0 << 0 << "-5,00 вольт";
    QTest::newRow("slider PageUp held to 1040")
        << "sliderPositionField"
        << "pageup" << 1035 << true << 1040 << 0 << "5,00 вольт";
    QTest::newRow("intensity PageUp, light on") << "intensityField"
                                                << "pageup" << 145 << true << 155 << -1 << "";
    QTest::newRow("intensity PageDown held to 50, light on")
        << "intensityField"
        << "pagedown" << 55 << true << 50 << -1 << "";
    QTest::newRow("intensity PageUp held to 500, light on")
        << "intensityField"
        << "pageup" << 495 << true << 500 << -1 << "";
    QTest::newRow("frequency PageUp") << "frequencyField"
                                      << "pageup" << 300 << false << 310 << 2 << "1,283";
    QTest::newRow("frequency PageDown, light on")
        << "frequencyField"
        << "pagedown" << 1000 << true << 990 << 2 << "4,098";
    QTest::newRow("frequency PageUp held to 2000, light on")
        << "frequencyField"
        << "pageup" << 1995 << true << 2000 << 2 << "8,280";
  }

  void pageKeysStepAsTenArrows() {
    QFETCH(QString, field);
    QFETCH(QString, key);
    QFETCH(int, start);
    QFETCH(bool, lightOn);
    QFETCH(int, readout);
    closeWindow();  // each run opens a fresh bench of its own
    const Qt::Key pageKey = keyNamed(key);
    const Shown paged = afterKeys(field, start, lightOn, pageKey, 1);
    const Qt::Key arrow = pageKey == Qt::Key_PageUp ? Qt::Key_Up : Qt::Key_Down;
    const Shown stepped = afterKeys(field, start, lightOn, arrow, 10);
    QTEST(paged.value, "value");
    QCOMPARE(paged.changes, 1);
    QCOMPARE(stepped.value, paged.value);
    QCOMPARE(paged.readouts, stepped.readouts);
    QVERIFY(paged.picture == stepped.picture);
    if (readout >= 0)
      QTEST(paged.readouts[readout], "readoutText");
    openWindow();
  }

  void windowIsANamedFrame() {
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(window.get());
    QVERIFY(face);
    QCOMPARE(face->role(), QAccessible::Window);
    QCOMPARE(face->text(QAccessible::Name), QStringLiteral("Лабораторная работа №1 -- Фотоэффект"));
  }

  // F5 speaks the readings wherever the focus is: the key reaches no field,
  // changes no text, moves no focus and refuses nothing.
  void f5SpeaksTheReadings_data() {
    QTest::addColumn<QString>("focus");
    QTest::newRow("начать") << "guideStartButton";
    QTest::newRow("slider position") << "sliderPositionField";
    QTest::newRow("light switch") << "lightSwitch";
    QTest::newRow("intensity") << "intensityField";
    QTest::newRow("frequency") << "frequencyField";
    QTest::newRow("work function button") << "setWorkFunctionButton";
  }

  void f5SpeaksTheReadings() {
    QFETCH(QString, focus);
    if (!AccessibilityRecorder::available())
      QSKIP("this platform has no accessibility");
    QTest::mouseClick(window->lightSwitch->item(0), Qt::LeftButton);
    window->sliderPositionField->setValue(530);
    window->frequencyField->setValue(310);
    window->bench().setWorkFunction(2.0);  // above the photon energy: no current
    window->tick();
    window->findChild<QWidget*>(focus)->setFocus(Qt::TabFocusReason);
    QWidget* focused = QApplication::focusWidget();
    QVERIFY(focused);

    QList<toolkit::SpinEdit*> spins = window->findChildren<toolkit::SpinEdit*>();
    QStringList texts;
    std::vector<std::unique_ptr<QSignalSpy>> refusals;
    for (toolkit::SpinEdit* spin : spins) {
      texts << spin->text();
      refusals.push_back(std::make_unique<QSignalSpy>(spin, &toolkit::SpinEdit::refused));
    }
    AccessibilityRecorder recorder;
    QTest::keyClick(focused, Qt::Key_F5);

    const QString sentence = QStringLiteral(
        "Напряжение 0,10 вольт, фототок 0,000 микроампер, энергия фотона 1,283 электронвольт, "
        "длина волны 967 нанометров, свет включён");
    QCOMPARE(recorder.about(announcer()),
             QStringList({"name '" + sentence + "'", "show '" + sentence + "'"}));
    QCOMPARE(QApplication::focusWidget(), focused);
    for (qsizetype i = 0; i < spins.size(); ++i) {
      QCOMPARE(spins[i]->text(), texts[i]);
      QCOMPARE(refusals[static_cast<std::size_t>(i)]->count(), 0);
    }
  }

  // The readings are the meters' as the last tick wrote them and the
  // photon-energy box's as it stands, and the light switch as it is.
  void readingsSentenceFollowsTheBench() {
    QTest::keyClick(window.get(), Qt::Key_F5);  // before any tick
    QCOMPARE(announcer()->message(),
             QStringLiteral("Напряжение -5,00 вольт, фототок 0,000 микроампер, энергия фотона "
                            "1,242 электронвольт, длина волны 999 нанометров, свет выключен"));
    window->tick();
    window->sliderPositionField->setValue(1040);
    window->frequencyField->setValue(2000);  // the box at once, the meters at the next tick
    QTest::keyClick(window.get(), Qt::Key_F5);
    QCOMPARE(announcer()->message(),
             QStringLiteral("Напряжение -5,00 вольт, фототок 0,000 микроампер, энергия фотона "
                            "8,280 электронвольт, длина волны 150 нанометров, свет выключен"));
    window->tick();
    QTest::keyClick(window.get(), Qt::Key_F5);
    QCOMPARE(announcer()->message(),
             QStringLiteral("Напряжение 5,00 вольт, фототок 0,000 микроампер, энергия фотона "
                            "8,280 электронвольт, длина волны 150 нанометров, свет выключен"));
  }

  // Each step the guide shows is spoken as it is shown; its end, which
  // empties the box, is not.
  void guideStepsSpoken_data() {
    QTest::addColumn<QStringList>("clicks");  // start or next
    QTest::addColumn<QList<int>>("spoken");   // the steps spoken, in order
    QTest::newRow("start") << QStringList{"start"} << QList<int>{1};
    QTest::newRow("start, next, next")
        << QStringList{"start", "next", "next"} << QList<int>{1, 2, 3};
    QTest::newRow("start again at step 2")
        << QStringList{"start", "next", "start"} << QList<int>{1, 2, 1};
    QStringList wholeGuide{"start"};
    QList<int> everyStep{1};
    for (int step = 2; step <= 27; ++step) {
      wholeGuide << "next";
      everyStep << step;
    }
    QTest::newRow("the last step, then the end") << (wholeGuide << "next") << everyStep;
  }

  void guideStepsSpoken() {
    QFETCH(QStringList, clicks);
    QFETCH(QList<int>, spoken);
    if (!AccessibilityRecorder::available())
      QSKIP("this platform has no accessibility");
    AccessibilityRecorder recorder;
    for (const QString& click : clicks) {
      if (click == u"start")
        QTest::mouseClick(window->guideStartButton, Qt::LeftButton);
      else
        QTest::mouseClick(window->guideNextButton, Qt::LeftButton);
    }
    QStringList expected;
    for (int step : spoken)
      expected << "show '" + fromUtf8Text(texts::guideStepText(kRussian, step)) + "'";
    QCOMPARE(recorder.about(announcer(), {QAccessible::ObjectShow}), expected);
  }

  // Each point recorded, by Ctrl+R wherever the focus is or from the menu,
  // is spoken with its number.
  void recordsSpoken_data() {
    QTest::addColumn<QString>("focus");
    QTest::addColumn<bool>("byMenu");
    QTest::addColumn<QStringList>("spoken");
    const QStringList two{"show 'Записано: точка 1'", "show 'Записано: точка 2'"};
    QTest::newRow("Ctrl+R in the frequency field") << "frequencyField" << false << two;
    QTest::newRow("Ctrl+R on начать") << "guideStartButton" << false << two;
    QTest::newRow("the menu's item") << "sliderPositionField" << true << two;
  }

  void recordsSpoken() {
    QFETCH(QString, focus);
    QFETCH(bool, byMenu);
    if (!AccessibilityRecorder::available())
      QSKIP("this platform has no accessibility");
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    auto* bench = new shell::BenchJournal(*window, folder.path());
    QWidget* focused = window->findChild<QWidget*>(focus);
    focused->setFocus(Qt::TabFocusReason);
    window->tick();
    AccessibilityRecorder recorder;
    for (int i = 0; i < 2; ++i) {
      if (byMenu)
        bench->menu().recordAction()->trigger();
      else
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_R, Qt::ControlModifier);
    }
    QTEST(recorder.about(announcer(), {QAccessible::ObjectShow}), "spoken");
    QCOMPARE(bench->session().journal().points().size(), 2U);
    QVERIFY(focused->hasFocus() || focused->isAncestorOf(QApplication::focusWidget()));
  }

  // "Сказать показания" stands in the context menu with the journal's
  // commands, with its F5, which still speaks the readings from the keyboard.
  void readingsFromTheMenu() {
    if (!AccessibilityRecorder::available())
      QSKIP("this platform has no accessibility");
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    auto* bench = new shell::BenchJournal(*window, folder.path());
    const QList<QAction*> items = bench->menu().menu()->actions();
    QStringList texts;
    for (const QAction* item : items)
      texts << (item->isSeparator() ? QStringLiteral("-") : item->text());
    QCOMPARE(texts, QStringList({"Записать показания", "Журнал измерений", "Пауза", "Шаг",
                                 "Сказать показания", "-", "О программе"}));
    QAction* say = items[4];
    QCOMPARE(say->shortcut(), QKeySequence(Qt::Key_F5));

    window->tick();
    const QString sentence = QStringLiteral(
        "Напряжение -5,00 вольт, фототок 0,000 микроампер, энергия фотона 1,242 электронвольт, "
        "длина волны 999 нанометров, свет выключен");
    AccessibilityRecorder recorder;
    say->trigger();
    window->intensityField->editor()->setFocus(Qt::TabFocusReason);
    QTest::keyClick(window->intensityField->editor(), Qt::Key_F5);
    QCOMPARE(recorder.about(announcer(), {QAccessible::ObjectShow}),
             QStringList({"show '" + sentence + "'", "show '" + sentence + "'"}));
  }

  // The readouts, the photon-energy box and the guide's box are text a
  // reader can reach and read; their captions beside them stay readable.
  void readoutsAndGuideBoxReadable_data() {
    QTest::addColumn<QString>("control");
    QTest::newRow("voltmeter") << "voltmeterReadout";
    QTest::newRow("microammeter") << "microammeterReadout";
    QTest::newRow("photon-energy box") << "photonEnergyBox";
    QTest::newRow("guide box") << "guideBox";
    QTest::newRow("photon-energy caption") << "photonEnergyCaption";
    QTest::newRow("photon-energy unit") << "photonEnergyUnit";
  }

  void readoutsAndGuideBoxReadable() {
    QFETCH(QString, control);
    QTest::mouseClick(window->guideStartButton, Qt::LeftButton);
    window->tick();
    auto* label = window->findChild<toolkit::TextControl*>(control);
    QVERIFY(label);
    QVERIFY(!label->text().isEmpty());
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(label);
    QVERIFY(face && face->isValid());
    QCOMPARE(face->role(), QAccessible::StaticText);
    QVERIFY(!face->state().invisible);
    QCOMPARE(face->text(QAccessible::Name), label->text());
    QAccessibleTextInterface* readable = face->textInterface();
    QVERIFY(readable);
    QCOMPARE(readable->text(0, readable->characterCount()), label->text());
    QAccessibleInterface* parent = face->parent();
    QVERIFY(parent && parent->indexOfChild(face) >= 0);
  }

  void namedForReaders_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("role");
    QTest::addColumn<QString>("name");
    QTest::newRow("guide panel") << "guidePanel" << int(QAccessible::Grouping) << "Указания";
    QTest::newRow("instrument panel")
        << "controlPanel" << int(QAccessible::Grouping) << "Управление";
    QTest::newRow("picture panel") << "picturePanel" << int(QAccessible::Grouping) << "Установка";
    QTest::newRow("picture") << "pictureView" << int(QAccessible::Graphic)
                             << "Установка: фотоэлемент, микроамперметр, вольтметр, реостат";
    QTest::newRow("status bar") << "statusBar" << int(QAccessible::StatusBar) << "Строка состояния";
  }

  void namedForReaders() {
    QFETCH(QString, control);
    QAccessibleInterface* face =
        QAccessible::queryAccessibleInterface(window->findChild<QWidget*>(control));
    QVERIFY(face && face->isValid());
    QTEST(int(face->role()), "role");
    QTEST(face->text(QAccessible::Name), "name");
  }

  // The captions and units whose words the fields' names and descriptions
  // say, and the rheostat's track mark that draws nothing, are no objects to
  // a reader; the panels list what is left.
  void decorationHidden() {
    for (const char* name : {"intensityCaption", "frequencyCaption", "sliderPositionCaption",
                             "intensityUnit", "frequencyUnit", "rheostatTrack"}) {
      QAccessibleInterface* face =
          QAccessible::queryAccessibleInterface(window->findChild<QWidget*>(name));
      QVERIFY2(face && !face->isValid(), name);
    }
    const auto childrenOf = [](QWidget* panel) {
      QStringList names;
      QAccessibleInterface* face = QAccessible::queryAccessibleInterface(panel);
      for (int i = 0; i < face->childCount(); ++i)
        names << face->child(i)->object()->objectName();
      return names;
    };
    QCOMPARE(childrenOf(window->controlPanel),
             QStringList({"photonEnergyCaption", "sliderPositionField", "lightSwitch",
                          "intensityField", "frequencyField", "setWorkFunctionButton",
                          "photonEnergyBox", "photonEnergyUnit", "wavelengthLabel"}));
    QCOMPARE(
        childrenOf(window->picturePanel),
        QStringList({"pictureView", "voltmeterReadout", "microammeterReadout", "sliderIndicator"}));
    QCOMPARE(childrenOf(window->guidePanel),
             QStringList({"guideStartButton", "guideNextButton", "guideBox"}));
  }
};

QTEST_MAIN(TestMainWindowReader)
#include "test_main_window_reader.moc"
