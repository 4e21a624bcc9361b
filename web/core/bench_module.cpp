// SPDX-License-Identifier: GPL-3.0-or-later
// The page's typed interface to the core (embind): the language of its texts,
// the bench's step and its drawing commands, the guide, the work-function
// syntax, the readings' sentence, and the journal with its tables, plots,
// fits, file and CSV.
// Every number and text comes from the core libraries; this file only
// carries them across into JavaScript objects.
#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "command_canvas.h"
#include "guide/guide_steps.h"
#include "journal/curve_analysis.h"
#include "journal/journal.h"
#include "journal_file/journal_file.h"
#include "journal_file/points_csv.h"
#include "layout/overlay_layout.h"
#include "model/bench.h"
#include "model/bench_ranges.h"
#include "model/number_syntax.h"
#include "picture/picture_geometry.h"
#include "plot_data/plot_data.h"
#include "scene/bench_scene.h"
#include "texts/bench_texts.h"
#include "texts/guide_texts.h"
#include "texts/journal_command_texts.h"
#include "texts/journal_tables.h"
#include "texts/lexicon.h"
#include "texts/meter_texts.h"
#include "texts/readings_sentence.h"

namespace web {

namespace {

using emscripten::val;

std::uint64_t seedOf(const std::string& text) {
  std::uint64_t seed = 0;
  std::from_chars(text.data(), text.data() + text.size(), seed);
  return seed;
}

std::string decimal(std::uint64_t n) {
  return std::to_string(n);
}

model::BenchSettings settingsOf(int intensity, int frequency, int slider, bool lightOn) {
  return {intensity, frequency, slider, lightOn};
}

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

val readingsObject(const texts::Lexicon& lexicon, const model::BenchReadings& r) {
  val o = val::object();
  o.set("photonEnergy", r.photonEnergy);
  o.set("voltage", r.voltage);
  o.set("photocurrent", r.photocurrent);
  o.set("photonEnergyText", texts::photonEnergyText(lexicon, r.photonEnergyThousandths));
  o.set("voltmeterText", texts::voltmeterText(lexicon, r.voltageHundredths));
  o.set("microammeterText", texts::microammeterText(lexicon, r.photocurrentThousandths));
  return o;
}

val textList(const std::vector<std::string>& texts) {
  val list = val::array();
  for (const std::string& t : texts)
    list.call<void>("push", t);
  return list;
}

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

val rangeObject(model::FieldRange range) {
  val o = val::object();
  o.set("minimum", range.minimum);
  o.set("maximum", range.maximum);
  o.set("step", range.step);
  o.set("pageStep", range.pageStep);
  return o;
}

val boxObject(picture::PixelBox box) {
  val o = val::object();
  o.set("left", box.left);
  o.set("top", box.top);
  o.set("right", box.right);
  o.set("bottom", box.bottom);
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

// The bench's scene with the canvas its rays and electrons are drawn on.
class BenchBinding {
 public:
  BenchBinding(const std::string& seed, const LexiconBinding& lexicon)
      : lexicon_(lexicon.lexicon()),
        scene_(seedOf(seed), [this]() -> picture::Canvas& { return canvas_; }) {}

  std::string seed() const { return decimal(scene_.bench().seed()); }
  double workFunction() const { return scene_.bench().workFunction(); }
  void setWorkFunction(double electronVolts) { scene_.bench().setWorkFunction(electronVolts); }
  double drawWorkFunction() { return scene_.bench().drawWorkFunction(); }

  val readingsFor(int intensity, int frequency, int slider, bool lightOn) const {
    return readingsObject(
        lexicon_, scene_.bench().readingsFor(settingsOf(intensity, frequency, slider, lightOn)));
  }

  // One tick; the rays, when the light's settings changed them, and the
  // electrons' moves are drawn into the command list.
  val step(int intensity, int frequency, int slider, bool lightOn) {
    const model::BenchStep s = scene_.tick(settingsOf(intensity, frequency, slider, lightOn));
    moves_.clear();
    for (const model::ElectronMove& m : s.moves) {
      moves_.insert(moves_.end(), {static_cast<double>(m.slot), static_cast<double>(m.row), m.from,
                                   m.to, m.left ? 1.0 : 0.0});
    }
    return readingsObject(lexicon_, s.readings);
  }

  // The rays as the light switch, the intensity and the frequency call for,
  // drawn when they differ from those on the picture.
  void rays(int intensity, int frequency, bool lightOn) {
    scene_.showLight(settingsOf(intensity, frequency, 0, lightOn));
  }

  // The page drew its canvas anew from the artwork: the next rays() or
  // step() draws the rays again.
  void pictureRedrawn() { scene_.pictureRedrawn(); }

  std::string sentence(int intensity, int frequency, int slider, bool lightOn) const {
    return texts::readingsSentence(
        lexicon_, scene_.bench().readingsFor(settingsOf(intensity, frequency, slider, lightOn)),
        lightOn);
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
  val commands() const {
    const auto& c = canvas_.commands();
    return val(emscripten::typed_memory_view(c.size(), c.data()));
  }
  void clearCommands() { canvas_.clear(); }

  // The last step's moves, five numbers each: slot, row, from, to, left.
  val moves() const { return val(emscripten::typed_memory_view(moves_.size(), moves_.data())); }

  const model::Bench& bench() const { return scene_.bench(); }

 private:
  texts::Lexicon lexicon_;
  CommandCanvas canvas_;
  scene::BenchScene scene_;
  std::vector<double> moves_;
};

// The journal of one page, its file's header and what follows from its points.
class JournalBinding {
 public:
  JournalBinding(const std::string& seed, const LexiconBinding& lexicon)
      : lexicon_(lexicon.lexicon()), header_{programVersion(), seedOf(seed)} {}

  // Records the readings of `bench` set so; returns the point's number and
  // the file line of the event, for the page's store.
  val record(const std::string& time, int intensity, int frequency, int slider, bool lightOn,
             const BenchBinding& bench) {
    const model::BenchSettings settings = settingsOf(intensity, frequency, slider, lightOn);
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
    const std::size_t before = journal_.events().size();
    journal_.startSeries();
    return journal_.events().size() > before ? journal::journalEventLine(journal_.events().back())
                                             : std::string();
  }

  std::string seed() const { return decimal(header_.seed); }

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
  // choices; `latest` is the choice of the latest point.
  val tables() const {
    const journal::Analysis analysis = journal::analyse(journal_.points());
    val o = val::object();

    val curves = val::array();
    for (const journal::CurveGroup& group : analysis.groups) {
      val c = val::object();
      c.set("title", texts::groupTitle(lexicon_, group.key));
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
      curves.call<void>("push", c);
    }
    o.set("curves", curves);
    o.set("latestCurve", analysis.latest ? static_cast<int>(*analysis.latest) : 0);

    const texts::TableChoices frequencies = texts::frequencyChoices(lexicon_, analysis);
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
      intensity.call<void>("push", c);
    }
    o.set("intensity", intensity);
    o.set("latestIntensity", static_cast<int>(frequencies.latest));

    const texts::TableChoices intensities = texts::intensityChoices(lexicon_, analysis);
    val frequency = val::array();
    for (const texts::TableChoice& choice : intensities.items) {
      val c = val::object();
      c.set("title", choice.title);
      c.set("table",
            tableObject(texts::frequencyTable(lexicon_, analysis, choice.series, choice.value)));
      const plots::StoppingPlotData plot = plots::stoppingPlotOf(analysis, choice);
      val points = val::array();
      for (const fit::StoppingPoint& p : plot.points) {
        val q = val::object();
        q.set("frequency", p.frequencyTHz);
        q.set("lower", p.lowerVolts);
        q.set("upper", p.upperVolts);
        q.set("middle", plots::middleVolts(p));
        points.call<void>("push", q);
      }
      c.set("points", points);
      if (plot.outcome.fit) {
        c.set("slope", plot.outcome.fit->slope);
        c.set("intercept", plot.outcome.fit->intercept);
      }
      c.set("results", textList(plots::planckLines(lexicon_, plot)));
      frequency.call<void>("push", c);
    }
    o.set("frequency", frequency);
    o.set("latestFrequency", static_cast<int>(intensities.latest));
    return o;
  }

 private:
  texts::Lexicon lexicon_;
  // Undoes or redoes the latest edit; {done, status, spoken}.
  val undoOrRedo(bool undo) {
    const std::vector<std::int64_t> before = numbersOf(journal_);
    const journal::Signature signature = journal_.signature();
    if (!(undo ? journal_.undo() : journal_.redo()))
      return outcomeObject(false, {});
    const std::vector<std::int64_t> after = numbersOf(journal_);
    return outcomeObject(true, texts::undoneOutcome(lexicon_, undo, numbersGone(after, before),
                                                    numbersGone(before, after),
                                                    !(signature == journal_.signature())));
  }

  journal::JournalHeader header_;
  journal::Journal journal_;
};

val guideStart(const LexiconBinding& lexicon) {
  return guideObject(lexicon.lexicon(), guide::guideStart());
}

val guideNext(const LexiconBinding& lexicon, int stepNo) {
  return guideObject(lexicon.lexicon(), guide::guideNext(stepNo));
}

val parseWorkFunction(const std::string& text) {
  const std::optional<double> value = model::parseWorkFunction(text);
  return value ? val(*value) : val::null();
}

val ranges() {
  val o = val::object();
  o.set("intensity", rangeObject(model::kIntensityRange));
  o.set("frequency", rangeObject(model::kFrequencyRange));
  o.set("slider", rangeObject(model::kSliderRange));
  return o;
}

val pictureGeometry() {
  val o = val::object();
  o.set("width", picture::kPictureWidth);
  o.set("height", picture::kPictureHeight);
  o.set("ammeter", boxObject(picture::kAmmeterBox));
  o.set("voltmeter", boxObject(picture::kVoltmeterBox));
  o.set("rheostat", boxObject(picture::kRheostatBox));
  o.set("track", boxObject(picture::kRheostatTrack));
  o.set("background",
        (picture::kBackground.r << 16) | (picture::kBackground.g << 8) | picture::kBackground.b);
  o.set("interior", (picture::kCellInterior.r << 16) | (picture::kCellInterior.g << 8) |
                        picture::kCellInterior.b);
  return o;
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

  };
  for (const auto& [key, text] : items)
    o.set(key, texts::benchText(lexicon.lexicon(), text));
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
  const picture::PixelBox track = picture::kRheostatTrack;
  const auto left = layout::indicatorLeftForSlider(position, track.left, track.right - track.left);
  return left ? *left : -1;
}

}  // namespace

EMSCRIPTEN_BINDINGS(photo_core) {
  using namespace emscripten;
  class_<LexiconBinding>("Lexicon")
      .constructor<>()
      .class_function("fromTable", &LexiconBinding::fromTable)
      .function("decimalSign", &LexiconBinding::decimalSign);
  class_<BenchBinding>("Bench")
      .constructor<const std::string&, const LexiconBinding&>()
      .function("seed", &BenchBinding::seed)
      .function("workFunction", &BenchBinding::workFunction)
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
      .function("moves", &BenchBinding::moves);
  class_<JournalBinding>("Journal")
      .constructor<const std::string&, const LexiconBinding&>()
      .function("record", &JournalBinding::record)
      .function("startSeries", &JournalBinding::startSeries)
      .function("seed", &JournalBinding::seed)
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
      .function("tables", &JournalBinding::tables);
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
}

}  // namespace web
