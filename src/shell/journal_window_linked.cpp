// SPDX-License-Identifier: GPL-3.0-or-later
// The journal window linked into the binary, for tests and benchmarks.
#include "shell/journal_window_source.h"
#include "shell/report_command.h"

namespace shell {

journal_ui::MakeJournalWindow journalWindowMaker() {
  return &photoeffectMakeJournalWindow;
}

WriteReportOfFile reportWriter() {
  return &writeReportOfFile;
}

}  // namespace shell
