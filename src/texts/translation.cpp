// SPDX-License-Identifier: GPL-3.0-or-later
// Fills the templates of the core's texts.
#include "texts/translation.h"

namespace texts {

// Copies the template once from left to right, so inserted values are never searched for
// placeholders. A placeholder without an argument stays as written.
std::string withArgs(std::string text, std::initializer_list<std::string_view> args) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char next = i + 1 < text.size() ? text[i + 1] : '\0';
    // Below '1' this wraps around, hence the range check on next.
    const auto index = static_cast<std::size_t>(next - '1');
    if (text[i] == '%' && next >= '1' && next <= '9' && index < args.size()) {
      out += *(args.begin() + index);
      ++i;
    } else {
      out += text[i];
    }
  }
  return out;
}

}  // namespace texts
