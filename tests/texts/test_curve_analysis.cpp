// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of the current-voltage groups and what follows from them: the
// stopping voltage and its interval, saturation, the electron's speed, the
// threshold, and the tables built on them.
#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "journal/curve_analysis.h"
#include "lexicons.h"
#include "model/photoelectric.h"
#include "model/work_function.h"
#include "sample_points.h"
#include "texts/analysis_texts.h"
#include "texts/journal_tables.h"

using test_support::kRussian;

namespace {

using journal::Point;
using journal_test::benchPoint;
using journal_test::caseName;
using journal_test::settingsOf;
using journal_test::shownPoint;

// The tooltips of an unknown stopping voltage or threshold.
constexpr std::string_view kNoCurrentReason =
    "Ни в одной точке этой группы нет тока, задерживающее напряжение не определить.";
constexpr std::string_view kNoZeroBelowReason =
    "Нет точки с нулевым током при напряжении ниже первой точки с током: запишите точку "
    "левее.";

// A group given as the meters' texts of its points, in recording order, at
// 100 mW/m^2 and 1000 THz. The interval of U0 is (-U1 - 0,005,
// (-Uz + 0,005 + k E) / (1 - k)) V with E = 4,14 eV and k = 0,001 uA over
// twice the saturation current 3,141592 uA; its bounds and the texts of
// middle ± sigma, sqrt(0,01^2 + (width - 0,01)^2) / sqrt(12), were computed
// in 50-digit decimals outside this code.
struct GroupCase {
  const char* name;
  std::vector<std::pair<const char*, const char*>> shown;  // volts, microamps
  const char* stopping;                                    // U0 as shown
  double lower, upper;                                     // the interval of U0, V
  std::string_view reason;
  const char* saturationCurrent;
  const char* saturationVoltage;  // null when one point alone shows the saturation current
};

// GoogleTest finds this overload by argument-dependent lookup, so it has to stay in the namespace
// of the type; without it a failure would print the raw bytes of the struct.
void PrintTo(const GroupCase& c, std::ostream* os) {
  *os << c.name;
}

const GroupCase kGroupCases[] = {
    {"adjacent_zero_and_current",
     {{"0,00", "2,141"}, {"-2,13", "0,005"}, {"-2,14", "0,000"}, {"-2,15", "0,000"}},
     "2,136 ± 0,004",
     2.125,
     2.1460004482517543,
     "",
     "2,141",
     nullptr},
    {"gap_between_zero_and_current",
     {{"-3,00", "0,000"}, {"-1,00", "1,000"}, {"1,00", "3,141"}},
     "2,0 ± 0,6",
     0.995,
     3.0061373433188203,
     "",
     "3,141",
     nullptr},
    {"zero_above_the_first_current_ignored",
     {{"-2,50", "0,000"}, {"-2,00", "0,100"}, {"-1,00", "0,000"}, {"0,00", "2,141"}},
     "2,25 ± 0,14",
     1.995,
     2.5060577531635495,
     "",
     "2,141",
     nullptr},
    {"zero_at_the_first_current_voltage_and_slider_place_is_not_below_it",
     {{"-2,14", "0,004"}, {"-2,14", "0,000"}, {"-2,16", "0,000"}},
     "2,151 ± 0,007",
     2.135,
     2.1660036318579654,
     "",
     "0,004",
     nullptr},
    {"no_zero_point_below",
     {{"-1,00", "1,000"}, {"0,00", "2,141"}, {"2,00", "0,000"}},
     "—",
     0.0,
     0.0,
     kNoZeroBelowReason,
     "2,141",
     nullptr},
    {"no_current_at_all",
     {{"-3,00", "0,000"}, {"1,00", "0,000"}},
     "—",
     0.0,
     0.0,
     kNoCurrentReason,
     "0,000",
     nullptr},
    {"saturation_at_the_lowest_voltage_of_the_plateau",
     {{"2,00", "3,141"}, {"0,50", "2,900"}, {"1,00", "3,141"}, {"-2,20", "0,000"}},
     "0,9 ± 0,8",
     -0.505,
     2.2060099990703872,
     "",
     "3,141",
     "1,00"},
    // The curve's knee: 6,282 at 2,13 V is within the last digit of the
    // saturated 6,283, which first shows at 2,69 V.
    {"saturation_where_the_current_is_within_one_digit_of_the_largest",
     {{"2,69", "6,283"},
      {"2,13", "6,282"},
      {"4,00", "6,283"},
      {"1,00", "4,500"},
      {"-2,50", "0,000"},
      {"-2,00", "0,500"}},
     "2,25 ± 0,14",
     1.995,
     2.5060577531635495,
     "",
     "6,283",
     "2,13"},
};

class GroupRule : public testing::TestWithParam<GroupCase> {};

TEST_P(GroupRule, GivesStoppingVoltageAndSaturation) {
  const GroupCase& c = GetParam();
  std::vector<Point> points;
  for (const auto& [volts, microamps] : c.shown) {
    points.push_back(shownPoint(static_cast<std::int64_t>(points.size()) + 1, volts, microamps));
  }
  const journal::Analysis analysis = journal::analyse(points);
  ASSERT_EQ(analysis.groups.size(), 1u);
  const journal::CurveGroup& g = analysis.groups.front();
  EXPECT_EQ(texts::stoppingText(kRussian, g.stopping), c.stopping);
  EXPECT_EQ(g.stopping.known, c.reason.empty());
  EXPECT_EQ(texts::stoppingUnknownText(kRussian, g.stopping.unknown), c.reason);
  if (g.stopping.known) {
    EXPECT_NEAR(g.stopping.lowerVolts, c.lower, 1e-14);
    EXPECT_NEAR(g.stopping.upperVolts, c.upper, 1e-14);
  }
  const texts::TextTable table = texts::curveTable(kRussian, points, g);
  ASSERT_EQ(table.notes.size(), 4u);
  EXPECT_EQ(table.notes[0].text, "Фототок насыщения: " + std::string(c.saturationCurrent) + " мкА");
  EXPECT_EQ(table.notes[1].text,
            c.saturationVoltage ? "Напряжение насыщения: " + std::string(c.saturationVoltage) + " В"
                                : "Напряжение насыщения: по точкам не видно");
  const std::string_view note = table.notes[2].text;
  const std::string_view stopping = c.stopping;
  EXPECT_TRUE(note.starts_with("Задерживающее напряжение U₀: ")) << note;
  if (g.stopping.known) {
    EXPECT_TRUE(note.ends_with(") В") && note.find(stopping) != std::string_view::npos) << note;
  } else {
    EXPECT_TRUE(note.ends_with(stopping)) << note;
  }
}

// GoogleTest requires the generated names to be unique and made of letters, digits and
// underscores, which is why the case names are written that way.
INSTANTIATE_TEST_SUITE_P(Groups, GroupRule, testing::ValuesIn(kGroupCases), caseName<GroupCase>);

TEST(Groups, SplitBySeriesIntensityAndFrequencyWithoutLightOffPoints) {
  std::vector<Point> points = {
      shownPoint(1, "-2,15", "0,000", 1, 100, 1000), shownPoint(2, "-2,13", "0,005", 1, 100, 1000),
      shownPoint(3, "-1,00", "0,000", 2, 100, 1000), shownPoint(4, "-0,90", "0,500", 2, 100, 1000),
      shownPoint(5, "-3,00", "0,000", 1, 200, 1000), shownPoint(6, "-2,00", "1,000", 1, 200, 1000),
      shownPoint(7, "-2,50", "0,000", 1, 100, 1000), shownPoint(8, "-4,00", "0,000", 1, 100, 1200),
  };
  points[6].settings.lightOn = false;  // would move U0 of the first group to 2,50
  const journal::Analysis analysis = journal::analyse(points);
  std::vector<std::pair<std::string, std::string>> seen;
  for (const journal::CurveGroup& g : analysis.groups) {
    seen.emplace_back(texts::groupTitle(kRussian, g.key),
                      texts::stoppingText(kRussian, g.stopping));
  }
  const std::vector<std::pair<std::string, std::string>> expected = {
      {"Серия 1, 100 мВт/м², 1000 ТГц", "2,141 ± 0,007"},
      {"Серия 1, 100 мВт/м², 1200 ТГц", "—"},
      {"Серия 1, 200 мВт/м², 1000 ТГц", "2,50 ± 0,29"},
      {"Серия 2, 100 мВт/м², 1000 ТГц", "0,950 ± 0,029"},
  };
  EXPECT_EQ(seen, expected);
  ASSERT_TRUE(analysis.latest.has_value());
  EXPECT_EQ(texts::groupTitle(kRussian, analysis.groups[*analysis.latest].key), expected[1].first);
}

// At 1300 THz with a work function of 2 eV the cut-off of -3,382 V falls
// between slider places 168 (-3,3846 V, no current) and 169 (-3,375 V,
// current), which both show "-3,38": the place further left is the lower
// voltage, so the interval is that one shown value's, widened by half a digit
// either side and by the reach of a current too small to show.
TEST(Stopping, NeighboursShowingTheSameVoltageGiveThatVoltagesInterval) {
  std::vector<Point> points;
  for (const std::int32_t position : {169, 168, 150}) {
    points.push_back(benchPoint(static_cast<std::int64_t>(points.size()) + 1, 1,
                                settingsOf(100, 1300, position), 2.0));
  }
  ASSERT_EQ(points[0].readings.voltageHundredths, -338);
  ASSERT_EQ(points[1].readings.voltageHundredths, -338);
  ASSERT_NE(points[0].readings.photocurrentThousandths, 0);
  ASSERT_EQ(points[1].readings.photocurrentThousandths, 0);
  const journal::Analysis analysis = journal::analyse(points);
  ASSERT_EQ(analysis.groups.size(), 1U);
  const journal::StoppingVoltage& s = analysis.groups[0].stopping;
  EXPECT_TRUE(s.known);
  EXPECT_EQ(texts::stoppingText(kRussian, s), "3,3807 ± 0,0029");
  EXPECT_NEAR(s.lowerVolts, 3.375, 1e-14);
  EXPECT_NEAR(s.upperVolts, 3.3863955337825189, 1e-14);
  EXPECT_EQ(texts::stoppingIntervalText(kRussian, s),
            "U₀ лежит в промежутке (3,375; 3,387) В. Здесь, на графике и в расчёте h — его "
            "середина ± σ.");
}

// The stopping voltage of the bench's true law, E - W, lies inside the
// interval of every pair of points that brackets the cut-off, for every work
// function of the table: the last slider place without current and the first
// with, and the pairs of a sweep in steps of 10 places. At 1189 THz with
// W = 4,47 eV the pair shows -0,45 (no current) and -0,44 V while U0 is
// 0,45246 V: above the upper of the two shown values.
TEST(Stopping, TheIntervalHoldsTheTrueStoppingVoltage) {
  const auto pointAt = [](std::int32_t intensity, std::int32_t frequency, std::int32_t position,
                          double w) {
    return benchPoint(1, 1, settingsOf(intensity, frequency, position), w);
  };
  int pairs = 0;
  for (const double w : model::kWorkFunctionTable) {
    for (const std::int32_t intensity : {50, 100, 500}) {
      for (std::int32_t frequency = 300; frequency <= 2000; frequency += 7) {
        const long double truth = static_cast<long double>(model::photonEnergyFor(frequency)) - w;
        const auto current = [&](std::int32_t position) {
          return pointAt(intensity, frequency, position, w).readings.photocurrentThousandths != 0;
        };
        for (const std::int32_t step : {1, 10}) {
          // The current grows with the slider's place: the first place of
          // the sweep with a current, by bisection.
          std::int32_t none = 0;
          std::int32_t some = 1040 / step;
          if (current(0) || !current(some * step))
            continue;  // none missing at the left end, or no current at all
          while (some - none > 1) {
            const std::int32_t mid = (none + some) / 2;
            (current(mid * step) ? some : none) = mid;
          }
          const std::int32_t position = some * step;
          const journal::Analysis a =
              journal::analyse({pointAt(intensity, frequency, position - step, w),
                                pointAt(intensity, frequency, position, w)});
          const journal::StoppingVoltage& s = a.groups.front().stopping;
          ASSERT_TRUE(s.known);
          EXPECT_LT(s.lowerVolts, truth) << w << " eV, " << frequency << " THz, " << intensity;
          EXPECT_GT(s.upperVolts, truth) << w << " eV, " << frequency << " THz, " << intensity;
          ++pairs;
        }
      }
    }
  }
  EXPECT_GT(pairs, 10000);

  const journal::Analysis a =
      journal::analyse({pointAt(100, 1189, 473, 4.47), pointAt(100, 1189, 474, 4.47)});
  const journal::CurveGroup& g = a.groups.front();
  ASSERT_EQ(g.key, (journal::GroupKey{1, 100, 1189}));
  EXPECT_EQ(g.stopping.zeroHundredths, -45);
  EXPECT_EQ(g.stopping.currentHundredths, -44);
  EXPECT_EQ(texts::stoppingText(kRussian, g.stopping), "0,445 ± 0,004");
  EXPECT_LT(g.stopping.lowerVolts, 0.45246);
  EXPECT_GT(g.stopping.upperVolts, 0.45246);
}

TEST(Speed, AtTwoPointFourteenVoltsMatchesTheHandValue) {
  // v = sqrt(2 e U0 / m):
  //   2 e U0 = 2 * 1.602176634e-19 C * 2.14 V = 6.85731599352e-19 J
  //   / m    = 6.85731599352e-19 / 9.1093837015e-31 kg = 7.527749646105e11 m^2/s^2
  //   sqrt   = 8.676260511e5 m/s, to three figures 8,68·10⁵ м/с.
  EXPECT_NEAR(journal::maximalSpeed(2.14), 867626.0511, 1e-4);
  // The speed of a stopping voltage is that of its middle.
  journal::StoppingVoltage s;
  s.known = true;
  s.lowerVolts = 2.13;
  s.upperVolts = 2.15;
  EXPECT_NEAR(journal::speedOf(s).metresPerSecond, 867626.0511, 1e-4);
  EXPECT_EQ(texts::speedText(kRussian, journal::speedOf(s)), "8,68·10⁵ м/с");
}

// The bench with W = 2 eV: at 1000 THz the cut-off is -2.14 V, between
// positions 297 ("-2,14", no current) and 298 ("-2,13", 0,005); at 483 THz
// the photon energy is below W and at 500 THz above it.
constexpr double kW = 2.0;

// One session in series 1 shared by the table tests, so an added or reordered point can alter
// several expectations. The last entry, intensity 300 at 700 THz, decides the default choices, and
// the distinct frequencies and intensities decide the row counts.
std::vector<Point> sessionPoints() {
  const std::vector<model::BenchSettings> settings = {
      settingsOf(100, 1000, 297), settingsOf(100, 1000, 298), settingsOf(100, 1000, 1040),
      settingsOf(200, 1000, 297), settingsOf(200, 1000, 298), settingsOf(200, 1000, 1040),
      settingsOf(100, 483, 1040), settingsOf(100, 500, 1040), settingsOf(100, 400, 1040),
      settingsOf(400, 483, 1040), settingsOf(400, 800, 520),  settingsOf(300, 500, 1040),
      settingsOf(300, 700, 1040),
  };
  std::vector<Point> points;
  for (const model::BenchSettings& s : settings) {
    points.push_back(benchPoint(static_cast<std::int64_t>(points.size()) + 1, 1, s, kW));
  }
  return points;
}

// Drops the tooltips so that a whole row can be compared at once; tooltips are checked separately.
std::vector<std::string> cellTexts(const std::vector<texts::TextCell>& row) {
  std::vector<std::string> out;
  for (const texts::TextCell& cell : row) {
    out.push_back(cell.text);
  }
  return out;
}

TEST(Tables, IntensityTableGivesSaturationStoppingVoltageAndSpeed) {
  const texts::TextTable t =
      texts::intensityTable(kRussian, journal::analyse(sessionPoints()), 1, 1000);
  ASSERT_EQ(t.rows.size(), 2u);
  // The speeds of the middles 2,13550 and 2,13525 V: 8,667·10⁵ m/s.
  EXPECT_EQ(cellTexts(t.rows[0]),
            (std::vector<std::string>{"100", "3,141", "2,136 ± 0,004", "8,67·10⁵"}));
  EXPECT_EQ(cellTexts(t.rows[1]),
            (std::vector<std::string>{"200", "6,283", "2,135 ± 0,004", "8,67·10⁵"}));
  EXPECT_EQ(t.rows[0][2].tooltip,
            "U₀ лежит в промежутке (2,125; 2,147) В. Здесь, на графике и в расчёте h — его "
            "середина ± σ.");
}

// Series 1 of the bench with W = 2 eV (threshold 483,09 THz), each case a few
// points and the table 1-2 of one intensity.
struct ThresholdCase {
  const char* name;
  std::vector<model::BenchSettings> settings;
  std::int32_t intensity;
  std::vector<std::string> row;
  std::string tooltip;
  std::string line;  // under the plot
};

void PrintTo(const ThresholdCase& c, std::ostream* os) {
  *os << c.name;
}

const std::string kNoProofBelow500 =
    "Ток есть на 500 ТГц, но ниже нет частоты, где тока нет при положительном напряжении: "
    "запишите такую точку (например, при положении движка 1040).";

// The tooltip of a threshold proven by no current at 483 THz at `volts`.
std::string provenAt(const std::string& volts) {
  return "Наименьшая частота с током; на 483 ТГц при напряжении " + volts +
         " В тока нет, хотя выше порога он бы шёл.";
}

const ThresholdCase kThresholdCases[] = {
    {"zero_at_the_right_end_below_a_current",
     {settingsOf(100, 500, 1040), settingsOf(100, 483, 1040), settingsOf(100, 400, 1040)},
     100,
     {"500", "2,070", "", "", ""},
     provenAt("5,00"),
     "Порог по точкам: 483 ТГц < ν₀ ≤ 500 ТГц"},
    // A current at 0 V, and no current at 483 THz at +0,77 V, where it would
    // flow above the threshold.
    {"a_current_anywhere_and_a_zero_where_a_current_would_flow",
     {settingsOf(100, 800, 520), settingsOf(100, 483, 600)},
     100,
     {"800", "3,312", "", "", ""},
     provenAt("0,77"),
     "Порог по точкам: 483 ТГц < ν₀ ≤ 800 ТГц"},
    // Slider place 521 shows 0,01 V: a current of at least 0,005 V / 2 V of
    // the saturation 3,14 uA would show.
    {"a_zero_at_a_hundredth_of_a_volt_proves_it",
     {settingsOf(100, 500, 1040), settingsOf(100, 483, 521)},
     100,
     {"500", "2,070", "", "", ""},
     provenAt("0,01"),
     "Порог по точкам: 483 ТГц < ν₀ ≤ 500 ТГц"},
    {"a_zero_at_0_volts_proves_nothing",
     {settingsOf(100, 500, 1040), settingsOf(100, 483, 520)},
     100,
     {"—", "—", "", "", ""},
     kNoProofBelow500,
     "Порог по точкам не найден: " + kNoProofBelow500},
    {"a_zero_at_a_negative_voltage_proves_nothing",
     {settingsOf(100, 500, 1040), settingsOf(100, 483, 297)},
     100,
     {"—", "—", "", "", ""},
     kNoProofBelow500,
     "Порог по точкам не найден: " + kNoProofBelow500},
    // The threshold is the cathode's: points at another intensity of the
    // series bracket it for this table too.
    {"points_at_another_intensity_bracket_it",
     {settingsOf(300, 500, 1040), settingsOf(100, 483, 1040)},
     300,
     {"500", "2,070", "", "", ""},
     provenAt("5,00"),
     "Порог по точкам: 483 ТГц < ν₀ ≤ 500 ТГц"},
    {"no_current_at_all",
     {settingsOf(100, 483, 1040), settingsOf(100, 400, 1040)},
     100,
     {"—", "—", "", "", ""},
     "Ни в одной точке этой серии нет тока: запишите точку с током.",
     "Порог по точкам не найден: Ни в одной точке этой серии нет тока: запишите точку с током."},
};

class ThresholdRow : public testing::TestWithParam<ThresholdCase> {};

TEST_P(ThresholdRow, LeadsTheFrequencyTableAndSaysWhatBracketsIt) {
  const ThresholdCase& c = GetParam();
  std::vector<Point> points;
  for (const model::BenchSettings& s : c.settings) {
    points.push_back(benchPoint(static_cast<std::int64_t>(points.size()) + 1, 1, s, kW));
  }
  const journal::Analysis analysis = journal::analyse(points);
  const texts::TextTable t = texts::frequencyTable(kRussian, analysis, 1, c.intensity);
  ASSERT_FALSE(t.rows.empty());
  EXPECT_EQ(t.rowTitles.front(), "Порог");
  // The threshold's row has nothing in the column of the fit.
  std::vector<std::string> row = c.row;
  row.push_back("");
  EXPECT_EQ(cellTexts(t.rows.front()), row);
  EXPECT_EQ(t.rows.front()[0].tooltip, c.tooltip);
  EXPECT_EQ(texts::thresholdLineText(kRussian, journal::thresholdOf(analysis, 1)), c.line);
}

INSTANTIATE_TEST_SUITE_P(Thresholds, ThresholdRow, testing::ValuesIn(kThresholdCases),
                         caseName<ThresholdCase>);

TEST(Tables, FrequencyTableListsEveryFrequencyOfTheIntensity) {
  const texts::TextTable t =
      texts::frequencyTable(kRussian, journal::analyse(sessionPoints()), 1, 100);
  ASSERT_EQ(t.rows.size(), 5u);
  EXPECT_EQ(cellTexts(t.rows[0]), (std::vector<std::string>{"500", "2,070", "", "", "", ""}));
  EXPECT_EQ(cellTexts(t.rows[1]),
            (std::vector<std::string>{"400", "1,656", "—", "0,000", "—", ""}));
  EXPECT_EQ(cellTexts(t.rows[3]),
            (std::vector<std::string>{"500", "2,070", "—", "3,141", "—", ""}));
  EXPECT_EQ(cellTexts(t.rows[4]), (std::vector<std::string>{"1000", "4,140", "2,136 ± 0,004",
                                                            "3,141", "8,67·10⁵", "да"}));
  EXPECT_EQ(t.rows[3][4].tooltip, kNoZeroBelowReason);
}

// A stopping voltage left out of the fit says so in its row, with why its
// points are still there, and its group keeps every other cell.
TEST(Tables, FrequencyTableSaysWhichStoppingVoltageIsLeftOut) {
  journal::Analysis analysis = journal::analyse(sessionPoints());
  for (journal::CurveGroup& g : analysis.groups)
    g.outOfFit = g.key == journal::GroupKey{1, 100, 1000};
  const texts::TextTable t = texts::frequencyTable(kRussian, analysis, 1, 100);
  EXPECT_EQ(t.titles.back(), "В подгонке");
  EXPECT_EQ(cellTexts(t.rows[4]), (std::vector<std::string>{"1000", "4,140", "2,136 ± 0,004",
                                                            "3,141", "8,67·10⁵", "нет"}));
  EXPECT_EQ(t.rows[4][5].tooltip, "Исключено из подгонки; точки этой частоты остаются в журнале");
}

TEST(Tables, ChoicesDefaultToTheLatestPoint) {
  const journal::Analysis analysis = journal::analyse(sessionPoints());
  const texts::TableChoices byFrequency = texts::frequencyChoices(kRussian, analysis);
  const texts::TableChoices byIntensity = texts::intensityChoices(kRussian, analysis);
  EXPECT_EQ(byFrequency.items[byFrequency.latest].title, "Серия 1, 700 ТГц");
  EXPECT_EQ(byIntensity.items[byIntensity.latest].title, "Серия 1, 300 мВт/м²");
  EXPECT_EQ(byFrequency.items.size(), 6u);  // 400, 483, 500, 700, 800, 1000
}

TEST(Tables, APlotWithoutPointsSaysSoAfterItsChoice) {
  const std::string choice = "Серия 2, 300 мВт/м²";
  EXPECT_EQ(texts::noPointsTitle(kRussian, "Фототок насыщения", &choice),
            "Фототок насыщения: Серия 2, 300 мВт/м², точек нет");
  EXPECT_EQ(texts::noPointsTitle(kRussian, "Фототок насыщения", nullptr),
            "Фототок насыщения: точек нет");
}

}  // namespace
