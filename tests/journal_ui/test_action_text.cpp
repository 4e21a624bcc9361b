// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of the points an undo or a redo brought back or took away.
#include <QtTest>

#include "journal_ui/action_text.h"

using Numbers = std::vector<std::int64_t>;

class TestActionText : public QObject {
  Q_OBJECT

 private slots:
  void numbersGone() {
    QCOMPARE(journal_ui::numbersGone({1, 2, 3, 5}, {1, 3}), (Numbers{2, 5}));
    QCOMPARE(journal_ui::numbersGone({1, 3}, {1, 2, 3}), Numbers{});
  }
};

QTEST_MAIN(TestActionText)
#include "test_action_text.moc"
