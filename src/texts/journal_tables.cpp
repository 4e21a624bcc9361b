// SPDX-License-Identifier: GPL-3.0-or-later
// The texts of the journal's tables, built from the analysis of its points.
#include "texts/journal_tables.h"

#include <algorithm>
#include <array>
#include <utility>

#include "texts/analysis_texts.h"
#include "texts/meter_texts.h"

namespace texts {
namespace {

using journal::Analysis;
using journal::CurveGroup;
using journal::GroupKey;
using journal::GroupPoint;
using journal::Point;
using journal::StoppingVoltage;
using journal::Threshold;

constexpr std::string_view kStoppingTitle = "Задерживающее напряжение U₀, В";
constexpr std::string_view kSaturationTitle = "Фототок насыщения, мкА";
// The unit once in the header; the cells hold the numbers alone.
constexpr std::string_view kSpeedTitle = "Максимальная скорость v, м/с";
constexpr std::string_view kSpeedUnit = " м/с";

std::string seriesTitle(std::int32_t series) {
  return "Серия " + std::to_string(series);
}

std::string frequencyTitle(std::int32_t frequency) {
  return std::to_string(frequency) + " ТГц";
}

std::string intensityTitle(std::int32_t intensity) {
  return std::to_string(intensity) + " мВт/м²";
}

TextCell stoppingCell(const StoppingVoltage& s) {
  if (!s.known) {
    return {stoppingText(s), stoppingUnknownText(s.unknown)};
  }
  return {stoppingText(s), "U₀ лежит в промежутке (" + voltsText(s.lowerHundredths) + "; " +
                               stoppingText(s) + "] В"};
}

TextCell speedCell(const CurveGroup& g) {
  std::string text = speedText(g.speed);
  if (text.ends_with(kSpeedUnit))
    text.resize(text.size() - kSpeedUnit.size());
  return {text, g.speed.known ? "" : stoppingUnknownText(g.stopping.unknown)};
}

TextCell saturationCell(const CurveGroup& g) {
  return {microampsText(g.saturationThousandths), ""};
}

// The distinct (series, value) pairs of the groups, the latest group's first.
TableChoices choicesOf(const Analysis& analysis, bool byFrequency) {
  const auto pairOf = [byFrequency](const GroupKey& k) {
    return std::pair{k.series, byFrequency ? k.frequency : k.intensity};
  };
  std::vector<std::pair<std::int32_t, std::int32_t>> pairs;
  for (const CurveGroup& g : analysis.groups) {
    pairs.push_back(pairOf(g.key));
  }
  std::sort(pairs.begin(), pairs.end());
  pairs.erase(std::unique(pairs.begin(), pairs.end()), pairs.end());
  TableChoices choices;
  for (const auto& [series, value] : pairs) {
    const std::string valueTitle = byFrequency ? frequencyTitle(value) : intensityTitle(value);
    choices.items.push_back({series, value, seriesTitle(series) + ", " + valueTitle});
  }
  if (analysis.latest) {
    const auto latest = pairOf(analysis.groups[*analysis.latest].key);
    choices.latest = static_cast<std::size_t>(std::lower_bound(pairs.begin(), pairs.end(), latest) -
                                              pairs.begin());
  }
  return choices;
}

std::vector<TextCell> thresholdRow(const Threshold& t) {
  if (!t.known) {
    const std::string why = thresholdUnknownText(t.unknown);
    return {{unknownText(), why}, {unknownText(), why}, {}, {}, {}};
  }
  const std::string why = "Наименьшая частота с током при положении движка 1040; на " +
                          frequencyTitle(t.zeroFrequency) + " тока нет.";
  return {{std::to_string(t.frequency), why},
          {photonEnergyText(t.photonEnergyThousandths), why},
          {},
          {},
          {}};
}

}  // namespace

std::string pointColumnTitle(PointColumn column) {
  static constexpr std::array<std::string_view, kPointColumnCount> kTitles = {
      "№",
      "Серия",
      "Время",
      "Интенсивность, мВт/м²",
      "Частота, ТГц",
      "Положение движка",
      "Напряжение, В",
      "Фототок, мкА",
      "Энергия фотона, эВ",
      "Свет"};
  return std::string(kTitles[static_cast<std::size_t>(column)]);
}

std::string pointCellText(const Point& point, PointColumn column) {
  switch (column) {
    case PointColumn::Number:
      return std::to_string(point.number);
    case PointColumn::Series:
      return std::to_string(point.series);
    case PointColumn::Time:
      return journal::clockText(point.time);
    case PointColumn::Intensity:
      return std::to_string(point.settings.intensity);
    case PointColumn::Frequency:
      return std::to_string(point.settings.frequency);
    case PointColumn::SliderPosition:
      return std::to_string(point.settings.sliderPosition);
    case PointColumn::Voltage:
      return voltsText(point.readings.voltageHundredths);
    case PointColumn::Current:
      return microampsText(point.readings.photocurrentThousandths);
    case PointColumn::PhotonEnergy:
      return photonEnergyText(point.readings.photonEnergyThousandths);
    case PointColumn::Light:
      // The light switch's own items.
      return point.settings.lightOn ? "включено" : "выключено";
  }
  return {};
}

std::string noPointsTitle(const std::string& subject, const std::string* choice) {
  const std::string none = "точек нет";
  return subject + ": " + (choice ? *choice + ", " + none : none);
}

std::string groupTitle(const GroupKey& key) {
  return seriesTitle(key.series) + ", " + intensityTitle(key.intensity) + ", " +
         frequencyTitle(key.frequency);
}

TableChoices frequencyChoices(const Analysis& analysis) {
  return choicesOf(analysis, true);
}

TableChoices intensityChoices(const Analysis& analysis) {
  return choicesOf(analysis, false);
}

TextTable curveTable(const std::vector<Point>& points, const CurveGroup& group) {
  TextTable table;
  table.titles = {"№", "Напряжение, В", "Фототок, мкА"};
  for (const GroupPoint& gp : group.points) {
    table.rows.push_back({{std::to_string(points[gp.index].number), ""},
                          {voltsText(gp.hundredths), ""},
                          {microampsText(gp.thousandths), ""}});
  }
  const TextCell stopping = stoppingCell(group.stopping);
  const TextCell speed = speedCell(group);
  const std::string unit = group.stopping.known ? " В" : "";
  table.notes = {{"Фототок насыщения: " + microampsText(group.saturationThousandths) + " мкА", ""},
                 {"Напряжение насыщения: " + voltsText(group.saturationHundredths) + " В", ""},
                 {"Задерживающее напряжение U₀: " + stopping.text + unit, stopping.tooltip},
                 {"Максимальная скорость электрона v: " + speedText(group.speed), speed.tooltip}};
  return table;
}

TextTable intensityTable(const Analysis& analysis, std::int32_t series, std::int32_t frequency) {
  TextTable table;
  table.titles = {"Интенсивность, мВт/м²", std::string(kSaturationTitle),
                  std::string(kStoppingTitle), std::string(kSpeedTitle)};
  for (const CurveGroup& g : analysis.groups) {
    if (g.key.series == series && g.key.frequency == frequency) {
      table.rows.push_back({{std::to_string(g.key.intensity), ""},
                            saturationCell(g),
                            stoppingCell(g.stopping),
                            speedCell(g)});
    }
  }
  return table;
}

TextTable frequencyTable(const Analysis& analysis, std::int32_t series, std::int32_t intensity) {
  TextTable table;
  table.titles = {"Частота, ТГц", "Энергия фотона, эВ", std::string(kStoppingTitle),
                  std::string(kSaturationTitle), std::string(kSpeedTitle)};
  table.rowTitles = {"Порог"};
  table.rows.push_back(thresholdRow(thresholdOf(analysis, series, intensity)));
  for (const CurveGroup& g : analysis.groups) {
    if (g.key.series == series && g.key.intensity == intensity) {
      table.rowTitles.push_back(std::to_string(table.rows.size()));
      table.rows.push_back({{std::to_string(g.key.frequency), ""},
                            {photonEnergyText(g.photonEnergyThousandths), ""},
                            stoppingCell(g.stopping),
                            saturationCell(g),
                            speedCell(g)});
    }
  }
  return table;
}

}  // namespace texts
