// SPDX-License-Identifier: GPL-3.0-or-later
// The application object with the standard error box: an exception that escapes a handler is shown
// and the event loop goes on.
#pragma once

#include <QApplication>
#include <QString>
#include <concepts>
#include <functional>
#include <utility>

namespace toolkit {

// Shows `message` in a critical message box titled with the application's
// display name and waits until it is closed. While one box is open, further
// errors are not shown, so that a handler that fails on every tick cannot
// pile box upon box.
void showErrorBox(const QString& message);

// Shows the exception being handled (call it only inside a catch block): its
// what() for a std::exception, a fixed text for anything else.
void showCurrentException();

// The application object. notify() catches whatever an event handler throws,
// shows it in the error box and carries on with the event loop.
class Application : public QApplication {
  Q_OBJECT

 public:
  Application(int& argc, char** argv);
  ~Application() override;

  bool notify(QObject* receiver, QEvent* event) override;
};

// Wraps a slot so that an exception it throws is caught right there and shown
// in the error box, never unwinding through the signal's emission. The
// wrapper takes the signal's arguments that `f` accepts.
template <class F>
auto guarded(F f) {
  return [f = std::move(f)]<class... Args>(
             Args && ... args) mutable -> void requires std::invocable<F&, Args&&...> {
    try {
      std::invoke(f, std::forward<Args>(args)...);
    } catch (...) {
      showCurrentException();
    }
  };
}

}  // namespace toolkit
