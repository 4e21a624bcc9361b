// SPDX-License-Identifier: GPL-3.0-or-later
#include "teacher_texts/errno_text.h"

#include <cerrno>
#include <cstring>

#include "texts/translation.h"

namespace teacher {

// Turns failures met while reading files into text for the teacher: an errno value, the outcomes
// of a batch of journals, or the reason a file was skipped. fileErrors() puts the errno values of
// a batch through errnoText() and takes the parser's own message where only the parsing failed,
// while skippedText() maps its enum directly. The lexicon comes in with each call and no state is
// kept; strerror()'s text is the one errno answer that bypasses the lexicon.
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

// The result has one entry per entry of files.errors, at the same index, so it can be matched to
// the files by position.
std::vector<std::string> fileErrors(const texts::Lexicon& lexicon, const JournalFiles& files) {
  std::vector<std::string> errors;
  errors.reserve(files.errors.size());
  for (std::size_t i = 0; i < files.errors.size(); ++i) {
    // An errno wins over the parse result: errors {ENOENT, 0} whose second read is not ok give the
    // "not found" text, then that read's own message.
    if (files.errors[i] != 0) {
      errors.push_back(errnoText(lexicon, files.errors[i]));
    } else if (i < files.reads.size() && !files.reads[i].ok) {
      errors.push_back(files.reads[i].error);
    } else {
      // The empty string holds the file's place so that later indexes do not shift. A file with
      // errno 0 and no entry in `reads` also ends here.
      errors.emplace_back();
    }
  }
  return errors;
}

std::string skippedText(const texts::Lexicon& lexicon, const SkippedFile& file) {
  using Reason = SkippedFile::Reason;
  // With no default, compilers that warn about unhandled enumerators can point here when Reason
  // grows; a value outside the cases gets the empty text below.
  switch (file.reason) {
    case Reason::kNotAJournal:
      return lexicon.localized("teacher::Errors", "не журнал (имя не оканчивается на .journal)");
    case Reason::kLooksLikeJournal:
      // A file inside an archive has no path of its own to give to the command, so this text asks
      // to unpack it first.
      if (file.inArchive)
        return lexicon.localized("teacher::Errors",
                                 "похоже на журнал, но имя не оканчивается на .journal; чтобы "
                                 "проверить, распакуйте его и укажите в команде");
      return lexicon.localized("teacher::Errors",
                               "похоже на журнал, но имя не оканчивается на .journal; чтобы "
                               "проверить, укажите этот файл в команде");
    case Reason::kGivenTwice:
      return lexicon.localized("teacher::Errors",
                               "этот файл уже проверен: он указан ещё раз или под другим именем");
    case Reason::kArchiveInArchive:
      return lexicon.localized("teacher::Errors",
                               "архив внутри архива не читается; распакуйте его и укажите");
    case Reason::kNotAFile:
      return lexicon.localized("teacher::Errors", "не обычный файл (ссылка или устройство)");
    case Reason::kTooLarge:
      return lexicon.localized("teacher::Errors", "файл слишком велик для журнала");
    case Reason::kEncrypted:
      return lexicon.localized("teacher::Errors", "файл в архиве зашифрован");
    case Reason::kUnreadable:
      return texts::withArgs(lexicon.localized("teacher::Errors", "файл в архиве повреждён: %1"),
                             {file.detail});
    case Reason::kOverTotal:
      return lexicon.localized("teacher::Errors",
                               "архив распаковывается в слишком много данных; дальше не читается");
    case Reason::kEntriesLeft:
      return lexicon.localized("teacher::Errors",
                               "в архиве слишком много файлов; остальные не прочитаны");
    case Reason::kBrokenArchive:
      return texts::withArgs(lexicon.localized("teacher::Errors", "архив zip не читается: %1"),
                             {file.detail});
  }
  return {};
}

}  // namespace teacher
