// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of the announcer as a screen reader meets it: a notification named by each message, shown
// to the reader and never on the screen, with the focus left where it was.
#include <QAccessible>
#include <QLineEdit>
#include <QVBoxLayout>
#include <QtTest>

#include "accessibility_recorder.h"
#include "toolkit/accessibility.h"
#include "toolkit/announcer.h"

namespace {

class BenchWindow : public QWidget {
  Q_OBJECT

 public:
  using QWidget::QWidget;
};

}  // namespace

class TestAnnouncer : public QObject {
  Q_OBJECT

  std::unique_ptr<BenchWindow> window;
  QLineEdit* field = nullptr;
  toolkit::Announcer* announcer = nullptr;

 private slots:
  void initTestCase() { toolkit::installAccessibility(); }

  void init() {
    window = std::make_unique<BenchWindow>();
    auto* column = new QVBoxLayout(window.get());
    field = new QLineEdit(window.get());
    column->addWidget(field);
    announcer = new toolkit::Announcer(window.get());
    window->show();
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    field->setFocus(Qt::TabFocusReason);
  }

  void cleanup() { window.reset(); }

  // Each message, the same one again included, renames the notification
  // and then shows it, which is what Orca speaks.
  void messagesAreShownNotifications_data() {
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<QStringList>("told");
    using S = QStringList;
    QTest::newRow("one") << S{"Записано: точка 4"}
                         << S{"name 'Записано: точка 4'", "show 'Записано: точка 4'"};
    QTest::newRow("the same again") << S{"Свет выключен", "Свет выключен"}
                                    << S{"name 'Свет выключен'", "show 'Свет выключен'",
                                         "name 'Свет выключен'", "show 'Свет выключен'"};
    QTest::newRow("two") << S{"А", "Б"} << S{"name 'А'", "show 'А'", "name 'Б'", "show 'Б'"};
    QTest::newRow("an empty message tells nothing") << S{""} << S{};
  }

  void messagesAreShownNotifications() {
    QFETCH(QStringList, messages);
    if (!AccessibilityRecorder::available())
      QSKIP("this platform has no accessibility");
    AccessibilityRecorder recorder;
    for (const QString& message : messages)
      announcer->say(message);
    QTEST(recorder.about(announcer), "told");
    QVERIFY(field->hasFocus());
    QVERIFY(!recorder.anyAbout(field));
  }

  void notificationObject() {
    announcer->say(QStringLiteral("Напряжение -5,00 вольт"));
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(announcer);
    QVERIFY(face && face->isValid());
    QCOMPARE(face->role(), QAccessible::Notification);
    QCOMPARE(face->text(QAccessible::Name), QStringLiteral("Напряжение -5,00 вольт"));
    QVERIFY(face->text(QAccessible::Description).isEmpty());
    QCOMPARE(face->childCount(), 0);
    QVERIFY(!face->state().focusable);
    // A reader drops an object that its parent does not list.
    QAccessibleInterface* parent = face->parent();
    QVERIFY(parent);
    QCOMPARE(parent->object(), window.get());
    QVERIFY(parent->indexOfChild(face) >= 0);
  }

  // Nothing of it ever reaches the screen, messages or not.
  void neverOnTheScreen() {
    QVERIFY(!announcer->isVisible());
    announcer->say(QStringLiteral("Задайте частоту"));
    QVERIFY(!announcer->isVisible());
    QVERIFY(announcer->size().isEmpty());
    QCOMPARE(announcer->focusPolicy(), Qt::NoFocus);
    QVERIFY(field->hasFocus());
  }
};

QTEST_MAIN(TestAnnouncer)
#include "test_announcer.moc"
