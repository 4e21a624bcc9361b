// SPDX-License-Identifier: GPL-3.0-or-later
// The work-function dialog: its controls, its placement and its keys.
#include "shell/form3.h"

#include <QKeyEvent>
#include <algorithm>

#include "toolkit/bit_btn.h"
#include "toolkit/edit.h"
#include "toolkit/fonts.h"
#include "toolkit/glyphs.h"
#include "toolkit/label.h"

namespace shell {

TForm3* Form3 = nullptr;

namespace {
constexpr int kClientWidth = 426;  // in pixels
constexpr int kClientHeight = 80;
}  // namespace

TForm3::TForm3(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint) {
  setObjectName("Form3");
  setWindowTitle(QStringLiteral("Ввод данных -- работа выхода"));
  setFont(toolkit::uiFont(11));
  setFixedSize(kClientWidth, kClientHeight);
  setModal(true);

  Label1 = new toolkit::Label(this);
  Label1->setObjectName("Label1");
  Label1->setFont(toolkit::uiFont(13));
  Label1->move(8, 16);
  Label1->setText(QStringLiteral("Задайте работу выхода:"));

  Edit1 = new toolkit::Edit(this);
  Edit1->setObjectName("Edit1");
  Edit1->setGeometry(16, 40, 97, 21);
  Edit1->setAccessibleName(QStringLiteral("Задайте работу выхода:"));

  BitBtn2 = new toolkit::BitBtn(QStringLiteral("задать автоматически"), this);
  BitBtn2->setObjectName("BitBtn2");
  BitBtn2->setGeometry(192, 32, 137, 25);
  connect(BitBtn2, &QPushButton::clicked, this, &QDialog::reject);

  BitBtn1 = new toolkit::BitBtn(QStringLiteral("OK"), this);
  BitBtn1->setObjectName("BitBtn1");
  BitBtn1->setGlyph(toolkit::checkMarkGlyph());
  BitBtn1->setGeometry(344, 32, 75, 25);
  BitBtn1->setDefault(true);
  connect(BitBtn1, &QPushButton::clicked, this, &QDialog::accept);

  setTabOrder(Edit1, BitBtn1);
  setTabOrder(BitBtn1, BitBtn2);
}

int TForm3::exec() {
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
  Edit1->setFocus(Qt::OtherFocusReason);
  return QDialog::exec();
}

void TForm3::keyPressEvent(QKeyEvent* event) {
  // No button answers Esc, so it leaves the dialog open.
  if (event->key() == Qt::Key_Escape) {
    event->accept();
    return;
  }
  QDialog::keyPressEvent(event);
}

}  // namespace shell
