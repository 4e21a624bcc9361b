// SPDX-License-Identifier: GPL-3.0-or-later
// The journal window's plots: one beside each of tables 1-А, 1-1 and 1-2,
// redrawn after each change of the journal or of a table's choice (never per
// tick), with the commands that save a plot alone and print the report.
#pragma once

#include <QObject>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

#include "report_content/report_content.h"

class QAction;
class QCheckBox;
class QComboBox;
class QLabel;
class QMenu;
class QPrinter;

namespace journal_store {
class JournalSession;
}  // namespace journal_store

namespace plots {
class PlotPanel;
}  // namespace plots

namespace report {
class PdfReport;
class ReportLayout;
}  // namespace report

namespace journal_ui {

class JournalWindow;
class ReportProgress;
class ReportTask;

// The group of table 1-А chosen in `window`, when there is one.
std::optional<journal::GroupKey> chosenGroup(const JournalWindow& window);

class JournalPlots : public QObject {
  Q_OBJECT

 public:
  // Puts the plots into `window`'s pages and its commands into its menus;
  // owned by the window.
  JournalPlots(JournalWindow& window, journal_store::JournalSession& session);
  ~JournalPlots() override;

  plots::PlotPanel* curve() const { return curve_; }
  plots::PlotPanel* saturation() const { return saturation_; }
  plots::PlotPanel* stopping() const { return stopping_; }

  // The report of every table of the journal that gives a result, the
  // groups of table 1-А left out by the student excepted.
  report::ReportContent report() const;
  // "В отчёт" beside the group of table 1-А: whether it is printed.
  QCheckBox* inReport() const { return inReport_; }
  // "Таблицы 1-А:" on the tab "Отчёт": which groups are printed, unless
  // chosen one by one (curves, all, none); and the groups it prints.
  QComboBox* curveTables() const { return curveTables_; }
  QLabel* curveTablesList() const { return curveTablesList_; }
  // Writes it as a PDF at once; false with a reason (Russian) on failure.
  bool saveReportPdf(const QString& path, QString& error) const;
  // The commands' way: the report is laid out, and written to `path` or
  // shown in the print preview, in slices between the window's events, with
  // its progress and a cancel button on the status bar; the status line
  // then says what came of it.
  void startReportPdf(const QString& path);
  void startPreview();
  // The report being made, null when none is.
  ReportTask* task() const { return task_; }
  ReportProgress* progress() const { return progress_; }

  QAction* reportAction;  // "Отчёт…", Ctrl+P
  QAction* pdfAction;     // "Сохранить PDF…"
  QMenu* plotMenu;        // "График"
  QAction* pngAction;     // "Сохранить как PNG…"
  QAction* svgAction;     // "Сохранить как SVG…"

 protected:
  // Closing the window stops a report being made.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void buildCommands();
  void wire();
  void redrawAll();
  void redrawCurve();
  void redrawSaturation();
  void redrawStopping();
  // The plot of the tab in view, null on the table of every point.
  plots::PlotPanel* plotInView() const;
  void updateCommands();
  void chooseReportPdf();
  void showInReport();
  void setInReport(bool in);
  void setCurveTables(int choice);
  // The groups the report gives a table 1-А, on the tab "Отчёт".
  void showCurveTables();
  // Runs `step` until it is done or cancelled, then calls `end` with
  // whether it was done.
  void startTask(std::function<bool()> step, std::function<double()> progress,
                 std::function<void(bool)> end);
  void previewLaidOut();
  void pdfWritten(const QString& path);
  void cancelled();

  JournalWindow& window_;
  journal_store::JournalSession& session_;
  plots::PlotPanel* curve_;
  plots::PlotPanel* saturation_;
  plots::PlotPanel* stopping_;
  QCheckBox* inReport_;
  QComboBox* curveTables_;
  QLabel* curveTablesList_;
  report::ReportOptions options_;
  ReportProgress* progress_;
  ReportTask* task_ = nullptr;
  // What the task makes: a PDF, or a layout for the printer of the preview.
  std::unique_ptr<report::PdfReport> pdf_;
  std::unique_ptr<QPrinter> printer_;
  std::unique_ptr<report::ReportLayout> layout_;
};

}  // namespace journal_ui
