// SPDX-License-Identifier: GPL-3.0-or-later
// The window "Журнал измерений": the tabs of every point and of tables 1-А,
// 1-1 and 1-2 over the run's journal, its menus, and its place on the screen
// remembered between runs.
#pragma once

#include <QMainWindow>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "journal/curve_analysis.h"
#include "journal/table_selection.h"
#include "texts/journal_tables.h"

class QLabel;
class QPushButton;
class QTabWidget;

namespace journal_store {
class JournalSession;
}  // namespace journal_store

namespace texts {
struct CommandOutcome;
}

namespace toolkit {
class Announcer;
}  // namespace toolkit

namespace journal_ui {

class JournalActions;
class PointsModel;
class SignaturePage;
class TablePage;
class TextTableModel;

// Not modal: the bench goes on beside it. It does nothing per tick; it
// rebuilds its tables once after every change of the journal.
class JournalWindow : public QMainWindow {
  Q_OBJECT

 public:
  // Its texts are in `lexicon`'s language; `lexicon` and `session` outlive it.
  JournalWindow(const texts::Lexicon& lexicon, journal_store::JournalSession& session,
                QWidget* parent = nullptr);
  ~JournalWindow() override;

  const texts::Lexicon& lexicon() const { return lexicon_; }
  JournalActions& actions() const { return *actions_; }
  // The window's voice to a screen reader: what each command did, said
  // without moving the focus.
  toolkit::Announcer* announcer() const { return announcer_; }
  QTabWidget* tabs() const { return tabs_; }
  QPushButton* recordButton() const { return recordButton_; }
  TablePage* pointsPage() const { return pointsPage_; }
  TablePage* curvePage() const { return curvePage_; }
  TablePage* intensityPage() const { return intensityPage_; }
  TablePage* frequencyPage() const { return frequencyPage_; }
  SignaturePage* signaturePage() const { return signaturePage_; }
  // The line at the status bar's right that names the journal's file.
  QLabel* fileLabel() const { return fileLabel_; }

  // Shows what a command did on the status line for a few seconds, beside
  // the file's name; it takes no focus.
  void showStatus(const QString& text);
  // Whether the window has a place remembered from an earlier run.
  bool hasRememberedPlace() const { return remembered_; }

  // The analysis the tables show, and the choices behind their lists.
  const journal::Analysis& analysis() const { return analysis_; }
  const texts::TableChoices& frequencyChoices() const { return frequencyChoices_; }
  const texts::TableChoices& intensityChoices() const { return intensityChoices_; }

  // What "О программе" shows, over the window it is given.
  void setAboutBox(std::function<void(QWidget*)> show) { aboutBox_ = std::move(show); }

  // The commands behind the menu's file dialogs, on a path chosen already.
  void openFile(const QString& path);
  // Imports without asking (the menu's command asks first).
  void importCsvFile(const QString& path);
  void exportCsvFile(const QString& path);

  // Rebuilds every table from the journal (after each of its changes).
  void refresh();

 signals:
  // "Записать" or Ctrl+R here: the bench's readings are to be recorded.
  void recordRequested();
  // The tables were rebuilt, or another entry of a list was chosen.
  void tablesChanged();

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void buildPages();
  void buildCentre();
  void buildKeys();
  void wireActions();
  void switchTab(int step);
  void undoOrRedo(bool undo);
  // Makes `row` (held to the table) current on the page's table, quietly.
  void keepRow(TablePage* page, int row);
  // The numbers of every point, ascending.
  std::vector<std::int64_t> allNumbers() const;
  void showRecorded(std::int64_t number);
  // Shows a command's outcome on the status line and says it.
  void showOutcome(const texts::CommandOutcome& outcome);
  void showCurve(int choice);
  void showIntensities(int choice);
  void showFrequencies(int choice);
  void updateCommands();
  void showFileState();
  bool askImport(const QString& path);
  void copySelection();
  void deleteSelected();
  std::vector<std::int64_t> selectedNumbers() const;
  void askClear();
  bool mayReplaceJournal();
  void chooseJournal();
  void chooseCsvToImport();
  void chooseCsvToExport();
  void saveGeometryNow() const;

  const texts::Lexicon& lexicon_;
  journal_store::JournalSession& session_;
  JournalActions* actions_;
  toolkit::Announcer* announcer_;
  PointsModel* pointsModel_;
  TextTableModel* curveModel_;
  TextTableModel* intensityModel_;
  TextTableModel* frequencyModel_;
  QTabWidget* tabs_ = nullptr;
  QPushButton* recordButton_ = nullptr;
  TablePage* pointsPage_ = nullptr;
  TablePage* curvePage_ = nullptr;
  TablePage* intensityPage_ = nullptr;
  TablePage* frequencyPage_ = nullptr;
  SignaturePage* signaturePage_ = nullptr;
  QLabel* fileLabel_ = nullptr;
  bool remembered_ = false;
  // The student's own choice in each list, kept while the journal changes.
  journal::TableSelection selection_;
  journal::Analysis analysis_;
  texts::TableChoices frequencyChoices_;
  texts::TableChoices intensityChoices_;
  std::vector<std::int64_t> curveNumbers_;  // the point of each row of table 1-А
  std::function<void(QWidget*)> aboutBox_;
};

}  // namespace journal_ui
