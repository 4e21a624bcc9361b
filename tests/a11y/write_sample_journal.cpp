// SPDX-License-Identifier: GPL-3.0-or-later
// Writes a journal file that fills every table of the journal window, for
// the tests that open it in the built program as a student would:
//
//   write_sample_journal PATH [STUDENT]
//
// Two series with stopping voltages at several frequencies, a current-voltage
// curve and saturation currents at two intensities, and the report's
// signature with the student's name (Latin unless STUDENT is given).
#include <cstdio>
#include <string>

#include "journal/journal.h"
#include "journal_file/journal_file.h"
#include "sample_journal.h"

int main(int argc, char* argv[]) {
  if (argc < 2) {
    std::fputs("usage: write_sample_journal PATH [STUDENT]\n", stderr);
    return 2;
  }
  journal::Journal j = plots_test::twoSeriesJournal();
  j.sign(journal::SignatureField::Student, argc > 2 ? argv[2] : "Ivanova Maria");
  j.sign(journal::SignatureField::Group, "PH-21");
  const std::string text = journal::journalText({"1.1.0", 42}, j);
  std::FILE* file = std::fopen(argv[1], "wb");
  if (!file || std::fwrite(text.data(), 1, text.size(), file) != text.size() ||
      std::fclose(file) != 0) {
    std::perror(argv[1]);
    return 1;
  }
  return 0;
}
