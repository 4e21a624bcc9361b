// SPDX-License-Identifier: GPL-3.0-or-later
// The journal commands' outcomes in words, in the run's language.
#include "texts/journal_command_texts.h"

#include <algorithm>

#include "texts/bench_texts.h"
#include "texts/seeds_text.h"

namespace texts {
namespace {

// The context under which the patterns here are looked up. The QT_TRANSLATE_NOOP marks repeat it
// as a literal because Qt's lupdate reads the source text and cannot follow a constant; if the two
// spellings differed, a lookup would miss its translation.
constexpr const char* kContext = "texts::JournalCommands";

std::string text(const Lexicon& lexicon, const char* source) {
  return lexicon.localized(kContext, source);
}

// Looks the pattern up first and fills in %1 and %2 afterwards, so the key is the fixed pattern
// and a translation may place the arguments in its own order. The arguments may be views of
// temporaries such as std::to_string(count), which live until the call has returned its own
// string.
std::string text(const Lexicon& lexicon, const char* source,
                 std::initializer_list<std::string_view> args) {
  return withArgs(lexicon.localized(kContext, source), args);
}

// "точки 7" or "точек 3, 5": the genitive after "удаление" and "запись".
std::string ofPoints(const Lexicon& lexicon, const std::vector<std::int64_t>& numbers) {
  // The form follows the length of the list as given, before numbersText sorts it: {7} gives
  // "точки 7", {5, 3} gives "точек 3, 5".
  return numbers.size() == 1
             ? text(lexicon, QT_TRANSLATE_NOOP("texts::JournalCommands", "точки %1"),
                    {numbersText(numbers)})
             : text(lexicon, QT_TRANSLATE_NOOP("texts::JournalCommands", "точек %1"),
                    {numbersText(numbers)});
}

// "удаление точки 7" or "запись точек 3, 5", from what was brought back and
// what was taken away; `undo` tells which of the two is a deletion.
std::string changeText(const Lexicon& lexicon, const std::vector<std::int64_t>& added,
                       const std::vector<std::int64_t>& removed, bool undo) {
  std::string parts;
  // Undoing a deletion adds points and redoing one removes them, so the two lists swap roles with
  // `undo`. For added = {7} an undo yields "удаление точки 7" and a redo "запись точки 7".
  const auto& deleted = undo ? added : removed;
  const auto& recorded = undo ? removed : added;
  if (!deleted.empty())
    parts = text(lexicon, QT_TRANSLATE_NOOP("texts::JournalCommands", "удаление %1"),
                 {ofPoints(lexicon, deleted)});
  if (!recorded.empty()) {
    // The comma is needed only when both parts are present: an undo with added = {3} and removed =
    // {5} gives "удаление точки 3, запись точки 5".
    if (!parts.empty())
      parts += ", ";
    parts += text(lexicon, QT_TRANSLATE_NOOP("texts::JournalCommands", "запись %1"),
                  {ofPoints(lexicon, recorded)});
  }
  // Empty when both lists are empty; undoneOutcome tests this to choose a sentence without an
  // argument.
  return parts;
}

}  // namespace

// Takes its own copy of the list, so the sorting leaves the caller's order alone: {9, 3, 4, 5, 3}
// becomes {3, 4, 5, 9} and is then written "3–5, 9".
std::string numbersText(std::vector<std::int64_t> numbers) {
  std::sort(numbers.begin(), numbers.end());
  // std::unique drops equal neighbours only, so it relies on the sort before it.
  numbers.erase(std::unique(numbers.begin(), numbers.end()), numbers.end());
  return numberRangesText(numbers);
}

std::string pointsText(const Lexicon& lexicon, const std::vector<std::int64_t>& numbers) {
  return (numbers.size() == 1
              ? text(lexicon, QT_TRANSLATE_NOOP("texts::JournalCommands", "точка"))
              : text(lexicon, QT_TRANSLATE_NOOP("texts::JournalCommands", "точки"))) +
         " " + numbersText(numbers);
}

// The keys are plain words in this text, so a change of the shortcuts has to be made here and in
// the translations too. The same holds for Ctrl+Z in the outcomes below.
std::string shortcutsHintText(const Lexicon& lexicon) {
  return text(lexicon, QT_TRANSLATE_NOOP("texts::JournalCommands",
                                         "Ctrl+R — записать показания, Ctrl+J — журнал"));
}

CommandOutcome recordedOutcome(const Lexicon& lexicon, std::int64_t number, std::int32_t series) {
  const std::string n = std::to_string(number);
  return {
      text(lexicon, QT_TRANSLATE_NOOP("texts::JournalCommands", "Записано: точка %1 (серия %2)"),
           {n, std::to_string(series)}),
      withArgs(benchText(lexicon, kRecordedPoint), {n})};
}

// An empty list gives an outcome with both texts empty. The spoken sentences for one point and for
// several are separate patterns because the participle has to agree with the noun.
CommandOutcome deletedOutcome(const Lexicon& lexicon, const std::vector<std::int64_t>& numbers) {
  if (numbers.empty())
    return {};
  const std::string list = numbersText(numbers);
  return {
      text(lexicon, QT_TRANSLATE_NOOP("texts::JournalCommands", "Удалено: %1; вернуть — Ctrl+Z"),
           {pointsText(lexicon, numbers)}),
      numbers.size() == 1
          ? text(lexicon, QT_TRANSLATE_NOOP("texts::JournalCommands", "Удалена точка %1"), {list})
          : text(lexicon, QT_TRANSLATE_NOOP("texts::JournalCommands", "Удалены точки %1"), {list})};
}

// Builds the status from the first case that applies: points added, points removed, the signature,
// then the fit. With none of them the status stays empty and only the bare spoken word is set.
CommandOutcome undoneOutcome(const Lexicon& lexicon, bool undo,
                             const std::vector<std::int64_t>& added,
                             const std::vector<std::int64_t>& removed, bool signatureChanged,
                             std::optional<FitChange> fit) {
  const std::string done =
      undo ? text(lexicon, QT_TRANSLATE_NOOP("texts::JournalCommands", "Отменено"))
           : text(lexicon, QT_TRANSLATE_NOOP("texts::JournalCommands", "Возвращено"));
  CommandOutcome outcome;
  // When points were both added and removed, the status names the added ones alone, while
  // changeText below puts both into the spoken sentence.
  if (!added.empty()) {
    outcome.status =
        text(lexicon, QT_TRANSLATE_NOOP("texts::JournalCommands", "%1: %2 снова в журнале"),
             {done, pointsText(lexicon, added)});
  } else if (!removed.empty()) {
    outcome.status =
        text(lexicon, QT_TRANSLATE_NOOP("texts::JournalCommands", "%1: %2 %3 из журнала"),
             {done, pointsText(lexicon, removed),
              removed.size() == 1
                  ? text(lexicon, QT_TRANSLATE_NOOP("texts::JournalCommands", "убрана"))
                  : text(lexicon, QT_TRANSLATE_NOOP("texts::JournalCommands", "убраны"))});
  } else if (signatureChanged) {
    outcome.status =
        text(lexicon, QT_TRANSLATE_NOOP("texts::JournalCommands", "%1: изменение подписи отчёта"),
             {done});
    // Returning here keeps the spoken text: the code after the branches would replace it with a
    // bare "Отменено" or "Повторено", since no points changed.
    outcome.spoken = outcome.status;
    return outcome;
  } else if (fit) {
    // `outOfFit` is the state after the step, so it is not reversed for an undo: {1200, false}
    // with `undo` set reads "Отменено: 1200 ТГц снова в подгонке".
    outcome.status =
        fit->outOfFit
            ? text(lexicon, QT_TRANSLATE_NOOP("texts::JournalCommands", "%1: %2 ТГц вне подгонки"),
                   {done, std::to_string(fit->frequency)})
            : text(lexicon,
                   QT_TRANSLATE_NOOP("texts::JournalCommands", "%1: %2 ТГц снова в подгонке"),
                   {done, std::to_string(fit->frequency)});
    outcome.spoken = outcome.status;
    return outcome;
  }
  // Reached with points in either list, or with no change to name at all. The spoken text says
  // what was undone or repeated, whereas the status says what became of the points.
  const std::string change = changeText(lexicon, added, removed, undo);
  if (undo) {
    outcome.spoken =
        change.empty()
            ? text(lexicon, QT_TRANSLATE_NOOP("texts::JournalCommands", "Отменено"))
            : text(lexicon, QT_TRANSLATE_NOOP("texts::JournalCommands", "Отменено: %1"), {change});
  } else {
    outcome.spoken =
        change.empty()
            ? text(lexicon, QT_TRANSLATE_NOOP("texts::JournalCommands", "Повторено"))
            : text(lexicon, QT_TRANSLATE_NOOP("texts::JournalCommands", "Повторено: %1"), {change});
  }
  return outcome;
}

CommandOutcome fitChoiceOutcome(const Lexicon& lexicon, std::int32_t frequency, bool outOfFit) {
  const std::string f = std::to_string(frequency);
  if (outOfFit)
    return {text(lexicon,
                 QT_TRANSLATE_NOOP("texts::JournalCommands",
                                   "U₀ при %1 ТГц исключено из подгонки, точки остались в "
                                   "журнале; вернуть — Ctrl+Z"),
                 {f}),
            text(lexicon,
                 QT_TRANSLATE_NOOP("texts::JournalCommands", "%1 ТГц исключено из подгонки"), {f})};
  return {
      text(lexicon, QT_TRANSLATE_NOOP("texts::JournalCommands", "U₀ при %1 ТГц снова в подгонке"),
           {f}),
      text(lexicon, QT_TRANSLATE_NOOP("texts::JournalCommands", "%1 ТГц снова в подгонке"), {f})};
}

std::string clearTitleText(const Lexicon& lexicon) {
  return text(lexicon, QT_TRANSLATE_NOOP("texts::JournalCommands", "Очистить журнал"));
}

// The count stands in brackets, so the noun need not agree with it. «Отменить» quotes the name in
// kUndoCommand without its "&"; the two have to change together.
std::string clearQuestionText(const Lexicon& lexicon, std::size_t count) {
  return text(lexicon,
              QT_TRANSLATE_NOOP("texts::JournalCommands",
                                "Удалить из журнала все точки (%1)? Вернуть их можно командой "
                                "«Отменить» (Ctrl+Z)."),
              {std::to_string(count)});
}

std::string clearButtonText(const Lexicon& lexicon) {
  return text(lexicon, QT_TRANSLATE_NOOP("texts::JournalCommands", "Очистить"));
}

std::string cancelButtonText(const Lexicon& lexicon) {
  return text(lexicon, QT_TRANSLATE_NOOP("texts::JournalCommands", "Отмена"));
}

// The count follows "точек", so one pattern serves 1, 2 and 12 alike, with no plural forms to
// choose from.
CommandOutcome clearedOutcome(const Lexicon& lexicon, std::size_t count) {
  const std::string n = std::to_string(count);
  return {
      text(lexicon,
           QT_TRANSLATE_NOOP("texts::JournalCommands",
                             "Журнал очищен: удалено точек — %1; вернуть их — Ctrl+Z"),
           {n}),
      text(lexicon, QT_TRANSLATE_NOOP("texts::JournalCommands", "Журнал очищен, удалено точек: %1"),
           {n})};
}

// Needs no lexicon: the quotation marks and the colon are the same in every language, and `what`
// arrives already in words. The result can serve as the `error` of notOpenedText.
std::string aboutFileText(std::string_view fileName, std::string_view what) {
  return "«" + std::string(fileName) + "»: " + std::string(what);
}

std::string openTitleText(const Lexicon& lexicon) {
  return text(lexicon, QT_TRANSLATE_NOOP("texts::JournalCommands", "Открыть журнал"));
}

std::string notOpenedText(const Lexicon& lexicon, std::string_view error) {
  return text(lexicon, QT_TRANSLATE_NOOP("texts::JournalCommands", "Журнал не открыт. %1"),
              {error});
}

// Meant for at least one warning: the sentence speaks of skipped lines even when the list is
// empty.
std::string openedWithSkipsText(const Lexicon& lexicon, std::string_view fileName,
                                const std::vector<std::string>& warnings) {
  std::string lines;
  // The line break goes before a warning once there is text, not after it, so {"a", "b"} gives two
  // lines and no empty one at the end.
  for (const std::string& w : warnings)
    lines += (lines.empty() ? "" : "\n") + w;
  return text(lexicon,
              QT_TRANSLATE_NOOP("texts::JournalCommands",
                                "Журнал «%1» открыт, но часть строк пропущена:\n%2"),
              {fileName, lines});
}

CommandOutcome openedOutcome(const Lexicon& lexicon, std::string_view path,
                             std::string_view fileName, std::size_t count) {
  return {
      text(lexicon, QT_TRANSLATE_NOOP("texts::JournalCommands", "Открыт журнал: %1"), {path}),
      text(lexicon, QT_TRANSLATE_NOOP("texts::JournalCommands", "Открыт журнал «%1», точек: %2"),
           {fileName, std::to_string(count)})};
}

// `count` is the size of the journal that will be replaced, not of the file. The text quotes the
// labels of cancelButtonText and kSaveCommand, so renaming either means changing this question as
// well.
std::string replaceQuestionText(const Lexicon& lexicon, std::string_view fileName,
                                std::size_t count) {
  return text(lexicon,
              QT_TRANSLATE_NOOP("texts::JournalCommands",
                                "Открыть журнал «%1»? Он заменит журнал на странице (точек: %2); "
                                "чтобы сохранить тот, выберите «Отмена» и команду «Сохранить "
                                "журнал…»."),
              {fileName, std::to_string(count)});
}

std::string openButtonText(const Lexicon& lexicon) {
  return text(lexicon, QT_TRANSLATE_NOOP("texts::JournalCommands", "Открыть"));
}

// The status gets the file's name here, whereas openedOutcome puts the path there.
CommandOutcome savedOutcome(const Lexicon& lexicon, std::string_view fileName, std::size_t count) {
  return {
      text(lexicon, QT_TRANSLATE_NOOP("texts::JournalCommands", "Журнал сохранён: %1"), {fileName}),
      text(lexicon,
           QT_TRANSLATE_NOOP("texts::JournalCommands", "Журнал сохранён в файл «%1», точек: %2"),
           {fileName, std::to_string(count)})};
}

}  // namespace texts
