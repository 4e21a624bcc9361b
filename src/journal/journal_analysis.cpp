// SPDX-License-Identifier: GPL-3.0-or-later
// Joins the journal's cathodes and left-out stopping voltages to its groups.
#include "journal/journal_analysis.h"

namespace journal {

Analysis analyseJournal(const Journal& journal) {
  Analysis analysis = analyse(journal.points());
  for (CurveGroup& g : analysis.groups) {
    if (const auto cathode = journal.cathodes().find(g.key.series);
        cathode != journal.cathodes().end())
      g.cathode = cathode->second;
    g.outOfFit = journal.outOfFit().contains(g.key);
  }
  return analysis;
}

}  // namespace journal
