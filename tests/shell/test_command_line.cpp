// Tests of the program's command line through the real binary: a good seed
// starts the bench, a bad one is refused with status 2 and one line naming the
// option and the value, before any window exists.
#include <QProcess>
#include <QtTest>

namespace {

struct Run {
  int status = -1;
  bool finished = false;
  QString out;
  QString err;
};

// Runs the program with `arguments`. Without a display, so that a program
// that tried to open a window would fail with another status than 2.
Run runProgram(const QStringList& arguments, bool withDisplay = false) {
  QProcess process;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.remove(QStringLiteral("DISPLAY"));
  env.remove(QStringLiteral("WAYLAND_DISPLAY"));
  if (withDisplay)
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
  else
    env.remove(QStringLiteral("QT_QPA_PLATFORM"));
  process.setProcessEnvironment(env);
  process.start(QStringLiteral(PHOTOEFFECT_BINARY), arguments);
  Run run;
  if (!process.waitForStarted())
    return run;
  run.finished = process.waitForFinished(withDisplay ? 1500 : 10000);
  if (!run.finished) {
    process.kill();
    process.waitForFinished();
  } else {
    run.status = process.exitCode();
  }
  run.out = QString::fromLocal8Bit(process.readAllStandardOutput());
  run.err = QString::fromLocal8Bit(process.readAllStandardError());
  return run;
}

}  // namespace

class TestCommandLine : public QObject {
  Q_OBJECT

 private slots:
  void badSeedIsRefused_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("message");
    const QString range = QStringLiteral("нужно целое число от 0 до 18446744073709551615");
    QTest::newRow("no value") << QStringList{"--seed"}
                              << "photoeffect: у параметра --seed нет значения (" + range + ")";
    QTest::newRow("letters") << QStringList{"--seed", "abc"}
                             << "photoeffect: недопустимое значение параметра --seed: «abc» (" +
                                    range + ")";
    QTest::newRow("negative") << QStringList{"--seed", "-1"}
                              << "photoeffect: недопустимое значение параметра --seed: «-1» (" +
                                     range + ")";
    QTest::newRow("beyond 64 bits")
        << QStringList{"--seed", "18446744073709551616"}
        << "photoeffect: недопустимое значение параметра --seed: «18446744073709551616» (" + range +
               ")";
    QTest::newRow("empty after =")
        << QStringList{"--seed="}
        << "photoeffect: недопустимое значение параметра --seed: «» (" + range + ")";
  }
  void badSeedIsRefused() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, message);
    const Run run = runProgram(arguments);
    QVERIFY(run.finished);
    QCOMPARE(run.status, 2);
    QCOMPARE(run.err, message + "\n");
    QCOMPARE(run.out, QString());
  }

  // A good seed starts the bench: the program is still running after a while
  // and has refused nothing (the platform may print notes of its own).
  void goodSeedStarts_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("zero") << QStringList{"--seed", "0"};
    QTest::newRow("largest") << QStringList{"--seed", "18446744073709551615"};
    QTest::newRow("with =") << QStringList{"--seed=42"};
    QTest::newRow("no seed") << QStringList{};
  }
  void goodSeedStarts() {
    QFETCH(QStringList, arguments);
    const Run run = runProgram(arguments, true);
    QVERIFY2(!run.finished, qPrintable(run.err));
    QVERIFY2(!run.err.contains(QStringLiteral("photoeffect:")), qPrintable(run.err));
  }
};

QTEST_GUILESS_MAIN(TestCommandLine)
#include "test_command_line.moc"
