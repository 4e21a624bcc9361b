// SPDX-License-Identifier: GPL-3.0-or-later
// The command that leaves a stopping voltage out of the fit, on the table's
// current row or the plot's clicked point.
#include "journal_ui/fit_choice.h"

#include <QAction>
#include <QItemSelectionModel>
#include <QMenu>
#include <QTabWidget>
#include <cmath>

#include "journal_store/journal_session.h"
#include "journal_ui/journal_actions.h"
#include "journal_ui/journal_table_view.h"
#include "journal_ui/journal_window.h"
#include "journal_ui/table_page.h"
#include "plots/plot_panel.h"
#include "texts/journal_command_texts.h"
#include "toolkit/announcer.h"
#include "toolkit/application.h"
#include "toolkit/qt_text.h"

namespace journal_ui {

// Puts one checkable-by-text command on the selected row of the frequency page and on clicks in
// the plot `stopping`, and both routes end in toggle(). tableGroups() gives the groups in row
// order, currentGroup() picks one of them by the current row, and toggle() asks the session to
// change it. The closing updateAction() call sets the first enabled state and text, since none of
// the connected signals has to arrive before the menu is opened.
FitChoice::FitChoice(JournalWindow& window, journal_store::JournalSession& session,
                     plots::PlotPanel& stopping)
    : QObject(&window),
      window_(window),
      session_(session),
      action_(new QAction(
          toolkit::fromUtf8(texts::journalCommandText(window.lexicon(), texts::kLeaveOutCommand)),
          this)) {
  setObjectName(QStringLiteral("FitChoice"));
  action_->setObjectName(QStringLiteral("fitChoiceAction"));
  action_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_E));
  action_->setShortcutContext(Qt::WindowShortcut);
  window.actions().editMenu->addAction(action_);
  // The same action also goes to the table view, whose context menu policy lists the view's
  // actions, so its text and enabled state stay equal in both places.
  window.frequencyPage()->view()->addAction(action_);
  using toolkit::guarded;
  connect(action_, &QAction::triggered, this, guarded([this] { toggleCurrent(); }));
  connect(&stopping, &plots::PlotPanel::pointClicked, this,
          guarded([this](double x) { toggleAt(x); }));
  connect(&window, &JournalWindow::tablesChanged, this, [this] { updateAction(); });
  connect(window.tabs(), &QTabWidget::currentChanged, this, [this] { updateAction(); });
  connect(window.frequencyPage()->view()->selectionModel(), &QItemSelectionModel::currentChanged,
          this, [this] { updateAction(); });
  updateAction();
}

// Filters the analysis by the series and intensity picked on the frequency page, keeping the
// analysis order, because currentGroup() turns a row number into an index of this list. The groups
// are returned as copies. The list is empty when the choice is negative or past the end.
std::vector<journal::CurveGroup> FitChoice::tableGroups() const {
  std::vector<journal::CurveGroup> groups;
  const texts::TableChoices& choices = window_.intensityChoices();
  const int choice = window_.frequencyPage()->currentChoice();
  if (choice < 0 || static_cast<std::size_t>(choice) >= choices.items.size())
    return groups;
  const texts::TableChoice& c = choices.items[static_cast<std::size_t>(choice)];
  for (const journal::CurveGroup& g : window_.analysis().groups) {
    if (g.key.series == c.series && g.key.intensity == c.value)
      groups.push_back(g);
  }
  return groups;
}

// With three groups, rows 1 to 3 give indices 0 to 2, while row 0, row 4 and the -1 of an invalid
// current index give nothing. A group whose stopping voltage is not known gives nothing either,
// which is what disables the command on its row.
std::optional<journal::CurveGroup> FitChoice::currentGroup() const {
  // Row 0 is the threshold's; the groups follow it.
  const int row = window_.frequencyPage()->view()->currentIndex().row();
  const std::vector<journal::CurveGroup> groups = tableGroups();
  if (row < 1 || static_cast<std::size_t>(row) > groups.size())
    return std::nullopt;
  const journal::CurveGroup& g = groups[static_cast<std::size_t>(row - 1)];
  if (!g.stopping.known)
    return std::nullopt;
  return g;
}

// Flips the group's present state: `out` is true when the key is not yet among those left out. It
// is worked out before the session changes, since afterwards the same test would give the opposite
// answer and the message would be wrong.
bool FitChoice::toggle(const journal::GroupKey& key) {
  const bool out = !session_.journal().outOfFit().contains(key);
  JournalTableView* view = window_.frequencyPage()->view();
  // The row is read before the session call, because the rebuild may move the current index. It is
  // checked against the new row count before it is shown again.
  const int row = view->currentIndex().row();
  if (!session_.leaveOutOfFit(key, out))
    return false;
  // The table was rebuilt: the row stays where the student was.
  if (row >= 0 && row < view->model()->rowCount())
    view->showRowQuietly(row);
  const texts::CommandOutcome said = texts::fitChoiceOutcome(window_.lexicon(), key.frequency, out);
  window_.showStatus(toolkit::fromUtf8(said.status));
  window_.announcer()->say(toolkit::fromUtf8(said.spoken));
  updateAction();
  return true;
}

// The command works on the current row of the frequency page, so it does nothing while another tab
// is in front, even if that page still has a current row.
void FitChoice::toggleCurrent() {
  if (window_.tabs()->currentWidget() != window_.frequencyPage())
    return;
  if (const std::optional<journal::CurveGroup> g = currentGroup())
    toggle(g->key);
}

// A clicked x is matched to the first group with a known stopping voltage less than 0.5 THz away:
// with a group at 600, a click at 600.3 toggles it and one at 600.5 does not. The tolerance
// replaces an exact comparison of doubles.
void FitChoice::toggleAt(double frequencyTHz) {
  for (const journal::CurveGroup& g : tableGroups()) {
    if (g.stopping.known && std::fabs(g.key.frequency - frequencyTHz) < 0.5) {
      toggle(g.key);
      return;
    }
  }
}

// Needs both the frequency page in front and a usable current group to enable the action. The text
// depends on the group alone, so without one it falls back to the leave-out wording.
void FitChoice::updateAction() {
  const std::optional<journal::CurveGroup> g = currentGroup();
  const bool onTable = window_.tabs()->currentWidget() == window_.frequencyPage();
  action_->setEnabled(onTable && g.has_value());
  action_->setText(toolkit::fromUtf8(texts::journalCommandText(
      window_.lexicon(), g && g->outOfFit ? texts::kBringBackCommand : texts::kLeaveOutCommand)));
}

}  // namespace journal_ui
