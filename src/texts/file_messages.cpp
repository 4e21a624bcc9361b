// SPDX-License-Identifier: GPL-3.0-or-later
// The journal's file messages in words.
#include "texts/file_messages.h"

#include <string_view>

namespace texts {
namespace {

using Kind = journal::FileProblem::Kind;

std::string quoted(std::string_view text) {
  return "«" + std::string(text) + "»";
}

std::string rangeText(std::int64_t low, std::int64_t high) {
  return std::to_string(low) + "…" + std::to_string(high);
}

constexpr std::string_view kTimeForm = " не время вида 2026-12-22T10:15:03+03:00";

std::string notALightText(const journal::FileProblem& p) {
  std::string text = quoted(p.value);
  for (std::size_t i = 0; i < p.allowed.size(); ++i) {
    text += (i == 0 ? " не " : " и не ") + quoted(p.allowed[i]);
  }
  return text;
}

}  // namespace

std::string lineText(std::size_t line) {
  return "строка " + std::to_string(line);
}

std::string journalFileProblemText(const journal::FileProblem& p) {
  const std::string field = "поле " + quoted(p.field) + ": ";
  switch (p.kind) {
    case Kind::MissingField:
      return "нет поля " + quoted(p.field);
    case Kind::WrongField:
      return "на месте поля " + quoted(p.field + "=…") + " стоит " + quoted(p.value);
    case Kind::BadEscape:
      return field + "неверная последовательность «\\» в " + quoted(p.value);
    case Kind::NotANumber:
      return field + quoted(p.value) + " не число";
    case Kind::ExtraField:
      return "лишнее поле " + quoted(p.value);
    case Kind::NotAnInteger:
      return field + quoted(p.value) + " не целое число";
    case Kind::OutOfRange:
      return field + std::to_string(p.number) + " вне пределов " + rangeText(p.low, p.high);
    case Kind::NotASeed:
      return field + quoted(p.value) + " не целое число от 0 до 2⁶⁴−1";
    case Kind::NotATime:
      return field + quoted(p.value) + std::string(kTimeForm);
    case Kind::NotALight:
    case Kind::NotOneOf:
      return field + notALightText(p);
    case Kind::NotAFixed:
      return field + csvCellProblemText(p);
    case Kind::UnknownKind:
      return "неизвестная запись " + quoted(p.value);
    case Kind::NotAJournal:
      return "это не журнал измерений фотоэффекта";
    case Kind::OtherFormat:
      return "журнал записан в формате " + std::to_string(p.number) +
             ", а эта программа читает формат " + std::to_string(p.high);
  }
  return {};
}

std::string journalLineErrorText(std::size_t line, const journal::FileProblem& problem) {
  return lineText(line) + ": " + journalFileProblemText(problem);
}

std::string tornLineText(std::size_t line) {
  return lineText(line) + " оборвана (нет конца строки) и пропущена";
}

std::string unreadableLastLineText(std::size_t line, const journal::FileProblem& problem) {
  return lineText(line) + " не читается и пропущена: " + journalFileProblemText(problem);
}

std::string skippedLineText(std::size_t line, const journal::Refusal& refusal) {
  return lineText(line) + " пропущена: " + refusalText(refusal);
}

std::string tornHeaderText() {
  return lineText(1) + ": заголовок журнала оборван (нет конца строки)";
}

std::string refusalText(const journal::Refusal& r) {
  using R = journal::Refusal::Kind;
  switch (r.kind) {
    case R::None:
      return {};
    case R::NumberUsed:
      return "номер " + std::to_string(r.number) + " уже был записан (последний номер " +
             std::to_string(r.last) + ")";
    case R::SeriesBelowOne:
      return "серия " + std::to_string(r.number) + " меньше 1";
    case R::NotATime:
      return "время " + quoted(r.time) + " не в виде 2026-12-22T10:15:03+03:00";
    case R::DeletesOutOfOrder:
      return "номера удаляемых точек не идут по возрастанию";
    case R::NoSuchPoint:
      return "точки № " + std::to_string(r.number) + " нет в журнале";
    case R::AlreadyEmpty:
      return "журнал уже пуст";
    case R::NothingToUndo:
      return "нечего отменять";
    case R::NothingToRedo:
      return "нечего возвращать";
    case R::SeriesBelowCurrent:
      return "серия " + std::to_string(r.number) + " меньше текущей " + std::to_string(r.last);
    case R::SignatureSame:
      return "подпись отчёта уже такая";
  }
  return {};
}

std::string numbersExhaustedText(std::int64_t lastNumber) {
  return "Номера точек журнала исчерпаны: после № " + std::to_string(lastNumber) +
         " записать точку нельзя.";
}

std::string csvCellProblemText(const journal::FileProblem& p) {
  switch (p.kind) {
    case Kind::NotAnInteger:
      return quoted(p.value) + " не целое число";
    case Kind::OutOfRange:
      return quoted(p.value) + " вне пределов " + rangeText(p.low, p.high);
    case Kind::NotAFixed:
      return quoted(p.value) + " не число с " + std::to_string(p.number) + " знаками после запятой";
    case Kind::NotANumber:
      return quoted(p.value) + " не число";
    case Kind::NotATime:
      return quoted(p.value) + std::string(kTimeForm);
    case Kind::NotALight:
      return notALightText(p);
    default:
      return journalFileProblemText(p);
  }
}

std::string csvCellErrorText(std::size_t line, const std::string& column,
                             const journal::FileProblem& problem) {
  return lineText(line) + ", столбец " + quoted(column) + ": " + csvCellProblemText(problem);
}

std::string csvHeaderCountText(std::size_t found, std::size_t expected) {
  return lineText(1) + ": в строке заголовков " + std::to_string(found) + " столбцов вместо " +
         std::to_string(expected);
}

std::string csvColumnNameText(std::size_t column, const std::string& found,
                              const std::string& expected) {
  return lineText(1) + ": столбец " + std::to_string(column) + " называется " + quoted(found) +
         " вместо " + quoted(expected);
}

std::string csvFieldCountText(std::size_t line, std::size_t found, std::size_t expected) {
  return lineText(line) + ": " + std::to_string(found) + " полей вместо " +
         std::to_string(expected);
}

std::string csvNumberTwiceText(std::size_t line, std::int64_t number, std::size_t firstLine) {
  return lineText(line) + ": № " + std::to_string(number) + " уже есть в строке " +
         std::to_string(firstLine);
}

std::string csvNoHeaderText() {
  return lineText(1) + ": нет строки заголовков";
}

std::string csvQuoteInsideText(std::size_t line) {
  return lineText(line) + ": кавычка внутри поля без кавычек";
}

std::string csvAfterQuoteText(std::size_t line) {
  return lineText(line) + ": после закрывающей кавычки стоит не «;»";
}

std::string csvUnclosedQuoteText(std::size_t line) {
  return lineText(line) + ": кавычка не закрыта до конца файла";
}

}  // namespace texts
