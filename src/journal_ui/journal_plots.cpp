// SPDX-License-Identifier: GPL-3.0-or-later
// The journal window's plots and report commands, on its pages and menus.
#include "journal_ui/journal_plots.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPrinter>
#include <QSignalBlocker>
#include <QStatusBar>
#include <QTabWidget>
#include <QTimer>

#include "app_info.h"
#include "journal_store/journal_session.h"
#include "journal_ui/fit_choice.h"
#include "journal_ui/journal_actions.h"
#include "journal_ui/journal_window.h"
#include "journal_ui/report_progress.h"
#include "journal_ui/report_task.h"
#include "journal_ui/signature_page.h"
#include "journal_ui/table_page.h"
#include "plots/plot_panel.h"
#include "plots/plot_view.h"
#include "plots/save_dialog.h"
#include "report/report_layout.h"
#include "report/report_pdf.h"
#include "report/report_printer.h"
#include "toolkit/announcer.h"
#include "toolkit/application.h"
#include "toolkit/qt_text.h"

namespace journal_ui {
namespace {

// The entry `index` of `choices`, when there is one.
std::optional<texts::TableChoice> chosen(const texts::TableChoices& choices, int index) {
  // Zero to size minus one is valid: with three items, index 2 gives the last one, while 3 and -1
  // give nothing. The sign is tested before the cast to an unsigned type.
  if (index < 0 || static_cast<std::size_t>(index) >= choices.items.size())
    return std::nullopt;
  return choices.items[static_cast<std::size_t>(index)];
}

// Makes an action owned by `menu` and inserts it ahead of `before`; a null `before` appends it at
// the end. The default empty key sequence leaves it without a shortcut.
QAction* command(QMenu* menu, QAction* before, const QString& text, const QKeySequence& key = {}) {
  auto* action = new QAction(text, menu);
  action->setShortcut(key);
  action->setShortcutContext(Qt::WindowShortcut);
  menu->insertAction(before, action);
  return action;
}

}  // namespace

// The curve page's choice is used directly as an index into the analysis groups, so the two must
// keep the same order. The key is returned by value and does not depend on the analysis staying as
// it is.
std::optional<journal::GroupKey> chosenGroup(const JournalWindow& window) {
  const int group = window.curvePage()->currentChoice();
  const auto& groups = window.analysis().groups;
  if (group < 0 || static_cast<std::size_t>(group) >= groups.size())
    return std::nullopt;
  return groups[static_cast<std::size_t>(group)].key;
}

// The order of the steps matters. The combo box is filled before wire(), because adding the first
// items moves its index from -1 to 0 and would otherwise call setCurveTables(). buildCommands()
// comes before wire(), which connects the actions it creates. The last three calls bring the
// plots, the commands and the tick box in line with the window's present state.
JournalPlots::JournalPlots(JournalWindow& window, journal_store::JournalSession& session)
    : QObject(&window),
      window_(window),
      session_(session),
      curve_(new plots::PlotPanel(window.lexicon(), plots::PlotKind::Curve)),
      saturation_(new plots::PlotPanel(window.lexicon(), plots::PlotKind::Saturation)),
      stopping_(new plots::PlotPanel(window.lexicon(), plots::PlotKind::Stopping)),
      inReport_(new QCheckBox(tr("В отчёт"))),
      curveTables_(new QComboBox),
      curveTablesList_(new QLabel),
      progress_(new ReportProgress) {
  inReport_->setObjectName(QStringLiteral("InReport"));
  inReport_->setToolTip(
      tr("Печатать эту группу в отчёте (таблица 1-А и её график); "
         "для всех групп сразу — выбор «Таблицы 1-А» на вкладке «Отчёт»"));
  curveTables_->setObjectName(QStringLiteral("CurveTables"));
  // In the order of report::ReportOptions::Groups.
  curveTables_->addItems({tr("вольт-амперные характеристики"), tr("все группы"), tr("ни одной")});
  curveTables_->setToolTip(
      tr("Какие группы войдут в отчёт своей таблицей 1-А и графиком; "
         "флажок «В отчёт» на вкладке «Таблица 1-А» меняет это для одной "
         "группы"));
  curveTablesList_->setObjectName(QStringLiteral("CurveTablesList"));
  curveTablesList_->setTextFormat(Qt::PlainText);
  curveTablesList_->setWordWrap(true);
  curveTablesList_->setTextInteractionFlags(Qt::TextSelectableByMouse |
                                            Qt::TextSelectableByKeyboard);
  window.signaturePage()->addRow(tr("&Таблицы 1-А:"), curveTables_);
  window.signaturePage()->addRow(QString(), curveTablesList_);
  window.curvePage()->addToChoiceRow(inReport_);
  window.curvePage()->addSideWidget(curve_);
  window.intensityPage()->addSideWidget(saturation_);
  window.frequencyPage()->addSideWidget(stopping_);
  window.statusBar()->insertPermanentWidget(0, progress_);
  // Lets eventFilter() see the window's close event without the window knowing about reports.
  window.installEventFilter(this);
  buildCommands();
  wire();
  new FitChoice(window, session, *stopping_);
  redrawAll();
  updateCommands();
  showInReport();
}

// Defined here, where the report classes and QPrinter are complete types; the header only declares
// them, and unique_ptr needs the full type to delete its object.
JournalPlots::~JournalPlots() = default;

// Cancels a running report when the window gets a close event, then passes the event on to the
// base class, so the close itself is not held back here.
bool JournalPlots::eventFilter(QObject* watched, QEvent* event) {
  if (watched == &window_ && event->type() == QEvent::Close && task_)
    task_->cancel();
  return QObject::eventFilter(watched, event);
}

report::ReportContent JournalPlots::report() const {
  // The signature page is committed before session_.header() is read, so the header used is the
  // one that stands after the commit.
  window_.signaturePage()->commit();
  const texts::Lexicon& lexicon = window_.lexicon();
  return report::reportOf(lexicon, session_.header(), session_.journal(), options_,
                          app_info::kVersion, report::todayText(lexicon));
}

// Sets the box from the options for the chosen group and then refreshes the list on the report
// tab. It runs after a change of group, of tables or of options.
void JournalPlots::showInReport() {
  const int group = window_.curvePage()->currentChoice();
  const auto& groups = window_.analysis().groups;
  const bool any = group >= 0 && static_cast<std::size_t>(group) < groups.size();
  // Without the blocker, setChecked() would emit toggled and reach setInReport(), which would
  // store a personal choice for a group that was merely displayed.
  const QSignalBlocker blocker(inReport_);
  inReport_->setEnabled(any);
  // Without a group the box stays as it stood, ticked: a change a screen
  // reader would hear says nothing.
  inReport_->setChecked(
      !any || report::printsCurveTable(options_, groups[static_cast<std::size_t>(group)]));
  showCurveTables();
}

void JournalPlots::showCurveTables() {
  // Only on its tab in view: a journal opened or recorded into tells a
  // screen reader nothing it does not see.
  if (window_.tabs()->currentWidget() != window_.signaturePage())
    return;
  curveTablesList_->setText(
      toolkit::fromUtf8(report::curveTablesLine(window_.lexicon(), window_.analysis(), options_)));
}

// Stores an explicit yes or no under the group's key, replacing an earlier one. Keying by group
// rather than by row keeps the choice with its group when the list of groups changes. With no
// group chosen nothing is stored.
void JournalPlots::setInReport(bool in) {
  if (const auto key = chosenGroup(window_))
    options_.chosen[*key] = in;
  showInReport();
}

// The combo box index is cast straight to the enum, so the items must stay in the enum's order.
// Example: after one group was ticked by hand, picking the third item, index 2, drops that tick
// along with all other single choices.
void JournalPlots::setCurveTables(int choice) {
  options_.groups = static_cast<report::ReportOptions::Groups>(choice);
  // The choice for all groups is for each of them.
  options_.chosen.clear();
  showInReport();
}

// Builds and writes the whole report in one call, without the task, progress bar or cancel button
// that startReportPdf() uses.
bool JournalPlots::saveReportPdf(const QString& path, QString& error) const {
  return report::saveReportPdf(window_.lexicon(), report(), path, error);
}

// Places the report commands after CSV export and the plot menu before the help menu. It must run
// before wire() and updateCommands(), which use the actions it sets.
void JournalPlots::buildCommands() {
  JournalActions& actions = window_.actions();
  QMenu* journal = actions.journalMenu;
  const QList<QAction*> items = journal->actions();
  // With the menu as JournalActions builds it, export is item 4, so `at` is 5 and `before` is the
  // separator that follows. The result is export, separator, report, PDF, separator, clear. If
  // export were not found, indexOf() would give -1, `at` would be 0 and the new items would go to
  // the end.
  const qsizetype at = items.indexOf(actions.exportCsv) + 1;
  QAction* before = at > 0 && at < items.size() ? items[at] : nullptr;
  journal->insertSeparator(before);
  reportAction = command(journal, before, tr("О&тчёт…"), QKeySequence(Qt::CTRL | Qt::Key_P));
  pdfAction = command(journal, before, tr("Сохранить &PDF…"));
  plotMenu = new QMenu(tr("&График"), window_.menuBar());
  window_.menuBar()->insertMenu(actions.helpMenu->menuAction(), plotMenu);
  pngAction = command(plotMenu, nullptr, tr("Сохранить как &PNG…"));
  svgAction = command(plotMenu, nullptr, tr("Сохранить как &SVG…"));
}

// Connects the sources of change to the narrowest refresh: a journal change redraws all three
// plots, a page's choice redraws its own plot, and a tab change updates the commands and the list
// of groups.
void JournalPlots::wire() {
  using toolkit::guarded;
  connect(&session_, &journal_store::JournalSession::changed, this,
          guarded([this] { redrawAll(); }));
  // The curve page's choice selects both the plotted group and the group the tick box speaks for,
  // so both are refreshed.
  connect(window_.curvePage(), &TablePage::choiceChanged, this, guarded([this] {
            redrawCurve();
            showInReport();
          }));
  connect(&window_, &JournalWindow::tablesChanged, this, [this] { showInReport(); });
  connect(inReport_, &QCheckBox::toggled, this, [this](bool in) { setInReport(in); });
  connect(curveTables_, &QComboBox::currentIndexChanged, this,
          [this](int choice) { setCurveTables(choice); });
  connect(window_.intensityPage(), &TablePage::choiceChanged, this,
          guarded([this] { redrawSaturation(); }));
  connect(window_.frequencyPage(), &TablePage::choiceChanged, this,
          guarded([this] { redrawStopping(); }));
  connect(window_.tabs(), &QTabWidget::currentChanged, this, [this] {
    updateCommands();
    showCurveTables();
  });
  connect(reportAction, &QAction::triggered, this, guarded([this] { startPreview(); }));
  connect(pdfAction, &QAction::triggered, this, guarded([this] { chooseReportPdf(); }));
  // The button only asks the task to cancel; the widgets and pointers are put back by the finished
  // handler in startTask(). `task_` is null when no report is being made.
  connect(progress_, &ReportProgress::cancelled, this, [this] {
    if (task_)
      task_->cancel();
  });
  // The status line gets the full path, while the spoken message gets only the part after the last
  // slash: "/tmp/plots/a.png" is announced as "a.png".
  for (plots::PlotPanel* plot : {curve_, saturation_, stopping_}) {
    connect(plot->view(), &plots::PlotView::saved, this, [this](const QString& path) {
      window_.showStatus(tr("График записан в %1").arg(path));
      window_.announcer()->say(tr("График сохранён в файл «%1»").arg(path.section(u'/', -1)));
    });
  }
  // The plot is looked up when the command is triggered, so it is the one on the tab in front at
  // that moment; on a tab without a plot nothing happens.
  connect(pngAction, &QAction::triggered, this, guarded([this] {
            if (plots::PlotPanel* plot = plotInView())
              plot->view()->exportPng();
          }));
  connect(svgAction, &QAction::triggered, this, guarded([this] {
            if (plots::PlotPanel* plot = plotInView())
              plot->view()->exportSvg();
          }));
}

void JournalPlots::redrawAll() {
  redrawCurve();
  redrawSaturation();
  redrawStopping();
}

// Passes null to the panel when the choice matches no group. Otherwise the plot data is a local
// object, so the pointer handed over is valid only until this method returns.
void JournalPlots::redrawCurve() {
  const int group = window_.curvePage()->currentChoice();
  const auto& groups = window_.analysis().groups;
  if (group < 0 || static_cast<std::size_t>(group) >= groups.size()) {
    curve_->showCurve(nullptr);
    return;
  }
  const plots::CurvePlotData data =
      plots::curvePlotOf(window_.lexicon(), groups[static_cast<std::size_t>(group)]);
  curve_->showCurve(&data);
}

// The pages and the choices cross over: the intensity page is plotted at one fixed frequency, so
// its choice is an index into the frequency choices. redrawStopping() is the mirror case.
void JournalPlots::redrawSaturation() {
  const auto choice = chosen(window_.frequencyChoices(), window_.intensityPage()->currentChoice());
  if (!choice) {
    saturation_->showSaturation(nullptr);
    return;
  }
  const plots::SaturationPlotData data = plots::saturationPlotOf(window_.analysis(), *choice);
  saturation_->showSaturation(&data);
}

// The frequency page shows one series at one intensity, so its choice is an index into the
// intensity choices, the same list FitChoice::tableGroups() reads. Both must use it alike, or a
// click on a plotted point would be looked up in other groups than those drawn.
void JournalPlots::redrawStopping() {
  const auto choice = chosen(window_.intensityChoices(), window_.frequencyPage()->currentChoice());
  if (!choice) {
    stopping_->showStopping(nullptr);
    return;
  }
  const plots::StoppingPlotData data = plots::stoppingPlotOf(window_.analysis(), *choice);
  stopping_->showStopping(&data);
}

// Compares the front tab with the three pages that carry a plot. Any other tab gives null, which
// updateCommands() turns into disabled save commands.
plots::PlotPanel* JournalPlots::plotInView() const {
  QWidget* page = window_.tabs()->currentWidget();
  if (page == window_.curvePage())
    return curve_;
  if (page == window_.intensityPage())
    return saturation_;
  if (page == window_.frequencyPage())
    return stopping_;
  return nullptr;
}

void JournalPlots::updateCommands() {
  const bool plot = plotInView() != nullptr;
  pngAction->setEnabled(plot);
  svgAction->setEnabled(plot);
}

// An empty path from the dialog means there is nothing to write, so no report is started.
void JournalPlots::chooseReportPdf() {
  const QString path = plots::askSavePath(&window_, tr("Сохранить отчёт"),
                                          tr("Документ PDF (*.pdf)"), QStringLiteral("pdf"));
  if (!path.isEmpty())
    startReportPdf(path);
}

// Runs one report at a time: `task_` is overwritten here, so callers must check that it is null
// first. Both report commands stay disabled until the task finishes. The signals are connected
// before start(), so that no progress or finish can be missed.
void JournalPlots::startTask(std::function<bool()> step, std::function<double()> progress,
                             std::function<void(bool)> end) {
  task_ = new ReportTask(std::move(step), std::move(progress), this);
  connect(task_, &ReportTask::progressed, progress_, &ReportProgress::setFraction);
  connect(task_, &ReportTask::finished, this, [this, end = std::move(end)](bool done) {
    progress_->end();
    // This handler runs inside a signal of the task itself, so the task is deleted later, from the
    // event loop, and not at once. That also keeps the stored `end` alive while it runs. `task_`
    // is cleared and the commands enabled before `end` is called, so `end` finds the object idle
    // again.
    task_->deleteLater();
    task_ = nullptr;
    reportAction->setEnabled(true);
    pdfAction->setEnabled(true);
    end(done);
  });
  reportAction->setEnabled(false);
  pdfAction->setEnabled(false);
  progress_->begin();
  window_.showStatus(tr("Отчёт готовится…"));
  window_.announcer()->say(tr("Отчёт готовится"));
  task_->start();
}

// Ignores the request while another report is in progress. The PdfReport is created before the
// task starts because each step and each progress query dereferences `pdf_`.
void JournalPlots::startReportPdf(const QString& path) {
  if (task_)
    return;
  pdf_ = std::make_unique<report::PdfReport>(window_.lexicon(), report(), path);
  startTask([this] { return pdf_->step(); }, [this] { return pdf_->progress(); },
            [this, path](bool done) {
              if (done)
                pdfWritten(path);
              else
                cancelled();
              // Released last, since pdfWritten() still reads the outcome and the error text from
              // it.
              pdf_.reset();
            });
}

// A task that ran to its end may still have failed to write the file, so written() decides between
// the error dialog and the success message.
void JournalPlots::pdfWritten(const QString& path) {
  if (!pdf_->written()) {
    window_.showStatus(tr("Отчёт не записан"));
    plots::showSaveError(&window_, tr("Сохранить отчёт"), path, pdf_->error());
    return;
  }
  window_.showStatus(tr("Отчёт записан в %1").arg(path));
  window_.announcer()->say(tr("Отчёт сохранён в файл «%1»").arg(path.section(u'/', -1)));
}

// Like startReportPdf(), it does nothing while a task exists. The printer gets its page and report
// settings before the layout is built on it, and the same `content` serves both, so they describe
// one state of the journal.
void JournalPlots::startPreview() {
  if (task_)
    return;
  const report::ReportContent content = report();
  printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
  report::setReportPage(*printer_);
  report::setReportPrinter(*printer_, content);
  layout_ = std::make_unique<report::ReportLayout>(window_.lexicon(), content, *printer_);
  startTask([this] { return layout_->layOutNext(); }, [this] { return layout_->progress(); },
            [this](bool done) {
              if (!done) {
                cancelled();
                // The layout was built on the printer, so it is released before it, here and in
                // previewLaidOut().
                layout_.reset();
                printer_.reset();
                return;
              }
              // The preview's own loop runs once this slice has returned.
              QTimer::singleShot(0, this, toolkit::guarded([this] { previewLaidOut(); }));
            });
}

// Reports the page count and opens the preview. The layout and the printer must live until
// previewReport() returns, as it is given references to both.
void JournalPlots::previewLaidOut() {
  window_.showStatus(tr("Отчёт готов: %1 стр.").arg(layout_->pageCount()));
  report::previewReport(*layout_, *printer_, &window_);
  layout_.reset();
  printer_.reset();
}

// Shared ending of a cancelled PDF and a cancelled preview; the callers release their own objects
// afterwards.
void JournalPlots::cancelled() {
  window_.showStatus(tr("Отчёт отменён"));
  window_.announcer()->say(tr("Отчёт отменён"));
}

}  // namespace journal_ui
