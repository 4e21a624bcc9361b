// SPDX-License-Identifier: GPL-3.0-or-later
// Checking and cutting the journal's local-time texts.
#include "journal/journal_point.h"

namespace journal {
namespace {

// Splits a time text at a fixed place: the first 19 characters must form a real calendar date and
// clock time, and what follows must be a UTC offset. isJournalTime checks the length before
// anything else, because the helpers read fixed positions without checking them. clockText asks
// the same question before it cuts.
constexpr std::size_t kDateTimeLength = 19;  // "2026-12-22T10:15:03"
constexpr std::size_t kOffsetLength = 6;     // "+03:00"

// The number in text[at, at + digits), or -1 when any of them is no digit.
int digitsAt(std::string_view text, std::size_t at, std::size_t digits) {
  int value = 0;
  for (std::size_t i = at; i < at + digits; ++i) {
    if (text[i] < '0' || text[i] > '9') {
      return -1;
    }
    value = value * 10 + (text[i] - '0');
  }
  return value;
}

// `month` must already be 1 to 12, since it indexes the table. The leap rule gives February 29
// days in 2000 but 28 in 1900.
int daysInMonth(int year, int month) {
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
  return month == 2 && leap ? 29 : kDays[month - 1];
}

bool isDateTime(std::string_view t) {
  if (t[4] != '-' || t[7] != '-' || t[10] != 'T' || t[13] != ':' || t[16] != ':') {
    return false;
  }
  const int year = digitsAt(t, 0, 4);
  const int month = digitsAt(t, 5, 2);
  const int day = digitsAt(t, 8, 2);
  const int hour = digitsAt(t, 11, 2);
  const int minute = digitsAt(t, 14, 2);
  const int second = digitsAt(t, 17, 2);
  // digitsAt's -1 fails each lower bound. The month is tested before daysInMonth is called, so 0,
  // 13 or -1 never reaches its table.
  return year >= 0 && month >= 1 && month <= 12 && day >= 1 && day <= daysInMonth(year, month) &&
         hour >= 0 && hour <= 23 && minute >= 0 && minute <= 59 && second >= 0 && second <= 59;
}

bool isOffset(std::string_view t) {
  if (t == "Z") {
    return true;
  }
  // The length is compared first, so the fixed positions read after it exist.
  if (t.size() != kOffsetLength || (t[0] != '+' && t[0] != '-') || t[3] != ':') {
    return false;
  }
  const int hours = digitsAt(t, 1, 2);
  const int minutes = digitsAt(t, 4, 2);
  return hours >= 0 && hours <= 14 && minutes >= 0 && minutes <= 59;
}

}  // namespace

bool isJournalTime(std::string_view text) {
  return text.size() > kDateTimeLength && isDateTime(text.substr(0, kDateTimeLength)) &&
         isOffset(text.substr(kDateTimeLength));
}

std::string clockText(std::string_view time) {
  // In "2026-12-22T10:15:03+03:00" the eight characters from position 11 are "10:15:03".
  return std::string(isJournalTime(time) ? time.substr(11, 8) : time);
}

}  // namespace journal
