// SPDX-License-Identifier: GPL-3.0-or-later
// Catches the exceptions that escape event handlers and shows them in the standard error box.
#include "toolkit/application.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <exception>

namespace toolkit {

namespace {

// Stops exceptions at the edge of event delivery: notify() catches them, showCurrentException()
// finds their text and showErrorBox() displays it. The flag is needed because the modal box runs
// its own event loop, in which further handlers can fail; their messages are dropped until the box
// closes.
bool boxShowing = false;

}  // namespace

void showErrorBox(const QString& message) {
  if (boxShowing)
    return;
  boxShowing = true;
  QMessageBox::critical(QApplication::activeWindow(), QGuiApplication::applicationDisplayName(),
                        message);
  boxShowing = false;
}

void showCurrentException() {
  try {
    // Rethrows the exception being handled to sort it by type; with none in flight this ends the
    // program through std::terminate.
    throw;
  } catch (const std::exception& error) {
    showErrorBox(QString::fromUtf8(error.what()));
  } catch (...) {
    showErrorBox(QCoreApplication::translate("toolkit::Application", "Неизвестная ошибка."));
  }
}

Application::Application(int& argc, char** argv) : QApplication(argc, argv) {}

Application::~Application() = default;

bool Application::notify(QObject* receiver, QEvent* event) {
  try {
    return QApplication::notify(receiver, event);
  } catch (...) {
    showCurrentException();
    return false;
  }
}

}  // namespace toolkit
