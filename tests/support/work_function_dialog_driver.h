// SPDX-License-Identifier: GPL-3.0-or-later
// Drives the work-function dialog from inside its modal loop, for the tests
// of the windows.
#pragma once

#include <QTimer>
#include <QtTest>
#include <functional>

#include "shell/form3.h"

namespace testing_support {

// Runs `act` on the dialog once its modal loop is running. A failed check
// inside `act` returns early; the dialog is then cancelled so that the test
// fails instead of waiting forever.
inline void whenOpen(const std::function<void(shell::TForm3*)>& act) {
  QTimer::singleShot(0, [act] {
    [&act] {
      QTRY_VERIFY(shell::Form3->isVisible());
      act(shell::Form3);
    }();
    if (shell::Form3->isVisible()) {
      QTest::qFail("the dialog was left open", __FILE__, __LINE__);
      shell::Form3->reject();
    }
  });
}

}  // namespace testing_support
