// SPDX-License-Identifier: GPL-3.0-or-later
// The journal's file messages in words, in a lexicon's language.
#include "texts/file_messages.h"

#include <string_view>

#include "texts/translation.h"

namespace texts {
namespace {

using Kind = journal::FileProblem::Kind;

// Guillemets set off text taken from a file or table, so an empty value still shows, as «».
std::string quoted(std::string_view text) {
  return "«" + std::string(text) + "»";
}

// Both bounds are printed as they are, 0 and 100 giving "0…100"; a negative bound keeps its minus
// sign.
std::string rangeText(std::int64_t low, std::int64_t high) {
  return std::to_string(low) + "…" + std::to_string(high);
}

// A file message with %1, %2, ... filled in.
std::string message(const Lexicon& lexicon, const char* source,
                    std::initializer_list<std::string_view> args) {
  // The context here must match the one in the callers' QT_TRANSLATE_NOOP marks. The macro only
  // marks the literal for lupdate and yields it unchanged, so the lookup happens in this call. The
  // arguments are views of the callers' temporary strings, which live until the full expression
  // ends; the result is a string of its own.
  return withArgs(lexicon.localized("texts::Files", source), args);
}

// Shared by the journal and CSV wordings, so it names no field or column; the callers put that in
// front.
std::string notATimeText(const Lexicon& lexicon, std::string_view value) {
  return message(lexicon,
                 QT_TRANSLATE_NOOP("texts::Files", "%1 не время вида 2026-12-22T10:15:03+03:00"),
                 {quoted(value)});
}

// Builds a chain over the allowed words: value "x" with allowed "a" and "b" gives "«x» не «a» и не
// «b»". With no allowed words only the quoted value is left.
std::string notALightText(const Lexicon& lexicon, const journal::FileProblem& p) {
  std::string text = quoted(p.value);
  for (std::size_t i = 0; i < p.allowed.size(); ++i) {
    // The first allowed word takes " не ", the later ones " и не "; the spaces around them belong
    // to the translated pieces, so a translation has to keep them.
    text += (i == 0 ? lexicon.localized("texts::Files", " не ")
                    : lexicon.localized("texts::Files", " и не ")) +
            quoted(p.allowed[i]);
  }
  return text;
}

}  // namespace

// The number is printed as given, with no offset, so callers count lines from 1, as the header
// messages below do. The result goes as %1 into most line messages, which lets a translation move
// it within the sentence.
std::string lineText(const Lexicon& lexicon, std::size_t line) {
  return message(lexicon, QT_TRANSLATE_NOOP("texts::Files", "строка %1"), {std::to_string(line)});
}

// Words one problem without its line number; the callers add that. Which members of the problem
// are read depends on its kind, so whoever reports a problem must fill those that its case uses.
std::string journalFileProblemText(const Lexicon& lexicon, const journal::FileProblem& p) {
  // The prefix, such as "поле «x»: ", goes before problems with a field's value. Cases that name
  // the field in their own sentence, or concern the whole line or file, return without it.
  const std::string field =
      message(lexicon, QT_TRANSLATE_NOOP("texts::Files", "поле %1: "), {quoted(p.field)});
  switch (p.kind) {
    case Kind::MissingField:
      return message(lexicon, QT_TRANSLATE_NOOP("texts::Files", "нет поля %1"), {quoted(p.field)});
    // The expected field is shown with its equals sign: for field "x" and value "y=5" the text is
    // "на месте поля «x=…» стоит «y=5»".
    case Kind::WrongField:
      return message(lexicon, QT_TRANSLATE_NOOP("texts::Files", "на месте поля %1 стоит %2"),
                     {quoted(p.field + "=…"), quoted(p.value)});
    case Kind::BadEscape:
      return field +
             message(lexicon,
                     QT_TRANSLATE_NOOP("texts::Files", "неверная последовательность «\\» в %1"),
                     {quoted(p.value)});
    case Kind::NotANumber:
      return field +
             message(lexicon, QT_TRANSLATE_NOOP("texts::Files", "%1 не число"), {quoted(p.value)});
    case Kind::ExtraField:
      return message(lexicon, QT_TRANSLATE_NOOP("texts::Files", "лишнее поле %1"),
                     {quoted(p.value)});
    case Kind::NotAnInteger:
      return field + message(lexicon, QT_TRANSLATE_NOOP("texts::Files", "%1 не целое число"),
                             {quoted(p.value)});
    // Prints the parsed number, unlike the CSV wording, which quotes the cell's text: 150 with
    // bounds 0 and 100 gives "150 вне пределов 0…100".
    case Kind::OutOfRange:
      return field + message(lexicon, QT_TRANSLATE_NOOP("texts::Files", "%1 вне пределов %2"),
                             {std::to_string(p.number), rangeText(p.low, p.high)});
    case Kind::NotASeed:
      return field + message(lexicon,
                             QT_TRANSLATE_NOOP("texts::Files", "%1 не целое число от 0 до 2⁶⁴-1"),
                             {quoted(p.value)});
    case Kind::NotATime:
      return field + notATimeText(lexicon, p.value);
    case Kind::NotALight:
    case Kind::NotOneOf:
      return field + notALightText(lexicon, p);
    // Borrows the CSV wording. That function must keep its own case for this kind: its default
    // calls back here, and without the case the two would call each other endlessly.
    case Kind::NotAFixed:
      return field + csvCellProblemText(lexicon, p);
    case Kind::UnknownKind:
      return message(lexicon, QT_TRANSLATE_NOOP("texts::Files", "неизвестная запись %1"),
                     {quoted(p.value)});
    case Kind::NotAJournal:
      return lexicon.localized("texts::Files", "это не журнал измерений фотоэффекта");
    // Here the number is the format found in the file and the upper bound holds the format this
    // program reads.
    case Kind::OtherFormat:
      return message(lexicon,
                     QT_TRANSLATE_NOOP("texts::Files",
                                       "журнал записан в формате %1, а эта программа читает "
                                       "формат %2"),
                     {std::to_string(p.number), std::to_string(p.high)});
  }
  // The switch has no default, so a compiler can warn when a new kind lacks a case; a value
  // outside the enumeration gives an empty text.
  return {};
}

std::string journalLineErrorText(const Lexicon& lexicon, std::size_t line,
                                 const journal::FileProblem& problem) {
  return lineText(lexicon, line) + ": " + journalFileProblemText(lexicon, problem);
}

std::string tornLineText(const Lexicon& lexicon, std::size_t line) {
  return message(lexicon,
                 QT_TRANSLATE_NOOP("texts::Files", "%1 оборвана (нет конца строки) и пропущена"),
                 {lineText(lexicon, line)});
}

// Unlike the plain line error, this also says that the line was skipped.
std::string unreadableLastLineText(const Lexicon& lexicon, std::size_t line,
                                   const journal::FileProblem& problem) {
  return message(lexicon, QT_TRANSLATE_NOOP("texts::Files", "%1 не читается и пропущена: %2"),
                 {lineText(lexicon, line), journalFileProblemText(lexicon, problem)});
}

std::string skippedLineText(const Lexicon& lexicon, std::size_t line,
                            const journal::Refusal& refusal) {
  return message(lexicon, QT_TRANSLATE_NOOP("texts::Files", "%1 пропущена: %2"),
                 {lineText(lexicon, line), refusalText(lexicon, refusal)});
}

std::string tornHeaderText(const Lexicon& lexicon) {
  return message(
      lexicon,
      QT_TRANSLATE_NOOP("texts::Files", "%1: заголовок журнала оборван (нет конца строки)"),
      {lineText(lexicon, 1)});
}

// Says why the journal refused an operation, without a line number, so the same words serve a line
// being read, through skippedLineText, and any other caller. The refusal's number changes its
// meaning with the kind: a point, a series or a flag.
std::string refusalText(const Lexicon& lexicon, const journal::Refusal& r) {
  using R = journal::Refusal::Kind;
  switch (r.kind) {
    case R::None:
      return {};
    // Needs both numbers: 3 after a last number of 7 gives "номер 3 уже был записан (последний
    // номер 7)".
    case R::NumberUsed:
      return message(
          lexicon,
          QT_TRANSLATE_NOOP("texts::Files", "номер %1 уже был записан (последний номер %2)"),
          {std::to_string(r.number), std::to_string(r.last)});
    case R::SeriesBelowOne:
      return message(lexicon, QT_TRANSLATE_NOOP("texts::Files", "серия %1 меньше 1"),
                     {std::to_string(r.number)});
    case R::NotATime:
      return message(
          lexicon,
          QT_TRANSLATE_NOOP("texts::Files", "время %1 не в виде 2026-12-22T10:15:03+03:00"),
          {quoted(r.time)});
    case R::DeletesOutOfOrder:
      return lexicon.localized("texts::Files", "номера удаляемых точек не идут по возрастанию");
    case R::NoSuchPoint:
      return message(lexicon, QT_TRANSLATE_NOOP("texts::Files", "точки № %1 нет в журнале"),
                     {std::to_string(r.number)});
    case R::AlreadyEmpty:
      return lexicon.localized("texts::Files", "журнал уже пуст");
    case R::NothingToUndo:
      return lexicon.localized("texts::Files", "нечего отменять");
    case R::NothingToRedo:
      return lexicon.localized("texts::Files", "нечего возвращать");
    // For this kind the last number carries the current series, not a point's number.
    case R::SeriesBelowCurrent:
      return message(lexicon, QT_TRANSLATE_NOOP("texts::Files", "серия %1 меньше текущей %2"),
                     {std::to_string(r.number), std::to_string(r.last)});
    case R::SignatureSame:
      return lexicon.localized("texts::Files", "подпись отчёта уже такая");
    case R::FitSame:
      // The number serves as a flag here: nonzero means the voltage is already excluded from the
      // fit, zero that it is already included.
      return r.number != 0
                 ? lexicon.localized("texts::Files",
                                     "задерживающее напряжение уже исключено из подгонки")
                 : lexicon.localized("texts::Files", "задерживающее напряжение уже в подгонке");
  }
  return {};
}

// A complete sentence with a capital and a full stop, unlike the fragments above that are built
// into longer messages.
std::string numbersExhaustedText(const Lexicon& lexicon, std::int64_t lastNumber) {
  return message(lexicon,
                 QT_TRANSLATE_NOOP("texts::Files",
                                   "Номера точек журнала исчерпаны: после № %1 записать точку "
                                   "нельзя."),
                 {std::to_string(lastNumber)});
}

// Words a bad cell without naming its field, since csvCellErrorText already names the column. The
// journal wording also uses it for fixed-point numbers.
std::string csvCellProblemText(const Lexicon& lexicon, const journal::FileProblem& p) {
  switch (p.kind) {
    case Kind::NotAnInteger:
      return message(lexicon, QT_TRANSLATE_NOOP("texts::Files", "%1 не целое число"),
                     {quoted(p.value)});
    case Kind::OutOfRange:
      return message(lexicon, QT_TRANSLATE_NOOP("texts::Files", "%1 вне пределов %2"),
                     {quoted(p.value), rangeText(p.low, p.high)});
    // The number is the count of decimals required: "1,5" where 2 are needed gives "«1,5» не число
    // с 2 знаками после запятой".
    case Kind::NotAFixed:
      return message(lexicon,
                     QT_TRANSLATE_NOOP("texts::Files", "%1 не число с %2 знаками после запятой"),
                     {quoted(p.value), std::to_string(p.number)});
    case Kind::NotANumber:
      return message(lexicon, QT_TRANSLATE_NOOP("texts::Files", "%1 не число"), {quoted(p.value)});
    case Kind::NotATime:
      return notATimeText(lexicon, p.value);
    case Kind::NotALight:
      return notALightText(lexicon, p);
    // Other kinds take the journal's wording, with its field prefix where it has one. A kind that
    // the journal wording hands over to this function must have its own case above.
    default:
      return journalFileProblemText(lexicon, p);
  }
}

std::string csvCellErrorText(const Lexicon& lexicon, std::size_t line, const std::string& column,
                             const journal::FileProblem& problem) {
  return message(lexicon, QT_TRANSLATE_NOOP("texts::Files", "%1, столбец %2: %3"),
                 {lineText(lexicon, line), quoted(column), csvCellProblemText(lexicon, problem)});
}

// The header is the file's first line, hence the fixed 1; the count found comes before the count
// expected.
std::string csvHeaderCountText(const Lexicon& lexicon, std::size_t found, std::size_t expected) {
  return message(lexicon,
                 QT_TRANSLATE_NOOP("texts::Files", "%1: в строке заголовков %2 столбцов вместо %3"),
                 {lineText(lexicon, 1), std::to_string(found), std::to_string(expected)});
}

// The column's number is printed as passed, so a caller with a zero-based index has to add 1.
std::string csvColumnNameText(const Lexicon& lexicon, std::size_t column, const std::string& found,
                              const std::string& expected) {
  return message(lexicon,
                 QT_TRANSLATE_NOOP("texts::Files", "%1: столбец %2 называется %3 вместо %4"),
                 {lineText(lexicon, 1), std::to_string(column), quoted(found), quoted(expected)});
}

std::string csvFieldCountText(const Lexicon& lexicon, std::size_t line, std::size_t found,
                              std::size_t expected) {
  return message(lexicon, QT_TRANSLATE_NOOP("texts::Files", "%1: %2 полей вместо %3"),
                 {lineText(lexicon, line), std::to_string(found), std::to_string(expected)});
}

// Two lines are named: the one repeating the number, at the start, and the one where it first
// stood, at the end.
std::string csvNumberTwiceText(const Lexicon& lexicon, std::size_t line, std::int64_t number,
                               std::size_t firstLine) {
  return message(lexicon, QT_TRANSLATE_NOOP("texts::Files", "%1: № %2 уже есть в строке %3"),
                 {lineText(lexicon, line), std::to_string(number), std::to_string(firstLine)});
}

std::string csvNoHeaderText(const Lexicon& lexicon) {
  return message(lexicon, QT_TRANSLATE_NOOP("texts::Files", "%1: нет строки заголовков"),
                 {lineText(lexicon, 1)});
}

std::string csvQuoteInsideText(const Lexicon& lexicon, std::size_t line) {
  return message(lexicon, QT_TRANSLATE_NOOP("texts::Files", "%1: кавычка внутри поля без кавычек"),
                 {lineText(lexicon, line)});
}

// The separator is made into a one-character string; std::to_string would print its character
// code, 59 for a semicolon.
std::string csvAfterQuoteText(const Lexicon& lexicon, std::size_t line, char separator) {
  return message(lexicon,
                 QT_TRANSLATE_NOOP("texts::Files", "%1: после закрывающей кавычки стоит не «%2»"),
                 {lineText(lexicon, line), std::string(1, separator)});
}

std::string csvUnclosedQuoteText(const Lexicon& lexicon, std::size_t line) {
  return message(lexicon,
                 QT_TRANSLATE_NOOP("texts::Files", "%1: кавычка не закрыта до конца файла"),
                 {lineText(lexicon, line)});
}

}  // namespace texts
