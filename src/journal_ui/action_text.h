// SPDX-License-Identifier: GPL-3.0-or-later
// What the journal window tells a screen reader after a command: the points
// it deleted, brought back or took away, named by their numbers.
#pragma once

#include <QString>
#include <cstdint>
#include <vector>

namespace journal_ui {

// The numbers in ascending order, runs of three or more as "4–9":
// "7", "3, 5", "1–6, 9".
QString numbersText(std::vector<std::int64_t> numbers);

// "Удалена точка 7", "Удалены точки 3, 5"; empty for no numbers.
QString deletedText(const std::vector<std::int64_t>& numbers);

// What an undo ("Отменено") or a redo ("Повторено") did, from the points it
// brought back (`added`) and took away (`removed`): "Отменено: удаление
// точки 7", "Отменено: запись точки 8", "Повторено: удаление точек 3, 5".
// Bringing points back undoes their deletion, taking them away undoes their
// record; a redo is said the other way round.
QString undoneText(const std::vector<std::int64_t>& added,
                   const std::vector<std::int64_t>& removed);
QString redoneText(const std::vector<std::int64_t>& added,
                   const std::vector<std::int64_t>& removed);

// The point numbers in `before` that are not in `after` (both ascending).
std::vector<std::int64_t> numbersGone(const std::vector<std::int64_t>& before,
                                      const std::vector<std::int64_t>& after);

}  // namespace journal_ui
