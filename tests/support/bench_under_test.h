// SPDX-License-Identifier: GPL-3.0-or-later
// The main window of a seeded run with its journal attached, as the program
// puts them together, for the tests that drive both: its tick stopped, so
// that the test ticks it when it wants readings.
#pragma once

#include <QString>
#include <cstdint>
#include <memory>
#include <optional>
#include <utility>

#include "journal_store/journal_store.h"
#include "lexicons.h"
#include "shell/bench_journal.h"
#include "shell/bench_window.h"
#include "teacher/teacher_keys.h"

namespace test_support {

struct BenchUnderTest {
  std::unique_ptr<shell::BenchWindow> window;
  shell::BenchJournal* journal = nullptr;  // owned by the window
};

// The window of `seed` and its journal, with the journal's file in `folder`
// and its work functions sealed for `teacherKey` when one is given.
inline BenchUnderTest benchUnderTest(std::uint64_t seed,
                                     QString folder = journal_store::JournalStore::defaultFolder(),
                                     std::optional<teacher::PublicKey> teacherKey = std::nullopt) {
  BenchUnderTest b;
  b.window = std::make_unique<shell::BenchWindow>(kRussian, seed);
  b.window->tickTimer->stop();
  b.journal = new shell::BenchJournal(*b.window, std::move(folder), std::move(teacherKey));
  return b;
}

}  // namespace test_support
