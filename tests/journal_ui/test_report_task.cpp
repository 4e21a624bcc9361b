// SPDX-License-Identifier: GPL-3.0-or-later
// The report commands of the journal window on a journal of 400 points: the
// PDF and the print preview are made in slices between the window's events,
// with a progress bar and a cancel button on the status bar; the PDF is the
// same as one written at once, and a cancelled or closed one leaves no file.
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QProgressBar>
#include <QPushButton>
#include <QStatusBar>
#include <QTabWidget>
#include <QTimer>
#include <QtTest>
#include <memory>

#include "exercise_journal.h"
#include "journal_file/journal_file.h"
#include "journal_store/journal_session.h"
#include "journal_ui/journal_plots.h"
#include "journal_ui/journal_window.h"
#include "journal_ui/report_progress.h"
#include "journal_ui/signature_page.h"
#include "lexicons.h"
#include "modal_driver.h"
#include "pdf_text.h"
#include "temp_home.h"
#include "toolkit/announcer.h"

using pdf_test::pdfText;
using test_support::kRussian;

class TestReportTask : public QObject {
  Q_OBJECT

  std::unique_ptr<journal_ui_test::TempHome> home;
  std::unique_ptr<journal_store::JournalSession> session;
  std::unique_ptr<journal_ui::JournalWindow> window;
  journal_ui::JournalPlots* plots = nullptr;

  journal_ui::ReportProgress* progress() const { return plots->progress(); }

 private slots:
  void initTestCase() { QCoreApplication::setApplicationName(QStringLiteral("photoeffect")); }
  void init() {
    home = std::make_unique<journal_ui_test::TempHome>();
    const QString path = home->root() + QStringLiteral("/exercise.journal");
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(QByteArray::fromStdString(
        journal::journalText({"1.1.0", 7}, exercise::exerciseJournal(400))));
    file.close();
    session = std::make_unique<journal_store::JournalSession>(kRussian, 7, home->journals());
    window = std::make_unique<journal_ui::JournalWindow>(kRussian, *session);
    window->openFile(path);
    QCOMPARE(session->journal().points().size(), 400U);
    window->show();
    plots = window->findChild<journal_ui::JournalPlots*>();
    QVERIFY(plots);
  }
  void cleanup() {
    window.reset();
    session.reset();
    home.reset();
  }

  // The window's events, a timer's ticks among them, go on while the PDF
  // is made; its text is the one written at once.
  void pdfMadeBetweenTheWindowsEvents() {
    const QString pdf = home->root() + QStringLiteral("/отчёт.pdf");
    int ticksDuring = 0;
    QTimer tick;
    connect(&tick, &QTimer::timeout, this, [&] { ticksDuring += plots->task() != nullptr; });
    tick.start(15);
    plots->startReportPdf(pdf);
    QVERIFY(plots->task());
    QVERIFY(progress()->isVisible());
    QVERIFY(!plots->reportAction->isEnabled());
    QVERIFY(!plots->pdfAction->isEnabled());
    QCOMPARE(window->statusBar()->currentMessage(), QStringLiteral("Отчёт готовится…"));
    QCOMPARE(window->announcer()->message(), QStringLiteral("Отчёт готовится"));
    int fullest = 0;
    connect(progress()->bar(), &QProgressBar::valueChanged, this,
            [&](int value) { fullest = std::max(fullest, value); });
    QTRY_VERIFY_WITH_TIMEOUT(plots->task() == nullptr, 60000);
    QVERIFY2(ticksDuring >= 2, qPrintable(QString::number(ticksDuring)));
    QCOMPARE(fullest, progress()->bar()->maximum());
    QVERIFY(!progress()->isVisible());
    QVERIFY(plots->reportAction->isEnabled());
    QCOMPARE(window->statusBar()->currentMessage(), QStringLiteral("Отчёт записан в ") + pdf);
    QCOMPARE(window->announcer()->message(), QStringLiteral("Отчёт сохранён в файл «отчёт.pdf»"));
    const QString atOnce = home->root() + QStringLiteral("/сразу.pdf");
    QString error;
    QVERIFY2(plots->saveReportPdf(atOnce, error), qPrintable(error));
    QCOMPARE(pdfText(pdf), pdfText(atOnce));
  }

  void cancelLeavesNoFile_data() {
    QTest::addColumn<bool>("byClosing");
    QTest::newRow("the cancel button") << false;
    QTest::newRow("closing the window") << true;
  }
  void cancelLeavesNoFile() {
    QFETCH(bool, byClosing);
    const QString pdf = home->root() + QStringLiteral("/отчёт.pdf");
    plots->startReportPdf(pdf);
    QTRY_VERIFY(progress()->bar()->value() > 0);
    if (byClosing)
      window->close();
    else
      QTest::mouseClick(progress()->cancelButton(), Qt::LeftButton);
    QVERIFY(plots->task() == nullptr);
    QVERIFY(!progress()->isVisible());
    QVERIFY(plots->pdfAction->isEnabled());
    QCOMPARE(window->announcer()->message(), QStringLiteral("Отчёт отменён"));
    QTest::qWait(50);
    QVERIFY(!QFile::exists(pdf));
    QCOMPARE(QDir(home->root()).entryList({QStringLiteral("*.pdf")}, QDir::Files).size(), 0);
  }

  // One choice for every group on the tab "Отчёт", and the box of each on
  // table 1-А over it; both say what the report will hold.
  void groupsChosenForAllAndForEach() {
    const std::size_t groups = window->analysis().groups.size();
    const auto curves = [this] {
      int n = 0;
      for (const report::ReportSection& s : plots->report().sections)
        n += s.kind == report::ReportSection::Kind::Curve;
      return n;
    };
    const auto listed = [this] { return plots->curveTablesList()->text(); };
    // Named on the tab "Отчёт" while it is in view.
    window->tabs()->setCurrentWidget(window->signaturePage());
    // Nine series, each with its curve.
    QCOMPARE(curves(), 9);
    QVERIFY2(
        listed().startsWith(QStringLiteral("Таблицы 1-А, групп 9 из %1: Серия 1,").arg(groups)),
        qPrintable(listed()));
    QComboBox* all = plots->curveTables();
    all->setCurrentIndex(1);  // every group
    QCOMPARE(curves(), static_cast<int>(groups));
    QVERIFY(plots->inReport()->isChecked());
    plots->inReport()->click();  // the group in view left out
    QCOMPARE(curves(), static_cast<int>(groups) - 1);
    QVERIFY2(listed().startsWith(
                 QStringLiteral("Таблицы 1-А, групп %1 из %2").arg(groups - 1).arg(groups)),
             qPrintable(listed()));
    all->setCurrentIndex(2);  // none, the group's own choice with the rest
    QCOMPARE(curves(), 0);
    QVERIFY(!plots->inReport()->isChecked());
    QVERIFY2(listed().endsWith(QStringLiteral(": нет")), qPrintable(listed()));
  }

  // The preview opens once the report is laid out, titled as the report.
  void previewOpensLaidOut() {
    QString title;
    QString document;
    journal_ui_test::whenModal([&](QWidget* modal) {
      if (auto* preview = qobject_cast<QPrintPreviewDialog*>(modal)) {
        title = preview->windowTitle();
        document = preview->printer()->docName();
      }
      modal->close();
    });
    plots->reportAction->trigger();
    QVERIFY(plots->task());
    QTRY_VERIFY_WITH_TIMEOUT(!title.isEmpty(), 60000);
    QCOMPARE(title, QStringLiteral("Отчёт — предварительный просмотр"));
    QCOMPARE(document, QStringLiteral("Отчёт по лабораторной работе №1 «Фотоэффект»"));
    QVERIFY(window->statusBar()->currentMessage().startsWith(QStringLiteral("Отчёт готов: ")));
  }
};

QTEST_MAIN(TestReportTask)
#include "test_report_task.moc"
