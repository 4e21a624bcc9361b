// SPDX-License-Identifier: GPL-3.0-or-later
// Reads the key files through the core and names the file in each message.
#include "teacher_ui/key_load.h"

#include <QCoreApplication>
#include <QFile>
#include <QStandardPaths>

#include "teacher/key_files.h"
#include "teacher_texts/errno_text.h"

namespace teacher_ui {

namespace {

constexpr std::size_t kLargestKeyFile = 4096;

QString keyErrorText(teacher::KeyError error, int format) {
  using teacher::KeyError;
  switch (error) {
    case KeyError::kNone:
      return {};
    case KeyError::kNotAKeyFile:
      return QCoreApplication::translate("teacher_ui::KeyLoad", "это не файл ключа этой программы");
    case KeyError::kOtherKind:
      return QCoreApplication::translate("teacher_ui::KeyLoad",
                                         "в файле другой ключ (открытый и секретный перепутаны)");
    case KeyError::kOtherFormat:
      return QCoreApplication::translate("teacher_ui::KeyLoad",
                                         "ключ формата %1, а эта версия читает формат %2")
          .arg(format)
          .arg(teacher::kKeyFormat);
    case KeyError::kMalformed:
      return QCoreApplication::translate("teacher_ui::KeyLoad", "строка ключа повреждена");
    case KeyError::kKeysDisagree:
      return QCoreApplication::translate("teacher_ui::KeyLoad",
                                         "половины ключа не подходят друг к другу");
  }
  return {};
}

// The file's text, or why it cannot be read.
std::optional<std::string> textOf(const texts::Lexicon& lexicon, const QString& path,
                                  QString& error) {
  const teacher::FileText file =
      teacher::readFileText(QFile::encodeName(path).toStdString(), kLargestKeyFile);
  if (file.error != 0) {
    error = QString::fromUtf8(teacher::errnoText(lexicon, file.error));
    return std::nullopt;
  }
  return file.text;
}

}  // namespace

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
      reason = keyErrorText(read.error, read.format);
      if (file.readableByOthers())
        load.warning = QCoreApplication::translate(
                           "teacher_ui::KeyLoad",
                           "секретный ключ «%1» могут читать другие пользователи (права %2); "
                           "оставьте его только себе: chmod 600 «%1»")
                           .arg(path)
                           .arg(file.mode(), 4, 8, QLatin1Char('0'));
    }
  }
  if (!load.key)
    load.error =
        QCoreApplication::translate("teacher_ui::KeyLoad", "секретный ключ «%1» не читается: %2")
            .arg(path, reason);
  return load;
}

PublicKeyLoad findPublicKey(const texts::Lexicon& lexicon, const std::optional<QString>& given) {
  PublicKeyLoad load;
  load.path = given ? *given
                    : QStandardPaths::locate(QStandardPaths::ConfigLocation,
                                             QString::fromLatin1(kPublicKeyConfigName));
  if (load.path.isEmpty())
    return load;
  QString reason;
  if (const std::optional<std::string> text = textOf(lexicon, load.path, reason)) {
    const teacher::PublicKeyRead read = teacher::readPublicKey(*text);
    load.key = read.key;
    reason = keyErrorText(read.error, read.format);
  }
  if (!load.key)
    load.warning =
        QCoreApplication::translate("teacher_ui::KeyLoad",
                                    "ключ преподавателя «%1» не читается: %2; работа выхода не "
                                    "запечатывается, установка работает как без ключа")
            .arg(load.path, reason);
  return load;
}

QString aboutNote(const PublicKeyLoad& load) {
  if (!load.warning.isEmpty())
    return QCoreApplication::translate("teacher_ui::KeyLoad", "Ключ преподавателя: %1.")
        .arg(load.warning);
  if (load.key)
    return QCoreApplication::translate(
               "teacher_ui::KeyLoad", "Работа выхода запечатывается для преподавателя ключом «%1».")
        .arg(load.path);
  return {};
}

}  // namespace teacher_ui
