// SPDX-License-Identifier: GPL-3.0-or-later
// The journal window's plots and report commands, on its pages and menus.
#include "journal_ui/journal_plots.h"

#include <QAction>
#include <QCheckBox>
#include <QMenu>
#include <QMenuBar>
#include <QSignalBlocker>
#include <QTabWidget>

#include "app_info.h"
#include "journal_store/journal_session.h"
#include "journal_ui/journal_actions.h"
#include "journal_ui/journal_window.h"
#include "journal_ui/signature_page.h"
#include "journal_ui/table_page.h"
#include "plots/plot_panel.h"
#include "plots/plot_view.h"
#include "plots/save_dialog.h"
#include "report/report_printer.h"
#include "toolkit/announcer.h"
#include "toolkit/application.h"

namespace journal_ui {
namespace {

// The entry `index` of `choices`, when there is one.
std::optional<texts::TableChoice> chosen(const texts::TableChoices& choices, int index) {
  if (index < 0 || static_cast<std::size_t>(index) >= choices.items.size())
    return std::nullopt;
  return choices.items[static_cast<std::size_t>(index)];
}

QAction* command(QMenu* menu, QAction* before, const QString& text, const QKeySequence& key = {}) {
  auto* action = new QAction(text, menu);
  action->setShortcut(key);
  action->setShortcutContext(Qt::WindowShortcut);
  menu->insertAction(before, action);
  return action;
}

}  // namespace

std::optional<journal::GroupKey> chosenGroup(const JournalWindow& window) {
  const int group = window.curvePage()->currentChoice();
  const auto& groups = window.analysis().groups;
  if (group < 0 || static_cast<std::size_t>(group) >= groups.size())
    return std::nullopt;
  return groups[static_cast<std::size_t>(group)].key;
}

JournalPlots::JournalPlots(JournalWindow& window, journal_store::JournalSession& session)
    : QObject(&window),
      window_(window),
      session_(session),
      curve_(new plots::PlotPanel(window.lexicon(), plots::PlotKind::Curve)),
      saturation_(new plots::PlotPanel(window.lexicon(), plots::PlotKind::Saturation)),
      stopping_(new plots::PlotPanel(window.lexicon(), plots::PlotKind::Stopping)),
      inReport_(new QCheckBox(tr("В отчёт"))) {
  inReport_->setObjectName(QStringLiteral("InReport"));
  inReport_->setToolTip(tr("Печатать эту группу в отчёте (таблица 1-А и её график)"));
  window.curvePage()->addToChoiceRow(inReport_);
  window.curvePage()->addSideWidget(curve_);
  window.intensityPage()->addSideWidget(saturation_);
  window.frequencyPage()->addSideWidget(stopping_);
  buildCommands();
  wire();
  redrawAll();
  updateCommands();
  showInReport();
}

report::ReportContent JournalPlots::report() const {
  window_.signaturePage()->commit();
  const texts::Lexicon& lexicon = window_.lexicon();
  return report::reportOf(lexicon, session_.header(), session_.journal(), options_,
                          app_info::kVersion, report::todayText(lexicon));
}

void JournalPlots::showInReport() {
  const auto key = chosenGroup(window_);
  const QSignalBlocker blocker(inReport_);
  inReport_->setEnabled(key.has_value());
  inReport_->setChecked(!key || !options_.leftOut.contains(*key));
}

void JournalPlots::setInReport(bool in) {
  if (const auto key = chosenGroup(window_)) {
    if (in)
      options_.leftOut.erase(*key);
    else
      options_.leftOut.insert(*key);
  }
}

bool JournalPlots::saveReportPdf(const QString& path, QString& error) const {
  return report::saveReportPdf(window_.lexicon(), report(), path, error);
}

void JournalPlots::buildCommands() {
  JournalActions& actions = window_.actions();
  QMenu* journal = actions.journalMenu;
  const QList<QAction*> items = journal->actions();
  const qsizetype at = items.indexOf(actions.exportCsv) + 1;
  QAction* before = at > 0 && at < items.size() ? items[at] : nullptr;
  journal->insertSeparator(before);
  reportAction = command(journal, before, tr("&Отчёт…"), QKeySequence(Qt::CTRL | Qt::Key_P));
  pdfAction = command(journal, before, tr("Сохранить &PDF…"));
  plotMenu = new QMenu(tr("&График"), window_.menuBar());
  window_.menuBar()->insertMenu(actions.helpMenu->menuAction(), plotMenu);
  pngAction = command(plotMenu, nullptr, tr("Сохранить как &PNG…"));
  svgAction = command(plotMenu, nullptr, tr("Сохранить как &SVG…"));
}

void JournalPlots::wire() {
  using toolkit::guarded;
  connect(&session_, &journal_store::JournalSession::changed, this,
          guarded([this] { redrawAll(); }));
  connect(window_.curvePage(), &TablePage::choiceChanged, this, guarded([this] {
            redrawCurve();
            showInReport();
          }));
  connect(&window_, &JournalWindow::tablesChanged, this, [this] { showInReport(); });
  connect(inReport_, &QCheckBox::toggled, this, [this](bool in) { setInReport(in); });
  connect(window_.intensityPage(), &TablePage::choiceChanged, this,
          guarded([this] { redrawSaturation(); }));
  connect(window_.frequencyPage(), &TablePage::choiceChanged, this,
          guarded([this] { redrawStopping(); }));
  connect(window_.tabs(), &QTabWidget::currentChanged, this, [this] { updateCommands(); });
  connect(reportAction, &QAction::triggered, this,
          guarded([this] { report::previewReport(window_.lexicon(), report(), &window_); }));
  connect(pdfAction, &QAction::triggered, this, guarded([this] { chooseReportPdf(); }));
  for (plots::PlotPanel* plot : {curve_, saturation_, stopping_}) {
    connect(plot->view(), &plots::PlotView::saved, this, [this](const QString& path) {
      window_.showStatus(tr("График записан в %1").arg(path));
      window_.announcer()->say(tr("График сохранён в файл «%1»").arg(path.section(u'/', -1)));
    });
  }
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

void JournalPlots::redrawSaturation() {
  const auto choice = chosen(window_.frequencyChoices(), window_.intensityPage()->currentChoice());
  if (!choice) {
    saturation_->showSaturation(nullptr);
    return;
  }
  const plots::SaturationPlotData data = plots::saturationPlotOf(window_.analysis(), *choice);
  saturation_->showSaturation(&data);
}

void JournalPlots::redrawStopping() {
  const auto choice = chosen(window_.intensityChoices(), window_.frequencyPage()->currentChoice());
  if (!choice) {
    stopping_->showStopping(nullptr);
    return;
  }
  const plots::StoppingPlotData data = plots::stoppingPlotOf(window_.analysis(), *choice);
  stopping_->showStopping(&data);
}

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

void JournalPlots::chooseReportPdf() {
  const QString title = tr("Сохранить отчёт");
  const QString path =
      plots::askSavePath(&window_, title, tr("Документ PDF (*.pdf)"), QStringLiteral("pdf"));
  if (path.isEmpty())
    return;
  QString error;
  if (!saveReportPdf(path, error)) {
    plots::showSaveError(&window_, title, path, error);
    return;
  }
  window_.showStatus(tr("Отчёт записан в %1").arg(path));
  window_.announcer()->say(tr("Отчёт сохранён в файл «%1»").arg(path.section(u'/', -1)));
}

}  // namespace journal_ui
