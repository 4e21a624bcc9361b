// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of what the journal's commands say they did: the numbers as ranges,
// the status line and the spoken sentence of a record, a delete, an undo, a
// redo and a clear.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "lexicons.h"
#include "texts/journal_command_texts.h"

using test_support::kRussian;

namespace {

using Numbers = std::vector<std::int64_t>;
using texts::CommandOutcome;

// The input may come in any order and with repeats. The expected texts are sorted, hold each
// number once, and join a run of consecutive numbers with an en dash only from three numbers up.
TEST(JournalCommandTexts, NumbersInOrderOnceWithRunsOfThreeAsRanges) {
  EXPECT_EQ(texts::numbersText({7}), "7");
  EXPECT_EQ(texts::numbersText({5, 3}), "3, 5");
  // Two neighbours stay a list, since a run of two is too short for a range.
  EXPECT_EQ(texts::numbersText({3, 4}), "3, 4");
  // Sorted, the input falls into 1 to 6, a lone 9 and 12 to 14, so two ranges stand around a
  // single number.
  EXPECT_EQ(texts::numbersText({9, 1, 2, 3, 4, 5, 6, 12, 13, 14}), "1–6, 9, 12–14");
  // The repeated 2 must not count towards a run: three entries hold just two different numbers, so
  // no range appears.
  EXPECT_EQ(texts::numbersText({2, 2, 3}), "2, 3");
  EXPECT_EQ(texts::pointsText(kRussian, {12}), "точка 12");
  EXPECT_EQ(texts::pointsText(kRussian, {9, 3, 4, 5, 6, 7}), "точки 3–7, 9");
}

// In an outcome the status line comes first and the spoken sentence second. For a delete, only the
// status line carries the Ctrl+Z hint.
TEST(JournalCommandTexts, RecordAndDeleteSayTheirPoints) {
  EXPECT_EQ(texts::recordedOutcome(kRussian, 7, 2),
            (CommandOutcome{"Записано: точка 7 (серия 2)", "Записано: точка 7"}));
  EXPECT_EQ(texts::deletedOutcome(kRussian, {7}),
            (CommandOutcome{"Удалено: точка 7; вернуть — Ctrl+Z", "Удалена точка 7"}));
  EXPECT_EQ(texts::deletedOutcome(kRussian, {5, 3}),
            (CommandOutcome{"Удалено: точки 3, 5; вернуть — Ctrl+Z", "Удалены точки 3, 5"}));
  // Deleting no points says nothing: the result equals a default-constructed outcome.
  EXPECT_EQ(texts::deletedOutcome(kRussian, {}), CommandOutcome{});
}

struct UndoCase {
  // Becomes the test's name suffix, so it must be unique and hold only ASCII letters, digits and
  // underscores.
  const char* name;
  // True for an undo, false for a redo.
  bool undo;
  // Points the step put into the journal; the next field holds those it took out.
  Numbers added;
  Numbers removed;
  bool signatureChanged;
  CommandOutcome said;
};

class UndoneOutcome : public testing::TestWithParam<UndoCase> {};

TEST_P(UndoneOutcome, SaysWhatCameBackAndWhatWent) {
  const UndoCase& c = GetParam();
  EXPECT_EQ(texts::undoneOutcome(kRussian, c.undo, c.added, c.removed, c.signatureChanged), c.said);
}

// The status line follows what changed in the journal, while the spoken sentence names the command
// behind it, which depends on the direction too. Points that come back mean a delete when undone
// (point 7) but a record when redone (point 8).
INSTANTIATE_TEST_SUITE_P(
    JournalCommandTexts, UndoneOutcome,
    testing::Values(
        UndoCase{"undoOfADelete",
                 true,
                 {7},
                 {},
                 false,
                 {"Отменено: точка 7 снова в журнале", "Отменено: удаление точки 7"}},
        UndoCase{"undoOfAClear",
                 true,
                 {1, 2, 3, 4},
                 {},
                 false,
                 {"Отменено: точки 1–4 снова в журнале", "Отменено: удаление точек 1–4"}},
        UndoCase{"undoOfARecord",
                 true,
                 {},
                 {8},
                 false,
                 {"Отменено: точка 8 убрана из журнала", "Отменено: запись точки 8"}},
        UndoCase{"redoOfADelete",
                 false,
                 {},
                 {3, 5},
                 false,
                 {"Возвращено: точки 3, 5 убраны из журнала", "Повторено: удаление точек 3, 5"}},
        UndoCase{"redoOfARecord",
                 false,
                 {8},
                 {},
                 false,
                 {"Возвращено: точка 8 снова в журнале", "Повторено: запись точки 8"}},
        UndoCase{"undoOfASignature",
                 true,
                 {},
                 {},
                 true,
                 {"Отменено: изменение подписи отчёта", "Отменено: изменение подписи отчёта"}},
        UndoCase{"redoOfNothingSeen", false, {}, {}, false, {"", "Повторено"}}),
    [](const testing::TestParamInfo<UndoCase>& info) { return std::string(info.param.name); });

TEST(JournalCommandTexts, ClearAsksAndSaysHowManyWent) {
  EXPECT_EQ(texts::clearQuestionText(kRussian, 12),
            "Удалить из журнала все точки (12)? Вернуть их можно командой «Отменить» (Ctrl+Z).");
  // A clear reports only a count, where a delete lists its numbers.
  EXPECT_EQ(texts::clearedOutcome(kRussian, 12),
            (CommandOutcome{"Журнал очищен: удалено точек — 12; вернуть их — Ctrl+Z",
                            "Журнал очищен, удалено точек: 12"}));
}

TEST(JournalCommandTexts, OpeningNamesTheFileAndItsSkippedLines) {
  EXPECT_EQ(
      texts::notOpenedText(kRussian, texts::aboutFileText("a.journal", "строка 3: нет поля «№»")),
      "Журнал не открыт. «a.journal»: строка 3: нет поля «№»");
  // Each skip message takes its own line, with no line break after the last.
  EXPECT_EQ(texts::openedWithSkipsText(kRussian, "a.journal",
                                       {"строка 4 пропущена", "строка 9 оборвана"}),
            "Журнал «a.journal» открыт, но часть строк пропущена:\nстрока 4 пропущена\nстрока 9 "
            "оборвана");
  // The status line shows the full path, the spoken sentence just the file name and the number of
  // points.
  EXPECT_EQ(
      texts::openedOutcome(kRussian, "/home/s/a.journal", "a.journal", 5),
      (CommandOutcome{"Открыт журнал: /home/s/a.journal", "Открыт журнал «a.journal», точек: 5"}));
}

}  // namespace
