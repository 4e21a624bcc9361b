// SPDX-License-Identifier: GPL-3.0-or-later
// Gathering the report's tables, plots and results from the journal.
#include "report/report_content.h"

#include <QCoreApplication>
#include <algorithm>
#include <utility>

namespace report {
namespace {

// A text of the report in the run's language, as UTF-8.
std::string translated(const char* source) {
  return QCoreApplication::translate("report::ReportContent", source).toStdString();
}

bool holds(const std::vector<texts::TableChoice>& items,
           const std::optional<texts::TableChoice>& choice) {
  return choice && std::find(items.begin(), items.end(), *choice) != items.end();
}

void addCurve(ReportContent& report, const std::vector<journal::Point>& points,
              const journal::Analysis& analysis, std::optional<std::size_t> group) {
  report.curve.heading =
      translated(QT_TRANSLATE_NOOP("report::ReportContent", "Таблица 1-А. Фототок от напряжения"));
  if (!group || *group >= analysis.groups.size())
    return;
  const journal::CurveGroup& g = analysis.groups[*group];
  report.curve = {report.curve.heading, texts::groupTitle(g.key), false,
                  texts::curveTable(points, g)};
  report.curvePlot = plots::curvePlotOf(g);
}

void addSaturation(ReportContent& report, const journal::Analysis& analysis,
                   const std::optional<texts::TableChoice>& choice) {
  report.saturation.heading = translated(QT_TRANSLATE_NOOP(
      "report::ReportContent", "Таблица 1-1. Фототок насыщения от интенсивности"));
  plots::SaturationPlotData plot;
  if (holds(texts::frequencyChoices(analysis).items, choice)) {
    report.saturation.subject = choice->title;
    report.saturation.empty = false;
    report.saturation.table = texts::intensityTable(analysis, choice->series, choice->value);
    plot = plots::saturationPlotOf(analysis, *choice);
    report.saturationPlot = plot;
  } else {
    plot.outcome = fit::fitSaturation({});
  }
  report.slopeLine = plots::saturationLine(plot.outcome);
}

void addStopping(ReportContent& report, const journal::Analysis& analysis,
                 const std::optional<texts::TableChoice>& choice) {
  report.stopping.heading = translated(QT_TRANSLATE_NOOP(
      "report::ReportContent", "Таблица 1-2. Задерживающее напряжение от частоты"));
  plots::StoppingPlotData plot;
  if (holds(texts::intensityChoices(analysis).items, choice)) {
    report.stopping.subject = choice->title;
    report.stopping.empty = false;
    report.stopping.table = texts::frequencyTable(analysis, choice->series, choice->value);
    plot = plots::stoppingPlotOf(analysis, *choice);
    report.stoppingPlot = plot;
  } else {
    plot.outcome = fit::fitPlanck({});
  }
  report.results = plots::planckLines(plot.outcome);
}

}  // namespace

ReportContent reportOf(const std::vector<journal::Point>& points, const journal::Analysis& analysis,
                       const ReportChoices& choices, std::string version, std::uint64_t seed,
                       std::string date) {
  ReportContent report;
  report.title = translated(
      QT_TRANSLATE_NOOP("report::ReportContent", "Отчёт о лабораторной работе №1 «Фотоэффект»"));
  report.date = std::move(date);
  report.version = std::move(version);
  report.seed = seed;
  addCurve(report, points, analysis, choices.group);
  addSaturation(report, analysis, choices.frequency);
  addStopping(report, analysis, choices.intensity);
  return report;
}

std::vector<std::string> particularsLines(const ReportContent& content) {
  const auto line = [](const char* source, const std::string& value) {
    return QCoreApplication::translate("report::ReportContent", source)
        .arg(QString::fromStdString(value))
        .toStdString();
  };
  return {line(QT_TRANSLATE_NOOP("report::ReportContent", "Дата: %1"), content.date),
          line(QT_TRANSLATE_NOOP("report::ReportContent", "Версия программы: %1"), content.version),
          line(QT_TRANSLATE_NOOP("report::ReportContent", "Зерно генератора случайных чисел: %1"),
               std::to_string(content.seed))};
}

}  // namespace report
