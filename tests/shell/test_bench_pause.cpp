// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of the animation's pause and step through the main window: the keys
// where they act and where the control keeps them, the electron pool held
// while the meters and the journal go on, each step one tick, and the status
// bar and menu that say so.
#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QRadioButton>
#include <QToolButton>
#include <QtTest>

#include "journal/journal.h"
#include "journal_store/journal_session.h"
#include "lexicons.h"
#include "model/bench.h"
#include "model/electron_pool.h"
#include "shell/bench_journal.h"
#include "shell/bench_menu.h"
#include "shell/bench_pause.h"
#include "shell/bench_window.h"
#include "temp_home.h"
#include "toolkit/bit_btn.h"
#include "toolkit/label.h"
#include "toolkit/picture_control.h"
#include "toolkit/radio_group.h"
#include "toolkit/spin_edit.h"
#include "toolkit/status_bar.h"

using test_support::kRussian;

namespace {

int inFlight(const model::ElectronPool& pool) {
  return static_cast<int>(std::count_if(pool.x.begin() + 1, pool.x.end(),
                                        [](double x) { return x != model::kFreeSlot; }));
}

bool samePool(const model::ElectronPool& a, const model::ElectronPool& b) {
  return a.x == b.x && a.row == b.row && a.flightTime == b.flightTime &&
         a.kineticEnergy == b.kineticEnergy;
}

}  // namespace

class TestBenchPause : public QObject {
  Q_OBJECT

  journal_ui_test::TempHome home;
  std::unique_ptr<shell::BenchWindow> window;
  std::unique_ptr<shell::BenchWindow> twin;
  shell::BenchPause* pause = nullptr;

  // Both benches lit with slow electrons (0.07 eV) flying.
  void light(shell::BenchWindow& w) {
    w.bench().setWorkFunction(2.0);
    w.frequencyField->setValue(500);
    w.intensityField->setValue(500);
    w.sliderPositionField->setValue(520);
    w.lightSwitch->setItemIndex(0);
    for (int t = 0; t < 100; ++t)
      w.tick();
  }

 private slots:
  void init() {
    window = std::make_unique<shell::BenchWindow>(kRussian, 42);
    twin = std::make_unique<shell::BenchWindow>(kRussian, 42);
    for (shell::BenchWindow* w : {window.get(), twin.get()}) {
      w->tickTimer->stop();
      light(*w);
    }
    pause = window->findChild<shell::BenchPause*>();
    QVERIFY(pause);
    window->show();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
  }
  void cleanup() {
    window.reset();
    twin.reset();
  }

  // Where each key acts: Ctrl+Space everywhere; Space only where no control
  // takes it (a field refuses it, a button is clicked by it, the light
  // switch's item keeps it), the picture, once clicked, among them.
  void keysAct_data() {
    QTest::addColumn<QString>("focus");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<bool>("pauses");
    QTest::newRow("Ctrl+Space in the slider field") << "slider" << int(Qt::ControlModifier) << true;
    QTest::newRow("Ctrl+Space on a button") << "button" << int(Qt::ControlModifier) << true;
    QTest::newRow("Space in the slider field") << "slider" << int(Qt::NoModifier) << false;
    QTest::newRow("Space on \"начать\"") << "button" << int(Qt::NoModifier) << false;
    QTest::newRow("Space on the light switch") << "light" << int(Qt::NoModifier) << false;
    QTest::newRow("Space on the picture") << "picture" << int(Qt::NoModifier) << true;
  }
  void keysAct() {
    QFETCH(QString, focus);
    QFETCH(int, modifiers);
    QFETCH(bool, pauses);
    QWidget* target = nullptr;
    if (focus == u"slider") {
      target = window->sliderPositionField->editor();
      target->setFocus(Qt::TabFocusReason);
    } else if (focus == u"button") {
      target = window->guideStartButton;
      target->setFocus(Qt::TabFocusReason);
    } else if (focus == u"light") {
      target = window->lightSwitch->item(0);
      target->setFocus(Qt::TabFocusReason);
    } else {
      QTest::mouseClick(window->pictureView, Qt::LeftButton, {}, QPoint(30, 30));
      target = window->pictureView;
    }
    QCOMPARE(QApplication::focusWidget(), target);
    const QString sliderText = window->sliderPositionField->text();
    QTest::keyClick(target, Qt::Key_Space, Qt::KeyboardModifiers(modifiers));
    QCOMPARE(pause->paused(), pauses);
    QCOMPARE(window->scene().paused(), pauses);
    // The control's own use of Space goes on: the guide starts, the field
    // keeps its text, the light stays on.
    QCOMPARE(window->guideStep(), focus == u"button" && !pauses ? 1 : 0);
    QCOMPARE(window->sliderPositionField->text(), sliderText);
    QVERIFY(window->lightOn());
    QCOMPARE(pause->pausedLabel()->isVisible(), pauses);
    QCOMPARE(pause->pausedLabel()->text(), QStringLiteral("На паузе"));
    if (pauses) {
      QTest::keyClick(target, Qt::Key_Space, Qt::KeyboardModifiers(modifiers));
      QVERIFY(!pause->paused());
    }
  }

  // Paused, the ticks hold every slot of the pool and the emission counter
  // while the meters follow the slider and a record takes their readings;
  // each F6 is one tick of a running twin, and after the pause the two go
  // on alike.
  void poolHeldAndSteppedByTicks() {
    shell::BenchJournal journal(*window, home.journals());
    QVERIFY(inFlight(window->bench().electrons()) > 5);
    QVERIFY(!pause->stepAction()->isEnabled());
    QTest::keyClick(window.get(), Qt::Key_F6);  // running: no step
    QVERIFY(samePool(window->bench().electrons(), twin->bench().electrons()));

    QTest::keyClick(window->sliderPositionField->editor(), Qt::Key_Space, Qt::ControlModifier);
    QVERIFY(pause->paused());
    QVERIFY(pause->stepAction()->isEnabled());
    const model::ElectronPool held = window->bench().electrons();
    const double counter = window->bench().emissionCounter();
    for (int position : {0, 300, 700, 1040, 520}) {
      window->sliderPositionField->setValue(position);
      twin->sliderPositionField->setValue(position);
      window->tick();
      twin->commitTypedValues();  // the twin's meters, without a tick
      QCOMPARE(window->voltmeterReadout->text(), twin->voltmeterReadout->text());
      QCOMPARE(window->microammeterReadout->text(), twin->microammeterReadout->text());
      QVERIFY(samePool(window->bench().electrons(), held));
      QCOMPARE(window->bench().emissionCounter(), counter);
    }
    QTest::keyClick(window.get(), Qt::Key_R, Qt::ControlModifier);
    const auto& points = journal.session().journal().points();
    QCOMPARE(points.size(), std::size_t{1});
    QVERIFY(points.back().readings == window->bench().readingsFor(window->benchSettings()));

    for (int step = 0; step < 30; ++step) {
      QTest::keyClick(window.get(), Qt::Key_F6);
      twin->tick();
      QVERIFY2(samePool(window->bench().electrons(), twin->bench().electrons()),
               qPrintable(QString::number(step)));
      QCOMPARE(window->bench().emissionCounter(), twin->bench().emissionCounter());
      QCOMPARE(window->microammeterReadout->text(), twin->microammeterReadout->text());
    }
    QCOMPARE(
        window->statusBar->currentMessage(),
        QStringLiteral("Шаг: электронов в полёте %1").arg(inFlight(window->bench().electrons())));
    pause->pauseButton()->click();
    QVERIFY(!pause->paused());
    QCOMPARE(window->statusBar->currentMessage(), QStringLiteral("Электроны снова летят"));
    for (int t = 0; t < 30; ++t) {
      window->tick();
      twin->tick();
    }
    QVERIFY(samePool(window->bench().electrons(), twin->bench().electrons()));
    QVERIFY(inFlight(window->bench().electrons()) > 5);
  }

  // The context menu holds "Пауза", checked while paused, and "Шаг"; the
  // status bar's buttons run the same commands and leave the Tab cycle as
  // it was.
  void menuAndButtons() {
    shell::BenchJournal journal(*window, home.journals());
    QStringList items;
    for (QAction* action : journal.menu().menu()->actions())
      items << (action->isSeparator() ? QStringLiteral("-") : action->text());
    QCOMPARE(items, QStringList({"Записать показания", "Журнал измерений", "Пауза", "Шаг",
                                 "Сказать показания", "-", "О программе"}));
    QAction* pauseItem = journal.menu().menu()->actions()[2];
    QVERIFY(pauseItem->isCheckable());
    pauseItem->trigger();
    QVERIFY(pause->paused() && pauseItem->isChecked());
    QVERIFY(pause->stepButton()->isEnabled());
    QCOMPARE(pause->pauseButton()->focusPolicy(), Qt::NoFocus);
    QCOMPARE(pause->stepButton()->focusPolicy(), Qt::NoFocus);
    QCOMPARE(pause->pauseButton()->parentWidget(), window->statusBar);
    const model::ElectronPool held = window->bench().electrons();
    pause->stepButton()->click();
    QVERIFY(!samePool(window->bench().electrons(), held));
    pauseItem->trigger();
    QVERIFY(!pause->paused());
    QVERIFY(!pause->stepButton()->isEnabled());
  }
};

QTEST_MAIN(TestBenchPause)
#include "test_bench_pause.moc"
