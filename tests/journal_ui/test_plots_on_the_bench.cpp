// SPDX-License-Identifier: GPL-3.0-or-later
// The plots through the program as a student uses it: the work function set
// to 2 eV through the dialog, the stopping voltage found at five frequencies
// by stepping the slider until the microammeter shows a current, each pair
// of readings recorded with Ctrl+R, and Planck's constant and the work
// function read off the results the journal window shows.
#include <QAction>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QtTest>

#include "journal_store/journal_session.h"
#include "journal_ui/journal_plots.h"
#include "journal_ui/journal_window.h"
#include "journal_ui/table_page.h"
#include "lexicons.h"
#include "modal_driver.h"
#include "plot_probe.h"
#include "plots/plot_panel.h"
#include "plots/plot_view.h"
#include "plots/results_label.h"
#include "shell/bench_journal.h"
#include "shell/bench_window.h"
#include "shell/work_function_dialog.h"
#include "temp_home.h"
#include "toolkit/bit_btn.h"
#include "toolkit/edit.h"
#include "toolkit/label.h"
#include "toolkit/radio_group.h"
#include "toolkit/spin_edit.h"

using test_support::kRussian;

using shell::BenchWindow;

namespace {

const QString kNoCurrent = QStringLiteral("0,000  мкА");

// A number written with a decimal comma and a power of ten in superscript
// digits ("6,620", "⁻³⁴") as a double.
double valueOf(QString mantissa, const QString& power) {
  static const QString kDigits = QStringLiteral("⁰¹²³⁴⁵⁶⁷⁸⁹");
  QString exponent;
  for (const QChar c : power)
    exponent += c == QChar(0x207B) ? QStringLiteral("-") : QString::number(kDigits.indexOf(c));
  return mantissa.replace(',', '.').toDouble() * std::pow(10.0, exponent.toInt());
}

}  // namespace

class TestPlotsOnTheBench : public QObject {
  Q_OBJECT

  std::unique_ptr<journal_ui_test::TempHome> home;
  std::unique_ptr<BenchWindow> window;
  shell::BenchJournal* bench = nullptr;  // owned by the window

  void setWorkFunctionThroughTheDialog(const QString& text) {
    journal_ui_test::whenModal([text](QWidget* modal) {
      auto* dialog = qobject_cast<shell::WorkFunctionDialog*>(modal);
      QVERIFY(dialog != nullptr);
      dialog->workFunctionField->setText(text);
      dialog->okButton->click();
    });
    window->setWorkFunctionButton->click();
  }

  // The microammeter after a tick.
  QString microammeter() {
    window->tick();
    return window->microammeterReadout->text();
  }

  void stepSlider(int key) {
    QTest::keyClick(window->sliderPositionField->editor(), static_cast<Qt::Key>(key));
  }

  void recordWithCtrlR() {
    QTest::keyClick(window->sliderPositionField->editor(), Qt::Key_R, Qt::ControlModifier);
  }

  // From the slider's left end, steps up until the current appears, then
  // records the last position without it and the first with it.
  void recordStoppingVoltage(int frequency) {
    window->frequencyField->setValue(frequency);
    window->sliderPositionField->setValue(0);
    QCOMPARE(microammeter(), kNoCurrent);
    while (window->sliderPositionField->value() < 1040 && microammeter() == kNoCurrent)
      stepSlider(Qt::Key_Up);
    QVERIFY(window->sliderPositionField->value() < 1040);
    stepSlider(Qt::Key_Down);
    QCOMPARE(microammeter(), kNoCurrent);
    recordWithCtrlR();
    stepSlider(Qt::Key_Up);
    QVERIFY(microammeter() != kNoCurrent);
    recordWithCtrlR();
  }

 private slots:
  void initTestCase() { QCoreApplication::setApplicationName(QStringLiteral("photoeffect")); }
  void init() {
    home = std::make_unique<journal_ui_test::TempHome>();
    window = std::make_unique<BenchWindow>(kRussian, std::uint64_t{77});
    window->tickTimer->stop();
    bench = new shell::BenchJournal(*window);
  }
  void cleanup() {
    window.reset();
    home.reset();
  }

  void planckConstantFromFiveFrequencies();
};

void TestPlotsOnTheBench::planckConstantFromFiveFrequencies() {
  window->show();
  window->activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(window.get()));
  setWorkFunctionThroughTheDialog(QStringLiteral("2"));
  QTRY_COMPARE(window->bench().workFunction(), 2.0);
  window->activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(window.get()));
  QTest::mouseClick(window->lightSwitch->item(0), Qt::LeftButton);
  window->intensityField->setValue(100);
  window->sliderPositionField->editor()->setFocus();
  for (const int frequency : {600, 825, 1050, 1275, 1500})
    recordStoppingVoltage(frequency);
  QCOMPARE(bench->session().journal().points().size(), 10U);

  QTest::keyClick(window->sliderPositionField->editor(), Qt::Key_J, Qt::ControlModifier);
  journal_ui::JournalWindow* window = bench->window();
  QVERIFY(window != nullptr);
  auto* plots = window->findChild<journal_ui::JournalPlots*>();
  QVERIFY(plots != nullptr);
  window->tabs()->setCurrentWidget(window->frequencyPage());
  QCOMPARE(
      plots_test::pointsOf(*plots->stopping()->view()->chart(), plots::PlotRole::StoppingPoints)
          .size(),
      5);

  const QString results = plots->stopping()->results()->text();
  // A unit after a number is held to it by a no-break space.
  const QRegularExpression h(QStringLiteral("h = \\((\\d+,\\d+)\\s± \\d+,\\d+\\)·10(\\S+)\\sДж·с"),
                             QRegularExpression::UseUnicodePropertiesOption);
  const QRegularExpression w(QStringLiteral("A = \\((\\d+,\\d+)\\s± \\d+,\\d+\\) эВ"),
                             QRegularExpression::UseUnicodePropertiesOption);
  const QRegularExpressionMatch hm = h.match(results);
  const QRegularExpressionMatch wm = w.match(results);
  QVERIFY2(hm.hasMatch() && wm.hasMatch(), qPrintable(results));
  const double planck = valueOf(hm.captured(1), hm.captured(2));
  const double workFunction = valueOf(wm.captured(1), QString());
  QVERIFY2(std::abs(planck - 6.626e-34) < 0.01 * 6.626e-34, qPrintable(results));
  QVERIFY2(std::abs(workFunction - 2.0) < 0.03, qPrintable(results));
}

QTEST_MAIN(TestPlotsOnTheBench)
#include "test_plots_on_the_bench.moc"
