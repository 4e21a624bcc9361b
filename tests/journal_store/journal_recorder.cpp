// SPDX-License-Identifier: GPL-3.0-or-later
// A program that records into a journal session and then waits to be
// killed: the tests kill it with SIGKILL right after a record and read its
// file back. Usage: journal_recorder N (records N points, printing
// "recorded K" after each).
#include <unistd.h>

#include <QCoreApplication>
#include <cstdio>
#include <cstdlib>

#include "journal_store/journal_session.h"
#include "lexicons.h"
#include "model/bench_readings.h"
#include "recorder_settings.h"

using test_support::kRussian;

using journal_ui_test::recorderSettings;

int main(int argc, char* argv[]) {
  QCoreApplication app(argc, argv);
  QCoreApplication::setApplicationName(QStringLiteral("photoeffect"));
  const int count = argc > 1 ? std::atoi(argv[1]) : 1;
  journal_store::JournalSession session(kRussian, 42);
  for (int i = 0; i < count; ++i) {
    const model::BenchSettings settings = recorderSettings(i);
    session.record(settings, model::readingsFor(settings, journal_ui_test::kRecorderWorkFunction));
    std::printf("recorded %d\n", i + 1);
    std::fflush(stdout);
  }
  for (;;)
    ::pause();
}
