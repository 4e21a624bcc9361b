// SPDX-License-Identifier: GPL-3.0-or-later
// What the journal's commands are called and what each says it did: on the
// status line and to a screen reader, after a record, a delete, an undo or
// a redo, a clear (with its question) and the opening of a file. The
// desktop's windows and the page both take them from here.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "texts/lexicon.h"
#include "texts/translation.h"

namespace texts {

// One of the commands' names below in the run's language ("&" marks the
// letter that Alt takes in a menu).
inline std::string journalCommandText(const Lexicon& lexicon, std::string_view word) {
  return lexicon.localized("texts::JournalCommands", std::string(word).c_str());
}

inline constexpr std::string_view kUndoCommand =
    QT_TRANSLATE_NOOP("texts::JournalCommands", "&Отменить");
inline constexpr std::string_view kRedoCommand =
    QT_TRANSLATE_NOOP("texts::JournalCommands", "&Повторить");
inline constexpr std::string_view kDeleteCommand =
    QT_TRANSLATE_NOOP("texts::JournalCommands", "&Удалить");
inline constexpr std::string_view kClearCommand =
    QT_TRANSLATE_NOOP("texts::JournalCommands", "О&чистить журнал…");
inline constexpr std::string_view kOpenCommand =
    QT_TRANSLATE_NOOP("texts::JournalCommands", "&Открыть…");
// The page's: it keeps its journal in the browser, and saves it as a file
// when asked.
inline constexpr std::string_view kSaveCommand =
    QT_TRANSLATE_NOOP("texts::JournalCommands", "&Сохранить журнал…");
// A stopping voltage of table 1-2 left out of the fit, or brought back.
inline constexpr std::string_view kLeaveOutCommand =
    QT_TRANSLATE_NOOP("texts::JournalCommands", "&Исключить из подгонки");
inline constexpr std::string_view kBringBackCommand =
    QT_TRANSLATE_NOOP("texts::JournalCommands", "&Вернуть в подгонку");

// What a command did: the status line's text and the screen reader's
// sentence; either may be empty.
struct CommandOutcome {
  std::string status;
  std::string spoken;
  friend bool operator==(const CommandOutcome&, const CommandOutcome&) = default;
};

// The numbers in ascending order, each once, runs of three or more as
// "4–9": "7", "3, 5", "1–6, 9".
std::string numbersText(std::vector<std::int64_t> numbers);

// "точка 12" or "точки 3–7, 9".
std::string pointsText(const Lexicon& lexicon, const std::vector<std::int64_t>& numbers);

// The main window's status line before the first record: the two commands
// that have no button.
std::string shortcutsHintText(const Lexicon& lexicon);

// "Записано: точка 7 (серия 2)" on the status line, "Записано: точка 7"
// spoken.
CommandOutcome recordedOutcome(const Lexicon& lexicon, std::int64_t number, std::int32_t series);

// The points with these numbers were deleted: "Удалено: точки 3, 5; вернуть —
// Ctrl+Z", spoken "Удалены точки 3, 5". Nothing for no numbers.
CommandOutcome deletedOutcome(const Lexicon& lexicon, const std::vector<std::int64_t>& numbers);

// An undo (`undo`) or a redo that brought back the points `added` and took
// away `removed`: "Отменено: точка 7 снова в журнале", spoken "Отменено:
// удаление точки 7". Bringing points back undoes their deletion, taking
// them away undoes their record; a redo is said the other way round. With
// no point either way, a change of the report's signature
// (`signatureChanged`) is said, or only "Отменено" ("Повторено").
// A stopping voltage, by its frequency, that an undo or redo left out of the
// fit (`outOfFit`) or brought back into it.
struct FitChange {
  std::int32_t frequency = 0;  // THz
  bool outOfFit = true;
};
// With no point either way and no signature, `fit` is said: "Отменено:
// 1200 ТГц снова в подгонке".
CommandOutcome undoneOutcome(const Lexicon& lexicon, bool undo,
                             const std::vector<std::int64_t>& added,
                             const std::vector<std::int64_t>& removed, bool signatureChanged,
                             std::optional<FitChange> fit = std::nullopt);

// The stopping voltage at `frequency` left out of the fit (`outOfFit`) or
// brought back: "U₀ при 1200 ТГц исключено из подгонки, точки остались в
// журнале; вернуть — Ctrl+Z", spoken "1200 ТГц исключено из подгонки".
CommandOutcome fitChoiceOutcome(const Lexicon& lexicon, std::int32_t frequency, bool outOfFit);

// The question before a clear of `count` points: its title, its text, and
// the buttons that clear and that leave the journal as it is.
std::string clearTitleText(const Lexicon& lexicon);
std::string clearQuestionText(const Lexicon& lexicon, std::size_t count);
std::string clearButtonText(const Lexicon& lexicon);
std::string cancelButtonText(const Lexicon& lexicon);

// Every point was deleted: "Журнал очищен: удалено точек — 12; вернуть их —
// Ctrl+Z", spoken "Журнал очищен, удалено точек: 12".
CommandOutcome clearedOutcome(const Lexicon& lexicon, std::size_t count);

// "«name»: what", for an error about the file `fileName`.
std::string aboutFileText(std::string_view fileName, std::string_view what);

// Opening a journal file: the title of its boxes, the error of one that did
// not open ("Журнал не открыт. «a.journal»: строка 3: …"), the note on an
// opened one with skipped lines (one warning a line), and what opening
// `fileName` (at `path`, which the status line names) with `count` points
// says.
std::string openTitleText(const Lexicon& lexicon);
std::string notOpenedText(const Lexicon& lexicon, std::string_view error);
std::string openedWithSkipsText(const Lexicon& lexicon, std::string_view fileName,
                                const std::vector<std::string>& warnings);
CommandOutcome openedOutcome(const Lexicon& lexicon, std::string_view path,
                             std::string_view fileName, std::size_t count);

// The page's question before a file replaces a journal that holds `count`
// points, with its button; and what saving the journal as `fileName` says.
std::string replaceQuestionText(const Lexicon& lexicon, std::string_view fileName,
                                std::size_t count);
std::string openButtonText(const Lexicon& lexicon);
CommandOutcome savedOutcome(const Lexicon& lexicon, std::string_view fileName, std::size_t count);

}  // namespace texts
