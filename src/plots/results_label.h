// SPDX-License-Identifier: GPL-3.0-or-later
// The lines of a fit's results under a plot: plain text the student can
// select and copy, reached by Tab, and a screen reader reads as its name:
// the heading, then the lines.
#pragma once

#include <QLabel>
#include <string>
#include <vector>

namespace plots {

class ResultsLabel : public QLabel {
  Q_OBJECT

 public:
  // `name` is the accessible name, e.g. "Результаты".
  explicit ResultsLabel(const QString& name, QWidget* parent = nullptr);

  // Shows these lines (UTF-8), one under another.
  void setLines(const std::vector<std::string>& lines);

 private:
  QString name_;
};

}  // namespace plots
