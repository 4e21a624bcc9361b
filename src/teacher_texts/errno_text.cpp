// SPDX-License-Identifier: GPL-3.0-or-later
#include "teacher_texts/errno_text.h"

#include <cerrno>
#include <cstring>

namespace teacher {

std::string errnoText(int error) {
  switch (error) {
    case EACCES:
    case EPERM:
      return "нет прав доступа";
    case ENOENT:
      return "файл или папка не найдены";
    case EISDIR:
      return "на месте файла стоит папка";
    case EFBIG:
      return "файл слишком велик для журнала";
    case EIO:
      return "ошибка ввода-вывода на диске";
    default:
      return std::strerror(error);
  }
}

std::vector<std::string> fileErrors(const JournalFiles& files) {
  std::vector<std::string> errors;
  errors.reserve(files.errors.size());
  for (std::size_t i = 0; i < files.errors.size(); ++i) {
    if (files.errors[i] != 0) {
      errors.push_back(errnoText(files.errors[i]));
    } else if (i < files.reads.size() && !files.reads[i].ok) {
      errors.push_back(files.reads[i].error);
    } else {
      errors.emplace_back();
    }
  }
  return errors;
}

}  // namespace teacher
