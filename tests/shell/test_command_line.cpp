// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of the program's command line through the real binary: --help and
// --version print and exit, a good seed starts the bench, and a bad seed, an
// unknown option or a stray argument is refused with status 2, one line
// naming what was wrong and the usage, before any window exists; the help,
// the usage and the manual page give the same forms.
#include <QProcess>
#include <QRegularExpression>
#include <QtTest>

#include "program_run.h"

namespace {

using program_test::Run;

// Runs the program with `arguments`. Without a display, so that a program
// that tried to open a window would fail with another status than 2 (with
// one, it runs until killed after 1.5 s). The desktop's language is the C
// locale's unless `locale` sets its variables ("LANG=en_US.UTF-8").
Run runProgram(const QStringList& arguments, bool withDisplay = false,
               const QStringList& locale = {}) {
  return program_test::runPhotoeffect(arguments, {locale, withDisplay, withDisplay ? 1500 : 10000});
}

// The forms in `text` ("Usage: photoeffect ...", then each further form on a
// line of its own, a long one continued on indented lines), one a line with
// its spaces simplified.
QStringList usageForms(QString text) {
  text.remove(QRegularExpression(QStringLiteral("^Usage:")));
  QStringList forms;
  for (const QString& line : text.split(u'\n', Qt::SkipEmptyParts)) {
    const QString simple = line.simplified();
    if (simple.startsWith(QLatin1String("photoeffect")) || forms.isEmpty())
      forms << simple;
    else
      forms.last() += u' ' + simple;
  }
  return forms;
}

}  // namespace

class TestCommandLine : public QObject {
  Q_OBJECT

  // The row's arguments are refused with status 2: its message, then the
  // forms the help begins with and where to read more, on standard error
  // and nothing on standard output.
  static void expectRefused() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, message);
    static const QString forms =
        runProgram({"--help"}).out.section(QStringLiteral("\n\n"), 0, 0) + u'\n';
    QVERIFY2(forms.startsWith(QStringLiteral("Использование: photoeffect")), qPrintable(forms));
    const Run run = runProgram(arguments);
    QVERIFY(run.finished);
    QCOMPARE(run.status, 2);
    QCOMPARE(run.err, message + u'\n' + forms + QStringLiteral("Подробнее: photoeffect --help\n"));
    QCOMPARE(run.out, QString());
  }

 private slots:
  void badSeedIsRefused_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("message");
    // The upper bound is 2^64 - 1, the largest unsigned 64-bit number.
    const QString range = QStringLiteral("нужно целое число от 0 до 18446744073709551615");
    QTest::newRow("no value") << QStringList{"--seed"}
                              << "photoeffect: у параметра --seed нет значения (" + range + ")";
    QTest::newRow("letters") << QStringList{"--seed", "abc"}
                             << "photoeffect: недопустимое значение параметра --seed: «abc» (" +
                                    range + ")";
    // The "-1" must be taken as the seed's value and not reported as an unknown option.
    QTest::newRow("negative") << QStringList{"--seed", "-1"}
                              << "photoeffect: недопустимое значение параметра --seed: «-1» (" +
                                     range + ")";
    // This is 2^64, one more than the largest seed, which goodSeedStarts accepts.
    QTest::newRow("beyond 64 bits")
        << QStringList{"--seed", "18446744073709551616"}
        << "photoeffect: недопустимое значение параметра --seed: «18446744073709551616» (" + range +
               ")";
    // An empty value after "=" counts as a bad value, quoted as «», and not as a missing one.
    QTest::newRow("empty after =")
        << QStringList{"--seed="}
        << "photoeffect: недопустимое значение параметра --seed: «» (" + range + ")";
  }
  void badSeedIsRefused() { expectRefused(); }

  void otherRefusals_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("message");
    QTest::newRow("unknown option")
        << QStringList{"--frobnicate"} << "photoeffect: неизвестный параметр «--frobnicate»";
    QTest::newRow("unknown short option")
        << QStringList{"-x"} << "photoeffect: неизвестный параметр «-x»";
    QTest::newRow("unknown option with a value")
        << QStringList{"--colour=red"} << "photoeffect: неизвестный параметр «--colour=red»";
    QTest::newRow("stray argument")
        << QStringList{"journal.txt"} << "photoeffect: лишний аргумент «journal.txt»";
    // The 5 is used up as the seed, so only the 6 is left over.
    QTest::newRow("stray argument after a seed")
        << QStringList{"--seed", "5", "6"} << "photoeffect: лишний аргумент «6»";
  }
  void otherRefusals() { expectRefused(); }

  void versionAndHelp_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QStringList>("printed");  // lines that stdout must hold
    QTest::newRow("--version") << QStringList{"--version"}
                               << QStringList{QStringLiteral("photoeffect " PHOTOEFFECT_VERSION)};
    QTest::newRow("-v") << QStringList{"-v"}
                        << QStringList{QStringLiteral("photoeffect " PHOTOEFFECT_VERSION)};
    const QStringList help{
        "Использование: photoeffect [--lang ru|en] [--seed N] [--teacher-pub ФАЙЛ]", "  --seed N",
        "  -h, --help", "  -v, --version", "      Показать версию программы и выйти."};
    QTest::newRow("--help") << QStringList{"--help"} << help;
    QTest::newRow("-h") << QStringList{"-h"} << help;
    QTest::newRow("help wins over a seed") << QStringList{"--seed", "3", "--help"} << help;
  }
  void versionAndHelp() {
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, printed);
    const Run run = runProgram(arguments);
    QVERIFY(run.finished);
    QCOMPARE(run.status, 0);
    QCOMPARE(run.err, QString());
    const QStringList lines = run.out.split(u'\n');
    for (const QString& line : printed)
      QVERIFY2(lines.contains(line), qPrintable(run.out));
    if (arguments.contains(QStringLiteral("--version")))
      QCOMPARE(run.out, printed.first() + "\n");
  }

  // The messages are in the language --lang names, else in the desktop's
  // when the bench has it, else in Russian.
  void messagesInTheLanguage_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QStringList>("locale");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("usage");
    const QString english = QStringLiteral(
        "photoeffect: invalid value of the option --seed: “x” (it needs an integer from 0 to "
        "18446744073709551615)");
    const QString russian = QStringLiteral(
        "photoeffect: недопустимое значение параметра --seed: «x» (нужно целое число от 0 до "
        "18446744073709551615)");
    const QString englishUsage = QStringLiteral("Usage: photoeffect");
    const QString russianUsage = QStringLiteral("Использование: photoeffect");
    const QStringList badSeed{"--seed", "x"};
    QTest::newRow("--lang en") << QStringList{"--lang", "en", "--seed", "x"} << QStringList{}
                               << english << englishUsage;
    // The language must be settled from all the arguments before the bad seed is reported, even
    // when --lang comes last.
    QTest::newRow("--lang=en after the fault")
        << QStringList{"--seed", "x", "--lang=en"} << QStringList{} << english << englishUsage;
    QTest::newRow("English desktop")
        << badSeed << QStringList{"LANG=en_US.UTF-8"} << english << englishUsage;
    // LANGUAGE is a list in order of preference: the bench has no German, so the next entry,
    // English, is taken.
    QTest::newRow("German desktop, English second")
        << badSeed << QStringList{"LANG=de_DE.UTF-8", "LANGUAGE=de:en"} << english << englishUsage;
    QTest::newRow("German desktop")
        << badSeed << QStringList{"LANG=de_DE.UTF-8"} << russian << russianUsage;
    QTest::newRow("C locale") << badSeed << QStringList{"LANG=C.UTF-8"} << russian << russianUsage;
    QTest::newRow("--lang ru on an English desktop")
        << QStringList{"--lang", "ru", "--seed", "x"} << QStringList{"LC_ALL=en_GB.UTF-8"}
        << russian << russianUsage;
    // A refused language cannot choose the language of its own message, so the desktop's setting
    // decides, and Russian stands in when there is none.
    QTest::newRow("unknown language")
        << QStringList{"--lang", "fr"} << QStringList{}
        << "photoeffect: недопустимое значение параметра --lang: «fr» (нужно ru или en)"
        << russianUsage;
    QTest::newRow("unknown language, English desktop")
        << QStringList{"--lang", "fr"} << QStringList{"LANG=en_US.UTF-8"}
        << "photoeffect: invalid value of the option --lang: “fr” (it needs ru or en)"
        << englishUsage;
    QTest::newRow("no language") << QStringList{"--lang"} << QStringList{}
                                 << "photoeffect: у параметра --lang нет значения (нужно ru или en)"
                                 << russianUsage;
  }
  void messagesInTheLanguage() {
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, locale);
    QFETCH(QString, message);
    QFETCH(QString, usage);
    const Run run = runProgram(arguments, false, locale);
    QVERIFY(run.finished);
    QCOMPARE(run.status, 2);
    const QStringList lines = run.err.split(u'\n');
    QCOMPARE(lines.value(0), message);
    QVERIFY2(lines.value(1).startsWith(usage), qPrintable(run.err));
  }

  void helpInEnglish() {
    const Run run = runProgram({"--lang", "en", "--help"});
    QVERIFY(run.finished);
    QCOMPARE(run.status, 0);
    const QStringList lines = run.out.split(u'\n');
    for (const char* line : {"Usage: photoeffect [--lang ru|en] [--seed N] [--teacher-pub FILE]",
                             "  --lang ru|en", "      Show the program’s version and exit."})
      QVERIFY2(lines.contains(QString::fromUtf8(line)), qPrintable(run.out));
    QVERIFY2(!run.out.contains(QRegularExpression(QStringLiteral("\\p{Cyrillic}"))),
             qPrintable(run.out));
  }

  // The forms the program runs in are the same in the help, after a refused
  // command line and in the manual page's synopsis.
  void usageAgreesEverywhere() {
    const Run help = runProgram({"--lang", "en", "--help"});
    QCOMPARE(help.status, 0);
    const Run refused = runProgram({"--lang", "en", "--frobnicate"});
    QCOMPARE(refused.status, 2);
    QProcess man;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    env.insert(QStringLiteral("MANWIDTH"), QStringLiteral("250"));
    man.setProcessEnvironment(env);
    man.start(QStringLiteral("man"), {"-E", "ascii", "-l", QStringLiteral(PHOTOEFFECT_MAN_PAGE)});
    QVERIFY2(man.waitForFinished(30000) && man.exitCode() == 0, "man (man-db) did not run");
    const QString manual = QString::fromUtf8(man.readAllStandardOutput());

    const QStringList fromHelp = usageForms(help.out.section(QStringLiteral("\n\n"), 0, 0));
    QVERIFY2(fromHelp.size() == 5, qPrintable(help.out));
    QCOMPARE(usageForms(refused.err.section(u'\n', 1).section(QStringLiteral("\nMore:"), 0, 0)),
             fromHelp);
    QCOMPARE(
        usageForms(
            manual.section(QStringLiteral("SYNOPSIS\n"), 1).section(QStringLiteral("\n\n"), 0, 0)),
        fromHelp);
    // Every option the help describes is in one of the forms, by its long
    // name or its one-letter one.
    const QString forms = fromHelp.join(u' ') + u' ';
    const QRegularExpression optionLine(QStringLiteral("^  (?:-(\\w), )?--([a-z-]+)"),
                                        QRegularExpression::MultilineOption);
    int options = 0;
    for (const QRegularExpressionMatch& option : optionLine.globalMatch(help.out)) {
      ++options;
      const QRegularExpression named(
          QStringLiteral("[ \\[](--%1|-%2)[ \\]]").arg(option.captured(2), option.captured(1)));
      QVERIFY2(forms.contains(named), qPrintable(option.captured(0)));
    }
    QVERIFY(options > 10);
  }

  // A good seed starts the bench: the program is still running after a while
  // and has refused nothing (the platform may print notes of its own).
  void goodSeedStarts_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("zero") << QStringList{"--seed", "0"};
    QTest::newRow("largest") << QStringList{"--seed", "18446744073709551615"};
    QTest::newRow("with =") << QStringList{"--seed=42"};
    QTest::newRow("no seed") << QStringList{};
    QTest::newRow("in English") << QStringList{"--lang", "en", "--seed", "1"};
  }
  void goodSeedStarts() {
    QFETCH(QStringList, arguments);
    const Run run = runProgram(arguments, true);
    // Here running out of time is the success: a program that exits within the wait, with whatever
    // status, fails the row.
    QVERIFY2(!run.finished, qPrintable(run.err));
    QVERIFY2(!run.err.contains(QStringLiteral("photoeffect:")), qPrintable(run.err));
  }
};

// The test itself needs no GUI application, since windows belong to the child process, so it runs
// without a display.
QTEST_GUILESS_MAIN(TestCommandLine)
#include "test_command_line.moc"
