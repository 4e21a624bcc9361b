// SPDX-License-Identifier: GPL-3.0-or-later
// The list of seeds with the points each recorded.
#include "texts/seeds_text.h"

#include "texts/translation.h"

namespace texts {

// Turns recording runs into display lines: numberRangesText compresses one run's point numbers,
// and seedsLines joins the runs into a single list line followed by their notes. Numbers must be
// in increasing order, since only neighbours are compared. An empty vector gives an empty string.
std::string numberRangesText(const std::vector<std::int64_t>& numbers) {
  std::string text;
  for (std::size_t i = 0; i < numbers.size();) {
    std::size_t last = i;
    // Comparing last + 1 with the size avoids subtracting from an unsigned zero.
    while (last + 1 < numbers.size() && numbers[last + 1] == numbers[last] + 1)
      ++last;
    if (!text.empty())
      text += ", ";
    text += std::to_string(numbers[i]);
    // Two neighbours are listed, three or more become a range: 1, 2, 3, 5, 6, 8 gives "1–3, 5, 6,
    // 8".
    if (last > i)
      text += (last == i + 1 ? ", " : "–") + std::to_string(numbers[last]);
    i = last + 1;
  }
  return text;
}

std::vector<std::string> seedsLines(const Lexicon& lexicon,
                                    const std::vector<journal::RecordingRun>& runs) {
  if (runs.empty())
    return {};
  std::string list = runs.size() == 1 ? lexicon.localized("texts::Seeds", "Зерно опыта: ")
                                      : lexicon.localized("texts::Seeds", "Зёрна опытов: ");
  std::vector<std::string> notes;
  for (std::size_t i = 0; i < runs.size(); ++i) {
    const journal::RecordingRun& run = runs[i];
    if (i > 0)
      list += ", ";
    // Singular or plural follows this run's own point count, not the number of runs.
    list += withArgs(run.numbers.size() == 1 ? lexicon.localized("texts::Seeds", "%1 (точка %2)")
                                             : lexicon.localized("texts::Seeds", "%1 (точки %2)"),
                     {std::to_string(run.seed), numberRangesText(run.numbers)});
    if (!journal::seedReplaysEverySeries(run.programVersion)) {
      notes.push_back(
          withArgs(lexicon.localized(
                       "texts::Seeds",
                       "Зерно %1 записано версией %2 и повторяет только первую серию своего опыта: "
                       "эта версия брала следующие работы выхода из потока электронов."),
                   {std::to_string(run.seed), run.programVersion}));
    }
  }
  // The list line is complete only after the loop, so it is put in front of the notes gathered
  // meanwhile.
  notes.insert(notes.begin(), list);
  return notes;
}

}  // namespace texts
