// SPDX-License-Identifier: GPL-3.0-or-later
// The dialog's table is the core's check table, cell for cell.
#include "teacher_ui/teacher_check_dialog.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <utility>
#include <vector>

#include "teacher/dump_guard.h"
#include "teacher/teacher_check.h"
#include "teacher_texts/check_text.h"
#include "teacher_texts/safe_text.h"
#include "teacher_ui/key_load.h"
#include "toolkit/application.h"
#include "toolkit/file_dialog.h"

namespace teacher_ui {

namespace {

// The widest a column of series grows before its cells wrap, in pixels.
constexpr int kWidestColumn = 360;

// The length is passed explicitly, so a NUL byte inside the text does not cut it short.
QString fromUtf8(const std::string& text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

// Sets up the dialog with an empty table and the key warning; results arrive only through
// checkWith(). The journal and file name are taken by value and moved in, so the dialog holds its
// own and can repeat the check with another key.
TeacherCheckDialog::TeacherCheckDialog(const texts::Lexicon& lexicon, journal::JournalRead journal,
                                       QString fileName, QWidget* parent)
    : QDialog(parent),
      lexicon_(lexicon),
      journal_(std::move(journal)),
      fileName_(std::move(fileName)),
      message_(new QLabel(this)),
      table_(new QTableWidget(this)),
      keyButton_(new QPushButton(tr("&Секретный ключ…"), this)) {
  setObjectName(QStringLiteral("TeacherCheckDialog"));
  setWindowTitle(tr("Проверка преподавателя"));
  message_->setObjectName(QStringLiteral("message"));
  // Wrapping also gives the label a height that depends on its width, which fitToTable() asks for.
  message_->setWordWrap(true);
  message_->setText(keyWarning() + QStringLiteral(" ") +
                    tr("Файл читается только для этой проверки и нигде не сохраняется."));
  table_->setObjectName(QStringLiteral("rows"));
  table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table_->setSelectionBehavior(QAbstractItemView::SelectRows);
  table_->verticalHeader()->hide();
  table_->setAccessibleName(tr("Итоги проверки"));
  keyButton_->setObjectName(QStringLiteral("keyButton"));
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
  // ActionRole does not close the dialog, so another key can be tried in the same window.
  buttons->addButton(keyButton_, QDialogButtonBox::ActionRole);
  // The Close button has the reject role, so it arrives as rejected().
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  connect(keyButton_, &QPushButton::clicked, this, toolkit::guarded([this] { chooseKey(); }));
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(message_);
  layout->addWidget(table_, 1);
  layout->addWidget(buttons);
  // Comes last because it reads the margins and size hints of the finished layout.
  fitToTable();
}

// Shared by the question in showTeacherCheck() and the dialog's first message, so both show the
// same wording.
QString TeacherCheckDialog::keyWarning() {
  return tr(
      "Секретный ключ преподавателя (teacher.key) должен оставаться на компьютере "
      "преподавателя: открывайте его только там, а не на компьютере, где работают "
      "студенты. Журналы класса проверяет и команда photoeffect --check.");
}

// Adds up headers, columns, rows and frames, then the space around the table. It must run again
// whenever the table or the message changes, as checkWith() does at its end.
void TeacherCheckDialog::fitToTable() {
  // As large as the table wants, within the screen at any scale.
  const QRect room = screen()->availableGeometry();
  const QMargins margins = layout()->contentsMargins();
  int width = table_->verticalHeader()->width() + 2 * table_->frameWidth();
  for (int c = 0; c < table_->columnCount(); ++c)
    width += table_->columnWidth(c);
  int height = table_->horizontalHeader()->height() + 2 * table_->frameWidth();
  for (int r = 0; r < table_->rowCount(); ++r)
    height += table_->rowHeight(r);
  // The width is settled before the height because the wrapped message's height depends on it.
  // Room for the vertical scroll bar is included even if it is not shown.
  width = std::max(
      width + margins.left() + margins.right() + table_->verticalScrollBar()->sizeHint().width(),
      480);
  height += margins.top() + margins.bottom() + message_->heightForWidth(width) +
            keyButton_->sizeHint().height() + 3 * layout()->spacing();
  // The screen limit is applied last and beats the minimum: with 200 pixels of available height
  // the dialog gets 180, not 260.
  resize(std::min(width, room.width() * 9 / 10),
         std::min(std::max(height, 260), room.height() * 9 / 10));
}

// Returns false only when no file was picked. A key that cannot be read still gives true, since
// checkWith() has then put the reason in the message.
bool TeacherCheckDialog::chooseKey() {
  const QString path =
      toolkit::askFilePath(this, toolkit::FileDialogMode::Open, tr("Секретный ключ преподавателя"),
                           QString(), tr("Секретный ключ (*.key);;Все файлы (*)"));
  if (path.isEmpty())
    return false;
  checkWith(path);
  return true;
}

// Loads the key, checks the one journal and fills the table. The old results go first, so a key
// that fails does not leave an earlier key's verdicts beside its error.
void TeacherCheckDialog::checkWith(const QString& path) {
  // clear() removes items and headers but keeps the dimensions, so both counts are set to zero as
  // well.
  table_->clear();
  table_->setRowCount(0);
  table_->setColumnCount(0);
  teacher::CheckTable table;
  const teacher::CheckThresholds thresholds;
  // The key in memory: none of it in a core dump from here on.
  teacher::forbidCoreDumps();
  SecretKeyLoad load = loadSecretKey(lexicon_, path);
  if (!load.key) {
    message_->setText(load.error);
    return;
  }
  {
    // The check works on lists matched by index: one journal, one file name and one empty read
    // error, all at index 0.
    const std::vector<journal::JournalRead> journals{journal_};
    table = teacher::checkTable(lexicon_, teacher::checkJournals(journals, *load.key, thresholds),
                                {fileName_.toStdString()}, {""}, thresholds);
  }
  // The table holds only text by now, so the key can go before the widgets are filled and does not
  // stay until the function returns. load.warning is untouched and is used below.
  load.key.reset();  // wiped
  // One column per series and a line per cell of the check's table, so that
  // every cell shows at any width: a journal has a few series, the check many
  // cells.
  table_->setRowCount(static_cast<int>(table.header.size()));
  table_->setColumnCount(static_cast<int>(table.rows.size()));
  QStringList titles;
  for (const std::string& title : table.header)
    titles << fromUtf8(title);
  table_->setVerticalHeaderLabels(titles);
  QStringList series;
  for (const std::vector<std::string>& row : table.rows) {
    // A row with an empty series cell is headed as the journal itself, the others by their series
    // number.
    const std::string& number = row[teacher::columnIndex(teacher::Column::kSeries)];
    series << (number.empty() ? tr("журнал") : tr("серия %1").arg(fromUtf8(number)));
  }
  table_->setHorizontalHeaderLabels(series);
  table_->verticalHeader()->show();
  for (std::size_t r = 0; r < table.rows.size(); ++r) {
    // Row and column swap here: cell 3 of check row 1 lands in table row 3, column 1. The table
    // takes ownership of each item. Cells may hold students' text, so control characters are
    // escaped first.
    for (std::size_t c = 0; c < table.rows[r].size(); ++c)
      table_->setItem(static_cast<int>(c), static_cast<int>(r),
                      new QTableWidgetItem(fromUtf8(teacher::escapeControls(table.rows[r][c]))));
  }
  table_->setWordWrap(true);
  // The order matters: columns take their natural width, are then capped, so 600 becomes 360, and
  // only then are the rows measured, because a narrower column wraps into more lines.
  table_->resizeColumnsToContents();
  for (int c = 0; c < table_->columnCount(); ++c)
    table_->setColumnWidth(c, std::min(table_->columnWidth(c), kWidestColumn));
  table_->resizeRowsToContents();
  QString text = fromUtf8(teacher::thresholdsText(lexicon_, thresholds)) + QStringLiteral(".");
  if (!load.warning.isEmpty())
    text += QStringLiteral("\n") + load.warning;
  message_->setText(text);
  // The message and the table both have new sizes by now, so the window is fitted again.
  fitToTable();
}

// Asks for confirmation, then for the key file, and opens the dialog only after a file was picked.
// Cancelling at either step shows no dialog; an unreadable key does open it, with the error as its
// message.
void showTeacherCheck(const texts::Lexicon& lexicon, QWidget* parent,
                      const journal::JournalRead& journal, const QString& fileName) {
  QMessageBox ask(QMessageBox::Warning, TeacherCheckDialog::tr("Проверка преподавателя"),
                  TeacherCheckDialog::keyWarning(), QMessageBox::NoButton, parent);
  ask.setObjectName(QStringLiteral("teacherKeyWarning"));
  QPushButton* choose =
      ask.addButton(TeacherCheckDialog::tr("&Выбрать ключ…"), QMessageBox::AcceptRole);
  ask.addButton(QMessageBox::Cancel);
  // With Cancel as the default, pressing Enter does not lead on to the key.
  ask.setDefaultButton(QMessageBox::Cancel);
  ask.exec();
  // Comparing the clicked button also covers a box dismissed with Escape, which counts as not
  // choosing.
  if (ask.clickedButton() != choose)
    return;
  TeacherCheckDialog dialog(lexicon, journal, fileName, parent);
  if (dialog.chooseKey())
    dialog.exec();
}

}  // namespace teacher_ui
