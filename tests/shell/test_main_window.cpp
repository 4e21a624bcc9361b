// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of the main window as a student uses it: its start state, its size
// rules, the readings after a tick, the rays and electrons in the real
// picture, the guide's buttons and the slider indicator through resizes.
#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QLineEdit>
#include <QRadioButton>
#include <QRandomGenerator>
#include <QStatusBar>
#include <QTimer>
#include <QtTest>

#include "lexicons.h"
#include "model/electron_pool.h"
#include "picture/picture_geometry.h"
#include "shell/bench_window.h"
#include "shell/work_function_dialog.h"
#include "texts/guide_texts.h"
#include "toolkit/bit_btn.h"
#include "toolkit/label.h"
#include "toolkit/panel.h"
#include "toolkit/picture_control.h"
#include "toolkit/radio_group.h"
#include "toolkit/spin_edit.h"
#include "toolkit/static_text.h"
#include "toolkit/status_bar.h"
#include "work_function_dialog_driver.h"

using test_support::kRussian;

using shell::BenchWindow;

namespace {

QRadioButton* radioItem(toolkit::RadioGroup* group, int index) {
  const auto items = group->findChildren<QRadioButton*>();
  return items.value(index);
}

// Replaces a spin edit's text as typing would: select all, then key by key.
void typeInto(toolkit::SpinEdit* spin, const QString& text) {
  spin->editor()->setFocus();
  spin->editor()->selectAll();
  QTest::keyClick(spin->editor(), Qt::Key_Backspace);
  QTest::keyClicks(spin->editor(), text);
}

QString fromUtf8Text(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

void switchLight(BenchWindow& window, bool on) {
  QTest::mouseClick(radioItem(window.lightSwitch, on ? 0 : 1), Qt::LeftButton);
}

}  // namespace

class TestMainWindow : public QObject {
  Q_OBJECT

  std::unique_ptr<BenchWindow> window;

 private slots:
  void init() {
    window = std::make_unique<BenchWindow>(kRussian);
    window->tickTimer->stop();  // ticks are run by hand, one at a time
  }
  void cleanup() { window.reset(); }

  void startState() {
    QCOMPARE(window->windowTitle(), QStringLiteral("Лабораторная работа №1 -- Фотоэффект"));
    QCOMPARE(window->size(), QSize(737, 506));
    QCOMPARE(window->sliderPositionField->value(), 0);
    QCOMPARE(window->intensityField->value(), 50);
    QCOMPARE(window->frequencyField->value(), 300);
    QCOMPARE(window->lightSwitch->itemIndex(), 1);
    QVERIFY(radioItem(window->lightSwitch, 1)->isChecked());
    QCOMPARE(window->photonEnergyBox->text(), QStringLiteral("1,242"));
    QCOMPARE(window->voltmeterReadout->text(), QStringLiteral("-5,00 вольт"));
    QCOMPARE(window->microammeterReadout->text(), QStringLiteral("0,000 мкА"));
    QVERIFY(window->guideStartButton->isEnabled());
    QVERIFY(!window->guideNextButton->isEnabled());
    QCOMPARE(window->guideBox->text(), QString());
    QVERIFY(window->statusBar->currentMessage().isEmpty());
    QVERIFY(window->tickTimer->interval() >= 10);
    // Every control is findable by its name.
    for (const char* name :
         {"guidePanel", "controlPanel", "picturePanel", "pictureView", "sliderPositionField",
          "intensityField", "frequencyField", "lightSwitch", "guideStartButton", "guideNextButton",
          "setWorkFunctionButton", "microammeterReadout", "voltmeterReadout", "rheostatTrack",
          "sliderIndicator"}) {
      QVERIFY2(window->findChild<QWidget*>(QString::fromLatin1(name)), name);
    }
  }

  // Tab and Shift+Tab visit every enabled control in the designed order and
  // come round again, in every state the bench can be in: the light off or
  // switched on by the mouse or the keys, the guide running or not, after the
  // dialog has been open.
  void tabCycle_data() {
    QTest::addColumn<QString>("state");
    QTest::newRow("at start") << "start";
    QTest::newRow("light on by the mouse") << "mouse";
    QTest::newRow("light on by the keys") << "keys";
    QTest::newRow("light on, off and on again") << "again";
    QTest::newRow("light on by a reader's toggle") << "reader";
    QTest::newRow("guide running, light on") << "guide";
    QTest::newRow("guide ended") << "guide-ended";
    QTest::newRow("after the dialog") << "dialog";
  }

  void tabCycle() {
    QFETCH(QString, state);
    window->show();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    toolkit::RadioGroup* light = window->lightSwitch;
    const auto keyOn = [&] {
      light->item(light->itemIndex())->setFocus(Qt::TabFocusReason);
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
    };
    if (state == u"mouse" || state == u"guide") {
      switchLight(*window, true);
    } else if (state == u"keys") {
      keyOn();
    } else if (state == u"again") {
      switchLight(*window, true);
      keyOn();
      keyOn();
    } else if (state == u"reader") {
      QAccessible::queryAccessibleInterface(light->item(0))
          ->actionInterface()
          ->doAction(QAccessibleActionInterface::toggleAction());
    } else if (state == u"dialog") {
      testing_support::whenOpen(window->workFunctionDialog(),
                                [](shell::WorkFunctionDialog* d) { d->reject(); });
      QTest::mouseClick(window->setWorkFunctionButton, Qt::LeftButton);
      QTRY_VERIFY(!window->workFunctionDialog()->isVisible());
      // The offscreen platform gives the activation back only when asked.
      window->activateWindow();
      QTRY_COMPARE(QApplication::focusWidget(), window->setWorkFunctionButton);
    }
    if (state.startsWith(u"guide"))
      window->guideStartButton->click();
    if (state == u"guide-ended") {
      while (window->guideNextButton->isEnabled())
        window->guideNextButton->click();
    }
    QCOMPARE(window->lightOn(), state != u"start" && state != u"dialog" && state != u"guide-ended");

    QList<QWidget*> cycle{window->guideStartButton};
    if (window->guideNextButton->isEnabled())
      cycle << window->guideNextButton;
    cycle << window->sliderPositionField->editor() << light->item(light->itemIndex())
          << window->intensityField->editor() << window->frequencyField->editor()
          << window->setWorkFunctionButton;
    const auto nameOf = [](const QWidget* w) {
      return w ? w->objectName() + u'/' + QString::fromLatin1(w->metaObject()->className())
               : QStringLiteral("nothing");
    };
    for (const Qt::Key key : {Qt::Key_Tab, Qt::Key_Backtab}) {
      window->guideStartButton->setFocus(Qt::TabFocusReason);
      const qsizetype n = cycle.size();
      for (qsizetype step = 1; step <= n; ++step) {
        QTest::keyClick(QApplication::focusWidget(), key);
        const qsizetype at = key == Qt::Key_Tab ? step % n : (n - step) % n;
        QVERIFY2(QApplication::focusWidget() == cycle[at],
                 qPrintable(QStringLiteral("%1 %2: %3 instead of %4")
                                .arg(key == Qt::Key_Tab ? "Tab" : "Shift+Tab")
                                .arg(step)
                                .arg(nameOf(QApplication::focusWidget()), nameOf(cycle[at]))));
      }
    }
  }

  void accessibleNames() {
    QCOMPARE(window->intensityField->accessibleName(), QStringLiteral("Интенсивность"));
    // The unit as the guide, the tables and the plots write it.
    QCOMPARE(window->intensityUnit->text(), QStringLiteral("мВт/м²"));
    QCOMPARE(window->frequencyField->accessibleName(), QStringLiteral("Частота"));
    QCOMPARE(window->sliderPositionField->accessibleName(), QStringLiteral("Позиция движка"));
    QCOMPARE(window->photonEnergyBox->accessibleDescription(),
             QStringLiteral("Энергия фотона, эВ"));
    QCOMPARE(window->voltmeterReadout->accessibleDescription(),
             QStringLiteral("Показание вольтметра"));
    QCOMPARE(window->microammeterReadout->accessibleDescription(),
             QStringLiteral("Показание микроамперметра"));
    QCOMPARE(window->guideBox->accessibleDescription(), QStringLiteral("Указания"));
    QCOMPARE(window->sliderIndicator->accessibleDescription(), QStringLiteral("Движок реостата"));
    QVERIFY(window->voltmeterReadout->accessibleName().isEmpty());  // the live text speaks
  }

  void smallestSize() {
    window->show();
    window->resize(300, 200);
    QCOMPARE(window->size(), QSize(734, 502));
  }

  void maximisedKeepsProportions() {
    window->show();
    window->resize(1904, 1001);
    const QRect fit = window->pictureView->fittedRect();
    const QSize client = window->pictureView->size();
    QCOMPARE(client, QSize(1904 - 225, 1001 - 141));
    QCOMPARE(fit.height(), client.height());
    QCOMPARE(fit.width(), static_cast<int>(client.height() * (850.0L / 607.0L)));
    QCOMPARE(fit.left(), (client.width() - fit.width()) / 2);
    const QImage shot = window->pictureView->grab().toImage();
    const QColor panel = window->picturePanel->palette().color(QPalette::Window);
    QCOMPARE(shot.pixelColor(2, client.height() / 2), panel);
    QCOMPARE(shot.pixelColor(client.width() - 3, client.height() / 2), panel);
  }

  // The readings follow the controls as a student sets them.
  void readingsAfterTick() {
    window->bench().setWorkFunction(2.0);
    typeInto(window->frequencyField, QStringLiteral("1000"));
    QCOMPARE(window->photonEnergyBox->text(), QStringLiteral("4,140"));
    typeInto(window->sliderPositionField, QStringLiteral("520"));
    typeInto(window->intensityField, QStringLiteral("100"));
    window->tick();
    QCOMPARE(window->voltmeterReadout->text(), QStringLiteral("0,00 вольт"));
    QCOMPARE(window->microammeterReadout->text(), QStringLiteral("0,000  мкА"));  // light off
    switchLight(*window, true);
    window->tick();
    QCOMPARE(window->microammeterReadout->text(), QStringLiteral("2,141  мкА"));
    typeInto(window->sliderPositionField, QStringLiteral("297"));
    window->tick();
    QCOMPARE(window->voltmeterReadout->text(), QStringLiteral("-2,14 вольт"));
    QCOMPARE(window->microammeterReadout->text(), QStringLiteral("0,000  мкА"));
    // A value typed beyond the range counts until the field loses focus.
    typeInto(window->sliderPositionField, QStringLiteral("2000"));
    window->tick();
    QCOMPARE(window->voltmeterReadout->text(), QStringLiteral("14,23 вольт"));
  }

  // The light follows the switch however the switch is moved, on and off
  // again: the readings, the ray and the switch itself agree.
  void lightFollowsEveryWayOfSwitching_data() {
    QTest::addColumn<QString>("way");
    for (const char* way : {"mouse", "arrow key", "Space", "reader's Toggle",
                            "reader's SetFocus and Space", "setChecked", "setItemIndex"})
      QTest::newRow(way) << QString::fromLatin1(way);
  }

  void lightFollowsEveryWayOfSwitching() {
    QFETCH(QString, way);
    window->show();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    window->bench().setWorkFunction(2.0);
    window->frequencyField->setValue(1000);
    window->sliderPositionField->setValue(1040);
    const QImage dark = window->pictureView->picture().copy();
    toolkit::RadioGroup* light = window->lightSwitch;
    const auto choose = [&](int index) {
      QRadioButton* item = light->item(index);
      QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(item);
      if (way == u"mouse") {
        QTest::mouseClick(item, Qt::LeftButton);
      } else if (way == u"arrow key") {
        light->item(light->itemIndex())->setFocus(Qt::TabFocusReason);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);  // two items: either way
      } else if (way == u"Space") {
        item->setFocus(Qt::MouseFocusReason);
        QTest::keyClick(item, Qt::Key_Space);
      } else if (way == u"reader's Toggle") {
        reader->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
      } else if (way == u"reader's SetFocus and Space") {
        reader->actionInterface()->doAction(QAccessibleActionInterface::setFocusAction());
        QCOMPARE(QApplication::focusWidget(), item);
        QTest::keyClick(item, Qt::Key_Space);
      } else if (way == u"setChecked") {
        item->setChecked(true);
      } else {
        light->setItemIndex(index);
      }
    };
    struct {
      int index;
      bool on;
      const char* current;
    } const steps[] = {{0, true, "1,570  мкА"}, {1, false, "0,000  мкА"}};
    for (const auto& step : steps) {
      choose(step.index);
      QCOMPARE(window->lightOn(), step.on);
      QCOMPARE(light->item(0)->isChecked(), step.on);
      QCOMPARE(light->item(1)->isChecked(), !step.on);
      window->tick();
      QCOMPARE(window->microammeterReadout->text(), QString::fromUtf8(step.current));
      const QImage now = window->pictureView->picture();
      QCOMPARE(now.pixel(290, 12) != dark.pixel(290, 12), step.on);  // the ray's first pixel
    }
  }

  // Switching on with the start values draws one red ray from (290, 12);
  // whatever the changes, ray pixels stay in their field and switching off
  // gives back the picture's own pixels.
  void raysLeaveNoTrace() {
    const QImage before = window->pictureView->picture().copy();
    switchLight(*window, true);
    const QImage lit = window->pictureView->picture().copy();
    QCOMPARE(lit.pixel(290, 12), qRgb(255, 0, 0));
    QCOMPARE(lit.pixel(270, 10), before.pixel(270, 10));  // ray 1 is not drawn at 50
    QRandomGenerator random(20261222);
    for (int step = 0; step < 60; ++step) {
      switch (random.bounded(3)) {
        case 0:
          window->intensityField->setValue(random.bounded(40, 520));
          break;
        case 1:
          window->frequencyField->setValue(random.bounded(280, 2001));
          break;
        default:
          switchLight(*window, random.bounded(2) == 0);
      }
      const QImage now = window->pictureView->picture();
      for (int y = 0; y < now.height(); ++y) {
        for (int x = 0; x < now.width(); ++x) {
          if (now.pixel(x, y) != before.pixel(x, y)) {
            QVERIFY2(x >= 230 && x <= 312 && y >= 8 && y <= 54,
                     qPrintable(QStringLiteral("ray pixel at (%1, %2)").arg(x).arg(y)));
          }
        }
      }
    }
    switchLight(*window, true);
    switchLight(*window, false);
    QVERIFY(window->pictureView->picture() == before);
  }

  // Electrons flown under random changes of every control leave nothing
  // behind once the light is off and the last one has reached the anode.
  void electronsLeaveNoTrace() {
    const QImage before = window->pictureView->picture().copy();
    window->bench().setWorkFunction(1.89);
    QRandomGenerator random(1222);
    int emitted = 0;
    for (int step = 0; step < 400; ++step) {
      switch (random.bounded(8)) {
        case 0:
          window->sliderPositionField->setValue(random.bounded(0, 1041));
          break;
        case 1:
          window->intensityField->setValue(random.bounded(50, 501));
          break;
        case 2:
          window->frequencyField->setValue(random.bounded(300, 2001));
          break;
        case 3:
          switchLight(*window, random.bounded(4) != 0);
          break;
        default:
          break;
      }
      for (int tick = random.bounded(1, 12); tick > 0; --tick) {
        window->tick();
        for (int slot = 1; slot <= model::kElectronSlots; ++slot) {
          if (window->bench().electrons().x[slot] == 0.0 &&
              window->bench().electrons().flightTime[slot] == 0.01)
            ++emitted;
        }
      }
    }
    QVERIFY2(emitted > 20, "the sequence should fly a fair number of electrons");
    switchLight(*window, true);
    switchLight(*window, false);
    window->sliderPositionField->setValue(1040);
    for (int tick = 0; tick < 1000; ++tick)
      window->tick();
    for (int slot = 1; slot <= model::kElectronSlots; ++slot) {
      QCOMPARE(window->bench().electrons().x[slot], model::kFreeSlot);
    }
    QVERIFY(window->pictureView->picture() == before);
  }

  // The guide walks the steps and touches nothing but its box and "далее >>".
  void guideTouchesOnlyItsControls() {
    auto snapshot = [this] {
      return QStringList{
          window->sliderPositionField->text(), window->intensityField->text(),
          window->frequencyField->text(),      QString::number(window->lightSwitch->itemIndex()),
          window->photonEnergyBox->text(),     window->microammeterReadout->text(),
          window->voltmeterReadout->text()};
    };
    const QStringList controls = snapshot();
    const QImage picture = window->pictureView->picture().copy();
    QTest::mouseClick(window->guideStartButton, Qt::LeftButton);
    QCOMPARE(window->guideBox->text(),
             QStringLiteral("Задайте частоту в пределах от 300 до 2000 ТГц"));
    QVERIFY(window->guideNextButton->isEnabled());
    for (int press = 0; press < 26; ++press)
      QTest::mouseClick(window->guideNextButton, Qt::LeftButton);
    QCOMPARE(window->guideStep(), 27);
    QVERIFY(window->guideBox->text().startsWith(QStringLiteral("При возможности")));
    QTest::mouseClick(window->guideNextButton, Qt::LeftButton);
    QCOMPARE(window->guideStep(), 0);
    QCOMPARE(window->guideBox->text(), QString());
    QVERIFY(!window->guideNextButton->isEnabled());
    QTest::mouseClick(window->guideNextButton, Qt::LeftButton);  // disabled: nothing happens
    QCOMPARE(window->guideStep(), 0);
    QTest::mouseClick(window->guideStartButton, Qt::LeftButton);
    QCOMPARE(window->guideStep(), 1);
    QCOMPARE(snapshot(), controls);
    QVERIFY(window->pictureView->picture() == picture);
  }

  // A slider change at one size, then growing the window and restoring it,
  // leaves the indicator on the slider's place on the track; so does a
  // change made while the window is large, once it is restored.
  void indicatorFollowsSliderThroughResizes_data() {
    QTest::addColumn<int>("position");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("changeWhileLarge");
    QTest::newRow("520, maximised") << 520 << QSize() << false;
    QTest::newRow("520, changed while maximised") << 520 << QSize() << true;
    QTest::newRow("left end, wide") << 0 << QSize(1600, 520) << false;
    QTest::newRow("312, changed while wide") << 312 << QSize(1600, 520) << true;
    QTest::newRow("right end, changed while tall") << 1040 << QSize(760, 1000) << true;
    QTest::newRow("933, large") << 933 << QSize(1695 + 225, 858 + 141) << false;
  }
  void indicatorFollowsSliderThroughResizes() {
    QFETCH(int, position);
    QFETCH(QSize, size);
    QFETCH(bool, changeWhileLarge);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    auto onTrack = [this, position] {
      const QWidget* track = window->rheostatTrack;
      const QWidget* indicator = window->sliderIndicator;
      const int expected =
          track->x() + static_cast<int>(std::nearbyint(position * (track->width() / 1040.0L)));
      return std::abs(indicator->x() - expected) <= 1;
    };
    auto grow = [this, size] {
      if (size.isValid()) {
        window->resize(size);
      } else {
        window->showMaximized();
        QTRY_VERIFY(window->isMaximized());
      }
    };
    auto restore = [this] {
      window->showNormal();
      window->resize(737, 506);
    };
    auto slide = [this, position] {
      window->sliderPositionField->setValue(position == 0 ? 1 : 0);
      window->sliderPositionField->setValue(position);
    };
    if (changeWhileLarge) {
      grow();
      slide();
      QVERIFY(onTrack());
    } else {
      slide();
      QVERIFY(onTrack());
      grow();
    }
    restore();
    QVERIFY(onTrack());
  }

  // With the light off, intensity and frequency change the photon-energy
  // box only; the picture stays as it is.
  void lightOffDrawsNothing() {
    const QImage before = window->pictureView->picture().copy();
    typeInto(window->intensityField, QStringLiteral("300"));
    typeInto(window->frequencyField, QStringLiteral("700"));
    QCOMPARE(window->photonEnergyBox->text(), QStringLiteral("2,898"));
    QVERIFY(window->pictureView->picture() == before);
  }

  // Typed slider values outside 0..1040 leave the indicator; a text that is
  // no integer reads as 0; leaving the field brings the value into range.
  void typedSliderValues_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("moves");  // to the place of the value read
    QTest::addColumn<int>("afterLeaving");
    QTest::newRow("beyond the maximum") << "2000" << false << 1040;
    QTest::newRow("negative") << "-5" << false << 0;
    QTest::newRow("empty") << "" << true << 0;
    QTest::newRow("lone minus") << "-" << true << 0;
    QTest::newRow("in range") << "312" << true << 312;
  }
  void typedSliderValues() {
    QFETCH(QString, typed);
    QFETCH(bool, moves);
    QFETCH(int, afterLeaving);
    window->show();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    window->sliderPositionField->setValue(520);
    const QWidget* track = window->rheostatTrack;
    auto placeOf = [track](int v) {
      return track->x() + static_cast<int>(std::nearbyint(v * (track->width() / 1040.0L)));
    };
    QCOMPARE(window->sliderIndicator->x(), placeOf(520));
    window->sliderPositionField->editor()->setFocus(Qt::TabFocusReason);
    window->sliderPositionField->editor()->selectAll();
    window->sliderPositionField->editor()->insert(typed);  // one change, as a paste makes
    QCOMPARE(window->sliderIndicator->x(),
             moves ? placeOf(window->sliderPositionField->value()) : placeOf(520));
    window->intensityField->editor()->setFocus(Qt::TabFocusReason);  // leave the field
    QCOMPARE(window->sliderIndicator->x(), placeOf(afterLeaving));
  }

  // The designed controls as the window builds them: geometry, font, range
  // and what follows the window's size.
  void designedControls_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("geometry");  // null: sized to its text, only the place counts
    QTest::addColumn<QPoint>("place");
    QTest::addColumn<int>("fontPixels");  // 0: not checked
    QTest::addColumn<bool>("bold");
    QTest::addColumn<int>("minimum");  // spin edits only
    QTest::addColumn<int>("maximum");
    QTest::addColumn<QRect>("grown");  // after growing the client area by (100, 50)
    auto row = [](const char* name, QRect geometry, int px, bool bold, QRect grown, int min = 0,
                  int max = 0) {
      QTest::newRow(name) << QString::fromLatin1(name) << geometry << geometry.topLeft() << px
                          << bold << min << max << grown;
    };
    auto text = [](const char* name, QPoint place, int px, bool bold) {
      QTest::newRow(name) << QString::fromLatin1(name) << QRect() << place << px << bold << 0 << 0
                          << QRect();
    };
    row("picturePanel", {16, 24, 514, 367}, 0, false, {16, 24, 614, 417});
    row("guidePanel", {16, 396, 513, 81}, 0, false, {16, 446, 613, 81});
    row("controlPanel", {536, 24, 193, 453}, 0, false, {636, 24, 193, 503});
    row("statusBar", {0, 487, 737, 19}, 0, false, {0, 537, 837, 19});
    row("pictureView", {1, 1, 512, 365}, 0, false, {1, 1, 612, 415});
    row("guideBox", {96, 8, 408, 65}, 13, false, {96, 8, 508, 65});
    row("guideStartButton", {8, 8, 81, 25}, 11, false, {8, 8, 81, 25});
    row("guideNextButton", {8, 48, 81, 25}, 11, false, {8, 48, 81, 25});
    row("intensityField", {16, 30, 65, 30}, 16, true, {16, 30, 65, 30}, 50, 500);
    row("frequencyField", {16, 104, 73, 30}, 16, true, {16, 104, 73, 30}, 300, 2000);
    row("sliderPositionField", {48, 255, 97, 30}, 16, true, {48, 255, 97, 30}, 0, 1040);
    row("photonEnergyBox", {15, 184, 73, 25}, 16, true, {15, 184, 73, 25});
    row("lightSwitch", {8, 304, 177, 73}, 16, true, {8, 304, 177, 73});
    row("setWorkFunctionButton", {8, 392, 177, 49}, 13, true, {8, 392, 177, 49});
    text("intensityCaption", {30, 8}, 16, true);
    text("intensityUnit", {94, 32}, 16, true);
    text("frequencyCaption", {57, 80}, 16, true);
    text("frequencyUnit", {99, 106}, 16, true);
    text("photonEnergyCaption", {30, 160}, 16, true);
    text("photonEnergyUnit", {101, 184}, 16, true);
    text("sliderPositionCaption", {25, 232}, 16, true);
  }
  void designedControls() {
    QFETCH(QString, name);
    QFETCH(QRect, geometry);
    QFETCH(QPoint, place);
    QFETCH(int, fontPixels);
    QFETCH(bool, bold);
    QFETCH(int, minimum);
    QFETCH(int, maximum);
    QFETCH(QRect, grown);
    auto* w = window->findChild<QWidget*>(name);
    QVERIFY(w);
    if (geometry.isNull()) {
      QCOMPARE(w->pos(), place);
    } else {
      QCOMPARE(w->geometry(), geometry);
    }
    if (fontPixels > 0) {
      QCOMPARE(w->font().pixelSize(), fontPixels);
      QCOMPARE(w->font().bold(), bold);
    }
    if (auto* spin = qobject_cast<toolkit::SpinEdit*>(w)) {
      QCOMPARE(spin->minimum(), minimum);
      QCOMPARE(spin->maximum(), maximum);
    }
    if (!grown.isNull()) {
      window->show();
      window->resize(737 + 100, 506 + 50);
      QCOMPARE(w->geometry(), grown);
    }
  }

  // Shown for the first time at another size, the window places the track
  // by the refit alone: a later refit at the same size changes nothing.
  void firstShownAtAnotherSize() {
    window->resize(1000, 700);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    QCoreApplication::processEvents();
    const QRect track = window->rheostatTrack->geometry();
    const QRect indicator = window->sliderIndicator->geometry();
    window->refitOverlays();
    QCOMPARE(window->rheostatTrack->geometry(), track);
    QCOMPARE(window->sliderIndicator->geometry(), indicator);
    QVERIFY(track.width() > 135);  // scaled with the picture
  }

  // Enter on a focused button clicks it, as Space does.
  void enterClicksFocusedButton() {
    window->show();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    window->guideStartButton->setFocus(Qt::TabFocusReason);
    QTest::keyClick(window->guideStartButton, Qt::Key_Return);
    QCOMPARE(window->guideStep(), 1);
    window->guideNextButton->setFocus(Qt::TabFocusReason);
    QTest::keyClick(window->guideNextButton, Qt::Key_Enter, Qt::KeypadModifier);
    QCOMPARE(window->guideStep(), 2);
  }

  // The intensity field decides which rays stand in the picture; an empty
  // field reads as its minimum, 50.
  void raysByIntensity_data() {
    QTest::addColumn<QString>("intensity");
    QTest::addColumn<QList<bool>>("drawn");  // rays 1, 2, 3
    QTest::newRow("50") << "50" << QList<bool>{false, true, false};
    QTest::newRow("150") << "150" << QList<bool>{false, true, false};
    QTest::newRow("151") << "151" << QList<bool>{true, true, false};
    QTest::newRow("250") << "250" << QList<bool>{true, true, false};
    QTest::newRow("251") << "251" << QList<bool>{true, true, true};
    QTest::newRow("500") << "500" << QList<bool>{true, true, true};
    QTest::newRow("5 on the way to 50") << "5" << QList<bool>{false, false, false};
    QTest::newRow("empty") << "" << QList<bool>{false, true, false};
  }
  void raysByIntensity() {
    QFETCH(QString, intensity);
    QFETCH(QList<bool>, drawn);
    switchLight(*window, true);
    window->intensityField->setValue(500);
    window->intensityField->editor()->selectAll();
    window->intensityField->editor()->insert(intensity);
    const QImage& picture = window->pictureView->picture();
    const QPoint origins[] = {{270, 10}, {290, 12}, {310, 14}};
    for (int ray = 0; ray < 3; ++ray) {
      const QRgb expected = drawn[ray] ? qRgb(255, 0, 0) : qRgb(152, 253, 255);
      QCOMPARE(picture.pixel(origins[ray]), expected);
    }
  }

  // Ending the guide from the keyboard leaves the focus on "начать", not in
  // a field where the next key would change the bench.
  void guideEndKeepsFocusOnItsButtons() {
    window->show();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    QTest::mouseClick(window->guideStartButton, Qt::LeftButton);
    window->guideNextButton->setFocus(Qt::TabFocusReason);
    for (int press = 0; press < 27; ++press)
      QTest::keyClick(window->guideNextButton, Qt::Key_Space);
    QCOMPARE(window->guideStep(), 0);
    QVERIFY(!window->guideNextButton->isEnabled());
    QCOMPARE(QApplication::focusWidget(), window->guideStartButton);
  }

  // An electron emitted in a tick makes its first step in that same tick:
  // emission comes before flight, and the disc stands at the cathode at once.
  void electronMovesInItsFirstTick() {
    window->bench().setWorkFunction(1.89);
    switchLight(*window, true);
    typeInto(window->frequencyField, QStringLiteral("1000"));  // 4.14 eV photons
    typeInto(window->intensityField, QStringLiteral("500"));   // one electron every 6 ticks
    for (int tick = 1; tick < 6; ++tick) {
      window->tick();
      QCOMPARE(window->bench().electrons().x[250], model::kFreeSlot);
    }
    window->tick();
    QCOMPARE(window->bench().electrons().x[250], 0.0);
    QCOMPARE(window->bench().electrons().flightTime[250], 0.01);
    const int row = window->bench().electrons().row[250];
    QCOMPARE(window->pictureView->picture().pixel(173, row + 3), qRgb(255, 0, 0));
  }

  // With the light on, a new frequency redraws the rays in its colour.
  void frequencyRecoloursTheRays() {
    switchLight(*window, true);
    QCOMPARE(window->pictureView->picture().pixel(290, 12), qRgb(255, 0, 0));
    typeInto(window->frequencyField, QStringLiteral("700"));
    QCOMPARE(window->pictureView->picture().pixel(290, 12), qRgb(255, 0, 255));
    typeInto(window->frequencyField, QStringLiteral("1600"));
    QCOMPARE(window->pictureView->picture().pixel(290, 12), qRgb(0, 0, 0));
  }

  // Right after a refit each readout's centre stands at its designed centre
  // scaled into the fitted picture, and its font follows the picture's
  // scale, the microammeter's down to the largest size at which its widest
  // reading, "15,707  мкА", fits its face. The picture control's client area
  // is the window's less 225 x 141.
  void readoutsOnTheirDesignedCentres_data() {
    QTest::addColumn<QSize>("client");       // of the picture control; null: maximised
    QTest::addColumn<int>("fontPoints");     // the voltmeter's; 0: not checked
    QTest::addColumn<int>("ammeterPoints");  // 0: not checked
    QTest::newRow("design size") << QSize(512, 365) << 10 << 8;
    QTest::newRow("wider") << QSize(800, 365) << 10 << 8;
    QTest::newRow("taller") << QSize(512, 621) << 10 << 8;
    QTest::newRow("large") << QSize(1695, 858) << 23 << 21;
    QTest::newRow("maximised") << QSize() << 0 << 0;
  }
  void readoutsOnTheirDesignedCentres() {
    QFETCH(QSize, client);
    QFETCH(int, fontPoints);
    QFETCH(int, ammeterPoints);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    if (client.isValid()) {
      window->resize(client + QSize(225, 141));
    } else {
      // The offscreen platform only records the maximised state; the size
      // that a window manager gives goes with it here.
      window->showMaximized();
      window->resize(window->screen()->availableGeometry().size());
      QCOMPARE(window->pictureView->size(),
               window->screen()->availableGeometry().size() - QSize(225, 141));
    }
    const QSize area = window->pictureView->size();
    if (client.isValid())
      QCOMPARE(area, client);
    // The picture fitted into the area with its proportions, not rounded.
    const double cw = area.width();
    const double ch = area.height();
    const bool heightLimits = 607.0 / 850.0 >= ch / cw;
    const double fw = heightLimits ? ch / (607.0 / 850.0) : cw;
    const double fh = heightLimits ? ch : cw * (607.0 / 850.0);
    auto check = [&](const QWidget* readout, QRectF designed, int points) {
      const QPointF expected(designed.center().x() / 512.0 * fw + (cw - fw) / 2,
                             designed.center().y() / 365.0 * fh + (ch - fh) / 2);
      const QPointF centre = QRectF(readout->geometry()).center();
      QVERIFY2(
          std::abs(centre.x() - expected.x()) <= 1.0 && std::abs(centre.y() - expected.y()) <= 1.0,
          qPrintable(QStringLiteral("%1 at (%2, %3), designed centre at (%4, %5)")
                         .arg(readout->objectName())
                         .arg(centre.x())
                         .arg(centre.y())
                         .arg(expected.x())
                         .arg(expected.y())));
      if (points > 0)
        QCOMPARE(readout->font().pointSize(), points);
    };
    check(window->voltmeterReadout, QRectF(138, 218, 69, 16), fontPoints);
    check(window->microammeterReadout, QRectF(265, 176, 59, 16), ammeterPoints);
  }

  // At the start size the readouts' centres fall on their instruments' faces
  // and the track mark along the rheostat, in picture pixels.
  void overlaysStandOnTheirInstruments() {
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    window->tick();
    // The picture control fills the panel inside its 1 px bevel; at the start
    // size the picture covers its whole 512 x 365.
    auto inPicture = [](QPointF panelPoint) {
      return QPointF((panelPoint.x() - 1) * 850.0 / 512.0, (panelPoint.y() - 1) * 607.0 / 365.0);
    };
    auto inside = [](QPointF p, picture::PixelBox box) {
      return p.x() >= box.left && p.x() <= box.right + 1 && p.y() >= box.top &&
             p.y() <= box.bottom + 1;
    };
    QVERIFY(inside(inPicture(QRectF(window->microammeterReadout->geometry()).center()),
                   picture::kAmmeterBox));
    QVERIFY(inside(inPicture(QRectF(window->voltmeterReadout->geometry()).center()),
                   picture::kVoltmeterBox));
    const QRectF track = window->rheostatTrack->geometry();
    QVERIFY(inside(inPicture(track.topLeft()), picture::kRheostatTrack));
    QVERIFY(inside(inPicture(track.bottomRight()), picture::kRheostatTrack));
  }

  // Between refits a readout keeps its left edge when its text changes.
  void readoutKeepsItsLeftEdgeBetweenRefits() {
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    const int left = window->voltmeterReadout->x();
    typeInto(window->sliderPositionField, QStringLiteral("1040"));
    window->tick();
    QCOMPARE(window->voltmeterReadout->text(), QStringLiteral("5,00 вольт"));
    QCOMPARE(window->voltmeterReadout->x(), left);
  }

  // The same seed and the same inputs replay a run: the same work function
  // and the same electrons.
  void seedReplaysARun() {
    auto run = [this](std::uint64_t seed) {
      window.reset();
      window = std::make_unique<BenchWindow>(kRussian, seed);
      window->tickTimer->stop();
      typeInto(window->frequencyField, QStringLiteral("2000"));
      typeInto(window->intensityField, QStringLiteral("500"));
      switchLight(*window, true);
      for (int tick = 0; tick < 300; ++tick) {
        window->sliderPositionField->setValue(600 + tick % 7);
        window->tick();
      }
      return std::pair{window->bench().workFunction(), window->bench().electrons()};
    };
    const auto [workFunction, electrons] = run(99);
    QCOMPARE(window->bench().seed(), std::uint64_t{99});
    const auto [again, replayed] = run(99);
    QCOMPARE(again, workFunction);
    QVERIFY(replayed.x == electrons.x);
    QVERIFY(replayed.row == electrons.row);
    QVERIFY(replayed.flightTime == electrons.flightTime);
  }

  // Every step's text fits the guide box at the start size.
  void guideStepsFitTheBox() {
    const QWidget* box = window->guideBox;
    const QRect inside = box->contentsRect();
    const QFontMetrics metrics(box->font());
    for (int step = 1; step <= guide::kStepCount; ++step) {
      const QString text = fromUtf8Text(texts::guideStepText(kRussian, step));
      const QRect needed = metrics.boundingRect(inside, Qt::TextWordWrap, text);
      QVERIFY2(needed.height() <= inside.height() && needed.width() <= inside.width(),
               qPrintable(QStringLiteral("step %1 needs %2 px").arg(step).arg(needed.height())));
    }
  }
};

QTEST_MAIN(TestMainWindow)
#include "test_main_window.moc"
