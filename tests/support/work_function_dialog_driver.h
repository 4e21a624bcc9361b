// SPDX-License-Identifier: GPL-3.0-or-later
// Drives the work-function dialog from inside its modal loop, for the tests
// of the windows.
#pragma once

#include <QTimer>
#include <QtTest>
#include <functional>

#include "shell/work_function_dialog.h"

namespace testing_support {

// Runs `act` on `dialog` once its modal loop is running. A failed check
// inside `act` returns early; the dialog is then cancelled so that the test
// fails instead of waiting forever.
inline void whenOpen(shell::WorkFunctionDialog* dialog,
                     const std::function<void(shell::WorkFunctionDialog*)>& act) {
  QTimer::singleShot(0, [dialog, act] {
    [dialog, &act] {
      QTRY_VERIFY(dialog->isVisible());
      act(dialog);
    }();
    if (dialog->isVisible()) {
      QTest::qFail("the dialog was left open", __FILE__, __LINE__);
      dialog->reject();
    }
  });
}

}  // namespace testing_support
