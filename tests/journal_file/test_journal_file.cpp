// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of the journal file: the escapes of its fields, its lines, a write
// then read that gives the same journal, torn last lines, and the errors of
// files that are no journal.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "journal_file/field_escape.h"
#include "journal_file/journal_file.h"
#include "journal_file/points_csv.h"
#include "lexicons.h"
#include "sample_points.h"
#include "texts/translation.h"

using test_support::kRussian;

namespace {

using journal::Journal;
using journal::JournalHeader;
using journal::JournalRead;

const JournalHeader kHeader{"1.0", 18446744073709551615u};

// A journal with every kind of event, texts no line can hold as they are,
// and doubles that a decimal round trip would change.
Journal everyEvent() {
  Journal j;
  const model::BenchSettings s = journal_test::settingsOf(100, 1000, 297);
  j.record(journal_test::kTime, s, model::readingsFor(s, 2.0));
  model::BenchReadings odd = model::readingsFor(journal_test::settingsOf(500, 300, 0, false), 2.0);
  // The next double above 0.1 needs 17 significant digits, so a writer that rounded to fewer would
  // read back as 0.1.
  odd.photonEnergy = std::nextafter(0.1, 1.0);
  // Doubles compare -0.0 equal to 0.0, so a lost sign can show only where the written texts are
  // compared.
  odd.voltage = -0.0;
  // The smallest positive double; a reader that underflows would turn it into zero.
  odd.photocurrent = std::numeric_limits<double>::denorm_min();
  // Settings far outside the sliders' places are stored as they are, up to the largest 32-bit
  // position, and the time ends in Z instead of an offset.
  j.record("2026-12-22T23:59:59Z", journal_test::settingsOf(-5, 99999, 2147483647), odd);
  j.startSeries();
  // The last argument holds a real tab and a backslash, which must be escaped or the tab would
  // split the field in two.
  j.seal("00112233445566778899aabbccddeeff", "c2VhbGVk\tbm90\\ZQ==");
  j.record("2027-01-01T00:00:00-05:30", s, model::readingsFor(s, 3.0));
  // Undo, redo and undo again bring points 1 and 3 back, and the undo after clear() brings back
  // all three. Each of these calls adds its own event, so the log grows even where the points end
  // up as before.
  j.remove({1, 3});
  j.undo();
  j.redo();
  j.undo();
  j.clear();
  j.undo();
  // Besides the tab, line breaks, backslash and control character, 0xFF can never occur in UTF-8
  // and 0xC3 lacks its second byte, so the escapes must also carry bytes that are not valid text.
  j.continueRun("2.0 бета\tверсия\nline\\ \r \x01 \xFF\xC3 end", 7);
  j.sign(journal::SignatureField::Student, "Иванова\tМария");
  j.sign(journal::SignatureField::Group, "ФИ-21");
  j.sign(journal::SignatureField::Conclusion, "h совпала\nс табличной");
  j.undo();
  j.redo();
  // An empty text is a change too, as the field held a group; its line must read back with an
  // empty value, not as a missing field.
  j.sign(journal::SignatureField::Group, "");
  j.undo();
  j.startSeries();
  j.nameCathode(model::Metal::kZinc);
  // The pair of calls leaves the group out and takes it in again; the undo then reverts only the
  // second, so the group ends left out.
  j.leaveOutOfFit({2, 100, 1000}, true);
  j.leaveOutOfFit({2, 100, 1000}, false);
  j.undo();
  return j;
}

TEST(JournalFile, WriteThenReadGivesTheSameJournal) {
  const Journal original = everyEvent();
  const std::string text = journal::journalText(kHeader, original);
  const JournalRead read = journal::readJournal(kRussian, text);
  ASSERT_TRUE(read.ok) << read.error;
  EXPECT_TRUE(read.warnings.empty());
  EXPECT_EQ(read.header, kHeader);
  EXPECT_EQ(read.journal, original);
  // Writing the read journal again must give the same bytes, which also catches differences that
  // equality overlooks, such as the sign of zero.
  EXPECT_EQ(journal::journalText(read.header, read.journal), text);
}

// The meters' English words and decimal point, as the English translation
// gives them.
std::string englishMeters(const char* context, const char* source) {
  // Views make == compare the characters; two const char pointers would be compared by address.
  const std::string_view c(context);
  const std::string_view text(source);
  if (c == "texts::Numbers" && text == ",")
    return ".";
  if (c == "texts::Meters" && text == " вольт")
    return " V";
  // The source text has two spaces before the unit, as the microammeter shows it, and must match
  // exactly to be found.
  if (c == "texts::Meters" && text == "  мкА")
    return " µA";
  return {};
}

// The journal file is one format in every language: its writer takes no
// language, and a file whose meters' texts are Russian reads back to the same
// journal while the messages speak English, whose meters write "2.14 V".
TEST(JournalFile, ReadsTheSameInEveryLanguage) {
  const Journal original = everyEvent();
  const texts::Lexicon english(&englishMeters);
  const JournalRead read = journal::readJournal(english, journal::journalText(kHeader, original));
  ASSERT_TRUE(read.ok) << read.error;
  EXPECT_EQ(read.journal, original);
}

TEST(JournalFile, SignatureLinesNameTheirLine) {
  Journal j;
  j.sign(journal::SignatureField::Student, "Иванова Мария");
  j.sign(journal::SignatureField::Group, "ФИ-21");
  // The line feed inside the conclusion has to come out as a backslash and n, otherwise the rest
  // of the text would start a line of its own.
  j.sign(journal::SignatureField::Conclusion, "h = 6,6·10⁻³⁴\nвсё");
  EXPECT_EQ(journal::journalEventLine(j.events()[0]),
            "подпись\tстрока=студент\tтекст=Иванова Мария\n");
  EXPECT_EQ(journal::journalEventLine(j.events()[1]), "подпись\tстрока=группа\tтекст=ФИ-21\n");
  EXPECT_EQ(journal::journalEventLine(j.events()[2]),
            "подпись\tстрока=вывод\tтекст=h = 6,6·10⁻³⁴\\nвсё\n");
  const JournalRead read =
      journal::readJournal(kRussian, journal::journalText(kHeader, j) +
                                         "подпись\tстрока=оценка\tтекст=5\n" + "запись\n");
  EXPECT_FALSE(read.ok);
  EXPECT_EQ(read.error,
            "строка 5: поле «строка»: «оценка» не «студент» и не «группа» и не «вывод»");
}

TEST(JournalFile, LinesAreReadableText) {
  Journal j;
  // These settings give 4.14 eV against a work function of 2 eV, so electrons have at most 2.14
  // eV, just short of the 2.144 V that holds them back: the current is exactly 0. The line keeps
  // both the meter's -2,14 and the exact voltage.
  const model::BenchSettings s = journal_test::settingsOf(100, 1000, 297);
  j.record(journal_test::kTime, s, model::readingsFor(s, 2.0));
  j.remove({1});
  EXPECT_EQ(journal::journalHeaderLine({"1.0", 42}),
            "журнал измерений фотоэффекта\tформат=1\tпрограмма=1.0\tзерно=42\n");
  EXPECT_EQ(journal::journalEventLine(j.events()[0]),
            "запись\t№=1\tсерия=1\tвремя=2026-12-22T10:15:03+03:00\tинтенсивность=100\t"
            "частота=1000\tдвижок=297\tсвет=включено\tэнергия фотона=4,140\t"
            "вольтметр=-2,14 вольт\tмикроамперметр=0,000  мкА\tэнергия точно, эВ=4,14\t"
            "напряжение точно, В=-2,144230769230769\tток точно, мкА=0\n");
  EXPECT_EQ(journal::journalEventLine(j.events()[1]), "удаление\t№=1\n");
  j.startSeries();
  j.seal("00112233445566778899aabbccddeeff", "c2VhbGVk+/==");
  // startSeries() is an event of its own, so the seal is the last of four and carries series 2.
  // The equals signs inside its value are written unescaped, although the same sign parts a name
  // from its value.
  EXPECT_EQ(j.events().back(), journal::Event(journal::WorkFunctionSealed{
                                   2, "00112233445566778899aabbccddeeff", "c2VhbGVk+/=="}));
  EXPECT_EQ(journal::journalEventLine(j.events().back()),
            "работа выхода запечатана\tсерия=2\tзапуск=00112233445566778899aabbccddeeff\t"
            "запечатано=c2VhbGVk+/==\n");
}

TEST(JournalFile, CathodeAndFitLinesNameWhatTheyChange) {
  Journal j;
  j.nameCathode(model::Metal::kCaesium);
  // The argument says whether the group is left out, the line whether it is in the fit, so true is
  // written as "нет" and false as "да".
  j.leaveOutOfFit({1, 100, 1200}, true);
  j.leaveOutOfFit({1, 100, 1200}, false);
  EXPECT_EQ(journal::journalEventLine(j.events()[0]), "катод\tсерия=1\tметалл=цезий\n");
  EXPECT_EQ(journal::journalEventLine(j.events()[1]),
            "подгонка\tсерия=1\tинтенсивность=100\tчастота=1200\tв подгонке=нет\n");
  EXPECT_EQ(journal::journalEventLine(j.events()[2]),
            "подгонка\tсерия=1\tинтенсивность=100\tчастота=1200\tв подгонке=да\n");
  // Every metal's word reads back as its metal.
  for (const model::MetalEntry& m : model::kMetals) {
    // A fresh journal for each metal, so that series 1 holds only the name under test.
    Journal named;
    named.nameCathode(m.metal);
    const JournalRead read = journal::readJournal(kRussian, journal::journalText(kHeader, named));
    ASSERT_TRUE(read.ok) << read.error;
    EXPECT_EQ(read.journal.cathodes().at(1), m.metal);
  }
}

TEST(JournalFile, ASealedWorkFunctionChangesNeitherThePointsNorTheSeries) {
  Journal j;
  const model::BenchSettings s = journal_test::settingsOf(100, 1000, 297);
  j.record(journal_test::kTime, s, model::readingsFor(s, 2.0));
  const Journal before = j;
  j.seal("run", "box");
  EXPECT_EQ(j.points(), before.points());
  EXPECT_EQ(j.series(), before.series());
  EXPECT_EQ(j.canUndo(), before.canUndo());
  // Undo passes over the seal and takes back the record before it. The log then holds three
  // events: the record, the seal and the undo.
  ASSERT_TRUE(j.undo());
  EXPECT_TRUE(j.points().empty());
  EXPECT_EQ(j.events().size(), 3u);
}

// The events of everyEvent() after its first `kept` events, applied alone.
Journal firstEvents(std::size_t kept) {
  Journal j;
  const Journal all = everyEvent();
  for (std::size_t i = 0; i < kept; ++i) {
    // Undo and redo events are replayed like the rest, each acting on the state built so far, so
    // the order of the log must be kept.
    j.apply(all.events()[i]);
  }
  return j;
}

// One way to damage the end of everyEvent()'s text: the cut is made first, then the bytes are
// appended. The warning is only a part of the message expected.
struct TornCase {
  const char* name;
  std::size_t cut;     // bytes taken off the whole file's end
  std::string append;  // then appended
  std::size_t kept;    // events that survive, counted from the end of everyEvent()
  std::string_view warning;
};

// GoogleTest finds this by the argument's namespace and prints the case's name in place of its raw
// bytes.
void PrintTo(const TornCase& c, std::ostream* os) {
  *os << c.name;
}

const TornCase kTornCases[] = {
    {"cut_in_the_middle_of_the_last_line", 5, "", 1, "оборвана (нет конца строки) и пропущена"},
    {"only_its_line_feed_missing", 1, "", 1, "оборвана (нет конца строки) и пропущена"},
    {"zeros_after_a_power_cut", 0, std::string(4, '\0'), 0,
     "оборвана (нет конца строки) и пропущена"},
    {"garbage_last_line", 0, "запись\t№=ab\n\n", 0, "не читается и пропущена: поле «№»"},
    {"an_event_that_cannot_apply", 0, "удаление\t№=99\n", 0,
     "строка 26 пропущена: точки № 99 нет в журнале"},
};

class SkippedLine : public testing::TestWithParam<TornCase> {};

TEST_P(SkippedLine, IsLeftOutWithAWarningAndEveryOtherLineKept) {
  const TornCase& c = GetParam();
  std::string text = journal::journalText(kHeader, everyEvent());
  text.resize(text.size() - c.cut);
  text += c.append;
  const JournalRead read = journal::readJournal(kRussian, text);
  ASSERT_TRUE(read.ok) << read.error;
  // Stops the test here if there is no warning, because back() on an empty vector is undefined.
  ASSERT_FALSE(read.warnings.empty());
  EXPECT_NE(read.warnings.back().find(c.warning), std::string::npos) << read.warnings.back();
  const std::size_t all = everyEvent().events().size();
  // With 24 events, a cut into the last line leaves the first 23, while bytes appended after a
  // whole file leave all 24.
  EXPECT_EQ(read.journal, firstEvents(all - c.kept));
}

// GoogleTest requires the names a generator returns to be unique and made of letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Files, SkippedLine, testing::ValuesIn(kTornCases),
                         journal_test::caseName<TornCase>);

struct BadFileCase {
  const char* name;
  std::string text;
  const char* error;
};

void PrintTo(const BadFileCase& c, std::ostream* os) {
  *os << c.name;
}

const std::string kGoodHeader = "журнал измерений фотоэффекта\tформат=1\tпрограмма=1.0\tзерно=1\n";

const BadFileCase kBadFiles[] = {
    {"empty_file", "", "строка 1: это не журнал измерений фотоэффекта"},
    {"foreign_file", "\x89PNG\r\n\x1A\n", "строка 1: это не журнал измерений фотоэффекта"},
    {"a_csv_table", "\xEF\xBB\xBF№;Серия;Время\r\n",
     "строка 1: это не журнал измерений фотоэффекта"},
    {"unknown_format_version", "журнал измерений фотоэффекта\tформат=2\tчто-то новое\nзапись\n",
     "строка 1: журнал записан в формате 2, а эта программа читает формат 1"},
    {"torn_header", "журнал измерений фотоэффекта\tформат=1\tпрограмма=1.0\tзерно=1",
     "строка 1: заголовок журнала оборван (нет конца строки)"},
    {"malformed_middle_line", kGoodHeader + "очистка\nотмена\tлишнее\nочистка\n",
     "строка 3: лишнее поле «лишнее»"},
    {"unknown_kind_in_the_middle", kGoodHeader + "\nпереписать\nочистка\n",
     "строка 3: неизвестная запись «переписать»"},
    {"sealed_work_function_without_its_box",
     kGoodHeader + "работа выхода запечатана\tсерия=1\tзапуск=ab\nочистка\n",
     "строка 2: нет поля «запечатано»"},
    {"bad_escape_in_the_middle",
     kGoodHeader + "продолжение\tпрограмма=\\q\tзерно=1\tсерия=2\n\n" + "очистка\n",
     "строка 2: поле «программа»: неверная последовательность «\\» в «\\q»"},
    {"field_out_of_order", kGoodHeader + "смена работы выхода\tномер=2\nочистка\n",
     "строка 2: на месте поля «серия=…» стоит «номер=2»"},
    {"unknown_metal", kGoodHeader + "катод\tсерия=1\tметалл=золото\nочистка\n",
     "строка 2: поле «металл»: «золото» не «цезий» и не «калий» и не «натрий» и не «кальций» и "
     "не «цинк» и не «медь» и не «платина»"},
    {"fit_neither_yes_nor_no",
     kGoodHeader + "подгонка\tсерия=1\tинтенсивность=100\tчастота=1200\tв подгонке=может\n\n"
                   "очистка\n",
     "строка 2: поле «в подгонке»: «может» не «да» и не «нет»"},
};

class BadFile : public testing::TestWithParam<BadFileCase> {};

TEST_P(BadFile, GivesAnErrorNamingTheLineAndNothingElse) {
  const JournalRead read = journal::readJournal(kRussian, GetParam().text);
  EXPECT_FALSE(read.ok);
  EXPECT_EQ(read.error, GetParam().error);
  EXPECT_EQ(read.journal, Journal());
  EXPECT_TRUE(read.warnings.empty());
}

INSTANTIATE_TEST_SUITE_P(Files, BadFile, testing::ValuesIn(kBadFiles),
                         journal_test::caseName<BadFileCase>);

// The meters' texts a record holds give the readings' shown units; a text
// that is no meter's, as an edited file may hold, gives the units its exact
// value shows as.
TEST(JournalFile, ReadsTheShownUnitsFromTheMetersTexts) {
  // The three marks stand for the meters' texts, while the exact values stay fixed and differ from
  // the texts put in, so the result tells which of the two was read.
  const std::string record =
      "запись\t№=1\tсерия=1\tвремя=2026-12-22T10:15:03+03:00\tинтенсивность=100\t"
      "частота=1000\tдвижок=297\tсвет=включено\tэнергия фотона=%E\t"
      "вольтметр=%V\tмикроамперметр=%A\tэнергия точно, эВ=4,14\t"
      "напряжение точно, В=-2,144230769230769\tток точно, мкА=0,0123\n";
  const auto read = [&record](const std::string& e, const std::string& v, const std::string& a) {
    std::string line = record;
    line.replace(line.find("%E"), 2, e);
    line.replace(line.find("%V"), 2, v);
    line.replace(line.find("%A"), 2, a);
    const JournalRead r =
        journal::readJournal(kRussian, journal::journalHeaderLine(kHeader) + line);
    // A fatal assertion returns without a value and cannot be used in a lambda that returns one,
    // so a failed read gives default readings instead.
    EXPECT_TRUE(r.ok) << r.error;
    return r.ok && !r.journal.points().empty() ? r.journal.points().front().readings
                                               : model::BenchReadings{};
  };
  const model::BenchReadings shown = read("4,139", "-3,00 вольт", "1,500  мкА");
  EXPECT_EQ(shown.photonEnergyThousandths, 4139);
  EXPECT_EQ(shown.voltageHundredths, -300);
  EXPECT_EQ(shown.photocurrentThousandths, 1500);
  // None of these is a meter's text; the last has one space before its unit where the meter has
  // two. The current therefore comes from the exact 0.0123 µA, which is 12.3 thousandths and shows
  // as 12, and not from 1,500.
  const model::BenchReadings odd = read("x", "tab\\there", "1,500 мкА");
  // An unreadable box text reads as the exact energy shows: 4,14 eV, 4140.
  EXPECT_EQ(odd.photonEnergyThousandths, 4140);
  EXPECT_EQ(odd.voltageHundredths, -214);
  EXPECT_EQ(odd.photocurrentThousandths, 12);
}

// A file whose one record used the largest point number or series a
// journal can hold, as a student might open it to go on.
std::string fileAtTheLimit(std::int64_t number, std::int32_t series) {
  const model::BenchSettings s = journal_test::settingsOf(100, 1000, 297);
  // The point is built directly, since a journal hands out its own numbers and would take far too
  // long to count up to the limit.
  const journal::Point p{number, series, journal_test::kTime, s, model::readingsFor(s, 2.0)};
  return journal::journalHeaderLine(kHeader) + journal::journalEventLine(journal::Recorded{p});
}

TEST(JournalFile, GoesOnInTheLargestSeriesOnceItIsReached) {
  constexpr std::int32_t kLargest = std::numeric_limits<std::int32_t>::max();
  JournalRead read = journal::readJournal(kRussian, fileAtTheLimit(1, kLargest));
  ASSERT_TRUE(read.ok) << read.error;
  Journal& j = read.journal;
  // A continued run would take the next series, but one more than the largest 32-bit number would
  // overflow, so the journal stays in the series it has.
  j.continueRun("1.0", 2);
  EXPECT_EQ(j.events().back(), journal::Event(journal::RunContinued{"1.0", 2, kLargest}));
  const model::BenchSettings s = journal_test::settingsOf(200, 1000, 297);
  EXPECT_EQ(j.record(journal_test::kTime, s, model::readingsFor(s, 2.0)).series, kLargest);
  j.startSeries();
  EXPECT_EQ(j.events().back(), journal::Event(journal::SeriesStarted{kLargest}));
  const JournalRead again = journal::readJournal(kRussian, journal::journalText(kHeader, j));
  ASSERT_TRUE(again.ok) << again.error;
  EXPECT_TRUE(again.warnings.empty());
  EXPECT_EQ(again.journal, j);
}

TEST(JournalFile, RefusesARecordAfterTheLargestNumberAndStaysAsItIs) {
  JournalRead read =
      journal::readJournal(kRussian, fileAtTheLimit(std::numeric_limits<std::int64_t>::max(), 1));
  ASSERT_TRUE(read.ok) << read.error;
  Journal& j = read.journal;
  j.continueRun("1.0", 2);
  // Copied after continueRun(), so that the comparison below covers the failed record alone: it
  // must throw before it changes anything.
  const Journal before = j;
  const model::BenchSettings s = journal_test::settingsOf(200, 1000, 297);
  EXPECT_THROW(j.record(journal_test::kTime, s, model::readingsFor(s, 2.0)), std::length_error);
  EXPECT_EQ(j, before);
}

TEST(JournalFile, ReadsAByteOrderMarkAndCarriageReturns) {
  std::string text = "\xEF\xBB\xBF";
  for (char c : journal::journalText(kHeader, everyEvent())) {
    // Carriage returns that belong to a text are already escaped as a backslash and r, so the
    // reader can drop the real ones at line ends without losing any of the text.
    text += c == '\n' ? std::string("\r\n") : std::string(1, c);
  }
  const JournalRead read = journal::readJournal(kRussian, text);
  ASSERT_TRUE(read.ok) << read.error;
  EXPECT_EQ(read.journal, everyEvent());
}

TEST(FieldEscape, KeepsAnyTextOnOneValidLine) {
  // 0xD0 is a lead byte without its second, and the three bytes from 0xED encode a surrogate,
  // which UTF-8 forbids; both are escaped byte by byte. The Cyrillic letter and the final
  // four-byte character are valid and stay as they are.
  const std::string text = "tab\tline\nreturn\r\\ \x7F й \xD0 \xED\xA0\x80 \xF0\x9F\x98\x80";
  const std::string escaped = journal::escapeField(text);
  EXPECT_EQ(escaped, "tab\\tline\\nreturn\\r\\\\ \\x7F й \\xD0 \\xED\\xA0\\x80 \xF0\x9F\x98\x80");
  EXPECT_EQ(journal::unescapeField(escaped), text);
  // A hexadecimal escape needs two digits, and a backslash at the end escapes nothing; both give
  // no value instead of a guess.
  EXPECT_EQ(journal::unescapeField("\\x4"), std::nullopt);
  EXPECT_EQ(journal::unescapeField("end\\"), std::nullopt);
}

}  // namespace
