// SPDX-License-Identifier: GPL-3.0-or-later
// Looks the core's texts up in one language.
#include "texts/lexicon.h"

#include <map>
#include <memory>
#include <utility>

namespace texts {

Lexicon::Lexicon(Translate translate) : translate_(std::move(translate)) {
  //: The decimal sign of the numbers on the meters, in the tables and in the
  //: results: a comma in Russian.
  sign_ = localized("texts::Numbers", ",");
}

Lexicon::Lexicon(const std::vector<Translation>& table)
    : Lexicon([&table] {
        using Key = std::pair<std::string, std::string>;
        auto texts = std::make_shared<std::map<Key, std::string, std::less<>>>();
        for (const Translation& t : table)
          texts->insert_or_assign(Key{t.context, t.source}, t.translation);
        return [texts](const char* context, const char* source) -> std::string {
          const auto found = texts->find(Key{context, source});
          return found == texts->end() ? std::string() : found->second;
        };
      }()) {}

std::string Lexicon::localized(const char* context, const char* source) const {
  if (translate_) {
    std::string text = translate_(context, source);
    if (!text.empty())
      return text;
  }
  return source;
}

std::string Lexicon::withDecimalSign(std::string number) const {
  const std::size_t comma = number.find(',');
  if (comma != std::string::npos && sign_ != ",")
    number.replace(comma, 1, sign_);
  return number;
}

}  // namespace texts
