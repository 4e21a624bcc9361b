// SPDX-License-Identifier: GPL-3.0-or-later
// What the bench says of the teacher's public key: why a key file does not
// read, that the work function is not sealed then, and that it is sealed
// with a key that reads. The desktop's key loading and the page say these.
#pragma once

#include <string>

#include "teacher_record/key_text.h"
#include "texts/lexicon.h"

namespace texts {

// Why a key file's text gives no key: "это не файл ключа этой программы"...;
// `format` is the one the file named, for a key of another format.
std::string keyErrorText(const Lexicon& lexicon, teacher::KeyError error, int format);

// "ключ преподавателя «<path>» не читается: <reason>; работа выхода не
// запечатывается, установка работает как без ключа".
std::string publicKeyUnreadText(const Lexicon& lexicon, const std::string& path,
                                const std::string& reason);

// "Работа выхода запечатывается для преподавателя ключом «<path>»."
std::string sealedWithKeyText(const Lexicon& lexicon, const std::string& path);

}  // namespace texts
