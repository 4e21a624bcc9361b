// SPDX-License-Identifier: GPL-3.0-or-later
// One language's words for the core's texts: the lookup of a translation and
// the decimal sign, held by the front end and handed to every text function
// that makes words or numbers. The core keeps no language of its own, so two
// front ends (or two copies of this library in one process) cannot disagree
// on which one is in force.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace texts {

// One translated text, as a .ts file holds it.
struct Translation {
  std::string context;
  std::string source;
  std::string translation;
};

class Lexicon {
 public:
  // Gives the translation of `source` (UTF-8) in `context`, or an empty
  // string when there is none.
  using Translate = std::function<std::string(const char* context, const char* source)>;

  // Russian, the bench's source language: every text is its source, and
  // numbers have the decimal comma.
  Lexicon() = default;
  // Every text through `translate`, its source where `translate` has none;
  // the decimal sign is itself a text, looked up once here.
  explicit Lexicon(Translate translate);
  // Every text looked up in `table` by its context and source.
  explicit Lexicon(const std::vector<Translation>& table);

  // `source` in this language: its translation in `context`, else the
  // source itself. `source` is a text marked with QT_TRANSLATE_NOOP(context,
  // source) where it is written; lupdate takes localized() for
  // QCoreApplication::translate (-tr-function-alias translate+=localized),
  // so a literal written in the call is marked there.
  std::string localized(const char* context, const char* source) const;

  // `number`, written with the decimal comma, in this language's sign.
  std::string withDecimalSign(std::string number) const;

  // The decimal sign this language writes numbers with: "," in Russian,
  // "." in English.
  const std::string& decimalSign() const { return sign_; }

 private:
  Translate translate_;
  std::string sign_ = ",";
};

}  // namespace texts
