// SPDX-License-Identifier: GPL-3.0-or-later
// Reads the key files through the core and names the file in each message.
#include "teacher_ui/key_load.h"

#include <QCoreApplication>
#include <QFile>
#include <QStandardPaths>

#include "teacher/key_files.h"
#include "teacher_texts/errno_text.h"
#include "texts/key_texts.h"

namespace teacher_ui {

namespace {

// Reads the teacher's key files and turns each outcome into a key, a message naming the file, or
// both. loadSecretKey() takes its text through a wiping buffer, while findPublicKey() first
// settles on a path and reads it through textOf(); both pass the same size limit to the reader.
// Success is told by `key` holding a value, and aboutNote() later words a public key's result for
// display.
constexpr std::size_t kLargestKeyFile = 4096;

QString errorText(const texts::Lexicon& lexicon, teacher::KeyError error, int format) {
  return QString::fromStdString(texts::keyErrorText(lexicon, error, format));
}

// The file's text, or why it cannot be read.
std::optional<std::string> textOf(const texts::Lexicon& lexicon, const QString& path,
                                  QString& error) {
  const teacher::FileText file =
      teacher::readFileText(QFile::encodeName(path).toStdString(), kLargestKeyFile);
  // `error` is written only on this path; on success the caller's string stays as it was.
  if (file.error != 0) {
    error = QString::fromUtf8(teacher::errnoText(lexicon, file.error));
    return std::nullopt;
  }
  return file.text;
}

}  // namespace

// Without a key `error` is filled, with one it stays empty. `warning` is independent: a file that
// others may read is reported even if its key does not parse.
SecretKeyLoad loadSecretKey(const texts::Lexicon& lexicon, const QString& path) {
  SecretKeyLoad load;
  QString reason;
  {
    // The file's bytes stay in their own locked memory, wiped when it goes;
    // only the decoded key, which wipes itself too, leaves this block.
    const teacher::SecretFileText file =
        teacher::readSecretFileText(QFile::encodeName(path).toStdString(), kLargestKeyFile);
    if (file.error() != 0) {
      reason = QString::fromUtf8(teacher::errnoText(lexicon, file.error()));
    } else {
      teacher::SecretKeyRead read = teacher::readSecretKey(file.text());
      load.key = std::move(read.key);
      // Set whatever the outcome of the parse, but used below only when there is no key.
      reason = errorText(lexicon, read.error, read.format);
      // The mode is shown in octal, padded to four digits: 420 becomes "0644".
      if (file.readableByOthers())
        load.warning = QCoreApplication::translate(
                           "teacher_ui::KeyLoad",
                           "секретный ключ «%1» могут читать другие пользователи (права %2); "
                           "оставьте его только себе: chmod 600 «%1»")
                           .arg(path)
                           .arg(file.mode(), 4, 8, QLatin1Char('0'));
    }
  }
  // Both values go into one arg() call, so a "%2" inside the path is not taken for a placeholder.
  if (!load.key)
    load.error =
        QCoreApplication::translate("teacher_ui::KeyLoad", "секретный ключ «%1» не читается: %2")
            .arg(path, reason);
  return load;
}

PublicKeyLoad findPublicKey(const texts::Lexicon& lexicon, const std::optional<QString>& given) {
  PublicKeyLoad load;
  // A given path replaces the search entirely, even if no file is there; locate() returns an empty
  // string when it finds nothing, which ends the call without a warning.
  load.path = given ? *given
                    : QStandardPaths::locate(QStandardPaths::ConfigLocation,
                                             QString::fromLatin1(kPublicKeyConfigName));
  if (load.path.isEmpty())
    return load;
  QString reason;
  // If the read fails, `reason` already holds the errno text; if it succeeds, the parser's verdict
  // replaces it.
  if (const std::optional<std::string> text = textOf(lexicon, load.path, reason)) {
    const teacher::PublicKeyRead read = teacher::readPublicKey(*text);
    load.key = read.key;
    reason = errorText(lexicon, read.error, read.format);
  }
  if (!load.key)
    load.warning = QString::fromStdString(
        texts::publicKeyUnreadText(lexicon, load.path.toStdString(), reason.toStdString()));
  return load;
}

// The warning is tested first, so a key file that failed is reported and not passed over as if
// there were no key.
QString aboutNote(const texts::Lexicon& lexicon, const PublicKeyLoad& load) {
  if (!load.warning.isEmpty())
    return QCoreApplication::translate("teacher_ui::KeyLoad", "Ключ преподавателя: %1.")
        .arg(load.warning);
  if (load.key)
    return QString::fromStdString(texts::sealedWithKeyText(lexicon, load.path.toStdString()));
  return {};
}

}  // namespace teacher_ui
