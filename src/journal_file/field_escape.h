// SPDX-License-Identifier: GPL-3.0-or-later
// Escaping any text into one tab-separated field of a UTF-8 line and back,
// so that no text a field holds can break the line or the file's encoding.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace journal {

// `text` with "\" written as "\\", tab, line feed and carriage return as
// "\t", "\n" and "\r", every other control character and every byte that is
// not part of a valid UTF-8 sequence as "\xHH". The result is valid UTF-8
// with no tab and no line break; every other character stays as it is.
std::string escapeField(std::string_view text);

// The text that EscapeField wrote; empty when `field` holds a "\" that
// starts none of its escapes.
std::optional<std::string> unescapeField(std::string_view field);

}  // namespace journal
