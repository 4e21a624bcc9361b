// SPDX-License-Identifier: GPL-3.0-or-later
// Text that came from a student's files made safe for where the teacher
// reads it: a terminal, where control characters would move the cursor,
// change colours or fake a row, and a spreadsheet, which takes a cell that
// starts like a formula for one.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace teacher {

// `text` (UTF-8) with every character that does something other than show
// itself written as a visible escape: "\n", "\r", "\t", "\\" for a
// backslash, "\xHH" for the other C0 controls, DEL and bytes that are no
// UTF-8, "\uHHHH" for the C1 controls, the direction overrides and isolates,
// the zero-width characters and the line and paragraph separators.
std::string escapeControls(std::string_view text);

// How many characters `text` (UTF-8) shows: its code points.
std::size_t shownWidth(std::string_view text);

// `text` cut to at most `width` characters by dropping its middle, where
// "…" stands, so that a path keeps its folder's start and its name's end.
std::string middleCut(std::string_view text, std::size_t width);

// A CSV cell a spreadsheet reads as the text it is: one that starts with
// "=", "+", "-", "@", a tab or a carriage return gets a leading apostrophe
// (OWASP's rule against formula injection), unless it is a plain number
// ("-1,5", "-∞"), which stays a number.
std::string spreadsheetSafe(std::string_view cell);

}  // namespace teacher
