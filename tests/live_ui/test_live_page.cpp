// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of the tab "Характеристика" on the running bench: along a slider
// sweep its curve holds the meters' readings as the main window showed them
// tick by tick and nothing beyond the slider, the recorded points ring over
// it, the journal's plots follow each record, a new light or cathode starts
// it anew, and a teacher's configuration folder turns the curve off.
#include <QDir>
#include <QLabel>
#include <QTabWidget>
#include <QtTest>
#include <map>

#include "journal_store/journal_session.h"
#include "journal_ui/journal_window.h"
#include "lexicons.h"
#include "live_ui/live_curve_view.h"
#include "live_ui/live_page.h"
#include "plots/plot_panel.h"
#include "plots/results_label.h"
#include "shell/bench_journal.h"
#include "shell/bench_window.h"
#include "shell/classroom_settings.h"
#include "shown_units.h"
#include "temp_home.h"
#include "toolkit/label.h"
#include "toolkit/qt_text.h"
#include "toolkit/radio_group.h"
#include "toolkit/spin_edit.h"

using test_support::kRussian;

namespace {

// A reading's number as the meter's text shows it, to `decimals` places:
// "2,141  мкА" gives 2.141.
double shownNumber(const QString& text, int decimals) {
  const std::string digits = text.section(u' ', 0, 0).toStdString();
  const long double scale = decimals == 2 ? 100.0L : 1000.0L;
  return static_cast<double>(static_cast<long double>(test_support::shownUnits(digits)) / scale);
}

}  // namespace

class TestLivePage : public QObject {
  Q_OBJECT

  std::unique_ptr<journal_ui_test::TempHome> home;
  std::unique_ptr<shell::BenchWindow> window;
  shell::BenchJournal* journal = nullptr;

  live_ui::LivePage* openLivePage() {
    journal->showJournal();
    QWidget* page = journal->window()->findChild<live_ui::LivePage*>();
    journal->window()->tabs()->setCurrentWidget(page);
    return static_cast<live_ui::LivePage*>(page);
  }

  void lightAt(int intensity, int frequency) {
    window->intensityField->setValue(intensity);
    window->frequencyField->setValue(frequency);
    window->lightSwitch->setItemIndex(0);
  }

 private slots:
  void init() {
    home = std::make_unique<journal_ui_test::TempHome>();
    window = std::make_unique<shell::BenchWindow>(kRussian, 42);
    window->tickTimer->stop();
    window->bench().setWorkFunction(2.0);
  }
  void cleanup() {
    window.reset();
    home.reset();
  }

  // A sweep up from the left end, a jump, and a way back: at every tick the
  // curve's place holds the numbers the readouts showed, and it holds no
  // place the slider did not reach, however near.
  void curveIsTheMetersAlongASweep() {
    journal = new shell::BenchJournal(*window, home->journals());
    lightAt(100, 1000);
    std::map<int, std::pair<double, double>> shown;  // by slider place: volts, microamps
    std::vector<int> sweep;
    for (int p = 280; p <= 320; p += 2)
      sweep.push_back(p);
    for (int p : {520, 623, 624, 1040, 700, 301})
      sweep.push_back(p);
    for (const int p : sweep) {
      window->sliderPositionField->setValue(p);
      window->tick();
      shown[p] = {shownNumber(window->voltmeterReadout->text(), 2),
                  shownNumber(window->microammeterReadout->text(), 3)};
    }
    live_ui::LivePage* page = openLivePage();
    page->refresh();
    const live::LivePlot& plot = page->curveView()->plot();
    QCOMPARE(plot.title, std::string("Характеристика: Серия 1, 100 мВт/м², 1000 ТГц"));
    QCOMPARE(plot.seen.size(), shown.size());
    auto expected = shown.begin();
    for (const plots::PlotPoint& p : plot.seen) {
      QCOMPARE(p.x, expected->second.first);
      QCOMPARE(p.y, expected->second.second);
      ++expected;
    }
    QCOMPARE(plot.latest->y, shown.at(301).second);
    QVERIFY(plot.recorded.empty());
    QCOMPARE(page->curveView()->accessibleDescription(), QString::fromStdString(plot.summary));

    // A record rings its point, and the journal's plots take it at once.
    window->sliderPositionField->setValue(1040);
    window->tick();
    journal->record();
    QCOMPARE(page->curveView()->plot().recorded.size(), std::size_t{1});
    QCOMPARE(page->curveView()->plot().recorded.front().y, 3.141);
    const live::JournalViews views =
        live::journalViewsOf(kRussian, window->liveCurve()->key(), journal->session().journal());
    QCOMPARE(views.saturation.points.size(), std::size_t{1});
    QCOMPARE(page->saturation()->results()->text(),
             toolkit::keepUnitsWithNumbers(QString::fromStdString(
                 plots::saturationLine(kRussian, views.saturation.outcome))));
    QVERIFY(page->saturation()->results()->text().startsWith(QStringLiteral("k = ")));

    // The tick repaints nothing new while nothing changes.
    page->refresh();
    const std::uint64_t revision = window->liveCurve()->revision();
    window->tick();
    QCOMPARE(window->liveCurve()->revision(), revision);
  }

  // Another frequency, another light, or a new work function starts the
  // curve anew; a paused bench's meters go on feeding it.
  void startsAnewAndFollowsAPausedBench() {
    journal = new shell::BenchJournal(*window, home->journals());
    lightAt(100, 1000);
    for (int p = 0; p < 10; ++p) {
      window->sliderPositionField->setValue(p);
      window->tick();
    }
    QCOMPARE(window->liveCurve()->count(), 10);
    window->frequencyField->setValue(1100);
    window->tick();
    QCOMPARE(window->liveCurve()->count(), 1);
    window->bench().setWorkFunction(2.5);
    window->tick();
    QCOMPARE(window->liveCurve()->count(), 1);
    window->scene().setPaused(true);
    window->sliderPositionField->setValue(500);
    window->tick();
    QCOMPARE(window->liveCurve()->count(), 2);
  }

  // The teacher's /etc/xdg holds the curve off whatever the student's own
  // folder says; the tab then says so and keeps the journal's plots, and the
  // bench gathers nothing.
  void teachersFolderTurnsItOff() {
    QTemporaryDir system;
    const QString conf = system.filePath("photoeffect/photoeffect.conf");
    QDir().mkpath(QFileInfo(conf).path());
    {
      QFile f(conf);
      QVERIFY(f.open(QIODevice::WriteOnly));
      f.write("[teacher]\nlive-curve=Off\n");
    }
    QDir().mkpath(home->config() + "/photoeffect");
    {
      QFile f(home->config() + "/photoeffect/photoeffect.conf");
      QVERIFY(f.open(QIODevice::WriteOnly));
      f.write("[teacher]\nlive-curve=on\n");
    }
    QVERIFY(shell::liveCurveAllowed());  // the system's folder is not read yet
    qputenv("XDG_CONFIG_DIRS", QFile::encodeName(system.path()));
    QStringList offBy;
    QVERIFY(!shell::liveCurveAllowed(&offBy));
    QCOMPARE(offBy, QStringList{conf});
    qunsetenv("XDG_CONFIG_DIRS");
    for (const char* value : {"off", "no", "FALSE", " 0 "})
      QVERIFY(shell::turnsOff(QString::fromLatin1(value)));
    for (const char* value : {"on", "", "yes", "1"})
      QVERIFY(!shell::turnsOff(QString::fromLatin1(value)));

    window->setLiveCurveOn(false);
    journal = new shell::BenchJournal(*window, home->journals());
    QVERIFY(!window->liveCurve());
    live_ui::LivePage* page = openLivePage();
    QVERIFY(!page->curveView());
    QVERIFY(page->note()->text().startsWith(QStringLiteral("Живая характеристика отключена")));
    QCOMPARE(journal->window()->tabs()->tabText(journal->window()->tabs()->count() - 1),
             QStringLiteral("Характеристика"));
  }
};

QTEST_MAIN(TestLivePage)
#include "test_live_page.moc"
