// SPDX-License-Identifier: GPL-3.0-or-later
// The journal's file messages in words, in the run's language.
#include "texts/file_messages.h"

#include <string_view>

#include "texts/translation.h"

namespace texts {
namespace {

using Kind = journal::FileProblem::Kind;

std::string quoted(std::string_view text) {
  return "«" + std::string(text) + "»";
}

std::string rangeText(std::int64_t low, std::int64_t high) {
  return std::to_string(low) + "…" + std::to_string(high);
}

// A file message with %1, %2, ... filled in.
std::string message(const char* source, std::initializer_list<std::string_view> args) {
  return withArgs(localized("texts::Files", source), args);
}

std::string notATimeText(std::string_view value) {
  return message(QT_TRANSLATE_NOOP("texts::Files", "%1 не время вида 2026-12-22T10:15:03+03:00"),
                 {quoted(value)});
}

std::string notALightText(const journal::FileProblem& p) {
  std::string text = quoted(p.value);
  for (std::size_t i = 0; i < p.allowed.size(); ++i) {
    text += (i == 0 ? localized("texts::Files", " не ") : localized("texts::Files", " и не ")) +
            quoted(p.allowed[i]);
  }
  return text;
}

}  // namespace

std::string lineText(std::size_t line) {
  return message(QT_TRANSLATE_NOOP("texts::Files", "строка %1"), {std::to_string(line)});
}

std::string journalFileProblemText(const journal::FileProblem& p) {
  const std::string field =
      message(QT_TRANSLATE_NOOP("texts::Files", "поле %1: "), {quoted(p.field)});
  switch (p.kind) {
    case Kind::MissingField:
      return message(QT_TRANSLATE_NOOP("texts::Files", "нет поля %1"), {quoted(p.field)});
    case Kind::WrongField:
      return message(QT_TRANSLATE_NOOP("texts::Files", "на месте поля %1 стоит %2"),
                     {quoted(p.field + "=…"), quoted(p.value)});
    case Kind::BadEscape:
      return field +
             message(QT_TRANSLATE_NOOP("texts::Files", "неверная последовательность «\\» в %1"),
                     {quoted(p.value)});
    case Kind::NotANumber:
      return field + message(QT_TRANSLATE_NOOP("texts::Files", "%1 не число"), {quoted(p.value)});
    case Kind::ExtraField:
      return message(QT_TRANSLATE_NOOP("texts::Files", "лишнее поле %1"), {quoted(p.value)});
    case Kind::NotAnInteger:
      return field +
             message(QT_TRANSLATE_NOOP("texts::Files", "%1 не целое число"), {quoted(p.value)});
    case Kind::OutOfRange:
      return field + message(QT_TRANSLATE_NOOP("texts::Files", "%1 вне пределов %2"),
                             {std::to_string(p.number), rangeText(p.low, p.high)});
    case Kind::NotASeed:
      return field + message(QT_TRANSLATE_NOOP("texts::Files", "%1 не целое число от 0 до 2⁶⁴-1"),
                             {quoted(p.value)});
    case Kind::NotATime:
      return field + notATimeText(p.value);
    case Kind::NotALight:
    case Kind::NotOneOf:
      return field + notALightText(p);
    case Kind::NotAFixed:
      return field + csvCellProblemText(p);
    case Kind::UnknownKind:
      return message(QT_TRANSLATE_NOOP("texts::Files", "неизвестная запись %1"), {quoted(p.value)});
    case Kind::NotAJournal:
      return localized("texts::Files", "это не журнал измерений фотоэффекта");
    case Kind::OtherFormat:
      return message(QT_TRANSLATE_NOOP("texts::Files",
                                       "журнал записан в формате %1, а эта программа читает "
                                       "формат %2"),
                     {std::to_string(p.number), std::to_string(p.high)});
  }
  return {};
}

std::string journalLineErrorText(std::size_t line, const journal::FileProblem& problem) {
  return lineText(line) + ": " + journalFileProblemText(problem);
}

std::string tornLineText(std::size_t line) {
  return message(QT_TRANSLATE_NOOP("texts::Files", "%1 оборвана (нет конца строки) и пропущена"),
                 {lineText(line)});
}

std::string unreadableLastLineText(std::size_t line, const journal::FileProblem& problem) {
  return message(QT_TRANSLATE_NOOP("texts::Files", "%1 не читается и пропущена: %2"),
                 {lineText(line), journalFileProblemText(problem)});
}

std::string skippedLineText(std::size_t line, const journal::Refusal& refusal) {
  return message(QT_TRANSLATE_NOOP("texts::Files", "%1 пропущена: %2"),
                 {lineText(line), refusalText(refusal)});
}

std::string tornHeaderText() {
  return message(
      QT_TRANSLATE_NOOP("texts::Files", "%1: заголовок журнала оборван (нет конца строки)"),
      {lineText(1)});
}

std::string refusalText(const journal::Refusal& r) {
  using R = journal::Refusal::Kind;
  switch (r.kind) {
    case R::None:
      return {};
    case R::NumberUsed:
      return message(
          QT_TRANSLATE_NOOP("texts::Files", "номер %1 уже был записан (последний номер %2)"),
          {std::to_string(r.number), std::to_string(r.last)});
    case R::SeriesBelowOne:
      return message(QT_TRANSLATE_NOOP("texts::Files", "серия %1 меньше 1"),
                     {std::to_string(r.number)});
    case R::NotATime:
      return message(
          QT_TRANSLATE_NOOP("texts::Files", "время %1 не в виде 2026-12-22T10:15:03+03:00"),
          {quoted(r.time)});
    case R::DeletesOutOfOrder:
      return localized("texts::Files", "номера удаляемых точек не идут по возрастанию");
    case R::NoSuchPoint:
      return message(QT_TRANSLATE_NOOP("texts::Files", "точки № %1 нет в журнале"),
                     {std::to_string(r.number)});
    case R::AlreadyEmpty:
      return localized("texts::Files", "журнал уже пуст");
    case R::NothingToUndo:
      return localized("texts::Files", "нечего отменять");
    case R::NothingToRedo:
      return localized("texts::Files", "нечего возвращать");
    case R::SeriesBelowCurrent:
      return message(QT_TRANSLATE_NOOP("texts::Files", "серия %1 меньше текущей %2"),
                     {std::to_string(r.number), std::to_string(r.last)});
    case R::SignatureSame:
      return localized("texts::Files", "подпись отчёта уже такая");
  }
  return {};
}

std::string numbersExhaustedText(std::int64_t lastNumber) {
  return message(QT_TRANSLATE_NOOP("texts::Files",
                                   "Номера точек журнала исчерпаны: после № %1 записать точку "
                                   "нельзя."),
                 {std::to_string(lastNumber)});
}

std::string csvCellProblemText(const journal::FileProblem& p) {
  switch (p.kind) {
    case Kind::NotAnInteger:
      return message(QT_TRANSLATE_NOOP("texts::Files", "%1 не целое число"), {quoted(p.value)});
    case Kind::OutOfRange:
      return message(QT_TRANSLATE_NOOP("texts::Files", "%1 вне пределов %2"),
                     {quoted(p.value), rangeText(p.low, p.high)});
    case Kind::NotAFixed:
      return message(QT_TRANSLATE_NOOP("texts::Files", "%1 не число с %2 знаками после запятой"),
                     {quoted(p.value), std::to_string(p.number)});
    case Kind::NotANumber:
      return message(QT_TRANSLATE_NOOP("texts::Files", "%1 не число"), {quoted(p.value)});
    case Kind::NotATime:
      return notATimeText(p.value);
    case Kind::NotALight:
      return notALightText(p);
    default:
      return journalFileProblemText(p);
  }
}

std::string csvCellErrorText(std::size_t line, const std::string& column,
                             const journal::FileProblem& problem) {
  return message(QT_TRANSLATE_NOOP("texts::Files", "%1, столбец %2: %3"),
                 {lineText(line), quoted(column), csvCellProblemText(problem)});
}

std::string csvHeaderCountText(std::size_t found, std::size_t expected) {
  return message(QT_TRANSLATE_NOOP("texts::Files", "%1: в строке заголовков %2 столбцов вместо %3"),
                 {lineText(1), std::to_string(found), std::to_string(expected)});
}

std::string csvColumnNameText(std::size_t column, const std::string& found,
                              const std::string& expected) {
  return message(QT_TRANSLATE_NOOP("texts::Files", "%1: столбец %2 называется %3 вместо %4"),
                 {lineText(1), std::to_string(column), quoted(found), quoted(expected)});
}

std::string csvFieldCountText(std::size_t line, std::size_t found, std::size_t expected) {
  return message(QT_TRANSLATE_NOOP("texts::Files", "%1: %2 полей вместо %3"),
                 {lineText(line), std::to_string(found), std::to_string(expected)});
}

std::string csvNumberTwiceText(std::size_t line, std::int64_t number, std::size_t firstLine) {
  return message(QT_TRANSLATE_NOOP("texts::Files", "%1: № %2 уже есть в строке %3"),
                 {lineText(line), std::to_string(number), std::to_string(firstLine)});
}

std::string csvNoHeaderText() {
  return message(QT_TRANSLATE_NOOP("texts::Files", "%1: нет строки заголовков"), {lineText(1)});
}

std::string csvQuoteInsideText(std::size_t line) {
  return message(QT_TRANSLATE_NOOP("texts::Files", "%1: кавычка внутри поля без кавычек"),
                 {lineText(line)});
}

std::string csvAfterQuoteText(std::size_t line, char separator) {
  return message(QT_TRANSLATE_NOOP("texts::Files", "%1: после закрывающей кавычки стоит не «%2»"),
                 {lineText(line), std::string(1, separator)});
}

std::string csvUnclosedQuoteText(std::size_t line) {
  return message(QT_TRANSLATE_NOOP("texts::Files", "%1: кавычка не закрыта до конца файла"),
                 {lineText(line)});
}

}  // namespace texts
