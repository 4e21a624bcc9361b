// SPDX-License-Identifier: GPL-3.0-or-later
// The teacher's key files read from disk, with what went wrong said in
// Russian, and where the lab's computers find the public key.
#pragma once

#include <QString>
#include <optional>

#include "teacher/teacher_keys.h"
#include "texts/lexicon.h"

namespace teacher_ui {

struct SecretKeyLoad {
  std::optional<teacher::SecretKey> key;
  QString error;    // "секретный ключ «…» не читается: …"
  QString warning;  // the file may be read by other users, or empty
};

struct PublicKeyLoad {
  std::optional<teacher::PublicKey> key;
  QString path;     // the file the key was read from, or tried
  QString warning;  // why a key file found or given gives no key, or empty
};

// Reads the secret key file at `path` without keeping its text anywhere
// but in memory that is locked and wiped (teacher::readSecretFileText).
SecretKeyLoad loadSecretKey(const texts::Lexicon& lexicon, const QString& path);

// The public key of `given`, or else the first "photoeffect/teacher.pub" of
// the configuration folders (QStandardPaths::ConfigLocation, the user's
// before the computer's: ~/.config, then /etc/xdg). None found is no
// warning: the bench then runs as without a teacher.
PublicKeyLoad findPublicKey(const texts::Lexicon& lexicon, const std::optional<QString>& given);

// What the about box says of the key: the warning, or which key seals the
// work functions; empty without a key.
QString aboutNote(const texts::Lexicon& lexicon, const PublicKeyLoad& load);

// The file name the configuration folders are searched for.
inline constexpr const char* kPublicKeyConfigName = "photoeffect/teacher.pub";

}  // namespace teacher_ui
