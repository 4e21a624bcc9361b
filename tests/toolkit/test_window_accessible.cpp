// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of how readers meet our windows: a plain window as a window named by its title, a dialog
// as a dialog, and the focus inside a spin edit as the spin edit.
#include <QAccessible>
#include <QDialog>
#include <QLineEdit>
#include <QVBoxLayout>
#include <QtTest>

#include "toolkit/accessibility.h"
#include "toolkit/spin_edit.h"

namespace {

// A window class of a program's own, as the bench's windows are.
class BenchWindow : public QWidget {
  Q_OBJECT

 public:
  using QWidget::QWidget;
};

class BenchDialog : public QDialog {
  Q_OBJECT

 public:
  using QDialog::QDialog;
};

}  // namespace

class TestWindowAccessible : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { toolkit::installAccessibility(); }

  void roleAndName_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("role");
    QTest::newRow("a window class of our own is a window")
        << "bench window" << int(QAccessible::Window);
    QTest::newRow("a bare widget keeps Qt's role") << "widget" << int(QAccessible::Client);
    QTest::newRow("a window of ours flagged as a dialog is a dialog")
        << "dialog flag" << int(QAccessible::Dialog);
    QTest::newRow("a dialog class of our own is a dialog")
        << "bench dialog" << int(QAccessible::Dialog);
    QTest::newRow("a tool window of ours keeps Qt's role") << "tool" << int(QAccessible::Client);
  }

  void roleAndName() {
    QFETCH(QString, kind);
    std::unique_ptr<QWidget> window;
    if (kind == u"bench window")
      window = std::make_unique<BenchWindow>();
    else if (kind == u"widget")
      window = std::make_unique<QWidget>();
    else if (kind == u"dialog flag")
      window = std::make_unique<BenchWindow>(nullptr, Qt::Dialog);
    else if (kind == u"bench dialog")
      window = std::make_unique<BenchDialog>();
    else
      window = std::make_unique<BenchWindow>(nullptr, Qt::Tool);
    window->setWindowTitle(QStringLiteral("Лабораторная работа №1 -- Фотоэффект"));

    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(window.get());
    QVERIFY(face);
    QTEST(int(face->role()), "role");
    QCOMPARE(face->text(QAccessible::Name), QStringLiteral("Лабораторная работа №1 -- Фотоэффект"));
  }

  // A child widget is no window, whatever its class.
  void childKeepsItsRole() {
    BenchWindow window;
    auto* child = new BenchWindow(&window);
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(child);
    QVERIFY(face);
    QCOMPARE(face->role(), QAccessible::Client);
  }

  // With the keyboard focus in a spin edit's line edit, the window's focused
  // child is the spin edit.
  void focusChildIsTheSpinEdit() {
    BenchWindow window;
    auto* column = new QVBoxLayout(&window);
    auto* spin = new toolkit::SpinEdit(&window);
    auto* other = new QLineEdit(&window);
    column->addWidget(spin);
    column->addWidget(other);
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));

    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(&window);
    spin->setFocus(Qt::TabFocusReason);
    QVERIFY(spin->editor()->hasFocus());
    QVERIFY(face->focusChild());
    QCOMPARE(face->focusChild()->object(), spin);
    other->setFocus(Qt::TabFocusReason);
    QVERIFY(face->focusChild());
    QCOMPARE(face->focusChild()->object(), other);
  }
};

QTEST_MAIN(TestWindowAccessible)
#include "test_window_accessible.moc"
