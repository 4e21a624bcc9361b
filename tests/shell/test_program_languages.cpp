// SPDX-License-Identifier: GPL-3.0-or-later
// The built program's words through the doors a user opens without a
// window, in each language a run can take: --lang en on a Russian desktop
// and on an English one with no --lang, --lang ru on an English desktop and a
// Russian desktop with no --lang. Every refusal of the command line (the
// parser's own too), the teacher's two commands and the report's PDF are in
// the run's language: no Cyrillic letter in English but the student's own
// texts, no decimal comma in an English number, no English word in Russian.
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>
#include <string>

#include "journal/journal.h"
#include "journal_file/journal_file.h"
#include "program_run.h"
#include "sample_journal.h"
#include "teacher/run_id.h"
#include "teacher/sealed_record.h"
#include "teacher/teacher_keys.h"

namespace {

// A run's language and the desktop it is started on.
struct Setting {
  const char* name;
  QStringList lang;    // the --lang option, or none
  QStringList locale;  // the desktop's locale variables
  bool english;
};

const Setting kSettings[] = {
    {"--lang en, Russian desktop", {"--lang", "en"}, {"LANG=ru_RU.UTF-8"}, true},
    {"English desktop", {}, {"LANG=en_US.UTF-8"}, true},
    {"--lang ru, English desktop", {"--lang", "ru"}, {"LANG=en_US.UTF-8"}, false},
    {"Russian desktop", {}, {"LANG=ru_RU.UTF-8"}, false},
};

const QRegularExpression& cyrillic() {
  static const QRegularExpression re(QStringLiteral("\\p{Cyrillic}"));
  return re;
}

// A word of two Latin letters or more that is no option's or file's name.
const QRegularExpression& englishWord() {
  static const QRegularExpression re(QStringLiteral("(?<![-\\w./])[A-Za-z]{2,}\\b(?![-.]\\w)"));
  return re;
}

// A decimal comma between digits, as "2,14".
const QRegularExpression& decimalComma() {
  static const QRegularExpression re(QStringLiteral("\\d,\\d"));
  return re;
}

// The student's own texts in the journals: in every language as written.
const QString kStudent = QStringLiteral("Иванова Мария");
const QString kGroup = QStringLiteral("ФИ-21");
const QString kConclusion = QStringLiteral("Закон Столетова выполняется.");

QString withoutStudentTexts(QString text) {
  for (const QString& own : {kStudent, kGroup, kConclusion})
    text.remove(own);
  return text;
}

// Where `text` breaks its language: the first Cyrillic letter in English or
// English word in Russian (with `allowed` words taken out), with what
// surrounds it; empty when it keeps to its language.
QString foreignPart(const QString& text, bool english, const QStringList& allowed = {}) {
  QString kept = withoutStudentTexts(text);
  for (const QString& word : allowed)
    kept.remove(word);
  const QRegularExpressionMatch m = (english ? cyrillic() : englishWord()).match(kept);
  if (!m.hasMatch())
    return {};
  return kept.mid(std::max<qsizetype>(0, m.capturedStart() - 40), 100);
}

void writeFile(const QString& path, const std::string& text) {
  QFile file(path);
  QVERIFY2(file.open(QIODevice::WriteOnly), qPrintable(path));
  file.write(text.data(), static_cast<qint64>(text.size()));
}

void sign(journal::Journal& j) {
  j.sign(journal::SignatureField::Student, kStudent.toStdString());
  j.sign(journal::SignatureField::Group, kGroup.toStdString());
  j.sign(journal::SignatureField::Conclusion, kConclusion.toStdString());
}

// A report's text as pdftotext reads it.
QString pdfText(const QString& pdf) {
  const QString program = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
  if (program.isEmpty())
    return {};
  QProcess process;
  process.start(program, {pdf, QStringLiteral("-")});
  process.waitForFinished(60000);
  return QString::fromUtf8(process.readAllStandardOutput());
}

program_test::Run runProgram(const Setting& setting, const QStringList& arguments) {
  return program_test::runPhotoeffect(setting.lang + arguments, {setting.locale});
}

}  // namespace

Q_DECLARE_METATYPE(Setting)

class TestProgramLanguages : public QObject {
  Q_OBJECT

  // One row per setting for each case that `addCase` adds.
  template <typename AddCase>
  static void eachSetting(AddCase addCase) {
    QTest::addColumn<Setting>("setting");
    for (const Setting& s : kSettings)
      addCase(s);
  }

 private slots:
  // Each refusal says what was wrong in the run's language, then the usage.
  void commandLineRefusals_data() {
    QTest::addColumn<Setting>("setting");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("message");
    struct Case {
      const char* name;
      QStringList arguments;
      const char* russian;
      const char* english;
    };
    const Case cases[] = {
        {"unknown option",
         {"--frobnicate"},
         "неизвестный параметр «--frobnicate»",
         "unknown option “--frobnicate”"},
        {"unknown short option", {"-x"}, "неизвестный параметр «-x»", "unknown option “-x”"},
        {"seed without a value",
         {"--seed"},
         "у параметра --seed нет значения (нужно целое число от 0 до 18446744073709551615)",
         "the option --seed has no value (it needs an integer from 0 to 18446744073709551615)"},
        {"one-dash seed without a value",
         {"-seed"},
         "у параметра --seed нет значения (нужно целое число от 0 до 18446744073709551615)",
         "the option --seed has no value (it needs an integer from 0 to 18446744073709551615)"},
        {"-o without a value",
         {"--report", "j.journal", "-o"},
         "у параметра -o нет значения (нужен файл PDF)",
         "the option -o has no value (it needs a PDF file)"},
        {"key without a value",
         {"--check", "--key"},
         "у параметра --key нет значения",
         "the option --key has no value"},
        {"help with a value",
         {"--help=3", "x"},
         "параметр --help задаётся без значения",
         "the option --help takes no value"},
        {"version with a value before a seed",
         {"--version=1", "--seed=1"},
         "параметр --version задаётся без значения",
         "the option --version takes no value"},
        {"a seed that is no number",
         {"--seed", "abc"},
         "недопустимое значение параметра --seed: «abc» (нужно целое число от 0 до "
         "18446744073709551615)",
         "invalid value of the option --seed: “abc” (it needs an integer from 0 to "
         "18446744073709551615)"},
        {"stray argument",
         {"journal.txt"},
         "лишний аргумент «journal.txt»",
         "unexpected argument “journal.txt”"},
        {"check's option alone",
         {"--csv", "out.csv"},
         "параметр --csv задаётся только вместе с --check",
         "the option --csv is given only with --check"},
        {"-o alone",
         {"-o", "out.pdf"},
         "параметр -o задаётся только вместе с --report",
         "the option -o is given only with --report"},
        {"two commands",
         {"--teacher-keys", "keys", "--report", "j.journal", "-o", "r.pdf"},
         "--teacher-keys, --check, --report и запуск установки (--seed, --teacher-pub) не "
         "сочетаются",
         "--teacher-keys, --check, --report and a run of the bench (--seed, --teacher-pub) do "
         "not go together"},
        {"report without -o",
         {"--report", "j.journal"},
         "для --report нужен файл отчёта: -o ОТЧЁТ.pdf",
         "--report needs the report’s file: -o REPORT.pdf"},
        {"check without a key",
         {"--check", "j.journal"},
         "для --check нужен секретный ключ: --key teacher.key",
         "--check needs the secret key: --key teacher.key"},
        {"check without journals",
         {"--check", "--key", "teacher.key"},
         "для --check нужны журналы или папки с ними",
         "--check needs journals or folders of them"},
        {"threshold that is no number",
         {"--check", "--key", "k", "--max-ev", "x", "j"},
         "недопустимое значение параметра --max-ev: «x» (нужно число не меньше 0, например 0,05)",
         "invalid value of the option --max-ev: “x” (it needs a number not below 0, such as "
         "0.05)"},
    };
    for (const Case& c : cases) {
      for (const Setting& s : kSettings) {
        QTest::addRow("%s, %s", c.name, s.name)
            << s << c.arguments
            << QStringLiteral("photoeffect: ") +
                   QString::fromUtf8(s.english ? c.english : c.russian);
      }
    }
  }
  void commandLineRefusals() {
    QFETCH(Setting, setting);
    QFETCH(QStringList, arguments);
    QFETCH(QString, message);
    const program_test::Run run = runProgram(setting, arguments);
    QVERIFY(run.finished);
    QCOMPARE(run.status, 2);
    const QStringList lines = run.err.split(u'\n');
    QCOMPARE(lines.value(0), message);
    QVERIFY2(
        lines.value(1).startsWith(setting.english ? QStringLiteral("Usage: photoeffect")
                                                  : QStringLiteral("Использование: photoeffect")),
        qPrintable(run.err));
    if (setting.english)
      QVERIFY2(!cyrillic().match(run.err).hasMatch(), qPrintable(run.err));
  }

  // The help in the run's language, every option described in it.
  void help_data() {
    eachSetting([](const Setting& s) { QTest::newRow(s.name) << s; });
  }
  void help() {
    QFETCH(Setting, setting);
    const program_test::Run run = runProgram(setting, {"--help"});
    QCOMPARE(run.status, 0);
    QVERIFY(run.out.startsWith(setting.english ? QStringLiteral("Usage: photoeffect [--lang ru|en]")
                                               : QStringLiteral("Использование: photoeffect")));
    if (setting.english)
      QVERIFY2(!cyrillic().match(run.out).hasMatch(), qPrintable(run.out));
  }

  // "--teacher-keys": what each file is for, and the refusal to write over a
  // secret key; "--check": the table's titles, verdicts and reasons, and the
  // thresholds, all in the run's language.
  void teacherCommands_data() {
    eachSetting([](const Setting& s) { QTest::newRow(s.name) << s; });
  }
  void teacherCommands() {
    QFETCH(Setting, setting);
    QTemporaryDir dir;
    const QString keys = dir.filePath(QStringLiteral("keys"));
    const program_test::Run made = runProgram(setting, {"--teacher-keys", keys});
    QCOMPARE(made.status, 0);
    QVERIFY2(made.out.startsWith(setting.english ? QStringLiteral("The teacher’s keys are written.")
                                                 : QStringLiteral("Ключи преподавателя записаны.")),
             qPrintable(made.out));
    QVERIFY2(
        foreignPart(made.out, setting.english, {keys, "photoeffect", "--check", "--key"}).isEmpty(),
        qPrintable(made.out));
    const program_test::Run again = runProgram(setting, {"--teacher-keys", keys});
    QCOMPARE(again.status, 2);
    QVERIFY2(again.err.contains(setting.english ? QStringLiteral("exists already")
                                                : QStringLiteral("уже есть")),
             qPrintable(again.err));

    // A journal sealed with the teacher's key, one without a sealed record,
    // one that is no journal and one that is missing.
    QFile pubFile(keys + QStringLiteral("/teacher.pub"));
    QVERIFY(pubFile.open(QIODevice::ReadOnly));
    const teacher::PublicKeyRead pub = teacher::readPublicKey(pubFile.readAll().toStdString());
    QVERIFY(pub.key);
    const std::string run = teacher::newRunId();
    journal::Journal sealed;
    sealed.seal(run, teacher::sealRecord({run, 42, 1, 2.0, std::nullopt}, *pub.key));
    for (const std::int32_t f : {600, 800, 1000, 1200, 1500}) {
      const std::int32_t zero = plots_test::lastZeroPosition(f, 2.0);
      for (const std::int32_t position : {zero, zero + 1, 1040})
        plots_test::recordAt(sealed, 100, f, position, 2.0);
    }
    sign(sealed);
    journal::Journal unsealed = plots_test::stoppingSession({600, 1000}, 2.0);
    sign(unsealed);
    const QString good = dir.filePath(QStringLiteral("good.journal"));
    const QString plain = dir.filePath(QStringLiteral("plain.journal"));
    const QString broken = dir.filePath(QStringLiteral("broken.journal"));
    writeFile(good, journal::journalText({"1.1.0", 42}, sealed));
    writeFile(plain, journal::journalText({"1.1.0", 7}, unsealed));
    writeFile(broken, "not a journal\n");
    const QString missing = dir.filePath(QStringLiteral("missing.journal"));
    const program_test::Run check = runProgram(
        setting,
        {"--check", "--key", keys + QStringLiteral("/teacher.key"), good, plain, broken, missing});
    QCOMPARE(check.status, 1);  // the unsealed and unread journals have no verdict
    QCOMPARE(check.err, QString());
    const QStringList allowed{dir.path(), "A", "h", "σ", "CSV"};
    QVERIFY2(foreignPart(check.out, setting.english, allowed).isEmpty(),
             qPrintable(foreignPart(check.out, setting.english, allowed)));
    for (const QString& part :
         setting.english ? QStringList{"file", "student", "verdict", "  passed\n",
                                       "the journal cannot be read", "no sealed work function",
                                       "no such file or folder", "passed: A within 3.0 σ"}
                         : QStringList{"файл", "студент", "итог", "  зачтено\n",
                                       "журнал не читается", "нет запечатанной работы выхода",
                                       "файл или папка не найдены", "зачтено: A не дальше 3,0 σ"})
      QVERIFY2(check.out.simplified().contains(part.simplified()),
               qPrintable(part + u'\n' + check.out));
    QVERIFY2(check.out.contains(kStudent), qPrintable(check.out));
    // The numbers of the table and of the thresholds in the language's style.
    QVERIFY2(decimalComma().match(check.out).hasMatch() != setting.english, qPrintable(check.out));

    const program_test::Run noKey =
        runProgram(setting, {"--check", "--key", dir.filePath(QStringLiteral("none.key")), good});
    QCOMPARE(noKey.status, 2);
    QVERIFY2(noKey.err.contains(setting.english ? QStringLiteral("cannot be read: no such file")
                                                : QStringLiteral("не читается: файл или папка")),
             qPrintable(noKey.err));
    const QString empty = dir.filePath(QStringLiteral("empty"));
    QVERIFY(QDir().mkpath(empty));
    const program_test::Run none =
        runProgram(setting, {"--check", "--key", keys + QStringLiteral("/teacher.key"), empty});
    QCOMPARE(none.status, 1);
    QVERIFY2(foreignPart(none.err, setting.english, {"photoeffect", "journal"}).isEmpty(),
             qPrintable(none.err));
  }

  // The report of a journal with every table: its headings, tables, notes,
  // results, plots and particulars in the run's language, the student's own
  // texts as written.
  void report_data() {
    eachSetting([](const Setting& s) { QTest::newRow(s.name) << s; });
  }
  void report() {
    QFETCH(Setting, setting);
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
      QSKIP("pdftotext is not installed (scripts/install-deps.sh installs poppler-utils)");
    QTemporaryDir dir;
    journal::Journal j = plots_test::twoSeriesJournal();
    sign(j);
    const QString journalPath = dir.filePath(QStringLiteral("student.journal"));
    writeFile(journalPath, journal::journalText({"1.1.0", 42}, j));
    const QString pdf = dir.filePath(QStringLiteral("report.pdf"));
    const program_test::Run run = runProgram(setting, {"--report", journalPath, "-o", pdf});
    QCOMPARE(run.status, 0);
    QCOMPARE(run.err, QString());
    const QString text = pdfText(pdf);
    QVERIFY2(text.contains(kStudent) && text.contains(kConclusion), qPrintable(text.left(400)));
    if (setting.english) {
      for (const char* part : {"Report on laboratory exercise No. 1", "Table 1-A", "Table 1-1",
                               "Table 1-2", "Series 1", "Date of the work: December 22, 2026"})
        QVERIFY2(text.contains(QString::fromUtf8(part)), qPrintable(part + (u'\n' + text)));
      const QString foreign = foreignPart(text, true);
      QVERIFY2(foreign.isEmpty(), qPrintable(foreign));
      const QRegularExpressionMatch comma = decimalComma().match(text);
      QVERIFY2(!comma.hasMatch(), qPrintable(text.mid(comma.capturedStart() - 40, 80)));
    } else {
      for (const char* part :
           {"Отчёт по лабораторной работе №1 «Фотоэффект»", "Таблица 1-А", "Таблица 1-1",
            "Таблица 1-2", "Серия 1", "Дата выполнения работы: 22 декабря 2026 г."})
        QVERIFY2(text.contains(QString::fromUtf8(part)), qPrintable(part + (u'\n' + text)));
      QVERIFY2(decimalComma().match(text).hasMatch(), qPrintable(text.left(400)));
      QVERIFY2(!text.contains(QStringLiteral("Table")), qPrintable(text.left(400)));
    }
  }
};

QTEST_GUILESS_MAIN(TestProgramLanguages)
#include "test_program_languages.moc"
