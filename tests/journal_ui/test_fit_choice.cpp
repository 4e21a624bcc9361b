// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of a stopping voltage left out of the fit through the journal
// window: by the keyboard on table 1-2 and by a click on its point, what
// the table, the plot, the fit and a reader then say, its undo and redo, and
// the choice written to the journal's file and read back to the same fit.
#include <QAction>
#include <QLabel>
#include <QTabWidget>
#include <QtTest>

#include "fit/planck_fit.h"
#include "journal/journal_analysis.h"
#include "journal_store/journal_session.h"
#include "journal_ui/fit_choice.h"
#include "journal_ui/journal_actions.h"
#include "journal_ui/journal_table_view.h"
#include "journal_ui/journal_window.h"
#include "journal_ui/table_page.h"
#include "lexicons.h"
#include "plot_data/plot_data.h"
#include "plot_probe.h"
#include "plots/plot_panel.h"
#include "plots/plot_view.h"
#include "plots/results_label.h"
#include "sample_journal.h"
#include "temp_home.h"
#include "texts/journal_tables.h"
#include "toolkit/announcer.h"
#include "toolkit/qt_text.h"

using test_support::kRussian;

namespace {

constexpr double kWorkFunction = 2.0;
const journal::GroupKey k1200{1, 100, 1200};
const journal::GroupKey k1500{1, 100, 1500};

// The fit of table 1-2 (series 1, 100 mW/m²) of `j` as the window makes it.
fit::PlanckFit fitOf(const journal::Journal& j) {
  const journal::Analysis analysis = journal::analyseJournal(j);
  const texts::TableChoices choices = texts::intensityChoices(kRussian, analysis);
  return *plots::stoppingPlotOf(analysis, choices.items.front()).outcome.fit;
}

}  // namespace

class TestFitChoice : public QObject {
  Q_OBJECT

  std::unique_ptr<journal_ui_test::TempHome> home;
  std::unique_ptr<journal_store::JournalSession> session;
  std::unique_ptr<journal_ui::JournalWindow> window;
  journal_ui::FitChoice* choice = nullptr;
  plots::PlotPanel* plot = nullptr;

 private slots:
  void initTestCase() { QCoreApplication::setApplicationName(QStringLiteral("photoeffect")); }
  void init() {
    home = std::make_unique<journal_ui_test::TempHome>();
    session = std::make_unique<journal_store::JournalSession>(kRussian, 5);
    for (const std::int32_t f : {600, 800, 1000, 1200, 1500}) {
      const std::int32_t zero = plots_test::lastZeroPosition(f, kWorkFunction);
      for (const std::int32_t position : {zero, zero + 1, 1040}) {
        const model::BenchSettings s = plots_test::settingsOf(100, f, position);
        session->record(s, model::readingsFor(s, kWorkFunction));
      }
    }
    window = std::make_unique<journal_ui::JournalWindow>(kRussian, *session);
    choice = window->findChild<journal_ui::FitChoice*>();
    plot = window->frequencyPage()->findChild<plots::PlotPanel*>();
    QVERIFY(choice && plot);
    window->show();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    window->tabs()->setCurrentWidget(window->frequencyPage());
  }
  void cleanup() {
    window.reset();
    session.reset();
    home.reset();
  }

  // Ctrl+E on the row of 1200 THz: its row says "нет", the plot draws it
  // apart, the fit and its results go without it, the status line and a
  // reader are told; the command now brings it back.
  void keyboardLeavesOutTheCurrentRow() {
    const fit::PlanckFit all = fitOf(session->journal());
    journal_ui::JournalTableView* view = window->frequencyPage()->view();
    view->setFocus();
    view->setCurrentIndex(view->model()->index(0, 0));
    QVERIFY(!choice->action()->isEnabled());  // the threshold's row
    view->setCurrentIndex(view->model()->index(4, 0));
    QVERIFY(choice->action()->isEnabled());
    QCOMPARE(choice->action()->text(), QStringLiteral("&Исключить из подгонки"));
    QTest::keyClick(view, Qt::Key_E, Qt::ControlModifier);

    QCOMPARE(session->journal().outOfFit(), std::set<journal::GroupKey>{k1200});
    QCOMPARE(session->journal().points().size(), std::size_t{15});
    QCOMPARE(view->currentIndex().row(), 4);
    QCOMPARE(view->model()->index(4, 5).data().toString(), QStringLiteral("нет"));
    QCOMPARE(view->model()->index(3, 5).data().toString(), QStringLiteral("да"));
    QCOMPARE(choice->action()->text(), QStringLiteral("&Вернуть в подгонку"));
    QCOMPARE(window->announcer()->message(), QStringLiteral("1200 ТГц исключено из подгонки"));

    const fit::PlanckFit without = fitOf(session->journal());
    QCOMPARE(without.points, 4);
    QVERIFY(without.planck != all.planck);
    const QChart& chart = *plot->view()->chart();
    QCOMPARE(plots_test::pointsOf(chart, plots::PlotRole::StoppingPoints).size(), 4);
    const QList<QPointF> apart = plots_test::pointsOf(chart, plots::PlotRole::OutOfFit);
    QCOMPARE(apart.size(), 1);
    QCOMPARE(apart.front().x(), 1200.0);
    const journal::Analysis analysis = journal::analyseJournal(session->journal());
    const std::vector<std::string> lines = plots::planckLines(
        kRussian,
        plots::stoppingPlotOf(analysis, texts::intensityChoices(kRussian, analysis).items.front()));
    QVERIFY(std::find(lines.begin(), lines.end(), "Не в подгонке: 1200 ТГц") != lines.end());
    for (const std::string& line : lines)
      QVERIFY2(plot->results()->text().contains(
                   toolkit::keepUnitsWithNumbers(QString::fromStdString(line))),
               line.c_str());

    // The same key brings it back.
    QTest::keyClick(view, Qt::Key_E, Qt::ControlModifier);
    QVERIFY(session->journal().outOfFit().empty());
    QCOMPARE(fitOf(session->journal()).planck, all.planck);
    QCOMPARE(window->announcer()->message(), QStringLiteral("1200 ТГц снова в подгонке"));
  }

  // Undo and redo take the choice back and forth, and say which frequency.
  void undoAndRedoSayTheFrequency() {
    QVERIFY(choice->toggle(k1200));
    window->actions().undo->trigger();
    QVERIFY(session->journal().outOfFit().empty());
    QCOMPARE(window->announcer()->message(), QStringLiteral("Отменено: 1200 ТГц снова в подгонке"));
    window->actions().redo->trigger();
    QCOMPARE(session->journal().outOfFit(), std::set<journal::GroupKey>{k1200});
    QCOMPARE(window->announcer()->message(), QStringLiteral("Возвращено: 1200 ТГц вне подгонки"));
  }

  // A click on a point of the plot leaves it out, a click on the hollow one
  // brings it back.
  void clickOnThePlotsPoint() {
    emit plot->pointClicked(1500.0);
    QCOMPARE(session->journal().outOfFit(), std::set<journal::GroupKey>{k1500});
    emit plot->pointClicked(1500.0);
    QVERIFY(session->journal().outOfFit().empty());
    emit plot->pointClicked(1234.0);  // no point there
    QVERIFY(session->journal().outOfFit().empty());
  }

  // The journal's file keeps the choice and its undo: read back, it gives
  // the same journal and the same fit.
  void theFileGivesTheSameFit() {
    QVERIFY(choice->toggle(k1200));
    QVERIFY(choice->toggle(k1500));
    window->actions().undo->trigger();
    const journal::JournalRead read = journal_ui_test::readJournal(session->filePath());
    QVERIFY2(read.ok, read.error.c_str());
    QCOMPARE(read.journal.outOfFit(), std::set<journal::GroupKey>{k1200});
    QVERIFY(read.journal == session->journal());
    QCOMPARE(fitOf(read.journal).planck, fitOf(session->journal()).planck);
    QCOMPARE(fitOf(read.journal).points, 4);
  }
};

QTEST_MAIN(TestFitChoice)
#include "test_fit_choice.moc"
