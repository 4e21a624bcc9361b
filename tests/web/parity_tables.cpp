// SPDX-License-Identifier: GPL-3.0-or-later
// Tables of the core's readings, texts and moves, written one case a line
// with every double as its 64 bits in hex. The desktop's build and the
// page's WebAssembly build of this one program must write the same bytes:
// on wasm `long double` is binary128 rather than the x87 type, and the
// floating-point texts come from another standard library, so the test
// compares what the two cores compute instead of assuming it.
//   parity_tables                          the tables, on standard output
//   parity_tables --csv-round-trip <file>  the CSV table read and written again
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <string>
#include <vector>

#include "fit/planck_fit.h"
#include "journal/curve_analysis.h"
#include "journal/journal.h"
#include "journal_file/journal_file.h"
#include "journal_file/points_csv.h"
#include "layout/overlay_layout.h"
#include "model/bench.h"
#include "model/bench_ranges.h"
#include "model/number_syntax.h"
#include "model/photoelectric.h"
#include "model/work_function.h"
#include "numeric/extended.h"
#include "picture/canvas.h"
#include "plot_data/plot_data.h"
#include "scene/bench_scene.h"
#include "texts/guide_texts.h"
#include "texts/journal_tables.h"
#include "texts/lexicon.h"
#include "texts/meter_texts.h"
#include "texts/readings_sentence.h"

namespace {

// The bench's own language, which the page speaks too.
const texts::Lexicon kRussian;

// A double's 64 bits (memcpy: the page's standard library has no bit_cast).
std::uint64_t bitsOf(double value) {
  std::uint64_t b = 0;
  std::memcpy(&b, &value, sizeof b);
  return b;
}

// Zero-padded to sixteen digits, so 1.0 gives 3ff0000000000000 and 0.0 and -0.0 stay apart, which
// a decimal text could hide.
std::string bits(double value) {
  char text[20];
  std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(bitsOf(value)));
  return text;
}

// An extended value as its sign and exponent and its 64-bit significand, in
// hex: the x87 format's bits on the desktop, the same read from the wider
// type where it is emulated.
std::string extendedBits(numeric::Extended value) {
  std::uint64_t significand = 0;
  std::uint32_t signExponent = 0;
#if defined(__x86_64__) || defined(__i386__)
  // The x87 value fills ten bytes: eight of significand, then two of sign and exponent. The rest
  // of a `long double` is padding with no fixed content, so it is never printed.
  unsigned char bytes[sizeof(long double)] = {};
  std::memcpy(bytes, &value, sizeof value);
  std::memcpy(&significand, bytes, 8);
  // Low byte first: 1.0 has bytes ff and 3f here, which make 3fff.
  signExponent = bytes[8] | (std::uint32_t{bytes[9]} << 8);
#else
  const long double wide = value.wide();
  unsigned __int128 b = 0;
  std::memcpy(&b, &wide, sizeof b);
  // binary128 keeps its sign and 15-bit exponent above 112 fraction bits, with the same exponent
  // bias as x87, so these 16 bits compare directly with the desktop's.
  signExponent = static_cast<std::uint32_t>(b >> 112);
  // An x87 significand has 63 bits below its leading one, so of the 112 fraction bits the top 63
  // are kept and the lower 49 (112 - 63) are dropped.
  const auto fraction = static_cast<std::uint64_t>((b >> 49) & ((std::uint64_t{1} << 63) - 1));
  // x87 stores the leading one that binary128 only implies, so it is put back here; a zero or
  // subnormal, with exponent 0, has none. 1.0 thus prints as 3fff:8000000000000000 on both sides.
  const bool normal = (signExponent & 0x7fff) != 0;
  significand = (normal ? std::uint64_t{1} << 63 : 0) | fraction;
#endif
  char text[40];
  std::snprintf(text, sizeof text, "%04x:%016llx", signExponent,
                static_cast<unsigned long long>(significand));
  return text;
}

void line(const std::string& text) {
  std::fputs(text.c_str(), stdout);
  std::fputc('\n', stdout);
}

// For signed counts and coordinates. The 64-bit hashes go through std::to_string instead, since
// one with its top bit set would turn negative here.
std::string number(long long n) {
  return std::to_string(n);
}

void extendedArithmetic() {
  line("# extended arithmetic, to the last bit of the significand");
  // Sixteen values, each written once alone and once with each of the sixteen, itself included:
  // 272 lines. The quotients in the list are divided as plain `long double` before they become
  // Extended.
  const numeric::Extended values[] = {1.0L,
                                      3.0L,
                                      0.1L,
                                      0.00414L,
                                      0.03141592L,
                                      2310.0L,
                                      1.602176634e-19L,
                                      9.1093837015e-31L,
                                      6.62607015e-34L,
                                      520.0L,
                                      5.0L / 520.0L,
                                      -2.5L,
                                      1.0e15L,
                                      0.0L,
                                      1.0L / 3.0L,
                                      123456789.123456789L};
  for (const numeric::Extended a : values) {
    // fabs comes before sqrt because the list holds -2.5, whose root would be a NaN.
    line(extendedBits(a) + " " + extendedBits(numeric::sqrt(numeric::fabs(a))) + " " +
         extendedBits(numeric::trunc(a * 1000.0L)) + " " + extendedBits(numeric::rint(a * 100.0L)));
    for (const numeric::Extended b : values) {
      // The list holds 0.0, so a division by it is written as "-" rather than as an infinity or a
      // NaN.
      line(extendedBits(a + b) + " " + extendedBits(a - b) + " " + extendedBits(a * b) + " " +
           (b == 0.0L ? std::string("-") : extendedBits(a / b)));
    }
  }
}

void photonEnergies() {
  line("# photon energy of every frequency");
  // Runs ten past each end of the range, so the formula is compared for values outside the field's
  // limits too.
  for (std::int32_t f = model::kFrequencyRange.minimum - 10;
       f <= model::kFrequencyRange.maximum + 10; ++f) {
    const double e = model::photonEnergyFor(f);
    line(number(f) + " " + bits(e) + " " + number(model::photonEnergyThousandths(e)) + " " +
         texts::photonEnergyText(kRussian, model::photonEnergyThousandths(e)));
  }
}

void voltages() {
  line("# voltage of every slider position");
  for (std::int32_t p = model::kSliderRange.minimum - 10; p <= model::kSliderRange.maximum + 10;
       ++p) {
    const double v = model::voltageFor(p);
    line(number(p) + " " + bits(v) + " " + number(model::voltmeterHundredths(v)) + " " +
         texts::voltmeterText(kRussian, model::voltmeterHundredths(v)));
  }
}

// Writes 10 intensities by 35 frequencies by 27 slider positions, 9450 lines for each work
// function. The lines carry no settings: a case is known only by its place, so the order of the
// loops is part of the output.
void photocurrents() {
  line("# photocurrents over intensity, frequency, slider and work function");
  for (double w : model::kWorkFunctionTable) {
    for (std::int32_t i = 50; i <= 500; i += 50) {
      for (std::int32_t f = 300; f <= 2000; f += 50) {
        const double e = model::photonEnergyFor(f);
        for (std::int32_t p = 0; p <= 1040; p += 40) {
          const double c = model::photocurrentFor(model::voltageFor(p), e, w, i, true);
          line(bits(c) + " " +
               texts::microammeterText(kRussian, model::microammeterThousandths(c)));
        }
      }
    }
  }
}

void workFunctionDraws() {
  line("# work function of every draw band");
  for (int k = 0; k <= 2000; ++k) {
    const double r = static_cast<double>(static_cast<long double>(k) / 2000.0L);
    // The draw's own bits come first, so a difference in the division can be told from one in
    // workFunctionForDraw.
    line(bits(r) + " " + bits(model::workFunctionForDraw(r)));
  }
}

void workFunctionSyntax() {
  line("# the dialog's number syntax");
  // Covers both decimal signs, a sign, an exponent, a leading space, hex, empty and half-typed
  // numbers, values beyond a double's range at both ends, and more digits than a double can hold.
  for (const char* text : {"2", "2,5", "2.5", "-1", "1e0", "4,62", " 3", "0x10", "", "1,", ",5",
                           "5,29", "1e400", "1e-400", "2,50000000000000000001"}) {
    const auto value = model::parseWorkFunction(text);
    // The brackets keep the empty text and the leading space visible in the output.
    line(std::string("[") + text + "] " + (value ? bits(*value) : std::string("none")));
  }
}

void layouts() {
  line("# layout of the overlays over client sizes");
  const layout::OverlayCapture capture =
      layout::captureOverlays(626, 341, 12, 10, {120, 301, 260, 6}, {331, 74, 97, 22},
                              {181, 74, 97, 22}, {249, 290, 2, 16}, 626, 341);
  for (int w = 200; w <= 3000; w += 37) {
    for (int h = 150; h <= 2000; h += 53) {
      const layout::RefitFrame frame = layout::fitFrame(capture, w, h);
      const int track = layout::trackWidth(capture, frame);
      // The two readouts' sizes scale with the client area in whole pixels, rounded down: at 200
      // by 150 they are 97 * 200 / 626 = 30 wide and 22 * 150 / 341 = 9 high.
      const layout::OverlayPlaces places = layout::placeOverlays(
          capture, frame, 6, {97 * w / 626, 22 * h / 341}, {97 * w / 626, 22 * h / 341}, 2);
      // The slider position is derived from the width and stays within 0 to 1040: a width of 200
      // gives 1400 % 1041 = 359.
      const auto left = layout::indicatorLeftForSlider((w * 7) % 1041, places.track.left, track);
      line(number(w) + "x" + number(h) + " " + bits(frame.fittedWidth) + " " +
           bits(frame.fittedHeight) + " " + number(layout::readoutFontSize(0.02, frame)) + " " +
           number(track) + " " + number(layout::indicatorHeight(capture, frame)) + " " +
           number(places.voltmeter.left) + "," + number(places.voltmeter.top) + " " +
           number(places.ammeter.left) + "," + number(places.ammeter.top) + " " +
           number(places.indicator.left) + "," + number(places.indicator.top) + " " +
           (left ? number(*left) : std::string("none")));
    }
  }
}

// The settings of tick `t` of the run: the light on with every field swept,
// so that the pool fills, electrons fly both ways and some turn back.
model::BenchSettings runSettings(int t) {
  // Intensity falls from 500 to 50 in steps of 50 every 40 ticks, frequency climbs from 600 to
  // 2000 in steps of 100 every 100 ticks, and the light is off for the last 700 of each 2800
  // ticks. Tick 750 gives 100, 1300, slider 381 and the light on.
  return {500 - (t / 40) % 10 * 50, 600 + (t / 100) % 15 * 100, (t * 13) % 1041,
          (t / 700) % 4 != 3};
}

// Also fills `journal`, which journalTexts() writes out later.
void electronRun(journal::Journal& journal) {
  line("# a run of electrons from one seed");
  model::Bench bench(20261222);
  line("work function " + bits(bench.workFunction()));
  for (int t = 0; t < 3000; ++t) {
    // The new work function is drawn before the step, so tick 1500 already reads with it.
    if (t == 1500)
      line("work function " + bits(bench.drawWorkFunction()));
    const model::BenchSettings settings = runSettings(t);
    const model::BenchStep step = bench.step(settings);
    // Starts afresh every tick, so a tick's hash covers that tick's moves alone.
    std::uint64_t hash = 14695981039346656037ull;
    auto mix = [&hash](std::uint64_t v) {
      // Takes the value a byte at a time by shifting, lowest byte first, so the result does not
      // depend on byte order in memory.
      for (int b = 0; b < 8; ++b) {
        hash ^= (v >> (8 * b)) & 0xffu;
        hash *= 1099511628211ull;
      }
    };
    for (const model::ElectronMove& m : step.moves) {
      mix(static_cast<std::uint64_t>(m.slot));
      mix(static_cast<std::uint64_t>(m.row));
      mix(bitsOf(m.from));
      mix(bitsOf(m.to));
      mix(m.left ? 1u : 0u);
      // The first 120 ticks list every move in full; later ones show only the count and the hash.
      if (t < 120) {
        line("  " + number(m.slot) + " " + number(m.row) + " " + bits(m.from) + " " + bits(m.to) +
             (m.left ? " left" : ""));
      }
    }
    line(number(t) + " " +
         texts::photonEnergyText(kRussian, step.readings.photonEnergyThousandths) + "|" +
         texts::voltmeterText(kRussian, step.readings.voltageHundredths) + "|" +
         texts::microammeterText(kRussian, step.readings.photocurrentThousandths) + " " +
         number(step.moves.count) + " " + bits(bench.emissionCounter()) + " " +
         std::to_string(hash));
    if (t % 37 == 0) {
      line(texts::readingsSentence(kRussian, step.readings, settings.lightOn,
                                   model::wavelengthNanometres(settings.frequency)));
      // The time is made from the tick, not from a clock, so both builds write the same text: tick
      // 1517 is 10:25:17. The last tick is 2999, so the minutes stay below 60.
      const int second = t % 60;
      const std::string time = "2026-12-22T10:" + std::string(t / 60 % 60 < 10 ? "0" : "") +
                               number(t / 60 % 60) + ":" + (second < 10 ? "0" : "") +
                               number(second) + "+03:00";
      journal.record(time, settings, bench.readingsFor(settings));
    }
    // Tick 1500 is not a multiple of 37 and records nothing, so the old series ends with tick 1480
    // and the new one begins with tick 1517, already under the new work function.
    if (t == 1500)
      journal.startSeries();
  }
}

// A canvas that folds every drawing call into one hash and counts them.
class HashingCanvas final : public picture::Canvas {
 public:
  std::uint64_t hash = 14695981039346656037ull;
  int calls = 0;

  void setPenColor(picture::Rgb c) override {
    pen_ = c;
    put(1, {c.r, c.g, c.b});
  }
  void setPenWidth(int w) override {
    width_ = w;
    put(2, {w});
  }
  void setBrushColor(picture::Rgb c) override {
    brush_ = c;
    put(3, {c.r, c.g, c.b});
  }
  picture::Rgb penColor() const override { return pen_; }
  int penWidth() const override { return width_; }
  picture::Rgb brushColor() const override { return brush_; }
  void moveTo(int x, int y) override { put(4, {x, y}); }
  void lineTo(int x, int y) override { put(5, {x, y}); }
  void ellipse(int l, int t, int r, int b) override { put(6, {l, t, r, b}); }

 private:
  // The operation's number is folded in before its operands, so a moveTo and a lineTo to the same
  // place give different hashes. A negative coordinate enters as its 32-bit pattern.
  void put(int op, std::initializer_list<int> operands) {
    ++calls;
    hash = (hash ^ static_cast<std::uint32_t>(op)) * 1099511628211ull;
    for (const int v : operands)
      hash = (hash ^ static_cast<std::uint32_t>(v)) * 1099511628211ull;
  }

  // What the getters answer until the scene first sets a pen or brush.
  picture::Rgb pen_{0, 0, 0};
  int width_ = 1;
  picture::Rgb brush_{255, 255, 255};
};

// The frames of a scene: the rays of every intensity band and colour, the
// light switched off and on, the electrons' discs, as the desktop draws them.
void sceneFrames() {
  line("# a run of frames: rays and electrons drawn");
  HashingCanvas canvas;
  // The scene draws through a reference to `canvas`, which is declared first so that it outlives
  // the scene.
  scene::BenchScene frames(20261222, [&canvas]() -> picture::Canvas& { return canvas; });
  frames.bench().setWorkFunction(1.89);
  for (int t = 0; t < 2000; ++t) {
    const model::BenchSettings settings = runSettings(t);
    frames.tick(settings);
    // The hash is never reset, so each line covers every call since the start, and the first line
    // that differs bounds the tick where the drawing parted.
    if (t % 50 == 0 || t < 20)
      line(number(t) + " " + number(canvas.calls) + " " + std::to_string(canvas.hash));
  }
  // The loop last prints at tick 1950; this line covers the ticks after it.
  line("frames " + number(canvas.calls) + " " + std::to_string(canvas.hash));
}

void journalTexts(const journal::Journal& journal) {
  line("# the journal's file, CSV and tables");
  line(journal::journalText({"1.0.0", 20261222}, journal));
  line(journal::pointsCsv(journal.points()));
  const journal::Analysis analysis = journal::analyse(journal.points());
  for (const journal::CurveGroup& group : analysis.groups) {
    line(texts::groupTitle(kRussian, group.key));
    for (const auto& row : texts::curveTable(kRussian, journal.points(), group).rows) {
      std::string text;
      for (const texts::TextCell& cell : row)
        text += cell.text + "|";
      line(text);
    }
  }
  for (const texts::TableChoice& choice : texts::intensityChoices(kRussian, analysis).items) {
    for (const auto& row :
         texts::frequencyTable(kRussian, analysis, choice.series, choice.value).rows) {
      std::string text;
      for (const texts::TextCell& cell : row)
        text += cell.text + "|" + cell.tooltip + "|";
      line(text);
    }
    const auto plot = plots::stoppingPlotOf(analysis, choice);
    for (const std::string& result : plots::planckLines(kRussian, plot))
      line(result);
  }
}

void planckFits() {
  line("# the Planck fit of stopping intervals");
  for (int n = 2; n <= 12; ++n) {
    std::vector<fit::StoppingPoint> points;
    for (int k = 0; k < n; ++k) {
      const double f = 600.0 + 97.0 * k;
      const double u = static_cast<double>(0.00414L * f - 2.27L);
      // The interval's upper end is the voltmeter's reading h, in hundredths, and its width cycles
      // through 1, 2 and 3 hundredths: k = 1 gives h - 2 to h.
      const double lower = static_cast<double>(
          static_cast<long double>(model::voltmeterHundredths(-u) - 1 - k % 3) / 100.0L);
      points.push_back({f, lower, static_cast<double>(lower + 0.01L * (1 + k % 3))});
    }
    const fit::PlanckOutcome outcome = fit::fitPlanck(points);
    // An outcome may hold no fit; then only its text lines are written.
    if (outcome.fit) {
      const fit::PlanckFit& f = *outcome.fit;
      line(bits(f.slope) + " " + bits(f.slopeError) + " " + bits(f.planck) + " " +
           bits(f.planckError) + " " + bits(f.workFunction) + " " + bits(f.thresholdTHz) + " " +
           bits(f.reducedChiSquare));
    }
    for (const std::string& result : plots::planckLines(kRussian, outcome))
      line(result);
  }
}

}  // namespace

// Reads a CSV table as the desktop's journal imports it and writes it again
// as the desktop exports it; the page's test hands it the page's CSV.
int csvRoundTrip(const char* path) {
  // Opened as binary, so the line ends and any byte-order mark reach the reader unchanged.
  std::FILE* file = std::fopen(path, "rb");
  if (!file)
    return 2;
  std::string text;
  char buffer[4096];
  for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, file)) > 0;)
    text.append(buffer, n);
  std::fclose(file);
  const journal::PointsCsvRead read = journal::readPointsCsv(kRussian, text);
  if (!read.ok) {
    std::fprintf(stderr, "%s\n", read.error.c_str());
    return 1;
  }
  // The points pass through a journal on their way out. Written without line(), which would add a
  // line end to the CSV text.
  std::fputs(journal::pointsCsv(journal::journalFromPoints(read.points).points()).c_str(), stdout);
  return 0;
}

int main(int argc, char** argv) {
  // Any other arguments are ignored and the tables are written.
  if (argc == 3 && std::string(argv[1]) == "--csv-round-trip")
    return csvRoundTrip(argv[2]);
  extendedArithmetic();
  photonEnergies();
  voltages();
  photocurrents();
  workFunctionDraws();
  workFunctionSyntax();
  layouts();
  // Has to be filled by electronRun() before journalTexts() reads it.
  journal::Journal journal;
  electronRun(journal);
  sceneFrames();
  journalTexts(journal);
  planckFits();
  return 0;
}
