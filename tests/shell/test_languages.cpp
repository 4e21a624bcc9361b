// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of the bench's languages: which one a run picks from the desktop's
// and from --lang, the numbers each writes, every text of the main window,
// its dialog and the journal window in English (no Cyrillic letter left),
// and Qt's own file dialog in Russian (no English word left) when the locale
// is C or unset.
#include <QAbstractButton>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QFontMetrics>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QToolButton>
#include <QTreeView>
#include <QtTest>

#include "guide/guide_steps.h"
#include "journal/curve_analysis.h"
#include "journal_store/journal_session.h"
#include "journal_ui/journal_window.h"
#include "journal_ui/signature_page.h"
#include "report/report_printer.h"
#include "report_content/report_content.h"
#include "sample_journal.h"
#include "shell/bench_journal.h"
#include "shell/bench_window.h"
#include "shell/command_line.h"
#include "shell/language.h"
#include "shell/translations.h"
#include "shell/work_function_dialog.h"
#include "temp_home.h"
#include "texts/guide_texts.h"
#include "texts/journal_tables.h"
#include "texts/meter_texts.h"
#include "texts/readings_sentence.h"
#include "toolkit/accessibility.h"
#include "toolkit/bit_btn.h"
#include "toolkit/file_dialog.h"
#include "toolkit/radio_group.h"
#include "toolkit/spin_edit.h"
#include "toolkit/static_text.h"
#include "visible_texts.h"

using shell::Language;

// The enum travels through the columns of the test tables, so Qt's meta-type system has to know
// it. The macro specialises a template of Qt's and so stands at global scope, outside the unnamed
// namespace below.
Q_DECLARE_METATYPE(Language)

namespace {

// The .qm files next to the test programs' bin/ folder, as next to the
// program's.
shell::Translations installed(Language language) {
  // This only builds the translations. Where Qt's own texts and the default locale matter, a test
  // also calls install() on the application; commandLineLanguage() passes the translator by hand
  // instead.
  return shell::Translations(language);
}

}  // namespace

// Qt Test runs the private slots in the order they are declared and calls a test once for each row
// of its _data slot. The tests share one application object, so each test that installs
// translations ends by setting the default locale back to C for the next one.
class TestLanguages : public QObject {
  Q_OBJECT

 private slots:
  // Qt Test calls this once before the first test, so every window built below comes after the
  // accessibility set-up.
  void initTestCase() { toolkit::installAccessibility(); }

  // The list is in order of preference: the first entry in a language the bench has decides, and
  // Russian is the answer when there is none.
  void desktopLanguage_data() {
    QTest::addColumn<QStringList>("uiLanguages");
    QTest::addColumn<Language>("expected");
    // "C" names no language, so it falls to the default, just as the empty list does. main() and
    // the file dialog's test rely on this row.
    QTest::newRow("C locale") << QStringList{"C"} << Language::Russian;
    QTest::newRow("nothing") << QStringList{} << Language::Russian;
    QTest::newRow("Russian") << QStringList{"ru-RU", "ru-Cyrl-RU", "ru"} << Language::Russian;
    QTest::newRow("American") << QStringList{"en-US", "en-Latn-US", "en"} << Language::English;
    QTest::newRow("British") << QStringList{"en-GB", "en-Latn-GB"} << Language::English;
    QTest::newRow("German only") << QStringList{"de-DE", "de"} << Language::Russian;
    // Entries the bench has no language for are passed over rather than ending the search: "de"
    // and "de-DE" are skipped, then "en" gives English.
    QTest::newRow("German, then English")
        << QStringList{"de", "de-DE", "en", "en-US"} << Language::English;
    QTest::newRow("Ukrainian, then Russian") << QStringList{"uk-UA", "ru-RU"} << Language::Russian;
    QTest::newRow("English before Russian") << QStringList{"en-CA", "ru-RU"} << Language::English;
  }
  void desktopLanguage() {
    QFETCH(QStringList, uiLanguages);
    QFETCH(Language, expected);
    QCOMPARE(shell::desktopLanguage(uiLanguages), expected);
  }

  // An empty string in the first column stands for an unset variable. The rows fix three rules:
  // LC_ALL goes before LC_MESSAGES and that before LANG, the encoding after the point is cut off,
  // and LANGUAGE adds its list in front.
  void environmentUiLanguages_data() {
    QTest::addColumn<QStringList>("variables");  // LC_ALL, LC_MESSAGES, LANG, LANGUAGE
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("unset") << QStringList{"", "", "", ""} << QStringList{"C"};
    // In the C locale LANGUAGE is ignored, as gettext does, so "en" does not show up in the
    // result.
    QTest::newRow("C with LANGUAGE") << QStringList{"", "", "C.UTF-8", "en"} << QStringList{"C"};
    QTest::newRow("POSIX") << QStringList{"", "", "POSIX", ""} << QStringList{"C"};
    QTest::newRow("LANG") << QStringList{"", "", "en_US.UTF-8", ""} << QStringList{"en_US"};
    // LANGUAGE is split at its colons and put first, and the locale's own language closes the
    // list: "fr:en_GB" with de_DE.UTF-8 gives fr, en_GB, de_DE.
    QTest::newRow("LANGUAGE first")
        << QStringList{"", "", "de_DE.UTF-8", "fr:en_GB"} << QStringList{"fr", "en_GB", "de_DE"};
    QTest::newRow("LC_MESSAGES over LANG")
        << QStringList{"", "ru_RU.UTF-8", "en_US.UTF-8", ""} << QStringList{"ru_RU"};
    // The variables that lose are dropped and not appended: only en_GB remains, without ru_RU or
    // de_DE.
    QTest::newRow("LC_ALL over all")
        << QStringList{"en_GB.UTF-8", "ru_RU", "de_DE", ""} << QStringList{"en_GB"};
  }
  // The test changes the real environment of the process, so it saves the four variables, sets the
  // row's values, asks once and puts the saved values back.
  void environmentUiLanguages() {
    QFETCH(QStringList, variables);
    QFETCH(QStringList, expected);
    // The order is that of the row's list, since one index serves the names, the row's values and
    // the saved values.
    const char* names[] = {"LC_ALL", "LC_MESSAGES", "LANG", "LANGUAGE"};
    QList<QByteArray> saved;
    for (int i = 0; i < 4; ++i) {
      saved << qgetenv(names[i]);
      if (variables[i].isEmpty())
        qunsetenv(names[i]);
      else
        qputenv(names[i], variables[i].toLatin1());
    }
    const QStringList languages = shell::environmentUiLanguages();
    for (int i = 0; i < 4; ++i) {
      // qgetenv() gives an empty array both for an unset variable and for an empty one, so either
      // comes back as unset.
      if (saved[i].isEmpty())
        qunsetenv(names[i]);
      else
        qputenv(names[i], saved[i]);
    }
    // The comparison waits until the environment is restored, because QCOMPARE leaves the function
    // on a mismatch and the row's variables would stay set for the tests that follow.
    QCOMPARE(languages, expected);
  }

  // An empty expected code means that no language was requested. An unknown or missing value also
  // gives none here; the refusal with a message is the work of readCommandLine(), tested further
  // down.
  void requestedLanguage_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("expected");
    QTest::newRow("none") << QStringList{"photoeffect", "--seed", "5"} << QString();
    QTest::newRow("en") << QStringList{"photoeffect", "--lang", "en"} << "en";
    QTest::newRow("ru with =") << QStringList{"photoeffect", "--lang=ru"} << "ru";
    QTest::newRow("one dash") << QStringList{"photoeffect", "-lang", "en"} << "en";
    // Both spellings of the option count in one sequence, so "--lang ru" followed by "--lang=en"
    // gives en.
    QTest::newRow("the last wins")
        << QStringList{"photoeffect", "--lang", "ru", "--lang=en"} << "en";
    QTest::newRow("unknown") << QStringList{"photoeffect", "--lang", "de"} << QString();
    QTest::newRow("no value") << QStringList{"photoeffect", "--lang"} << QString();
    // A bare "--" ends the options, and the "--lang en" behind it is plain arguments.
    QTest::newRow("after --") << QStringList{"photoeffect", "--", "--lang", "en"} << QString();
  }
  void requestedLanguage() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, expected);
    const std::optional<Language> language = shell::requestedLanguage(arguments);
    // A missing language is turned into an empty string, so that one text column can describe both
    // outcomes.
    QCOMPARE(language ? shell::languageCode(*language) : QString(), expected);
  }

  // The command line refuses a language it does not have, in the language
  // it was asked for otherwise.
  void commandLineLanguage() {
    // The English texts are not installed into the application: the message's language depends on
    // the translator handed to readCommandLine() alone.
    const shell::Translations english = installed(Language::English);
    const shell::CommandLine good =
        shell::readCommandLine({"photoeffect", "--lang", "en"}, &english.program());
    // This check has to come before the next line, which reads through good.run.
    QVERIFY(good.run);
    QCOMPARE(good.run->language, Language::English);
    const shell::CommandLine bad =
        shell::readCommandLine({"photoeffect", "--lang", "fr"}, &english.program());
    QCOMPARE(bad.exitStatus, shell::kUsageError);
    // Only the beginning is compared, up to the first words of the usage text, so changes to the
    // list of options do not touch this test.
    QVERIFY2(bad.err.startsWith(
                 "photoeffect: invalid value of the option --lang: “fr” (it needs ru or en)\n"
                 "Usage: photoeffect"),
             qPrintable(bad.err));
    // Without a translator the same refusal comes out in Russian, with Russian quotation marks.
    const shell::CommandLine russian = shell::readCommandLine({"photoeffect", "--lang", "fr"});
    QVERIFY2(russian.err.startsWith("photoeffect: недопустимое значение параметра --lang: «fr» "
                                    "(нужно ru или en)\n"),
             qPrintable(russian.err));
  }

  void numbersFollowTheLanguage_data() {
    QTest::addColumn<Language>("language");
    QTest::addColumn<QString>("expected");
    QTest::newRow("Russian") << Language::Russian << "-2,14 1241,5";
    QTest::newRow("English") << Language::English << "-2.14 1241.5";
  }
  void numbersFollowTheLanguage() {
    QFETCH(Language, language);
    QFETCH(QString, expected);
    // The second number is above a thousand on purpose. A plain English QLocale would write
    // 1,241.5 with a group separator; the expected 1241.5 holds only if localeOf() turns grouping
    // off.
    const QLocale locale = shell::localeOf(language);
    QCOMPARE(locale.toString(-2.14, 'f', 2) + u' ' + locale.toString(1241.5, 'f', 1), expected);
  }

  // The meters in English over a table of readings: point decimals, the
  // English units; and the spoken sentence with them.
  void metersInEnglish_data() {
    // The readings are whole numbers in scaled units, so no rounding enters the table: -500
    // hundredths of a volt are -5.00 V, and 1241 thousandths of an electron-volt are 1.241.
    QTest::addColumn<qint64>("hundredthsOfVolt");
    QTest::addColumn<qint64>("thousandthsOfMicroamp");
    QTest::addColumn<qint64>("thousandthsOfElectronVolt");
    QTest::addColumn<QString>("voltmeter");
    QTest::addColumn<QString>("microammeter");
    QTest::addColumn<QString>("photonEnergy");
    QTest::newRow("start") << qint64{-500} << qint64{0} << qint64{1241} << "-5.00 V"
                           << "0.000 µA"
                           << "1.241";
    // Here the whole part is zero and the sign must still be written: -5 / 100 is 0 in whole
    // numbers, yet the text has to be -0.05 and not 0.05.
    QTest::newRow("small negative") << qint64{-5} << qint64{7} << qint64{-20} << "-0.05 V"
                                    << "0.007 µA"
                                    << "-0.020";
    QTest::newRow("full scale") << qint64{500} << qint64{3141} << qint64{8271} << "5.00 V"
                                << "3.141 µA"
                                << "8.271";
    QTest::newRow("zero") << qint64{0} << qint64{1000} << qint64{0} << "0.00 V"
                          << "1.000 µA"
                          << "0.000";
  }
  void metersInEnglish() {
    QFETCH(qint64, hundredthsOfVolt);
    QFETCH(qint64, thousandthsOfMicroamp);
    QFETCH(qint64, thousandthsOfElectronVolt);
    QFETCH(QString, voltmeter);
    QFETCH(QString, microammeter);
    QFETCH(QString, photonEnergy);
    shell::Translations english = installed(Language::English);
    english.install(*qApp);
    QCOMPARE(QString::fromStdString(texts::voltmeterText(english.lexicon(), hundredthsOfVolt)),
             voltmeter);
    QCOMPARE(
        QString::fromStdString(texts::microammeterText(english.lexicon(), thousandthsOfMicroamp)),
        microammeter);
    QCOMPARE(QString::fromStdString(
                 texts::photonEnergyText(english.lexicon(), thousandthsOfElectronVolt)),
             photonEnergy);
    model::BenchReadings readings;
    readings.voltageHundredths = hundredthsOfVolt;
    readings.photocurrentThousandths = thousandthsOfMicroamp;
    readings.photonEnergyThousandths = thousandthsOfElectronVolt;
    // The expected sentence reuses the row's numbers. section() keeps what stands before the first
    // space, so "-5.00 V" gives "-5.00"; the photon energy has no unit to cut. The 999 is simply
    // passed through and has no tie to the row's photon energy.
    QCOMPARE(
        QString::fromStdString(texts::readingsSentence(english.lexicon(), readings, true, 999)),
        QStringLiteral("Voltage %1 volts, photocurrent %2 microamperes, photon energy %3 "
                       "electron-volts, wavelength 999 nanometres, light on")
            .arg(voltmeter.section(u' ', 0, 0), microammeter.section(u' ', 0, 0), photonEnergy));
    QLocale::setDefault(QLocale::c());
  }

  // The report's PDF in English: its text, read back by pdftotext, holds no
  // Cyrillic letter (headings, tables, notes, results, plots' titles).
  void englishReportHasNoCyrillic() {
    shell::Translations english = installed(Language::English);
    english.install(*qApp);
    journal::Journal j = plots_test::stoppingSession({600, 800, 1000, 1200, 1500}, 2.0);
    // The positions take in both ends of the slider, 0 and 1040, and its middle, 520. The
    // neighbours 297 and 298 stand for -2.14 V and -2.13 V on the scale from -5 V to 5 V.
    for (const std::int32_t position : {0, 297, 298, 520, 624, 1040})
      plots_test::recordAt(j, 100, 1000, position, 2.0);
    // The name is in Latin letters because the report prints it, and a Cyrillic one would be
    // caught by the check below.
    j.sign(journal::SignatureField::Student, "Ivanova Maria");
    const report::ReportContent content =
        report::reportOf(english.lexicon(), {"1.1.0", 7}, j, {}, "1.1.0", "December 22, 2026");
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("report.pdf"));
    QString error;
    QVERIFY2(report::saveReportPdf(english.lexicon(), content, pdf, error), qPrintable(error));
    QProcess pdftotext;
    // The "-" makes pdftotext write to its standard output instead of a file beside the PDF.
    pdftotext.start(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    // This also fails when pdftotext cannot be started, so the test needs that program on the
    // machine.
    QVERIFY(pdftotext.waitForFinished(60000));
    const QString text = QString::fromUtf8(pdftotext.readAllStandardOutput());
    // These known texts come first because an empty output would hold no Cyrillic letter either
    // and would pass the next check.
    for (const char* part : {"Table 1-A. Photocurrent against voltage", "Student: Ivanova Maria",
                             "Program version: 1.1.0", "Series 1"})
      QVERIFY2(text.contains(QString::fromUtf8(part)), qPrintable(text.left(600)));
    const QRegularExpressionMatch russian = visible_texts::cyrillic().match(text);
    // The message shows up to 120 characters, from 60 before the match. The lower bound of 0
    // covers a match near the beginning, and also the -1 that capturedStart() gives when there is
    // no match.
    QVERIFY2(!russian.hasMatch(),
             qPrintable(text.mid(std::max<qsizetype>(0, russian.capturedStart() - 60), 120)));
    QLocale::setDefault(QLocale::c());
  }

  // In both languages the designed window keeps its controls' places and
  // sizes and every text fits its control: each guide step in the guide's
  // box, each button's caption on its button.
  void textsFitTheDesignedControls_data() {
    QTest::addColumn<Language>("language");
    QTest::newRow("Russian") << Language::Russian;
    QTest::newRow("English") << Language::English;
  }
  void textsFitTheDesignedControls() {
    QFETCH(Language, language);
    shell::Translations translations = installed(language);
    translations.install(*qApp);
    shell::BenchWindow window(translations.lexicon(), 7);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // The box is first held to its designed size: in a box that had grown, the texts could fit
    // without fitting the design.
    QCOMPARE(window.guideBox->geometry(), QRect(96, 8, 408, 65));
    const QRect box = window.guideBox->contentsRect();
    const QFontMetrics guideFont(window.guideBox->font());
    for (std::int32_t step = 1; step <= guide::kStepCount; ++step) {
      const QString text =
          QString::fromStdString(texts::guideStepText(translations.lexicon(), step));
      // The width is the box's, so lines wrap where they would on screen. The height of 1000 is
      // only spare room; the rectangle returned tells how much the text takes.
      const QRect needed = guideFont.boundingRect(QRect(0, 0, box.width(), 1000),
                                                  Qt::TextWordWrap | Qt::AlignLeft, text);
      QVERIFY2(needed.height() <= box.height(),
               qPrintable(QStringLiteral("step %1 needs %2 px of %3: %4")
                              .arg(step)
                              .arg(needed.height())
                              .arg(box.height())
                              .arg(text)));
    }
    QList<QAbstractButton*> buttons = window.findChildren<QAbstractButton*>();
    buttons << window.workFunctionDialog()->findChildren<QAbstractButton*>();
    for (const QAbstractButton* button : buttons) {
      // A tool button that shows its glyph alone has its text as a name only.
      if (const auto* tool = qobject_cast<const QToolButton*>(button);
          tool && tool->toolButtonStyle() == Qt::ToolButtonIconOnly)
        continue;
      // The caption's width plus, for a button with an icon, the icon's width and 4 px more. An
      // "&" that marks a mnemonic is counted as a character, so the sum errs on the large side.
      const int needed = QFontMetrics(button->font()).horizontalAdvance(button->text()) +
                         (button->icon().isNull() ? 0 : button->iconSize().width() + 4);
      QVERIFY2(needed <= button->width(), qPrintable(QStringLiteral("%1 needs %2 px of %3")
                                                         .arg(button->text())
                                                         .arg(needed)
                                                         .arg(button->width())));
    }
    QLocale::setDefault(QLocale::c());
  }

  // Every text of the main window, its dialog, its context menu and the
  // journal window with points recorded, in English.
  void englishHasNoCyrillic() {
    // The temporary home is declared before the windows, so it exists when the journal is created
    // and is removed only after the window has been destroyed.
    journal_ui_test::TempHome home;
    shell::Translations english = installed(Language::English);
    // Without this check a missing catalogue would show up as a long list of Russian texts instead
    // of its real cause.
    QVERIFY2(!english.program().isEmpty(), "photoeffect_en.qm is not built");
    english.install(*qApp);

    shell::BenchWindow window(english.lexicon(), 7);
    auto* journal = new shell::BenchJournal(window, home.journals());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Starting the guide puts a step's text into its box, and item 0 of the switch on the next
    // line turns the light on, so the harvest meets a bench in use.
    window.guideStartButton->click();
    window.lightSwitch->setItemIndex(0);
    for (const int position : {0, 400, 800, 1040}) {
      window.sliderPositionField->setValue(position);
      // The wait runs the event loop, and with it the window's tick timer, which brings the
      // readings up to date before the point is recorded.
      QTest::qWait(40);
      journal->record();
    }
    window.guideNextButton->click();
    journal->showJournal();
    QVERIFY(journal->window());

    visible_texts::Harvest texts;
    texts.addWidgetTree(&window);
    texts.addWidgetTree(window.workFunctionDialog());
    texts.addWidgetTree(journal->window());
    const QStringList russian = texts.matching(visible_texts::cyrillic());
    // The texts are printed one by one first, since the failure message itself gives only their
    // number.
    for (const QString& line : russian)
      qWarning("%s", qPrintable(line));
    QVERIFY2(russian.isEmpty(),
             qPrintable(QStringLiteral("%1 texts in Russian").arg(russian.size())));
    QVERIFY(texts.found().size() > 100);  // the harvest reached the windows' texts
    QLocale::setDefault(QLocale::c());
  }

  void mnemonicsDistinct_data() {
    QTest::addColumn<Language>("language");
    QTest::newRow("Russian") << Language::Russian;
    QTest::newRow("English") << Language::English;
  }
  // In each menu of the journal window no two commands share their
  // underlined letter, nor do the menu bar and the fields of the tab
  // "Отчёт", which Alt and the letter reach from anywhere in the window.
  void mnemonicsDistinct() {
    QFETCH(Language, language);
    journal_ui_test::TempHome home;
    shell::Translations translations = installed(language);
    translations.install(*qApp);
    shell::BenchWindow window(translations.lexicon(), 7);
    auto* bench = new shell::BenchJournal(window, home.journals());
    bench->showJournal();
    journal_ui::JournalWindow* journal = bench->window();
    QVERIFY(journal);
    // The letter is the character after the first single "&", in lower case so that "&S" and "&s"
    // clash. "&&" is a literal ampersand and is removed beforehand. A text without a mnemonic
    // gives a null QChar; a single "&" must have a character after it.
    const auto letterOf = [](const QString& text) {
      const qsizetype at = QString(text).replace(QStringLiteral("&&"), QString()).indexOf(u'&');
      return at < 0 ? QChar()
                    : QString(text).replace(QStringLiteral("&&"), QString())[at + 1].toLower();
    };
    // Gives the first clashing pair as "one and other", or an empty string when there is none.
    // Texts without a mnemonic are left out and cannot clash with each other.
    const auto distinct = [&letterOf](const QStringList& texts) {
      QStringList seen;
      for (const QString& text : texts) {
        const QChar letter = letterOf(text);
        if (letter.isNull())
          continue;
        for (const QString& other : seen) {
          if (letterOf(other) == letter)
            return QStringLiteral("%1 and %2").arg(other, text);
        }
        seen << text;
      }
      return QString();
    };
    // The items of a menu are compared among themselves only, since their letters count while that
    // menu is open. The menu titles and the tab's labels all answer to Alt at once, so they are
    // gathered here and compared together at the end.
    QStringList bar;
    for (QAction* menu : journal->menuBar()->actions()) {
      bar << menu->text();
      QStringList items;
      // Each entry of the menu bar is taken to have a menu; a plain command placed there would
      // give a null pointer here.
      for (QAction* item : menu->menu()->actions()) {
        if (!item->isSeparator())
          items << item->text();
      }
      const QString clash = distinct(items);
      QVERIFY2(clash.isEmpty(), qPrintable(clash));
    }
    for (const QLabel* label : journal->signaturePage()->findChildren<QLabel*>()) {
      // A QLabel's mnemonic acts through its buddy, so a label without one has no letter to
      // reserve.
      if (label->buddy())
        bar << label->text();
    }
    // Guards against an empty comparison: if the labels or menus were not found, the list would be
    // distinct for want of entries.
    QVERIFY(bar.size() >= 8);
    const QString clash = distinct(bar);
    QVERIFY2(clash.isEmpty(), qPrintable(clash));
    QLocale::setDefault(QLocale::c());
  }

  // Qt's own file dialog, as the journal's commands open it, in Russian with
  // the C locale's language and numbers: names, sizes, dates, buttons.
  void russianFileDialogHasNoEnglishWord() {
    // The test's environment has no LANG, as a C locale; main() set the
    // locale's variables for the desktop's language before the application
    // object, as the program's main() does.
    QCOMPARE(QLocale::system().language(), QLocale::Russian);
    // The dialog keeps its state in the settings, in a home of the test's.
    journal_ui_test::TempHome home;
    // The language is chosen as main() chooses it in a C locale, so this follows the program's
    // default and does not name Russian directly.
    shell::Translations russian = installed(shell::desktopLanguage({QStringLiteral("C")}));
    QCOMPARE(russian.language(), Language::Russian);
    russian.install(*qApp);

    QTemporaryDir folder;
    QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("серия")));
    QFile file(folder.filePath(QStringLiteral("журнал.csv")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    // 1536 bytes are one and a half kibibytes, so the size column has to show a unit and not a
    // bare count of bytes.
    file.write(QByteArray(1536, 'x'));
    file.close();

    QFileDialog dialog(nullptr, QStringLiteral("Импорт"), folder.path(),
                       QStringLiteral("Все файлы (*)"));
    // A native dialog would have no Qt widgets to read texts from, and no QFileSystemModel to find
    // below.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setViewMode(QFileDialog::Detail);
    toolkit::writeSizesInLanguage(dialog);
    auto* model = dialog.findChild<QFileSystemModel*>();
    QVERIFY(model);
    // The spy is set before the dialog is shown and events run, so a folder that loads quickly is
    // not missed.
    QSignalSpy loaded(model, &QFileSystemModel::directoryLoaded);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // The signal may already have come while the window was being exposed. The count is looked at
    // first, because wait() would then sit waiting for another signal.
    QVERIFY(loaded.count() > 0 || loaded.wait(5000));
    // The two rows are the folder and the file made above. Reading the texts before both are
    // listed would leave the type, size and date columns unchecked.
    QTRY_COMPARE(model->rowCount(model->index(folder.path())), 2);

    visible_texts::Harvest texts;
    texts.addWidgetTree(&dialog);
    // The folders' paths and names (the temporary one's, the home's in the
    // sidebar) are the student's, not Qt's.
    QStringList names = QDir::cleanPath(folder.path()).split(u'/', Qt::SkipEmptyParts);
    names << QDir::cleanPath(QDir::homePath()).split(u'/', Qt::SkipEmptyParts)
          << QStringLiteral("журнал.csv");
    // Longer names go first, because removing a short one could break up a longer one that
    // contains it: taking "tmp" out of "tmpAbc" leaves "Abc", which would then count as an English
    // word.
    std::sort(names.begin(), names.end(),
              [](const QString& a, const QString& b) { return a.size() > b.size(); });
    QStringList english;
    for (const QString& line : texts.matching(visible_texts::latinWord())) {
      // Drops what stands before the first ": " of the harvested line, so that Latin letters there
      // do not count; later colons stay in the text.
      QString text = line.section(QStringLiteral(": "), 1);
      for (const QString& name : names)
        text.remove(name);
      // The line counts only if a Latin word is left once the names are gone. It is then kept
      // whole, so the warning shows where the text was found.
      if (visible_texts::latinWord().match(text).hasMatch())
        english << line;
    }
    for (const QString& line : english)
      qWarning("%s", qPrintable(line));
    QVERIFY2(english.isEmpty(),
             qPrintable(QStringLiteral("%1 texts in English").arg(english.size())));
    QLocale::setDefault(QLocale::c());
  }
};

// As the program starts: the desktop's language (here the C locale's,
// Russian) made Qt's system locale before the application object exists.
int main(int argc, char* argv[]) {
  // QTEST_MAIN would create the application first, hence a main() of its own. With no locale
  // variables set, the list is {"C"} and the choice Russian, which the file dialog's test checks
  // through QLocale::system(); it counts on an environment that asks for no other language.
  shell::setLocaleEnvironment(shell::desktopLanguage(shell::environmentUiLanguages()));
  QApplication app(argc, argv);
  TestLanguages test;
  // qExec() returns the number of failed tests, so the exit status is 0 only when all have passed.
  return QTest::qExec(&test, argc, argv);
}
#include "test_languages.moc"
