// SPDX-License-Identifier: GPL-3.0-or-later
// The report as a PDF: every table of the journal that gives a result with
// its plot and fit, the summary, the signature and the seeds, as selectable
// text with embedded fonts and vector plots, whether written directly or
// through a printer; and its pages: a table with its plot, a result with
// its plot, numbered "стр. 2 из 5".
#include <QAbstractTextDocumentLayout>
#include <QPrinter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextTable>
#include <QtTest>
#include <algorithm>

#include "exercise_journal.h"
#include "journal/curve_analysis.h"
#include "journal_file/journal_file.h"
#include "lexicons.h"
#include "pdf_text.h"
#include "report/report_document.h"
#include "report/report_printer.h"
#include "report_content/report_content.h"
#include "sample_journal.h"
#include "texts/fit_texts.h"

using test_support::kRussian;

namespace {

constexpr std::uint64_t kSeed = 12345;

using pdf_test::popplerOutput;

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
  void saysTheStoppingVoltagesLeftOutOfTheFit();
  void exerciseGivesItsCurve();
  void longTableUnderItsHeaderOnEveryPage();
  void choosesItsGroups_data();
  void choosesItsGroups();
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
  // Of the ten groups, the one swept across the slider at 1000 THz is the
  // only current-voltage curve.
  QCOMPARE(text.count(QStringLiteral("Таблица 1-А. Фототок от напряжения")), 1);
  QVERIFY2(pages.front().contains(
               QStringLiteral("Таблицы 1-А, групп 1 из 10: Серия 1, 100 мВт/м², 1000 ТГц")),
           qPrintable(pages.front()));
  QCOMPARE(text.count(QStringLiteral("Таблица 1-1. Фототок насыщения от интенсивности")), 1);
  QCOMPARE(text.count(QStringLiteral("Таблица 1-2. Задерживающее напряжение от частоты")), 2);
  for (const char* part :
       {"Отчёт по лабораторной работе №1 «Фотоэффект»",
        "Серия 1, 100 мВт/м² (частот: 5, точек: 20)", "Серия 2, 200 мВт/м² (частот: 3, точек: 9)",
        "Серия 1, 1000 ТГц", "табличное значение отличается на", "ν₀ = (",
        "Дата выполнения работы: 22 декабря 2026 г.", "Версия программы: 1.1.0",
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
  // The document's title, printed to a file too.
  const QString info = popplerOutput("pdfinfo", {pdf});
  QVERIFY2(info.contains(QRegularExpression(
               QStringLiteral("Title: +Отчёт по лабораторной работе №1 «Фотоэффект»\n"))),
           qPrintable(info));
}

// The whole exercise of 48 points: its one current-voltage curve gets a
// table 1-А, its other ten groups only their rows in tables 1-1 and 1-2.
void TestReport::exerciseGivesItsCurve() {
  const report::ReportContent content =
      contentOf(exercise::exerciseJournal(exercise::kPointsPerSeries));
  QTemporaryDir dir;
  const QString pdf = dir.filePath("report.pdf");
  writePdf(content, pdf, false);
  const QStringList pages = pagesOf(pdf);
  const QString text = pages.join(u' ');
  QCOMPARE(text.count(QStringLiteral("Таблица 1-А. Фототок от напряжения")), 1);
  QCOMPARE(text.count(QStringLiteral("Таблица 1-1. Фототок насыщения от интенсивности")), 1);
  QCOMPARE(text.count(QStringLiteral("Таблица 1-2. Задерживающее напряжение от частоты")), 1);
  QVERIFY2(pages.front().contains(
               QStringLiteral("Таблицы 1-А, групп 1 из 11: Серия 1, 100 мВт/м², 1000 ТГц")),
           qPrintable(pages.front()));
  QVERIFY2(pages.size() <= 4, qPrintable(QString::number(pages.size())));
}

// A table longer than a page goes on from page to page, each page's rows
// under the table's header, and the plot follows the last of them.
void TestReport::longTableUnderItsHeaderOnEveryPage() {
  journal::Journal j;
  exercise::Recorder r(j, 300, 2.0);
  for (std::int32_t i = 0; r.at(100, 1000, (i * 7) % 1041); ++i) {
  }
  const report::ReportContent content = contentOf(j);
  QCOMPARE(content.sections.front().table.rows.size(), std::size_t{300});
  QTemporaryDir dir;
  const QString pdf = dir.filePath("report.pdf");
  writePdf(content, pdf, false);
  const QStringList pages = pagesOf(pdf);
  const QString header = QStringLiteral("№ Напряжение, В Фототок, мкА");
  const auto tablePages = std::count_if(pages.begin(), pages.end(),
                                        [&](const QString& page) { return page.contains(header); });
  QVERIFY2(tablePages >= 6, qPrintable(QString::number(tablePages)));
  for (qsizetype i = 1; i < tablePages; ++i)
    QVERIFY2(pages[i].startsWith(header), qPrintable(pages[i].left(80)));
  // Every point once, in voltage order, and the plot under the last row.
  const QString text = pages.join(u' ');
  QCOMPARE(text.count(header), tablePages);
  QVERIFY(text.indexOf(QStringLiteral("Фототок от напряжения: Серия 1")) >
          text.lastIndexOf(QStringLiteral(" 5,00 ")));
}

void TestReport::choosesItsGroups_data() {
  using Groups = report::ReportOptions::Groups;
  QTest::addColumn<int>("groups");
  QTest::addColumn<bool>("chooseTwo");
  QTest::addColumn<int>("tables");
  QTest::newRow("the curves") << static_cast<int>(Groups::Curves) << false << 1;
  QTest::newRow("the curves and two more") << static_cast<int>(Groups::Curves) << true << 3;
  QTest::newRow("every group") << static_cast<int>(Groups::All) << false << 10;
  QTest::newRow("every group but two") << static_cast<int>(Groups::All) << true << 8;
  QTest::newRow("none") << static_cast<int>(Groups::None) << false << 0;
}

// One choice for every group, and each group's own over it.
void TestReport::choosesItsGroups() {
  QFETCH(int, groups);
  QFETCH(bool, chooseTwo);
  QFETCH(int, tables);
  const journal::Journal j = plots_test::twoSeriesJournal();
  report::ReportOptions options;
  options.groups = static_cast<report::ReportOptions::Groups>(groups);
  const std::vector<journal::GroupKey> two = {{1, 50, 1000}, {2, 200, 800}};
  if (chooseTwo) {
    for (const journal::GroupKey& key : two)
      options.chosen[key] = options.groups != report::ReportOptions::Groups::All;
  }
  const report::ReportContent content = contentOf(j, options);
  std::vector<std::string> curves;
  for (const report::ReportSection& s : content.sections) {
    if (s.kind == report::ReportSection::Kind::Curve)
      curves.push_back(s.subject);
  }
  QCOMPARE(static_cast<int>(curves.size()), tables);
  for (const char* subject : {"Серия 1, 50 мВт/м², 1000 ТГц", "Серия 2, 200 мВт/м², 800 ТГц"}) {
    const bool printed = std::find(curves.begin(), curves.end(), subject) != curves.end();
    QCOMPARE(printed,
             options.groups == report::ReportOptions::Groups::All ? !chooseTwo : chooseTwo);
  }
  const QString line = QStringLiteral("Таблицы 1-А, групп %1 из 10: ").arg(tables);
  QVERIFY2(
      std::any_of(content.lines.begin(), content.lines.end(),
                  [&](const std::string& l) { return QString::fromStdString(l).startsWith(line); }),
      qPrintable(line));
  // The tables 1-1 and 1-2 stay: only current-voltage groups are chosen.
  QCOMPARE(content.summary, contentOf(j).summary);
  QCOMPARE(content.sections.size() - curves.size(), std::size_t{3});
}

// A stopping voltage left out of the fit stays in its table, marked, and
// the fit, its summary and the results under its plot go without it and say
// so; the PDF holds every word of it.
void TestReport::saysTheStoppingVoltagesLeftOutOfTheFit() {
  journal::Journal j = plots_test::twoSeriesJournal();
  QVERIFY(j.leaveOutOfFit({1, 100, 1200}, true));
  const report::ReportContent content = contentOf(j);
  const auto stopping = std::find_if(content.sections.begin(), content.sections.end(),
                                     [](const report::ReportSection& s) {
                                       return s.kind == report::ReportSection::Kind::Stopping &&
                                              s.subject == "Серия 1, 100 мВт/м²";
                                     });
  QVERIFY(stopping != content.sections.end());
  QCOMPARE(stopping->table.titles.back(), std::string("В подгонке"));
  QCOMPARE(stopping->table.rows[4][0].text, std::string("1200"));
  QCOMPARE(stopping->table.rows[4].back().text, std::string("нет"));
  QCOMPARE(stopping->stoppingPlot->outcome.fit->points, 4);
  QVERIFY(std::find(stopping->results.begin(), stopping->results.end(),
                    "Не в подгонке: 1200 ТГц") != stopping->results.end());
  QVERIFY(std::find(content.summary.begin(), content.summary.end(),
                    "Серия 1, 100 мВт/м² (частот: 4, точек: 20)") != content.summary.end());
  QVERIFY(std::find(content.summary.begin(), content.summary.end(), "Не в подгонке: 1200 ТГц") !=
          content.summary.end());
  QTemporaryDir dir;
  const QString pdf = dir.filePath("report.pdf");
  writePdf(content, pdf, false);
  const QString text = pagesOf(pdf).join(u' ');
  QVERIFY(text.contains(QStringLiteral("Не в подгонке: 1200 ТГц")));
  QVERIFY(text.contains(QStringLiteral("В подгонке")));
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
