// SPDX-License-Identifier: GPL-3.0-or-later
// The dialog's table is the core's check table, cell for cell.
#include "teacher_ui/teacher_check_dialog.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <utility>
#include <vector>

#include "teacher/teacher_check.h"
#include "teacher_texts/check_text.h"
#include "teacher_ui/key_load.h"
#include "toolkit/application.h"
#include "toolkit/file_dialog.h"

namespace teacher_ui {

namespace {

QString fromUtf8(const std::string& text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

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
  message_->setWordWrap(true);
  message_->setText(
      tr("Выберите файл секретного ключа преподавателя (teacher.key). "
         "Он читается только для этой проверки и нигде не "
         "сохраняется."));
  table_->setObjectName(QStringLiteral("rows"));
  table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table_->setSelectionBehavior(QAbstractItemView::SelectRows);
  table_->verticalHeader()->hide();
  table_->setAccessibleName(tr("Итоги проверки"));
  keyButton_->setObjectName(QStringLiteral("keyButton"));
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
  buttons->addButton(keyButton_, QDialogButtonBox::ActionRole);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  connect(keyButton_, &QPushButton::clicked, this, toolkit::guarded([this] { chooseKey(); }));
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(message_);
  layout->addWidget(table_, 1);
  layout->addWidget(buttons);
  // Wide enough for the rows of a few series, within the screen at any scale.
  const QRect room = screen()->availableGeometry();
  resize(std::min(960, room.width() * 9 / 10), std::min(300, room.height() * 8 / 10));
}

bool TeacherCheckDialog::chooseKey() {
  const QString path =
      toolkit::askFilePath(this, toolkit::FileDialogMode::Open, tr("Секретный ключ преподавателя"),
                           QString(), tr("Секретный ключ (*.key);;Все файлы (*)"));
  if (path.isEmpty())
    return false;
  checkWith(path);
  return true;
}

void TeacherCheckDialog::checkWith(const QString& path) {
  table_->clear();
  table_->setRowCount(0);
  table_->setColumnCount(0);
  teacher::CheckTable table;
  teacher::CheckThresholds thresholds;
  {
    const SecretKeyLoad load = loadSecretKey(lexicon_, path);
    if (!load.key) {
      message_->setText(load.error);
      return;
    }
    const std::vector<journal::JournalRead> journals{journal_};
    table = teacher::checkTable(lexicon_, teacher::checkJournals(journals, *load.key, thresholds),
                                {fileName_.toStdString()}, {""});
  }
  table_->setColumnCount(static_cast<int>(table.header.size()));
  QStringList header;
  for (const std::string& cell : table.header)
    header << fromUtf8(cell);
  table_->setHorizontalHeaderLabels(header);
  table_->setRowCount(static_cast<int>(table.rows.size()));
  for (std::size_t r = 0; r < table.rows.size(); ++r) {
    for (std::size_t c = 0; c < table.rows[r].size(); ++c)
      table_->setItem(static_cast<int>(r), static_cast<int>(c),
                      new QTableWidgetItem(fromUtf8(table.rows[r][c])));
  }
  table_->resizeColumnsToContents();
  message_->setText(fromUtf8(teacher::thresholdsText(lexicon_, thresholds)) + QStringLiteral("."));
}

void showTeacherCheck(const texts::Lexicon& lexicon, QWidget* parent,
                      const journal::JournalRead& journal, const QString& fileName) {
  TeacherCheckDialog dialog(lexicon, journal, fileName, parent);
  if (dialog.chooseKey())
    dialog.exec();
}

}  // namespace teacher_ui
