// SPDX-License-Identifier: GPL-3.0-or-later
// Answers the modal dialog a command opens: a file dialog given a path, a
// message box given a button, each as soon as it is on the screen.
#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QTimer>
#include <functional>
#include <memory>

namespace journal_ui_test {

// Calls `act` with the next modal dialog once it is shown; polls the event
// loop until then.
inline void whenModal(std::function<void(QWidget*)> act) {
  auto* timer = new QTimer;
  timer->setInterval(10);
  QObject::connect(timer, &QTimer::timeout, [timer, act = std::move(act)] {
    QWidget* modal = QApplication::activeModalWidget();
    if (modal == nullptr || !modal->isVisible())
      return;
    timer->stop();
    timer->deleteLater();
    act(modal);
  });
  timer->start();
}

// Chooses `path` in the next file dialog.
inline void chooseFile(const QString& path) {
  whenModal([path](QWidget* modal) {
    auto* dialog = qobject_cast<QFileDialog*>(modal);
    if (dialog == nullptr) {
      modal->close();
      return;
    }
    // Typed into the name field, as a user would: selectFile() depends on
    // the dialog's folder listing, which it loads in the background.
    auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    if (name == nullptr) {
      dialog->reject();
      return;
    }
    name->setText(path);
    QMetaObject::invokeMethod(dialog, "accept");
  });
}

// Accepts (OK, Yes, "Очистить") or refuses ("Отмена", No) the next message
// box and keeps its text in `*text`.
inline void answer(bool accept, std::shared_ptr<QString> text = {}) {
  whenModal([accept, text](QWidget* modal) {
    auto* box = qobject_cast<QMessageBox*>(modal);
    if (box == nullptr) {
      modal->close();
      return;
    }
    if (text)
      *text = box->text();
    for (QAbstractButton* b : box->buttons()) {
      const QMessageBox::ButtonRole role = box->buttonRole(b);
      const bool yes = role == QMessageBox::AcceptRole || role == QMessageBox::YesRole;
      const bool no = role == QMessageBox::RejectRole || role == QMessageBox::NoRole;
      if ((accept && yes) || (!accept && no)) {
        b->click();
        return;
      }
    }
    box->close();
  });
}

}  // namespace journal_ui_test
