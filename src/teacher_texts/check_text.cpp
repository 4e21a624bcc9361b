// SPDX-License-Identifier: GPL-3.0-or-later
// The check's cells, rounded half to even to a fixed number of decimals, and
// the table laid out for a terminal and a spreadsheet.
#include "teacher_texts/check_text.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "journal_file/csv_text.h"
#include "teacher_texts/safe_text.h"
#include "texts/fixed_point_text.h"
#include "texts/translation.h"

namespace teacher {
namespace {

// `value` to `decimals` places; "∞" and "−∞" for what does not fit 64 bits.
std::string decimal(const texts::Lexicon& lexicon, double value, int decimals) {
  // The value is scaled to a whole number of last-place units first. 4.25 to one place becomes
  // 42.5, which nearbyint() takes to the even 42 in the default rounding mode, and
  // fixedPointText() gets 42 with one decimal.
  const long double scaled = static_cast<long double>(value) * std::pow(10.0L, decimals);
  // NaN has to be caught before the range test, since it compares false with everything and would
  // reach the integer cast, which is undefined for it.
  if (std::isnan(scaled))
    return "—";
  // The largest 64-bit integer is about 9.22e18; stopping at 9.0e18 keeps the cast below in range,
  // and infinities end here too.
  if (std::fabs(scaled) >= 9.0e18L)
    return scaled < 0.0L ? "-∞" : "∞";
  return texts::fixedPointText(static_cast<std::int64_t>(std::nearbyint(scaled)), decimals,
                               lexicon.decimalSign());
}

// The true work function: as few decimals as give back the value (up to
// six), at least two, as the table writes them.
std::string workFunctionValue(const texts::Lexicon& lexicon, double value) {
  // Two to five decimals are tried in turn, and the first count that rounds back to the very same
  // double wins: 4.5 is written with two decimals, 4.125 with three. A value that none of them
  // gives back is rounded to six.
  for (int decimals = 2; decimals < 6; ++decimals) {
    const long double scale = std::pow(10.0L, decimals);
    const long double back = std::nearbyint(static_cast<long double>(value) * scale) / scale;
    if (static_cast<double>(back) == value)
      return decimal(lexicon, value, decimals);
  }
  return decimal(lexicon, value, 6);
}

// A threshold with as few decimals as give it back, at least `decimals`.
std::string thresholdValue(const texts::Lexicon& lexicon, double value, int decimals) {
  // The parameter itself counts up and is left at the first number of decimals that reproduces the
  // limit, or at six. A limit of 0.05 asked for with one decimal rounds to 0 there, so it is shown
  // with two; otherwise the text would name a limit other than the one applied.
  for (; decimals < 6; ++decimals) {
    const long double scale = std::pow(10.0L, decimals);
    if (static_cast<double>(std::nearbyint(static_cast<long double>(value) * scale) / scale) ==
        value)
      break;
  }
  return decimal(lexicon, value, decimals);
}

// Value and error get the same number of decimals, so their last digits stand for the same place.
std::string plusMinus(const texts::Lexicon& lexicon, double value, double error, int decimals) {
  return decimal(lexicon, value, decimals) + " ± " + decimal(lexicon, error, decimals);
}

std::string fileName(const std::vector<std::string>& files, std::size_t index) {
  // A journal without a name is called by its position, counted from one: index 2 becomes "3".
  return index < files.size() ? files[index] : std::to_string(index + 1);
}

std::string copiesText(const texts::Lexicon& lexicon, const CheckRow& row,
                       const std::vector<std::string>& files) {
  std::string text;
  for (const CopyOf& copy : row.copies) {
    // The introductory word comes only before the first copy; later ones follow after a comma.
    text += text.empty() ? lexicon.localized("teacher::Check", "копия: ") : ", ";
    std::string why;
    if (copy.sameRun)
      why = lexicon.localized("teacher::Check", "тот же запуск");
    // A copy can have both reasons at once, so this is no else branch. With the same run and 5
    // shared points the brackets hold both, separated by a semicolon.
    if (copy.sharedPoints > 0) {
      why += why.empty() ? "" : "; ";
      why += texts::withArgs(lexicon.localized("teacher::Check", "общих точек: %1"),
                             {std::to_string(copy.sharedPoints)});
    }
    text += "«" + fileName(files, copy.journal) + "» (" + why + ")";
  }
  return text;
}

std::string originText(const texts::Lexicon& lexicon, const CheckRow& row) {
  // With any other status the cell stays empty. checkTable() uses the same two statuses to decide
  // whether to show the true work function, so the two conditions must change together.
  if (row.status != RowStatus::kVerdict && row.status != RowStatus::kNoFit)
    return {};
  // An absent origin gets a text of its own, not a blank, and checkTable() puts it among the row's
  // notes.
  if (!row.origin)
    return lexicon.localized("teacher::Check", "не записан (версия 1.1.0)");
  switch (*row.origin) {
    case model::WorkFunctionOrigin::kStart:
      return lexicon.localized("teacher::Check", "случайная, при запуске");
    case model::WorkFunctionOrigin::kDrawn:
      return lexicon.localized("teacher::Check", "случайная, из окна ввода");
    case model::WorkFunctionOrigin::kTyped:
      return lexicon.localized("teacher::Check", "задана вручную");
    case model::WorkFunctionOrigin::kNamed:
      return lexicon.localized("teacher::Check", "металл из списка");
  }
  // The switch has no default, so this is reached only by a value outside the four enumerators.
  return {};
}

std::string readingsText(const texts::Lexicon& lexicon, const CheckRow& row) {
  if (row.status != RowStatus::kVerdict && row.status != RowStatus::kNoFit)
    return {};
  const ReadingsProof& r = row.readings;
  if (r.disagreeing == 0)
    return texts::withArgs(lexicon.localized("teacher::Check", "все %1 сходятся с установкой"),
                           {std::to_string(r.checked)});
  // The order of the arguments is that of the placeholders: with 2 of 15 readings off and the
  // fourth the first of them, the numbers are 2, 15 and 4.
  return texts::withArgs(
      lexicon.localized("teacher::Check", "не сходятся с установкой %1 из %2, первая — № %3"),
      {std::to_string(r.disagreeing), std::to_string(r.checked), std::to_string(r.first)});
}

std::string journalText(const texts::Lexicon& lexicon, const JournalNotes& notes) {
  // Each remark is collected on its own and they are joined at the end, so the separator stands
  // only between two of them. A journal with nothing to remark on gives an empty cell.
  std::vector<std::string> parts;
  if (notes.torn)
    parts.push_back(lexicon.localized("teacher::Check", "обрезан (последняя строка оборвана)"));
  if (notes.deletedPoints > 0)
    parts.push_back(texts::withArgs(lexicon.localized("teacher::Check", "удалено точек: %1"),
                                    {std::to_string(notes.deletedPoints)}));
  if (notes.missingNumbers > 0)
    parts.push_back(texts::withArgs(lexicon.localized("teacher::Check", "пропущено номеров: %1"),
                                    {std::to_string(notes.missingNumbers)}));
  if (notes.skippedLines > 0)
    parts.push_back(texts::withArgs(lexicon.localized("teacher::Check", "не прочитано строк: %1"),
                                    {std::to_string(notes.skippedLines)}));
  if (notes.outOfFit > 0)
    parts.push_back(
        texts::withArgs(lexicon.localized("teacher::Check", "исключено из подгонки U₀: %1"),
                        {std::to_string(notes.outOfFit)}));
  std::string text;
  for (const std::string& part : parts)
    text += (text.empty() ? "" : "; ") + part;
  return text;
}

// The limits a row missed, as "не зачтено: " says them.
std::string missesText(const texts::Lexicon& lexicon, const Misses& m, const CheckThresholds& t) {
  std::vector<std::string> parts;
  // When A missed both of its limits, one phrase names them together; the two branches after it
  // handle a single missed limit. The other misses are independent and may add to it.
  if (m.workFunctionSigmas && m.workFunctionElectronVolts)
    parts.push_back(texts::withArgs(
        lexicon.localized("teacher::Check", "A дальше %1 σ и %2 эВ"),
        {thresholdValue(lexicon, t.sigmas, 1), thresholdValue(lexicon, t.electronVolts, 3)}));
  else if (m.workFunctionSigmas)
    parts.push_back(texts::withArgs(lexicon.localized("teacher::Check", "A дальше %1 σ"),
                                    {thresholdValue(lexicon, t.sigmas, 1)}));
  else if (m.workFunctionElectronVolts)
    parts.push_back(texts::withArgs(lexicon.localized("teacher::Check", "A дальше %1 эВ"),
                                    {thresholdValue(lexicon, t.electronVolts, 3)}));
  if (m.planckPercent)
    parts.push_back(texts::withArgs(lexicon.localized("teacher::Check", "h дальше %1 %"),
                                    {thresholdValue(lexicon, t.planckPercent, 1)}));
  if (m.readings)
    parts.push_back(lexicon.localized("teacher::Check", "показания не с установки"));
  if (m.typed)
    parts.push_back(lexicon.localized("teacher::Check", "A задана вручную"));
  if (m.named)
    parts.push_back(lexicon.localized("teacher::Check", "A взята из списка металлов"));
  std::string text;
  for (const std::string& part : parts)
    text += (text.empty() ? "" : "; ") + part;
  return text;
}

// `text` broken at spaces into lines of at most `width` characters (a
// longer word is cut).
std::vector<std::string> wrapped(const std::string& text, std::size_t width) {
  std::vector<std::string> lines;
  std::string line;
  std::size_t at = 0;
  // With a width of zero the cutting loop below would remove no bytes from the word and never end.
  width = std::max<std::size_t>(width, 1);
  while (at < text.size()) {
    // Without a further space the word runs to the end of the text; `at` then lands one past the
    // end, which stops the outer loop.
    const std::size_t space = std::min(text.find(' ', at), text.size());
    std::string word = text.substr(at, space - at);
    at = space + 1;
    while (shownWidth(word) > width) {
      // The line begun so far goes out before the pieces of the long word, or the words would
      // change their order.
      if (!line.empty()) {
        lines.push_back(line);
        line.clear();
      }
      std::size_t bytes = 0;
      // Counts characters, not bytes: in UTF-8 a byte of the form 10xxxxxx continues a character,
      // every other one starts one. The loop stops at the start of character number width + 1, so
      // no character is split. With width 3 and two-byte Cyrillic letters it stops at byte 6.
      for (std::size_t seen = 0; bytes < word.size(); ++bytes) {
        if ((static_cast<unsigned char>(word[bytes]) & 0xC0U) != 0x80U && seen++ == width)
          break;
      }
      lines.push_back(word.substr(0, bytes));
      word.erase(0, bytes);
    }
    if (line.empty()) {
      line = word;
    } else if (shownWidth(line) + 1 + shownWidth(word) <= width) {
      line += " " + word;
    } else {
      lines.push_back(line);
      line = word;
    }
  }
  // An empty text still gives one empty line; narrow() and wrappedText() take front() of the
  // result without checking.
  if (!line.empty() || lines.empty())
    lines.push_back(line);
  return lines;
}

std::string padded(const std::string& text, std::size_t width) {
  // The width comes from shownWidth() and not from size(), since a Cyrillic letter takes two bytes
  // and would leave the column short. A text wider than the column is returned whole, not cut.
  const std::size_t shown = shownWidth(text);
  return shown >= width ? text : text + std::string(width - shown, ' ');
}

std::string withoutTrailingSpaces(std::string text) {
  // Padding before empty last cells would otherwise leave blanks at the end of the printed line.
  while (!text.empty() && text.back() == ' ')
    text.pop_back();
  return text;
}

}  // namespace

std::string verdictText(const texts::Lexicon& lexicon, const CheckRow& row,
                        const std::string& readError, const CheckThresholds& thresholds) {
  // `readError` matters only for an unreadable journal, and the thresholds only for a verdict that
  // did not pass.
  switch (row.status) {
    case RowStatus::kVerdict:
      if (row.passed)
        return lexicon.localized("teacher::Check", kPassed);
      // The limits missed follow the colon, with the same thresholds that thresholdsText() prints.
      return lexicon.localized("teacher::Check", kFailed) + ": " +
             missesText(lexicon, row.misses, thresholds);
    case RowStatus::kUnreadable:
      return texts::withArgs(lexicon.localized("teacher::Check", "журнал не читается: %1"),
                             {readError});
    case RowStatus::kNoPoints:
      return lexicon.localized("teacher::Check", "в журнале нет точек");
    case RowStatus::kNoSealedRecord:
      return lexicon.localized(
          "teacher::Check",
          "нет запечатанной работы выхода (журнал без ключа преподавателя, импорт CSV или "
          "версия 1.0.0)");
    case RowStatus::kDamaged:
      return lexicon.localized("teacher::Check", kDamagedText);
    case RowStatus::kNoFit:
      return lexicon.localized("teacher::Check", "мало задерживающих напряжений для h и A");
  }
  return {};
}

CheckTable checkTable(const texts::Lexicon& lexicon, const std::vector<CheckRow>& rows,
                      const std::vector<std::string>& files,
                      const std::vector<std::string>& readErrors,
                      const CheckThresholds& thresholds) {
  CheckTable table;
  // The titles stand in the order in which the cells are pushed below, 16 of each. narrow() picks
  // cells and titles by columnIndex(), so a new column has to be added at the same place in the
  // header, in the rows and in Column.
  table.header = {lexicon.localized("teacher::Check", "файл"),
                  lexicon.localized("teacher::Check", "студент"),
                  lexicon.localized("teacher::Check", "группа"),
                  lexicon.localized("teacher::Check", "серия"),
                  lexicon.localized("teacher::Check", "точек"),
                  lexicon.localized("teacher::Check", "источник A"),
                  lexicon.localized("teacher::Check", "A истинная, эВ"),
                  lexicon.localized("teacher::Check", "A ± σ, эВ"),
                  lexicon.localized("teacher::Check", "(A − A истинная)/σ"),
                  lexicon.localized("teacher::Check", "h ± σ, 10⁻³⁴ Дж·с"),
                  lexicon.localized("teacher::Check", "h от табличного, %"),
                  lexicon.localized("teacher::Check", "h от табличного, σ"),
                  lexicon.localized("teacher::Check", "итог"),
                  lexicon.localized("teacher::Check", "показания"),
                  lexicon.localized("teacher::Check", "журнал"),
                  lexicon.localized("teacher::Check", "копия")};
  for (const CheckRow& row : rows) {
    std::vector<std::string> cells;
    // Here a journal without a name leaves the cell empty, unlike fileName(), which gives a
    // number.
    cells.push_back(row.journal < files.size() ? files[row.journal] : "");
    cells.push_back(row.student);
    cells.push_back(row.group);
    // Where the row stands for no series, both the number and the count of points stay blank, so
    // that no zero is shown as if it were counted.
    cells.push_back(row.series > 0 ? std::to_string(row.series) : "");
    cells.push_back(row.series > 0 ? std::to_string(row.points) : "");
    cells.push_back(originText(lexicon, row));
    // The true work function is shown even when the points allowed no fit; the fitted values below
    // need a verdict.
    const bool known = row.status == RowStatus::kVerdict || row.status == RowStatus::kNoFit;
    cells.push_back(known ? workFunctionValue(lexicon, row.trueWorkFunction) : "");
    if (row.status == RowStatus::kVerdict) {
      cells.push_back(plusMinus(lexicon, row.fit.workFunction, row.fit.workFunctionError, 3));
      cells.push_back(decimal(lexicon, row.workFunctionSigmas, 1));
      // The factor brings Planck's constant to the unit in the column's title: 6.626e-34 is shown
      // as 6.626.
      cells.push_back(plusMinus(lexicon, row.fit.planck * 1e34, row.fit.planckError * 1e34, 3));
      cells.push_back(decimal(lexicon, row.planckPercent, 1));
      cells.push_back(decimal(lexicon, row.planckSigmas, 1));
    } else {
      // As many blanks as the branch above pushes cells, so that the verdict and what follows it
      // stay under their titles.
      cells.insert(cells.end(), 5, "");
    }
    cells.push_back(verdictText(
        lexicon, row, row.journal < readErrors.size() ? readErrors[row.journal] : "", thresholds));
    cells.push_back(readingsText(lexicon, row));
    cells.push_back(journalText(lexicon, row.notes));
    cells.push_back(copiesText(lexicon, row, files));
    // The columns that narrow() prints as lines under the row, in the order they are added here.
    // The cells are filled either way, so aligned() and csvOf() show them regardless.
    std::vector<Column> notes;
    // An origin that was not recorded is pointed out just as one the student chose.
    if (known && (!row.origin || model::chosenByStudent(*row.origin)))
      notes.push_back(Column::kOrigin);
    // When the readings all agree, the cell says so but makes no note.
    if (known && row.readings.disagreeing > 0)
      notes.push_back(Column::kReadings);
    if (row.notes.any())
      notes.push_back(Column::kJournal);
    if (!row.copies.empty())
      notes.push_back(Column::kCopies);
    // Rows and notes grow together: narrow() looks up the notes of row r at the same index.
    table.rows.push_back(std::move(cells));
    table.notes.push_back(std::move(notes));
  }
  return table;
}

std::string aligned(const CheckTable& table) {
  std::vector<std::size_t> widths(table.header.size(), 0);
  const auto safe = [](const std::vector<std::string>& cells) {
    std::vector<std::string> out;
    for (const std::string& cell : cells)
      out.push_back(escapeControls(cell));
    return out;
  };
  // Control characters are escaped before anything is measured, because escaping can change a
  // cell's width and the columns must fit what is printed.
  const std::vector<std::string> header = safe(table.header);
  std::vector<std::vector<std::string>> rows;
  for (const auto& row : table.rows)
    rows.push_back(safe(row));
  for (std::size_t c = 0; c < widths.size(); ++c) {
    widths[c] = shownWidth(header[c]);
    // Each row is indexed by the header's columns, so it must have at least as many cells as the
    // header.
    for (const auto& row : rows)
      widths[c] = std::max(widths[c], shownWidth(row[c]));
  }
  // The last column is not padded.
  const auto line = [&widths](const std::vector<std::string>& cells) {
    std::string text;
    for (std::size_t c = 0; c < cells.size(); ++c) {
      if (c > 0)
        text += "  ";
      text += c + 1 < cells.size() ? padded(cells[c], widths[c]) : cells[c];
    }
    return withoutTrailingSpaces(text) + "\n";
  };
  std::string text = line(header);
  for (const auto& row : rows)
    text += line(row);
  return text;
}

std::string narrow(const texts::Lexicon& lexicon, const CheckTable& table, std::size_t width) {
  constexpr std::string_view kIndent = "  ";
  constexpr std::string_view kGap = "  ";
  // The series' numbers, under short titles; the verdict takes the rest.
  const Column numbers[] = {Column::kSeries,       Column::kPoints, Column::kTrueValue,
                            Column::kWorkFunction, Column::kSigmas, Column::kPlanckPercent};
  // These titles run parallel to `numbers`: entry k of one belongs to entry k of the other, and
  // both give widths[k].
  const std::vector<std::string> titles = {lexicon.localized("teacher::Check", "серия"),
                                           lexicon.localized("teacher::Check", "точек"),
                                           lexicon.localized("teacher::Check", "A ист., эВ"),
                                           lexicon.localized("teacher::Check", "A ± σ, эВ"),
                                           lexicon.localized("teacher::Check", "откл. A, σ"),
                                           lexicon.localized("teacher::Check", "откл. h, %")};
  std::vector<std::size_t> widths;
  for (std::size_t k = 0; k < titles.size(); ++k) {
    std::size_t w = shownWidth(titles[k]);
    for (const auto& row : table.rows)
      w = std::max(w, shownWidth(row[columnIndex(numbers[k])]));
    widths.push_back(w);
  }
  // The verdict starts after the indent and each number column with its gap. The continuation
  // lines of a long verdict are indented by the same amount.
  std::size_t verdictAt = kIndent.size();
  for (const std::size_t w : widths)
    verdictAt += w + kGap.size();
  // The verdict keeps at least 20 characters, even if the line then runs past `width`. If it
  // starts at 63, a width of 100 leaves it 37, while 80 would leave 17 and so gives 20. The sum is
  // on the right of the comparison because the sizes are unsigned and a difference could wrap
  // around.
  const std::size_t verdictWidth = width > verdictAt + 20 ? width - verdictAt : 20;

  const auto numbersLine = [&](const std::vector<std::string>& cells, const std::string& verdict) {
    std::string text(kIndent);
    for (std::size_t k = 0; k < cells.size(); ++k)
      text += padded(cells[k], widths[k]) + std::string(kGap);
    // The first line of the verdict shares the line of the numbers; the others go below it, under
    // the same column.
    const std::vector<std::string> lines = wrapped(verdict, verdictWidth);
    std::string out = withoutTrailingSpaces(text + lines.front()) + "\n";
    for (std::size_t l = 1; l < lines.size(); ++l)
      out += std::string(verdictAt, ' ') + lines[l] + "\n";
    return out;
  };
  const auto heading = [&](const std::vector<std::string>& cells) {
    std::string who = escapeControls(cells[columnIndex(Column::kStudent)]);
    const std::string group = escapeControls(cells[columnIndex(Column::kGroup)]);
    // The comma appears only when both student and group are known; with neither, the dash is left
    // out as well.
    if (!group.empty())
      who += (who.empty() ? "" : ", ") + group;
    std::string tail = who.empty() ? "" : " — " + who;
    const std::string file = escapeControls(cells[columnIndex(Column::kFile)]);
    // The file keeps at least 40 characters, the student and group what
    // is left.
    const std::size_t fileRoom = std::min<std::size_t>(shownWidth(file), 40);
    // The tail is cut first, against the room reserved for the file, and the file then takes what
    // the tail left. At width 80, a file name of 60 and a tail of 50 get 40 each, while a tail of
    // 10 leaves the name 70 and it stays whole.
    tail = middleCut(tail, width > fileRoom ? width - fileRoom : 0);
    return middleCut(file, width > shownWidth(tail) ? width - shownWidth(tail) : 0) + tail + "\n";
  };

  std::string text = lexicon.localized("teacher::Check", "файл — студент, группа") + "\n";
  text += numbersLine(titles, lexicon.localized("teacher::Check", "итог"));
  const std::string noteIndent(kIndent.size() * 2, ' ');
  std::string lastFile;
  bool first = true;
  for (std::size_t r = 0; r < table.rows.size(); ++r) {
    const std::vector<std::string>& row = table.rows[r];
    // Consecutive rows with the same file name share one heading. `first` is needed because
    // `lastFile` starts out empty and a row's file cell may be empty too.
    if (first || row[columnIndex(Column::kFile)] != lastFile)
      text += heading(row);
    first = false;
    lastFile = row[columnIndex(Column::kFile)];
    std::vector<std::string> cells;
    for (const Column c : numbers)
      cells.push_back(escapeControls(row[columnIndex(c)]));
    text += numbersLine(cells, escapeControls(row[columnIndex(Column::kVerdict)]));
    // A row beyond the end of the notes simply has none. The conditional yields a copy of the
    // list, which the range-based loop keeps alive until it ends.
    for (const Column c : r < table.notes.size() ? table.notes[r] : std::vector<Column>{}) {
      std::string note = escapeControls(row[columnIndex(c)]);
      // The copies' cell already begins with its own introductory word from copiesText(); the
      // other notes need their column's title in front.
      if (c != Column::kCopies)
        note = table.header[columnIndex(c)] + ": " + note;
      for (const std::string& line : wrapped(note, width - noteIndent.size()))
        text += noteIndent + line + "\n";
    }
  }
  return text;
}

std::string wrappedText(const std::string& text, std::size_t width, std::size_t indent) {
  // This pass only settles what fits the first line, which has the full width; the lines after it
  // are put together again and wrapped anew.
  const std::vector<std::string> first = wrapped(text, width);
  std::string out = first.front() + "\n";
  if (first.size() == 1)
    return out;
  // The rest again, to the narrower width after the indent.
  std::string rest;
  for (std::size_t l = 1; l < first.size(); ++l)
    rest += (rest.empty() ? "" : " ") + first[l];
  // An indent as wide as the text or wider would make the unsigned difference wrap around, so a
  // width of one is used then.
  for (const std::string& line : wrapped(rest, width > indent + 1 ? width - indent : 1))
    out += std::string(indent, ' ') + line + "\n";
  return out;
}

std::string csvOf(const CheckTable& table) {
  const auto safe = [](const std::vector<std::string>& cells) {
    std::vector<std::string> out;
    for (const std::string& cell : cells)
      out.push_back(spreadsheetSafe(cell));
    return out;
  };
  std::string text = journal::csvRow(safe(table.header));
  for (const auto& row : table.rows)
    text += journal::csvRow(safe(row));
  return text;
}

std::string thresholdsText(const texts::Lexicon& lexicon, const CheckThresholds& t) {
  // The limits get the same minimum decimals as in missesText(), so that a limit reads alike here
  // and in the verdict of a row that missed it.
  std::string text = texts::withArgs(
      lexicon.localized(
          "teacher::Check",
          "зачтено: A не дальше %1 σ и %2 эВ от истинной, h не дальше %3 % от табличного, "
          "все показания с установки"),
      {thresholdValue(lexicon, t.sigmas, 1), thresholdValue(lexicon, t.electronVolts, 3),
       thresholdValue(lexicon, t.planckPercent, 1)});
  // One clause covers both the typed value and the metal from the list, and it is left out when
  // such values are allowed.
  if (!t.allowTyped)
    text +=
        lexicon.localized("teacher::Check", ", A не задана вручную и не взята из списка металлов");
  return text;
}

}  // namespace teacher
