// SPDX-License-Identifier: GPL-3.0-or-later
// Counting what each group and choice gives, and taking the largest.
#include "journal/table_defaults.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace journal {
namespace {

// The index of the largest score, the first of equals; 0 for none.
template <typename Score>
std::size_t largest(std::size_t count, Score score) {
  // With a count of 0 or 1 the score is never called and 0 is returned, so a caller must rule out
  // an empty list before indexing with it.
  std::size_t best = 0;
  for (std::size_t i = 1; i < count; ++i) {
    // The strict comparison keeps the earlier of equals. As pairsOf sorts its list, that is the
    // lowest series, then the lowest value.
    if (score(i) > score(best))
      best = i;
  }
  return best;
}

// The distinct series and frequencies (or intensities) of the groups, in
// increasing order, as the tables list them.
std::vector<SeriesValue> pairsOf(const Analysis& analysis, bool byFrequency) {
  std::vector<std::pair<std::int32_t, std::int32_t>> pairs;
  for (const CurveGroup& g : analysis.groups)
    pairs.emplace_back(g.key.series, byFrequency ? g.key.frequency : g.key.intensity);
  std::sort(pairs.begin(), pairs.end());
  // std::unique drops only neighbouring repeats, so the sort has to come first.
  pairs.erase(std::unique(pairs.begin(), pairs.end()), pairs.end());
  std::vector<SeriesValue> out;
  for (const auto& [series, value] : pairs)
    out.push_back({series, value});
  return out;
}

}  // namespace

// Counts groups, so it equals the number of frequencies only while each series, frequency and
// intensity has a single group.
int stoppingCount(const Analysis& analysis, std::int32_t series, std::int32_t intensity) {
  int count = 0;
  for (const CurveGroup& g : analysis.groups)
    count += g.key.series == series && g.key.intensity == intensity && g.stopping.known ? 1 : 0;
  return count;
}

// Unlike stoppingCount, this takes a group whether or not its stopping voltage is known.
int saturationCount(const Analysis& analysis, std::int32_t series, std::int32_t frequency) {
  int count = 0;
  for (const CurveGroup& g : analysis.groups)
    count += g.key.series == series && g.key.frequency == frequency ? 1 : 0;
  return count;
}

std::size_t defaultGroup(const Analysis& analysis) {
  return largest(analysis.groups.size(), [&analysis](std::size_t i) {
    const CurveGroup& g = analysis.groups[i];
    // Pairs compare their first part first: a group with a known stopping voltage and 3 points
    // beats one without it and 10 points.
    return std::pair{g.stopping.known, g.points.size()};
  });
}

std::optional<SeriesValue> defaultFrequency(const Analysis& analysis) {
  const std::vector<SeriesValue> pairs = pairsOf(analysis, true);
  if (pairs.empty())
    return std::nullopt;
  return pairs[largest(pairs.size(), [&](std::size_t i) {
    return saturationCount(analysis, pairs[i].series, pairs[i].value);
  })];
}

std::optional<SeriesValue> defaultIntensity(const Analysis& analysis) {
  const std::vector<SeriesValue> pairs = pairsOf(analysis, false);
  if (pairs.empty())
    return std::nullopt;
  return pairs[largest(pairs.size(), [&](std::size_t i) {
    int groups = 0;
    for (const CurveGroup& g : analysis.groups)
      groups += g.key.series == pairs[i].series && g.key.intensity == pairs[i].value ? 1 : 0;
    // The group count decides only between equal stopping counts: {1, 1} beats {0, 4}, while {0,
    // 4} beats {0, 2}.
    return std::pair{stoppingCount(analysis, pairs[i].series, pairs[i].value), groups};
  })];
}

}  // namespace journal
