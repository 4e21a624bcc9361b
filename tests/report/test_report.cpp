// SPDX-License-Identifier: GPL-3.0-or-later
// The report as a PDF: its text (the tables' titles, the run's particulars,
// the fit's results) is selectable, its fonts embedded and its plots drawn
// as vectors, whether written directly or through a printer.
#include <QAbstractTextDocumentLayout>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextTable>
#include <QtTest>

#include "journal/curve_analysis.h"
#include "report/report_content.h"
#include "report/report_document.h"
#include "report/report_printer.h"
#include "sample_journal.h"
#include "texts/fit_texts.h"

namespace {

constexpr std::uint64_t kSeed = 12345;

// A session with the work function 2 eV: five stopping voltages at 100
// mW/m², a current-voltage curve at 1000 THz and three intensities there.
journal::Journal sessionJournal() {
  journal::Journal j = plots_test::stoppingSession({600, 800, 1000, 1200, 1500}, 2.0);
  for (const std::int32_t position : {0, 297, 298, 520, 624, 1040})
    plots_test::recordAt(j, 100, 1000, position, 2.0);
  for (const std::int32_t intensity : {50, 200})
    plots_test::recordAt(j, intensity, 1000, 1040, 2.0);
  return j;
}

report::ReportChoices choicesOf(const journal::Analysis& analysis) {
  report::ReportChoices choices;
  for (std::size_t i = 0; i < analysis.groups.size(); ++i) {
    if (analysis.groups[i].key.frequency == 1000 && analysis.groups[i].key.intensity == 100)
      choices.group = i;
  }
  choices.frequency = texts::TableChoice{1, 1000, "Серия 1, 1000 ТГц"};
  choices.intensity = texts::TableChoice{1, 100, "Серия 1, 100 мВт/м²"};
  return choices;
}

// The output of a poppler tool on `pdf`, its whitespace runs made single
// spaces.
QString popplerOutput(const QString& tool, const QStringList& arguments) {
  const QString program = QStandardPaths::findExecutable(tool);
  if (program.isEmpty())
    return QStringLiteral("(%1 is not installed)").arg(tool);
  QProcess process;
  process.start(program, arguments);
  process.waitForFinished(60000);
  return QString::fromUtf8(process.readAllStandardOutput());
}

QString flattened(QString text) {
  return text.replace(QRegularExpression(QStringLiteral("\\s+")), QStringLiteral(" "));
}

void writePdf(const report::ReportContent& content, const QString& path, bool viaPrinter) {
  if (!viaPrinter) {
    QString error;
    QVERIFY2(report::saveReportPdf(content, path, error), qPrintable(error));
    return;
  }
  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(path);
  report::setReportPage(printer);
  report::printReport(content, printer);
}

}  // namespace

class TestReport : public QObject {
  Q_OBJECT

 private slots:
  void pdfText_data();
  void pdfText();
  void unwritablePathFails();
  void tableKeptWhole_data();
  void tableKeptWhole();
};

void TestReport::pdfText_data() {
  QTest::addColumn<bool>("empty");
  QTest::addColumn<bool>("viaPrinter");
  QTest::newRow("a session, written directly") << false << false;
  QTest::newRow("a session, through a printer") << false << true;
  QTest::newRow("an empty journal") << true << false;
}

void TestReport::pdfText() {
  QFETCH(bool, empty);
  QFETCH(bool, viaPrinter);
  const journal::Journal j = empty ? journal::Journal() : sessionJournal();
  const journal::Analysis analysis = journal::analyse(j.points());
  const report::ReportContent content =
      report::reportOf(j.points(), analysis, empty ? report::ReportChoices{} : choicesOf(analysis),
                       "1.0.0", kSeed, "22 декабря 2026 г.");
  QTemporaryDir dir;
  const QString pdf = dir.filePath("report.pdf");
  writePdf(content, pdf, viaPrinter);
  const QString text = flattened(popplerOutput("pdftotext", {pdf, "-"}));
  QStringList expected{"Таблица 1-А",
                       "Таблица 1-1",
                       "Таблица 1-2",
                       "Дата: 22 декабря 2026 г.",
                       "Версия программы: 1.0.0",
                       "Зерно генератора случайных чисел: 12345"};
  const std::vector<std::string> results = content.results;
  for (const std::string& line : results)
    expected.append(QString::fromStdString(line));
  QVERIFY(empty ? results.size() == 1 : QString::fromStdString(results[0]).startsWith("h = ("));
  for (const QString& part : expected)
    QVERIFY2(text.contains(part), qPrintable(part + " missing from: " + text.left(400)));
  // Each plot once: none spills onto the page before its own.
  for (const char* title : {"Фототок от напряжения:", "Фототок насыщения от интенсивности:",
                            "Задерживающее напряжение от частоты:"})
    QCOMPARE(text.count(QString::fromUtf8(title)), 1);
  const QStringList fonts = popplerOutput("pdffonts", {pdf}).split('\n', Qt::SkipEmptyParts);
  QVERIFY(fonts.size() > 2);
  for (const QString& font : fonts.mid(2))
    QVERIFY2(font.contains(QRegularExpression(" yes +(yes|no) +yes ")), qPrintable(font));
  const QStringList images =
      popplerOutput("pdfimages", {"-list", pdf}).split('\n', Qt::SkipEmptyParts);
  QCOMPARE(images.size(), 2);
}

void TestReport::unwritablePathFails() {
  QTemporaryDir dir;
  const QString path = dir.filePath("missing/report.pdf");
  QString error;
  QVERIFY(!report::saveReportPdf({}, path, error));
  QVERIFY(!error.isEmpty());
  QVERIFY(!QFile::exists(path));
}

void TestReport::tableKeptWhole_data() {
  QTest::addColumn<int>("rows");
  QTest::addColumn<bool>("moved");
  QTest::newRow("a table the break would cut goes on with its heading") << 6 << true;
  QTest::newRow("a table longer than a page stays") << 40 << false;
}

// Fills a page of 300 units with lines until a heading, a subject and a
// table of `rows` rows would cross the page's end.
void TestReport::tableKeptWhole() {
  QFETCH(int, rows);
  QFETCH(bool, moved);
  constexpr qreal kPage = 300.0;
  QTextDocument document;
  document.setPageSize(QSizeF(300.0, kPage));
  QTextCursor cursor(&document);
  QAbstractTextDocumentLayout* layout = document.documentLayout();
  while (layout->documentSize().height() < kPage - 40.0)
    cursor.insertBlock();
  cursor.insertText(QStringLiteral("Таблица"));
  const QTextBlock heading = cursor.block();
  cursor.insertBlock();
  cursor.insertText(QStringLiteral("Серия 1"));
  QTextTable* table = cursor.insertTable(rows, 2);
  const auto crosses = [&] {
    const QRectF r = layout->frameBoundingRect(table);
    return std::floor(r.top() / kPage) != std::floor((r.bottom() - 1.0) / kPage);
  };
  QVERIFY(crosses());
  report::keepTablesWhole(document);
  layout->documentSize();
  QCOMPARE(layout->blockBoundingRect(heading).top() >= kPage, moved);
  QCOMPARE(crosses(), !moved);
}

QTEST_MAIN(TestReport)
#include "test_report.moc"
