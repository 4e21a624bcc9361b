// SPDX-License-Identifier: GPL-3.0-or-later
// The text of a CSV table as RFC 4180 has it, with ";" between fields (the
// separator a spreadsheet on a Russian desktop expects) or another separator
// (",", as an English desktop's): writing a row and reading records back,
// with the line each began on.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "texts/lexicon.h"

namespace journal {

// One row: the fields joined by `separator`, each quoted when it holds the
// separator, a double quote, CR or LF (quotes inside doubled), ended by CR LF.
std::string csvRow(const std::vector<std::string>& fields, char separator = ';');

// Reads the records of a CSV text one after another.
class CsvReader {
 public:
  // `lexicon` says the errors; it outlives the reader.
  CsvReader(const texts::Lexicon& lexicon, std::string_view text, char separator = ';')
      : lexicon_(lexicon), text_(text), separator_(separator) {}

  // The next record's fields into `fields`, and the line it began on into
  // `line` (from 1). False at the end of the text, or on a broken quote, when
  // error() says what and where, in the lexicon's language.
  bool next(std::vector<std::string>& fields, std::size_t& line);

  const std::string& error() const { return error_; }

 private:
  bool quotedField(std::string& field);
  bool plainField(std::string& field);

  const texts::Lexicon& lexicon_;
  std::string_view text_;
  char separator_;
  std::size_t at_ = 0;
  std::size_t line_ = 1;
  std::string error_;
};

}  // namespace journal
