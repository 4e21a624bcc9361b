// SPDX-License-Identifier: GPL-3.0-or-later
// The journal window's plots: one beside each of tables 1-А, 1-1 and 1-2,
// redrawn after each change of the journal or of a table's choice (never per
// tick), with the commands that save a plot alone and print the report.
#pragma once

#include <QObject>
#include <QString>

#include "report/report_content.h"

class QAction;
class QMenu;

namespace journal_store {
class JournalSession;
}  // namespace journal_store

namespace plots {
class PlotPanel;
}  // namespace plots

namespace journal_ui {

class JournalWindow;

class JournalPlots : public QObject {
  Q_OBJECT

 public:
  // Puts the plots into `window`'s pages and its commands into its menus;
  // owned by the window.
  JournalPlots(JournalWindow& window, journal_store::JournalSession& session);

  plots::PlotPanel* curve() const { return curve_; }
  plots::PlotPanel* saturation() const { return saturation_; }
  plots::PlotPanel* stopping() const { return stopping_; }

  // The report of the tables as the window shows them now.
  report::ReportContent report() const;
  // Writes it as a PDF; false with a reason (Russian) on failure.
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

  JournalWindow& window_;
  journal_store::JournalSession& session_;
  plots::PlotPanel* curve_;
  plots::PlotPanel* saturation_;
  plots::PlotPanel* stopping_;
};

}  // namespace journal_ui
