// SPDX-License-Identifier: GPL-3.0-or-later
// The key's words, in the context of the desktop's key loading.
#include "texts/key_texts.h"

#include "texts/translation.h"

namespace texts {

namespace {
// Builds the sentences about the teacher's public key: why a file gives none, the notice that
// takes such a reason as ready text, and the confirmation for a key in use. Each lookup pairs this
// context with the Russian literal, so changing either one loses the stored translation and the
// Russian text shows instead.
constexpr const char* kContext = "teacher_ui::KeyLoad";
}  // namespace

std::string keyErrorText(const Lexicon& lexicon, teacher::KeyError error, int format) {
  using teacher::KeyError;
  switch (error) {
    case KeyError::kNone:
      return {};
    case KeyError::kNotAKeyFile:
      return lexicon.localized(kContext, "это не файл ключа этой программы");
    case KeyError::kOtherKind:
      return lexicon.localized(kContext, "в файле другой ключ (открытый и секретный перепутаны)");
    case KeyError::kOtherFormat:
      // The only case that reads `format`: with 3 in the file, %1 becomes 3.
      return withArgs(lexicon.localized(kContext, "ключ формата %1, а эта версия читает формат %2"),
                      {std::to_string(format), std::to_string(teacher::kKeyFormat)});
    case KeyError::kMalformed:
      return lexicon.localized(kContext, "строка ключа повреждена");
    case KeyError::kKeysDisagree:
      return lexicon.localized(kContext, "половины ключа не подходят друг к другу");
  }
  // Reached only by a value outside the cases above; empty, as for kNone.
  return {};
}

std::string publicKeyUnreadText(const Lexicon& lexicon, const std::string& path,
                                const std::string& reason) {
  // `reason` goes in as given, so it must already be in the lexicon's language.
  return withArgs(lexicon.localized(kContext,
                                    "ключ преподавателя «%1» не читается: %2; работа выхода не "
                                    "запечатывается, установка работает как без ключа"),
                  {path, reason});
}

std::string sealedWithKeyText(const Lexicon& lexicon, const std::string& path) {
  return withArgs(
      lexicon.localized(kContext, "Работа выхода запечатывается для преподавателя ключом «%1»."),
      {path});
}

}  // namespace texts
