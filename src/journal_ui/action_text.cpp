// SPDX-License-Identifier: GPL-3.0-or-later
// The points an undo or a redo brought back or took away.
#include "journal_ui/action_text.h"

#include <algorithm>
#include <iterator>

namespace journal_ui {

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
