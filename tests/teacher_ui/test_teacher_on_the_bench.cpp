// SPDX-License-Identifier: GPL-3.0-or-later
// The teacher's check through the program as a teacher and a student use
// it: a key pair made by the program, a run with the public key in the
// configuration folder whose journal, CSV table, report, settings and
// standard error hold no spelling of the hidden work functions, and the
// check of its journals (a drawn and a typed work function), of a run
// without a key, of a CSV import and of tampered copies, by the program and
// in the journal window's dialog.
#include <unistd.h>

#include <QAction>
#include <QComboBox>
#include <QDeadlineTimer>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QProcess>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTableWidget>
#include <QtTest>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <functional>
#include <memory>

#include "bench_under_test.h"
#include "journal_file/journal_file.h"
#include "journal_store/journal_session.h"
#include "journal_ui/journal_actions.h"
#include "journal_ui/journal_plots.h"
#include "journal_ui/journal_window.h"
#include "journal_ui/table_page.h"
#include "lexicons.h"
#include "modal_driver.h"
#include "model/bench_ranges.h"
#include "model/bench_readings.h"
#include "program_run.h"
#include "shell/bench_journal.h"
#include "shell/bench_menu.h"
#include "shell/bench_window.h"
#include "shell/teacher_seal.h"
#include "shell/work_function_dialog.h"
#include "teacher/sealed_record.h"
#include "teacher/teacher_keys.h"
#include "teacher_ui/key_load.h"
#include "teacher_ui/teacher_check_dialog.h"
#include "temp_home.h"
#include "toolkit/bit_btn.h"
#include "toolkit/edit.h"
#include "toolkit/radio_group.h"
#include "toolkit/spin_edit.h"
#include "toolkit/status_bar.h"
#include "zip_writer.h"

using test_support::kRussian;

using shell::BenchWindow;

namespace {

// How long the program may take to come to a point it reaches as it
// starts: a moment, but seconds on a loaded machine.
constexpr int kPatienceMs = 60000;
// The same number twice, as typed into the dialog and as compared afterwards; change both
// together.
constexpr const char* kTyped = "2.01234";
constexpr double kTypedValue = 2.01234;

using program_test::Run;

Run runProgram(const QStringList& arguments) {
  return program_test::runPhotoeffect(arguments, {{}, false, 30000});
}

// Every way a decimal text may spell `value`: its shortest form and every
// form of up to 17 significant digits that reads back to it, with a decimal
// point or comma, and any number of trailing zeros; as a whole number, not
// the digits inside a longer one.
QRegularExpression spellingsOf(double value) {
  QStringList forms;
  for (int digits = 1; digits <= 17; ++digits) {
    char text[64];
    std::snprintf(text, sizeof text, "%.*g", digits, value);
    // Keeps only the texts that read back to the same double. For 4.5 one digit gives "4", which
    // is dropped; two digits give "4.5", and longer forms give it again because %g drops trailing
    // zeros, so one form is left.
    if (std::strtod(text, nullptr) == value)
      forms << QRegularExpression::escape(QString::fromLatin1(text))
                   .replace(QStringLiteral("\\."), QStringLiteral("[.,]"));
  }
  forms.removeDuplicates();
  // The conditions at both ends ask for a whole number. For 4.5 the pattern finds 4.5, 4,5 and
  // 4,500, but not 14.5 or 4.51.
  return QRegularExpression(QStringLiteral("(?<![0-9])(?:%1)0*(?![0-9])").arg(forms.join(u'|')));
}

QString fileText(const QString& path) {
  return QString::fromUtf8(journal_ui_test::readAll(path));
}

void writeText(const QString& path, const QByteArray& text) {
  QFile file(path);
  // A failed check returns from this helper only; the calling test runs on with the file missing.
  QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
  file.write(text);
}

// Standard error of this process into a file until destroyed.
class StderrCapture {
 public:
  explicit StderrCapture(const QString& path) {
    // Text still buffered belongs to the old standard error and has to go there before the
    // descriptor is turned to the file.
    std::fflush(stderr);
    saved_ = ::dup(2);
    std::FILE* file = std::fopen(QFile::encodeName(path).constData(), "w");
    ::dup2(::fileno(file), 2);
    // Descriptor 2 is by now a second handle on the same file, so closing this one leaves the
    // capture running.
    std::fclose(file);
  }
  // The flush comes first, or the last buffered text would land in the restored standard error
  // instead of the file. The file is therefore complete only once the capture is destroyed.
  ~StderrCapture() {
    std::fflush(stderr);
    ::dup2(saved_, 2);
    ::close(saved_);
  }

 private:
  // A copy of the former standard error, held so that the destructor can put it back and then
  // close it.
  int saved_ = -1;
};

}  // namespace

class TestTeacherOnTheBench : public QObject {
  Q_OBJECT

  std::unique_ptr<journal_ui_test::TempHome> home;
  // The folder for the pair, set anew for each test and not created here; the program makes it.
  QString keys;

  // A bench of `seed` with its journal, sealed for the key in the
  // configuration folder when there is one.
  using Bench = test_support::BenchUnderTest;
  Bench startBench(std::uint64_t seed) {
    const teacher_ui::PublicKeyLoad key = teacher_ui::findPublicKey(kRussian, std::nullopt);
    Bench b = test_support::benchUnderTest(seed, home->journals(), key.key);
    b.window->show();
    return b;
  }

  // What a careful student records at the bench's work function: the light
  // on, at five frequencies the slider positions around the stopping
  // voltage, through the window's fields.
  static void measure(Bench& b) {
    BenchWindow& w = *b.window;
    // A click toggles the light, so it is given only when the light is off; a second measure() on
    // the same bench would otherwise switch it off.
    if (!w.lightOn())
      QTest::mouseClick(w.lightSwitch->item(0), Qt::LeftButton);
    w.intensityField->setValue(200);
    const long double work = w.bench().workFunction();
    for (int i = 0; i < 5; ++i) {
      // The photon energies lie 0.4, 1.1, 1.8, 2.5 and 3.2 eV above the work function, so each
      // frequency frees electrons whatever the hidden value is.
      const long double energy = work + 0.4L + 0.7L * i;
      // The divisor is Planck's constant in eV per THz, so the field takes terahertz: for a work
      // function of 4.5 eV the first energy is 4.9 eV, and 4.9 / 0.004135667696 rounds to 1185.
      w.frequencyField->setValue(static_cast<int>(std::nearbyint(energy / 4.135667696e-3L)));
      const auto centre =
          static_cast<int>(std::nearbyint(model::kSliderCentre - (energy - work) * 104.0L));
      // Seven positions around the stopping voltage, at 104 slider steps to a volt: 0.4 V lies
      // 41.6 steps below the centre. Five frequencies of seven positions make the 35 points that
      // the checks below expect in a series.
      for (int p = centre - 3; p <= centre + 3; ++p) {
        w.sliderPositionField->setValue(p);
        // The tick stands in for the stopped timer and comes before the record, so that the bench
        // has taken up the new position when the point is written.
        w.tick();
        b.journal->record();
      }
    }
  }

  static void typeWorkFunction(BenchWindow& w, const QString& text) {
    // The answer is arranged before the click, because the click does not return until the modal
    // dialog is closed.
    journal_ui_test::whenModal([text](QWidget* modal) {
      auto* dialog = qobject_cast<shell::WorkFunctionDialog*>(modal);
      QVERIFY(dialog != nullptr);
      dialog->workFunctionField->setText(text);
      dialog->okButton->click();
    });
    w.setWorkFunctionButton->click();
  }

  // The check in its wide form, one line per row, whose cells the helpers
  // below cut by the header's titles.
  Run check(const QStringList& paths, const QString& key = {}) {
    return runProgram(
        QStringList{"--check", "--wide", "--key", key.isEmpty() ? keys + "/teacher.key" : key} +
        paths);
  }

  // The cells of a line of the check's output, cut where the titles of the
  // header line start (an empty cell keeps its place).
  static QStringList cellsOfLine(const QString& out, const QString& line) {
    QString header;
    for (const QString& l : out.split(u'\n')) {
      if (l.startsWith(QStringLiteral("файл"))) {
        header = l;
        break;
      }
    }
    QList<qsizetype> starts;
    // A title may hold single spaces, as "A истинная, эВ" does; two or more spaces end it. Each
    // match therefore begins a column.
    QRegularExpressionMatchIterator titles =
        QRegularExpression(QStringLiteral("\\S+(?: \\S+)*")).globalMatch(header);
    while (titles.hasNext())
      starts << titles.next().capturedStart();
    QStringList cells;
    for (qsizetype c = 0; c < starts.size(); ++c) {
      // A cell runs up to the next title's start, the last one to the end of the line. The texts
      // here take one QString unit per character shown, so positions in the header hold for the
      // rows too.
      const qsizetype end = c + 1 < starts.size() ? starts[c + 1] : line.size();
      cells << line.mid(starts[c], end - starts[c]).trimmed();
    }
    return cells;
  }

  // The cells of the check's output line of the file `name` and `series`.
  static QStringList cellsOf(const QString& out, const QString& name, int series) {
    // When no such row exists the line is empty and so are its cells, and the comparison in the
    // calling test fails.
    return cellsOfLine(out, rowOf(out, name, series));
  }

  // The check's output line of the file `name` and `series`.
  static QString rowOf(const QString& out, const QString& name, int series) {
    for (const QString& line : out.split(u'\n')) {
      const QStringList cells = cellsOfLine(out, line);
      // The file cell holds the path as it was given to the program, hence the comparison by its
      // end. The size is tested first because without a header line there are no cells at all.
      if (cells.size() > 3 && cells[0].endsWith(name) && cells[3] == QString::number(series))
        return line;
    }
    return {};
  }

 private slots:
  // Qt would otherwise take the application's name from the test's executable, while the tests
  // place the key and read the settings in a folder named photoeffect.
  void initTestCase() { QCoreApplication::setApplicationName(QStringLiteral("photoeffect")); }
  // Each test gets its own home, so neither a key nor a journal of one test is found by the next.
  void init() {
    home = std::make_unique<journal_ui_test::TempHome>();
    keys = home->root() + "/keys";
  }
  void cleanup() { home.reset(); }

  void theProgramMakesAKeyPairOnceAndSaysWhereEachGoes();
  void aBrokenKeyIsOneWarningAndTheBenchRunsWithoutIt();
  void noSpellingOfTheHiddenValuesIsWrittenAnywhere();
  void theCheckGivesTheTrueValuesAndTheVerdicts();
  // Before the journal window's check, which makes this process undumpable
  // too, and so every program it starts.
  void aKeyedBenchKeepsNoSecretWhereAStudentCanReachIt();
  void theJournalWindowChecksTheJournalInView();
  void everyAttackOnAClassFailsThroughTheProgram();
};

void TestTeacherOnTheBench::theProgramMakesAKeyPairOnceAndSaysWhereEachGoes() {
  const Run made = runProgram({"--teacher-keys", keys});
  QCOMPARE(made.status, 0);
  QCOMPARE(made.err, QString());
  QVERIFY2(made.out.contains(keys + "/teacher.pub — открытый ключ: скопируйте его на компьютеры "
                                    "класса"),
           qPrintable(made.out));
  QVERIFY2(made.out.contains(keys + "/teacher.key — секретный ключ: он остаётся у преподавателя"),
           qPrintable(made.out));
  QCOMPARE(QFile::permissions(keys + "/teacher.key") & 0x7777,
           QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser);
  const teacher_ui::SecretKeyLoad secret =
      teacher_ui::loadSecretKey(kRussian, keys + "/teacher.key");
  QVERIFY2(secret.key, qPrintable(secret.error));
  const teacher_ui::PublicKeyLoad pub = teacher_ui::findPublicKey(kRussian, keys + "/teacher.pub");
  QVERIFY(pub.key);
  QVERIFY(*pub.key == secret.key->publicKey);

  const QByteArray before = journal_ui_test::readAll(keys + "/teacher.key");
  const Run again = runProgram({"--teacher-keys", keys});
  QCOMPARE(again.status, 2);
  QVERIFY2(again.err.contains(QStringLiteral("уже есть; он не перезаписывается")),
           qPrintable(again.err));
  QCOMPARE(journal_ui_test::readAll(keys + "/teacher.key"), before);
}

void TestTeacherOnTheBench::aBrokenKeyIsOneWarningAndTheBenchRunsWithoutIt() {
  QVERIFY(QDir().mkpath(home->config() + "/photoeffect"));
  const QString pub = home->config() + "/photoeffect/teacher.pub";
  writeText(pub, "photoeffect teacher public key, format 1\nnot base64\n");
  // Found in the configuration folder, before the computer's.
  const teacher_ui::PublicKeyLoad found = teacher_ui::findPublicKey(kRussian, std::nullopt);
  QCOMPARE(found.path, pub);
  QVERIFY(!found.key);
  QCOMPARE(found.warning, "ключ преподавателя «" + pub +
                              "» не читается: строка ключа повреждена; работа выхода не "
                              "запечатывается, установка работает как без ключа");
  const teacher_ui::PublicKeyLoad missing =
      teacher_ui::findPublicKey(kRussian, home->root() + "/none.pub");
  QVERIFY(!missing.key);
  QVERIFY(missing.warning.contains(QStringLiteral("файл или папка не найдены")));
  // The about box says it too, from either window's menu.
  {
    Bench b = startBench(5);
    QVERIFY(b.journal->teacherSeal() == nullptr);
    b.journal->setAboutNote(teacher_ui::aboutNote(kRussian, found));
    auto text = std::make_shared<QString>();
    journal_ui_test::answer(true, text);
    b.journal->menu().aboutAction()->trigger();
    QTRY_VERIFY(!text->isEmpty());
    QVERIFY2(text->contains(QStringLiteral("Ключ преподавателя: ключ преподавателя «")),
             qPrintable(*text));
    QVERIFY2(text->contains(QStringLiteral("строка ключа повреждена")), qPrintable(*text));
  }
  // No key anywhere is no warning, and the about box says nothing of keys.
  QVERIFY(QFile::remove(pub));
  QCOMPARE(teacher_ui::findPublicKey(kRussian, std::nullopt).warning, QString());
  QCOMPARE(teacher_ui::aboutNote(kRussian, teacher_ui::findPublicKey(kRussian, std::nullopt)),
           QString());

  // The program says it once on standard error, and runs.
  writeText(pub, "garbage");
  QProcess process;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
  process.setProcessEnvironment(env);
  process.start(QStringLiteral(PHOTOEFFECT_BINARY), {"--seed", "5"});
  QVERIFY(process.waitForStarted());
  // Said as it starts, which a loaded machine may take seconds to reach;
  // then it keeps running and says it no more.
  QString err;
  QDeadlineTimer patience(kPatienceMs);
  while (!err.contains(QStringLiteral("photoeffect: ключ преподавателя")) &&
         !patience.hasExpired() && process.state() == QProcess::Running) {
    process.waitForReadyRead(100);
    err += QString::fromUtf8(process.readAllStandardError());
  }
  QVERIFY(!process.waitForFinished(1500));
  process.kill();
  process.waitForFinished();
  err += QString::fromUtf8(process.readAllStandardError());
  QCOMPARE(err.count(QStringLiteral("photoeffect: ключ преподавателя")), 1);
  QVERIFY2(err.contains(QStringLiteral("это не файл ключа этой программы")), qPrintable(err));
}

void TestTeacherOnTheBench::noSpellingOfTheHiddenValuesIsWrittenAnywhere() {
  QCOMPARE(runProgram({"--teacher-keys", keys}).status, 0);
  QVERIFY(QDir().mkpath(home->config() + "/photoeffect"));
  QVERIFY(QFile::copy(keys + "/teacher.pub", home->config() + "/photoeffect/teacher.pub"));
  const QString errPath = home->root() + "/stderr.txt";
  const QString csvPath = home->root() + "/points.csv";
  const QString pdfPath = home->root() + "/report.pdf";
  double drawn = 0.0;
  QString journalPath;
  {
    // Declared before the bench, so it is destroyed after it, and what the bench writes to
    // standard error while closing is caught as well.
    StderrCapture capture(errPath);
    Bench b = startBench(77);
    QVERIFY(b.journal->teacherSeal() != nullptr);
    // With a key the value does not follow from the seed, so 77 says nothing of it and the test
    // has to ask the bench for it.
    QVERIFY(b.window->bench().drawsFromOutside());
    drawn = b.window->bench().workFunction();
    measure(b);
    // The typed value begins a second series with a record of its own; the wait below lets the
    // dialog's result reach the bench before measuring goes on.
    typeWorkFunction(*b.window, QString::fromLatin1(kTyped));
    QTRY_COMPARE(b.window->bench().workFunction(), kTypedValue);
    measure(b);
    journalPath = b.journal->session().filePath();
    QCOMPARE(b.journal->session().exportCsv(csvPath), QString());
    b.journal->showJournal();
    journal_ui::JournalWindow* window = b.journal->window();
    auto* plots = window->findChild<journal_ui::JournalPlots*>();
    QVERIFY(plots != nullptr);
    QString error;
    QVERIFY2(plots->saveReportPdf(pdfPath, error), qPrintable(error));
    // Both windows are gone before the files are read, so whatever they write on closing is
    // searched too.
    window->close();
    b.window.reset();
  }
  QProcess pdftotext;
  // pdftotext must be installed: otherwise the path is empty, nothing starts, and the check below
  // fails. The "-" sends the text to standard output.
  pdftotext.start(QStandardPaths::findExecutable(QStringLiteral("pdftotext")), {pdfPath, "-"});
  QVERIFY(pdftotext.waitForFinished(60000));
  const QString report = QString::fromUtf8(pdftotext.readAllStandardOutput());
  // Shows that text really came out of the report; a search in an empty text would find nothing
  // and pass.
  QVERIFY2(report.contains(QStringLiteral("Таблица 1-2")), qPrintable(report));

  const QString journal = fileText(journalPath);
  // One sealed line for the drawn value and one for the typed one.
  QCOMPARE(journal.count(QStringLiteral("работа выхода запечатана")), 2);
  const QString settings = fileText(home->config() + "/photoeffect/photoeffect.conf");
  QVERIFY(!settings.isEmpty());
  const struct {
    const char* name;
    QString text;
  } outputs[] = {{"journal", journal},
                 {"csv", fileText(csvPath)},
                 {"report", report},
                 {"settings", settings},
                 {"stderr", fileText(errPath)}};
  for (const double hidden : {drawn, kTypedValue}) {
    const QRegularExpression spelled = spellingsOf(hidden);
    QVERIFY(spelled.isValid());
    // The pattern is first tried on a text that does hold the value, such as x=2,01234; because a
    // pattern that matches nothing would pass each search below.
    QVERIFY(
        QStringLiteral("x=%1;").arg(QString::number(hidden).replace('.', ',')).contains(spelled));
    // The record inside the box carries the value as its bits, so their hexadecimal form is
    // searched for as well: for 4.5 that is 4012000000000000, in either case of letters.
    std::uint64_t bits = 0;
    std::memcpy(&bits, &hidden, sizeof bits);
    const QString hex = QString::number(bits, 16);
    for (const auto& output : outputs) {
      const QRegularExpressionMatch match = spelled.match(output.text);
      QVERIFY2(
          !match.hasMatch(),
          qPrintable(QStringLiteral("%1 spells %2 at %3: %4")
                         .arg(output.name)
                         .arg(hidden)
                         .arg(match.capturedStart())
                         .arg(output.text.mid(std::max(0, int(match.capturedStart()) - 40), 80))));
      QVERIFY2(!output.text.contains(hex, Qt::CaseInsensitive), output.name);
    }
  }
}

void TestTeacherOnTheBench::theCheckGivesTheTrueValuesAndTheVerdicts() {
  QCOMPARE(runProgram({"--teacher-keys", keys}).status, 0);
  const QString other = home->root() + "/other";
  QCOMPARE(runProgram({"--teacher-keys", other}).status, 0);
  QString keyed;
  QString unkeyed;
  QString imported;
  double drawn = 0.0;
  {
    Bench plain = startBench(78);
    QVERIFY(plain.journal->teacherSeal() == nullptr);
    measure(plain);
    unkeyed = plain.journal->session().filePath();
  }
  QVERIFY(QDir().mkpath(home->config() + "/photoeffect"));
  QVERIFY(QFile::copy(keys + "/teacher.pub", home->config() + "/photoeffect/teacher.pub"));
  {
    Bench b = startBench(77);
    drawn = b.window->bench().workFunction();
    measure(b);
    typeWorkFunction(*b.window, QString::fromLatin1(kTyped));
    QTRY_COMPARE(b.window->bench().workFunction(), kTypedValue);
    measure(b);
    QVERIFY(b.journal->session().sign(journal::SignatureField::Student, "Петрова Анна"));
    QVERIFY(b.journal->session().sign(journal::SignatureField::Group, "ФЗ-21"));
    keyed = b.journal->session().filePath();
    const QString csv = home->root() + "/points.csv";
    QCOMPARE(b.journal->session().exportCsv(csv), QString());
    const journal_store::LoadResult load = b.journal->session().importCsv(csv);
    QVERIFY2(load.ok, qPrintable(load.error));
    b.journal->record();
    imported = b.journal->session().filePath();
  }
  QVERIFY(keyed != imported);

  const Run good = check({keyed});
  QCOMPARE(good.status, 0);
  const QString name = QFileInfo(keyed).fileName();
  const QStringList first = cellsOf(good.out, name, 1);
  const QStringList second = cellsOf(good.out, name, 2);
  for (const QStringList& row : {first, second}) {
    QCOMPARE(row.value(1), QStringLiteral("Петрова Анна"));
    QCOMPARE(row.value(2), QStringLiteral("ФЗ-21"));
    QCOMPARE(row.value(4), QStringLiteral("35"));
    QCOMPARE(row.value(13), QStringLiteral("все 35 сходятся с установкой"));
  }
  QCOMPARE(first.value(5), QStringLiteral("случайная, при запуске"));
  QCOMPARE(first.value(6), QString::number(drawn, 'f', 2).replace('.', ','));
  QCOMPARE(first.value(12), QStringLiteral("зачтено"));
  // The value typed in the dialog passes only when the teacher allows it.
  QCOMPARE(second.value(5), QStringLiteral("задана вручную"));
  QCOMPARE(second.value(6), QStringLiteral("2,01234"));
  QCOMPARE(second.value(12), QStringLiteral("не зачтено: A задана вручную"));
  const Run allowed =
      runProgram({"--check", "--wide", "--allow-typed", "--key", keys + "/teacher.key", keyed});
  QCOMPARE(cellsOf(allowed.out, name, 2).value(12), QStringLiteral("зачтено"));
  // Tighter thresholds fail the same work, and say which.
  const Run strict = runProgram({"--check", "--wide", "--allow-typed", "--key",
                                 keys + "/teacher.key", "--max-ev", "0,00001", keyed});
  QCOMPARE(strict.status, 0);
  QCOMPARE(cellsOf(strict.out, name, 2).value(12),
           QStringLiteral("не зачтено: A дальше 0,00001 эВ"));

  // Without a key, and from a CSV table: no verdict, said in the row.
  const Run unsealed = check({unkeyed, imported});
  QCOMPARE(unsealed.status, 1);
  // The journal of the run without a key has no signature: empty cells.
  const QStringList plainRow = cellsOf(unsealed.out, QFileInfo(unkeyed).fileName(), 1);
  QCOMPARE(plainRow.value(1), QString());
  QCOMPARE(plainRow.value(2), QString());
  QCOMPARE(plainRow.value(4), QStringLiteral("35"));
  QVERIFY2(rowOf(unsealed.out, QFileInfo(unkeyed).fileName(), 1)
               .contains(QStringLiteral("нет запечатанной работы выхода")),
           qPrintable(unsealed.out));
  QVERIFY2(rowOf(unsealed.out, QFileInfo(imported).fileName(), 2)
               .contains(QStringLiteral("нет запечатанной работы выхода")),
           qPrintable(unsealed.out));

  // One character of a sealed record changed; a record moved into the
  // journal of the run without a key; and a copy of the journal.
  const QByteArray text = journal_ui_test::readAll(keyed);
  QByteArray changed = text;
  const qsizetype box = changed.indexOf("запечатано=") + QByteArray("запечатано=").size() + 10;
  changed[box] = changed[box] == 'A' ? 'B' : 'A';
  const QString changedPath = home->root() + "/changed.journal";
  writeText(changedPath, changed);
  const qsizetype lineStart = text.indexOf("работа выхода запечатана");
  const QByteArray sealedLine = text.mid(lineStart, text.indexOf('\n', lineStart) - lineStart + 1);
  QByteArray moved = journal_ui_test::readAll(unkeyed);
  moved.insert(moved.indexOf('\n') + 1, sealedLine);
  const QString movedPath = home->root() + "/moved.journal";
  writeText(movedPath, moved);
  const QString copyPath = home->root() + "/copy.journal";
  QVERIFY(QFile::copy(keyed, copyPath));

  const Run tampered = check({changedPath, movedPath});
  QCOMPARE(tampered.status, 1);
  for (const QString& file : {QStringLiteral("changed.journal"), QStringLiteral("moved.journal")}) {
    QVERIFY2(rowOf(tampered.out, file, 1)
                 .contains(QStringLiteral("запись повреждена или не для этого ключа")),
             qPrintable(tampered.out));
  }
  const Run wrongKey = check({keyed}, other + "/teacher.key");
  QCOMPARE(wrongKey.status, 1);
  QVERIFY2(rowOf(wrongKey.out, name, 2)
               .contains(QStringLiteral("запись повреждена или не для этого ключа")),
           qPrintable(wrongKey.out));
  const QString csvOut = home->root() + "/check.csv";
  const Run copies = runProgram(
      {"--check", "--wide", "--key", keys + "/teacher.key", "--csv", csvOut, keyed, copyPath});
  QCOMPARE(copies.status, 0);
  QVERIFY2(rowOf(copies.out, "copy.journal", 1)
               .contains("копия: «" + keyed + "» (тот же запуск; общих точек: 70)"),
           qPrintable(copies.out));
  QVERIFY2(rowOf(copies.out, name, 1)
               .contains("копия: «" + copyPath + "» (тот же запуск; общих точек: 70)"),
           qPrintable(copies.out));
  const QString table = fileText(csvOut);
  QVERIFY2(table.startsWith(QStringLiteral("файл;студент;группа;серия;точек;источник A;")),
           qPrintable(table));
  QVERIFY2(table.contains(keyed + QStringLiteral(";Петрова Анна;ФЗ-21;1;35;")), qPrintable(table));
  QCOMPARE(table.count(QStringLiteral("\r\n")), 5);

  // A folder is checked with every journal in it.
  QCOMPARE(check({home->journals()}).status, 1);
  // Bad options and keys that do not read.
  QCOMPARE(check({keyed}, home->root() + "/none.key").status, 2);
  QCOMPARE(check({keyed}, keys + "/teacher.pub").status, 2);
  QCOMPARE(
      runProgram({"--check", "--key", keys + "/teacher.key", "--max-sigma", "abc", keyed}).status,
      2);
  QCOMPARE(runProgram({"--check", keyed}).status, 2);
  QCOMPARE(runProgram({"--key", keys + "/teacher.key"}).status, 2);
}

void TestTeacherOnTheBench::theJournalWindowChecksTheJournalInView() {
  QCOMPARE(runProgram({"--teacher-keys", keys}).status, 0);
  QVERIFY(QDir().mkpath(home->config() + "/photoeffect"));
  QVERIFY(QFile::copy(keys + "/teacher.pub", home->config() + "/photoeffect/teacher.pub"));
  Bench b = startBench(79);
  const double drawn = b.window->bench().workFunction();
  measure(b);
  QVERIFY(b.journal->session().sign(journal::SignatureField::Student, "Сидоров Пётр"));
  b.journal->showJournal();
  journal_ui::JournalWindow* window = b.journal->window();
  QAction* entry = window->findChild<QAction*>(QStringLiteral("teacherCheckAction"));
  QVERIFY(entry != nullptr);
  QCOMPARE(entry->text(), QStringLiteral("Проверка пре&подавателя…"));
  QVERIFY(window->actions().journalMenu->actions().contains(entry));

  // Through the menu: first a word that the key belongs on the teacher's
  // computer, then the file dialog, the key chosen, the rows shown.
  auto rows = std::make_shared<QStringList>();
  auto titles = std::make_shared<QStringList>();
  auto warning = std::make_shared<QString>();
  auto fits = std::make_shared<bool>(false);
  const QString key = keys + "/teacher.key";
  journal_ui_test::whenModal([rows, titles, warning, fits, key](QWidget* modal) {
    auto* box = qobject_cast<QMessageBox*>(modal);
    if (box == nullptr) {
      modal->close();
      return;
    }
    *warning = box->text();
    journal_ui_test::chooseFile(key);
    QTimer::singleShot(0, [rows, titles, fits] {
      journal_ui_test::whenModal([rows, titles, fits](QWidget* modal) {
        auto* dialog = qobject_cast<teacher_ui::TeacherCheckDialog*>(modal);
        if (dialog == nullptr) {
          modal->close();
          return;
        }
        // A column per series, a line per cell of the check's table.
        QTableWidget* table = dialog->table();
        for (int r = 0; r < table->rowCount(); ++r) {
          *titles << table->verticalHeaderItem(r)->text();
          *rows << (table->item(r, 0) ? table->item(r, 0)->text() : QString());
        }
        *titles << table->horizontalHeaderItem(0)->text();
        *rows << dialog->message()->text();
        // Every cell inside the table's view, none cut at its edge.
        QApplication::processEvents();
        const QRect view = table->viewport()->rect();
        *fits = true;
        for (int r = 0; r < table->rowCount(); ++r) {
          const QRect cell = table->visualRect(table->model()->index(r, 0));
          *fits = *fits && view.contains(cell);
        }
        dialog->reject();
      });
    });
    box->buttons().constFirst()->click();
  });
  entry->trigger();
  QTRY_VERIFY(!rows->isEmpty());
  QVERIFY2(warning->contains(QStringLiteral("должен оставаться на компьютере преподавателя")),
           qPrintable(*warning));
  QCOMPARE(titles->mid(0, 3), (QStringList{"файл", "студент", "группа"}));
  QCOMPARE(titles->value(12), QStringLiteral("итог"));
  QCOMPARE(titles->last(), QStringLiteral("серия 1"));
  QVERIFY(*fits);
  // The student as signed, no group.
  QCOMPARE(rows->value(1), QStringLiteral("Сидоров Пётр"));
  QCOMPARE(rows->value(2), QString());
  QCOMPARE(rows->value(3), QStringLiteral("1"));
  QCOMPARE(rows->value(4), QStringLiteral("35"));
  QCOMPARE(rows->value(5), QStringLiteral("случайная, при запуске"));
  QCOMPARE(rows->value(6), QString::number(drawn, 'f', 2).replace('.', ','));
  QCOMPARE(rows->value(12), QStringLiteral("зачтено"));
  QCOMPARE(rows->value(13), QStringLiteral("все 35 сходятся с установкой"));
  QVERIFY(rows->last().startsWith(QStringLiteral("зачтено: A не дальше 3,0 σ")));

  // A key that does not read says so and shows no row.
  journal::JournalRead read;
  read.ok = true;
  read.journal = b.journal->session().journal();
  read.header = b.journal->session().header();
  teacher_ui::TeacherCheckDialog dialog(kRussian, read, QStringLiteral("x.journal"));
  dialog.checkWith(keys + "/teacher.pub");
  QCOMPARE(dialog.table()->rowCount(), 0);
  QVERIFY(dialog.message()->text().contains(QStringLiteral("в файле другой ключ")));
  window->close();
}

namespace {

// The value of the field `key` ("запуск=" and the like) on the first line of
// `text` that holds it.
QByteArray fieldOf(const QByteArray& text, const QByteArray& key) {
  const qsizetype at = text.indexOf(key) + key.size();
  qsizetype end = at;
  while (end < text.size() && text[end] != '\t' && text[end] != '\n')
    ++end;
  return text.mid(at, end - at);
}

// `text` read, changed by `edit` and written again as the program writes it.
QByteArray rewritten(const QByteArray& text, const std::function<void(journal::Journal&)>& edit) {
  journal::JournalRead read = journal::readJournal(kRussian, text.toStdString());
  journal::Journal changed;
  edit(read.journal);
  return QByteArray::fromStdString(journal::journalText(read.header, read.journal));
}

// The journal with its points' readings replaced, each by `readings` of it.
QByteArray withReadings(
    const QByteArray& text,
    const std::function<model::BenchReadings(const journal::Point&)>& readings) {
  journal::JournalRead read = journal::readJournal(kRussian, text.toStdString());
  journal::Journal out;
  for (const journal::Event& event : read.journal.events()) {
    journal::Event e = event;
    if (auto* r = std::get_if<journal::Recorded>(&e))
      r->point.readings = readings(r->point);
    out.apply(e);
  }
  return QByteArray::fromStdString(journal::journalText(read.header, out));
}

}  // namespace

void TestTeacherOnTheBench::everyAttackOnAClassFailsThroughTheProgram() {
  QCOMPARE(runProgram({"--teacher-keys", keys}).status, 0);
  QVERIFY(QDir().mkpath(home->config() + "/photoeffect"));
  QVERIFY(QFile::copy(keys + "/teacher.pub", home->config() + "/photoeffect/teacher.pub"));
  const teacher::PublicKey pub = *teacher_ui::findPublicKey(kRussian, std::nullopt).key;
  QString first;
  QString second;
  QString typedPath;
  {
    Bench a = startBench(81);
    measure(a);
    first = a.journal->session().filePath();
  }
  {
    Bench b = startBench(82);
    measure(b);
    second = b.journal->session().filePath();
  }
  {
    Bench t = startBench(83);
    typeWorkFunction(*t.window, QStringLiteral("4.47"));
    measure(t);
    typedPath = t.journal->session().filePath();
  }
  const QByteArray text = journal_ui_test::readAll(first);
  const QByteArray other = journal_ui_test::readAll(second);
  const Run honest = check({first});
  QCOMPARE(honest.status, 0);
  const QStringList honestRow = cellsOf(honest.out, QFileInfo(first).fileName(), 1);
  QCOMPARE(honestRow.value(13), QStringLiteral("все 35 сходятся с установкой"));
  const double fitted =
      honestRow.value(7).section(QStringLiteral(" ± "), 0, 0).replace(u',', u'.').toDouble();
  QVERIFY(fitted > 1.0);
  const std::string run = fieldOf(text, "запуск=").toStdString();
  const std::uint64_t seed = fieldOf(text, "зерно=").toULongLong();

  const auto write = [this](const QString& name, const QByteArray& bytes) {
    const QString path = home->root() + "/" + name;
    writeText(path, bytes);
    return path;
  };
  // A record sealed with the lab's public key for the student's own A.
  QByteArray forged = text;
  const QByteArray box = fieldOf(text, "запечатано=");
  forged.replace(box, QByteArray::fromStdString(teacher::sealRecord(
                          {run, seed, 1, fitted, model::WorkFunctionOrigin::kStart}, pub)));
  // The readings made to lie on the line of a chosen value.
  const QByteArray clean = withReadings(
      text, [fitted](const journal::Point& p) { return model::readingsFor(p.settings, fitted); });
  // A point the student never measured, after the others.
  const QByteArray invented = rewritten(text, [](journal::Journal& j) {
    journal::Point p = j.points().back();
    p.settings.sliderPosition = 20;
    j.record(p.time, p.settings, p.readings);
  });
  // Another student's journal with this run's header and record: a copy
  // with another run identifier.
  QByteArray copy = other.left(other.indexOf('\n') + 1);
  const qsizetype sealedAt = other.indexOf("работа выхода запечатана");
  copy += other.mid(sealedAt, other.indexOf('\n', sealedAt) - sealedAt + 1);
  for (const QByteArray& line : text.split('\n')) {
    if (line.startsWith("запись"))
      copy += line + '\n';
  }
  // What the student writes into the journal's signature.
  const auto signedBy = [&text](journal::SignatureField field, const std::string& words) {
    return text + QByteArray::fromStdString(
                      journal::journalEventLine(journal::SignatureChanged{field, words}));
  };
  const QByteArray feed = signedBy(journal::SignatureField::Student,
                                   "Орлова\nfake.journal  Орлова  1  35  зачтено\x1b[2J");
  const QByteArray formula =
      signedBy(journal::SignatureField::Group, "=HYPERLINK(\"http://x.example/\";\"5\")");
  // The file's own state.
  const QByteArray cut = text.left(text.size() - 12);
  QByteArray gap = text;
  const qsizetype third = gap.indexOf("запись\t№=3\t");
  gap.remove(third, gap.indexOf('\n', third) - third + 1);
  const QByteArray deleted = text + "удаление\t№=4 5\n";
  // The secret key as an editor or a mail leaves it.
  const QByteArray secret = journal_ui_test::readAll(keys + "/teacher.key");
  const QString mangledKey =
      write("mangled.key", "\xEF\xBB\xBF" + QByteArray(secret).replace("\n", " \r\n") + "\r\n\r\n");
  // A class as a learning platform's "download all" gives it.
  const QString zip = home->root() + "/class.zip";
  QVERIFY(zip_writer::writeZip(
      zip.toStdString(),
      {{"Орлова Вера_101_assignsubmission_file_/lab.journal", text.toStdString()},
       {"Петров Иван_102_assignsubmission_file_/lab.journal", other.toStdString()},
       {"Петров Иван_102_assignsubmission_file_/report.pdf", "%PDF-1.4"},
       {"Сидоров Пётр_103_assignsubmission_file_/lab.journal.txt", text.toStdString()}}));

  struct Attack {
    const char* name;
    QStringList arguments;  // after --check --wide --key KEY
    QString file;           // the row's file, as the check names it
    int column;             // of the wide table
    QString says;           // what that cell holds
    int status;
  };
  const QString typedName = QFileInfo(typedPath).fileName();
  const Attack attacks[] = {
      {"forged_record",
       {write("forged.journal", forged)},
       "forged.journal",
       12,
       "показания не с установки",
       0},
      {"forged_record_says_how_many",
       {write("forged.journal", forged)},
       "forged.journal",
       13,
       "не сходятся с установкой",
       0},
      {"readings_on_a_clean_line",
       {write("clean.journal", clean)},
       "clean.journal",
       12,
       "показания не с установки",
       0},
      {"invented_point",
       {write("invented.journal", invented)},
       "invented.journal",
       13,
       "не сходятся с установкой 1 из 36, первая — № 36",
       0},
      {"typed_value", {typedPath}, typedName, 12, "A задана вручную", 0},
      {"typed_value_origin", {typedPath}, typedName, 5, "задана вручную", 0},
      {"copy_with_another_run",
       {first, write("copy.journal", copy)},
       "copy.journal",
       15,
       "копия: «" + first + "» (общих точек: 35)",
       0},
      {"same_path_twice", {first, first}, QFileInfo(first).fileName(), 15, "", 0},
      {"name_with_a_line_feed",
       {write("feed.journal", feed)},
       "feed.journal",
       1,
       "Орлова\\nfake.journal  Орлова  1  35  зачтено\\x1b[2J",
       0},
      {"cut_inside_a_line",
       {write("cut.journal", cut)},
       "cut.journal",
       14,
       "обрезан (последняя строка оборвана)",
       0},
      {"a_line_taken_out",
       {write("gap.journal", gap)},
       "gap.journal",
       14,
       "пропущено номеров: 1",
       0},
      {"points_deleted",
       {write("deleted.journal", deleted)},
       "deleted.journal",
       14,
       "удалено точек: 2",
       0},
      {"zip_of_folders",
       {zip},
       "Орлова Вера_101_assignsubmission_file_/lab.journal",
       13,
       "все 35 сходятся с установкой",
       1},
      {"zip_of_folders_second",
       {zip},
       "Петров Иван_102_assignsubmission_file_/lab.journal",
       13,
       "все 35 сходятся с установкой",
       1},
  };
  for (const Attack& a : attacks) {
    const Run run =
        runProgram(QStringList{"--check", "--wide", "--key", keys + "/teacher.key"} + a.arguments);
    QVERIFY2(run.status == a.status, qPrintable(QStringLiteral("%1: status %2\n%3%4")
                                                    .arg(a.name)
                                                    .arg(run.status)
                                                    .arg(run.out, run.err)));
    const QString cell = cellsOf(run.out, a.file, 1).value(a.column);
    // The verdict may name other limits too: the drawn value is the
    // system's, and the fit of a forged line may fall off it.
    QVERIFY2(a.says.isEmpty() ? cell.isEmpty() : cell.contains(a.says),
             qPrintable(QStringLiteral("%1: «%2»\n%3").arg(a.name, cell, run.out)));
  }

  // The name fakes no row and clears no screen, in either form.
  for (const QString& form : {QStringLiteral("--wide"), QStringLiteral("--csv=/dev/null")}) {
    const Run run =
        runProgram({"--check", form, "--key", keys + "/teacher.key", write("feed.journal", feed)});
    QVERIFY2(!run.out.contains(QChar(0x1b)), qPrintable(run.out));
    QVERIFY2(!run.out.contains(QStringLiteral("\nfake.journal")), qPrintable(run.out));
  }
  // The default form fits a terminal of 100 columns, and the wide one does not.
  const Run narrow = runProgram({"--check", "--key", keys + "/teacher.key", first, second, zip});
  for (const QString& line : narrow.out.split(u'\n'))
    QVERIFY2(line.size() <= 100, qPrintable(line));
  QVERIFY(
      narrow.out.contains(QStringLiteral("Орлова Вера_101_assignsubmission_file_/lab.journal")));
  QVERIFY(check({first}).out.split(u'\n').constFirst().size() > 100);
  // The zip's files that are no journal are listed with why, the near miss
  // first among them.
  const Run zipped = runProgram({"--check", "--wide", "--key", keys + "/teacher.key", zip});
  QVERIFY2(zipped.out.contains(QStringLiteral("Не проверены:\n")), qPrintable(zipped.out));
  QVERIFY2(zipped.out.contains(
               QStringLiteral("report.pdf: не журнал (имя не оканчивается на .journal)")),
           qPrintable(zipped.out));
  QVERIFY2(zipped.out.contains(QStringLiteral("lab.journal.txt: похоже на журнал")),
           qPrintable(zipped.out));
  // The same file given twice is read once and says so, and is no copy of itself.
  const Run twice = runProgram({"--check", "--wide", "--key", keys + "/teacher.key", first, first});
  QCOMPARE(twice.out.count(QFileInfo(first).fileName()), 2);  // its row, and the line of why
  QVERIFY2(twice.out.contains(QStringLiteral("этот файл уже проверен")), qPrintable(twice.out));
  QVERIFY(!twice.out.contains(QStringLiteral("копия:")));
  // A spreadsheet takes no formula from the student's group.
  const QString csv = home->root() + "/class.csv";
  QCOMPARE(runProgram({"--check", "--key", keys + "/teacher.key", "--csv", csv,
                       write("formula.journal", formula)})
               .status,
           0);
  QVERIFY2(fileText(csv).contains(QStringLiteral(";\"'=HYPERLINK(")), qPrintable(fileText(csv)));
  // A key file with a byte-order mark, CR LF and trailing blank lines reads.
  const Run mangled = runProgram({"--check", "--key", mangledKey, first});
  QVERIFY2(mangled.status == 0, qPrintable(mangled.err));
  // A secret key that others may read is said.
  QVERIFY(QFile::setPermissions(keys + "/teacher.key", QFile::ReadOwner | QFile::WriteOwner |
                                                           QFile::ReadGroup | QFile::ReadOther));
  const Run open = check({first});
  QVERIFY2(open.err.contains(QStringLiteral("могут читать другие пользователи (права 0644)")),
           qPrintable(open.err));
  QCOMPARE(open.status, 0);
}

void TestTeacherOnTheBench::aKeyedBenchKeepsNoSecretWhereAStudentCanReachIt() {
  QCOMPARE(runProgram({"--teacher-keys", keys}).status, 0);
  QVERIFY(QDir().mkpath(home->config() + "/photoeffect"));
  const QString pub = home->config() + "/photoeffect/teacher.pub";
  // A public key copied through an editor that adds a byte-order mark, CR LF
  // and a blank line still seals.
  writeText(pub, "\xEF\xBB\xBF" +
                     journal_ui_test::readAll(keys + "/teacher.pub").replace("\n", "\r\n") +
                     "\r\n");
  const teacher_ui::PublicKeyLoad found = teacher_ui::findPublicKey(kRussian, std::nullopt);
  QVERIFY2(found.key, qPrintable(found.warning));
  // The dialog forgets a typed value once it has closed.
  {
    Bench b = startBench(84);
    typeWorkFunction(*b.window, QStringLiteral("4.47"));
    QTRY_COMPARE(b.window->bench().workFunction(), 4.47);
    QCOMPARE(b.window->workFunctionDialog()->workFunctionField->text(), QString());
    QVERIFY(!b.window->workFunctionDialog()->workFunctionField->isUndoAvailable());
  }
  // Without a key it keeps it, as the designed dialog does.
  {
    Bench b = test_support::benchUnderTest(85, home->journals());
    b.window->show();
    typeWorkFunction(*b.window, QStringLiteral("4.47"));
    QTRY_COMPARE(b.window->bench().workFunction(), 4.47);
    QCOMPARE(b.window->workFunctionDialog()->workFunctionField->text(), QStringLiteral("4.47"));
  }
  // The keyed program allows no core dump, though its shell would; one
  // without a key is left as it was.
  const auto coreLimitOf = [](const QStringList& arguments,
                              const std::function<bool(const QString&)>& settled) {
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    process.setProcessEnvironment(env);
    process.start(QStringLiteral("/bin/sh"),
                  QStringList{"-c", "ulimit -c unlimited; exec \"$0\" \"$@\"",
                              QStringLiteral(PHOTOEFFECT_BINARY)} +
                      arguments);
    process.waitForStarted();
    const auto limit = [&process] {
      QFile limits(QStringLiteral("/proc/%1/limits").arg(process.processId()));
      if (limits.open(QIODevice::ReadOnly)) {
        for (const QString& l : QString::fromLatin1(limits.readAll()).split(u'\n')) {
          if (l.startsWith(QStringLiteral("Max core file size")))
            return l.simplified();
        }
      }
      return QString();
    };
    // Asked once the program has read its key and shown its window, or
    // until it has lowered its limits, which a loaded machine may take
    // longer to reach.
    QTest::qWait(1500);
    QString line = limit();
    for (QDeadlineTimer patience(kPatienceMs); !settled(line) && !patience.hasExpired();) {
      QTest::qWait(100);
      line = limit();
    }
    process.kill();
    process.waitForFinished();
    return line;
  };
  const QString none = QStringLiteral("Max core file size 0 0 bytes");
  QCOMPARE(coreLimitOf({"--seed", "5"}, [&none](const QString& line) { return line == none; }),
           none);
  QVERIFY(QFile::remove(pub));
  // Its hard limit stays (a sanitizer build lowers the soft one itself).
  const auto hardUnlimited = [](const QString& line) {
    return line.endsWith(QStringLiteral(" unlimited bytes"));
  };
  QVERIFY(hardUnlimited(coreLimitOf({"--seed", "5"}, hardUnlimited)));
  // A key that does not read is said on the status bar too.
  {
    Bench b = startBench(86);
    b.journal->showKeyWarning(QStringLiteral("ключ преподавателя «x» не читается: …"));
    auto* label = b.window->statusBar->findChild<QLabel*>(QStringLiteral("teacherKeyWarning"));
    QVERIFY(label != nullptr);
    QVERIFY(label->isVisible());
    QCOMPARE(label->text(), QStringLiteral("Ключ преподавателя не читается — см. «О программе»"));
    QCOMPARE(label->toolTip(), QStringLiteral("ключ преподавателя «x» не читается: …"));
  }
}

// The class with Q_OBJECT is defined in a source file, so its generated code has to be included
// here, after the definition.
QTEST_MAIN(TestTeacherOnTheBench)
#include "test_teacher_on_the_bench.moc"
