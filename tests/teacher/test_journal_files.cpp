// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of the files a check is given: a class's folder with its near
// misses, a file met twice, zip archives of submissions read in memory, and
// the limits that keep a zip bomb harmless.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "class_journals.h"
#include "lexicons.h"
#include "teacher/journal_files.h"
#include "zip/zip_entries.h"
#include "zip_writer.h"

namespace {

using Reason = teacher::SkippedFile::Reason;
using test_support::kRussian;
using State = zip::ZipEntry::State;

// Gives each test a folder of its own under the system's temporary directory: SetUp makes it
// empty, put fills it, and TearDown removes it with its contents.
class JournalFiles : public testing::Test {
 protected:
  void SetUp() override {
    // The process number and the test's name together keep test processes running at the same time
    // out of each other's folders.
    folder_ = std::filesystem::temp_directory_path() /
              ("journal-files-" + std::to_string(::getpid()) + "-" +
               testing::UnitTest::GetInstance()->current_test_info()->name());
    // A process that died before TearDown can have left files under the same name, and they would
    // upset the exact lists the tests expect.
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_);
  }
  void TearDown() override { std::filesystem::remove_all(folder_); }
  // Writes `bytes` unchanged under `name`, which may hold subfolders, and returns the full path.
  // The unnamed stream closes at the end of its statement, so the file is complete before a test
  // reads it.
  std::string put(const std::string& name, const std::string& bytes) {
    const std::filesystem::path path = folder_ / name;
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
    return path.string();
  }
  std::filesystem::path folder_;
};

TEST_F(JournalFiles, AZipBombUnpacksNoFurtherThanItsLimits) {
  const std::string zipPath = (folder_ / "bomb.zip").string();
  ASSERT_TRUE(zip_writer::writeZip(zipPath, {{"a.journal", std::string(800, '0')},
                                             {"big.journal", std::string(5000, '0')},
                                             {"notes.txt", "journal notes, not a journal"},
                                             {"b.journal", std::string(800, '0')},
                                             {"left.journal", "x"}}));
  // Each limit has its entry: 5000 bytes are over the 1000 for one file; 800 + 800 = 1600 are over
  // the 1500 for everything, though each 800 fits alone; and the fifth entry is past the four
  // looked at.
  zip::ZipLimits limits;
  limits.largestFile = 1000;
  limits.largestTotal = 1500;
  limits.mostEntries = 4;
  limits.firstBytes = 8;
  const zip::ZipRead read = zip::readZip(
      zipPath, [](std::string_view name) { return name.ends_with(".journal"); }, limits);
  ASSERT_TRUE(read.ok) << read.message;
  ASSERT_EQ(read.entries.size(), 4u);
  EXPECT_EQ(read.entries[0].state, State::kWhole);
  EXPECT_EQ(read.entries[0].bytes, std::string(800, '0'));
  EXPECT_EQ(read.entries[1].state, State::kTooLarge);
  // Only its first bytes of a file not wanted whole.
  EXPECT_EQ(read.entries[2].state, State::kBeginning);
  EXPECT_EQ(read.entries[2].bytes, "journal ");
  // Within its own limit, but past the limit of everything unpacked: cut
  // there, and none of it kept.
  EXPECT_EQ(read.entries[3].state, State::kOverTotal);
  EXPECT_TRUE(read.entries[3].bytes.empty());
  EXPECT_TRUE(read.entriesLeft);

  // The text begins with the four bytes of a zip entry's header, so its beginning alone would pass
  // for an archive; the read must still report failure.
  const std::string broken = put("broken.zip", "PK\x03\x04 not really a zip");
  EXPECT_FALSE(zip::readZip(broken, [](std::string_view) { return true; }).ok);
}

TEST_F(JournalFiles, AClassFolderGivesItsJournalsAndSaysWhatElseItHeld) {
  const std::string journal = class_journals::journalText({4.5}, nullptr, "r", 1);
  const std::string a = put("class/ivanov/lab.journal", journal);
  // A second name of the same file, not a copy: the paths differ, so comparing paths would not
  // find it out.
  std::filesystem::create_hard_link(a, folder_ / "class" / "ivanov" / "again.journal");
  put("class/petrov/lab.journal.txt", journal);
  put("class/petrov/renamed.txt", journal);
  put("class/petrov/report.pdf", "%PDF-1.4");
  // Written beside the class folder, not in it, so that the walk over the folder meets this
  // archive only as an entry of the other one.
  const std::string inner = (folder_ / "inner.zip").string();
  ASSERT_TRUE(zip_writer::writeZip(inner, {{"x.journal", journal}}));
  std::string innerBytes;
  {
    std::ifstream in(inner, std::ios::binary);
    innerBytes.assign(std::istreambuf_iterator<char>(in), {});
  }
  const std::string zipPath = (folder_ / "class" / "sidorov.zip").string();
  ASSERT_TRUE(zip_writer::writeZip(zipPath, {{"Сидоров_1/lab.journal", journal},
                                             {"Сидоров_1/old.zip", innerBytes},
                                             {"Сидоров_1/lab.JOURNAL", journal}}));
  // The last two arguments lie inside the folder given first, so both are met again after the
  // walk. That is why the expected list ends with two more files given twice, and `a` stands in it
  // two times.
  const teacher::JournalFiles files =
      teacher::readJournalFiles(kRussian, {(folder_ / "class").string(), a, zipPath});
  const std::vector<std::string> expectedPaths = {
      (folder_ / "class/ivanov/again.journal").string(),
      zipPath + "/Сидоров_1/lab.journal",
  };
  EXPECT_EQ(files.paths, expectedPaths);
  ASSERT_EQ(files.reads.size(), 2u);
  EXPECT_TRUE(files.reads[0].ok);
  EXPECT_TRUE(files.reads[1].ok);
  using Skipped = std::pair<std::string, Reason>;
  std::vector<Skipped> skipped;
  for (const teacher::SkippedFile& s : files.skipped)
    skipped.push_back({s.path, s.reason});
  // The order is part of the check: the folder's files by name, then the remaining arguments.
  // Inside the archive lab.JOURNAL comes before old.zip although it was written after it, so the
  // entries are sorted too.
  const std::vector<Skipped> expected = {
      {a, Reason::kGivenTwice},  // the hard link came first, in sorted order
      {(folder_ / "class/petrov/lab.journal.txt").string(), Reason::kLooksLikeJournal},
      {(folder_ / "class/petrov/renamed.txt").string(), Reason::kLooksLikeJournal},
      {(folder_ / "class/petrov/report.pdf").string(), Reason::kNotAJournal},
      {zipPath + "/Сидоров_1/lab.JOURNAL", Reason::kLooksLikeJournal},
      {zipPath + "/Сидоров_1/old.zip", Reason::kArchiveInArchive},
      {a, Reason::kGivenTwice},
      {zipPath, Reason::kGivenTwice},
  };
  EXPECT_EQ(skipped, expected);
  EXPECT_TRUE(teacher::leavesJournalOut(Reason::kLooksLikeJournal));
  EXPECT_FALSE(teacher::leavesJournalOut(Reason::kNotAJournal));
  EXPECT_FALSE(teacher::leavesJournalOut(Reason::kGivenTwice));
}

}  // namespace
