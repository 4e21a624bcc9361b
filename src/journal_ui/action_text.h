// SPDX-License-Identifier: GPL-3.0-or-later
// What an undo or a redo changed in the journal window's tables: the points
// it brought back and took away, which the window keeps in view and says
// (texts::undoneOutcome words it).
#pragma once

#include <cstdint>
#include <vector>

namespace journal_ui {

// The point numbers in `before` that are not in `after` (both ascending).
std::vector<std::int64_t> numbersGone(const std::vector<std::int64_t>& before,
                                      const std::vector<std::int64_t>& after);

}  // namespace journal_ui
