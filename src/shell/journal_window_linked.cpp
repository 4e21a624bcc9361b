// SPDX-License-Identifier: GPL-3.0-or-later
// The journal window linked into the binary, for tests and benchmarks.
#include "shell/journal_window_source.h"

namespace shell {

journal_ui::MakeJournalWindow journalWindowMaker() {
  return &photoeffectMakeJournalWindow;
}

}  // namespace shell
