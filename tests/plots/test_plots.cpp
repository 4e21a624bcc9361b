// SPDX-License-Identifier: GPL-3.0-or-later
// The journal's three plots: the points, marks and fitted lines their series
// hold for known journals, the results under them, their palette, and the
// plot alone exported as PNG and SVG.
#include <QAccessible>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QtCharts/QChart>
#include <QtCharts/QLegend>
#include <QtCharts/QLegendMarker>
#include <QtCharts/QValueAxis>
#include <QtTest>

#include "journal/curve_analysis.h"
#include "lexicons.h"
#include "plot_data/plot_data.h"
#include "plot_probe.h"
#include "plots/chart_axes.h"
#include "plots/chart_fit.h"
#include "plots/error_bars_item.h"
#include "plots/plot_panel.h"
#include "plots/plot_view.h"
#include "plots/results_label.h"
#include "sample_journal.h"
#include "texts/analysis_texts.h"
#include "texts/fit_texts.h"
#include "toolkit/qt_text.h"

using test_support::kRussian;

using plots::PlotRole;
using plots_test::pointsOf;
using plots_test::shownPoint;

// Test data columns travel as QVariant, so a type used in addColumn and QFETCH must be known to
// Qt's meta-type system. The macro specialises a Qt template and therefore has to stand at global
// scope, outside the unnamed namespace below.
Q_DECLARE_METATYPE(std::vector<journal::Point>)
Q_DECLARE_METATYPE(std::vector<std::int32_t>)

namespace {

// Stands for a series with no points. As a QList<QPointF> it also serves as the other branch of
// the conditional on `joined` in curvePlot.
const QList<QPointF> kNone;

// The title follows from the series number, so choiceOf(1, 1000) is titled "Серия 1". The
// saturation test passes as `value` the same 1000 it records its points with.
texts::TableChoice choiceOf(std::int32_t series, std::int32_t value) {
  return {series, value, "Серия " + std::to_string(series)};
}

// Every point of `a` within 1e-12 of the point of `b` at its place (the
// marks at a stopping voltage's middle: the expected values were computed
// outside this code in 50-digit decimals).
bool samePoints(const QList<QPointF>& a, const QList<QPointF>& b) {
  // Checked first so that b[i] stays in range below. Two empty lists count as equal, which is how
  // a plot without a mark matches kNone.
  if (a.size() != b.size())
    return false;
  for (qsizetype i = 0; i < a.size(); ++i) {
    // The tolerance is absolute and applies to both coordinates. Doubles near 1500 lie about
    // 2.3e-13 apart, so 1e-12 leaves a frequency only a few steps of rounding, while a voltage
    // near 2 has thousands.
    if (std::abs(a[i].x() - b[i].x()) > 1e-12 || std::abs(a[i].y() - b[i].y()) > 1e-12)
      return false;
  }
  return true;
}

// Joins with line breaks between the texts and none after the last; an empty vector gives an empty
// string.
QString lines(const std::vector<std::string>& texts) {
  QStringList list;
  for (const std::string& t : texts)
    list.append(QString::fromStdString(t));
  return list.join(QLatin1Char('\n'));
}

// The lines as the results under a plot show them: a unit held to its number.
QString shown(const std::vector<std::string>& texts) {
  // Text compared with the results label has to pass through the same replacement as the label's
  // own. The accessible name is compared with the plain lines() instead.
  return toolkit::keepUnitsWithNumbers(lines(texts));
}

}  // namespace

// QTest runs each private slot as a test. A slot ending in _data fills the table for the slot of
// the same name, which then runs once per row. Each test builds its own panel and journal, so none
// depends on another having run before it.
class TestPlots : public QObject {
  Q_OBJECT

 private slots:
  void curvePlot_data();
  void curvePlot();
  void saturationPlot_data();
  void saturationPlot();
  void stoppingPlot();
  void textsFitTheirRoom_data();
  void textsFitTheirRoom();
  void stoppingPlotWithoutFit_data();
  void stoppingPlotWithoutFit();
  void hiddenPlotRedrawnWhenShown();
  void resultsReadByScreenReader();
  void followsPalette();
  void exportsHaveThePlotsSize();
  void exportToMissingFolderFails();
};

// A mark is expected as a vertical line of two points at one voltage, from 0 to the top of the
// current axis, and as an empty list where the points do not justify it. An empty stoppingName
// goes with an absent stopping mark.
void TestPlots::curvePlot_data() {
  QTest::addColumn<std::vector<journal::Point>>("points");
  QTest::addColumn<QList<QPointF>>("expected");
  QTest::addColumn<bool>("joined");
  QTest::addColumn<QList<QPointF>>("saturationMark");
  QTest::addColumn<QList<QPointF>>("stoppingMark");
  QTest::addColumn<QString>("stoppingName");
  // Points out of voltage order come back sorted; the marks span the current
  // axis, which the nice numbers round to 0..4 here. A line joins the points
  // of a current-voltage curve only, and the saturation voltage is marked
  // where two points show the saturation current.
  QTest::newRow("a curve") << std::vector<journal::Point>{shownPoint(1, "1,00", "3,141"),
                                                          shownPoint(2, "-2,14", "0,000"),
                                                          shownPoint(3, "-3,00", "0,000"),
                                                          shownPoint(4, "-2,13", "0,005"),
                                                          shownPoint(5, "5,00", "3,141"),
                                                          shownPoint(6, "-1,00", "1,212")}
                           << QList<QPointF>{{-3.0, 0.0},   {-2.14, 0.0}, {-2.13, 0.005},
                                             {-1.0, 1.212}, {1.0, 3.141}, {5.0, 3.141}}
                           << true << QList<QPointF>{{1.0, 0.0}, {1.0, 4.0}}
                           << QList<QPointF>{{-2.135500224125877, 0.0}, {-2.135500224125877, 4.0}}
                           << QStringLiteral("Задерживающее напряжение: U₀ = (2,136 ± 0,004) В");
  // The zero at -2,14 V, the first current at -2,13 V and the two points at 3,141 are those of the
  // row above, so both marks stay where they were. Only the point at -1,00 V is gone from the
  // rise, and with one point left there the line is no longer drawn.
  QTest::newRow("stopping voltage and saturation, one point on the rise")
      << std::vector<journal::Point>{shownPoint(1, "1,00", "3,141"),
                                     shownPoint(2, "-2,14", "0,000"),
                                     shownPoint(4, "-2,13", "0,005"),
                                     shownPoint(5, "5,00", "3,141")}
      << QList<QPointF>{{-2.14, 0.0}, {-2.13, 0.005}, {1.0, 3.141}, {5.0, 3.141}} << false
      << QList<QPointF>{{1.0, 0.0}, {1.0, 4.0}}
      << QList<QPointF>{{-2.135500224125877, 0.0}, {-2.135500224125877, 4.0}}
      << QStringLiteral("Задерживающее напряжение: U₀ = (2,136 ± 0,004) В");
  // Without a zero reading the stopping voltage has no lower bound, and a largest current seen
  // once may still be rising, so neither mark is drawn.
  QTest::newRow("no zero below the current, one point of saturation")
      << std::vector<journal::Point>{shownPoint(1, "0,00", "2,141"), shownPoint(2, "1,00", "3,141")}
      << QList<QPointF>{{0.0, 2.141}, {1.0, 3.141}} << false << kNone << kNone << QString();
  // Two points share the largest current here as well, but that current is zero: equal zeros must
  // not pass for saturation, nor give a stopping voltage.
  QTest::newRow("no current at all")
      << std::vector<journal::Point>{shownPoint(1, "-1,00", "0,000"),
                                     shownPoint(2, "2,00", "0,000")}
      << QList<QPointF>{{-1.0, 0.0}, {2.0, 0.0}} << false << kNone << kNone << QString();
}

void TestPlots::curvePlot() {
  QFETCH(std::vector<journal::Point>, points);
  const journal::Analysis analysis = journal::analyse(points);
  // Only the first group is plotted, so the points of a row must all fall into one. QCOMPARE
  // leaves the test on failure, before groups[0] is read.
  QCOMPARE(analysis.groups.size(), 1u);
  plots::PlotPanel panel(kRussian, plots::PlotKind::Curve);
  // A hidden panel puts off drawing its plot, and the series read below would still be empty;
  // shown first, the panel draws as soon as it gets the data.
  panel.show();
  const plots::CurvePlotData data = plots::curvePlotOf(kRussian, analysis.groups[0]);
  panel.showCurve(&data);
  const QChart& chart = *panel.view()->chart();
  QFETCH(QList<QPointF>, expected);
  QFETCH(bool, joined);
  QVERIFY(samePoints(pointsOf(chart, PlotRole::Points), expected));
  // The joining line has its own series, separate from the markers. When drawn, it runs through
  // the same points in the same voltage order.
  QVERIFY(samePoints(pointsOf(chart, PlotRole::Curve), joined ? expected : kNone));
  QFETCH(QList<QPointF>, saturationMark);
  QFETCH(QList<QPointF>, stoppingMark);
  QFETCH(QString, stoppingName);
  QVERIFY(samePoints(pointsOf(chart, PlotRole::SaturationMark), saturationMark));
  QVERIFY(samePoints(pointsOf(chart, PlotRole::StoppingMark), stoppingMark));
  // The full name is compared because the legend may show a short form when room is scarce; the
  // axis titles below go through fullTitle for the same reason.
  QCOMPARE(plots_test::fullNameOf(chart, PlotRole::StoppingMark), stoppingName);
  QCOMPARE(plots::fullTitle(*plots::axisX(chart)), QStringLiteral("Напряжение U, В"));
  QCOMPARE(plots::fullTitle(*plots::axisY(chart)), QStringLiteral("Фототок I, мкА"));
  // The curve's panel has no results label at all, so callers of results() have to allow for null
  // with this kind of plot.
  QVERIFY(panel.results() == nullptr);
}

// Intensities are recorded out of order and expected back sorted. The currents are cut, not
// rounded: 50 * 0.03141592 = 1.570796 reads 1,570, where rounding would give 1,571.
void TestPlots::saturationPlot_data() {
  QTest::addColumn<std::vector<std::int32_t>>("intensities");
  QTest::addColumn<QList<QPointF>>("expected");
  // The saturation currents the microammeter shows, truncated: 50 gives
  // 1,570, 100 gives 3,141 and 200 gives 6,283.
  QTest::newRow("three intensities") << std::vector<std::int32_t>{200, 50, 100}
                                     << QList<QPointF>{{50, 1.570}, {100, 3.141}, {200, 6.283}};
  QTest::newRow("one intensity") << std::vector<std::int32_t>{100} << QList<QPointF>{{100, 3.141}};
  QTest::newRow("nothing chosen") << std::vector<std::int32_t>{} << kNone;
}

void TestPlots::saturationPlot() {
  QFETCH(std::vector<std::int32_t>, intensities);
  QFETCH(QList<QPointF>, expected);
  journal::Journal j;
  // Slider position 1040 is (1040 - 520) * 5 / 520 = 5 V. With 4.14 eV photons and a work function
  // of 2 eV the current saturates from 1 V on, so the recorded current is the saturation current.
  for (const std::int32_t intensity : intensities)
    plots_test::recordAt(j, intensity, 1000, 1040, 2.0);
  const journal::Analysis analysis = journal::analyse(j.points());
  const plots::SaturationPlotData data = plots::saturationPlotOf(analysis, choiceOf(1, 1000));
  plots::PlotPanel panel(kRussian, plots::PlotKind::Saturation);
  panel.show();
  // A null pointer tells the panel that no table is chosen; the data built from an empty journal
  // are not passed in that case.
  panel.showSaturation(intensities.empty() ? nullptr : &data);
  const QChart& chart = *panel.view()->chart();
  QVERIFY(samePoints(pointsOf(chart, PlotRole::SaturationRate), expected));
  // The fit is made from the expected points rather than from the plot's own data, so wrong data
  // behind the plot cannot also shift the expected line.
  std::vector<fit::SaturationPoint> samples;
  for (const QPointF& p : expected)
    samples.push_back({p.x(), p.y()});
  const fit::SaturationOutcome outcome = fit::fitSaturation(samples);
  const QList<QPointF> line = pointsOf(chart, PlotRole::Fit);
  // The fit itself decides which branch a row takes. A fitted line goes through the origin and
  // ends at the right edge of the axis, so its end is read from the axis, which the chart chooses.
  // Without a fit the line is empty and the label gives the reason.
  if (outcome.fit) {
    const double end = plots::axisX(chart)->max();
    QVERIFY(samePoints(line, {{0.0, 0.0}, {end, outcome.fit->slope * end}}));
    QCOMPARE(panel.results()->text(), toolkit::keepUnitsWithNumbers(QString::fromStdString(
                                          texts::saturationSlopeText(kRussian, *outcome.fit))));
  } else {
    QVERIFY(line.isEmpty());
    QCOMPARE(panel.results()->text(),
             QString::fromStdString(texts::saturationProblemText(kRussian, outcome.problem)));
  }
  QCOMPARE(plots::fullTitle(*plots::axisX(chart)), QStringLiteral("Интенсивность P, мВт/м²"));
}

// A student's five frequencies with the work function 2 eV: at each the
// last zero and the first current the voltmeter shows (600 THz: -0,49 and
// -0,48 V), drawn at the middle of the interval of U0 with a bar of one
// standard deviation either side, and the line weighted by them. The
// numbers were computed outside this code in 50-digit decimals from the
// bench's law.
void TestPlots::stoppingPlot() {
  const journal::Journal j = plots_test::stoppingSession({600, 800, 1000, 1200, 1500}, 2.0);
  const journal::Analysis analysis = journal::analyse(j.points());
  const plots::StoppingPlotData data = plots::stoppingPlotOf(analysis, choiceOf(1, 100));
  plots::PlotPanel panel(kRussian, plots::PlotKind::Stopping);
  panel.show();
  panel.showStopping(&data);
  const QChart& chart = *panel.view()->chart();
  // Stopping voltages are plotted as positive magnitudes: the readings -0,49 and -0,48 V at 600
  // THz give a point near 0.485.
  QVERIFY(samePoints(pointsOf(chart, PlotRole::StoppingPoints), {{600, 0.485237099072552},
                                                                 {800, 1.315369059549991},
                                                                 {1000, 2.135500224125877},
                                                                 {1200, 2.965632184603316},
                                                                 {1500, 4.205829727368698}}));
  // Frequency, lower end, upper end. Each point lies midway in its bar: at 600 THz (0.481057 +
  // 0.489417) / 2 = 0.485237, with about 0.0042 V on either side.
  const QList<plots::ErrorBar> bars{{600, 0.481056700100535, 0.489417498044569},
                                    {800, 1.311133228248214, 1.319604890851768},
                                    {1000, 2.131208663980861, 2.139791784270894},
                                    {1200, 2.961283947282062, 2.969980421924570},
                                    {1500, 4.201395552466368, 4.210263902271028}};
  const QList<plots::ErrorBar>& drawn = plots::ErrorBarsItem::find(chart)->bars();
  // Equal lengths are established before the loop indexes both lists.
  QCOMPARE(drawn.size(), bars.size());
  for (qsizetype i = 0; i < bars.size(); ++i) {
    QCOMPARE(drawn[i].x, bars[i].x);
    QVERIFY(std::abs(drawn[i].lower - bars[i].lower) < 1e-12);
    QVERIFY(std::abs(drawn[i].upper - bars[i].upper) < 1e-12);
  }
  // Volts per terahertz and volts: the slope stands for h/e and the intercept for -A/e. They come
  // near the law's 0.00414 and -2 without equalling them, because the readings have only two
  // decimals.
  const double slope = 0.004132572249112392;
  const double intercept = -1.993710405901611749;
  const QList<QPointF> line = pointsOf(chart, PlotRole::Fit);
  QCOMPARE(line.size(), 2);
  for (const QPointF& p : line)
    QVERIFY(std::abs(p.y() - (intercept + slope * p.x())) < 1e-9);
  const QList<QPointF> threshold = pointsOf(chart, PlotRole::Threshold);
  QCOMPARE(threshold.size(), 1);
  // The threshold is where the line meets zero: 1.993710 / 0.00413257 = 482.438 THz. Dividing by
  // so small a slope magnifies an error in voltage about 242 times, so a deviation of 1e-9 V
  // becomes some 2.4e-7 THz; hence the wider tolerance here.
  QVERIFY(std::abs(threshold[0].x() - 482.438124664324) < 1e-6);
  QCOMPARE(threshold[0].y(), 0.0);
  // The points hold no current below 600 THz: the threshold by the points
  // says what is missing.
  const fit::PlanckOutcome outcome = fit::fitPlanck(data.points);
  // The first three lines are built by the same text functions from the same fit, so they check
  // which lines appear and in what order. The last is spelled out and pins the wording itself.
  QCOMPARE(panel.results()->text(),
           shown({texts::planckText(kRussian, *outcome.fit),
                  texts::workFunctionText(kRussian, *outcome.fit),
                  texts::thresholdText(kRussian, *outcome.fit),
                  "Порог по точкам не найден: Ток есть на 600 ТГц, но ниже нет частоты, где тока "
                  "нет при положительном напряжении: запишите такую точку (например, при "
                  "положении движка 1040)."}));
  QCOMPARE(plots::fullTitle(*plots::axisX(chart)), QStringLiteral("Частота ν, ТГц"));
  QCOMPARE(plots::fullTitle(*plots::axisY(chart)),
           QStringLiteral("Задерживающее напряжение U₀, В"));
}

void TestPlots::textsFitTheirRoom_data() {
  QTest::addColumn<QSize>("size");
  QTest::addColumn<bool>("full");
  QTest::newRow("the smallest panel") << QSize(360, 260) << false;
  QTest::newRow("a large panel") << QSize(900, 600) << true;
}

// Each title and legend name in its full form where it fits, else in its
// short one, so that none is cut; chosen again after a resize.
void TestPlots::textsFitTheirRoom() {
  QFETCH(QSize, size);
  QFETCH(bool, full);
  const journal::Journal j = plots_test::stoppingSession({600, 800, 1000, 1200, 1500}, 2.0);
  const journal::Analysis analysis = journal::analyse(j.points());
  const plots::StoppingPlotData data = plots::stoppingPlotOf(analysis, choiceOf(1, 100));
  plots::PlotPanel panel(kRussian, plots::PlotKind::Stopping);
  panel.resize(size);
  panel.show();
  panel.showStopping(&data);
  // Lets pending resize and layout events reach the chart before its geometry and the chosen texts
  // are read.
  QCoreApplication::processEvents();
  const QChart& chart = *panel.view()->chart();
  const QRectF area = chart.plotArea();
  const QAbstractAxis& y = *plots::axisY(chart);
  // titleText() is what the axis displays at this size, unlike fullTitle(), which the other tests
  // compare.
  QCOMPARE(y.titleText(),
           full ? QStringLiteral("Задерживающее напряжение U₀, В") : QStringLiteral("U₀, В"));
  // The vertical axis title is written along the axis, so its length is measured against the plot
  // area's height; the horizontal one is measured against the width.
  QVERIFY(QFontMetricsF(y.titleFont()).horizontalAdvance(y.titleText()) <= area.height());
  const QAbstractAxis& x = *plots::axisX(chart);
  QVERIFY(QFontMetricsF(x.titleFont()).horizontalAdvance(x.titleText()) <= area.width());
  // The chart's title stands above the plot area and may use the whole width of the chart.
  QVERIFY(QFontMetricsF(chart.titleFont()).horizontalAdvance(chart.title()) <=
          chart.size().width());
  QCOMPARE(
      plots_test::nameOf(chart, PlotRole::Fit),
      full ? QStringLiteral("Прямая U₀ = (h/e)·ν - A/e") : QStringLiteral("U₀ = (h/e)·ν - A/e"));
  // Short of room even for the short names, the legend leaves out the
  // measured points, which the plot shows by their markers.
  const QList<QXYSeries*> measured = plots_test::seriesOf(chart, PlotRole::StoppingPoints);
  QCOMPARE(measured.size(), 1);
  const QList<QLegendMarker*> markers = chart.legend()->markers(measured.front());
  QCOMPARE(markers.size(), 1);
  QCOMPARE(markers.front()->isVisible(), full);
}

void TestPlots::stoppingPlotWithoutFit_data() {
  QTest::addColumn<std::vector<journal::Point>>("points");
  QTest::addColumn<bool>("chosen");
  QTest::addColumn<int>("intervals");
  // One zero and the first current above it bound one stopping voltage. That gives a point to
  // draw, but a single frequency does not determine a line.
  QTest::newRow("one frequency") << std::vector<journal::Point>{shownPoint(1, "-2,14", "0,000"),
                                                                shownPoint(2, "-2,13", "0,005")}
                                 << true << 1;
  // Current already flows at the only voltage recorded, so no interval can be formed and no point
  // is drawn.
  QTest::newRow("no stopping voltage known")
      << std::vector<journal::Point>{shownPoint(1, "0,00", "2,141")} << true << 0;
  QTest::newRow("nothing chosen") << std::vector<journal::Point>{} << false << 0;
}

void TestPlots::stoppingPlotWithoutFit() {
  QFETCH(std::vector<journal::Point>, points);
  QFETCH(bool, chosen);
  QFETCH(int, intervals);
  const journal::Analysis analysis = journal::analyse(points);
  const plots::StoppingPlotData data = plots::stoppingPlotOf(analysis, choiceOf(1, 100));
  plots::PlotPanel panel(kRussian, plots::PlotKind::Stopping);
  panel.show();
  panel.showStopping(chosen ? &data : nullptr);
  const QChart& chart = *panel.view()->chart();
  QCOMPARE(pointsOf(chart, PlotRole::StoppingPoints).size(), intervals);
  // The series themselves must be absent, not merely empty, since an empty one could still have a
  // name in the legend.
  QVERIFY(plots_test::seriesOf(chart, PlotRole::Fit).isEmpty());
  QVERIFY(plots_test::seriesOf(chart, PlotRole::Threshold).isEmpty());
  // A chosen table's results say what its points make of the threshold too.
  std::vector<std::string> results{texts::planckProblemText(kRussian, fit::fitPlanck({}).problem)};
  // The line on the threshold by the points needs a chosen table. The problem text above it is the
  // one for no points at all, so a single frequency has to be reported in the same words.
  if (chosen)
    results.push_back(texts::thresholdLineText(kRussian, data.threshold));
  QCOMPARE(panel.results()->text(), shown(results));
}

// A plot on a tab not in view waits; its results do not.
void TestPlots::hiddenPlotRedrawnWhenShown() {
  plots::PlotPanel panel(kRussian, plots::PlotKind::Stopping);
  const journal::Journal j = plots_test::stoppingSession({700, 1100}, 2.0);
  const plots::StoppingPlotData data =
      plots::stoppingPlotOf(journal::analyse(j.points()), choiceOf(1, 100));
  panel.showStopping(&data);
  // show() has not been called yet: the panel remembers that its plot is out of date and leaves
  // the series empty, while the results label is already filled.
  QVERIFY(panel.stale());
  QVERIFY(pointsOf(*panel.view()->chart(), PlotRole::StoppingPoints).isEmpty());
  QCOMPARE(panel.results()->text(), shown(plots::planckLines(kRussian, data)));
  // Showing the panel redraws the plot from the data given earlier, without another call of
  // showStopping, and clears the stale state. Two frequencies give two points.
  panel.show();
  QVERIFY(!panel.stale());
  QCOMPARE(pointsOf(*panel.view()->chart(), PlotRole::StoppingPoints).size(), 2);
}

void TestPlots::resultsReadByScreenReader() {
  plots::PlotPanel panel(kRussian, plots::PlotKind::Stopping);
  panel.show();
  const journal::Journal j = plots_test::stoppingSession({700, 1100}, 2.0);
  const plots::StoppingPlotData data =
      plots::stoppingPlotOf(journal::analyse(j.points()), choiceOf(1, 100));
  panel.showStopping(&data);
  QAccessibleInterface* label = QAccessible::queryAccessibleInterface(panel.results());
  QVERIFY(label != nullptr);
  // Read by its name, the heading and every line, not by a description
  // a reader may leave unsaid; and reached by Tab.
  QCOMPARE(label->text(QAccessible::Name),
           QStringLiteral("Результаты: ") + lines(plots::planckLines(kRussian, data)));
  QVERIFY(label->text(QAccessible::Description).isEmpty());
  QVERIFY(label->state().focusable);
  QVERIFY(panel.results()->focusPolicy() & Qt::TabFocus);
  QVERIFY(panel.results()->textInteractionFlags() & Qt::TextSelectableByKeyboard);
  // The visible text begins with the first result; the heading "Результаты: " belongs to the
  // accessible name only.
  QVERIFY(panel.results()->text().startsWith(QStringLiteral("h = (")));
}

void TestPlots::followsPalette() {
  plots::PlotPanel panel(kRussian, plots::PlotKind::Stopping);
  panel.show();
  const journal::Journal j = plots_test::stoppingSession({700, 1100}, 2.0);
  const plots::StoppingPlotData data =
      plots::stoppingPlotOf(journal::analyse(j.points()), choiceOf(1, 100));
  panel.showStopping(&data);
  QChart& chart = *panel.view()->chart();
  // The dark base comes first and white second, so the second pass also proves that colours
  // already applied are replaced.
  for (const QColor& base : {QColor(0x20, 0x20, 0x24), QColor(Qt::white)}) {
    // Lightness is the mean of the largest and smallest channel: (0x24 + 0x20) / 2 = 34 is below
    // 128 and gets light text, while white with 255 gets black.
    const QColor text = base.lightness() < 128 ? QColor(0xee, 0xee, 0xee) : QColor(Qt::black);
    QPalette palette(text, base);
    // The two-colour constructor derives the remaining roles by itself, so the two roles checked
    // below are set explicitly to the exact colours expected.
    palette.setColor(QPalette::Base, base);
    palette.setColor(QPalette::WindowText, text);
    // setPalette delivers the palette change before it returns, so the colours can be read without
    // running the event loop.
    panel.view()->setPalette(palette);
    QCOMPARE(chart.plotAreaBackgroundBrush().color(), base);
    QCOMPARE(plots::axisX(chart)->labelsBrush().color(), text);
    QCOMPARE(plots_test::seriesOf(chart, PlotRole::StoppingPoints).front()->brush().color(), text);
  }
}

void TestPlots::exportsHaveThePlotsSize() {
  plots::PlotPanel panel(kRussian, plots::PlotKind::Stopping);
  const journal::Journal j = plots_test::stoppingSession({700, 1100, 1400}, 2.0);
  const plots::StoppingPlotData data =
      plots::stoppingPlotOf(journal::analyse(j.points()), choiceOf(1, 100));
  panel.showStopping(&data);
  panel.resize(640, 480);
  panel.show();
  // Until the window is exposed, its layout and its screen's pixel ratio may not be final, and the
  // sizes compared below depend on both.
  QVERIFY(QTest::qWaitForWindowExposed(&panel));
  const QSize size = panel.view()->chart()->size().toSize();
  // The chart fills the viewport exactly, so the exported plot has the size seen on screen.
  QCOMPARE(size, panel.view()->viewport()->size());
  QTemporaryDir dir;
  QString error;
  QVERIFY(panel.view()->savePng(dir.filePath("plot.png"), error));
  QVERIFY(panel.view()->saveSvg(dir.filePath("plot.svg"), error));
  const QImage png(dir.filePath("plot.png"));
  // The PNG is in device pixels: at a ratio of 2, a chart of 600 by 400 is saved as 1200 by 800.
  // The SVG's view box below keeps the logical size.
  QCOMPARE(png.size(), size * panel.view()->devicePixelRatioF());
  QCOMPARE(png.pixelColor(0, 0), panel.view()->palette().color(QPalette::Window));
  // An image of the same size and format, filled with the corner's colour. An export that painted
  // only its background would equal it.
  QImage blank(png.size(), png.format());
  blank.fill(png.pixel(0, 0));
  QVERIFY(png != blank);
  QSvgRenderer svg(dir.filePath("plot.svg"));
  QVERIFY(svg.isValid());
  QCOMPARE(svg.viewBox().size(), size);
}

void TestPlots::exportToMissingFolderFails() {
  plots::PlotPanel panel(kRussian, plots::PlotKind::Curve);
  panel.show();
  QTemporaryDir dir;
  // The folder "missing" is never created inside the temporary one, so neither file can be opened
  // for writing.
  const QString path = dir.filePath("missing/plot");
  QString error;
  QVERIFY(!panel.view()->savePng(path + ".png", error));
  QVERIFY(!error.isEmpty());
  // Cleared so that the last check sees the message of saveSvg and not the one left by savePng.
  error.clear();
  QVERIFY(!panel.view()->saveSvg(path + ".svg", error));
  QVERIFY(!error.isEmpty());
  QVERIFY(!QFile::exists(path + ".png") && !QFile::exists(path + ".svg"));
}

// Supplies main() with the application object that must exist before any widget, then runs the
// slots of TestPlots.
QTEST_MAIN(TestPlots)
#include "test_plots.moc"
