// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of the main window as a student uses it: its start state, its size
// rules, the readings after a tick, the rays and electrons in the real
// picture, the guide's buttons and the slider indicator through resizes.
#include <QAbstractButton>
#include <QLineEdit>
#include <QRadioButton>
#include <QRandomGenerator>
#include <QStatusBar>
#include <QTimer>
#include <QtTest>

#include "guide/guide_steps.h"
#include "model/electron_pool.h"
#include "picture/picture_geometry.h"
#include "shell/form1.h"
#include "shell/form3.h"
#include "shell/unit1.h"
#include "toolkit/bit_btn.h"
#include "toolkit/label.h"
#include "toolkit/panel.h"
#include "toolkit/picture_control.h"
#include "toolkit/radio_group.h"
#include "toolkit/spin_edit.h"
#include "toolkit/static_text.h"
#include "toolkit/status_bar.h"

using shell::TForm1;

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

void switchLight(TForm1& form, bool on) {
  QTest::mouseClick(radioItem(form.RadioGroup1, on ? 0 : 1), Qt::LeftButton);
}

}  // namespace

class TestMainWindow : public QObject {
  Q_OBJECT

  std::unique_ptr<TForm1> form;

 private slots:
  void init() {
    shell::StepNo = 0;
    shell::EmissionCounter = 0;
    form = std::make_unique<TForm1>();
    shell::Form1 = form.get();
    shell::Form3 = new shell::TForm3(form.get());
    form->Timer1->stop();  // ticks are run by hand, one at a time
  }
  void cleanup() {
    form.reset();
    shell::Form1 = nullptr;
    shell::Form3 = nullptr;
  }

  void startState() {
    QCOMPARE(form->windowTitle(), QStringLiteral("Лабораторная работа №1 -- Фотоэффект"));
    QCOMPARE(form->size(), QSize(737, 506));
    QCOMPARE(form->SpinEdit1->value(), 0);
    QCOMPARE(form->SpinEdit2->value(), 50);
    QCOMPARE(form->SpinEdit3->value(), 300);
    QCOMPARE(form->RadioGroup1->itemIndex(), 1);
    QVERIFY(radioItem(form->RadioGroup1, 1)->isChecked());
    QCOMPARE(form->StaticText7->text(), QStringLiteral("1,241"));
    QCOMPARE(form->StaticText2->text(), QStringLiteral("-5,00 вольт"));
    QCOMPARE(form->StaticText1->text(), QStringLiteral("0,000 мкА"));
    QVERIFY(form->BitBtn3->isEnabled());
    QVERIFY(!form->BitBtn4->isEnabled());
    QCOMPARE(form->StaticText6->text(), QString());
    QVERIFY(form->StatusBar1->currentMessage().isEmpty());
    QVERIFY(form->Timer1->interval() >= 10);
    // Every control is findable by its name.
    for (const char* name : {"Panel1", "Panel2", "Panel3", "Image1", "SpinEdit1", "SpinEdit2",
                             "SpinEdit3", "RadioGroup1", "BitBtn3", "BitBtn4", "BitBtn5",
                             "StaticText1", "StaticText2", "Statictext8", "StaticText9"}) {
      QVERIFY2(form->findChild<QWidget*>(QString::fromLatin1(name)), name);
    }
  }

  void tabCycle() {
    form->BitBtn4->setEnabled(true);
    form->show();
    QVERIFY(QTest::qWaitForWindowActive(form.get()));
    const QList<QWidget*> expected{form->BitBtn3,     form->BitBtn4,   form->SpinEdit1,
                                   form->RadioGroup1, form->SpinEdit2, form->SpinEdit3,
                                   form->BitBtn5,     form->BitBtn3};
    form->BitBtn3->setFocus(Qt::TabFocusReason);
    for (qsizetype i = 1; i < expected.size(); ++i) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      QWidget* focus = QApplication::focusWidget();
      QVERIFY2(focus == expected[i] || expected[i]->isAncestorOf(focus),
               qPrintable(QStringLiteral("step %1: %2").arg(i).arg(focus->objectName())));
    }
  }

  void accessibleNames() {
    QCOMPARE(form->SpinEdit2->accessibleName(), QStringLiteral("Интенсивность"));
    QCOMPARE(form->SpinEdit3->accessibleName(), QStringLiteral("Частота"));
    QCOMPARE(form->SpinEdit1->accessibleName(), QStringLiteral("Позиция движка"));
    QCOMPARE(form->StaticText7->accessibleDescription(), QStringLiteral("Энергия фотона, эВ"));
    QCOMPARE(form->StaticText2->accessibleDescription(), QStringLiteral("Показание вольтметра"));
    QCOMPARE(form->StaticText1->accessibleDescription(),
             QStringLiteral("Показание микроамперметра"));
    QCOMPARE(form->StaticText6->accessibleDescription(), QStringLiteral("Указания"));
    QCOMPARE(form->StaticText9->accessibleDescription(), QStringLiteral("Движок реостата"));
    QVERIFY(form->StaticText2->accessibleName().isEmpty());  // the live text speaks
  }

  void smallestSize() {
    form->show();
    form->resize(300, 200);
    QCOMPARE(form->size(), QSize(734, 502));
  }

  void maximisedKeepsProportions() {
    form->show();
    form->resize(1904, 1001);
    const QRect fit = form->Image1->fittedRect();
    const QSize client = form->Image1->size();
    QCOMPARE(client, QSize(1904 - 225, 1001 - 141));
    QCOMPARE(fit.height(), client.height());
    QCOMPARE(fit.width(), static_cast<int>(client.height() * (850.0L / 607.0L)));
    QCOMPARE(fit.left(), (client.width() - fit.width()) / 2);
    const QImage shot = form->Image1->grab().toImage();
    const QColor panel = form->Panel3->palette().color(QPalette::Window);
    QCOMPARE(shot.pixelColor(2, client.height() / 2), panel);
    QCOMPARE(shot.pixelColor(client.width() - 3, client.height() / 2), panel);
  }

  // The readings follow the controls as a student sets them.
  void readingsAfterTick() {
    shell::WorkFunction = 2.0;
    typeInto(form->SpinEdit3, QStringLiteral("1000"));
    QCOMPARE(form->StaticText7->text(), QStringLiteral("4,139"));
    typeInto(form->SpinEdit1, QStringLiteral("520"));
    typeInto(form->SpinEdit2, QStringLiteral("100"));
    form->Timer1Timer(nullptr);
    QCOMPARE(form->StaticText2->text(), QStringLiteral("0,00 вольт"));
    QCOMPARE(form->StaticText1->text(), QStringLiteral("0,000  мкА"));  // light off
    switchLight(*form, true);
    form->Timer1Timer(nullptr);
    QCOMPARE(form->StaticText1->text(), QStringLiteral("2,141  мкА"));
    typeInto(form->SpinEdit1, QStringLiteral("297"));
    form->Timer1Timer(nullptr);
    QCOMPARE(form->StaticText2->text(), QStringLiteral("-2,14 вольт"));
    QCOMPARE(form->StaticText1->text(), QStringLiteral("0,000  мкА"));
    // A value typed beyond the range counts until the field loses focus.
    typeInto(form->SpinEdit1, QStringLiteral("2000"));
    form->Timer1Timer(nullptr);
    QCOMPARE(form->StaticText2->text(), QStringLiteral("14,23 вольт"));
  }

  // Switching on with the start values draws one red ray from (290, 12);
  // whatever the changes, ray pixels stay in their field and switching off
  // gives back the picture's own pixels.
  void raysLeaveNoTrace() {
    const QImage before = form->Image1->picture().copy();
    switchLight(*form, true);
    const QImage lit = form->Image1->picture().copy();
    QCOMPARE(lit.pixel(290, 12), qRgb(255, 0, 0));
    QCOMPARE(lit.pixel(270, 10), before.pixel(270, 10));  // ray 1 is not drawn at 50
    QRandomGenerator random(20261222);
    for (int step = 0; step < 60; ++step) {
      switch (random.bounded(3)) {
        case 0:
          form->SpinEdit2->setValue(random.bounded(40, 520));
          break;
        case 1:
          form->SpinEdit3->setValue(random.bounded(280, 2001));
          break;
        default:
          switchLight(*form, random.bounded(2) == 0);
      }
      const QImage now = form->Image1->picture();
      for (int y = 0; y < now.height(); ++y) {
        for (int x = 0; x < now.width(); ++x) {
          if (now.pixel(x, y) != before.pixel(x, y)) {
            QVERIFY2(x >= 230 && x <= 312 && y >= 8 && y <= 54,
                     qPrintable(QStringLiteral("ray pixel at (%1, %2)").arg(x).arg(y)));
          }
        }
      }
    }
    switchLight(*form, true);
    switchLight(*form, false);
    QVERIFY(form->Image1->picture() == before);
  }

  // Electrons flown under random changes of every control leave nothing
  // behind once the light is off and the last one has reached the anode.
  void electronsLeaveNoTrace() {
    const QImage before = form->Image1->picture().copy();
    shell::WorkFunction = 1.89;
    QRandomGenerator random(1222);
    int emitted = 0;
    for (int step = 0; step < 400; ++step) {
      switch (random.bounded(8)) {
        case 0:
          form->SpinEdit1->setValue(random.bounded(0, 1041));
          break;
        case 1:
          form->SpinEdit2->setValue(random.bounded(50, 501));
          break;
        case 2:
          form->SpinEdit3->setValue(random.bounded(300, 2001));
          break;
        case 3:
          switchLight(*form, random.bounded(4) != 0);
          break;
        default:
          break;
      }
      for (int tick = random.bounded(1, 12); tick > 0; --tick) {
        form->Timer1Timer(nullptr);
        for (int slot = 1; slot <= model::kElectronSlots; ++slot) {
          if (shell::Electrons.X[slot] == 0.0 && shell::Electrons.FlightTime[slot] == 0.01)
            ++emitted;
        }
      }
    }
    QVERIFY2(emitted > 20, "the sequence should fly a fair number of electrons");
    switchLight(*form, true);
    switchLight(*form, false);
    form->SpinEdit1->setValue(1040);
    for (int tick = 0; tick < 1000; ++tick)
      form->Timer1Timer(nullptr);
    for (int slot = 1; slot <= model::kElectronSlots; ++slot) {
      QCOMPARE(shell::Electrons.X[slot], model::kFreeSlot);
    }
    QVERIFY(form->Image1->picture() == before);
  }

  // The guide walks the steps and touches nothing but its box and "далее >>".
  void guideTouchesOnlyItsControls() {
    auto snapshot = [this] {
      return QStringList{form->SpinEdit1->text(),   form->SpinEdit2->text(),
                         form->SpinEdit3->text(),   QString::number(form->RadioGroup1->itemIndex()),
                         form->StaticText7->text(), form->StaticText1->text(),
                         form->StaticText2->text()};
    };
    const QStringList controls = snapshot();
    const QImage picture = form->Image1->picture().copy();
    QTest::mouseClick(form->BitBtn3, Qt::LeftButton);
    QCOMPARE(form->StaticText6->text(),
             QStringLiteral("Задайте частоту в пределах от 300 до 3000 ТГц"));
    QVERIFY(form->BitBtn4->isEnabled());
    for (int press = 0; press < 26; ++press)
      QTest::mouseClick(form->BitBtn4, Qt::LeftButton);
    QCOMPARE(shell::StepNo, 27);
    QVERIFY(form->StaticText6->text().startsWith(QStringLiteral("При возможности")));
    QTest::mouseClick(form->BitBtn4, Qt::LeftButton);
    QCOMPARE(shell::StepNo, 0);
    QCOMPARE(form->StaticText6->text(), QString());
    QVERIFY(!form->BitBtn4->isEnabled());
    QTest::mouseClick(form->BitBtn4, Qt::LeftButton);  // disabled: nothing happens
    QCOMPARE(shell::StepNo, 0);
    QTest::mouseClick(form->BitBtn3, Qt::LeftButton);
    QCOMPARE(shell::StepNo, 1);
    QCOMPARE(snapshot(), controls);
    QVERIFY(form->Image1->picture() == picture);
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
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    auto onTrack = [this, position] {
      const QWidget* track = form->Statictext8;
      const QWidget* indicator = form->StaticText9;
      const int expected =
          track->x() + static_cast<int>(std::nearbyint(position * (track->width() / 1040.0L)));
      return std::abs(indicator->x() - expected) <= 1;
    };
    auto grow = [this, size] {
      if (size.isValid()) {
        form->resize(size);
      } else {
        form->showMaximized();
        QTRY_VERIFY(form->isMaximized());
      }
    };
    auto restore = [this] {
      form->showNormal();
      form->resize(737, 506);
    };
    auto slide = [this, position] {
      form->SpinEdit1->setValue(position == 0 ? 1 : 0);
      form->SpinEdit1->setValue(position);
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
    const QImage before = form->Image1->picture().copy();
    typeInto(form->SpinEdit2, QStringLiteral("300"));
    typeInto(form->SpinEdit3, QStringLiteral("700"));
    QCOMPARE(form->StaticText7->text(), QStringLiteral("2,898"));
    QVERIFY(form->Image1->picture() == before);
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
    form->show();
    QVERIFY(QTest::qWaitForWindowActive(form.get()));
    form->SpinEdit1->setValue(520);
    const QWidget* track = form->Statictext8;
    auto placeOf = [track](int v) {
      return track->x() + static_cast<int>(std::nearbyint(v * (track->width() / 1040.0L)));
    };
    QCOMPARE(form->StaticText9->x(), placeOf(520));
    form->SpinEdit1->editor()->setFocus(Qt::TabFocusReason);
    form->SpinEdit1->editor()->selectAll();
    form->SpinEdit1->editor()->insert(typed);  // one change, as a paste makes
    QCOMPARE(form->StaticText9->x(), moves ? placeOf(form->SpinEdit1->value()) : placeOf(520));
    form->SpinEdit2->editor()->setFocus(Qt::TabFocusReason);  // leave the field
    QCOMPARE(form->StaticText9->x(), placeOf(afterLeaving));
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
    row("Panel3", {16, 24, 514, 367}, 0, false, {16, 24, 614, 417});
    row("Panel1", {16, 396, 513, 81}, 0, false, {16, 446, 613, 81});
    row("Panel2", {536, 24, 193, 453}, 0, false, {636, 24, 193, 503});
    row("StatusBar1", {0, 487, 737, 19}, 0, false, {0, 537, 837, 19});
    row("Image1", {1, 1, 512, 365}, 0, false, {1, 1, 612, 415});
    row("StaticText6", {96, 8, 408, 65}, 13, false, {96, 8, 508, 65});
    row("BitBtn3", {8, 8, 81, 25}, 11, false, {8, 8, 81, 25});
    row("BitBtn4", {8, 48, 81, 25}, 11, false, {8, 48, 81, 25});
    row("SpinEdit2", {16, 30, 65, 30}, 16, true, {16, 30, 65, 30}, 50, 500);
    row("SpinEdit3", {16, 104, 73, 30}, 16, true, {16, 104, 73, 30}, 300, 2000);
    row("SpinEdit1", {48, 255, 97, 30}, 16, true, {48, 255, 97, 30}, 0, 1040);
    row("StaticText7", {15, 184, 73, 25}, 16, true, {15, 184, 73, 25});
    row("RadioGroup1", {8, 304, 177, 73}, 16, true, {8, 304, 177, 73});
    row("BitBtn5", {8, 392, 177, 49}, 13, true, {8, 392, 177, 49});
    text("StaticText3", {30, 8}, 16, true);
    text("StaticText10", {94, 32}, 16, true);
    text("StaticText4", {57, 80}, 16, true);
    text("StaticText11", {99, 106}, 16, true);
    text("Label1", {30, 160}, 16, true);
    text("Label2", {101, 184}, 16, true);
    text("StaticText5", {25, 232}, 16, true);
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
    auto* w = form->findChild<QWidget*>(name);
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
      form->show();
      form->resize(737 + 100, 506 + 50);
      QCOMPARE(w->geometry(), grown);
    }
  }

  // Shown for the first time at another size, the window places the track
  // by the refit alone: a later refit at the same size changes nothing.
  void firstShownAtAnotherSize() {
    form->resize(1000, 700);
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    QCoreApplication::processEvents();
    const QRect track = form->Statictext8->geometry();
    const QRect indicator = form->StaticText9->geometry();
    form->FormResize(nullptr);
    QCOMPARE(form->Statictext8->geometry(), track);
    QCOMPARE(form->StaticText9->geometry(), indicator);
    QVERIFY(track.width() > 135);  // scaled with the picture
  }

  // Enter on a focused button clicks it, as Space does.
  void enterClicksFocusedButton() {
    form->show();
    QVERIFY(QTest::qWaitForWindowActive(form.get()));
    form->BitBtn3->setFocus(Qt::TabFocusReason);
    QTest::keyClick(form->BitBtn3, Qt::Key_Return);
    QCOMPARE(shell::StepNo, 1);
    form->BitBtn4->setFocus(Qt::TabFocusReason);
    QTest::keyClick(form->BitBtn4, Qt::Key_Enter, Qt::KeypadModifier);
    QCOMPARE(shell::StepNo, 2);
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
    switchLight(*form, true);
    form->SpinEdit2->setValue(500);
    form->SpinEdit2->editor()->selectAll();
    form->SpinEdit2->editor()->insert(intensity);
    const QImage& picture = form->Image1->picture();
    const QPoint origins[] = {{270, 10}, {290, 12}, {310, 14}};
    for (int ray = 0; ray < 3; ++ray) {
      const QRgb expected = drawn[ray] ? qRgb(255, 0, 0) : qRgb(152, 253, 255);
      QCOMPARE(picture.pixel(origins[ray]), expected);
    }
  }

  // Ending the guide from the keyboard leaves the focus on "начать", not in
  // a field where the next key would change the bench.
  void guideEndKeepsFocusOnItsButtons() {
    form->show();
    QVERIFY(QTest::qWaitForWindowActive(form.get()));
    QTest::mouseClick(form->BitBtn3, Qt::LeftButton);
    form->BitBtn4->setFocus(Qt::TabFocusReason);
    for (int press = 0; press < 27; ++press)
      QTest::keyClick(form->BitBtn4, Qt::Key_Space);
    QCOMPARE(shell::StepNo, 0);
    QVERIFY(!form->BitBtn4->isEnabled());
    QCOMPARE(QApplication::focusWidget(), form->BitBtn3);
  }

  // An electron emitted in a tick makes its first step in that same tick:
  // emission comes before flight, and the disc stands at the cathode at once.
  void electronMovesInItsFirstTick() {
    shell::WorkFunction = 1.89;
    switchLight(*form, true);
    typeInto(form->SpinEdit3, QStringLiteral("1000"));  // 4.14 eV photons
    typeInto(form->SpinEdit2, QStringLiteral("500"));   // one electron every 6 ticks
    shell::EmissionCounter = 0;
    for (int tick = 1; tick < 6; ++tick) {
      form->Timer1Timer(nullptr);
      QCOMPARE(shell::Electrons.X[250], model::kFreeSlot);
    }
    form->Timer1Timer(nullptr);
    QCOMPARE(shell::Electrons.X[250], 0.0);
    QCOMPARE(shell::Electrons.FlightTime[250], 0.01);
    const int row = shell::Electrons.Row[250];
    QCOMPARE(form->Image1->picture().pixel(173, row + 3), qRgb(255, 0, 0));
  }

  // With the light on, a new frequency redraws the rays in its colour.
  void frequencyRecoloursTheRays() {
    switchLight(*form, true);
    QCOMPARE(form->Image1->picture().pixel(290, 12), qRgb(255, 0, 0));
    typeInto(form->SpinEdit3, QStringLiteral("700"));
    QCOMPARE(form->Image1->picture().pixel(290, 12), qRgb(255, 0, 255));
    typeInto(form->SpinEdit3, QStringLiteral("1600"));
    QCOMPARE(form->Image1->picture().pixel(290, 12), qRgb(0, 0, 0));
  }

  // Right after a refit each readout's centre stands at its designed centre
  // scaled into the fitted picture, and its font follows the picture's
  // scale. The picture control's client area is the window's less 225 x 141.
  void readoutsOnTheirDesignedCentres_data() {
    QTest::addColumn<QSize>("client");    // of the picture control; null: maximised
    QTest::addColumn<int>("fontPoints");  // 0: not checked
    QTest::newRow("design size") << QSize(512, 365) << 10;
    QTest::newRow("wider") << QSize(800, 365) << 10;
    QTest::newRow("taller") << QSize(512, 621) << 10;
    QTest::newRow("large") << QSize(1695, 858) << 23;
    QTest::newRow("maximised") << QSize() << 0;
  }
  void readoutsOnTheirDesignedCentres() {
    QFETCH(QSize, client);
    QFETCH(int, fontPoints);
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    if (client.isValid()) {
      form->resize(client + QSize(225, 141));
    } else {
      // The offscreen platform only records the maximised state; the size
      // that a window manager gives goes with it here.
      form->showMaximized();
      form->resize(form->screen()->availableGeometry().size());
      QCOMPARE(form->Image1->size(), form->screen()->availableGeometry().size() - QSize(225, 141));
    }
    const QSize area = form->Image1->size();
    if (client.isValid())
      QCOMPARE(area, client);
    // The picture fitted into the area with its proportions, not rounded.
    const double cw = area.width();
    const double ch = area.height();
    const bool heightLimits = 607.0 / 850.0 >= ch / cw;
    const double fw = heightLimits ? ch / (607.0 / 850.0) : cw;
    const double fh = heightLimits ? ch : cw * (607.0 / 850.0);
    auto check = [&](const QWidget* readout, QRectF designed) {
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
      if (fontPoints > 0)
        QCOMPARE(readout->font().pointSize(), fontPoints);
    };
    check(form->StaticText2, QRectF(138, 218, 69, 16));
    check(form->StaticText1, QRectF(265, 176, 59, 16));
  }

  // At the start size the readouts' centres fall on their instruments' faces
  // and the track mark along the rheostat, in picture pixels.
  void overlaysStandOnTheirInstruments() {
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    form->Timer1Timer(nullptr);
    // The picture control fills the panel inside its 1 px bevel; at the start
    // size the picture covers its whole 512 x 365.
    auto inPicture = [](QPointF panelPoint) {
      return QPointF((panelPoint.x() - 1) * 850.0 / 512.0, (panelPoint.y() - 1) * 607.0 / 365.0);
    };
    auto inside = [](QPointF p, picture::PixelBox box) {
      return p.x() >= box.left && p.x() <= box.right + 1 && p.y() >= box.top &&
             p.y() <= box.bottom + 1;
    };
    QVERIFY(
        inside(inPicture(QRectF(form->StaticText1->geometry()).center()), picture::kAmmeterBox));
    QVERIFY(
        inside(inPicture(QRectF(form->StaticText2->geometry()).center()), picture::kVoltmeterBox));
    const QRectF track = form->Statictext8->geometry();
    QVERIFY(inside(inPicture(track.topLeft()), picture::kRheostatTrack));
    QVERIFY(inside(inPicture(track.bottomRight()), picture::kRheostatTrack));
  }

  // Between refits a readout keeps its left edge when its text changes.
  void readoutKeepsItsLeftEdgeBetweenRefits() {
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    const int left = form->StaticText2->x();
    typeInto(form->SpinEdit1, QStringLiteral("1040"));
    form->Timer1Timer(nullptr);
    QCOMPARE(form->StaticText2->text(), QStringLiteral("5,00 вольт"));
    QCOMPARE(form->StaticText2->x(), left);
  }

  // The same seed and the same inputs replay a run: the same work function
  // and the same electrons.
  void seedReplaysARun() {
    auto run = [this](std::uint64_t seed) {
      form.reset();
      shell::EmissionCounter = 0;
      form = std::make_unique<TForm1>(seed);
      form->Timer1->stop();
      typeInto(form->SpinEdit3, QStringLiteral("2000"));
      typeInto(form->SpinEdit2, QStringLiteral("500"));
      switchLight(*form, true);
      for (int tick = 0; tick < 300; ++tick) {
        form->SpinEdit1->setValue(600 + tick % 7);
        form->Timer1Timer(nullptr);
      }
      return std::pair{shell::WorkFunction, shell::Electrons};
    };
    const auto [workFunction, electrons] = run(99);
    QCOMPARE(shell::Seed, std::uint64_t{99});
    const auto [again, replayed] = run(99);
    QCOMPARE(again, workFunction);
    QVERIFY(replayed.X == electrons.X);
    QVERIFY(replayed.Row == electrons.Row);
    QVERIFY(replayed.FlightTime == electrons.FlightTime);
  }

  // Every step's text fits the guide box at the start size.
  void guideStepsFitTheBox() {
    const QWidget* box = form->StaticText6;
    const QRect inside = box->contentsRect();
    const QFontMetrics metrics(box->font());
    for (int step = 1; step <= guide::kStepCount; ++step) {
      const QString text = fromUtf8Text(guide::stepText(step));
      const QRect needed = metrics.boundingRect(inside, Qt::TextWordWrap, text);
      QVERIFY2(needed.height() <= inside.height() && needed.width() <= inside.width(),
               qPrintable(QStringLiteral("step %1 needs %2 px").arg(step).arg(needed.height())));
    }
  }
};

QTEST_MAIN(TestMainWindow)
#include "test_main_window.moc"
