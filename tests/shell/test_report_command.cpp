// SPDX-License-Identifier: GPL-3.0-or-later
// The report without a window, through the real program: "--report JOURNAL
// -o REPORT.pdf" writes the same PDF text as the journal window's report of
// that journal, whatever its tabs were left on, and exits 0; a missing,
// foreign or broken journal or an unwritable output exits 2 with one line.
#include <QComboBox>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QtTest>

#include "journal_file/journal_file.h"
#include "journal_store/journal_session.h"
#include "journal_ui/journal_plots.h"
#include "journal_ui/journal_window.h"
#include "journal_ui/table_page.h"
#include "lexicons.h"
#include "pdf_text.h"
#include "sample_journal.h"
#include "temp_home.h"
#include "toolkit/fonts.h"

using test_support::kRussian;

namespace {

// The status stays -1 until the program has finished, so a start that fails or a run that times
// out can match neither the 0 nor the 2 the tests expect.
struct Run {
  int status = -1;
  QString err;
};

// The program without a display: a report needs none.
Run runProgram(const QStringList& arguments) {
  QProcess process;
  // The child inherits the test's environment less what could lead it to a display.
  // QT_QPA_PLATFORM goes too, or a platform chosen for the test itself would be passed on, and
  // XDG_RUNTIME_DIR because a Wayland client looks there for its socket.
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.remove(QStringLiteral("DISPLAY"));
  env.remove(QStringLiteral("WAYLAND_DISPLAY"));
  env.remove(QStringLiteral("QT_QPA_PLATFORM"));
  env.remove(QStringLiteral("XDG_RUNTIME_DIR"));
  process.setProcessEnvironment(env);
  process.start(QStringLiteral(PHOTOEFFECT_BINARY), arguments);
  Run run;
  // On a timeout the early return destroys the QProcess, which kills the child, so no program
  // outlives its test.
  if (!process.waitForStarted() || !process.waitForFinished(30000))
    return run;
  run.status = process.exitCode();
  run.err = QString::fromLocal8Bit(process.readAllStandardError());
  return run;
}

// The PDF's text, its whitespace runs made single spaces.
QString pdfText(const QString& pdf) {
  // Line breaks depend on the layout, so a title wrapped over two lines is still found as one
  // phrase.
  return pdf_test::pdfText(pdf).replace(QRegularExpression(QStringLiteral("\\s+")),
                                        QStringLiteral(" "));
}

using pdf_test::pdfFonts;

// A failed QVERIFY returns from this helper only: the test is marked failed, but its caller goes
// on. The file is closed on return, before the program reads it.
void writeFile(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  QVERIFY(file.open(QIODevice::WriteOnly));
  file.write(bytes);
}

}  // namespace

// Each test, and each data row, gets its own temporary home with one valid journal from init(), so
// no PDF or broken file of one row is seen by the next.
class TestReportCommand : public QObject {
  Q_OBJECT

  std::unique_ptr<journal_ui_test::TempHome> home;
  QString journalPath;

 private slots:
  void initTestCase() {
    QCoreApplication::setApplicationName(QStringLiteral("photoeffect"));
    // The program's face, which its windows and its report command both use.
    QApplication::setFont(toolkit::uiFont(11));
  }
  void init() {
    // cleanup() has already dropped the last home; otherwise this assignment would build the new
    // one before destroying the old.
    home = std::make_unique<journal_ui_test::TempHome>();
    journalPath = home->root() + QStringLiteral("/класс/иванова.journal");
    // QFile creates no folders, so the folder must exist before writeFile().
    QDir().mkpath(home->root() + QStringLiteral("/класс"));
    const std::string text = journal::journalText({"1.1.0", 42}, plots_test::twoSeriesJournal());
    writeFile(journalPath, QByteArray::fromStdString(text));
  }
  void cleanup() { home.reset(); }

  void sameReportAsTheWindowsWhateverItsTabsShow() {
    const QString pdf = home->root() + QStringLiteral("/иванова.pdf");
    const Run run = runProgram({"--report", journalPath, "-o", pdf});
    QCOMPARE(run.status, 0);
    QCOMPARE(run.err, QString());
    const QString text = pdfText(pdf);
    // Counting, unlike contains(), also fails on a table printed twice.
    QCOMPARE(text.count(QStringLiteral("Таблица 1-А. Фототок от напряжения")), 1);
    QCOMPARE(text.count(QStringLiteral("Таблица 1-1. Фототок насыщения")), 1);
    QCOMPARE(text.count(QStringLiteral("Таблица 1-2. Задерживающее напряжение")), 2);
    // The 42 is the one init() wrote into the journal's header.
    QVERIFY2(text.contains(QStringLiteral("Зерно опыта: 42 (точки 1–31)")), qPrintable(text));

    // The window opened on that journal, each list left on its last entry.
    journal_store::JournalSession session(kRussian, 7);
    journal_ui::JournalWindow window(kRussian, session);
    window.openFile(journalPath);
    // The command has no tabs, so a report that followed these choices would differ from its text.
    for (journal_ui::TablePage* page :
         {window.curvePage(), window.intensityPage(), window.frequencyPage()})
      page->choices()->setCurrentIndex(page->choices()->count() - 1);
    auto* plots = window.findChild<journal_ui::JournalPlots*>();
    QVERIFY(plots != nullptr);
    const QString windowPdf = home->root() + QStringLiteral("/из окна.pdf");
    QString error;
    QVERIFY2(plots->saveReportPdf(windowPdf, error), qPrintable(error));
    // Only words and their order are compared here; a different font would pass, hence the check
    // of the faces below.
    QCOMPARE(pdfText(windowPdf), text);
    // In the same faces, the plots' included.
    QCOMPARE(pdfFonts(pdf), pdfFonts(windowPdf));
  }

  // Names are relative to the temporary home. An empty journal name stands for the valid one from
  // init(), so in the last row only the output is at fault: its folder is never created.
  void refusals_data() {
    QTest::addColumn<QString>("journal");
    QTest::addColumn<QString>("output");
    QTest::addColumn<QString>("message");
    QTest::newRow("missing journal") << "нет.journal"
                                     << "отчёт.pdf"
                                     << "такого файла нет";
    QTest::newRow("foreign file") << "чужой.txt"
                                  << "отчёт.pdf"
                                  << "строка 1: это не журнал измерений фотоэффекта";
    QTest::newRow("broken journal") << "сломан.journal"
                                    << "отчёт.pdf"
                                    << "строка 2:";
    QTest::newRow("unwritable output") << ""
                                       << "нет папки/отчёт.pdf"
                                       << "не записан";
  }
  void refusals() {
    QFETCH(QString, journal);
    QFETCH(QString, output);
    QFETCH(QString, message);
    writeFile(home->root() + QStringLiteral("/чужой.txt"), "обычный текст\n");
    writeFile(home->root() + QStringLiteral("/сломан.journal"),
              "журнал измерений фотоэффекта\tформат=1\tпрограмма=1.1.0\tзерно=1\n"
              "запись\t№=x\nотмена\n");
    const QString path = journal.isEmpty() ? journalPath : home->root() + u'/' + journal;
    const Run run = runProgram({"--report", path, "-o", home->root() + u'/' + output});
    QCOMPARE(run.status, 2);
    // A refused command line also exits 2, but prints the usage after its message; a single line
    // break tells the two apart.
    QCOMPARE(run.err.count(u'\n'), 1);
    QVERIFY2(run.err.startsWith(QStringLiteral("photoeffect: ")), qPrintable(run.err));
    QVERIFY2(run.err.contains(message), qPrintable(run.err));
    // A refusal must leave nothing at the output path, not even an empty PDF.
    QVERIFY(!QFile::exists(home->root() + u'/' + output));
  }
};

// The test opens a real window and sets a font, so it needs the full QApplication, though the
// program it starts gets no display.
QTEST_MAIN(TestReportCommand)
#include "test_report_command.moc"
