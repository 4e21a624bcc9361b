// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of what a screen reader hears of a status bar, ours and Qt's own:
// the role of a status bar named by the message it shows, and a change of
// name told at each new message, so that a reader's "read the status bar"
// command says the message that is only painted.
#include <QAccessible>
#include <QLabel>
#include <QMainWindow>
#include <QStatusBar>
#include <QtTest>
#include <memory>

#include "accessibility_recorder.h"
#include "toolkit/accessibility.h"
#include "toolkit/status_bar.h"

class TestStatusBarAccessible : public QObject {
  Q_OBJECT

  std::unique_ptr<QMainWindow> window;
  QStatusBar* bar = nullptr;

 private slots:
  void initTestCase() { toolkit::installAccessibility(); }

  void init() {
    QFETCH(bool, ours);
    window = std::make_unique<QMainWindow>();
    if (ours) {
      window->setStatusBar(new toolkit::StatusBar);
    } else {
      window->statusBar()->addPermanentWidget(
          new QLabel(QStringLiteral("Файл журнала: 1.journal")));
    }
    bar = window->statusBar();
    bar->setAccessibleName(QStringLiteral("Строка состояния"));
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
  }
  void cleanup() { window.reset(); }

  void namedByItsMessage_data() { bars(); }
  void namedByItsMessage() {
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(bar);
    QVERIFY(face && face->isValid());
    QCOMPARE(face->role(), QAccessible::StatusBar);
    QCOMPARE(face->text(QAccessible::Name), QStringLiteral("Строка состояния"));
    bar->showMessage(QStringLiteral("Ctrl+R — записать показания, Ctrl+J — журнал"));
    QCOMPARE(face->text(QAccessible::Name),
             QStringLiteral("Ctrl+R — записать показания, Ctrl+J — журнал"));
    bar->clearMessage();
    QCOMPARE(face->text(QAccessible::Name), QStringLiteral("Строка состояния"));
    // The reader goes on to the bar's widgets: a label of the window's keeps
    // its own text.
    for (int i = 0; i < face->childCount(); ++i)
      QVERIFY(face->child(i)->role() != QAccessible::StatusBar);
  }

  // Each message is one change of name with the message as the name, told
  // before any reader asked for the bar; one that times out tells the bar's
  // name back.
  void eachMessageIsToldAsItsName_data() { bars(); }
  void eachMessageIsToldAsItsName() {
    if (!AccessibilityRecorder::available())
      QSKIP("this platform has no accessibility");
    AccessibilityRecorder recorder;
    bar->showMessage(QStringLiteral("Записано: точка 11 (серия 1)"));
    bar->showMessage(QStringLiteral("Записано: точка 12 (серия 1)"));
    bar->showMessage(QStringLiteral("Отчёт записан в /tmp/отчёт.pdf"), 50);
    QCOMPARE(
        recorder.about(bar, {QAccessible::NameChanged}),
        (QStringList{"name 'Записано: точка 11 (серия 1)'", "name 'Записано: точка 12 (серия 1)'",
                     "name 'Отчёт записан в /tmp/отчёт.pdf'"}));
    QTRY_COMPARE(recorder.about(bar, {QAccessible::NameChanged}).size(), 4);
    QCOMPARE(recorder.about(bar, {QAccessible::NameChanged}).last(),
             QStringLiteral("name 'Строка состояния'"));
  }

 private:
  static void bars() {
    QTest::addColumn<bool>("ours");
    QTest::newRow("the main window's") << true;
    QTest::newRow("Qt's, as the journal window's") << false;
  }
};

QTEST_MAIN(TestStatusBarAccessible)
#include "test_status_bar_accessible.moc"
