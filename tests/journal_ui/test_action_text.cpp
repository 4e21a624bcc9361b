// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of what the journal window says after a delete, an undo and a redo.
#include <QtTest>

#include "journal_ui/action_text.h"

using Numbers = std::vector<std::int64_t>;
// Makes the vector a type that QVariant can hold, which is how a QTest data column carries it to
// QFETCH.
Q_DECLARE_METATYPE(Numbers)

class TestActionText : public QObject {
  Q_OBJECT

 private slots:
  void numbers_data() {
    QTest::addColumn<Numbers>("numbers");
    QTest::addColumn<QString>("text");
    QTest::newRow("one") << Numbers{7} << "7";
    QTest::newRow("two apart") << Numbers{5, 3} << "3, 5";
    QTest::newRow("a pair in a row stays two") << Numbers{3, 4} << "3, 4";
    // The input is unsorted: in order it holds 1 to 6, then 9, then 12 to 14. Three in a row are
    // enough for a dash, while the pair 3, 4 above stays two numbers.
    QTest::newRow("runs of three and more")
        << Numbers{9, 1, 2, 3, 4, 5, 6, 12, 13, 14} << "1–6, 9, 12–14";
    QTest::newRow("repeats once") << Numbers{2, 2, 3} << "2, 3";
  }
  void numbers() {
    QFETCH(Numbers, numbers);
    QTEST(journal_ui::numbersText(numbers), "text");
  }

  void sentences_data() {
    QTest::addColumn<QString>("said");
    QTest::addColumn<QString>("expected");
    using journal_ui::deletedText;
    using journal_ui::redoneText;
    using journal_ui::undoneText;
    QTest::newRow("one deleted") << deletedText({7}) << "Удалена точка 7";
    QTest::newRow("several deleted") << deletedText({3, 5}) << "Удалены точки 3, 5";
    QTest::newRow("none deleted") << deletedText({}) << "";
    // The numbers that came back stand first and those that went stand second, for undo and redo
    // alike: {7}, {} undoes a delete, {}, {8} undoes a record.
    QTest::newRow("undo of a delete") << undoneText({7}, {}) << "Отменено: удаление точки 7";
    QTest::newRow("undo of a clear")
        << undoneText({1, 2, 3, 4}, {}) << "Отменено: удаление точек 1–4";
    QTest::newRow("undo of a record") << undoneText({}, {8}) << "Отменено: запись точки 8";
    QTest::newRow("redo of a delete") << redoneText({}, {3, 5}) << "Повторено: удаление точек 3, 5";
    QTest::newRow("redo of a record") << redoneText({8}, {}) << "Повторено: запись точки 8";
  }
  void sentences() {
    QFETCH(QString, said);
    QTEST(said, "expected");
  }

  void numbersGone() {
    QCOMPARE(journal_ui::numbersGone({1, 2, 3, 5}, {1, 3}), (Numbers{2, 5}));
    QCOMPARE(journal_ui::numbersGone({1, 3}, {1, 2, 3}), Numbers{});
  }
};

QTEST_MAIN(TestActionText)
#include "test_action_text.moc"
