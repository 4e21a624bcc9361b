// SPDX-License-Identifier: GPL-3.0-or-later
// Lays out a tab of the journal window and fills its choice list and notes.
#include "journal_ui/table_page.h"

#include <QComboBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QSplitter>
#include <QVBoxLayout>
#include <algorithm>

#include "journal_ui/journal_table_view.h"
#include "toolkit/choice_list.h"
#include "toolkit/qt_text.h"

namespace journal_ui {

namespace {

// The row with the label and the choice list.
QWidget* choiceRow(const QString& label, QComboBox* choices, QHBoxLayout*& layout) {
  auto* row = new QWidget;
  // Handed back through the reference, so that addToChoiceRow() can later append to the same row.
  layout = new QHBoxLayout(row);
  layout->setContentsMargins(0, 0, 0, 0);
  auto* caption = new QLabel(label, row);
  caption->setBuddy(choices);
  layout->addWidget(caption);
  layout->addWidget(choices, 1);
  return row;
}

}  // namespace

// Builds the splitter's left side from top to bottom: the choice row if there is a label, the
// table with all the spare height, then the notes. The right side stays empty until
// addSideWidget(). Without a label choices_ and choiceRow_ stay null, which the methods for
// choices check.
TablePage::TablePage(const QString& name, QAbstractItemModel* model, const QString& choiceLabel,
                     QWidget* parent)
    : QWidget(parent),
      splitter_(new QSplitter(Qt::Horizontal, this)),
      view_(new JournalTableView(name)),
      notesBox_(new QWidget),
      notesLayout_(new QVBoxLayout(notesBox_)) {
  view_->setModel(model);
  auto* left = new QWidget;
  left_ = left;
  auto* column = new QVBoxLayout(left);
  column->setContentsMargins(0, 0, 0, 0);
  if (!choiceLabel.isEmpty()) {
    choices_ = new toolkit::ChoiceList;
    // The accessible name goes without the colon: "Группа:" becomes "Группа", and a label with no
    // colon is kept whole.
    choices_->setAccessibleName(choiceLabel.chopped(choiceLabel.endsWith(u':') ? 1 : 0));
    choices_->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    column->addWidget(choiceRow(choiceLabel, choices_, choiceRow_));
    connect(choices_, &QComboBox::currentIndexChanged, this, &TablePage::choiceChanged);
  }
  column->addWidget(view_, 1);
  notesLayout_->setContentsMargins(0, 0, 0, 0);
  column->addWidget(notesBox_);
  splitter_->addWidget(left);
  splitter_->installEventFilter(this);
  // The splitter emits this for a moved handle but not for setSizes(), so applyTableWidth() does
  // not set the flag itself. Nothing clears it: after one move the student's widths stand for the
  // life of the page.
  connect(splitter_, &QSplitter::splitterMoved, this, [this] { handleMoved_ = true; });
  splitter_->setChildrenCollapsible(false);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(splitter_);
}

void TablePage::addSideWidget(QWidget* widget) {
  splitter_->addWidget(widget);
  // A widget added later would come last in the window's Tab order; it
  // comes after the table and its notes, as it stands beside them.
  QList<QWidget*> chain{widget};
  chain += widget->findChildren<QWidget*>();
  QWidget* previous = noteLabels_.empty() ? static_cast<QWidget*>(view_) : noteLabels_.back();
  for (QWidget* w : chain) {
    // Widgets that Tab does not stop at are left out of the chain.
    if ((w->focusPolicy() & Qt::TabFocus) == 0)
      continue;
    QWidget::setTabOrder(previous, w);
    previous = w;
  }
}

void TablePage::addToChoiceRow(QWidget* widget) {
  if (choiceRow_ == nullptr)
    return;
  choiceRow_->addWidget(widget);
  // Tab goes from the list to it, then into the table, as they stand.
  QWidget::setTabOrder(choices_, widget);
}

void TablePage::setChoices(const QStringList& titles, int current) {
  if (choices_ == nullptr)
    return;
  // Clearing, filling and selecting can each change the current index; the blocker holds until the
  // method returns, so none of them reaches choiceChanged().
  const QSignalBlocker blocker(choices_);
  choices_->clear();
  choices_->addItems(titles);
  choices_->setCurrentIndex(titles.isEmpty() ? -1 : current);
  choices_->setEnabled(!titles.isEmpty());
}

int TablePage::currentChoice() const {
  return choices_ ? choices_->currentIndex() : -1;
}

void TablePage::setNotes(const std::vector<texts::TextCell>& notes) {
  // Labels are reused: going from three notes to one deletes the last two and gives the first its
  // new text below.
  while (noteLabels_.size() > notes.size()) {
    delete noteLabels_.back();
    noteLabels_.pop_back();
  }
  while (noteLabels_.size() < notes.size()) {
    auto* label = new QLabel(notesBox_);
    label->setTextFormat(Qt::PlainText);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    // Reached by Tab after the table, and read by its text.
    label->setFocusPolicy(Qt::StrongFocus);
    notesLayout_->addWidget(label);
    // The label is inserted right after the last note, or after the table if it is the first, so
    // it comes before a side widget that was added earlier.
    QWidget::setTabOrder(noteLabels_.empty() ? static_cast<QWidget*>(view_) : noteLabels_.back(),
                         label);
    noteLabels_.push_back(label);
  }
  for (std::size_t i = 0; i < notes.size(); ++i) {
    noteLabels_[i]->setText(toolkit::fromUtf8(notes[i].text));
    noteLabels_[i]->setToolTip(toolkit::fromUtf8(notes[i].tooltip));
  }
  notesBox_->setVisible(!notes.empty());
}

void TablePage::fitTableWidth() {
  // A hidden page needs nothing now, as showEvent() fits the width when it appears.
  if (isVisible())
    applyTableWidth();
}

int TablePage::tableWidth() const {
  const QAbstractItemModel* model = view_->model();
  if (model == nullptr)
    return 0;
  // The header's length once the view has sized its columns, else the
  // columns' hints.
  int columns = view_->horizontalHeader()->length();
  if (columns == 0) {
    // The cast is needed because sizeHintForColumn() is public in QAbstractItemView but protected
    // in QTableView.
    for (int c = 0; c < model->columnCount(); ++c)
      columns += std::max(static_cast<const QAbstractItemView*>(view_)->sizeHintForColumn(c),
                          view_->horizontalHeader()->sectionSizeHint(c));
  }
  // Room for the vertical scroll bar is counted even while it is hidden. Columns of 420 pixels, a
  // frame of 1, a bar of 16 and row titles of 30 make 420 + 2 + 16 + 30 = 468.
  int width = columns + 2 * view_->frameWidth() + view_->verticalScrollBar()->sizeHint().width();
  if (!view_->verticalHeader()->isHidden())
    width +=
        std::max(view_->verticalHeader()->width(), view_->verticalHeader()->sizeHint().width());
  return std::min(width, kWidestTable);
}

bool TablePage::eventFilter(QObject* watched, QEvent* event) {
  // After the splitter has shared out its new width.
  if (watched == splitter_ && event->type() == QEvent::Resize)
    QMetaObject::invokeMethod(this, &TablePage::applyTableWidth, Qt::QueuedConnection);
  return QWidget::eventFilter(watched, event);
}

void TablePage::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  applyTableWidth();
}

// Only ever widens the table's side, and all the way or not at all. With sides of 300 and 500 and
// 450 wanted, 350 is left for the side widget and the sizes become 450 and 350. With 300 and 400,
// only 250 would be left, less than kNarrowestSide, so nothing changes.
void TablePage::applyTableWidth() {
  const QList<int> sizes = splitter_->sizes();
  const int wanted = tableWidth();
  // Fewer than two sizes means that no side widget has been added, and the table has the whole
  // splitter.
  if (handleMoved_ || sizes.size() < 2 || sizes[0] >= wanted)
    return;
  const int total = sizes[0] + sizes[1];
  if (total - wanted >= kNarrowestSide)
    splitter_->setSizes({wanted, total - wanted});
}

QStringList TablePage::notes() const {
  QStringList texts;
  for (const QLabel* label : noteLabels_)
    texts << label->text();
  return texts;
}

}  // namespace journal_ui
