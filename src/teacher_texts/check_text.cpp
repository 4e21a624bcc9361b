// SPDX-License-Identifier: GPL-3.0-or-later
// The check's cells, rounded half to even to a fixed number of decimals.
#include "teacher_texts/check_text.h"

#include <cmath>
#include <cstdint>

#include "journal_file/csv_text.h"
#include "texts/fixed_point_text.h"
#include "texts/translation.h"

namespace teacher {
namespace {

// `value` to `decimals` places; "∞" and "−∞" for what does not fit 64 bits.
std::string decimal(const texts::Lexicon& lexicon, double value, int decimals) {
  const long double scaled = static_cast<long double>(value) * std::pow(10.0L, decimals);
  if (std::isnan(scaled))
    return "—";
  if (std::fabs(scaled) >= 9.0e18L)
    return scaled < 0.0L ? "-∞" : "∞";
  return texts::fixedPointText(static_cast<std::int64_t>(std::nearbyint(scaled)), decimals,
                               lexicon.decimalSign());
}

// The true work function: as few decimals as give back the value (up to
// six), at least two, as the table writes them.
std::string workFunctionValue(const texts::Lexicon& lexicon, double value) {
  for (int decimals = 2; decimals < 6; ++decimals) {
    const long double scale = std::pow(10.0L, decimals);
    const long double back = std::nearbyint(static_cast<long double>(value) * scale) / scale;
    if (static_cast<double>(back) == value)
      return decimal(lexicon, value, decimals);
  }
  return decimal(lexicon, value, 6);
}

std::string plusMinus(const texts::Lexicon& lexicon, double value, double error, int decimals) {
  return decimal(lexicon, value, decimals) + " ± " + decimal(lexicon, error, decimals);
}

std::string copiesText(const texts::Lexicon& lexicon, const CheckRow& row,
                       const std::vector<std::string>& files) {
  std::string text;
  for (const std::size_t other : row.sameRun) {
    text +=
        text.empty() ? lexicon.localized("teacher::Check", "копия: тот же запуск, что и ") : ", ";
    text += "«" + (other < files.size() ? files[other] : std::to_string(other + 1)) + "»";
  }
  return text;
}

// How many characters a UTF-8 text shows (its code points).
std::size_t widthOf(const std::string& text) {
  std::size_t width = 0;
  for (const char c : text) {
    if ((static_cast<unsigned char>(c) & 0xC0U) != 0x80U)
      ++width;
  }
  return width;
}

}  // namespace

std::string verdictText(const texts::Lexicon& lexicon, const CheckRow& row,
                        const std::string& readError) {
  switch (row.status) {
    case RowStatus::kVerdict:
      return lexicon.localized("teacher::Check", row.passed ? kPassed : kFailed);
    case RowStatus::kUnreadable:
      return texts::withArgs(lexicon.localized("teacher::Check", "журнал не читается: %1"),
                             {readError});
    case RowStatus::kNoPoints:
      return lexicon.localized("teacher::Check", "в журнале нет точек");
    case RowStatus::kNoSealedRecord:
      return lexicon.localized("teacher::Check",
                               "нет запечатанной работы выхода (журнал без ключа преподавателя, "
                               "импорт CSV или версия 1.0.0)");
    case RowStatus::kDamaged:
      return lexicon.localized("teacher::Check", kDamagedText);
    case RowStatus::kNoFit:
      return lexicon.localized("teacher::Check", "мало задерживающих напряжений для h и A");
  }
  return {};
}

CheckTable checkTable(const texts::Lexicon& lexicon, const std::vector<CheckRow>& rows,
                      const std::vector<std::string>& files,
                      const std::vector<std::string>& readErrors) {
  CheckTable table;
  table.header = {lexicon.localized("teacher::Check", "файл"),
                  lexicon.localized("teacher::Check", "студент"),
                  lexicon.localized("teacher::Check", "группа"),
                  lexicon.localized("teacher::Check", "серия"),
                  lexicon.localized("teacher::Check", "точек"),
                  lexicon.localized("teacher::Check", "A истинная, эВ"),
                  lexicon.localized("teacher::Check", "A ± σ, эВ"),
                  lexicon.localized("teacher::Check", "(A − A истинная)/σ"),
                  lexicon.localized("teacher::Check", "h ± σ, 10⁻³⁴ Дж·с"),
                  lexicon.localized("teacher::Check", "h от табличного, %"),
                  lexicon.localized("teacher::Check", "h от табличного, σ"),
                  lexicon.localized("teacher::Check", "итог"),
                  lexicon.localized("teacher::Check", "копия")};
  for (const CheckRow& row : rows) {
    std::vector<std::string> cells;
    cells.push_back(row.journal < files.size() ? files[row.journal] : "");
    cells.push_back(row.student);
    cells.push_back(row.group);
    cells.push_back(row.series > 0 ? std::to_string(row.series) : "");
    cells.push_back(row.series > 0 ? std::to_string(row.points) : "");
    const bool known = row.status == RowStatus::kVerdict || row.status == RowStatus::kNoFit;
    cells.push_back(known ? workFunctionValue(lexicon, row.trueWorkFunction) : "");
    if (row.status == RowStatus::kVerdict) {
      cells.push_back(plusMinus(lexicon, row.fit.workFunction, row.fit.workFunctionError, 3));
      cells.push_back(decimal(lexicon, row.workFunctionSigmas, 1));
      cells.push_back(plusMinus(lexicon, row.fit.planck * 1e34, row.fit.planckError * 1e34, 3));
      cells.push_back(decimal(lexicon, row.planckPercent, 1));
      cells.push_back(decimal(lexicon, row.planckSigmas, 1));
    } else {
      cells.insert(cells.end(), 5, "");
    }
    cells.push_back(
        verdictText(lexicon, row, row.journal < readErrors.size() ? readErrors[row.journal] : ""));
    cells.push_back(copiesText(lexicon, row, files));
    table.rows.push_back(std::move(cells));
  }
  return table;
}

std::string aligned(const CheckTable& table) {
  std::vector<std::size_t> widths(table.header.size(), 0);
  // The last column (the copies) is not padded.
  for (std::size_t c = 0; c < widths.size(); ++c) {
    widths[c] = widthOf(table.header[c]);
    for (const auto& row : table.rows)
      widths[c] = std::max(widths[c], widthOf(row[c]));
  }
  const auto line = [&widths](const std::vector<std::string>& cells) {
    std::string text;
    for (std::size_t c = 0; c < cells.size(); ++c) {
      if (c > 0)
        text += "  ";
      text += cells[c];
      if (c + 1 < cells.size())
        text.append(widths[c] - widthOf(cells[c]), ' ');
    }
    while (!text.empty() && text.back() == ' ')
      text.pop_back();
    return text + "\n";
  };
  std::string text = line(table.header);
  for (const auto& row : table.rows)
    text += line(row);
  return text;
}

std::string csvOf(const CheckTable& table) {
  std::string text = journal::csvRow(table.header);
  for (const auto& row : table.rows)
    text += journal::csvRow(row);
  return text;
}

std::string thresholdsText(const texts::Lexicon& lexicon, const CheckThresholds& t) {
  return texts::withArgs(
      lexicon.localized("teacher::Check",
                        "зачтено: A не дальше %1 σ и %2 эВ от истинной, h не дальше %3 % от "
                        "табличного"),
      {decimal(lexicon, t.sigmas, 1), decimal(lexicon, t.electronVolts, 3),
       decimal(lexicon, t.planckPercent, 1)});
}

}  // namespace teacher
