// SPDX-License-Identifier: GPL-3.0-or-later
#include "teacher_texts/errno_text.h"

#include <cerrno>
#include <cstring>

#include "texts/translation.h"

namespace teacher {

std::string errnoText(const texts::Lexicon& lexicon, int error) {
  switch (error) {
    case EACCES:
    case EPERM:
      return lexicon.localized("teacher::Errors", "нет прав доступа");
    case ENOENT:
      return lexicon.localized("teacher::Errors", "файл или папка не найдены");
    case EISDIR:
      return lexicon.localized("teacher::Errors", "на месте файла стоит папка");
    case EFBIG:
      return lexicon.localized("teacher::Errors", "файл слишком велик для журнала");
    case EIO:
      return lexicon.localized("teacher::Errors", "ошибка ввода-вывода на диске");
    default:
      return std::strerror(error);
  }
}

std::vector<std::string> fileErrors(const texts::Lexicon& lexicon, const JournalFiles& files) {
  std::vector<std::string> errors;
  errors.reserve(files.errors.size());
  for (std::size_t i = 0; i < files.errors.size(); ++i) {
    if (files.errors[i] != 0) {
      errors.push_back(errnoText(lexicon, files.errors[i]));
    } else if (i < files.reads.size() && !files.reads[i].ok) {
      errors.push_back(files.reads[i].error);
    } else {
      errors.emplace_back();
    }
  }
  return errors;
}

}  // namespace teacher
