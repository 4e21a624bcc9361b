// SPDX-License-Identifier: GPL-3.0-or-later
// The journal window's plots: one beside each of tables 1-А, 1-1 and 1-2,
// redrawn after each change of the journal or of a table's choice (never per
// tick), with the commands that save a plot alone and print the report.
#pragma once

#include <QObject>
#include <QString>

#include "journal_ui/report_content.h"

class QAction;
class QMenu;

namespace journal_ui {

class JournalSession;
class JournalWindow;
class PlotPanel;

class JournalPlots : public QObject {
  Q_OBJECT

 public:
  // Puts the plots into `window`'s pages and its commands into its menus;
  // owned by the window.
  JournalPlots(JournalWindow& window, JournalSession& session);

  PlotPanel* curve() const { return curve_; }
  PlotPanel* saturation() const { return saturation_; }
  PlotPanel* stopping() const { return stopping_; }

  // The report of the tables as the window shows them now.
  ReportContent report() const;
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
  PlotPanel* plotInView() const;
  void updateCommands();
  void chooseReportPdf();

  JournalWindow& window_;
  JournalSession& session_;
  PlotPanel* curve_;
  PlotPanel* saturation_;
  PlotPanel* stopping_;
};

}  // namespace journal_ui
