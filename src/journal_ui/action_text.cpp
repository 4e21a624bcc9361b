// SPDX-License-Identifier: GPL-3.0-or-later
// The sentences the journal window speaks after its commands.
#include "journal_ui/action_text.h"

#include <QCoreApplication>
#include <QStringList>
#include <algorithm>
#include <iterator>

namespace journal_ui {

namespace {

// "точки 7" or "точек 3, 5": the genitive after "удаление" and "запись".
QString ofPoints(const std::vector<std::int64_t>& numbers) {
  // The size of the list picks singular or plural before numbersText() drops repeats, so the list
  // should hold each number once.
  return (numbers.size() == 1 ? QCoreApplication::translate("journal_ui::ActionText", "точки %1")
                              : QCoreApplication::translate("journal_ui::ActionText", "точек %1"))
      .arg(numbersText(numbers));
}

// "удаление точки 7" or "запись точек 3, 5", from what was brought back and
// what was taken away; `undo` tells which of the two is a deletion.
QString changeText(const std::vector<std::int64_t>& added, const std::vector<std::int64_t>& removed,
                   bool undo) {
  QStringList parts;
  // Undoing a deletion brings points back, so for an undo `added` holds what had been deleted:
  // added {7} gives "удаление точки 7". For a redo the same list means points recorded again, and
  // the two swap places.
  const auto& deleted = undo ? added : removed;
  const auto& recorded = undo ? removed : added;
  if (!deleted.empty())
    parts << QCoreApplication::translate("journal_ui::ActionText", "удаление %1")
                 .arg(ofPoints(deleted));
  if (!recorded.empty())
    parts << QCoreApplication::translate("journal_ui::ActionText", "запись %1")
                 .arg(ofPoints(recorded));
  // With both lists empty this is an empty string, which undoneText() and redoneText() test to
  // leave out the colon.
  return parts.join(QStringLiteral(", "));
}

}  // namespace

// Takes its own copy, because it sorts and removes repeats; the caller's order stays as it was.
QString numbersText(std::vector<std::int64_t> numbers) {
  std::sort(numbers.begin(), numbers.end());
  numbers.erase(std::unique(numbers.begin(), numbers.end()), numbers.end());
  QStringList parts;
  for (std::size_t i = 0; i < numbers.size();) {
    // `end` goes one past the run that starts at `i`. For 1, 2, 3, 5, 6 the first run ends at
    // index 3 and becomes "1–3"; the second holds two numbers, too few for a range, so the result
    // is "1–3, 5, 6".
    std::size_t end = i + 1;
    // Finding a run by the step of one relies on the sort and the removal of repeats above: in 4,
    // 4, 5 the repeat would end the run.
    while (end < numbers.size() && numbers[end] == numbers[end - 1] + 1)
      ++end;
    if (end - i >= 3) {
      parts << QStringLiteral("%1–%2").arg(numbers[i]).arg(numbers[end - 1]);
    } else {
      for (std::size_t k = i; k < end; ++k)
        parts << QString::number(numbers[k]);
    }
    i = end;
  }
  return parts.join(QStringLiteral(", "));
}

QString deletedText(const std::vector<std::int64_t>& numbers) {
  if (numbers.empty())
    return {};
  // Both forms share numbersText(), so only the verb and noun depend on the count.
  return (numbers.size() == 1
              ? QCoreApplication::translate("journal_ui::ActionText", "Удалена точка %1")
              : QCoreApplication::translate("journal_ui::ActionText", "Удалены точки %1"))
      .arg(numbersText(numbers));
}

QString undoneText(const std::vector<std::int64_t>& added,
                   const std::vector<std::int64_t>& removed) {
  const QString change = changeText(added, removed, true);
  return change.isEmpty()
             ? QCoreApplication::translate("journal_ui::ActionText", "Отменено")
             : QCoreApplication::translate("journal_ui::ActionText", "Отменено: %1").arg(change);
}

QString redoneText(const std::vector<std::int64_t>& added,
                   const std::vector<std::int64_t>& removed) {
  const QString change = changeText(added, removed, false);
  return change.isEmpty()
             ? QCoreApplication::translate("journal_ui::ActionText", "Повторено")
             : QCoreApplication::translate("journal_ui::ActionText", "Повторено: %1").arg(change);
}

std::vector<std::int64_t> numbersGone(const std::vector<std::int64_t>& before,
                                      const std::vector<std::int64_t>& after) {
  std::vector<std::int64_t> gone;
  // Walks both lists once, which works only when they are sorted alike: {1, 2, 3, 5} against {1,
  // 3} gives {2, 5}. Swapping the arguments gives the numbers that appeared instead.
  std::set_difference(before.begin(), before.end(), after.begin(), after.end(),
                      std::back_inserter(gone));
  return gone;
}

}  // namespace journal_ui
