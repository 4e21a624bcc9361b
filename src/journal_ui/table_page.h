// SPDX-License-Identifier: GPL-3.0-or-later
// One tab of the journal window: a choice list above a table view, lines of
// notes under it, all on the left of a splitter that leaves room for a widget
// beside the table (a plot).
#pragma once

#include <QStringList>
#include <QWidget>
#include <vector>

#include "texts/journal_tables.h"

class QAbstractItemModel;
class QComboBox;
class QHBoxLayout;
class QLabel;
class QSplitter;
class QVBoxLayout;

namespace journal_ui {

class JournalTableView;

class TablePage : public QWidget {
  Q_OBJECT

 public:
  // A page showing `model` in a view named `name`. With a `choiceLabel`
  // ("Группа:"), a list of choices stands above the table.
  TablePage(const QString& name, QAbstractItemModel* model, const QString& choiceLabel = {},
            QWidget* parent = nullptr);

  JournalTableView* view() const { return view_; }
  // Null on a page without choices.
  QComboBox* choices() const { return choices_; }
  QSplitter* splitter() const { return splitter_; }
  // Puts `widget` beside the table, on the splitter's right.
  void addSideWidget(QWidget* widget);
  // Puts `widget` after the choice list (on a page with choices).
  void addToChoiceRow(QWidget* widget);

  // Fills the choice list with `titles` and selects `current`, without
  // emitting choiceChanged(); an empty list is disabled.
  void setChoices(const QStringList& titles, int current);
  int currentChoice() const;
  // The lines under the table, each with its tooltip.
  void setNotes(const std::vector<texts::TextCell>& notes);
  // The texts of the lines under the table.
  QStringList notes() const;
  // Widens the table's side of the splitter to the table's columns, up to
  // kWidestTable and leaving the side widget kNarrowestSide, so that no
  // column hides behind the plot: when the page is shown and whenever the
  // splitter is resized, until the student moves its handle.
  void fitTableWidth();

  static constexpr int kWidestTable = 700;    // in pixels
  static constexpr int kNarrowestSide = 300;  // in pixels

 protected:
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 signals:
  // The student chose another entry of the list.
  void choiceChanged(int index);

 private:
  QSplitter* splitter_;
  QComboBox* choices_ = nullptr;
  QHBoxLayout* choiceRow_ = nullptr;
  QWidget* left_ = nullptr;
  bool handleMoved_ = false;

  void applyTableWidth();
  // What the table's columns need, up to kWidestTable.
  int tableWidth() const;
  JournalTableView* view_;
  QWidget* notesBox_;
  QVBoxLayout* notesLayout_;
  std::vector<QLabel*> noteLabels_;
};

}  // namespace journal_ui
