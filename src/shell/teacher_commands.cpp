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

#include "teacher/key_files.h"
#include "teacher/teacher_check.h"
#include "teacher_texts/check_text.h"
#include "teacher_texts/errno_text.h"
#include "teacher_ui/key_load.h"

namespace shell {

namespace {

std::string nativePath(const QString& path) {
  return QFile::encodeName(path).toStdString();
}

QString fromUtf8(const std::string& text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

CommandOutcome failure(const QString& message) {
  return {kUsageError, {}, QStringLiteral("photoeffect: %1\n").arg(message)};
}

}  // namespace

CommandOutcome makeTeacherKeys(const texts::Lexicon& lexicon, const TeacherKeysCommand& command) {
  const teacher::KeyPair pair = teacher::makeKeyPair();
  const teacher::KeyFilesWritten written = teacher::writeKeyFiles(nativePath(command.folder), pair);
  const QString secret = QFile::decodeName(written.secretPath.c_str());
  const QString pub = QFile::decodeName(written.publicPath.c_str());
  const QString reason = fromUtf8(teacher::errnoText(lexicon, written.error));
  using Step = teacher::KeyFilesWritten::Step;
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

CommandOutcome runTeacherCheck(const texts::Lexicon& lexicon, const CheckCommand& command) {
  const teacher_ui::SecretKeyLoad load = teacher_ui::loadSecretKey(lexicon, command.key);
  if (!load.key)
    return failure(load.error);
  std::vector<std::string> paths;
  for (const QString& path : command.paths)
    paths.push_back(nativePath(path));
  const teacher::JournalFiles files = teacher::readJournalFiles(lexicon, paths);
  const teacher::CheckThresholds thresholds{command.sigmas, command.electronVolts,
                                            command.planckPercent};
  const std::vector<teacher::CheckRow> rows =
      teacher::checkJournals(files.reads, *load.key, thresholds);
  const teacher::CheckTable table =
      teacher::checkTable(lexicon, rows, files.paths, teacher::fileErrors(lexicon, files));

  CommandOutcome outcome;
  if (files.paths.empty()) {
    outcome.err = QCoreApplication::translate(
        "shell::TeacherCommands", "photoeffect: в указанных папках нет журналов (*.journal)\n");
    outcome.exitStatus = 1;
    return outcome;
  }
  outcome.out = fromUtf8(teacher::aligned(table)) +
                fromUtf8(teacher::thresholdsText(lexicon, thresholds)) + u'\n';
  if (command.csv) {
    const std::string csv = teacher::csvOf(table);
    QSaveFile file(*command.csv);
    if (!file.open(QIODevice::WriteOnly) ||
        file.write(csv.data(), static_cast<qint64>(csv.size())) !=
            static_cast<qint64>(csv.size()) ||
        !file.commit()) {
      CommandOutcome failed = failure(
          QCoreApplication::translate("shell::TeacherCommands", "таблица «%1» не записывается: %2")
              .arg(*command.csv, file.errorString()));
      failed.out = outcome.out;
      return failed;
    }
  }
  outcome.exitStatus = teacher::everyRowHasVerdict(rows) ? 0 : 1;
  return outcome;
}

}  // namespace shell
