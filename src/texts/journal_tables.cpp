// SPDX-License-Identifier: GPL-3.0-or-later
// The texts of the journal's tables, built from the analysis of its points.
#include "texts/journal_tables.h"

#include <algorithm>
#include <array>
#include <optional>
#include <utility>

#include "journal/curve_extent.h"
#include "texts/analysis_texts.h"
#include "texts/metal_texts.h"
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

// A text of the tables in the lexicon's language.
std::string tableText(const Lexicon& lexicon, const char* source) {
  // `source` is a variable here, which lupdate cannot read, so callers mark their literals with
  // QT_TRANSLATE_NOOP where they write them.
  return lexicon.localized("texts::Tables", source);
}

std::string stoppingTitle(const Lexicon& lexicon) {
  return lexicon.localized("texts::Tables", "Задерживающее напряжение U₀, В");
}

std::string saturationTitle(const Lexicon& lexicon) {
  return lexicon.localized("texts::Tables", "Фототок насыщения, мкА");
}

std::string speedTitle(const Lexicon& lexicon) {
  return lexicon.localized("texts::Tables", "Максимальная скорость v, м/с");
}

// The speed's unit, which the header holds once and the cells leave out.
std::string speedUnit(const Lexicon& lexicon) {
  // The leading space belongs to the text, so speedCell removes it together with the unit. The
  // context is that of the analysis texts, not of the tables.
  return lexicon.localized("texts::Analysis", " м/с");
}

// The series' named cathode, as its groups carry it.
std::optional<model::Metal> cathodeOf(const Analysis& analysis, std::int32_t series) {
  // The first group found answers for the whole series, so this relies on the groups of one series
  // sharing a cathode. A series without groups has none.
  for (const CurveGroup& g : analysis.groups) {
    if (g.key.series == series)
      return g.cathode;
  }
  return std::nullopt;
}

std::string frequencyTitle(const Lexicon& lexicon, std::int32_t frequency) {
  return withArgs(lexicon.localized("texts::Tables", "%1 ТГц"), {std::to_string(frequency)});
}

std::string intensityTitle(const Lexicon& lexicon, std::int32_t intensity) {
  return withArgs(lexicon.localized("texts::Tables", "%1 мВт/м²"), {std::to_string(intensity)});
}

// The tooltip explains the cell either way: the interval for a known voltage, the reason for an
// unknown one.
TextCell stoppingCell(const Lexicon& lexicon, const StoppingVoltage& s) {
  return {stoppingText(lexicon, s),
          s.known ? stoppingIntervalText(lexicon, s) : stoppingUnknownText(lexicon, s.unknown)};
}

TextCell speedCell(const Lexicon& lexicon, const CurveGroup& g) {
  std::string text = speedText(lexicon, g.speed);
  const std::string unit = speedUnit(lexicon);
  // The check leaves a text without the unit whole. Both sizes count UTF-8 bytes, so the cut falls
  // between characters: " м/с" takes 6 bytes, one each for the space and the slash and two for
  // each letter.
  if (text.ends_with(unit))
    text.resize(text.size() - unit.size());
  // An unknown speed is explained by the reason its group's stopping voltage is unknown; a known
  // speed has no tooltip.
  return {text, g.speed.known ? "" : stoppingUnknownText(lexicon, g.stopping.unknown)};
}

// Whether the group's stopping voltage goes into the fit of table 1-2: none
// to go without one.
TextCell inFitCell(const Lexicon& lexicon, const CurveGroup& g) {
  // Without a known stopping voltage the cell stays blank, even if the group is marked as out of
  // the fit, because this test comes first.
  if (!g.stopping.known)
    return {};
  if (g.outOfFit)
    return {lexicon.localized("texts::Tables", "нет"),
            lexicon.localized("texts::Tables",
                              "Исключено из подгонки; точки этой частоты остаются в журнале")};
  return {lexicon.localized("texts::Tables", "да"), {}};
}

TextCell saturationCell(const Lexicon& lexicon, const CurveGroup& g) {
  return {microampsText(lexicon, g.saturationThousandths), ""};
}

// The distinct (series, value) pairs of the groups, the latest group's first.
TableChoices choicesOf(const Lexicon& lexicon, const Analysis& analysis, bool byFrequency) {
  // Reduces a group's key to the pair one choice stands for. The list and the search for the
  // latest choice both use it, so they compare the same fields.
  const auto pairOf = [byFrequency](const GroupKey& k) {
    return std::pair{k.series, byFrequency ? k.frequency : k.intensity};
  };
  std::vector<std::pair<std::int32_t, std::int32_t>> pairs;
  for (const CurveGroup& g : analysis.groups) {
    pairs.push_back(pairOf(g.key));
  }
  // Ascending order by series, then by value, is needed twice: std::unique removes equal
  // neighbours only, and std::lower_bound below searches a sorted range. Groups of series 1 at
  // 1000 ТГц with two intensities give (1, 1000) twice, which leaves one frequency choice.
  std::sort(pairs.begin(), pairs.end());
  pairs.erase(std::unique(pairs.begin(), pairs.end()), pairs.end());
  TableChoices choices;
  for (const auto& [series, value] : pairs) {
    const std::string valueTitle =
        byFrequency ? frequencyTitle(lexicon, value) : intensityTitle(lexicon, value);
    choices.items.push_back(
        {series, value,
         seriesTitleText(lexicon, series, cathodeOf(analysis, series)) + ", " + valueTitle});
  }
  // The items keep their ascending order and `latest` is an index among them. The pair is sure to
  // be found, since the list was built from the same groups, and items were added one per pair, so
  // positions agree. With pairs (1, 800), (1, 1000), (2, 800) and a latest group at (1, 1000), the
  // index is 1. Without a latest group the field keeps its initial value.
  if (analysis.latest) {
    const auto latest = pairOf(analysis.groups[*analysis.latest].key);
    choices.latest = static_cast<std::size_t>(std::lower_bound(pairs.begin(), pairs.end(), latest) -
                                              pairs.begin());
  }
  return choices;
}

// Gives six cells to match the columns of frequencyTable. The threshold fills the frequency and
// photon energy; the four measured columns stay blank. The reason text becomes the tooltip of the
// first two cells whether the threshold is known or not.
std::vector<TextCell> thresholdRow(const Lexicon& lexicon, const Threshold& t) {
  const std::string why = thresholdReasonText(lexicon, t);
  if (!t.known) {
    return {{unknownText(), why}, {unknownText(), why}, {}, {}, {}, {}};
  }
  return {{std::to_string(t.frequency), why},
          {photonEnergyText(lexicon, t.photonEnergyThousandths), why},
          {},
          {},
          {},
          {}};
}

}  // namespace

std::string pointColumnTitle(const Lexicon& lexicon, PointColumn column) {
  // Indexed by the enumerator's value, so the titles must stand in the order of PointColumn. A
  // title too many does not compile, but one too few would leave a null pointer at the end of the
  // array.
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
  return tableText(lexicon, kTitles[static_cast<std::size_t>(column)]);
}

std::string pointCellText(const Lexicon& lexicon, const Point& point, PointColumn column) {
  // There is no default case, so a compiler that checks switches over enumerations can point out a
  // column added without its text.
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
      // The readings are kept in hundredths of a volt and thousandths of a microampere or an
      // electronvolt; the helpers turn them into text in the lexicon's language.
      return voltsText(lexicon, point.readings.voltageHundredths);
    case PointColumn::Current:
      return microampsText(lexicon, point.readings.photocurrentThousandths);
    case PointColumn::PhotonEnergy:
      return photonEnergyText(lexicon, point.readings.photonEnergyThousandths);
    case PointColumn::Light:
      // The light switch's own items.
      return point.settings.lightOn ? lexicon.localized("texts::Tables", "включено")
                                    : lexicon.localized("texts::Tables", "выключено");
  }
  // Reached by a value that no case above names; its cell is empty.
  return {};
}

// `choice` may be null, meaning that nothing is chosen. With subject "A" and choice "1200 ТГц" the
// title is "A: 1200 ТГц, точек нет"; with null it is "A: точек нет".
std::string noPointsTitle(const Lexicon& lexicon, const std::string& subject,
                          const std::string* choice) {
  const std::string none = lexicon.localized("texts::Tables", "точек нет");
  return subject + ": " + (choice ? *choice + ", " + none : none);
}

// Gives other sources access to the helper above, which is local to this one, so that a frequency
// reads the same there as in the choices and group titles.
std::string frequencyTitleText(const Lexicon& lexicon, std::int32_t frequency) {
  return frequencyTitle(lexicon, frequency);
}

std::string intensityTitleText(const Lexicon& lexicon, std::int32_t intensity) {
  return intensityTitle(lexicon, intensity);
}

std::string groupTitle(const Lexicon& lexicon, const GroupKey& key) {
  // The other overload reads just the key and the cathode, so the remaining fields are fillers and
  // the cathode is left empty. The values are matched by position: a field added to CurveGroup or
  // moved within it has to be followed here.
  return groupTitle(lexicon, CurveGroup{key, {}, 0, 0, 0, {}, {}, {}, false});
}

std::string groupTitle(const Lexicon& lexicon, const CurveGroup& group) {
  const GroupKey& key = group.key;
  return seriesTitleText(lexicon, key.series, group.cathode) + ", " +
         intensityTitle(lexicon, key.intensity) + ", " + frequencyTitle(lexicon, key.frequency);
}

TableChoices frequencyChoices(const Lexicon& lexicon, const Analysis& analysis) {
  return choicesOf(lexicon, analysis, true);
}

TableChoices intensityChoices(const Lexicon& lexicon, const Analysis& analysis) {
  return choicesOf(lexicon, analysis, false);
}

// `group` must come from an analysis of these same `points`, because its points refer to them by
// index and the lookup is not range-checked. The rows follow the order of the group's points.
TextTable curveTable(const Lexicon& lexicon, const std::vector<Point>& points,
                     const CurveGroup& group) {
  TextTable table;
  table.titles = {tableText(lexicon, QT_TRANSLATE_NOOP("texts::Tables", "№")),
                  tableText(lexicon, QT_TRANSLATE_NOOP("texts::Tables", "Напряжение, В")),
                  tableText(lexicon, QT_TRANSLATE_NOOP("texts::Tables", "Фототок, мкА"))};
  for (const GroupPoint& gp : group.points) {
    // Only the number is looked up in `points`; the voltage and current are the group's own
    // values.
    table.rows.push_back({{std::to_string(points[gp.index].number), ""},
                          {voltsText(lexicon, gp.hundredths), ""},
                          {microampsText(lexicon, gp.thousandths), ""}});
  }
  // Just the tooltips of these two cells are used. The notes have no column header to hold a unit,
  // so their texts are made anew with the unit included.
  const TextCell stopping = stoppingCell(lexicon, group.stopping);
  const TextCell speed = speedCell(lexicon, group);
  table.notes = {
      {withArgs(lexicon.localized("texts::Tables", "Фототок насыщения: %1 мкА"),
                {microampsText(lexicon, group.saturationThousandths)}),
       ""},
      journal::showsSaturationVoltage(group)
          ? TextCell{withArgs(lexicon.localized("texts::Tables", "Напряжение насыщения: %1 В"),
                              {voltsText(lexicon, group.saturationHundredths)}),
                     ""}
          : TextCell{lexicon.localized("texts::Tables", "Напряжение насыщения: по точкам не видно"),
                     lexicon.localized("texts::Tables",
                                       "Где ток перестаёт расти, видно по двум точкам с током "
                                       "насыщения или больше: запишите точки при напряжении ниже "
                                       "и выше.")},
      {withArgs(lexicon.localized("texts::Tables", "Задерживающее напряжение U₀: %1"),
                {stoppingWithUnitText(lexicon, group.stopping)}),
       stopping.tooltip},
      {withArgs(lexicon.localized("texts::Tables", "Максимальная скорость электрона v: %1"),
                {speedText(lexicon, group.speed)}),
       speed.tooltip}};
  return table;
}

TextTable intensityTable(const Lexicon& lexicon, const Analysis& analysis, std::int32_t series,
                         std::int32_t frequency) {
  TextTable table;
  table.titles = {tableText(lexicon, QT_TRANSLATE_NOOP("texts::Tables", "Интенсивность, мВт/м²")),
                  saturationTitle(lexicon), stoppingTitle(lexicon), speedTitle(lexicon)};
  // Rows keep the order of analysis.groups, and the cells follow the order of the titles above. If
  // no group matches, the table has its titles and no rows.
  for (const CurveGroup& g : analysis.groups) {
    if (g.key.series == series && g.key.frequency == frequency) {
      table.rows.push_back({{std::to_string(g.key.intensity), ""},
                            saturationCell(lexicon, g),
                            stoppingCell(lexicon, g.stopping),
                            speedCell(lexicon, g)});
    }
  }
  return table;
}

TextTable frequencyTable(const Lexicon& lexicon, const Analysis& analysis, std::int32_t series,
                         std::int32_t intensity) {
  TextTable table;
  table.titles = {tableText(lexicon, QT_TRANSLATE_NOOP("texts::Tables", "Частота, ТГц")),
                  tableText(lexicon, QT_TRANSLATE_NOOP("texts::Tables", "Энергия фотона, эВ")),
                  stoppingTitle(lexicon),
                  saturationTitle(lexicon),
                  speedTitle(lexicon),
                  tableText(lexicon, QT_TRANSLATE_NOOP("texts::Tables", "В подгонке"))};
  // Row titles run parallel to the rows, so each row added needs one title, beginning with the
  // threshold's.
  table.rowTitles = {lexicon.localized("texts::Tables", "Порог")};
  // The threshold belongs to the series, not to the intensity, so this row is there even when no
  // group matches the chosen intensity.
  table.rows.push_back(thresholdRow(lexicon, thresholdOf(analysis, series)));
  for (const CurveGroup& g : analysis.groups) {
    if (g.key.series == series && g.key.intensity == intensity) {
      // Taken before the row is added: the threshold row makes the size 1, so the first group is
      // titled "1", the next "2". Adding the row first would start the count at 2.
      table.rowTitles.push_back(std::to_string(table.rows.size()));
      // Six cells in the order of the titles, the same width as the threshold row. The saturation
      // current comes after the stopping voltage here, the other way round from intensityTable.
      table.rows.push_back({{std::to_string(g.key.frequency), ""},
                            {photonEnergyText(lexicon, g.photonEnergyThousandths), ""},
                            stoppingCell(lexicon, g.stopping),
                            saturationCell(lexicon, g),
                            speedCell(lexicon, g),
                            inFitCell(lexicon, g)});
    }
  }
  return table;
}

}  // namespace texts
