// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of what a screen reader reads in our plain controls: the text of labels and static texts in
// the lines and places they are painted, panels as named groups that leave hidden decoration out,
// and the picture as a named graphic.
#include <QAccessible>
#include <QtTest>

#include "toolkit/accessibility.h"
#include "toolkit/fonts.h"
#include "toolkit/label.h"
#include "toolkit/panel.h"
#include "toolkit/picture_control.h"
#include "toolkit/static_text.h"

namespace {

// The text's lines as the reader walks them, line after line.
QStringList linesOf(QAccessibleTextInterface* text) {
  QStringList lines;
  int offset = 0;
  while (offset < text->characterCount()) {
    int start = -1;
    int end = -1;
    lines << text->textAtOffset(offset, QAccessible::LineBoundary, &start, &end);
    if (start != offset || end <= start)
      return lines << QStringLiteral("<stuck at %1>").arg(offset);
    offset = end;
  }
  return lines;
}

// The box around the dark pixels of `w` as painted, in global coordinates.
QRect inkOf(QWidget* w) {
  const QImage shot = w->grab().toImage();
  QRect ink;
  for (int y = 0; y < shot.height(); ++y)
    for (int x = 0; x < shot.width(); ++x)
      if (qGray(shot.pixel(x, y)) < 96)
        ink |= QRect(x, y, 1, 1);
  return ink.translated(w->mapToGlobal(QPoint(0, 0)));
}

}  // namespace

class TestReadableControls : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { toolkit::installAccessibility(); }

  // The text as lines where they are painted: every character has the
  // rectangle it is painted in and is found again at its centre, and the
  // lines together hold the whole text.
  void textInPaintedLines_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("wrapped");
    const QString step4 = QStringLiteral(
        "Теперь фототок равен фототоку насыщения. Если фототок насыщения окажется равным нулю, "
        "увеличьте частоту падающего света, пока не появится отличное от нуля значение тока "
        "насыщения.");
    QTest::newRow("guide box, wrapped over lines") << "guide" << step4 << true;
    QTest::newRow("guide box, one line") << "guide" << QStringLiteral("ЗАДАНИЕ 1-2") << false;
    QTest::newRow("readout centred across") << "readout" << QStringLiteral("-5,00 вольт") << false;
    QTest::newRow("photon-energy box centred down") << "box" << QStringLiteral("1,241") << false;
  }

  void textInPaintedLines() {
    QFETCH(QString, kind);
    QFETCH(QString, text);
    QFETCH(bool, wrapped);
    QWidget ground;
    ground.resize(500, 200);
    toolkit::TextControl* control = nullptr;
    if (kind == u"guide") {
      auto* box = new toolkit::StaticText(&ground);
      box->setGeometry(10, 10, 408, 65);
      box->setFillColor(Qt::yellow);
      box->setWordWrap(true);
      box->setFont(toolkit::uiFont(13));
      box->setContentsMargins(3, 2, 3, 2);
      control = box;
    } else if (kind == u"readout") {
      control = new toolkit::Label(&ground);
      control->setAlignment(Qt::AlignHCenter);
      control->setGeometry(40, 40, 160, 30);
    } else {
      auto* box = new toolkit::StaticText(&ground);
      box->setGeometry(15, 84, 120, 40);
      box->setBorder(toolkit::StaticText::Border::Sunken);
      box->setFillColor(Qt::white);
      box->setFont(toolkit::uiFont(16, true));
      box->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
      box->setContentsMargins(2, 0, 2, 0);
      control = box;
    }
    control->setText(text);
    ground.show();
    QVERIFY(QTest::qWaitForWindowExposed(&ground));

    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(control);
    QVERIFY(face && face->isValid());
    QCOMPARE(face->role(), QAccessible::StaticText);
    QCOMPARE(face->text(QAccessible::Name), text);
    QVERIFY(!face->state().invisible);
    QAccessibleTextInterface* readable = face->textInterface();
    QVERIFY(readable);
    QCOMPARE(readable->characterCount(), text.size());
    QCOMPARE(readable->text(0, readable->characterCount()), text);

    const QStringList lines = linesOf(readable);
    QCOMPARE(lines.join(QString()), text);
    QCOMPARE(lines.size() > 1, wrapped);
    if (wrapped) {
      int start = -1;
      int end = -1;
      QCOMPARE(readable->textAfterOffset(0, QAccessible::LineBoundary, &start, &end), lines[1]);
      QCOMPARE(readable->textBeforeOffset(start, QAccessible::LineBoundary, &start, &end),
               lines[0]);
      QCOMPARE(start, 0);
    }

    QRect painted;
    for (int i = 0; i < text.size(); ++i) {
      const QRect r = readable->characterRect(i);
      // A space where a line breaks takes no room.
      if (text[i].isSpace())
        continue;
      QVERIFY2(!r.isEmpty(), qPrintable(QString::number(i)));
      painted |= r;
      QCOMPARE(readable->offsetAtPoint(r.center()), i);
    }
    const QRect ink = inkOf(control);
    QVERIFY2(painted.adjusted(-2, -2, 2, 2).contains(ink),
             qPrintable(QStringLiteral("ink %1,%2 %3x%4 outside the characters %5,%6 %7x%8")
                            .arg(ink.x())
                            .arg(ink.y())
                            .arg(ink.width())
                            .arg(ink.height())
                            .arg(painted.x())
                            .arg(painted.y())
                            .arg(painted.width())
                            .arg(painted.height())));
    QVERIFY(ink.width() * 10 > painted.width() * 8);
    QVERIFY(ink.height() * 10 > painted.height() * 5);
  }

  // A caption hidden from readers is no object to them, and its panel lists
  // the others with no gap; shown again, it is back in its place.
  void panelLeavesOutHiddenDecoration() {
    toolkit::Panel panel;
    panel.setAccessibleName(QStringLiteral("Управление"));
    auto* caption = new toolkit::StaticText(&panel);
    caption->setText(QStringLiteral("Частота"));
    auto* unit = new toolkit::StaticText(&panel);
    unit->setText(QStringLiteral("ТГц"));
    auto* readout = new toolkit::Label(&panel);
    readout->setText(QStringLiteral("1,241"));

    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(&panel);
    QVERIFY(face);
    QCOMPARE(face->role(), QAccessible::Grouping);
    QCOMPARE(face->text(QAccessible::Name), QStringLiteral("Управление"));
    QCOMPARE(face->childCount(), 3);

    caption->setHiddenFromReaders(true);
    unit->setHiddenFromReaders(true);
    QVERIFY(!QAccessible::queryAccessibleInterface(caption)->isValid());
    QCOMPARE(face->childCount(), 1);
    QAccessibleInterface* shown = QAccessible::queryAccessibleInterface(readout);
    QCOMPARE(face->child(0), shown);
    QCOMPARE(face->indexOfChild(shown), 0);
    QCOMPARE(face->indexOfChild(QAccessible::queryAccessibleInterface(unit)), -1);

    unit->setHiddenFromReaders(false);
    QCOMPARE(face->childCount(), 2);
    QCOMPARE(face->child(0)->object(), unit);
    QCOMPARE(face->indexOfChild(shown), 1);
  }

  void pictureIsANamedGraphic() {
    toolkit::PictureControl picture;
    picture.setAccessibleName(QStringLiteral("Установка"));
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(&picture);
    QVERIFY(face && face->isValid());
    QCOMPARE(face->role(), QAccessible::Graphic);
    QCOMPARE(face->text(QAccessible::Name), QStringLiteral("Установка"));
  }
};

QTEST_MAIN(TestReadableControls)
#include "test_readable_controls.moc"
