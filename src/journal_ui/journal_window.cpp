// SPDX-License-Identifier: GPL-3.0-or-later
// Builds the journal window, rebuilds its tables after every change of the
// journal, and runs its commands.
#include "journal_ui/journal_window.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <optional>
#include <set>

#include "journal/journal.h"
#include "journal/journal_analysis.h"
#include "journal/table_selection.h"
#include "journal_store/journal_session.h"
#include "journal_ui/action_text.h"
#include "journal_ui/journal_actions.h"
#include "journal_ui/journal_plots.h"
#include "journal_ui/journal_table_view.h"
#include "journal_ui/points_model.h"
#include "journal_ui/selection_text.h"
#include "journal_ui/signature_page.h"
#include "journal_ui/table_page.h"
#include "journal_ui/text_table_model.h"
#include "texts/bench_texts.h"
#include "texts/journal_command_texts.h"
#include "toolkit/announcer.h"
#include "toolkit/application.h"
#include "toolkit/file_dialog.h"
#include "toolkit/qt_text.h"

namespace journal_ui {

namespace {

// Only the size for a first run: the constructor applies it before restoreGeometry(), which
// overrides it when a saved place exists.
constexpr QSize kFirstSize(900, 560);
// How long the status line shows what a command did, in milliseconds.
constexpr int kStatusMilliseconds = 8000;
const QString kGeometryKey = QStringLiteral("JournalWindow/geometry");

// The file dialogs' filters, in the run's language.
QString journalFilter() {
  // A free function has no tr(), so the context is spelled out to match the window's own texts.
  // Being a function, it looks the text up at each call, after translators are installed, which a
  // namespace constant would not do.
  return QCoreApplication::translate("journal_ui::JournalWindow",
                                     "Журналы измерений (*.journal);;Все файлы (*)");
}

QString csvFilter() {
  return QCoreApplication::translate("journal_ui::JournalWindow",
                                     "Таблицы CSV (*.csv);;Все файлы (*)");
}

// QSettings cannot be copied; returning the temporary directly works because it is built in the
// caller's place. Each call makes a short-lived object, and its destruction hands pending writes
// on to storage.
QSettings settings() {
  return QSettings(QStringLiteral("photoeffect"), QStringLiteral("photoeffect"));
}

// A table with the titles of `table` and nothing else, for an empty list.
texts::TextTable titlesOnly(texts::TextTable table) {
  // `table` is a copy, so the caller's table is untouched. The column titles stay, which keeps an
  // empty page's header in place and in the run's language.
  table.rows.clear();
  table.rowTitles.clear();
  table.notes.clear();
  return table;
}

// The titles keep the order of `choices.items`, so an index in the page's list is also an index
// into the choices. chosen() depends on that.
QStringList titlesOf(const texts::TableChoices& choices) {
  QStringList titles;
  for (const texts::TableChoice& c : choices.items)
    titles << toolkit::fromUtf8(c.title);
  return titles;
}

// The entry of `choices` for the series and value shown, 0 without one.
std::size_t indexIn(const texts::TableChoices& choices,
                    const std::optional<journal::SeriesValue>& pick) {
  // Without a pick the loop does not run at all. The fallback 0 selects the first entry; for an
  // empty list it is not a valid entry, and chosen() turns it into nullopt.
  for (std::size_t i = 0; pick && i < choices.items.size(); ++i) {
    if (choices.items[i].series == pick->series && choices.items[i].value == pick->value)
      return i;
  }
  return 0;
}

std::optional<texts::TableChoice> chosen(const texts::TableChoices& choices, int index) {
  // Negative indexes are rejected before the cast to an unsigned type. With three items, 0 to 2
  // give a choice, while -1 and 3 give nullopt.
  if (index < 0 || static_cast<std::size_t>(index) >= choices.items.size())
    return std::nullopt;
  return choices.items[static_cast<std::size_t>(index)];
}

// The series and value of a choice of table 1-1 or 1-2.
std::optional<journal::SeriesValue> seriesValue(const std::optional<texts::TableChoice>& choice) {
  if (!choice)
    return std::nullopt;
  return journal::SeriesValue{choice->series, choice->value};
}

// The stopping voltage an undo or redo left out of the fit or brought back.
std::optional<texts::FitChange> fitChangeOf(const std::set<journal::GroupKey>& before,
                                            const std::set<journal::GroupKey>& after) {
  // Both sets hold the groups left out of the fit, so a key only in `after` was just left out
  // (true), and a key only in `before` was brought back (false). With before {A} and after {A, B}
  // the result is B, true. Just the first difference is reported, and equal sets give nullopt.
  for (const journal::GroupKey& key : after) {
    if (!before.contains(key))
      return texts::FitChange{key.frequency, true};
  }
  for (const journal::GroupKey& key : before) {
    if (!after.contains(key))
      return texts::FitChange{key.frequency, false};
  }
  return std::nullopt;
}

// Takes what follows the last slash: "data/run.csv" gives "run.csv", and a path without a slash
// comes back whole.
QString fileName(const QString& path) {
  return path.section(u'/', -1);
}

// Asks `question`; true when the student chose `yes` rather than "Отмена".
bool confirm(const texts::Lexicon& lexicon, QWidget* parent, QMessageBox::Icon icon,
             const QString& title, const QString& question, const QString& yes) {
  // The box starts with no standard buttons, so the two added below are its only ones. The
  // refusing one is the default, so pressing Enter at once does not accept, and Escape counts as a
  // refusal too.
  QMessageBox box(icon, title, question, QMessageBox::NoButton, parent);
  QPushButton* accept = box.addButton(yes, QMessageBox::AcceptRole);
  box.setDefaultButton(
      box.addButton(toolkit::fromUtf8(texts::cancelButtonText(lexicon)), QMessageBox::RejectRole));
  box.exec();
  return box.clickedButton() == accept;
}

}  // namespace

// The order of the steps matters. buildPages() makes the tabs that buildCentre() puts in the
// layout, and wireActions() connects the pages and the record button, so both must exist by then.
// refresh() fills the pages, and showFileState() writes to the label made in buildCentre().
JournalWindow::JournalWindow(const texts::Lexicon& lexicon, journal_store::JournalSession& session,
                             QWidget* parent)
    : QMainWindow(parent),
      lexicon_(lexicon),
      session_(session),
      actions_(new JournalActions(lexicon_, *this)),
      announcer_(new toolkit::Announcer(this)),
      pointsModel_(new PointsModel(lexicon, session.journal(), this)),
      curveModel_(new TextTableModel(this)),
      intensityModel_(new TextTableModel(this)),
      frequencyModel_(new TextTableModel(this)) {
  setObjectName(QStringLiteral("JournalWindow"));
  setWindowTitle(tr("Журнал измерений"));
  // Closing the bench ends the program even while this window is open.
  setAttribute(Qt::WA_QuitOnClose, false);
  buildPages();
  buildCentre();
  buildKeys();
  wireActions();
  resize(kFirstSize);
  // On a first run the stored value is empty and restoreGeometry() returns false, which is what
  // hasRememberedPlace() reports.
  remembered_ = restoreGeometry(settings().value(kGeometryKey).toByteArray());
  refresh();
  showFileState();
  // Made last, when the pages and the analysis are already filled. The tablesChanged() emitted by
  // the refresh() above went out before this object existed, so it cannot rely on that first
  // signal.
  new JournalPlots(*this, session_);
}

// Covers a window destroyed while still open. One that was closed is hidden by now, and
// closeEvent() has saved its place. The geometry has to be read here, while the widget is still
// whole.
JournalWindow::~JournalWindow() {
  if (isVisible())
    saveGeometryNow();
}

void JournalWindow::buildPages() {
  // The pages are made without a parent; addTab() below gives them to the tab widget, which then
  // owns them.
  pointsPage_ =
      new TablePage(toolkit::fromUtf8(texts::benchText(lexicon_, texts::kAllPoints)), pointsModel_);
  pointsPage_->view()->verticalHeader()->hide();
  curvePage_ =
      new TablePage(toolkit::fromUtf8(texts::benchText(lexicon_, texts::kCurveTable)), curveModel_,
                    toolkit::fromUtf8(texts::benchText(lexicon_, texts::kCurveChoice)));
  curvePage_->view()->verticalHeader()->hide();
  intensityPage_ = new TablePage(
      toolkit::fromUtf8(texts::benchText(lexicon_, texts::kIntensityTable)), intensityModel_,
      toolkit::fromUtf8(texts::benchText(lexicon_, texts::kIntensityChoice)));
  intensityPage_->view()->verticalHeader()->hide();
  // The one table page whose vertical header is not hidden here: its rows have titles, and
  // showFrequencies() shows or hides the header with the choice.
  frequencyPage_ = new TablePage(
      toolkit::fromUtf8(texts::benchText(lexicon_, texts::kFrequencyTable)), frequencyModel_,
      toolkit::fromUtf8(texts::benchText(lexicon_, texts::kFrequencyChoice)));
  signaturePage_ = new SignaturePage(lexicon_, session_);
  tabs_ = new QTabWidget;
  tabs_->setObjectName(QStringLiteral("JournalTabs"));
  // The tab's title is taken from the view's accessible name, so what is seen and what a screen
  // reader says stay the same. The order of this list is the order of the tabs.
  for (TablePage* page : {pointsPage_, curvePage_, intensityPage_, frequencyPage_})
    tabs_->addTab(page, page->view()->accessibleName());
  tabs_->addTab(signaturePage_, tr("Отчёт"));
}

void JournalWindow::buildCentre() {
  // The bench's command, named in full, at the tabs' right: over every tab
  // alike, it reads as the record of the readings and not as a tab's own
  // "save" (under the signature's fields).
  recordButton_ =
      new QPushButton(toolkit::fromUtf8(texts::benchText(lexicon_, texts::kRecordCommand)));
  recordButton_->setObjectName(QStringLiteral("RecordButton"));
  recordButton_->setToolTip(toolkit::fromUtf8(texts::benchText(lexicon_, texts::kRecordTip)));
  tabs_->setCornerWidget(recordButton_, Qt::TopRightCorner);
  auto* centre = new QWidget;
  auto* layout = new QVBoxLayout(centre);
  layout->addWidget(tabs_, 1);
  setCentralWidget(centre);
  statusBar()->setSizeGripEnabled(true);
  fileLabel_ = new QLabel;
  fileLabel_->setObjectName(QStringLiteral("FileLabel"));
  // A path may hold characters that look like markup; plain text shows them as they are instead of
  // letting the label guess a format.
  fileLabel_->setTextFormat(Qt::PlainText);
  // A permanent widget is not covered by temporary messages, so the file's name stays visible
  // while showStatus() shows its text.
  statusBar()->addPermanentWidget(fileLabel_);
}

void JournalWindow::buildKeys() {
  // Keys of the whole window, with no menu entry: the tabs from wherever
  // the focus is, and F10 into the menu bar.
  const auto windowKey = [this](std::initializer_list<QKeySequence> keys, auto slot) {
    // The action belongs to no menu, so it must be added to the window itself for its shortcuts to
    // work. `slot` is a template parameter, which lets each call pass its own lambda.
    auto* action = new QAction(this);
    action->setShortcuts(QList<QKeySequence>(keys));
    action->setShortcutContext(Qt::WindowShortcut);
    addAction(action);
    connect(action, &QAction::triggered, this, slot);
  };
  windowKey({QKeySequence(Qt::CTRL | Qt::Key_Tab), QKeySequence(Qt::CTRL | Qt::Key_PageDown)},
            [this] { switchTab(1); });
  // Tab pressed with Shift may arrive as Backtab or as Tab with the modifier, so both forms are
  // listed.
  windowKey(
      {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab),
       QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Tab), QKeySequence(Qt::CTRL | Qt::Key_PageUp)},
      [this] { switchTab(-1); });
  windowKey({QKeySequence(Qt::Key_F10)},
            [this] { menuBar()->setActiveAction(actions_->journalMenu->menuAction()); });
}

void JournalWindow::switchTab(int step) {
  const int count = tabs_->count();
  // Adding `count` before the remainder keeps the result from going negative, since % in C++ keeps
  // the sign of the left side. With five tabs, index 0 and step -1 give (0 - 1 + 5) % 5 = 4, and
  // index 4 with step 1 gives 10 % 5 = 0.
  tabs_->setCurrentIndex((tabs_->currentIndex() + step + count) % count);
  // The tab bar takes the focus, so that a screen reader names the tab.
  tabs_->tabBar()->setFocus(Qt::TabFocusReason);
}

void JournalWindow::wireActions() {
  using toolkit::guarded;
  const JournalActions& a = *actions_;
  // The menu command and the corner button are both passed on as the window's own signal. The
  // window records nothing itself; the result comes back through the session's signals connected
  // below.
  connect(a.record, &QAction::triggered, this, &JournalWindow::recordRequested);
  connect(recordButton_, &QPushButton::clicked, this, &JournalWindow::recordRequested);
  connect(a.open, &QAction::triggered, this, guarded([this] { chooseJournal(); }));
  connect(a.importCsv, &QAction::triggered, this, guarded([this] { chooseCsvToImport(); }));
  connect(a.exportCsv, &QAction::triggered, this, guarded([this] { chooseCsvToExport(); }));
  connect(a.clear, &QAction::triggered, this, guarded([this] { askClear(); }));
  connect(a.close, &QAction::triggered, this, &QWidget::close);
  connect(a.undo, &QAction::triggered, this, guarded([this] { undoOrRedo(true); }));
  connect(a.redo, &QAction::triggered, this, guarded([this] { undoOrRedo(false); }));
  connect(a.copy, &QAction::triggered, this, guarded([this] { copySelection(); }));
  connect(a.remove, &QAction::triggered, this, guarded([this] { deleteSelected(); }));
  // The function is looked up when the command is run, so setAboutBox() may be called after
  // construction. Calling an empty std::function would throw, hence the test.
  connect(a.about, &QAction::triggered, this, [this] {
    if (aboutBox_)
      aboutBox_(this);
  });
  for (TablePage* page : {pointsPage_, curvePage_, intensityPage_, frequencyPage_}) {
    connect(page->view(), &JournalTableView::copyRequested, this,
            guarded([this] { copySelection(); }));
    // The views share these same action objects with the menus, so what updateCommands() enables
    // or disables holds for them here as well.
    page->view()->addActions({a.copy, a.remove});
  }
  // The choice is remembered by the group's key and not by its index, because a rebuilt analysis
  // may put the group at another index. An index outside the groups is not remembered, and
  // showCurve() then shows an empty table.
  connect(curvePage_, &TablePage::choiceChanged, this, guarded([this](int i) {
            if (i >= 0 && static_cast<std::size_t>(i) < analysis_.groups.size())
              selection_.chooseCurve(analysis_.groups[static_cast<std::size_t>(i)].key);
            showCurve(i);
            emit tablesChanged();
          }));
  // The lists and tables are crossed: the intensity table is drawn for one chosen frequency, so
  // its page lists frequencyChoices_. The frequency page below lists intensityChoices_ in the same
  // way.
  connect(intensityPage_, &TablePage::choiceChanged, this, guarded([this](int i) {
            selection_.chooseFrequency(seriesValue(chosen(frequencyChoices_, i)));
            showIntensities(i);
            emit tablesChanged();
          }));
  connect(frequencyPage_, &TablePage::choiceChanged, this, guarded([this](int i) {
            selection_.chooseIntensity(seriesValue(chosen(intensityChoices_, i)));
            showFrequencies(i);
            emit tablesChanged();
          }));
  // Connected before the updateCommands() slot below. Qt calls slots in the order of connection,
  // so the commands are updated after the signature's fields have been committed and reflect
  // whatever that changed in the journal.
  connect(tabs_, &QTabWidget::currentChanged, this, [this] { signaturePage_->commit(); });
  connect(&session_, &journal_store::JournalSession::fileChanged, this,
          [this] { selection_.replaceFile(); });
  connect(tabs_, &QTabWidget::currentChanged, this, [this] { updateCommands(); });
  connect(&session_, &journal_store::JournalSession::changed, this, guarded([this] {
    refresh();
    showFileState();
  }));
  // showRecorded() looks the point up in the tables as they stand, so it finds a new point only
  // once refresh() has run for it.
  connect(&session_, &journal_store::JournalSession::recorded, this,
          guarded([this](qint64 number) { showRecorded(number); }));
  // The braced list must deduce to one type, so only signals with the same parameters can share
  // this loop.
  for (auto signal :
       {&journal_store::JournalSession::fileChanged, &journal_store::JournalSession::writeRestored})
    connect(&session_, signal, this, [this] { showFileState(); });
  connect(&session_, &journal_store::JournalSession::writeFailed, this,
          [this] { showFileState(); });
}

void JournalWindow::refresh() {
  // Each list shows the group with the most points that gives a result,
  // unless the student chose another: that choice stays until another file
  // comes in or a point is recorded into another group.
  const auto& points = session_.journal().points();
  // Everything below derives from this analysis: the choices, the group titles and the tables
  // index into it. It must be replaced first, and the pages brought into line before anything
  // reads them by index.
  analysis_ = journal::analyseJournal(session_.journal());
  frequencyChoices_ = texts::frequencyChoices(lexicon_, analysis_);
  intensityChoices_ = texts::intensityChoices(lexicon_, analysis_);
  pointsModel_->refresh();
  QStringList groups;
  for (const journal::CurveGroup& g : analysis_.groups)
    groups << toolkit::fromUtf8(texts::groupTitle(lexicon_, g));
  // Settles what each list is to show. `curve` is already an index into the groups, while the
  // other two are series and value pairs that indexIn() turns into list positions.
  const journal::TableSelection::Shown shown = selection_.follow(points, analysis_);
  curvePage_->setChoices(groups, static_cast<int>(shown.curve));
  intensityPage_->setChoices(titlesOf(frequencyChoices_),
                             static_cast<int>(indexIn(frequencyChoices_, shown.frequency)));
  frequencyPage_->setChoices(titlesOf(intensityChoices_),
                             static_cast<int>(indexIn(intensityChoices_, shown.intensity)));
  // The positions are read back from the pages after setChoices(), so each table matches the entry
  // its list really shows.
  showCurve(curvePage_->currentChoice());
  showIntensities(intensityPage_->currentChoice());
  showFrequencies(frequencyPage_->currentChoice());
  // Done after the tables are filled, because the widths come from their texts. The page of every
  // point has no part in this loop.
  for (TablePage* page : {curvePage_, intensityPage_, frequencyPage_})
    page->fitTableWidth();
  signaturePage_->refresh();
  updateCommands();
  // Emitted last, so that a listener calling analysis(), frequencyChoices() or intensityChoices()
  // gets the rebuilt values.
  emit tablesChanged();
}

void JournalWindow::showStatus(const QString& text) {
  statusBar()->showMessage(text, kStatusMilliseconds);
}

// The two texts are independent. An empty status leaves the current message standing, and an empty
// spoken text says nothing.
void JournalWindow::showOutcome(const texts::CommandOutcome& outcome) {
  if (!outcome.status.empty())
    showStatus(toolkit::fromUtf8(outcome.status));
  if (!outcome.spoken.empty())
    announcer_->say(toolkit::fromUtf8(outcome.spoken));
}

void JournalWindow::showRecorded(std::int64_t number) {
  // Quietly: the record itself is spoken ("Записано: точка N"), and a
  // table on a hidden tab must not be.
  pointsPage_->view()->showRowQuietly(pointsModel_->rowOf(number));
  // curveNumbers_ covers just the group on show. A point recorded into another group matches no
  // row, and the curve table keeps its place.
  for (std::size_t row = 0; row < curveNumbers_.size(); ++row) {
    if (curveNumbers_[row] == number)
      curvePage_->view()->showRowQuietly(static_cast<int>(row));
  }
}

void JournalWindow::showCurve(int choice) {
  const auto& points = session_.journal().points();
  // Cleared before the choice is checked, so an emptied table leaves no numbers behind that
  // selectedNumbers() could match to its rows.
  curveNumbers_.clear();
  if (choice < 0 || static_cast<std::size_t>(choice) >= analysis_.groups.size()) {
    curveModel_->setTable(titlesOnly(texts::curveTable(lexicon_, points, journal::CurveGroup{})));
    curvePage_->setNotes({});
  } else {
    const journal::CurveGroup& group = analysis_.groups[static_cast<std::size_t>(choice)];
    // Row i of the curve table must stand for curveNumbers_[i], since deleting by row goes through
    // this list. `gp.index` is a position in the journal's points, not the point's number:
    // position 0 may hold number 7 after deletions.
    for (const journal::GroupPoint& gp : group.points)
      curveNumbers_.push_back(points[gp.index].number);
    texts::TextTable table = texts::curveTable(lexicon_, points, group);
    // The notes are read before the table is moved into the model; the other order would read a
    // moved-from object.
    curvePage_->setNotes(table.notes);
    curveModel_->setTable(std::move(table));
  }
}

void JournalWindow::showIntensities(int choice) {
  // Without a valid choice the table is still built, for series 0 and value 0, but only to get its
  // column titles; titlesOnly() drops the rest.
  const auto c = chosen(frequencyChoices_, choice);
  const texts::TextTable table =
      texts::intensityTable(lexicon_, analysis_, c ? c->series : 0, c ? c->value : 0);
  intensityModel_->setTable(c ? table : titlesOnly(table));
}

void JournalWindow::showFrequencies(int choice) {
  const auto c = chosen(intensityChoices_, choice);
  const texts::TextTable table =
      texts::frequencyTable(lexicon_, analysis_, c ? c->series : 0, c ? c->value : 0);
  frequencyModel_->setTable(c ? table : titlesOnly(table));
  // Without a choice the row titles are cleared along with the rows, so the header is hidden too.
  frequencyPage_->view()->verticalHeader()->setVisible(c.has_value());
}

// Runs after every rebuild and every change of tab: the first four commands depend on the journal,
// the last one on the current page.
void JournalWindow::updateCommands() {
  const journal::Journal& j = session_.journal();
  actions_->undo->setEnabled(j.canUndo());
  actions_->redo->setEnabled(j.canRedo());
  actions_->clear->setEnabled(!j.points().empty());
  actions_->exportCsv->setEnabled(!j.points().empty());
  // Rows are points only in the table of every point and in table 1-А.
  const QWidget* page = tabs_->currentWidget();
  // deleteSelected() casts the current widget to a TablePage unchecked and relies on this
  // condition. Enabling the command on another kind of page would break that cast.
  actions_->remove->setEnabled(page == pointsPage_ || page == curvePage_);
}

void JournalWindow::showFileState() {
  const QString path = session_.filePath();
  // The order decides which state wins: a write error is shown even when the file exists, and only
  // then does it matter whether the file has been created.
  if (!session_.writeError().isEmpty()) {
    fileLabel_->setText(
        tr("Журнал не записывается в файл %1: %2").arg(path, session_.writeError()));
  } else if (session_.fileCreated()) {
    fileLabel_->setText(tr("Файл журнала: %1").arg(path));
  } else {
    fileLabel_->setText(tr("Файл журнала появится при первой записи: %1").arg(path));
  }
  fileLabel_->setToolTip(path);
}

void JournalWindow::copySelection() {
  // The cast gives null on a page that is not a TablePage. An empty text then leaves the
  // clipboard's old content alone instead of wiping it.
  const auto* page = qobject_cast<const TablePage*>(tabs_->currentWidget());
  const QString text = page ? selectionText(*page->view()) : QString();
  if (!text.isEmpty())
    QApplication::clipboard()->setText(text);
}

// Turns selected rows into point numbers, which keep their meaning when rows move. Tabs whose rows
// are not points give an empty list. The order follows the selection model and is not sorted.
std::vector<std::int64_t> JournalWindow::selectedNumbers() const {
  std::vector<std::int64_t> numbers;
  const QWidget* page = tabs_->currentWidget();
  if (page != pointsPage_ && page != curvePage_)
    return numbers;
  const JournalTableView* view = static_cast<const TablePage*>(page)->view();
  for (const QModelIndex& index : view->selectionModel()->selectedRows()) {
    const auto row = static_cast<std::size_t>(index.row());
    if (page == pointsPage_)
      numbers.push_back(pointsModel_->numberAt(index.row()));
    else if (page == curvePage_ && row < curveNumbers_.size())
      numbers.push_back(curveNumbers_[row]);
  }
  return numbers;
}

std::vector<std::int64_t> JournalWindow::allNumbers() const {
  std::vector<std::int64_t> numbers;
  for (const journal::Point& p : session_.journal().points())
    numbers.push_back(p.number);
  return numbers;
}

void JournalWindow::keepRow(TablePage* page, int row) {
  // An empty table is skipped because std::clamp needs its upper bound not below the lower. With
  // four rows left, row 4 becomes 3, and -1 becomes 0.
  const int rows = page->view()->model()->rowCount();
  if (rows > 0)
    page->view()->showRowQuietly(std::clamp(row, 0, rows - 1));
}

void JournalWindow::deleteSelected() {
  auto* page = static_cast<TablePage*>(tabs_->currentWidget());
  // -1 stands for no row yet. The selection may list rows in any order, so the smallest is sought:
  // rows 7, 3, 5 give 3.
  int firstRow = -1;
  for (const QModelIndex& index : page->view()->selectionModel()->selectedRows())
    firstRow = firstRow < 0 ? index.row() : std::min(firstRow, index.row());
  // The rows and numbers are collected before the removal, because the rebuild that follows a
  // change of the journal replaces the rows they refer to.
  std::vector<std::int64_t> numbers = selectedNumbers();
  if (!session_.remove(numbers))
    return;
  // The focus stays in the table, on the row that took the first deleted
  // row's place, and the reader is told what went.
  keepRow(page, firstRow);
  // Sorted for the message alone, as the selection's order is not the order of the numbers.
  std::sort(numbers.begin(), numbers.end());
  showOutcome(texts::deletedOutcome(lexicon_, numbers));
}

void JournalWindow::undoOrRedo(bool undo) {
  // This and the next two are copies, not references into the journal: undo or redo changes the
  // originals, and the comparison below needs the old state.
  const std::vector<std::int64_t> before = allNumbers();
  const journal::Signature signature = session_.journal().signature();
  const std::set<journal::GroupKey> outBefore = session_.journal().outOfFit();
  if (!(undo ? session_.undo() : session_.redo()))
    return;
  const std::vector<std::int64_t> after = allNumbers();
  // The same helper is called with its arguments swapped. With before {1, 2, 4} and after {1, 2,
  // 3, 4}, the added list is {3} and the removed one is empty.
  const std::vector<std::int64_t> added = numbersGone(after, before);
  const std::vector<std::int64_t> removed = numbersGone(before, after);
  // The table in view keeps a row near the change: the first point brought
  // back, or the one in the place of the first taken away.
  if (tabs_->currentWidget() == pointsPage_) {
    if (!added.empty()) {
      keepRow(pointsPage_, pointsModel_->rowOf(added.front()));
    } else if (!removed.empty()) {
      // The binary search needs `before` in ascending order. With before {1, 2, 4, 5} and 2
      // removed, the position is 1, the row where 4 now stands. If the last point went, keepRow()
      // holds the row to the new end.
      const auto at = std::lower_bound(before.begin(), before.end(), removed.front());
      keepRow(pointsPage_, static_cast<int>(at - before.begin()));
    }
  } else if (tabs_->currentWidget() == curvePage_ && !added.empty()) {
    // curveNumbers_ already describes the rebuilt table here. A point brought back into a group
    // that is not on show is not found, and the table goes to its first row.
    const auto at = std::find(curveNumbers_.begin(), curveNumbers_.end(), added.front());
    keepRow(curvePage_,
            at == curveNumbers_.end() ? 0 : static_cast<int>(at - curveNumbers_.begin()));
  }
  // A step may have changed points, the signature or the fit, so all three are compared and passed
  // on for the message.
  showOutcome(texts::undoneOutcome(lexicon_, undo, added, removed,
                                   !(signature == session_.journal().signature()),
                                   fitChangeOf(outBefore, session_.journal().outOfFit())));
}

void JournalWindow::askClear() {
  // Counted before clearing, since the message afterwards needs the number of points that went.
  // The journal is cleared only after a yes, and the message follows only if clear() succeeded.
  const auto count = session_.journal().points().size();
  if (count == 0)
    return;
  if (confirm(lexicon_, this, QMessageBox::Question,
              toolkit::fromUtf8(texts::clearTitleText(lexicon_)),
              toolkit::fromUtf8(texts::clearQuestionText(lexicon_, count)),
              toolkit::fromUtf8(texts::clearButtonText(lexicon_))) &&
      session_.clear())
    showOutcome(texts::clearedOutcome(lexicon_, count));
}

bool JournalWindow::mayReplaceJournal() {
  // The question is asked only when something would be lost. The menu commands call this before
  // their file dialog; openFile() and importCsvFile() do not ask, so a direct caller has to decide
  // for itself.
  if (session_.allWritten())
    return true;
  return confirm(lexicon_, this, QMessageBox::Warning, tr("Журнал не записан"),
                 tr("Часть журнала не записана в файл %1 (%2). Если открыть другой "
                    "журнал, эти точки пропадут; их можно сохранить командой "
                    "«Экспорт CSV…». Открыть другой журнал?")
                     .arg(session_.filePath(), session_.writeError()),
                 toolkit::fromUtf8(texts::openButtonText(lexicon_)));
}

void JournalWindow::chooseJournal() {
  if (!mayReplaceJournal())
    return;
  const QString path = toolkit::askFilePath(
      this, toolkit::FileDialogMode::Open, toolkit::fromUtf8(texts::openTitleText(lexicon_)),
      journal_store::JournalStore::defaultFolder(), journalFilter());
  if (!path.isEmpty())
    openFile(path);
}

void JournalWindow::chooseCsvToImport() {
  if (!mayReplaceJournal())
    return;
  const QString path = toolkit::askFilePath(
      this, toolkit::FileDialogMode::Open,
      toolkit::fromUtf8(texts::benchText(lexicon_, texts::kImportCsv)), QString(), csvFilter());
  // An empty path means the dialog was cancelled. The question comes after the dialog because it
  // names the chosen file.
  if (!path.isEmpty() && askImport(path))
    importCsvFile(path);
}

bool JournalWindow::askImport(const QString& path) {
  const QString stays =
      session_.fileCreated()
          ? tr("Журнал в окне останется в своём файле «%1» (%2); открыть его снова "
               "можно командой «Открыть журнал…».")
                .arg(fileName(session_.filePath()), session_.filePath())
          : tr("В журнале в окне ещё нет записей, в файл он не записывался.");
  return confirm(lexicon_, this, QMessageBox::Question, tr("Импорт CSV"),
                 tr("Импортировать таблицу «%1»?\n\n%2 Импортированные точки станут "
                    "новым журналом в новом файле, и следующие записи пойдут в него.")
                     .arg(fileName(path), stays),
                 tr("Импортировать"));
}

void JournalWindow::chooseCsvToExport() {
  // Exporting leaves the journal in place, so mayReplaceJournal() is not needed here.
  const QString path = toolkit::askFilePath(
      this, toolkit::FileDialogMode::Save,
      toolkit::fromUtf8(texts::benchText(lexicon_, texts::kExportCsv)), QString(), csvFilter(),
      toolkit::fromUtf8(texts::benchText(lexicon_, texts::kCsvFileName)), QStringLiteral("csv"));
  if (!path.isEmpty())
    exportCsvFile(path);
}

void JournalWindow::openFile(const QString& path) {
  const journal_store::LoadResult result = session_.open(path);
  const QString title = toolkit::fromUtf8(texts::openTitleText(lexicon_));
  if (!result.ok) {
    QMessageBox::warning(
        this, title, toolkit::fromUtf8(texts::notOpenedText(lexicon_, result.error.toStdString())));
  } else if (!result.warnings.isEmpty()) {
    std::vector<std::string> warnings;
    for (const QString& w : result.warnings)
      warnings.push_back(w.toStdString());
    QMessageBox::information(this, title,
                             toolkit::fromUtf8(texts::openedWithSkipsText(
                                 lexicon_, fileName(path).toStdString(), warnings)));
  }
  // A separate test, not a branch of the chain above, so that a file opened with warnings is
  // reported too. Coming after the modal box, the status message starts its eight seconds once the
  // box is closed.
  if (result.ok)
    showOutcome(texts::openedOutcome(lexicon_, session_.filePath().toStdString(),
                                     fileName(path).toStdString(),
                                     session_.journal().points().size()));
}

void JournalWindow::importCsvFile(const QString& path) {
  const journal_store::LoadResult result = session_.importCsv(path);
  if (!result.ok) {
    QMessageBox::warning(this, toolkit::fromUtf8(texts::benchText(lexicon_, texts::kImportCsv)),
                         tr("Таблица не импортирована. %1").arg(result.error));
    return;
  }
  // After a successful import session_.filePath() names the new journal's file, not the one that
  // was open before.
  showStatus(
      tr("Таблица «%1» импортирована в новый журнал: %2").arg(fileName(path), session_.filePath()));
  announcer_->say(tr("Импортирована таблица «%1», точек: %2")
                      .arg(fileName(path))
                      .arg(session_.journal().points().size()));
}

void JournalWindow::exportCsvFile(const QString& path) {
  // The table in the style of the run's language, as a spreadsheet on that
  // desktop reads it: English with "," and point decimals, else Russian.
  const journal::CsvStyle style = QLocale().language() == QLocale::English
                                      ? journal::CsvStyle::English
                                      : journal::CsvStyle::Russian;
  // The returned text is the error itself; an empty one means the file was written.
  const QString error = session_.exportCsv(path, style);
  if (!error.isEmpty()) {
    QMessageBox::warning(this, toolkit::fromUtf8(texts::benchText(lexicon_, texts::kExportCsv)),
                         tr("Таблица не записана. %1").arg(error));
  } else {
    showStatus(tr("Точки журнала записаны в %1").arg(path));
    // The count is filled in before the file name, so a percent sign in the name cannot be taken
    // for a placeholder.
    announcer_->say(tr("Экспортировано точек: %1, файл «%2»")
                        .arg(session_.journal().points().size())
                        .arg(fileName(path)));
  }
}

void JournalWindow::closeEvent(QCloseEvent* event) {
  // Text still being edited in the signature's fields is committed first, since closing the window
  // does not change the tab and so would not trigger the other commit.
  signaturePage_->commit();
  saveGeometryNow();
  QMainWindow::closeEvent(event);
}

void JournalWindow::saveGeometryNow() const {
  settings().setValue(kGeometryKey, saveGeometry());
}

}  // namespace journal_ui
