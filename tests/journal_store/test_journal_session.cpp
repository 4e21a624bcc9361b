// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of the run's journal with its file: created at the first record and
// following every change, writing failures warned once and caught up, a
// torn or vanished file repaired, earlier journals and CSV tables continued,
// and every point still there after a kill -9.
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QProcess>
#include <QSignalSpy>
#include <QtTest>
#include <limits>
#include <stdexcept>

#include "app_info.h"
#include "journal_file/journal_file.h"
#include "journal_file/points_csv.h"
#include "journal_store/journal_session.h"
#include "lexicons.h"
#include "model/bench_readings.h"
#include "recorder_settings.h"
#include "temp_home.h"

using test_support::kRussian;

using journal_store::JournalSession;
using journal_ui_test::readJournal;
using journal_ui_test::TempHome;

// QTest::addColumn() and QFETCH carry a row's values in QVariants, so an enum used as a column
// type has to be known to the meta-type system. The macro specialises a Qt template and therefore
// has to stand at global scope, outside the anonymous namespace.
Q_DECLARE_METATYPE(journal::CsvStyle)

namespace {

// A fixed start time makes the file name predictable: 2026-12-22 at 10:15:03 gives
// 2026-12-22_10-15-03.journal.
const QDateTime kStart(QDate(2026, 12, 22), QTime(10, 15, 3));

// Gives settings that depend on i alone, in the order intensity, frequency, slider position,
// light. For example, i = 0 gives {50, 500, 0, false} and i = 4 gives {90, 600, 400, true}. The
// slider wraps after 1000, and the light is off when i is a multiple of 3, so dark points get
// recorded as well.
model::BenchSettings settingsOf(int i) {
  return {50 + 10 * i, 500 + 25 * i, 100 * (i % 11), i % 3 != 0};
}

// Records the i-th settings with the readings computed for a work function of 2.0. The number
// comes back as an int, so the test of numbers beyond 32 bits calls session.record() itself.
int record(JournalSession& session, int i) {
  return session.record(settingsOf(i), model::readingsFor(settingsOf(i), 2.0));
}

// Runs one step of a script: "r" records, "dN" deletes point N, "c"
// clears, "u" undoes, "v" redoes, "s" starts a series.
void step(JournalSession& session, const QString& op, int& recorded) {
  // The first character picks the operation. Only "r" advances the counter, so a record made after
  // an undo has new settings: "r r u r" records settings 0, 1 and then 2, and a file still holding
  // the undone point would differ from the journal.
  switch (op.at(0).toLatin1()) {
    case 'r':
      record(session, recorded++);
      break;
    case 'd':
      // The digits after "d" are the number of a point, not its index: "d2" removes the point
      // numbered 2.
      session.remove({op.mid(1).toLongLong()});
      break;
    case 'c':
      session.clear();
      break;
    case 'u':
      session.undo();
      break;
    case 'v':
      session.redo();
      break;
    case 's':
      session.startSeries();
      break;
    default:
      QFAIL(qPrintable(QStringLiteral("unknown step ") + op));
  }
}

// Replaces whatever the path held. The QFile closes as it goes out of scope, which flushes the
// bytes before the caller lets a session read them.
void writeFile(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
  file.write(bytes);
}

QByteArray utf8(const std::string& text) {
  return QByteArray::fromStdString(text);
}

// The ways the tests keep a journal from being written: a file standing where the data folder
// belongs, a file standing where the journals folder belongs, or a journals folder without write
// permission.
enum class Block { DataUnderFile, JournalsIsFile, ReadOnlyFolder };

}  // namespace

// Has to follow the anonymous namespace rather than sit in it, because the macro only works at
// global scope; Block is still visible here by its plain name.
Q_DECLARE_METATYPE(Block)

class TestJournalSession : public QObject {
  Q_OBJECT

  std::unique_ptr<TempHome> home;

 private slots:
  void initTestCase() { QCoreApplication::setApplicationName(QStringLiteral("photoeffect")); }
  // QtTest runs init() before each test function, and before each data row of it, so a row starts
  // with a home of its own and finds no journal left by the previous one.
  void init() { home = std::make_unique<TempHome>(); }
  void cleanup() { home.reset(); }

  void fileAtTheFirstRecord() {
    JournalSession session(kRussian, 7, journal_store::JournalStore::defaultFolder(), kStart);
    const QString expected = home->journals() + QStringLiteral("/2026-12-22_10-15-03.journal");
    QCOMPARE(session.filePath(), expected);
    // Starting a series before any record changes nothing on disk: neither the file nor its folder
    // may exist afterwards, although filePath() already tells the name.
    session.startSeries();
    QVERIFY(!QFileInfo::exists(home->journals()));
    QVERIFY(!session.fileCreated());
    QVERIFY(session.allWritten());  // nothing to lose yet
    record(session, 1);
    QVERIFY(session.fileCreated());
    QCOMPARE(home->journalFiles(), QStringList{QStringLiteral("2026-12-22_10-15-03.journal")});
    const journal::JournalRead read = readJournal(expected);
    QVERIFY2(read.ok, read.error.c_str());
    // The header names the version that wrote the file.
    QCOMPARE(read.header, (journal::JournalHeader{app_info::kVersion, 7}));
    // Whole journals are compared, not just the points, so a difference in anything their equality
    // covers fails the test.
    QVERIFY(read.journal == session.journal());
  }

  void fileFollowsEveryChange_data() {
    QTest::addColumn<QString>("script");
    QTest::newRow("records") << "r r r";
    QTest::newRow("delete, undo, redo") << "r r r d2 u v";
    QTest::newRow("clear and its undo") << "r r c u";
    // The record after the undo takes the place of the undone one, so a reader of the file has to
    // arrive at two points, not three.
    QTest::newRow("undo of a record, then a record") << "r r u r";
    // The leading "s" comes before there is a file, so the loop has nothing to read until the "r"
    // after it.
    QTest::newRow("series between records") << "s r s r r s";
    // With one record, the second "u" has nothing left to undo and the second "v" nothing left to
    // redo. Neither may put into the file something that reads back differently from the journal
    // in memory.
    QTest::newRow("undo past the start") << "r u u v v";
  }
  void fileFollowsEveryChange() {
    QFETCH(QString, script);
    JournalSession session(kRussian, 9);
    int recorded = 0;
    // The file is read back after each step, not just at the end. An error that a later step would
    // cover up, such as an undo followed by a redo, is caught at the step that made it, and the
    // failure message names that step.
    for (const QString& op : script.split(u' ')) {
      step(session, op, recorded);
      if (!session.fileCreated())
        continue;
      const journal::JournalRead read = readJournal(session.filePath());
      QVERIFY2(read.ok, qPrintable(op));
      QVERIFY2(read.warnings.empty(), qPrintable(op));
      QVERIFY2(read.journal == session.journal(), qPrintable(op));
      QVERIFY(session.allWritten());
    }
  }

  // A name typed before any record is the student's too: it makes the file.
  void signatureWrittenAtOnce() {
    JournalSession session(kRussian, 11);
    QSignalSpy changed(&session, &JournalSession::changed);
    QVERIFY(session.sign(journal::SignatureField::Student, "Иванова Мария"));
    // Signing with the text already there returns false and sends no signal, which is why the
    // count below is 1 after two calls.
    QVERIFY(!session.sign(journal::SignatureField::Student, "Иванова Мария"));
    QCOMPARE(changed.count(), 1);
    QVERIFY(session.fileCreated());
    // The second signature is there to be undone: the undo takes back the conclusion alone, and
    // the student's name from the earlier step stays in the file.
    QVERIFY(session.sign(journal::SignatureField::Conclusion, "h совпала с табличной"));
    QVERIFY(session.undo());
    const journal::JournalRead read = readJournal(session.filePath());
    QVERIFY2(read.ok, read.error.c_str());
    QCOMPARE(read.journal.signature(), (journal::Signature{"Иванова Мария", "", ""}));
    QVERIFY(read.journal == session.journal());
  }

  void twoRunsInOneSecond() {
    // Both sessions get the same start time and folder, so they would want the same file name.
    JournalSession first(kRussian, 1, journal_store::JournalStore::defaultFolder(), kStart);
    JournalSession second(kRussian, 2, journal_store::JournalStore::defaultFolder(), kStart);
    record(second, 0);
    record(first, 0);
    // One file gets the suffix "-2". It is listed first because "-" sorts before ".". Which
    // session got which name is left open; the seeds below prove that neither wrote into the
    // other's file.
    QCOMPARE(home->journalFiles(), (QStringList{QStringLiteral("2026-12-22_10-15-03-2.journal"),
                                                QStringLiteral("2026-12-22_10-15-03.journal")}));
    QCOMPARE(readJournal(first.filePath()).header.seed, 1U);
    QCOMPARE(readJournal(second.filePath()).header.seed, 2U);
  }

  void unwritableWarnsOnceAndCatchesUp_data() {
    QTest::addColumn<Block>("block");
    QTest::newRow("data folder under a file") << Block::DataUnderFile;
    QTest::newRow("journals folder is a file") << Block::JournalsIsFile;
    QTest::newRow("read-only folder") << Block::ReadOnlyFolder;
  }
  void unwritableWarnsOnceAndCatchesUp() {
    QFETCH(Block, block);
    // The path to obstruct. Its parent folder is made next, so that the blocker itself can be
    // created there.
    const QString blocker = block == Block::DataUnderFile ? home->data() : home->journals();
    QDir().mkpath(QFileInfo(blocker).path());
    if (block == Block::ReadOnlyFolder) {
      // Permission bits do not hold root back, so the writes would succeed and the row could not
      // test anything.
      if (::geteuid() == 0)
        QSKIP("root writes into a read-only folder");
      // Mode 0500 leaves reading and entering the folder allowed but not creating files in it.
      QDir().mkpath(blocker);
      ::chmod(QFile::encodeName(blocker).constData(), 0500);
    } else {
      // A folder may already stand at this path, and a file cannot be written over it, so it goes
      // first.
      QDir(blocker).removeRecursively();
      writeFile(blocker, "not a folder");
    }
    JournalSession session(kRussian, 3);
    QSignalSpy failed(&session, &JournalSession::writeFailed);
    QSignalSpy restored(&session, &JournalSession::writeRestored);
    for (int i = 0; i < 3; ++i)
      record(session, i);
    // Three records fail but writeFailed comes once, carrying the error text and then the file's
    // path. The points stay in the journal in memory, which is what lets a later write catch up.
    QCOMPARE(failed.count(), 1);
    QVERIFY(!failed.first().at(0).toString().isEmpty());
    QCOMPARE(failed.first().at(1).toString(), session.filePath());
    QCOMPARE(session.journal().points().size(), 3U);
    QVERIFY(!session.allWritten());
    QVERIFY(!session.writeError().isEmpty());

    ::chmod(QFile::encodeName(blocker).constData(), 0700);
    // This clears the two rows where a plain file is in the way. In the read-only row the path is
    // a folder, which QFile::remove() does not delete; there the chmod above has already made it
    // writable.
    QFile::remove(blocker);
    // The first record after the obstacle is gone has to bring the earlier points with it: three
    // kept in memory plus this one make the four read back below.
    record(session, 3);
    QCOMPARE(failed.count(), 1);
    QCOMPARE(restored.count(), 1);
    QVERIFY(session.writeError().isEmpty());
    const journal::JournalRead read = readJournal(session.filePath());
    QVERIFY(read.ok);
    QCOMPARE(read.journal.points().size(), 4U);
    QVERIFY(read.journal == session.journal());
  }

  void halfWrittenLineCutOff() {
    JournalSession session(kRussian, 4);
    record(session, 0);
    // A second handle on the file imitates damage behind the session's back while the session goes
    // on using it.
    QFile file(session.filePath());
    QVERIFY(file.open(QIODevice::Append));
    // The fragment has no line end, so a record simply appended would run on from it and spoil
    // both lines. Reading without warnings afterwards shows that the fragment was removed before
    // the new line was written.
    file.write("запись\t№=2\tсерия=1\tвре");  // what a failed write may leave
    file.close();
    record(session, 1);
    const journal::JournalRead read = readJournal(session.filePath());
    QVERIFY(read.ok);
    QVERIFY(read.warnings.empty());
    QVERIFY(read.journal == session.journal());
  }

  void vanishedFolderWrittenAgain() {
    JournalSession session(kRussian, 5);
    record(session, 0);
    record(session, 1);
    // The folder disappears while the session is still running. Appending the third point alone
    // would lose the first two, so the session has to make the folder again and write the whole
    // journal.
    QVERIFY(QDir(home->journals()).removeRecursively());
    QSignalSpy failed(&session, &JournalSession::writeFailed);
    record(session, 2);
    // The loss is repaired within the same record, so no failure is reported.
    QCOMPARE(failed.count(), 0);
    const journal::JournalRead read = readJournal(session.filePath());
    QVERIFY(read.ok);
    QCOMPARE(read.journal.points().size(), 3U);
    QVERIFY(read.journal == session.journal());
  }

  void openContinuesTheFile() {
    JournalSession earlier(kRussian, 11);
    record(earlier, 0);
    record(earlier, 1);
    const QString path = earlier.filePath();

    JournalSession run(kRussian, 12);
    QSignalSpy changed(&run, &JournalSession::changed);
    const journal_store::LoadResult result = run.open(path);
    QVERIFY2(result.ok, qPrintable(result.error));
    QVERIFY(result.warnings.isEmpty());
    // A loaded file counts as one change, however many points it brings.
    QCOMPARE(changed.count(), 1);
    // From here on the session writes to the opened file, so the record below is appended there
    // under the header already in it: seed 11, not this run's 12.
    QCOMPARE(run.filePath(), path);
    record(run, 2);
    const journal::JournalRead read = readJournal(path);
    QVERIFY(read.ok);
    QCOMPARE(read.header.seed, 11U);  // the file's own header stays
    QVERIFY(read.journal == run.journal());
    QCOMPARE(read.journal.points().size(), 3U);
    QCOMPARE(read.journal.points()[2].series, 2);  // this run's work function is its own
    QCOMPARE(home->journalFiles().size(), 1);      // no file of this run's own
  }

  // A journal whose numbers have grown beyond 32 bits goes on with them: the
  // new point's number is reported whole.
  void largeNumbersReportedWhole() {
    // 4294967296 is 2 to the 32nd, so the next number is 4294967297. Cut to 32 bits, it would come
    // out as 1.
    journal::Point point{4294967296, 1, "2026-12-22T10:15:03+03:00", settingsOf(1),
                         model::readingsFor(settingsOf(1), 2.0)};
    const QString path = home->root() + QStringLiteral("/earlier.journal");
    // The file is made from a single ready point, since recording up to such a number is out of
    // the question.
    writeFile(path, QByteArray::fromStdString(
                        journal::journalText({"1.0.0", 3}, journal::journalFromPoints({point}))));
    JournalSession run(kRussian, 12);
    QVERIFY(run.open(path).ok);
    QSignalSpy recorded(&run, &JournalSession::recorded);
    QCOMPARE(run.record(settingsOf(2), model::readingsFor(settingsOf(2), 2.0)),
             std::int64_t{4294967297});
    // QSignalSpy::value() returns an empty list when there was no signal, so a missing one shows
    // up as 0 against the expected number and not as an index out of range.
    QCOMPARE(recorded.value(0).value(0).toLongLong(), 4294967297LL);
  }

  // A journal that used the largest number refuses a record with the text
  // the error box shows, and the file stays as it was.
  void exhaustedNumbersRefusedInWords() {
    constexpr std::int64_t kLargest = std::numeric_limits<std::int64_t>::max();
    journal::Point point{kLargest, 1, "2026-12-22T10:15:03+03:00", settingsOf(1),
                         model::readingsFor(settingsOf(1), 2.0)};
    const QString path = home->root() + QStringLiteral("/full.journal");
    writeFile(path, QByteArray::fromStdString(
                        journal::journalText({"1.0.0", 3}, journal::journalFromPoints({point}))));
    JournalSession run(kRussian, 12);
    QVERIFY(run.open(path).ok);
    // Read after open(), so the comparison at the end covers the refused record alone.
    const journal::JournalRead before = readJournal(path);
    try {
      // Reaching the line after this call means that no exception came, and the test fails there.
      record(run, 2);
      QFAIL("a record after the largest number went through");
    } catch (const std::length_error& e) {
      QCOMPARE(QString::fromUtf8(e.what()),
               QStringLiteral("Номера точек журнала исчерпаны: после № 9223372036854775807 "
                              "записать точку нельзя."));
    }
    QVERIFY(readJournal(path).journal == before.journal);
  }

  void openRepairsATornFile() {
    JournalSession earlier(kRussian, 13);
    record(earlier, 0);
    record(earlier, 1);
    const QString path = earlier.filePath();
    QFile file(path);
    QVERIFY(file.open(QIODevice::Append));
    // An unfinished last line, as an interrupted write leaves it. Unlike a broken line followed by
    // others, it does not stop the file from opening: it costs one warning.
    file.write("запись\t№=3\tсер");
    file.close();

    JournalSession run(kRussian, 14);
    const journal_store::LoadResult result = run.open(path);
    QVERIFY(result.ok);
    QCOMPARE(result.warnings.size(), 1);
    record(run, 2);
    const journal::JournalRead read = readJournal(path);
    QVERIFY(read.ok);
    // The warning does not come back on the next reading, so the torn tail is gone from the file
    // and not just skipped in memory.
    QVERIFY(read.warnings.empty());
    QVERIFY(read.journal == run.journal());
  }

  void openRefusesAndChangesNothing_data() {
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("expected");
    QTest::newRow("not a journal") << QByteArray("a;b;c\n1;2;3\n") << "строка 1";
    QTest::newRow("unknown format")
        << QByteArray("журнал измерений фотоэффекта\tформат=99\tпрограмма=9.0\tзерно=1\n")
        << "строка 1";
    // The broken line is the second of three. As more text follows it, it cannot be taken for a
    // write cut short at the end, and the whole file is refused.
    QTest::newRow("broken line in the middle")
        << QByteArray(
               "журнал измерений фотоэффекта\tформат=1\tпрограмма=1.0.0\tзерно=1\n"
               "что-то не то\n"
               "отмена\n")
        << "строка 2";
    // Empty content means that the test writes no file at all, so open() gets a path where nothing
    // exists.
    QTest::newRow("missing file") << QByteArray() << "не найдены";
  }
  void openRefusesAndChangesNothing() {
    QFETCH(QByteArray, content);
    QFETCH(QString, expected);
    const QString path = home->root() + QStringLiteral("/чужой.journal");
    if (!content.isEmpty())
      writeFile(path, content);
    JournalSession run(kRussian, 15);
    // The run has a point and a file of its own before the refusal; otherwise an emptied journal
    // or a changed path would go unnoticed.
    record(run, 0);
    const journal::Journal before = run.journal();
    const QString file = run.filePath();
    QSignalSpy changed(&run, &JournalSession::changed);
    const journal_store::LoadResult result = run.open(path);
    QVERIFY(!result.ok);
    QVERIFY2(result.error.contains(QStringLiteral("чужой.journal")), qPrintable(result.error));
    QVERIFY2(result.error.contains(expected), qPrintable(result.error));
    QCOMPARE(changed.count(), 0);
    QVERIFY(run.journal() == before);
    QCOMPARE(run.filePath(), file);
  }

  // A table exported in either language's style is imported into the same
  // points, whichever language imports it: the import reads both.
  void csvExportThenImport_data() {
    QTest::addColumn<journal::CsvStyle>("style");
    QTest::newRow("Russian") << journal::CsvStyle::Russian;
    QTest::newRow("English") << journal::CsvStyle::English;
  }
  void csvExportThenImport() {
    QFETCH(journal::CsvStyle, style);
    JournalSession earlier(kRussian, 21);
    for (int i = 0; i < 4; ++i)
      record(earlier, i);
    const QString csv = home->root() + QStringLiteral("/точки.csv");
    // exportCsv() returns the error text, and an empty string means success.
    QCOMPARE(earlier.exportCsv(csv, style), QString());
    // The file has to hold the bytes of pointsCsv() unchanged, with no conversion of line ends or
    // encoding on the way to disk.
    QCOMPARE(journal_ui_test::readAll(csv),
             utf8(journal::pointsCsv(earlier.journal().points(), style)));

    JournalSession run(kRussian, 22);
    const journal_store::LoadResult result = run.importCsv(csv);
    QVERIFY2(result.ok, qPrintable(result.error));
    QVERIFY(run.journal().points() == earlier.journal().points());
    // An import is written out at once, without waiting for a record. It goes to a new file of
    // this run in the journals folder, unlike open(), which continues the file it was given; hence
    // seed 22 in the header and five points after one more record.
    QVERIFY(run.fileCreated());
    QVERIFY(run.filePath() != earlier.filePath());
    QCOMPARE(QFileInfo(run.filePath()).path(), home->journals());
    record(run, 9);
    const journal::JournalRead read = readJournal(run.filePath());
    QVERIFY(read.ok);
    QCOMPARE(read.header.seed, 22U);
    QVERIFY(read.journal == run.journal());
    QCOMPARE(read.journal.points().size(), 5U);
  }

  void csvImportRefusesABrokenTable() {
    const QString csv = home->root() + QStringLiteral("/сломанная.csv");
    writeFile(csv, utf8(journal::pointsCsv({})) + "1;2;3\r\n");
    JournalSession run(kRussian, 23);
    record(run, 0);
    const journal::Journal before = run.journal();
    const journal_store::LoadResult result = run.importCsv(csv);
    QVERIFY(!result.ok);
    QVERIFY2(result.error.contains(QStringLiteral("сломанная.csv")), qPrintable(result.error));
    QVERIFY2(result.error.contains(QStringLiteral("строка 2")), qPrintable(result.error));
    QVERIFY(run.journal() == before);
  }

  void csvExportToAMissingFolderFails() {
    JournalSession run(kRussian, 24);
    record(run, 0);
    // The folder in the path does not exist. The failure comes back as text that names the file.
    const QString error = run.exportCsv(home->root() + QStringLiteral("/нет/точки.csv"));
    QVERIFY(error.contains(QStringLiteral("точки.csv")));
  }

  // A program killed right after its records keeps every one of them.
  void everyPointSurvivesKillNine() {
    constexpr int kPoints = 5;
    QProcess recorder;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // The child process inherits the environment apart from this variable, which points it at the
    // temporary home, where its file is looked for below.
    env.insert(QStringLiteral("XDG_DATA_HOME"), home->data());
    recorder.setProcessEnvironment(env);
    recorder.start(QStringLiteral(JOURNAL_RECORDER), {QString::number(kPoints)});
    QVERIFY(recorder.waitForStarted());
    QByteArray out;
    // The line end is part of the text searched for, so a line that has arrived in part does not
    // count. The recorder prints it after record() has returned and flushes it, so seeing
    // "recorded 5" means that the fifth record is finished.
    const QByteArray last = "recorded " + QByteArray::number(kPoints) + "\n";
    // Output may arrive in pieces, so it is gathered until the last line is there. If nothing
    // comes for 30 seconds the loop ends, and the check after it fails with what did arrive.
    while (!out.contains(last) && recorder.waitForReadyRead(30000))
      out += recorder.readAllStandardOutput();
    QVERIFY2(out.contains(last), out.constData());
    // SIGKILL cannot be caught, so no destructor or exit handler of the recorder gets to write
    // anything. What the file holds was handed to the system during the records.
    QCOMPARE(::kill(static_cast<pid_t>(recorder.processId()), SIGKILL), 0);
    QVERIFY(recorder.waitForFinished());
    // CrashExit shows that the signal ended the process. A recorder that had finished by itself
    // would give NormalExit and prove nothing about a kill.
    QCOMPARE(recorder.exitStatus(), QProcess::CrashExit);

    const QStringList files = home->journalFiles();
    QCOMPARE(files.size(), 1);
    const journal::JournalRead read = readJournal(home->journals() + u'/' + files.first());
    QVERIFY2(read.ok, read.error.c_str());
    QVERIFY(read.warnings.empty());
    QCOMPARE(read.journal.points().size(), std::size_t{kPoints});
    for (int i = 0; i < kPoints; ++i) {
      const journal::Point& p = read.journal.points()[static_cast<std::size_t>(i)];
      // The recorder takes its settings and work function from the same shared helpers, so the
      // expected points are computed again here and need not be passed between the processes.
      const model::BenchSettings s = journal_ui_test::recorderSettings(i);
      QVERIFY(p.settings == s);
      QVERIFY(p.readings == model::readingsFor(s, journal_ui_test::kRecorderWorkFunction));
    }
  }
};

// The test class is declared in a .cpp file, so the moc code for its Q_OBJECT macro has to be
// included after it, as the next line does.
QTEST_MAIN(TestJournalSession)
#include "test_journal_session.moc"
