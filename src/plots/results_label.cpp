// SPDX-License-Identifier: GPL-3.0-or-later
// The results label.
#include "plots/results_label.h"

#include <QStringList>

#include "toolkit/qt_text.h"

namespace plots {

ResultsLabel::ResultsLabel(const QString& name, QWidget* parent) : QLabel(parent), name_(name) {
  setAccessibleName(name);
  setTextFormat(Qt::PlainText);
  setWordWrap(true);
  setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  setFocusPolicy(Qt::StrongFocus);
}

void ResultsLabel::setLines(const std::vector<std::string>& lines) {
  QStringList texts;
  for (const std::string& line : lines)
    texts.append(QString::fromStdString(line));
  const QString text = texts.join(QLatin1Char('\n'));
  // On the screen a unit stays on the line of its number; a reader, which
  // wraps nothing, hears the lines as they are.
  setText(toolkit::keepUnitsWithNumbers(text));
  // A reader says a label by its name: the heading, then the lines.
  setAccessibleName(text.isEmpty() ? name_ : QStringLiteral("%1: %2").arg(name_, text));
}

}  // namespace plots
