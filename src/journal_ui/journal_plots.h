// SPDX-License-Identifier: GPL-3.0-or-later
// The journal window's plots: one beside each of tables 1-А, 1-1 and 1-2,
// redrawn after each change of the journal or of a table's choice (never per
// tick), with the commands that save a plot alone and print the report.
#pragma once

#include <QObject>
#include <QString>
#include <optional>

#include "report_content/report_content.h"

class QAction;
class QCheckBox;
class QMenu;

namespace journal_store {
class JournalSession;
}  // namespace journal_store

namespace plots {
class PlotPanel;
}  // namespace plots

namespace journal_ui {

class JournalWindow;

// The group of table 1-А chosen in `window`, when there is one.
std::optional<journal::GroupKey> chosenGroup(const JournalWindow& window);

class JournalPlots : public QObject {
  Q_OBJECT

 public:
  // Puts the plots into `window`'s pages and its commands into its menus;
  // owned by the window.
  JournalPlots(JournalWindow& window, journal_store::JournalSession& session);

  plots::PlotPanel* curve() const { return curve_; }
  plots::PlotPanel* saturation() const { return saturation_; }
  plots::PlotPanel* stopping() const { return stopping_; }

  // The report of every table of the journal that gives a result, the
  // groups of table 1-А left out by the student excepted.
  report::ReportContent report() const;
  // "В отчёт" beside the group of table 1-А: whether it is printed.
  QCheckBox* inReport() const { return inReport_; }
  // Writes it as a PDF; false with a reason (Russian) on failure.
  // The status line then says where it went.
  bool saveReportPdf(const QString& path, QString& error) const;

  QAction* reportAction;  // "Отчёт…", Ctrl+P
  QAction* pdfAction;     // "Сохранить PDF…"
  QMenu* plotMenu;        // "График"
  QAction* pngAction;     // "Сохранить как PNG…"
  QAction* svgAction;     // "Сохранить как SVG…"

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

  JournalWindow& window_;
  journal_store::JournalSession& session_;
  plots::PlotPanel* curve_;
  plots::PlotPanel* saturation_;
  plots::PlotPanel* stopping_;
  QCheckBox* inReport_;
  report::ReportOptions options_;
};

}  // namespace journal_ui
