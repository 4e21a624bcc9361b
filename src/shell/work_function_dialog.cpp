// SPDX-License-Identifier: GPL-3.0-or-later
// The work-function dialog: its controls, its placement and its keys.
#include "shell/work_function_dialog.h"

#include <QKeyEvent>
#include <QListWidget>
#include <algorithm>

#include "texts/bench_texts.h"
#include "texts/metal_texts.h"
#include "toolkit/bit_btn.h"
#include "toolkit/edit.h"
#include "toolkit/fonts.h"
#include "toolkit/glyphs.h"
#include "toolkit/label.h"
#include "toolkit/qt_text.h"

namespace shell {

namespace {
constexpr int kClientWidth = 426;  // in pixels
constexpr int kClientHeight = 80;  // as designed, before the list of metals
// The list of metals and its button, under the designed row; the dialog
// grows downward to hold the list's every row, and a margin under it.
constexpr QPoint kMetalsLabelAt(8, 80);
constexpr QRect kMetalListAt(16, 102, 313, 0);
constexpr QRect kMetalButtonAt(344, 102, 75, 25);
constexpr int kBottomMargin = 10;
constexpr int kUnitGap = 6;  // from the field to its unit, in pixels
}  // namespace

WorkFunctionDialog::WorkFunctionDialog(const texts::Lexicon& lexicon, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint) {
  setObjectName("workFunctionDialog");
  setWindowTitle(toolkit::fromUtf8(texts::benchText(lexicon, texts::kDialogTitle)));
  setFont(toolkit::uiFont(11));
  setFixedSize(kClientWidth, kClientHeight);
  setModal(true);

  promptLabel = new toolkit::Label(this);
  promptLabel->setObjectName("promptLabel");
  promptLabel->setFont(toolkit::uiFont(13));
  promptLabel->move(8, 16);
  promptLabel->setText(toolkit::fromUtf8(texts::benchText(lexicon, texts::kDialogPrompt)));

  workFunctionField = new toolkit::Edit(this);
  workFunctionField->setObjectName("workFunctionField");
  workFunctionField->setGeometry(16, 40, 97, 21);
  workFunctionField->setAccessibleName(
      toolkit::fromUtf8(texts::benchText(lexicon, texts::kDialogPrompt)));
  workFunctionField->setAccessibleDescription(
      toolkit::fromUtf8(texts::benchText(lexicon, texts::kDialogUnitDescription)));

  // The unit right of the field, in the prompt's font, its text centred on
  // the field's; the field's description says it to a reader.
  unitLabel = new toolkit::Label(this);
  unitLabel->setObjectName("unitLabel");
  unitLabel->setFont(promptLabel->font());
  unitLabel->setText(toolkit::fromUtf8(texts::benchText(lexicon, texts::kDialogUnit)));
  unitLabel->move(workFunctionField->geometry().right() + 1 + kUnitGap,
                  workFunctionField->geometry().center().y() - unitLabel->height() / 2);
  unitLabel->setHiddenFromReaders(true);

  drawButton =
      new toolkit::BitBtn(toolkit::fromUtf8(texts::benchText(lexicon, texts::kDialogDraw)), this);
  drawButton->setObjectName("drawButton");
  drawButton->setGeometry(192, 32, 137, 25);
  connect(drawButton, &QPushButton::clicked, this, &QDialog::reject);

  okButton = new toolkit::BitBtn(QStringLiteral("OK"), this);
  okButton->setObjectName("okButton");
  okButton->setGlyph(toolkit::checkMarkGlyph());
  okButton->setGeometry(344, 32, 75, 25);
  okButton->setDefault(true);
  connect(okButton, &QPushButton::clicked, this, &QDialog::accept);

  metalsLabel = new toolkit::Label(this);
  metalsLabel->setObjectName("metalsLabel");
  metalsLabel->setFont(promptLabel->font());
  metalsLabel->move(kMetalsLabelAt);
  metalsLabel->setText(toolkit::fromUtf8(texts::benchText(lexicon, texts::kMetalsPrompt)));
  metalsLabel->setHiddenFromReaders(true);  // the list's name says it

  metalList = new QListWidget(this);
  metalList->setObjectName("metalList");
  metalList->setGeometry(kMetalListAt);
  metalList->setAccessibleName(toolkit::fromUtf8(texts::benchText(lexicon, texts::kMetalsPrompt)));
  for (const model::MetalEntry& entry : model::kMetals) {
    auto* item = new QListWidgetItem(
        toolkit::fromUtf8(texts::metalChoiceText(lexicon, entry.metal)), metalList);
    item->setData(Qt::UserRole, static_cast<int>(entry.metal));
  }
  metalList->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  metalList->setFixedHeight(metalList->sizeHintForRow(0) * metalList->count() +
                            2 * metalList->frameWidth());
  setFixedSize(kClientWidth, metalList->geometry().bottom() + 1 + kBottomMargin);
  metalList->installEventFilter(this);
  connect(metalList, &QListWidget::itemDoubleClicked, this, [this] { done(kMetalChosen); });

  metalButton =
      new toolkit::BitBtn(toolkit::fromUtf8(texts::benchText(lexicon, texts::kMetalsChoose)), this);
  metalButton->setObjectName("metalButton");
  metalButton->setGeometry(kMetalButtonAt);
  metalButton->setToolTip(toolkit::fromUtf8(texts::benchText(lexicon, texts::kMetalsChooseTip)));
  connect(metalButton, &QPushButton::clicked, this, [this] { done(kMetalChosen); });
  metalButton->setEnabled(false);
  connect(metalList, &QListWidget::currentRowChanged, this,
          [this](int row) { metalButton->setEnabled(row >= 0); });

  setTabOrder(workFunctionField, okButton);
  setTabOrder(okButton, drawButton);
  setTabOrder(drawButton, metalList);
  setTabOrder(metalList, metalButton);
}

void WorkFunctionDialog::done(int result) {
  chosen_.reset();
  if (result == kMetalChosen) {
    const QListWidgetItem* item = metalList->currentItem();
    if (!item)
      return;
    chosen_ = static_cast<model::Metal>(item->data(Qt::UserRole).toInt());
  }
  metalList->setCurrentRow(-1);
  QDialog::done(result);
}

bool WorkFunctionDialog::eventFilter(QObject* watched, QEvent* event) {
  // Enter in the list takes its metal, rather than OK (the default button)
  // taking the field's text.
  if (watched == metalList && event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
      done(kMetalChosen);
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

int WorkFunctionDialog::exec() {
  if (!shownBefore_) {
    // The first opening stands centred over the main window, never off the
    // desktop's top or left; later openings keep wherever it last was.
    shownBefore_ = true;
    if (const QWidget* owner = parentWidget()) {
      // The dialog is not yet shown, so its frame is taken to be as thick as
      // the main window's.
      const QRect ownerFrame = owner->frameGeometry();
      const QSize outer = size() + (ownerFrame.size() - owner->size());
      const QPoint centred(ownerFrame.x() + (ownerFrame.width() - outer.width()) / 2,
                           ownerFrame.y() + (ownerFrame.height() - outer.height()) / 2);
      move(std::max(0, centred.x()), std::max(0, centred.y()));
    }
  }
  // Every opening starts in the field, its kept text selected, ready to be
  // typed over or taken with Enter; the list has its first metal current, so
  // that a reader entering it names one and Enter takes it.
  workFunctionField->setFocus(Qt::OtherFocusReason);
  metalList->setCurrentRow(0);
  return QDialog::exec();
}

void WorkFunctionDialog::keyPressEvent(QKeyEvent* event) {
  // No button answers Esc, so it leaves the dialog open.
  if (event->key() == Qt::Key_Escape) {
    event->accept();
    return;
  }
  QDialog::keyPressEvent(event);
}

}  // namespace shell
