// SPDX-License-Identifier: GPL-3.0-or-later
// Leaving a stopping voltage of table 1-2 out of the fit and bringing it
// back, without deleting its points: a command of the window's menu "Правка"
// and of the table's context menu (Ctrl+E), and a click on its point in the
// plot beside the table.
#pragma once

#include <QObject>
#include <optional>

#include "journal/curve_analysis.h"

class QAction;

namespace journal_store {
class JournalSession;
}  // namespace journal_store

namespace plots {
class PlotPanel;
}  // namespace plots

namespace journal_ui {

class JournalWindow;

class FitChoice : public QObject {
  Q_OBJECT

 public:
  // Puts the command into `window`'s menu and table 1-2, and takes the
  // clicks on `stopping`'s points; owned by the window.
  FitChoice(JournalWindow& window, journal_store::JournalSession& session,
            plots::PlotPanel& stopping);

  // "Исключить из подгонки", or "Вернуть в подгонку" for a stopping voltage
  // left out; enabled on a row of table 1-2 that has one.
  QAction* action() const { return action_; }

  // The group of table 1-2's current row, when it has a stopping voltage.
  std::optional<journal::CurveGroup> currentGroup() const;
  // Leaves the group's stopping voltage out of the fit, or brings it back,
  // and says so; false when nothing changed.
  bool toggle(const journal::GroupKey& key);

 private:
  // The groups of table 1-2 as it shows them, in its rows' order after the
  // threshold's row.
  std::vector<journal::CurveGroup> tableGroups() const;
  void toggleCurrent();
  void toggleAt(double frequencyTHz);
  void updateAction();

  JournalWindow& window_;
  journal_store::JournalSession& session_;
  QAction* action_;
};

}  // namespace journal_ui
