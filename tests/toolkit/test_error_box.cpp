// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of the standard error box: exceptions escaping an event handler or a guarded slot are
// shown with their message, and the program goes on.
#include <QMessageBox>
#include <QTimer>
#include <QtTest>
#include <stdexcept>

#include "toolkit/application.h"

namespace {

// Throws from its event handler when it receives the custom event.
class Thrower : public QObject {
 public:
  static constexpr QEvent::Type kThrow = QEvent::User;
  int handled = 0;

 protected:
  bool event(QEvent* event) override {
    if (event->type() == kThrow)
      throw std::runtime_error("Сбой в обработчике события");
    if (event->type() == QEvent::Type(QEvent::User + 1)) {
      ++handled;
      return true;
    }
    return QObject::event(event);
  }
};

class Emitter : public QObject {
  Q_OBJECT

 signals:
  void fired(int value);
};

}  // namespace

class TestErrorBox : public QObject {
  Q_OBJECT

  QStringList seenTexts;
  QStringList seenTitles;
  QTimer closer;

 private slots:
  void initTestCase() {
    QGuiApplication::setApplicationDisplayName(QStringLiteral("Фотоэффект"));
    // Closes whatever error box comes up, noting what it said.
    closer.setInterval(5);
    connect(&closer, &QTimer::timeout, this, [this] {
      if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
        seenTexts << box->text();
        seenTitles << box->windowTitle();
        box->done(QMessageBox::Ok);
      }
    });
  }

  void init() {
    seenTexts.clear();
    seenTitles.clear();
    closer.start();
  }

  void cleanup() { closer.stop(); }

  void reachesTheBox_data() {
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("message");
    QTest::newRow("event handler, event sent") << "sent"
                                               << "Сбой в обработчике события";
    QTest::newRow("event handler, event posted through the loop") << "posted"
                                                                  << "Сбой в обработчике события";
    QTest::newRow("guarded slot of a signal with an argument") << "signal"
                                                               << "значение 7";
    QTest::newRow("guarded slot of a timer") << "timer"
                                             << "тик";
    QTest::newRow("something that is no std::exception") << "other"
                                                         << "Неизвестная ошибка.";
  }

  void reachesTheBox() {
    QFETCH(QString, source);
    Thrower thrower;
    Emitter emitter;
    connect(&emitter, &Emitter::fired, this, toolkit::guarded([](int value) {
      throw std::invalid_argument(("значение " + std::to_string(value)).c_str());
    }));

    if (source == u"sent") {
      QEvent event(Thrower::kThrow);
      QCoreApplication::sendEvent(&thrower, &event);
    } else if (source == u"posted") {
      QCoreApplication::postEvent(&thrower, new QEvent(Thrower::kThrow));
    } else if (source == u"signal") {
      emit emitter.fired(7);
    } else if (source == u"timer") {
      QTimer::singleShot(0, this, toolkit::guarded([] { throw std::runtime_error("тик"); }));
    } else {
      QTimer::singleShot(0, this, toolkit::guarded([] { throw 42; }));
    }

    QTRY_COMPARE(seenTexts.size(), 1);
    QTEST(seenTexts.value(0), "message");
    QCOMPARE(seenTitles.value(0), QStringLiteral("Фотоэффект"));

    // The program goes on: events still arrive, through the loop too.
    QCoreApplication::postEvent(&thrower, new QEvent(QEvent::Type(QEvent::User + 1)));
    QTRY_COMPARE(thrower.handled, 1);
    QCOMPARE(seenTexts.size(), 1);
  }

  // A handler that fails again while its box is open (a tick fails on every
  // tick) adds no second box on top of the first.
  void oneBoxAtATime() {
    closer.stop();
    int boxesWhileOpen = 0;
    QTimer::singleShot(0, this, [&] {
      QTRY_VERIFY(qobject_cast<QMessageBox*>(QApplication::activeModalWidget()));
      // Counts the boxes once the second failure has been shown or not, then
      // closes them all.
      QTimer::singleShot(50, this, [&] {
        const auto boxes = QApplication::topLevelWidgets();
        for (QWidget* w : boxes) {
          if (auto* box = qobject_cast<QMessageBox*>(w); box && box->isVisible()) {
            ++boxesWhileOpen;
            box->done(QMessageBox::Ok);
          }
        }
      });
      toolkit::showErrorBox(QStringLiteral("второй сбой"));
    });
    toolkit::showErrorBox(QStringLiteral("первый сбой"));
    QCOMPARE(boxesWhileOpen, 1);
  }
};

int main(int argc, char** argv) {
  toolkit::Application app(argc, argv);
  TestErrorBox test;
  return QTest::qExec(&test, argc, argv);
}

#include "test_error_box.moc"
