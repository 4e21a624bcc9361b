// SPDX-License-Identifier: GPL-3.0-or-later
// The report as a PDF: every table of the journal that gives a result with
// its plot and fit, the summary, the signature and the seeds, as selectable
// text with embedded fonts and vector plots, whether written directly or
// through a printer; and its pages: a table with its plot, a result with
// its plot, numbered "стр. 2 из 5".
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
#include "journal_file/journal_file.h"
#include "lexicons.h"
#include "report/report_document.h"
#include "report/report_printer.h"
#include "report_content/report_content.h"
#include "sample_journal.h"
#include "texts/fit_texts.h"

using test_support::kRussian;

namespace {

constexpr std::uint64_t kSeed = 12345;

// The output of a poppler tool on `pdf`.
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
    QVERIFY2(report::saveReportPdf(kRussian, content, path, error), qPrintable(error));
    return;
  }
  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(path);
  report::setReportPage(printer);
  report::printReport(kRussian, content, printer);
}

report::ReportContent contentOf(const journal::Journal& j,
                                const report::ReportOptions& options = {}) {
  return report::reportOf(kRussian, {"1.1.0", kSeed}, j, options, "1.1.0", "22 декабря 2026 г.");
}

// The text of each page of `pdf`, its whitespace runs made single spaces.
QStringList pagesOf(const QString& pdf) {
  QStringList pages = popplerOutput("pdftotext", {pdf, "-"}).split(u'\f');
  if (!pages.isEmpty() && pages.back().trimmed().isEmpty())
    pages.removeLast();
  for (QString& page : pages)
    page = flattened(page);
  return pages;
}

}  // namespace

class TestReport : public QObject {
  Q_OBJECT

 private slots:
  void holdsEveryTableAndFit_data();
  void holdsEveryTableAndFit();
  void leavesOutTheGroupsLeftOut();
  void signedAndSeeded();
  void emptyJournal();
  void tablesWithTheirPlots();
  void unwritablePathFails();
  void tableKeptWhole_data();
  void tableKeptWhole();
};

void TestReport::holdsEveryTableAndFit_data() {
  QTest::addColumn<bool>("viaPrinter");
  QTest::newRow("written directly") << false;
  QTest::newRow("through a printer") << true;
}

void TestReport::holdsEveryTableAndFit() {
  QFETCH(bool, viaPrinter);
  const journal::Journal j = plots_test::twoSeriesJournal();
  const report::ReportContent content = contentOf(j);
  QTemporaryDir dir;
  const QString pdf = dir.filePath("report.pdf");
  writePdf(content, pdf, viaPrinter);
  const QStringList pages = pagesOf(pdf);
  const QString text = pages.join(u' ');
  // Series 1: five stopping groups and two more at 1000 THz; series 2: three.
  QCOMPARE(text.count(QStringLiteral("Таблица 1-А. Фототок от напряжения")), 10);
  QCOMPARE(text.count(QStringLiteral("Таблица 1-1. Фототок насыщения от интенсивности")), 1);
  QCOMPARE(text.count(QStringLiteral("Таблица 1-2. Задерживающее напряжение от частоты")), 2);
  for (const char* part :
       {"Отчёт по лабораторной работе №1 «Фотоэффект»",
        "Серия 1, 100 мВт/м² (частот: 5, точек: 20)", "Серия 2, 200 мВт/м² (частот: 3, точек: 9)",
        "Серия 1, 1000 ТГц", "Серия 2, 200 мВт/м², 1000 ТГц", "табличное значение отличается на",
        "ν₀ = (", "Дата выполнения работы: 22 декабря 2026 г.", "Версия программы: 1.1.0",
        "Зерно опыта: 12345 (точки 1–31)", "k = ("})
    QVERIFY2(text.contains(QString::fromUtf8(part)), qPrintable(QString::fromUtf8(part)));
  // The two fits in the summary and again under their plots.
  QCOMPARE(text.count(QStringLiteral("h = (")), 4);
  for (const report::ReportSection& section : content.sections) {
    for (const std::string& line : section.results)
      QVERIFY2(text.contains(QString::fromStdString(line)), line.c_str());
  }
  for (int i = 0; i < pages.size(); ++i) {
    QVERIFY2(pages[i].contains(QStringLiteral("стр. %1 из %2").arg(i + 1).arg(pages.size())),
             qPrintable(pages[i].right(80)));
  }
  const QStringList fonts = popplerOutput("pdffonts", {pdf}).split('\n', Qt::SkipEmptyParts);
  QVERIFY(fonts.size() > 2);
  for (const QString& font : fonts.mid(2))
    QVERIFY2(font.contains(QRegularExpression(" yes +(yes|no) +yes ")), qPrintable(font));
  const QStringList images =
      popplerOutput("pdfimages", {"-list", pdf}).split('\n', Qt::SkipEmptyParts);
  QCOMPARE(images.size(), 2);
}

void TestReport::leavesOutTheGroupsLeftOut() {
  const journal::Journal j = plots_test::twoSeriesJournal();
  report::ReportOptions options;
  options.leftOut = {{1, 50, 1000}, {2, 200, 800}};
  const report::ReportContent all = contentOf(j);
  const report::ReportContent some = contentOf(j, options);
  QCOMPARE(some.sections.size(), all.sections.size() - 2);
  for (const report::ReportSection& s : some.sections) {
    QVERIFY(s.subject != "Серия 1, 50 мВт/м², 1000 ТГц");
    QVERIFY(s.subject != "Серия 2, 200 мВт/м², 800 ТГц");
  }
  // The tables 1-1 and 1-2 stay: only current-voltage groups are left out.
  QCOMPARE(some.summary, all.summary);
}

// The student's lines go through the journal's file and onto the first page.
void TestReport::signedAndSeeded() {
  journal::Journal j = plots_test::twoSeriesJournal();
  j.sign(journal::SignatureField::Student, "Иванова Мария");
  j.sign(journal::SignatureField::Group, "ФИ-21");
  j.sign(journal::SignatureField::Conclusion, "Постоянная Планка совпала с табличной.\nГотово.");
  j.continueRun("1.1.0", 43);
  plots_test::recordAt(j, 100, 800, 1040, 2.2);
  const journal::JournalHeader header{"1.0.0", 42};
  const journal::JournalRead read = journal::readJournal(kRussian, journal::journalText(header, j));
  QVERIFY(read.ok);
  QCOMPARE(read.journal.signature(), j.signature());
  const report::ReportContent content =
      report::reportOf(kRussian, read.header, read.journal, {}, "1.1.0", "");
  QTemporaryDir dir;
  const QString pdf = dir.filePath("report.pdf");
  writePdf(content, pdf, false);
  const QStringList pages = pagesOf(pdf);
  QVERIFY(!pages.isEmpty());
  for (const char* part :
       {"Студент: Иванова Мария", "Группа: ФИ-21", "Постоянная Планка совпала с табличной.",
        "Готово.", "Зёрна опытов: 42 (точки 1–31), 43 (точка 32)",
        "Зерно 42 записано версией 1.0.0 и повторяет только первую серию своего опыта"})
    QVERIFY2(pages.front().contains(QString::fromUtf8(part)), qPrintable(pages.front()));
}

void TestReport::emptyJournal() {
  const report::ReportContent content = contentOf(journal::Journal());
  QVERIFY(content.sections.empty());
  QTemporaryDir dir;
  const QString pdf = dir.filePath("report.pdf");
  writePdf(content, pdf, false);
  const QString text = pagesOf(pdf).join(u' ');
  // Lines to write on for the name, the group and the conclusion.
  QVERIFY(text.contains(QStringLiteral("Студент: ") + QString::fromLatin1(report::kBlank)));
  QVERIFY(text.contains(QStringLiteral("Группа: ") + QString::fromLatin1(report::kBlank)));
  QVERIFY(text.contains(
      QString::fromStdString(texts::planckProblemText(kRussian, fit::fitPlanck({}).problem))));
  QVERIFY(text.contains(QStringLiteral("Дата выполнения работы: 22 декабря 2026 г.")));
}

// Each table's heading is on the page of its plot, and every result line on
// the page of its plot (the plot's title is text of the PDF).
void TestReport::tablesWithTheirPlots() {
  const report::ReportContent content = contentOf(plots_test::twoSeriesJournal());
  QTemporaryDir dir;
  const QString pdf = dir.filePath("report.pdf");
  writePdf(content, pdf, false);
  const QStringList pages = pagesOf(pdf);
  const QRegularExpression heading(QStringLiteral("Таблица 1-[А12]\\. [^С]*Серия \\d"));
  int sections = 0;
  for (const QString& page : pages) {
    const int headings = static_cast<int>(page.count(heading));
    sections += headings;
    // A page holds as many plots as headings: none is parted from its table.
    QCOMPARE(page.count(QStringLiteral("Фототок от напряжения:")) +
                 page.count(QStringLiteral("Фототок насыщения от интенсивности:")) +
                 page.count(QStringLiteral("Задерживающее напряжение от частоты:")),
             headings);
  }
  QCOMPARE(sections, static_cast<int>(content.sections.size()));
  for (const report::ReportSection& section : content.sections) {
    for (const std::string& line : section.results) {
      const QString result = QString::fromStdString(line);
      const auto page = std::find_if(pages.begin(), pages.end(),
                                     [&](const QString& p) { return p.contains(result); });
      QVERIFY2(page != pages.end(), line.c_str());
      QVERIFY2(page->contains(QString::fromStdString(section.subject)), line.c_str());
    }
  }
}

void TestReport::unwritablePathFails() {
  QTemporaryDir dir;
  const QString path = dir.filePath("missing/report.pdf");
  QString error;
  QVERIFY(!report::saveReportPdf(kRussian, {}, path, error));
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
