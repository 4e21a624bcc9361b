// SPDX-License-Identifier: GPL-3.0-or-later
// The texts of the journal's tables, built from the analysis of its points.
#include "texts/journal_tables.h"

#include <algorithm>
#include <array>
#include <utility>

#include "texts/analysis_texts.h"
#include "texts/meter_texts.h"
#include "texts/translation.h"

namespace texts {
namespace {

using journal::Analysis;
using journal::CurveGroup;
using journal::GroupKey;
using journal::GroupPoint;
using journal::Point;
using journal::StoppingVoltage;
using journal::Threshold;

// A text of the tables in the run's language.
std::string tableText(const char* source) {
  return localized("texts::Tables", source);
}

std::string stoppingTitle() {
  return localized("texts::Tables", "Задерживающее напряжение U₀, В");
}

std::string saturationTitle() {
  return localized("texts::Tables", "Фототок насыщения, мкА");
}

std::string speedTitle() {
  return localized("texts::Tables", "Максимальная скорость v, м/с");
}

// The speed's unit, which the header holds once and the cells leave out.
std::string speedUnit() {
  return localized("texts::Analysis", " м/с");
}

std::string seriesTitle(std::int32_t series) {
  return withArgs(localized("texts::Tables", "Серия %1"), {std::to_string(series)});
}

std::string frequencyTitle(std::int32_t frequency) {
  return withArgs(localized("texts::Tables", "%1 ТГц"), {std::to_string(frequency)});
}

std::string intensityTitle(std::int32_t intensity) {
  return withArgs(localized("texts::Tables", "%1 мВт/м²"), {std::to_string(intensity)});
}

TextCell stoppingCell(const StoppingVoltage& s) {
  return {stoppingText(s), s.known ? stoppingIntervalText(s) : stoppingUnknownText(s.unknown)};
}

TextCell speedCell(const CurveGroup& g) {
  std::string text = speedText(g.speed);
  const std::string unit = speedUnit();
  if (text.ends_with(unit))
    text.resize(text.size() - unit.size());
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
  const std::string why = thresholdReasonText(t);
  if (!t.known) {
    return {{unknownText(), why}, {unknownText(), why}, {}, {}, {}};
  }
  return {{std::to_string(t.frequency), why},
          {photonEnergyText(t.photonEnergyThousandths), why},
          {},
          {},
          {}};
}

}  // namespace

std::string pointColumnTitle(PointColumn column) {
  static constexpr std::array<const char*, kPointColumnCount> kTitles = {
      QT_TRANSLATE_NOOP("texts::Tables", "№"),
      QT_TRANSLATE_NOOP("texts::Tables", "Серия"),
      QT_TRANSLATE_NOOP("texts::Tables", "Время"),
      QT_TRANSLATE_NOOP("texts::Tables", "Интенсивность, мВт/м²"),
      QT_TRANSLATE_NOOP("texts::Tables", "Частота, ТГц"),
      QT_TRANSLATE_NOOP("texts::Tables", "Положение движка"),
      QT_TRANSLATE_NOOP("texts::Tables", "Напряжение, В"),
      QT_TRANSLATE_NOOP("texts::Tables", "Фототок, мкА"),
      QT_TRANSLATE_NOOP("texts::Tables", "Энергия фотона, эВ"),
      QT_TRANSLATE_NOOP("texts::Tables", "Свет")};
  return tableText(kTitles[static_cast<std::size_t>(column)]);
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
      return point.settings.lightOn ? localized("texts::Tables", "включено")
                                    : localized("texts::Tables", "выключено");
  }
  return {};
}

std::string noPointsTitle(const std::string& subject, const std::string* choice) {
  const std::string none = localized("texts::Tables", "точек нет");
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
  table.titles = {tableText(QT_TRANSLATE_NOOP("texts::Tables", "№")),
                  tableText(QT_TRANSLATE_NOOP("texts::Tables", "Напряжение, В")),
                  tableText(QT_TRANSLATE_NOOP("texts::Tables", "Фототок, мкА"))};
  for (const GroupPoint& gp : group.points) {
    table.rows.push_back({{std::to_string(points[gp.index].number), ""},
                          {voltsText(gp.hundredths), ""},
                          {microampsText(gp.thousandths), ""}});
  }
  const TextCell stopping = stoppingCell(group.stopping);
  const TextCell speed = speedCell(group);
  table.notes = {{withArgs(localized("texts::Tables", "Фототок насыщения: %1 мкА"),
                           {microampsText(group.saturationThousandths)}),
                  ""},
                 {withArgs(localized("texts::Tables", "Напряжение насыщения: %1 В"),
                           {voltsText(group.saturationHundredths)}),
                  ""},
                 {withArgs(localized("texts::Tables", "Задерживающее напряжение U₀: %1"),
                           {stoppingWithUnitText(group.stopping)}),
                  stopping.tooltip},
                 {withArgs(localized("texts::Tables", "Максимальная скорость электрона v: %1"),
                           {speedText(group.speed)}),
                  speed.tooltip}};
  return table;
}

TextTable intensityTable(const Analysis& analysis, std::int32_t series, std::int32_t frequency) {
  TextTable table;
  table.titles = {tableText(QT_TRANSLATE_NOOP("texts::Tables", "Интенсивность, мВт/м²")),
                  saturationTitle(), stoppingTitle(), speedTitle()};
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
  table.titles = {tableText(QT_TRANSLATE_NOOP("texts::Tables", "Частота, ТГц")),
                  tableText(QT_TRANSLATE_NOOP("texts::Tables", "Энергия фотона, эВ")),
                  stoppingTitle(), saturationTitle(), speedTitle()};
  table.rowTitles = {localized("texts::Tables", "Порог")};
  table.rows.push_back(thresholdRow(thresholdOf(analysis, series)));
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
