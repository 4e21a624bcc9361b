// SPDX-License-Identifier: GPL-3.0-or-later
// The core's UTF-8 texts as Qt strings.
#pragma once

#include <QRegularExpression>
#include <QString>
#include <string>
#include <string_view>

namespace toolkit {

inline QString fromUtf8(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// `text` with a no-break space in place of each space after a digit
// ("0,07 %", "2,14 В", "·10⁻³⁴ Дж·с", "1000 ТГц"), so that a wrapped line
// never leaves a unit apart from its number.
inline QString keepUnitsWithNumbers(QString text) {
  static const QRegularExpression afterDigit(
      QStringLiteral("([0-9\\x{00B2}\\x{00B3}\\x{00B9}\\x{2070}-\\x{2079}]) (?=\\S)"));
  return text.replace(afterDigit, QStringLiteral("\\1\u00A0"));
}

}  // namespace toolkit
