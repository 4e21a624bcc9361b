// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of the teacher's key pair: its two files' texts, what a reader makes
// of a file that is not quite one, and the files on disk.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "teacher/key_files.h"
#include "teacher/teacher_keys.h"

namespace {

using teacher::KeyError;

// Checks the key pair as text and as files, with fresh keys from makeKeyPair, so no key is stored
// in the tests. A pair is turned into its two texts and read back, then a table of altered texts
// goes through the same readers, which must return either a key or the reason there is none. The
// KeyFiles tests write pairs into a folder of their own and look at permissions, refusal to
// overwrite, size limits and errno values. Each test makes its own keys and files, so they may run
// in any order.
TEST(TeacherKeys, BothFilesReadBackToThePairThatWroteThem) {
  const teacher::KeyPair pair = teacher::makeKeyPair();
  const std::string pub = teacher::publicKeyText(pair.publicKey);
  const std::string secret = teacher::secretKeyText(pair.secretKey);
  EXPECT_EQ(pub.substr(0, pub.find('\n')), "photoeffect teacher public key, format 1");
  EXPECT_EQ(secret.substr(0, secret.find('\n')), "photoeffect teacher secret key, format 1");
  const teacher::PublicKeyRead readPub = teacher::readPublicKey(pub);
  // Fatal on failure, because the next line dereferences the key.
  ASSERT_TRUE(readPub.key);
  EXPECT_EQ(*readPub.key, pair.publicKey);
  const teacher::SecretKeyRead readSecret = teacher::readSecretKey(secret);
  ASSERT_TRUE(readSecret.key);
  EXPECT_EQ(readSecret.key->bytes, pair.secretKey.bytes);
  // The secret key carries its public half too, so comparing the secret bytes alone would miss a
  // wrong one.
  EXPECT_EQ(readSecret.key->publicKey, pair.publicKey);
  // Two pairs are never alike.
  EXPECT_NE(teacher::makeKeyPair().publicKey, pair.publicKey);
}

struct KeyTextCase {
  const char* name;
  bool secret;  // read as the secret key, else as the public one
  std::string text;
  // kNone also means that a key must come back; with any other value there must be none.
  KeyError error;
};

// Changes the first occurrence only, and `from` must occur: otherwise find gives npos and replace
// throws std::out_of_range.
std::string replaced(std::string text, const std::string& from, const std::string& to) {
  return text.replace(text.find(from), from.size(), to);
}

std::vector<KeyTextCase> keyTextCases() {
  const teacher::KeyPair pair = teacher::makeKeyPair();
  const teacher::KeyPair other = teacher::makeKeyPair();
  const std::string pub = teacher::publicKeyText(pair.publicKey);
  const std::string secret = teacher::secretKeyText(pair.secretKey);
  // The secret bytes of one pair beside the public half of another: each half is well formed, and
  // only comparing them shows the fault.
  teacher::SecretKey mixed = pair.secretKey;
  mixed.publicKey = other.publicKey;
  std::string crlf = replaced(pub, "\n", "\r\n");
  // The heading's line end is already changed, so the key line's is found by the "=" before it.
  // Replacing "\n" again would hit the heading a second time and leave "\r\r\n" there.
  crlf = replaced(crlf, "=\n", "=\r\n");
  const std::string bom = "\xEF\xBB\xBF";
  // A faulty heading decides the error even when the key line is good, as in later_format;
  // kMalformed is for a good heading with a bad, absent or surplus line after it. In
  // key_line_cut_short, 50 characters are the heading's 40, its line feed and 9 of the key.
  return {
      {"public_with_crlf", false, crlf, KeyError::kNone},
      {"secret_with_crlf", true, replaced(replaced(secret, "\n", "\r\n"), "=\n", "=\r\n"),
       KeyError::kNone},
      {"public_after_a_byte_order_mark", false, bom + pub, KeyError::kNone},
      {"secret_after_a_byte_order_mark", true, bom + secret, KeyError::kNone},
      {"public_with_trailing_blank_lines", false, pub + "\n\n", KeyError::kNone},
      {"secret_with_a_trailing_blank_line_in_crlf", true, secret + "\r\n", KeyError::kNone},
      {"public_with_trailing_spaces", false, replaced(replaced(pub, "\n", " \t\n"), "=\n", "=  \n"),
       KeyError::kNone},
      {"public_with_blank_lines_between", false, replaced(pub, "\n", "\n\n  \n"), KeyError::kNone},
      {"public_all_at_once", false,
       bom + "\r\n" + replaced(replaced(pub, "\n", " \r\n\r\n"), "=\n", "=\t\r\n") + "\n ",
       KeyError::kNone},
      {"public_without_last_line_feed", false, pub.substr(0, pub.size() - 1), KeyError::kNone},
      {"empty", false, "", KeyError::kNotAKeyFile},
      {"some_other_file", false, "-----BEGIN PUBLIC KEY-----\nMCowBQYDK2VuAyEA\n",
       KeyError::kNotAKeyFile},
      {"secret_given_for_public", false, secret, KeyError::kOtherKind},
      {"public_given_for_secret", true, pub, KeyError::kOtherKind},
      {"later_format", false, replaced(pub, "format 1", "format 2"), KeyError::kOtherFormat},
      {"format_not_a_number", false, replaced(pub, "format 1", "format 1x"),
       KeyError::kNotAKeyFile},
      {"no_key_line", false, pub.substr(0, pub.find('\n') + 1), KeyError::kMalformed},
      {"key_line_cut_short", false, replaced(pub, "=\n", "\n").substr(0, 50), KeyError::kMalformed},
      {"not_base64", false, replaced(pub, "\n", "\n#"), KeyError::kMalformed},
      {"a_space_inside_the_key", false, replaced(pub, "\n", "\nAB CD"), KeyError::kMalformed},
      {"a_third_line", false, pub + "more\n", KeyError::kMalformed},
      {"halves_of_two_pairs", true, teacher::secretKeyText(mixed), KeyError::kKeysDisagree},
  };
}

TEST(TeacherKeys, AFileThatIsNotQuiteAKeyGivesNoKeyAndSaysWhy) {
  for (const KeyTextCase& c : keyTextCases()) {
    if (c.secret) {
      const teacher::SecretKeyRead read = teacher::readSecretKey(c.text);
      // EXPECT with the case's name lets the remaining rows run after one fails.
      EXPECT_EQ(read.error, c.error) << c.name;
      EXPECT_EQ(read.key.has_value(), c.error == KeyError::kNone) << c.name;
    } else {
      const teacher::PublicKeyRead read = teacher::readPublicKey(c.text);
      EXPECT_EQ(read.error, c.error) << c.name;
      EXPECT_EQ(read.key.has_value(), c.error == KeyError::kNone) << c.name;
      if (c.error == KeyError::kOtherFormat) {
        // The 2 comes from the text of later_format; another kOtherFormat row would have to name
        // the same number.
        EXPECT_EQ(read.format, 2) << c.name;
      }
    }
  }
}

// Gives each test a path built from the process id and the test's name, so tests running side by
// side do not meet. The folder is only cleared, not created: a test that needs it must make it or
// have writeKeyFiles do so.
class KeyFiles : public testing::Test {
 protected:
  void SetUp() override {
    folder_ = std::filesystem::temp_directory_path() /
              ("teacher-keys-" + std::to_string(::getpid()) + "-" +
               testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(folder_);
  }
  // Runs after a failed ASSERT as well, so no key files are left behind.
  void TearDown() override { std::filesystem::remove_all(folder_); }
  std::filesystem::path folder_;
};

// Keeps the nine permission bits and drops the file type. If stat fails, the test is marked failed
// and the zeroed struct gives 0.
mode_t modeOf(const std::string& path) {
  struct stat info {};
  EXPECT_EQ(::stat(path.c_str(), &info), 0) << path;
  return info.st_mode & 0777;
}

TEST_F(KeyFiles, TheSecretKeyIsTheOwnersAloneAndNeverOverwritten) {
  const teacher::KeyPair pair = teacher::makeKeyPair();
  // Neither the fixture's folder nor "a" exists yet, so writeKeyFiles has to create the whole
  // path.
  const std::string folder = (folder_ / "a" / "b").string();
  const teacher::KeyFilesWritten written = teacher::writeKeyFiles(folder, pair);
  ASSERT_EQ(written.step, teacher::KeyFilesWritten::Step::kDone) << written.error;
  EXPECT_EQ(modeOf(written.secretPath), 0600u);
  EXPECT_EQ(modeOf(written.publicPath), 0644u);
  const teacher::FileText secret = teacher::readFileText(written.secretPath, 4096);
  ASSERT_EQ(secret.error, 0);
  EXPECT_EQ(secret.text, teacher::secretKeyText(pair.secretKey));

  // A second pair into the same folder is refused, and both files stay.
  const teacher::KeyFilesWritten again = teacher::writeKeyFiles(folder, teacher::makeKeyPair());
  EXPECT_EQ(again.step, teacher::KeyFilesWritten::Step::kSecretExists);
  // Compared with the text read before the second call, not with a new reading.
  EXPECT_EQ(teacher::readFileText(written.secretPath, 4096).text, secret.text);
  // Were the public file alone replaced, the folder would hold halves of two pairs.
  EXPECT_EQ(teacher::readFileText(written.publicPath, 4096).text,
            teacher::publicKeyText(pair.publicKey));
}

TEST_F(KeyFiles, TheSecretFileIsReadIntoItsOwnMemoryAndSaysWhoMayReadIt) {
  const teacher::KeyPair pair = teacher::makeKeyPair();
  const teacher::KeyFilesWritten written = teacher::writeKeyFiles(folder_.string(), pair);
  ASSERT_EQ(written.step, teacher::KeyFilesWritten::Step::kDone) << written.error;
  {
    const teacher::SecretFileText file = teacher::readSecretFileText(written.secretPath, 4096);
    ASSERT_EQ(file.error(), 0);
    EXPECT_EQ(file.text(), teacher::secretKeyText(pair.secretKey));
    EXPECT_FALSE(file.readableByOthers());
    EXPECT_EQ(file.mode(), 0600u);
    ASSERT_TRUE(teacher::readSecretKey(file.text()).key);
  }
  // Adds reading for group and others to 0600, the change that readableByOthers must notice.
  ASSERT_EQ(::chmod(written.secretPath.c_str(), 0644), 0);
  const teacher::SecretFileText open = teacher::readSecretFileText(written.secretPath, 4096);
  EXPECT_TRUE(open.readableByOthers());
  EXPECT_EQ(open.mode(), 0644u);
  // The heading alone is 40 characters, so a limit of 10 is surely exceeded.
  EXPECT_EQ(teacher::readSecretFileText(written.secretPath, 10).error(), EFBIG);
  // A file over the limit gives no text at all, not its first 10 bytes.
  EXPECT_EQ(teacher::readSecretFileText(written.secretPath, 10).text(), "");
  EXPECT_EQ(teacher::readSecretFileText((folder_ / "none").string(), 10).error(), ENOENT);
  // The folder exists since writeKeyFiles made it; otherwise this would be ENOENT.
  EXPECT_EQ(teacher::readSecretFileText(folder_.string(), 10).error(), EISDIR);
}

TEST_F(KeyFiles, ReadingAFileSaysWhyItCannot) {
  // Without this the folder itself would read as ENOENT, and the stream below would write nothing.
  std::filesystem::create_directories(folder_);
  EXPECT_EQ(teacher::readFileText((folder_ / "none").string(), 10).error, ENOENT);
  EXPECT_EQ(teacher::readFileText(folder_.string(), 10).error, EISDIR);
  // The unnamed stream is destroyed at the end of the statement, which flushes and closes the file
  // before it is read.
  std::ofstream((folder_ / "big").string()) << std::string(11, 'x');
  EXPECT_EQ(teacher::readFileText((folder_ / "big").string(), 10).error, EFBIG);
  // The limit is inclusive: 11 bytes are refused at 10 and read whole at 11.
  EXPECT_EQ(teacher::readFileText((folder_ / "big").string(), 11).text, std::string(11, 'x'));
}

}  // namespace
