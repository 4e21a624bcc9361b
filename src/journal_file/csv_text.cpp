// SPDX-License-Identifier: GPL-3.0-or-later
// RFC 4180 rows with ";" (or another separator) between fields: quoting on
// write, a strict scanner on read that accepts LF as well as CR LF line ends.
#include "journal_file/csv_text.h"

#include <algorithm>

#include "texts/file_messages.h"

namespace journal {
namespace {

// Writes rows in which a field is quoted only when it must be, and scans such text back record by
// record. next() picks a field scanner by the field's first character; a scanner that succeeds
// leaves at_ on the separator, the line feed or the end of the text, and next() steps past it. An
// error stays in error_, so each later call of next() returns false.
constexpr char kQuote = '"';

bool needsQuotes(std::string_view field, char separator) {
  return field.find_first_of("\"\r\n") != std::string_view::npos ||
         field.find(separator) != std::string_view::npos;
}

}  // namespace

std::string csvRow(const std::vector<std::string>& fields, char separator) {
  std::string row;
  for (std::size_t i = 0; i < fields.size(); ++i) {
    if (i > 0) {
      row += separator;
    }
    if (!needsQuotes(fields[i], separator)) {
      row += fields[i];
      continue;
    }
    row += kQuote;
    for (char c : fields[i]) {
      // A quote inside the field goes out twice, so a"b is written as "a""b".
      row.append(c == kQuote ? 2 : 1, c);
    }
    row += kQuote;
  }
  return row + "\r\n";
}

bool CsvReader::next(std::vector<std::string>& fields, std::size_t& line) {
  fields.clear();
  if (at_ >= text_.size() || !error_.empty()) {
    return false;
  }
  line = line_;
  for (;;) {
    std::string field;
    const bool ok =
        at_ < text_.size() && text_[at_] == kQuote ? quotedField(field) : plainField(field);
    if (!ok) {
      return false;
    }
    fields.push_back(std::move(field));
    // The end of the text counts as a line feed, so a last line without one is still a record, and
    // "a;" gives "a" and an empty field.
    const char end = at_ < text_.size() ? text_[at_] : '\n';
    at_ = std::min(at_ + 1, text_.size());
    if (end == '\n') {
      ++line_;
      return true;
    }
  }
}

bool CsvReader::plainField(std::string& field) {
  const char ends[] = {separator_, '\n'};
  const std::size_t end =
      std::min(text_.find_first_of(std::string_view(ends, sizeof ends), at_), text_.size());
  std::string_view value = text_.substr(at_, end - at_);
  if (!value.empty() && value.back() == '\r') {
    value.remove_suffix(1);
  }
  if (value.find(kQuote) != std::string_view::npos) {
    error_ = texts::csvQuoteInsideText(lexicon_, line_);
    return false;
  }
  field.assign(value);
  at_ = end;
  return true;
}

bool CsvReader::quotedField(std::string& field) {
  const std::size_t startLine = line_;
  for (++at_; at_ < text_.size(); ++at_) {
    const char c = text_[at_];
    // A quote closes the field unless another follows; of such a pair one is kept and the other
    // stepped over.
    if (c == kQuote && (at_ + 1 >= text_.size() || text_[at_ + 1] != kQuote)) {
      ++at_;
      if (text_.substr(at_, 2) == "\r\n") {
        ++at_;
      }
      if (at_ < text_.size() && text_[at_] != separator_ && text_[at_] != '\n') {
        error_ = texts::csvAfterQuoteText(lexicon_, line_, separator_);
        return false;
      }
      return true;
    }
    // Line feeds inside quotes count too, or later records would get wrong line numbers.
    line_ += c == '\n' ? 1 : 0;
    at_ += c == kQuote ? 1 : 0;
    field += c;
  }
  error_ = texts::csvUnclosedQuoteText(lexicon_, startLine);
  return false;
}

}  // namespace journal
