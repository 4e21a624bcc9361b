// SPDX-License-Identifier: GPL-3.0-or-later
// The teacher's commands over the core's key files and check.
#include "shell/teacher_commands.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <string>
#include <vector>

#include "teacher/dump_guard.h"
#include "teacher/key_files.h"
#include "teacher/teacher_check.h"
#include "teacher_texts/check_text.h"
#include "teacher_texts/errno_text.h"
#include "teacher_texts/safe_text.h"
#include "teacher_ui/key_load.h"

namespace shell {

namespace {

// Runs the two windowless commands and hands back their texts and exit status; printing is left to
// the caller. Paths go to the core in the file system's encoding, and the core's messages come
// back as UTF-8. Making keys is one core call whose final step picks the message. The check goes
// from the secret key to the journals, their rows, the table, and then its text and optional CSV.
std::string nativePath(const QString& path) {
  return QFile::encodeName(path).toStdString();
}

QString fromUtf8(const std::string& text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Leaves `out` empty, so a caller that already has output to show must put it back, as the check
// does when its CSV fails.
CommandOutcome failure(const QString& message) {
  return {kUsageError, {}, QStringLiteral("photoeffect: %1\n").arg(message)};
}

}  // namespace

CommandOutcome makeTeacherKeys(const texts::Lexicon& lexicon, const TeacherKeysCommand& command) {
  const teacher::KeyPair pair = teacher::makeKeyPair();
  const teacher::KeyFilesWritten written = teacher::writeKeyFiles(nativePath(command.folder), pair);
  // Decoded with the inverse of nativePath's encoding, so the messages name the files by the paths
  // the core reports.
  const QString secret = QFile::decodeName(written.secretPath.c_str());
  const QString pub = QFile::decodeName(written.publicPath.c_str());
  const QString reason = fromUtf8(teacher::errnoText(lexicon, written.error));
  using Step = teacher::KeyFilesWritten::Step;
  // The failing cases all return, so the success text below is reached through kDone.
  switch (written.step) {
    case Step::kDone:
      break;
    case Step::kFolder:
      return failure(
          QCoreApplication::translate("shell::TeacherCommands", "папка «%1» не создаётся: %2")
              .arg(command.folder, reason));
    case Step::kSecretExists:
      return failure(
          QCoreApplication::translate("shell::TeacherCommands",
                                      "секретный ключ «%1» уже есть; он не перезаписывается, "
                                      "чтобы не потерять ключ к уже записанным журналам")
              .arg(secret));
    case Step::kSecret:
      return failure(QCoreApplication::translate("shell::TeacherCommands",
                                                 "секретный ключ «%1» не записывается: %2")
                         .arg(secret, reason));
    case Step::kPublic:
      return failure(QCoreApplication::translate("shell::TeacherCommands",
                                                 "открытый ключ «%1» не записывается: %2")
                         .arg(pub, reason));
  }
  CommandOutcome outcome;
  // %2 stands twice in the text, and arg() fills both places with the secret key's path: in the
  // list of files and in the sample command.
  outcome.out = QCoreApplication::translate(
                    "shell::TeacherCommands",
                    "Ключи преподавателя записаны.\n"
                    "  %1 — открытый ключ: скопируйте его на компьютеры класса в "
                    "/etc/xdg/photoeffect/teacher.pub (или в ~/.config/photoeffect/ ученика).\n"
                    "  %2 — секретный ключ: он остаётся у преподавателя, никому его не давайте "
                    "и не теряйте; только им проверяются журналы (photoeffect --check --key "
                    "%2 ЖУРНАЛЫ).\n")
                    .arg(pub, secret);
  return outcome;
}

// The width of the terminal the check's default form fits.
constexpr std::size_t kTerminalWidth = 100;

// The files the check left, one each with why after a title, wrapped to the
// terminal's width unless `wide`.
QString skippedText(const texts::Lexicon& lexicon, const std::vector<teacher::SkippedFile>& skipped,
                    bool wide) {
  // An empty list gives no title either, so the result can be appended without a test.
  if (skipped.empty())
    return {};
  QString text = QCoreApplication::translate("shell::TeacherCommands", "Не проверены:\n");
  for (const teacher::SkippedFile& file : skipped) {
    // Escaped before wrapping, so that the wrap measures the text as it will be printed.
    const std::string line = teacher::escapeControls(file.path) + ": " +
                             teacher::escapeControls(teacher::skippedText(lexicon, file));
    // The two leading spaces are added outside the wrap, which leaves it 100 - 2 = 98 columns.
    text +=
        fromUtf8("  " + (wide ? line + "\n" : teacher::wrappedText(line, kTerminalWidth - 2, 4)));
  }
  return text;
}

// The status is settled in this order: kUsageError for a key that does not load, 1 when no journal
// is found, kUsageError for a CSV that cannot be written, and only then 0 or 1 by the verdicts.
CommandOutcome runTeacherCheck(const texts::Lexicon& lexicon, const CheckCommand& command) {
  // The secret key and the true values stay out of core dumps.
  teacher::forbidCoreDumps();
  const teacher_ui::SecretKeyLoad load = teacher_ui::loadSecretKey(lexicon, command.key);
  // Past this test the key is dereferenced without another one.
  if (!load.key)
    return failure(load.error);
  std::vector<std::string> paths;
  for (const QString& path : command.paths)
    paths.push_back(nativePath(path));
  const teacher::JournalFiles files = teacher::readJournalFiles(lexicon, paths);
  // Filled by position, so the order must follow the fields of CheckThresholds. The same object
  // judges the rows and is printed under the table, so the limits shown are those applied.
  const teacher::CheckThresholds thresholds{command.sigmas, command.electronVolts,
                                            command.planckPercent, command.allowTyped};
  const std::vector<teacher::CheckRow> rows =
      teacher::checkJournals(files.reads, *load.key, thresholds);
  const teacher::CheckTable table = teacher::checkTable(
      lexicon, rows, files.paths, teacher::fileErrors(lexicon, files), thresholds);

  CommandOutcome outcome;
  // A warning does not stop the check; it goes first in `err`, and later messages are added after
  // it.
  if (!load.warning.isEmpty())
    outcome.err = QStringLiteral("photoeffect: %1\n").arg(load.warning);
  // One skipped file whose reason counts as leaving a journal out is enough to turn the final
  // status from 0 to 1.
  bool journalLeftOut = false;
  for (const teacher::SkippedFile& file : files.skipped)
    journalLeftOut = journalLeftOut || teacher::leavesJournalOut(file.reason);
  // With no journals the skipped files are still listed, and the command ends here without writing
  // a CSV, even if one was asked for.
  if (files.paths.empty()) {
    outcome.out = skippedText(lexicon, files.skipped, command.wide);
    outcome.err += QCoreApplication::translate(
        "shell::TeacherCommands", "photoeffect: в указанных папках нет журналов (*.journal)\n");
    outcome.exitStatus = 1;
    return outcome;
  }
  const std::string thresholdsLine = teacher::thresholdsText(lexicon, thresholds) + ".";
  outcome.out = fromUtf8(command.wide ? teacher::aligned(table) + thresholdsLine + "\n"
                                      : teacher::narrow(lexicon, table, kTerminalWidth) +
                                            teacher::wrappedText(thresholdsLine, kTerminalWidth)) +
                skippedText(lexicon, files.skipped, command.wide);
  if (command.csv) {
    const std::string csv = teacher::csvOf(table);
    // QSaveFile writes to a temporary file and replaces the target only in commit(), so a failed
    // write leaves an earlier table as it was.
    QSaveFile file(*command.csv);
    // Tested left to right: a short write counts as a failure too, and commit() is reached only
    // once all the bytes are accepted.
    if (!file.open(QIODevice::WriteOnly) ||
        file.write(csv.data(), static_cast<qint64>(csv.size())) !=
            static_cast<qint64>(csv.size()) ||
        !file.commit()) {
      CommandOutcome failed = failure(
          QCoreApplication::translate("shell::TeacherCommands", "таблица «%1» не записывается: %2")
              .arg(*command.csv, file.errorString()));
      // The finished table is still shown, and a key warning stays ahead of the CSV error; the
      // status remains kUsageError.
      failed.out = outcome.out;
      failed.err = outcome.err + failed.err;
      return failed;
    }
  }
  // Ten rows that all have verdicts beside one journal left out still give 1.
  outcome.exitStatus = teacher::everyRowHasVerdict(rows) && !journalLeftOut ? 0 : 1;
  return outcome;
}

}  // namespace shell
