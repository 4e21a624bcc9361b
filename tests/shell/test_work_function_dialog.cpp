// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of the work-function dialog as a teacher uses it: typed values,
// random draws, the keys and the close box, the text kept between openings,
// and the simulation ticking on behind it.
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTimer>
#include <QtTest>
#include <algorithm>
#include <functional>

#include "lexicons.h"
#include "model/metals.h"
#include "model/work_function.h"
#include "shell/bench_window.h"
#include "shell/work_function_dialog.h"
#include "toolkit/bit_btn.h"
#include "toolkit/edit.h"
#include "toolkit/label.h"
#include "toolkit/radio_group.h"
#include "toolkit/spin_edit.h"
#include "work_function_dialog_driver.h"

using test_support::kRussian;

using shell::WorkFunctionDialog;

namespace {

constexpr double kUnset = -12345.0;  // a work function no draw can give

bool isTableValue(double w) {
  return std::find(model::kWorkFunctionTable.begin(), model::kWorkFunctionTable.end(), w) !=
         model::kWorkFunctionTable.end();
}

using testing_support::whenOpen;

void typeText(QWidget* target, const QString& text) {
  for (const QChar c : text) {
    QTest::sendKeyEvent(QTest::Click, target, Qt::Key_unknown, c, Qt::NoModifier);
  }
}

}  // namespace

class TestWorkFunctionDialog : public QObject {
  Q_OBJECT

  std::unique_ptr<shell::BenchWindow> window;

 private slots:
  void initTestCase() {
    window = std::make_unique<shell::BenchWindow>(kRussian);
    window->tickTimer->stop();
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
  }
  void cleanupTestCase() { window.reset(); }
  void init() { window->bench().setWorkFunction(kUnset); }

  // The first opening stands centred over the main window, never off the
  // desktop's top or left; a later opening keeps the place it was moved to.
  void firstOpeningCentredOverTheMainWindow_data() {
    QTest::addColumn<QPoint>("windowAt");
    QTest::addColumn<QPoint>("dialogAt");  // where the dialog's centre is the window's
    // (737 - 426) / 2 = 155 across, the frames alike.
    QTest::newRow("on the desktop") << QPoint(300, 200) << QPoint(455, -1);
    QTest::newRow("held to the desktop's top left") << QPoint(-400, -300) << QPoint(0, 0);
  }
  void firstOpeningCentredOverTheMainWindow() {
    QFETCH(QPoint, windowAt);
    QFETCH(QPoint, dialogAt);
    const QPoint kept = window->pos();
    window->move(windowAt);
    WorkFunctionDialog dialog(kRussian, window.get());
    QPoint firstAt;
    QPoint laterAt;
    QTimer::singleShot(0, &dialog, [&] {
      firstAt = dialog.pos();
      dialog.move(20, 30);
      dialog.reject();
    });
    dialog.exec();
    window->move(kept);
    QTimer::singleShot(0, &dialog, [&] {
      laterAt = dialog.pos();
      dialog.reject();
    });
    dialog.exec();
    if (dialogAt.y() < 0)
      dialogAt.setY(windowAt.y() + (506 - dialog.height()) / 2);
    QCOMPARE(firstAt, dialogAt);
    QCOMPARE(laterAt, QPoint(20, 30));
  }

  void dialogLooksAsDesigned() {
    WorkFunctionDialog* d = window->workFunctionDialog();
    QCOMPARE(d->windowTitle(), QStringLiteral("Ввод данных -- работа выхода"));
    // The designed 426 x 80, grown downward to hold the list of metals,
    // every row shown.
    QCOMPARE(d->width(), 426);
    QCOMPARE(d->height(), d->metalList->geometry().bottom() + 1 + 10);
    QCOMPARE(d->metalList->geometry().top(), 102);
    const QRect lastRow = d->metalList->visualItemRect(d->metalList->item(6));
    QVERIFY(lastRow.bottom() < d->metalList->viewport()->height());
    for (QWidget* first :
         {static_cast<QWidget*>(d->promptLabel), static_cast<QWidget*>(d->workFunctionField),
          static_cast<QWidget*>(d->drawButton), static_cast<QWidget*>(d->okButton)})
      QVERIFY(first->geometry().bottom() < 80);
    QCOMPARE(d->okButton->geometry(), QRect(344, 32, 75, 25));
    QCOMPARE(d->drawButton->geometry(), QRect(192, 32, 137, 25));
    QVERIFY(!d->isVisible());
    QVERIFY(d->okButton->isDefault());
    QCOMPARE(d->drawButton->text(), QStringLiteral("задать автоматически"));
    QVERIFY(d->workFunctionField->text().isEmpty());
    // The unit stands right of the field, centred on it, clear of the
    // automatic button, in the dialog's designed size.
    QCOMPARE(d->unitLabel->text(), QStringLiteral("эВ"));
    const QRect field = d->workFunctionField->geometry();
    const QRect unit = d->unitLabel->geometry();
    QVERIFY(unit.left() > field.right());
    QVERIFY(unit.right() < d->drawButton->geometry().left());
    QVERIFY(qAbs(unit.center().y() - field.center().y()) <= 1);
    QCOMPARE(d->workFunctionField->accessibleDescription(), QStringLiteral("электронвольт"));
  }

  // OK with a typed text: a number of the syntax is taken as it is, anything
  // else draws from the table. The texts that must draw read 3.14, which no
  // draw gives, so taking them as numbers would show.
  void okWithText_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("expected");  // kUnset: a draw from the table
    QTest::newRow("4.25") << "4.25" << 4.25;
    QTest::newRow("leading spaces") << "   3.14" << 3.14;
    QTest::newRow("plus sign") << "+3.14" << 3.14;
    QTest::newRow("exponent") << "314e-2" << 3.14;
    QTest::newRow("capital exponent") << "0.314E1" << 3.14;
    QTest::newRow("lone point") << "." << 0.0;
    QTest::newRow("negative") << "-1" << -1.0;
    QTest::newRow("decimal comma") << "3,14" << 3.14;
    QTest::newRow("comma and point") << "3,1.4" << kUnset;
    QTest::newRow("trailing space") << "3.14 " << kUnset;
    QTest::newRow("too large") << "1e400" << kUnset;
    QTest::newRow("empty") << "" << kUnset;
  }
  void okWithText() {
    QFETCH(QString, text);
    QFETCH(double, expected);
    whenOpen(window->workFunctionDialog(), [text](WorkFunctionDialog* d) {
      d->workFunctionField->setFocus();
      d->workFunctionField->selectAll();
      QTest::keyClick(d->workFunctionField, Qt::Key_Backspace);
      typeText(d->workFunctionField, text);
      QTest::keyClick(d->workFunctionField, Qt::Key_Return);  // Enter chooses OK
    });
    window->onSetWorkFunction();
    QVERIFY(!window->workFunctionDialog()->isVisible());
    if (expected == kUnset) {
      QVERIFY2(isTableValue(window->bench().workFunction()),
               qPrintable(QString::number(window->bench().workFunction())));
    } else {
      QCOMPARE(window->bench().workFunction(), expected);
    }
  }

  // A work function typed with the decimal comma, as the bench's readings
  // write it, or with a point, is the one the bench then measures: with
  // 1000 THz light (4,140 eV) the current stops at 2,5 - 4,14 = -1,64 V, the
  // last voltmeter reading without current as the slider comes up from the
  // left. No value of the table gives that stopping voltage.
  void typedWorkFunctionGivesItsStoppingVoltage_data() {
    QTest::addColumn<QString>("text");
    QTest::newRow("decimal comma") << "2,5";
    QTest::newRow("decimal point") << "2.5";
  }
  void typedWorkFunctionGivesItsStoppingVoltage() {
    QFETCH(QString, text);
    whenOpen(window->workFunctionDialog(), [text](WorkFunctionDialog* d) {
      d->workFunctionField->setFocus();
      d->workFunctionField->selectAll();
      QTest::keyClick(d->workFunctionField, Qt::Key_Backspace);
      typeText(d->workFunctionField, text);
      QTest::keyClick(d->workFunctionField, Qt::Key_Return);
    });
    window->onSetWorkFunction();
    window->frequencyField->setValue(1000);
    window->intensityField->setValue(100);
    window->lightSwitch->setItemIndex(0);
    QString stopping;
    for (int position = 0; position <= 1040; ++position) {
      window->sliderPositionField->setValue(position);
      window->tick();
      if (window->microammeterReadout->text() != QStringLiteral("0,000  мкА"))
        break;
      stopping = window->voltmeterReadout->text();
    }
    QCOMPARE(stopping, QStringLiteral("-1,64 вольт"));
    window->lightSwitch->setItemIndex(1);
    window->sliderPositionField->setValue(0);
    window->frequencyField->setValue(300);
    window->intensityField->setValue(50);
    window->tick();  // the meters back at their start readings
  }

  // The automatic button, the close box and Enter on the automatic button
  // all draw from the table; Esc leaves the dialog open.
  void cancelDraws_data() {
    QTest::addColumn<QString>("how");
    QTest::newRow("automatic button") << "button";
    QTest::newRow("close box") << "close";
    QTest::newRow("enter on automatic") << "enter";
  }
  void cancelDraws() {
    QFETCH(QString, how);
    whenOpen(window->workFunctionDialog(), [how](WorkFunctionDialog* d) {
      d->workFunctionField->setText(QStringLiteral("3.14"));  // no table value
      QTest::keyClick(d, Qt::Key_Escape);
      QVERIFY(d->isVisible());
      if (how == "button") {
        QTest::mouseClick(d->drawButton, Qt::LeftButton);
      } else if (how == "close") {
        d->close();
      } else {
        d->drawButton->setFocus();
        QTest::keyClick(d->drawButton, Qt::Key_Return);
      }
    });
    window->onSetWorkFunction();
    QVERIFY(!window->workFunctionDialog()->isVisible());
    QVERIFY(isTableValue(window->bench().workFunction()));
  }

  // The list offers every named metal with its tabulated value; Enter in it,
  // a double click or "Выбрать" makes the cathode that metal, with its value
  // and its origin, and the main window names it; a later typed value or
  // draw forgets the metal.
  void metalFromTheList_data() {
    QTest::addColumn<QString>("how");
    QTest::newRow("Enter in the list") << "enter";
    QTest::newRow("double click") << "double";
    QTest::newRow("Выбрать") << "button";
  }
  void metalFromTheList() {
    QFETCH(QString, how);
    WorkFunctionDialog* dialog = window->workFunctionDialog();
    QStringList entries;
    for (int row = 0; row < dialog->metalList->count(); ++row)
      entries << dialog->metalList->item(row)->text();
    QCOMPARE(entries,
             QStringList({"Цезий (Cs) — 2,14 эВ", "Калий (K) — 2,30 эВ", "Натрий (Na) — 2,75 эВ",
                          "Кальций (Ca) — 2,87 эВ", "Цинк (Zn) — 4,33 эВ", "Медь (Cu) — 4,65 эВ",
                          "Платина (Pt) — 5,65 эВ"}));
    whenOpen(dialog, [how](WorkFunctionDialog* d) {
      d->workFunctionField->setText(QStringLiteral("3.14"));  // not taken
      // By the keyboard: from the field past OK and the automatic button.
      for (int tab = 0; tab < 3; ++tab)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      QCOMPARE(QApplication::focusWidget(), d->metalList);
      QCOMPARE(d->metalList->currentRow(), 0);  // the first, as the list takes the focus
      for (int down = 0; down < 4; ++down)
        QTest::keyClick(d->metalList, Qt::Key_Down);
      if (how == "enter") {
        QTest::keyClick(d->metalList, Qt::Key_Return);
      } else if (how == "double") {
        const QRect item = d->metalList->visualItemRect(d->metalList->currentItem());
        QTest::mouseClick(d->metalList->viewport(), Qt::LeftButton, {}, item.center());
        QTest::mouseDClick(d->metalList->viewport(), Qt::LeftButton, {}, item.center());
      } else {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), d->metalButton);
        QTest::keyClick(d->metalButton, Qt::Key_Return);
      }
    });
    window->onSetWorkFunction();
    QVERIFY(!dialog->isVisible());
    QCOMPARE(dialog->metalList->currentRow(), -1);
    QCOMPARE(window->bench().workFunction(), 4.33);
    QCOMPARE(window->bench().metal(), std::optional{model::Metal::kZinc});
    QCOMPARE(window->bench().workFunctionOrigin(), model::WorkFunctionOrigin::kNamed);
    QVERIFY(window->cathodeLabel->isVisible());
    QCOMPARE(window->cathodeLabel->text(), QStringLiteral("Катод: цинк (Zn)"));

    whenOpen(dialog,
             [](WorkFunctionDialog* d) { QTest::mouseClick(d->drawButton, Qt::LeftButton); });
    window->onSetWorkFunction();
    QVERIFY(!window->bench().metal());
    QVERIFY(!window->cathodeLabel->isVisible());
  }

  // The text stays for the next opening, selected whole when the field
  // takes the focus; the timer keeps ticking while the dialog is open.
  void textKeptAndTicksGoOn() {
    whenOpen(window->workFunctionDialog(), [](WorkFunctionDialog* d) {
      d->workFunctionField->setText(QStringLiteral("3.14"));
      QTest::mouseClick(d->okButton, Qt::LeftButton);
    });
    window->onSetWorkFunction();
    QCOMPARE(window->bench().workFunction(), 3.14);
    const QPoint firstPlace = window->workFunctionDialog()->pos();

    window->sliderPositionField->setValue(1040);
    QCOMPARE(window->voltmeterReadout->text(), QStringLiteral("-5,00 вольт"));  // no tick yet
    window->tickTimer->start();
    QString reading;
    whenOpen(window->workFunctionDialog(), [this, &reading](WorkFunctionDialog* d) {
      QCOMPARE(d->workFunctionField->text(), QStringLiteral("3.14"));
      QVERIFY(d->workFunctionField->hasFocus());
      QCOMPARE(d->workFunctionField->selectedText(), QStringLiteral("3.14"));
      QTRY_VERIFY((reading = window->voltmeterReadout->text()) == QStringLiteral("5,00 вольт"));
      QTest::mouseClick(d->okButton, Qt::LeftButton);
    });
    window->onSetWorkFunction();
    QCOMPARE(reading, QStringLiteral("5,00 вольт"));
    QCOMPARE(window->workFunctionDialog()->pos(), firstPlace);
    window->tickTimer->stop();
  }
};

QTEST_MAIN(TestWorkFunctionDialog)
#include "test_work_function_dialog.moc"
