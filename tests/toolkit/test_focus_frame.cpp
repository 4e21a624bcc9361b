// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of the focus frame: it follows the keyboard focus round the right control and stands out
// from every panel colour.
#include <QAccessible>
#include <QApplication>
#include <QLineEdit>
#include <QRadioButton>
#include <QtTest>

#include "toolkit/accessibility.h"
#include "toolkit/bit_btn.h"
#include "toolkit/focus_frame.h"
#include "toolkit/radio_group.h"
#include "toolkit/spin_edit.h"

using toolkit::FocusFrame;

class TestFocusFrame : public QObject {
  Q_OBJECT

  QWidget* window = nullptr;
  QWidget* panel = nullptr;
  toolkit::SpinEdit* spin = nullptr;
  toolkit::RadioGroup* group = nullptr;
  toolkit::BitBtn* button = nullptr;

  QWidget* control(const QString& kind) const {
    if (kind == u"spin edit")
      return spin;
    if (kind == u"radio item")
      return group->item(1);
    return button;
  }

  QWidget* focusTarget(const QString& kind) const {
    return kind == u"spin edit" ? spin->editor() : control(kind);
  }

 private slots:
  void initTestCase() { toolkit::installAccessibility(); }

  void init() {
    window = new QWidget;
    window->resize(300, 200);
    // The controls stand on a panel of the colour under test, clear of its
    // edges, as on the bench's panels.
    panel = new QWidget(window);
    panel->setGeometry(0, 0, 300, 200);
    panel->setAutoFillBackground(true);
    spin = new toolkit::SpinEdit(panel);
    spin->setGeometry(16, 16, 73, 30);
    group =
        new toolkit::RadioGroup(QStringLiteral("Источник света"),
                                {QStringLiteral("включено"), QStringLiteral("выключено")}, panel);
    group->setGeometry(16, 60, 177, 73);
    group->setItemIndex(1);
    button = new toolkit::BitBtn(QStringLiteral("Задать работу выхода"), panel);
    button->setGeometry(16, 150, 177, 40);
    window->show();
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));
  }

  void cleanup() {
    delete window;
    window = nullptr;
  }

  void followsTheFocus_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QColor>("background");
    const QList<QPair<QString, QColor>> backgrounds = {
        {"button face", QApplication::palette().color(QPalette::Button)},
        {"yellow", QColor(255, 255, 0)},
        {"white", QColor(255, 255, 255)}};
    for (const QString kind : {"spin edit", "radio item", "button"}) {
      for (const auto& background : backgrounds) {
        const QString row = kind + QStringLiteral(" on ") + background.first;
        QTest::newRow(qPrintable(row)) << kind << background.second;
      }
    }
  }

  // The ring surrounds the control kMargin pixels out, in its own colour,
  // which lies far from the panel's colour; the control's own drawing is
  // left alone.
  void followsTheFocus() {
    QFETCH(QString, kind);
    QFETCH(QColor, background);
    QPalette palette = panel->palette();
    palette.setColor(QPalette::Window, background);
    panel->setPalette(palette);

    focusTarget(kind)->setFocus(Qt::TabFocusReason);
    QVERIFY(focusTarget(kind)->hasFocus());
    FocusFrame* frame = toolkit::currentFocusFrame();
    QVERIFY(frame);
    QWidget* framed = control(kind);
    QCOMPARE(frame->widget(), framed);
    QTRY_VERIFY(frame->isVisible());
    const QRect around = QRect(framed->mapTo(window, QPoint(0, 0)), framed->size())
                             .adjusted(-FocusFrame::kMargin, -FocusFrame::kMargin,
                                       FocusFrame::kMargin, FocusFrame::kMargin);
    QCOMPARE(QRect(frame->mapTo(window, QPoint(0, 0)), frame->size()), around);

    const QImage shot = window->grab().toImage();
    const auto distance = [](QColor a, QColor b) {
      return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) +
             std::abs(a.blue() - b.blue());
    };
    // Mid-way along each side of the ring, inside its dark band.
    const int in = FocusFrame::kWidth / 2;
    const QPoint centre = around.center();
    for (const QPoint at :
         {QPoint(centre.x(), around.top() + in), QPoint(centre.x(), around.bottom() - in),
          QPoint(around.left() + in, centre.y()), QPoint(around.right() - in, centre.y())}) {
      const QColor seen = shot.pixelColor(at);
      QCOMPARE(seen, FocusFrame::kColor);
      QVERIFY2(distance(seen, background) > 300,
               qPrintable(QStringLiteral("at %1,%2").arg(at.x()).arg(at.y())));
    }
  }

  void hidesWhenNoControlHasTheFocus() {
    spin->editor()->setFocus(Qt::TabFocusReason);
    FocusFrame* frame = toolkit::currentFocusFrame();
    QVERIFY(frame);
    spin->editor()->clearFocus();
    QVERIFY(!frame->widget());
    QVERIFY(!frame->isVisible());
  }

  // The frame is decoration: no object to a reader, and not in its panel's
  // accessible children.
  void isNoAccessibleObject() {
    button->setFocus(Qt::TabFocusReason);
    FocusFrame* frame = toolkit::currentFocusFrame();
    QVERIFY(frame);
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(frame);
    QVERIFY(!face || !face->isValid());
    QAccessibleInterface* parent = QAccessible::queryAccessibleInterface(panel);
    for (int i = 0; i < parent->childCount(); ++i)
      QVERIFY(parent->child(i)->object() != frame);
  }
};

QTEST_MAIN(TestFocusFrame)
#include "test_focus_frame.moc"
