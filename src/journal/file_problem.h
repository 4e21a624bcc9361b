// SPDX-License-Identifier: GPL-3.0-or-later
// What is wrong with a line of a journal file or a row of a CSV table, as
// numbers and the texts it quotes; texts::…ProblemText says it in words.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace journal {

struct FileProblem {
  enum class Kind {
    MissingField,  // no field `field` where it was due
    WrongField,    // the field `value` stands where `field` was due
    BadEscape,     // field `field`: a bad "\" sequence in `value`
    NotANumber,    // `value` is no number
    ExtraField,    // a field `value` after the last
    NotAnInteger,  // `value` is no integer
    OutOfRange,    // `value` (`number`) is outside `low`…`high`
    NotASeed,      // `value` is no integer from 0 to 2^64-1
    NotATime,      // `value` is no journal time
    NotALight,     // `value` is none of `allowed`
    NotOneOf,      // `value` is none of the words `allowed`
    NotAFixed,     // `value` is no number with `number` decimals
    UnknownKind,   // a line of the unknown kind `value`
    NotAJournal,   // the first line is no journal header
    OtherFormat,   // the header names format `number`, the program reads `high`
  };
  Kind kind = Kind::NotAJournal;
  std::string field;  // the field's key or the column's name
  std::string value;  // the text found
  std::int64_t number = 0;
  std::int64_t low = 0;
  std::int64_t high = 0;
  std::vector<std::string> allowed;
};

}  // namespace journal
