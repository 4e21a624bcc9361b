// SPDX-License-Identifier: GPL-3.0-or-later
// The page's typed interface to the core (embind): the language of its texts,
// the bench's step and its drawing commands, the guide, the work-function
// syntax, the readings' sentence, and the journal with its tables, plots,
// fits, file and CSV.
// Every number and text comes from the core libraries; this file only
// carries them across into JavaScript objects.
#include <emscripten/bind.h>
#include <emscripten/val.h>
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "command_canvas.h"
#include "fit/planck_fit.h"
#include "guide/guide_steps.h"
#include "journal/curve_analysis.h"
#include "journal/journal.h"
#include "journal/journal_analysis.h"
#include "journal/table_selection.h"
#include "journal_file/journal_file.h"
#include "journal_file/points_csv.h"
#include "layout/overlay_layout.h"
#include "live_curve/live_curve.h"
#include "live_curve/live_plot.h"
#include "model/bench.h"
#include "model/bench_ranges.h"
#include "model/metals.h"
#include "model/number_syntax.h"
#include "model/photoelectric.h"
#include "picture/picture_geometry.h"
#include "plot_data/plot_data.h"
#include "report_content/report_content.h"
#include "scene/bench_scene.h"
#include "spin_rules/spin_rules.h"
#include "teacher_record/draw_index.h"
#include "teacher_record/key_text.h"
#include "teacher_record/record_text.h"
#include "texts/bench_texts.h"
#include "texts/fit_texts.h"
#include "texts/guide_texts.h"
#include "texts/journal_command_texts.h"
#include "texts/journal_tables.h"
#include "texts/key_texts.h"
#include "texts/lexicon.h"
#include "texts/light_texts.h"
#include "texts/live_texts.h"
#include "texts/metal_texts.h"
#include "texts/meter_texts.h"
#include "texts/plot_texts.h"
#include "texts/readings_sentence.h"
#include "texts/report_texts.h"

namespace web {

namespace {

using emscripten::val;

// Seeds cross as decimal text because a JavaScript number holds integers exactly only up to 2^53.
// from_chars takes leading digits only: "12x" gives 12, while a text with no digits at its start,
// or a value beyond 64 bits, leaves the seed at 0.
std::uint64_t seedOf(const std::string& text) {
  std::uint64_t seed = 0;
  std::from_chars(text.data(), text.data() + text.size(), seed);
  return seed;
}

// The way back for seedOf: 2^53 + 1 survives as text but would be rounded as a JavaScript number.
std::string decimal(std::uint64_t n) {
  return std::to_string(n);
}

// The readings of a step as the page shows them: the numbers and the
// instruments' texts.
struct PageReadings {
  double photonEnergy = 0.0;
  double voltage = 0.0;
  double photocurrent = 0.0;
  std::string photonEnergyText;
  std::string voltmeterText;
  std::string microammeterText;
};

// The picture's numbers that the page lays its overlays and colours by.
struct PictureNumbers {
  int width = picture::kPictureWidth;
  int height = picture::kPictureHeight;
  picture::PixelBox ammeter = picture::kAmmeterBox;
  picture::PixelBox voltmeter = picture::kVoltmeterBox;
  picture::PixelBox rheostat = picture::kRheostatBox;
  picture::PixelBox track = picture::kRheostatTrack;
  int indicatorTop = picture::kSliderIndicatorTop;
  int indicatorHeight = picture::kSliderIndicatorHeight;
  int background = packedColour(picture::kBackground);
  int interior = packedColour(picture::kCellInterior);

  static int packedColour(picture::Rgb c) { return (c.r << 16) | (c.g << 8) | c.b; }
};

// The bench's three fields' ranges.
struct FieldRanges {
  model::FieldRange intensity = model::kIntensityRange;
  model::FieldRange frequency = model::kFrequencyRange;
  model::FieldRange slider = model::kSliderRange;
};

// The language of the page's texts: Russian, the bench's own, or the
// translations of a table as a .ts file holds them. The bench and the journal
// keep a copy, so the page may drop it once they are made.
class LexiconBinding {
 public:
  LexiconBinding() = default;

  // [[context, source, translation], ...].
  static LexiconBinding fromTable(const val& entries) {
    std::vector<texts::Translation> table;
    const auto count = entries["length"].as<unsigned>();
    for (unsigned i = 0; i < count; ++i) {
      const val entry = entries[i];
      table.push_back(
          {entry[0].as<std::string>(), entry[1].as<std::string>(), entry[2].as<std::string>()});
    }
    LexiconBinding binding;
    binding.lexicon_ = texts::Lexicon(table);
    return binding;
  }

  std::string decimalSign() const { return lexicon_.decimalSign(); }
  const texts::Lexicon& lexicon() const { return lexicon_; }

 private:
  texts::Lexicon lexicon_;
};

PageReadings readingsOf(const texts::Lexicon& lexicon, const model::BenchReadings& r) {
  return {r.photonEnergy,
          r.voltage,
          r.photocurrent,
          texts::photonEnergyText(lexicon, r.photonEnergyThousandths),
          texts::voltmeterText(lexicon, r.voltageHundredths),
          texts::microammeterText(lexicon, r.photocurrentThousandths)};
}

val textList(const std::vector<std::string>& texts) {
  val list = val::array();
  for (const std::string& t : texts)
    list.call<void>("push", t);
  return list;
}

// Only the text of each cell crosses over, and the cell's other data is dropped. Row titles stay a
// list of their own, apart from the cells in `rows`, so column indices count from the first real
// cell.
val tableObject(const texts::TextTable& table) {
  val o = val::object();
  o.set("titles", textList(table.titles));
  o.set("rowTitles", textList(table.rowTitles));
  val rows = val::array();
  for (const auto& row : table.rows) {
    val cells = val::array();
    for (const texts::TextCell& cell : row)
      cells.call<void>("push", cell.text);
    rows.call<void>("push", cells);
  }
  o.set("rows", rows);
  val notes = val::array();
  for (const texts::TextCell& note : table.notes)
    notes.call<void>("push", note.text);
  o.set("notes", notes);
  return o;
}

// Each point becomes a two-element array [x, y], in the order given.
val plotPoints(const std::vector<plots::PlotPoint>& points) {
  val list = val::array();
  for (const plots::PlotPoint& p : points) {
    val xy = val::array();
    xy.call<void>("push", p.x);
    xy.call<void>("push", p.y);
    list.call<void>("push", xy);
  }
  return list;
}

val guideObject(const texts::Lexicon& lexicon, const guide::GuideScreen& screen) {
  val o = val::object();
  o.set("stepNo", screen.stepNo);
  o.set("nextEnabled", screen.nextEnabled);
  o.set("text", std::string(texts::guideStepText(lexicon, screen.stepNo)));
  return o;
}

// The program's version, from the project's one version number (CMake).
std::string programVersion() {
  return PHOTO_PROGRAM_VERSION;
}

val outcomeObject(bool done, const texts::CommandOutcome& outcome) {
  val o = val::object();
  o.set("done", done);
  o.set("status", outcome.status);
  o.set("spoken", outcome.spoken);
  return o;
}

std::vector<std::int64_t> numbersOf(const journal::Journal& journal) {
  std::vector<std::int64_t> numbers;
  for (const journal::Point& p : journal.points())
    numbers.push_back(p.number);
  return numbers;
}

// The numbers in `from` that are not in `without` (both ascending).
std::vector<std::int64_t> numbersGone(const std::vector<std::int64_t>& from,
                                      const std::vector<std::int64_t>& without) {
  std::vector<std::int64_t> gone;
  std::set_difference(from.begin(), from.end(), without.begin(), without.end(),
                      std::back_inserter(gone));
  return gone;
}

val stoppingPoints(const std::vector<fit::StoppingPoint>& points) {
  val list = val::array();
  for (const fit::StoppingPoint& p : points) {
    val q = val::object();
    q.set("frequency", p.frequencyTHz);
    q.set("lower", p.lowerVolts);
    q.set("upper", p.upperVolts);
    q.set("middle", plots::middleVolts(p));
    q.set("sigma", fit::stoppingEstimate(p.lowerVolts, p.upperVolts).sigma);
    list.call<void>("push", q);
  }
  return list;
}

// A report's section as the page lays it out: its words, its table, and its
// plot's numbers and words.
val reportSection(const texts::Lexicon& lexicon, const report::ReportSection& section) {
  using Kind = report::ReportSection::Kind;
  val o = val::object();
  o.set("heading", section.heading);
  o.set("subject", section.subject);
  o.set("table", tableObject(section.table));
  o.set("results", textList(section.results));
  val plot = val::object();
  if (section.kind == Kind::Curve && section.curvePlot) {
    const plots::CurvePlotData& d = *section.curvePlot;
    o.set("kind", std::string("curve"));
    plot.set("title", texts::plotTitle(lexicon, texts::PlotKind::Curve, d.title));
    plot.set("points", plotPoints(d.points));
    plot.set("saturationVolts", d.saturationVolts);
    plot.set("saturationMark", texts::saturationMarkText(lexicon, d.saturationText));
    plot.set("stoppingVolts", d.stoppingVolts ? val(*d.stoppingVolts) : val::null());
    plot.set("stoppingMark",
             d.stoppingVolts ? texts::stoppingMarkText(lexicon, d.stoppingText) : "");
  } else if (section.kind == Kind::Saturation && section.saturationPlot) {
    const plots::SaturationPlotData& d = *section.saturationPlot;
    o.set("kind", std::string("saturation"));
    plot.set("title", texts::plotTitle(lexicon, texts::PlotKind::Saturation, d.title));
    plot.set("points", plotPoints(d.points));
    plot.set("slope", d.outcome.fit ? val(d.outcome.fit->slope) : val::null());
  } else if (section.kind == Kind::Stopping && section.stoppingPlot) {
    const plots::StoppingPlotData& d = *section.stoppingPlot;
    o.set("kind", std::string("stopping"));
    plot.set("title", texts::plotTitle(lexicon, texts::PlotKind::Stopping, d.title));
    plot.set("stopping", stoppingPoints(d.points));
    if (d.outcome.fit) {
      plot.set("slope", d.outcome.fit->slope);
      plot.set("intercept", d.outcome.fit->intercept);
      plot.set("threshold", d.outcome.fit->thresholdTHz);
      plot.set("thresholdMark", texts::thresholdText(lexicon, *d.outcome.fit));
    }
  }
  o.set("plot", plot);
  return o;
}

// A work function drawn from the browser's random source (getentropy is
// crypto.getRandomValues there), as the desktop draws one with a teacher's
// key: the same table with the same chances.
double drawnFromTheBrowser() {
  return teacher::workFunctionForDrawIndex(teacher::uniformBelow(teacher::kDrawCount, [] {
    std::uint32_t word = 0;
    if (getentropy(&word, sizeof word) != 0)
      throw std::runtime_error("the browser gives no random numbers");
    return word;
  }));
}

// The bench's scene with the canvas its rays and electrons are drawn on.
class BenchBinding {
 public:
  BenchBinding(const std::string& seed, const LexiconBinding& lexicon)
      : lexicon_(lexicon.lexicon()),
        scene_(seedOf(seed), [this]() -> picture::Canvas& { return canvas_; }) {}

  std::string seed() const { return decimal(scene_.bench().seed()); }
  // The work function, for the page's store; none (NaN) once it is sealed,
  // which the page then never keeps.
  double workFunction() const {
    return scene_.bench().drawsFromOutside() ? std::nan("") : scene_.bench().workFunction();
  }

  // From now on the work functions are drawn from the browser's random
  // source, the current one at once, kept here only, and given out only
  // sealed by `seal` (a function of the record's line, as bytes, to its
  // sealed text), which is set once: a second call changes nothing, so that
  // no later function gets the line.
  void sealFrom(const val& seal) {
    if (!seal_.isUndefined())
      return;
    seal_ = seal;
    scene_.bench().drawFrom(&drawnFromTheBrowser);
  }

  // The record of the work function now on the bench, sealed; empty when
  // nothing seals. The line crosses to the sealing function as a view of
  // this module's memory, wiped as soon as it returns.
  std::string sealedRecord(const std::string& run, const std::string& seed, int series) const {
    if (seal_.isUndefined())
      return {};
    const model::Bench& b = scene_.bench();
    std::string plain = teacher::recordPlaintext(
        {run, seedOf(seed), series, b.workFunction(), b.workFunctionOrigin()});
    const auto* bytes = reinterpret_cast<const unsigned char*>(plain.data());
    std::string sealed;
    try {
      sealed = seal_(val(emscripten::typed_memory_view(plain.size(), bytes))).as<std::string>();
    } catch (...) {
      std::fill(plain.begin(), plain.end(), '\0');
      throw;
    }
    std::fill(plain.begin(), plain.end(), '\0');
    return sealed;
  }

  void setWorkFunction(double electronVolts) { scene_.bench().setWorkFunction(electronVolts); }
  // Draws the next work function; returns it as workFunction() does.
  double drawWorkFunction() {
    scene_.bench().drawWorkFunction();
    return workFunction();
  }

  PageReadings readingsFor(const model::BenchSettings& settings) const {
    return readingsOf(lexicon_, scene_.bench().readingsFor(settings));
  }

  // One tick; the rays, when the light's settings changed them, and the
  // electrons' moves are drawn into the command list.
  PageReadings step(const model::BenchSettings& settings) {
    const model::BenchStep s = scene_.tick(settings);
    keepMoves(s.moves);
    if (liveCurveOn_)
      liveCurve_.feed(settings, s.readings, scene_.bench().workFunctionChanges());
    return readingsOf(lexicon_, s.readings);
  }

  // The animation paused or going on; a paused step still reads the
  // settings (step() shows the meters) but moves no electron.
  void setPaused(bool paused) { scene_.setPaused(paused); }
  bool paused() const { return scene_.paused(); }
  // One tick of the animation while paused: its readings, or null while
  // running.
  val stepPaused(const model::BenchSettings& settings) {
    const model::ElectronMoves* moves = scene_.step(settings);
    if (!moves)
      return val::null();
    keepMoves(*moves);
    if (liveCurveOn_)
      liveCurve_.feed(settings, scene_.bench().readings(), scene_.bench().workFunctionChanges());
    return val(readingsOf(lexicon_, scene_.bench().readings()));
  }

  // The cathode made of the metal `index` of the dialog's list (model::kMetals);
  // the metal it is, or -1 for a drawn or typed work function.
  void setMetal(int index) {
    if (index >= 0 && static_cast<std::size_t>(index) < model::kMetals.size())
      scene_.bench().setMetal(model::kMetals[static_cast<std::size_t>(index)].metal);
  }
  int metal() const {
    const std::optional<model::Metal> m = scene_.bench().metal();
    for (std::size_t i = 0; m && i < model::kMetals.size(); ++i) {
      if (model::kMetals[i].metal == *m)
        return static_cast<int>(i);
    }
    return -1;
  }
  // "Катод: цезий (Cs)", empty for no named metal.
  std::string cathodeText() const {
    const std::optional<model::Metal> m = scene_.bench().metal();
    return m ? texts::cathodeText(lexicon_, *m) : std::string();
  }

  // The live curve: whether it is gathered (the teacher may turn it off),
  // and how often it changed, so that the page redraws it only then.
  void setLiveCurveOn(bool on) { liveCurveOn_ = on; }
  bool liveCurveOn() const { return liveCurveOn_; }
  double liveRevision() const { return static_cast<double>(liveCurve_.revision()); }
  const live::LiveCurve& liveCurve() const { return liveCurve_; }

  // The rays as the light switch, the intensity and the frequency call for,
  // drawn when they differ from those on the picture.
  void rays(const model::BenchSettings& settings) { scene_.showLight(settings); }

  // The page drew its canvas anew from the artwork: the next rays() or
  // step() draws the rays again.
  void pictureRedrawn() {
    scene_.pictureRedrawn();
    canvas_.pictureRedrawn();
  }

  std::string sentence(const model::BenchSettings& settings) const {
    return texts::readingsSentence(lexicon_, scene_.bench().readingsFor(settings), settings.lightOn,
                                   model::wavelengthNanometres(settings.frequency));
  }

  int electronsInFlight() const {
    int n = 0;
    for (std::size_t i = 1; i < scene_.bench().electrons().x.size(); ++i)
      n += scene_.bench().electrons().x[i] != model::kFreeSlot ? 1 : 0;
    return n;
  }

  // Puts `count` electrons in flight that stay where they are (no kinetic
  // energy, at the cathode): at zero voltage every step erases and redraws
  // each of them. For the page's benchmark.
  void fillPool(int count) {
    model::ElectronPool pool;
    model::freeAllSlots(pool);
    for (int i = 0; i < count && i < model::kElectronSlots; ++i) {
      const int slot = model::kElectronSlots - i;
      pool.x[slot] = 0.0;
      pool.row[slot] = picture::kFirstDiscRow + i % picture::kDiscRows;
      pool.flightTime[slot] = 0.0;
      pool.kineticEnergy[slot] = 0.0;
    }
    scene_.bench().setElectrons(pool);
  }

  // The drawing commands since the last call of clearCommands (a view into
  // the module's memory, valid until the next call into it).
  val commands() {
    const auto& c = canvas_.commands();
    return val(emscripten::typed_memory_view(c.size(), c.data()));
  }
  void clearCommands() { canvas_.clear(); }

  // The last step's moves, five numbers each: slot, row, from, to, left.
  val moves() const { return val(emscripten::typed_memory_view(moves_.size(), moves_.data())); }

  const model::Bench& bench() const { return scene_.bench(); }

 private:
  void keepMoves(const model::ElectronMoves& moves) {
    moves_.clear();
    for (const model::ElectronMove& m : moves) {
      moves_.insert(moves_.end(), {static_cast<double>(m.slot), static_cast<double>(m.row), m.from,
                                   m.to, m.left ? 1.0 : 0.0});
    }
  }

  texts::Lexicon lexicon_;
  // The function that seals the work function's records; none unsealed.
  val seal_ = val::undefined();
  CommandCanvas canvas_;
  scene::BenchScene scene_;
  std::vector<double> moves_;
  live::LiveCurve liveCurve_;
  bool liveCurveOn_ = true;
};

// A stopping plot's numbers: {title, points, outOfFit, slope, intercept}.
val stoppingObject(const plots::StoppingPlotData& plot) {
  val o = val::object();
  o.set("title", plot.title);
  o.set("points", stoppingPoints(plot.points));
  o.set("outOfFit", stoppingPoints(plot.outOfFit));
  o.set("slope", plot.outcome.fit ? val(plot.outcome.fit->slope) : val::null());
  o.set("intercept", plot.outcome.fit ? val(plot.outcome.fit->intercept) : val::null());
  return o;
}

// The journal of one page, its file's header and what follows from its points.
class JournalBinding {
 public:
  JournalBinding(const std::string& seed, const LexiconBinding& lexicon)
      : lexicon_(lexicon.lexicon()), header_{programVersion(), seedOf(seed)} {}

  // Records the readings of `bench` set so; returns the point's number and
  // the file line of the event, for the page's store.
  val record(const std::string& time, const model::BenchSettings& settings,
             const BenchBinding& bench) {
    val o = val::object();
    try {
      const journal::Point& p =
          journal_.record(time, settings, bench.bench().readingsFor(settings));
      o.set("number", static_cast<double>(p.number));
      o.set("line", journal::journalEventLine(journal_.events().back()));
      const texts::CommandOutcome said = texts::recordedOutcome(lexicon_, p.number, p.series);
      o.set("status", said.status);
      o.set("spoken", said.spoken);
    } catch (const std::exception& e) {
      o.set("error", std::string(e.what()));
    }
    return o;
  }

  // A new series, after a change of the work function; the line to store.
  std::string startSeries() {
    // The number of events before and after shows whether the journal added one. If it didn't, the
    // result is an empty string and there is no line to store; without the check the previous
    // event's line would be returned and stored twice.
    const std::size_t before = journal_.events().size();
    journal_.startSeries();
    return journal_.events().size() > before ? journal::journalEventLine(journal_.events().back())
                                             : std::string();
  }

  // The cathode of the current series is the metal `index` (model::kMetals),
  // after its series start; the line to store.
  std::string nameCathode(int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= model::kMetals.size())
      return {};
    journal_.nameCathode(model::kMetals[static_cast<std::size_t>(index)].metal);
    return journal::journalEventLine(journal_.events().back());
  }

  // Leaves the stopping voltage of the group out of the fit (`out`) or
  // brings it back; {done, status, spoken}.
  val leaveOutOfFit(int series, int intensity, int frequency, bool out) {
    const bool done = journal_.leaveOutOfFit({series, intensity, frequency}, out);
    return outcomeObject(
        done, done ? texts::fitChoiceOutcome(lexicon_, frequency, out) : texts::CommandOutcome{});
  }

  // The live curve of `bench` with the points of its group over it:
  // {title, seen, latest, recorded, voltsFrom, voltsTo, microampsTo, summary}.
  val livePlot(const BenchBinding& bench) const {
    const live::LivePlot plot = live::livePlotOf(lexicon_, bench.liveCurve(), journal_);
    val o = val::object();
    o.set("title", plot.title);
    o.set("seen", plotPoints(plot.seen));
    o.set("latest", plot.latest ? plotPoints({*plot.latest})[0] : val::null());
    o.set("recorded", plotPoints(plot.recorded));
    o.set("voltsFrom", plot.voltsFrom);
    o.set("voltsTo", plot.voltsTo);
    o.set("microampsTo", plot.microampsTo);
    o.set("summary", plot.summary);
    return o;
  }

  // The journal's plots of the light `bench` has: {saturation: {title,
  // points, slope}, stopping: {title, points, outOfFit, slope, intercept}}.
  val liveViews(const BenchBinding& bench) const {
    const live::JournalViews views =
        live::journalViewsOf(lexicon_, bench.liveCurve().key(), journal_);
    val saturation = val::object();
    saturation.set("title", views.saturation.title);
    saturation.set("points", plotPoints(views.saturation.points));
    saturation.set("slope", views.saturation.outcome.fit ? val(views.saturation.outcome.fit->slope)
                                                         : val::null());
    val o = val::object();
    o.set("saturation", saturation);
    o.set("stopping", stoppingObject(views.stopping));
    return o;
  }

  std::string seed() const { return decimal(header_.seed); }

  // The series being recorded.
  int series() const { return journal_.series(); }

  // Keeps the current series' work function sealed by the run `run`.
  void seal(const std::string& run, const std::string& sealed) { journal_.seal(run, sealed); }

  // The seed of the run that records now: the latest run that went on with
  // the journal, else the one that began it.
  std::string runSeed() const {
    std::uint64_t seed = header_.seed;
    for (const journal::Event& e : journal_.events()) {
      if (const auto* run = std::get_if<journal::RunContinued>(&e))
        seed = run->seed;
    }
    return decimal(seed);
  }

  // How many events the journal holds, and the file lines of those from
  // `from` on: what the page's store has not written yet.
  int eventCount() const { return static_cast<int>(journal_.events().size()); }
  val eventLines(int from) const {
    val lines = val::array();
    const auto& events = journal_.events();
    for (std::size_t i = static_cast<std::size_t>(std::max(from, 0)); i < events.size(); ++i)
      lines.call<void>("push", journal::journalEventLine(events[i]));
    return lines;
  }

  bool canUndo() const { return journal_.canUndo(); }
  bool canRedo() const { return journal_.canRedo(); }

  // The numbers of the points, in increasing order.
  val pointNumbers() const {
    val list = val::array();
    for (const std::int64_t n : numbersOf(journal_))
      list.call<void>("push", static_cast<double>(n));
    return list;
  }

  // Deletes the points with these numbers; {done, status, spoken}.
  val remove(const val& numbers) {
    std::vector<std::int64_t> list;
    const int count = numbers["length"].as<int>();
    for (int i = 0; i < count; ++i)
      list.push_back(static_cast<std::int64_t>(numbers[i].as<double>()));
    const std::vector<std::int64_t> before = numbersOf(journal_);
    const bool done = journal_.remove(list);
    return outcomeObject(
        done, done ? texts::deletedOutcome(lexicon_, numbersGone(before, numbersOf(journal_)))
                   : texts::CommandOutcome{});
  }

  // Deletes every point; {done, status, spoken}.
  val clear() {
    const std::size_t count = journal_.points().size();
    const bool done = journal_.clear();
    return outcomeObject(done,
                         done ? texts::clearedOutcome(lexicon_, count) : texts::CommandOutcome{});
  }

  // The question before a clear: {title, text, yes, no}.
  val clearQuestion() const {
    val o = val::object();
    o.set("title", texts::clearTitleText(lexicon_));
    o.set("text", texts::clearQuestionText(lexicon_, journal_.points().size()));
    o.set("yes", texts::clearButtonText(lexicon_));
    o.set("no", texts::cancelButtonText(lexicon_));
    return o;
  }

  val undo() { return undoOrRedo(true); }
  val redo() { return undoOrRedo(false); }

  // Opens a journal file's text as the desktop opens one and goes on with
  // it as another run of this program, with the seed of the run recording
  // now; {ok, error, warnings (one text), status, spoken}. On an error the
  // journal stays as it was.
  val open(const std::string& text, const std::string& fileName) {
    const std::uint64_t seed = seedOf(runSeed());
    journal::JournalRead read = journal::readJournal(lexicon_, text);
    val o = val::object();
    o.set("ok", read.ok);
    if (!read.ok) {
      o.set("error", texts::notOpenedText(lexicon_, texts::aboutFileText(fileName, read.error)));
      return o;
    }
    o.set("warnings", read.warnings.empty()
                          ? std::string()
                          : texts::openedWithSkipsText(lexicon_, fileName, read.warnings));
    header_ = read.header;
    journal_ = std::move(read.journal);
    journal_.continueRun(programVersion(), seed);
    selection_.replaceFile();
    const texts::CommandOutcome said =
        texts::openedOutcome(lexicon_, fileName, fileName, journal_.points().size());
    o.set("status", said.status);
    o.set("spoken", said.spoken);
    return o;
  }

  // The question before a file replaces a journal with points: {title,
  // text, yes, no}.
  val replaceQuestion(const std::string& fileName) const {
    val o = val::object();
    o.set("title", texts::openTitleText(lexicon_));
    o.set("text", texts::replaceQuestionText(lexicon_, fileName, journal_.points().size()));
    o.set("yes", texts::openButtonText(lexicon_));
    o.set("no", texts::cancelButtonText(lexicon_));
    return o;
  }

  // What saving the journal as `fileName` says: {status, spoken}.
  val saved(const std::string& fileName) const {
    return outcomeObject(true, texts::savedOutcome(lexicon_, fileName, journal_.points().size()));
  }

  // The header's line by itself, to go before the event lines that record and startSeries return;
  // fileText gives the complete file at once.
  std::string headerLine() const { return journal::journalHeaderLine(header_); }
  std::string fileText() const { return journal::journalText(header_, journal_); }

  // Replaces the journal with a file's; {ok, error, warnings}.
  val load(const std::string& text) {
    journal::JournalRead read = journal::readJournal(lexicon_, text);
    val o = val::object();
    o.set("ok", read.ok);
    o.set("error", read.error);
    o.set("warnings", textList(read.warnings));
    if (read.ok) {
      header_ = read.header;
      journal_ = std::move(read.journal);
    }
    return o;
  }

  std::string csv() const { return journal::pointsCsv(journal_.points()); }

  // The CSV file's bytes, its byte-order mark included (a JavaScript string
  // made from the text would lose it).
  val csvBytes() const {
    // The text is local, so a bare view of it would point at freed memory after the return.
    // Calling slice makes a JavaScript copy while the text is still alive.
    const std::string text = csv();
    const auto* bytes = reinterpret_cast<const unsigned char*>(text.data());
    return val(emscripten::typed_memory_view(text.size(), bytes)).call<val>("slice");
  }

  // Replaces the journal with a CSV table's points; {ok, error, count}.
  val importCsv(const std::string& text) {
    const journal::PointsCsvRead read = journal::readPointsCsv(lexicon_, text);
    val o = val::object();
    o.set("ok", read.ok);
    o.set("error", read.error);
    if (read.ok) {
      // A new journal of this program's run, as the desktop makes one.
      const std::uint64_t seed = seedOf(runSeed());
      journal_ = journal::journalFromPoints(read.points);
      header_ = {programVersion(), seed};
      journal_.continueRun(programVersion(), seed);
      selection_.replaceFile();
      o.set("count", static_cast<double>(journal_.points().size()));
    }
    return o;
  }

  int pointCount() const { return static_cast<int>(journal_.points().size()); }

  // The table of every point.
  val pointsTable() const {
    texts::TextTable table;
    for (int c = 0; c < texts::kPointColumnCount; ++c)
      table.titles.push_back(texts::pointColumnTitle(lexicon_, static_cast<texts::PointColumn>(c)));
    for (const journal::Point& p : journal_.points()) {
      std::vector<texts::TextCell> row;
      for (int c = 0; c < texts::kPointColumnCount; ++c)
        row.push_back({texts::pointCellText(lexicon_, p, static_cast<texts::PointColumn>(c)), {}});
      table.rows.push_back(std::move(row));
    }
    return tableObject(table);
  }

  // Tables 1-А, 1-1 and 1-2 with their plots and results, each a list of
  // choices, and the choice each shows (the student's while it stays, as the
  // desktop's window keeps it; else the table's default).
  val tables() {
    analysis_ = journal::analyseJournal(journal_);
    const journal::Analysis& analysis = analysis_;
    const journal::TableSelection::Shown shown = selection_.follow(journal_.points(), analysis);
    val o = val::object();

    val curves = val::array();
    for (const journal::CurveGroup& group : analysis.groups) {
      val c = val::object();
      c.set("title", texts::groupTitle(lexicon_, group));
      c.set("table", tableObject(texts::curveTable(lexicon_, journal_.points(), group)));
      val numbers = val::array();
      for (const journal::GroupPoint& gp : group.points)
        numbers.call<void>("push", static_cast<double>(journal_.points()[gp.index].number));
      c.set("numbers", numbers);
      const plots::CurvePlotData plot = plots::curvePlotOf(lexicon_, group);
      c.set("points", plotPoints(plot.points));
      c.set("saturationVolts", plot.saturationVolts);
      c.set("saturationMicroA", plot.saturationMicroA);
      c.set("stoppingVolts", plot.stoppingVolts ? val(*plot.stoppingVolts) : val::null());
      c.set("plotTitle", texts::plotTitle(lexicon_, texts::PlotKind::Curve, plot.title));
      c.set("saturationMark", texts::saturationMarkText(lexicon_, plot.saturationText));
      c.set("stoppingMark",
            plot.stoppingVolts ? texts::stoppingMarkText(lexicon_, plot.stoppingText) : "");
      curves.call<void>("push", c);
    }
    o.set("curves", curves);
    o.set("shownCurve", static_cast<int>(shown.curve));

    const texts::TableChoices frequencies = texts::frequencyChoices(lexicon_, analysis);
    frequencyChoices_ = pairsOf(frequencies);
    val intensity = val::array();
    for (const texts::TableChoice& choice : frequencies.items) {
      val c = val::object();
      c.set("title", choice.title);
      c.set("table",
            tableObject(texts::intensityTable(lexicon_, analysis, choice.series, choice.value)));
      const plots::SaturationPlotData plot = plots::saturationPlotOf(analysis, choice);
      c.set("points", plotPoints(plot.points));
      c.set("slope", plot.outcome.fit ? val(plot.outcome.fit->slope) : val::null());
      c.set("result", plots::saturationLine(lexicon_, plot.outcome));
      c.set("plotTitle", texts::plotTitle(lexicon_, texts::PlotKind::Saturation, plot.title));
      intensity.call<void>("push", c);
    }
    o.set("intensity", intensity);
    o.set("shownIntensity", static_cast<int>(indexOf(frequencyChoices_, shown.frequency)));

    const texts::TableChoices intensities = texts::intensityChoices(lexicon_, analysis);
    intensityChoices_ = pairsOf(intensities);
    val frequency = val::array();
    for (const texts::TableChoice& choice : intensities.items) {
      val c = val::object();
      c.set("title", choice.title);
      c.set("table",
            tableObject(texts::frequencyTable(lexicon_, analysis, choice.series, choice.value)));
      const plots::StoppingPlotData plot = plots::stoppingPlotOf(analysis, choice);
      const val stopping = stoppingObject(plot);
      c.set("points", stopping["points"]);
      c.set("outOfFit", stopping["outOfFit"]);
      if (plot.outcome.fit) {
        c.set("slope", plot.outcome.fit->slope);
        c.set("intercept", plot.outcome.fit->intercept);
      }
      c.set("results", textList(plots::planckLines(lexicon_, plot)));
      c.set("plotTitle", texts::plotTitle(lexicon_, texts::PlotKind::Stopping, plot.title));
      // The rows after the threshold's: each group's key, whether its
      // stopping voltage is known and whether it is out of the fit.
      val rows = val::array();
      for (const journal::CurveGroup& g : analysis.groups) {
        if (g.key.series != choice.series || g.key.intensity != choice.value)
          continue;
        val r = val::object();
        r.set("series", g.key.series);
        r.set("intensity", g.key.intensity);
        r.set("frequency", g.key.frequency);
        r.set("known", g.stopping.known);
        r.set("outOfFit", g.outOfFit);
        rows.call<void>("push", r);
      }
      c.set("fitRows", rows);
      frequency.call<void>("push", c);
    }
    o.set("frequency", frequency);
    o.set("shownFrequency", static_cast<int>(indexOf(intensityChoices_, shown.intensity)));
    return o;
  }

  // Writes one line of the report's signature ("student", "group" or
  // "conclusion") as an edit; {done, status, spoken} (no words: the form
  // shows it).
  val sign(const std::string& field, const std::string& text) {
    const bool done = journal_.sign(signatureField(field), text);
    return outcomeObject(done, {});
  }

  // The report's signature as the journal holds it.
  val signature() const {
    val o = val::object();
    for (const char* field : {"student", "group", "conclusion"})
      o.set(field, journal::signatureText(journal_.signature(), signatureField(field)));
    return o;
  }

  // The printable report of the journal, as `photoeffect --report` makes it
  // of its file: `now` is the journal time of today, for a journal with no
  // point.
  val report(const std::string& now) const {
    const report::ReportContent c = report::reportOf(
        lexicon_, header_, journal_, {}, programVersion(), texts::reportDateText(lexicon_, now));
    val o = val::object();
    o.set("title", c.title);
    o.set("lines", textList(c.lines));
    o.set("resultsTitle", texts::reportResultsTitle(lexicon_));
    o.set("summary", textList(c.summary));
    o.set("conclusionTitle", c.conclusionTitle);
    o.set("conclusion", c.conclusion);
    o.set("blank", std::string(report::kBlank));
    o.set("pageNumber", texts::reportPageNumberTemplate(lexicon_));
    val sections = val::array();
    for (const report::ReportSection& section : c.sections)
      sections.call<void>("push", reportSection(lexicon_, section));
    o.set("sections", sections);
    return o;
  }

  // The student chose the entry `index` of the last tables()' list of table
  // "curve" (1-А), "intensity" (1-1) or "frequency" (1-2).
  void choose(const std::string& table, int index) {
    const auto entry = [index](const auto& list) -> std::optional<journal::SeriesValue> {
      if (index < 0 || static_cast<std::size_t>(index) >= list.size())
        return std::nullopt;
      return list[static_cast<std::size_t>(index)];
    };
    if (table == "curve" && index >= 0 && static_cast<std::size_t>(index) < analysis_.groups.size())
      selection_.chooseCurve(analysis_.groups[static_cast<std::size_t>(index)].key);
    else if (table == "intensity")
      selection_.chooseFrequency(entry(frequencyChoices_));
    else if (table == "frequency")
      selection_.chooseIntensity(entry(intensityChoices_));
  }

 private:
  texts::Lexicon lexicon_;
  // Undoes or redoes the latest edit; {done, status, spoken}.
  val undoOrRedo(bool undo) {
    const std::vector<std::int64_t> before = numbersOf(journal_);
    const journal::Signature signature = journal_.signature();
    const std::set<journal::GroupKey> outBefore = journal_.outOfFit();
    if (!(undo ? journal_.undo() : journal_.redo()))
      return outcomeObject(false, {});
    const std::vector<std::int64_t> after = numbersOf(journal_);
    std::optional<texts::FitChange> fit;
    for (const journal::GroupKey& key : journal_.outOfFit()) {
      if (!outBefore.contains(key))
        fit = texts::FitChange{key.frequency, true};
    }
    for (const journal::GroupKey& key : outBefore) {
      if (!journal_.outOfFit().contains(key))
        fit = texts::FitChange{key.frequency, false};
    }
    return outcomeObject(true, texts::undoneOutcome(lexicon_, undo, numbersGone(after, before),
                                                    numbersGone(before, after),
                                                    !(signature == journal_.signature()), fit));
  }

  static journal::SignatureField signatureField(const std::string& field) {
    if (field == "student")
      return journal::SignatureField::Student;
    return field == "group" ? journal::SignatureField::Group : journal::SignatureField::Conclusion;
  }

  static std::vector<journal::SeriesValue> pairsOf(const texts::TableChoices& choices) {
    std::vector<journal::SeriesValue> pairs;
    for (const texts::TableChoice& c : choices.items)
      pairs.push_back({c.series, c.value});
    return pairs;
  }

  static std::size_t indexOf(const std::vector<journal::SeriesValue>& pairs,
                             const std::optional<journal::SeriesValue>& pick) {
    const auto found = pick ? std::find(pairs.begin(), pairs.end(), *pick) : pairs.end();
    return found == pairs.end() ? 0 : static_cast<std::size_t>(found - pairs.begin());
  }

  journal::JournalHeader header_;
  journal::Journal journal_;
  // The tables' choices as the last tables() listed them, and the student's.
  journal::Analysis analysis_;
  std::vector<journal::SeriesValue> frequencyChoices_;
  std::vector<journal::SeriesValue> intensityChoices_;
  journal::TableSelection selection_;
};

val guideStart(const LexiconBinding& lexicon) {
  return guideObject(lexicon.lexicon(), guide::guideStart());
}

val guideNext(const LexiconBinding& lexicon, int stepNo) {
  return guideObject(lexicon.lexicon(), guide::guideNext(stepNo));
}

// null means the text was not accepted. The caller should compare with null and not test for
// truth, since the number 0 is false in JavaScript too.
val parseWorkFunction(const std::string& text) {
  const std::optional<double> value = model::parseWorkFunction(text);
  return value ? val(*value) : val::null();
}

// The wavelength beside the frequency field, "λ = 999 нм".
std::string wavelengthText(const LexiconBinding& lexicon, int frequency) {
  return texts::wavelengthText(lexicon.lexicon(), model::wavelengthNanometres(frequency));
}

// The dialog's metals, in the list's order: their entries' texts.
val metals(const LexiconBinding& lexicon) {
  val list = val::array();
  for (const model::MetalEntry& entry : model::kMetals)
    list.call<void>("push", texts::metalChoiceText(lexicon.lexicon(), entry.metal));
  return list;
}

FieldRanges ranges() {
  return {};
}

PictureNumbers pictureGeometry() {
  return {};
}

spin_rules::SpinRange spinRange(const model::FieldRange& range) {
  return {range.minimum, range.maximum};
}

// The spin edit's rules on a field's text (see spin_rules).
int spinValue(const std::u16string& text, const model::FieldRange& range) {
  return spin_rules::valueOf(text, spinRange(range));
}

int spinStepped(const std::u16string& text, double delta, const model::FieldRange& range) {
  return spin_rules::stepped(text, static_cast<std::int64_t>(delta), spinRange(range));
}

val spinValueOnLeaving(const std::u16string& text, const model::FieldRange& range) {
  const auto held = spin_rules::valueOnLeaving(text, spinRange(range));
  return held ? val(*held) : val::null();
}

bool spinAccepts(const std::u16string& typed, const std::u16string& decimalSeparator) {
  return spin_rules::acceptsTyped(typed, decimalSeparator);
}

// The window's words, from the desktop's own source, in the page's language.
val benchTexts(const LexiconBinding& lexicon) {
  val o = val::object();
  const std::pair<const char*, std::string_view> items[] = {
      {"windowTitle", texts::kWindowTitle},
      {"statusBarName", texts::kStatusBarName},
      {"guideName", texts::kGuideName},
      {"guideStart", texts::kGuideStart},
      {"guideNext", texts::kGuideNext},
      {"controlPanelName", texts::kControlPanelName},
      {"intensityCaption", texts::kIntensityCaption},
      {"intensityUnit", texts::kIntensityUnit},
      {"intensityDescription", texts::kIntensityDescription},
      {"frequencyCaption", texts::kFrequencyCaption},
      {"frequencyUnit", texts::kFrequencyUnit},
      {"frequencyDescription", texts::kFrequencyDescription},
      {"photonEnergyCaption", texts::kPhotonEnergyCaption},
      {"photonEnergyUnit", texts::kPhotonEnergyUnit},
      {"photonEnergyDescription", texts::kPhotonEnergyDescription},
      {"sliderCaption", texts::kSliderCaption},
      {"lightCaption", texts::kLightCaption},
      {"lightOn", texts::kLightOn},
      {"lightOff", texts::kLightOff},
      {"setWorkFunction", texts::kSetWorkFunction},
      {"pictureName", texts::kPictureName},
      {"pictureDescription", texts::kPictureDescription},
      {"voltmeterName", texts::kVoltmeterName},
      {"microammeterName", texts::kMicroammeterName},
      {"sliderIndicatorName", texts::kSliderIndicatorName},
      {"dialogTitle", texts::kDialogTitle},
      {"dialogPrompt", texts::kDialogPrompt},
      {"dialogDraw", texts::kDialogDraw},
      {"recordCommand", texts::kRecordCommand},
      {"journalCommand", texts::kJournalCommand},
      {"recordedPoint", texts::kRecordedPoint},
      {"allPoints", texts::kAllPoints},
      {"curveTable", texts::kCurveTable},
      {"intensityTable", texts::kIntensityTable},
      {"frequencyTable", texts::kFrequencyTable},
      {"curveChoice", texts::kCurveChoice},
      {"intensityChoice", texts::kIntensityChoice},
      {"frequencyChoice", texts::kFrequencyChoice},
      {"recordButton", texts::kRecordButton},
      {"recordTip", texts::kRecordTip},
      {"importCsv", texts::kImportCsv},
      {"exportCsv", texts::kExportCsv},
      {"csvFileName", texts::kCsvFileName},
      {"printReport", texts::kPrintReport},
      {"otherTab", texts::kOtherTab},
      {"reportForm", texts::kReportForm},
      {"studentCaption", texts::kStudentCaption},
      {"groupCaption", texts::kGroupCaption},
      {"conclusionCaption", texts::kConclusionCaption},
      {"pauseCommand", texts::kPauseCommand},
      {"stepCommand", texts::kStepCommand},
      {"pauseTip", texts::kPauseTip},
      {"stepTip", texts::kStepTip},
      {"pausedPanel", texts::kPausedPanel},
      {"pausedStatus", texts::kPausedStatus},
      {"resumedStatus", texts::kResumedStatus},
      {"steppedStatus", texts::kSteppedStatus},
      {"metalsPrompt", texts::kMetalsPrompt},
      {"metalsChoose", texts::kMetalsChoose},
      {"metalsChooseTip", texts::kMetalsChooseTip},

  };
  for (const auto& [key, text] : items)
    o.set(key, texts::benchText(lexicon.lexicon(), text));
  o.set("rayColoursNote", texts::rayColoursNote(lexicon.lexicon()));
  o.set("liveTab", texts::liveTabText(lexicon.lexicon()));
  o.set("liveOff", texts::liveOffText(lexicon.lexicon()));
  o.set("liveLegend", texts::liveLegendText(lexicon.lexicon()));
  o.set("leaveOutCommand", texts::journalCommandText(lexicon.lexicon(), texts::kLeaveOutCommand));
  return o;
}

// The words of the three plots, in the page's language.
struct PlotWords {
  texts::PlotTexts curve;
  texts::PlotTexts saturation;
  texts::PlotTexts stopping;
};

PlotWords plotTexts(const LexiconBinding& lexicon) {
  return {texts::plotTexts(lexicon.lexicon(), texts::PlotKind::Curve),
          texts::plotTexts(lexicon.lexicon(), texts::PlotKind::Saturation),
          texts::plotTexts(lexicon.lexicon(), texts::PlotKind::Stopping)};
}

// The teacher's public key file `fileName` holding `text`: its key's line,
// to decode, and what the page says of the key: that it seals, that it does
// not read, or (when the line does not decode) that it is damaged.
val readTeacherKey(const LexiconBinding& binding, const std::string& fileName,
                   const std::string& text) {
  const texts::Lexicon& lexicon = binding.lexicon();
  const teacher::KeyLine line = teacher::keyLineOf(text, teacher::KeyKind::kPublic);
  val o = val::object();
  o.set("base64", std::string(line.base64));
  o.set("sealedNote", texts::sealedWithKeyText(lexicon, fileName));
  o.set("unreadNote",
        line.error == teacher::KeyError::kNone
            ? std::string()
            : texts::publicKeyUnreadText(lexicon, fileName,
                                         texts::keyErrorText(lexicon, line.error, line.format)));
  o.set("damagedNote",
        texts::publicKeyUnreadText(
            lexicon, fileName,
            texts::keyErrorText(lexicon, teacher::KeyError::kMalformed, teacher::kKeyFormat)));
  o.set("keyBytes", static_cast<int>(teacher::kKeyBytes));
  return o;
}

// The journal commands' names (with "&" before the letter Alt takes in a
// menu) and the main window's first status line.
val commandTexts(const LexiconBinding& binding) {
  const texts::Lexicon& lexicon = binding.lexicon();
  val o = val::object();
  const std::pair<const char*, std::string_view> items[] = {
      {"undo", texts::kUndoCommand},     {"redo", texts::kRedoCommand},
      {"remove", texts::kDeleteCommand}, {"clear", texts::kClearCommand},
      {"open", texts::kOpenCommand},     {"save", texts::kSaveCommand},
  };
  for (const auto& [key, text] : items)
    o.set(key, texts::journalCommandText(lexicon, text));
  o.set("openTitle", texts::openTitleText(lexicon));
  o.set("shortcutsHint", texts::shortcutsHintText(lexicon));
  return o;
}

// The slider position whose indicator's left edge stands nearest to `left`
// (picture pixels), as a dragged indicator sets it.
int sliderForIndicatorLeft(int left) {
  const picture::PixelBox track = picture::kRheostatTrack;
  return layout::sliderForIndicatorLeft(left, track.left, track.right - track.left);
}

// The slider indicator's left edge on the track, in picture pixels.
int indicatorLeft(int position) {
  // The track's width comes from its edges in the unscaled picture, so a page that shows the
  // picture at another size has to scale the result.
  const picture::PixelBox track = picture::kRheostatTrack;
  const auto left = layout::indicatorLeftForSlider(position, track.left, track.right - track.left);
  // An empty answer from the layout turns into -1, which a caller has to check for before placing
  // the indicator.
  return left ? *left : -1;
}

}  // namespace

EMSCRIPTEN_BINDINGS(photo_core) {
  using namespace emscripten;
  value_object<model::BenchSettings>("BenchSettings")
      .field("intensity", &model::BenchSettings::intensity)
      .field("frequency", &model::BenchSettings::frequency)
      .field("sliderPosition", &model::BenchSettings::sliderPosition)
      .field("lightOn", &model::BenchSettings::lightOn);
  value_object<model::FieldRange>("FieldRange")
      .field("minimum", &model::FieldRange::minimum)
      .field("maximum", &model::FieldRange::maximum)
      .field("step", &model::FieldRange::step)
      .field("pageStep", &model::FieldRange::pageStep);
  value_object<FieldRanges>("FieldRanges")
      .field("intensity", &FieldRanges::intensity)
      .field("frequency", &FieldRanges::frequency)
      .field("slider", &FieldRanges::slider);
  value_object<picture::PixelBox>("PixelBox")
      .field("left", &picture::PixelBox::left)
      .field("top", &picture::PixelBox::top)
      .field("right", &picture::PixelBox::right)
      .field("bottom", &picture::PixelBox::bottom);
  value_object<PictureNumbers>("PictureGeometry")
      .field("width", &PictureNumbers::width)
      .field("height", &PictureNumbers::height)
      .field("ammeter", &PictureNumbers::ammeter)
      .field("voltmeter", &PictureNumbers::voltmeter)
      .field("rheostat", &PictureNumbers::rheostat)
      .field("track", &PictureNumbers::track)
      .field("indicatorTop", &PictureNumbers::indicatorTop)
      .field("indicatorHeight", &PictureNumbers::indicatorHeight)
      .field("background", &PictureNumbers::background)
      .field("interior", &PictureNumbers::interior);
  value_object<PageReadings>("Readings")
      .field("photonEnergy", &PageReadings::photonEnergy)
      .field("voltage", &PageReadings::voltage)
      .field("photocurrent", &PageReadings::photocurrent)
      .field("photonEnergyText", &PageReadings::photonEnergyText)
      .field("voltmeterText", &PageReadings::voltmeterText)
      .field("microammeterText", &PageReadings::microammeterText);
  value_object<texts::PlotTexts>("PlotTexts")
      .field("title", &texts::PlotTexts::title)
      .field("xAxis", &texts::PlotTexts::xAxis)
      .field("yAxis", &texts::PlotTexts::yAxis)
      .field("points", &texts::PlotTexts::points)
      .field("line", &texts::PlotTexts::line);
  value_object<PlotWords>("PlotWords")
      .field("curve", &PlotWords::curve)
      .field("saturation", &PlotWords::saturation)
      .field("stopping", &PlotWords::stopping);
  enum_<CanvasOp>("CanvasOp")
      .value("PenColor", CanvasOp::PenColor)
      .value("PenWidth", CanvasOp::PenWidth)
      .value("BrushColor", CanvasOp::BrushColor)
      .value("MoveTo", CanvasOp::MoveTo)
      .value("LineTo", CanvasOp::LineTo)
      .value("Ellipse", CanvasOp::Ellipse);
  class_<LexiconBinding>("Lexicon")
      .constructor<>()
      .class_function("fromTable", &LexiconBinding::fromTable)
      .function("decimalSign", &LexiconBinding::decimalSign);
  class_<BenchBinding>("Bench")
      .constructor<const std::string&, const LexiconBinding&>()
      .function("seed", &BenchBinding::seed)
      .function("workFunction", &BenchBinding::workFunction)
      .function("sealFrom", &BenchBinding::sealFrom)
      .function("sealedRecord", &BenchBinding::sealedRecord)
      .function("setWorkFunction", &BenchBinding::setWorkFunction)
      .function("drawWorkFunction", &BenchBinding::drawWorkFunction)
      .function("readingsFor", &BenchBinding::readingsFor)
      .function("step", &BenchBinding::step)
      .function("rays", &BenchBinding::rays)
      .function("pictureRedrawn", &BenchBinding::pictureRedrawn)
      .function("sentence", &BenchBinding::sentence)
      .function("electronsInFlight", &BenchBinding::electronsInFlight)
      .function("fillPool", &BenchBinding::fillPool)
      .function("commands", &BenchBinding::commands)
      .function("clearCommands", &BenchBinding::clearCommands)
      .function("moves", &BenchBinding::moves)
      .function("setPaused", &BenchBinding::setPaused)
      .function("paused", &BenchBinding::paused)
      .function("stepPaused", &BenchBinding::stepPaused)
      .function("setMetal", &BenchBinding::setMetal)
      .function("metal", &BenchBinding::metal)
      .function("cathodeText", &BenchBinding::cathodeText)
      .function("setLiveCurveOn", &BenchBinding::setLiveCurveOn)
      .function("liveCurveOn", &BenchBinding::liveCurveOn)
      .function("liveRevision", &BenchBinding::liveRevision);
  class_<JournalBinding>("Journal")
      .constructor<const std::string&, const LexiconBinding&>()
      .function("record", &JournalBinding::record)
      .function("startSeries", &JournalBinding::startSeries)
      .function("nameCathode", &JournalBinding::nameCathode)
      .function("leaveOutOfFit", &JournalBinding::leaveOutOfFit)
      .function("livePlot", &JournalBinding::livePlot)
      .function("liveViews", &JournalBinding::liveViews)
      .function("seed", &JournalBinding::seed)
      .function("series", &JournalBinding::series)
      .function("seal", &JournalBinding::seal)
      .function("runSeed", &JournalBinding::runSeed)
      .function("eventCount", &JournalBinding::eventCount)
      .function("eventLines", &JournalBinding::eventLines)
      .function("canUndo", &JournalBinding::canUndo)
      .function("canRedo", &JournalBinding::canRedo)
      .function("pointNumbers", &JournalBinding::pointNumbers)
      .function("remove", &JournalBinding::remove)
      .function("clear", &JournalBinding::clear)
      .function("clearQuestion", &JournalBinding::clearQuestion)
      .function("undo", &JournalBinding::undo)
      .function("redo", &JournalBinding::redo)
      .function("open", &JournalBinding::open)
      .function("replaceQuestion", &JournalBinding::replaceQuestion)
      .function("saved", &JournalBinding::saved)
      .function("headerLine", &JournalBinding::headerLine)
      .function("fileText", &JournalBinding::fileText)
      .function("load", &JournalBinding::load)
      .function("csv", &JournalBinding::csv)
      .function("csvBytes", &JournalBinding::csvBytes)
      .function("importCsv", &JournalBinding::importCsv)
      .function("pointCount", &JournalBinding::pointCount)
      .function("pointsTable", &JournalBinding::pointsTable)
      .function("tables", &JournalBinding::tables)
      .function("choose", &JournalBinding::choose)
      .function("report", &JournalBinding::report)
      .function("sign", &JournalBinding::sign)
      .function("signature", &JournalBinding::signature);
  function("guideStart", &guideStart);
  function("guideNext", &guideNext);
  function("parseWorkFunction", &parseWorkFunction);
  function("ranges", &ranges);
  function("pictureGeometry", &pictureGeometry);
  function("benchTexts", &benchTexts);
  function("indicatorLeft", &indicatorLeft);
  function("sliderForIndicatorLeft", &sliderForIndicatorLeft);
  function("programVersion", &programVersion);
  function("commandTexts", &commandTexts);
  function("plotTexts", &plotTexts);
  function("readTeacherKey", &readTeacherKey);
  function("spinValue", &spinValue);
  function("spinStepped", &spinStepped);
  function("spinValueOnLeaving", &spinValueOnLeaving);
  function("spinAccepts", &spinAccepts);
  function("wavelengthText", &wavelengthText);
  function("metals", &metals);
}

}  // namespace web
