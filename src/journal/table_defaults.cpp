// SPDX-License-Identifier: GPL-3.0-or-later
// Counting what each group and choice gives, and taking the largest.
#include "journal/table_defaults.h"

#include <utility>

namespace journal {
namespace {

// The index of the largest score, the first of equals; 0 for none.
template <typename Score>
std::size_t largest(std::size_t count, Score score) {
  std::size_t best = 0;
  for (std::size_t i = 1; i < count; ++i) {
    if (score(i) > score(best))
      best = i;
  }
  return best;
}

}  // namespace

int stoppingCount(const Analysis& analysis, std::int32_t series, std::int32_t intensity) {
  int count = 0;
  for (const CurveGroup& g : analysis.groups)
    count += g.key.series == series && g.key.intensity == intensity && g.stopping.known ? 1 : 0;
  return count;
}

int saturationCount(const Analysis& analysis, std::int32_t series, std::int32_t frequency) {
  int count = 0;
  for (const CurveGroup& g : analysis.groups)
    count += g.key.series == series && g.key.frequency == frequency ? 1 : 0;
  return count;
}

std::size_t defaultGroup(const Analysis& analysis) {
  return largest(analysis.groups.size(), [&analysis](std::size_t i) {
    const CurveGroup& g = analysis.groups[i];
    return std::pair{g.stopping.known, g.points.size()};
  });
}

std::size_t defaultFrequencyChoice(const Analysis& analysis, const TableChoices& choices) {
  return largest(choices.items.size(), [&](std::size_t i) {
    return saturationCount(analysis, choices.items[i].series, choices.items[i].value);
  });
}

std::size_t defaultIntensityChoice(const Analysis& analysis, const TableChoices& choices) {
  return largest(choices.items.size(), [&](std::size_t i) {
    const TableChoice& c = choices.items[i];
    int groups = 0;
    for (const CurveGroup& g : analysis.groups)
      groups += g.key.series == c.series && g.key.intensity == c.value ? 1 : 0;
    return std::pair{stoppingCount(analysis, c.series, c.value), groups};
  });
}

}  // namespace journal
