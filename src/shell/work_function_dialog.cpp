// SPDX-License-Identifier: GPL-3.0-or-later
// The work-function dialog: its controls, its placement and its keys.
#include "shell/work_function_dialog.h"

#include <QKeyEvent>
#include <algorithm>

#include "texts/bench_texts.h"
#include "toolkit/bit_btn.h"
#include "toolkit/edit.h"
#include "toolkit/fonts.h"
#include "toolkit/glyphs.h"
#include "toolkit/label.h"
#include "toolkit/qt_text.h"

namespace shell {

namespace {
constexpr int kClientWidth = 426;  // in pixels
constexpr int kClientHeight = 80;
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

  setTabOrder(workFunctionField, okButton);
  setTabOrder(okButton, drawButton);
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
  // typed over or taken with Enter.
  workFunctionField->setFocus(Qt::OtherFocusReason);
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
