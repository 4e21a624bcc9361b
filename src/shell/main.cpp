// SPDX-License-Identifier: GPL-3.0-or-later
// The program: reads its command line; runs a teacher's command or writes a
// journal's report and exits, or builds the main window (which builds its
// work-function dialog) and the measurement journal beside it, sealed for the
// teacher when the teacher's public key is found, then runs the event loop
// until the main window is closed.
#include <malloc.h>

#include <QApplication>
#include <QCoreApplication>
#include <QList>
#include <QString>
#include <QStringList>
#include <cstdio>
#include <exception>
#include <iterator>
#include <string>

#include "app_info.h"
#include "shell/bench_journal.h"
#include "shell/bench_window.h"
#include "shell/classroom_settings.h"
#include "shell/command_line.h"
#include "shell/journal_window_source.h"
#include "shell/teacher_commands.h"
#include "shell/translations.h"
#include "teacher/dump_guard.h"
#include "teacher_ui/key_load.h"
#include "toolkit/accessibility.h"
#include "toolkit/application.h"
#include "toolkit/fonts.h"
#include "toolkit/resource_icon.h"

namespace {

// The arguments as the program got them, before any application object
// exists, so that a bad command line is refused without opening a window.
QStringList argumentsOf(int argc, char* argv[]) {
  QStringList arguments;
  for (int i = 0; i < argc; ++i)
    arguments << QString::fromLocal8Bit(argv[i]);
  return arguments;
}

void print(std::FILE* stream, const QString& text) {
  if (!text.isEmpty())
    std::fputs(text.toLocal8Bit().constData(), stream);
}

}  // namespace

int main(int argc, char* argv[]) {
  // The language first (`--lang`, else the desktop's), so that even the
  // command line's messages are in it, and Qt's system locale with it, so
  // that Qt's own dialogs write their numbers and dates in it too.
  const QStringList arguments = argumentsOf(argc, argv);
  const std::string characterSet = shell::desktopCharacterSet();
  shell::Translations translations = shell::startTranslations(arguments);
  const shell::CommandLine commandLine = shell::readCommandLine(arguments, &translations.program());
  print(stdout, commandLine.out);
  print(stderr, commandLine.err);
  if (commandLine.teacherKeys || commandLine.check) {
    // No window, but an application object for the translators, so that
    // the command speaks the run's language too.
    QCoreApplication core(argc, argv);
    shell::restoreCLibraryLocale(characterSet);
    translations.install(core);
    const texts::Lexicon& lexicon = translations.lexicon();
    const shell::CommandOutcome outcome =
        commandLine.teacherKeys ? shell::makeTeacherKeys(lexicon, *commandLine.teacherKeys)
                                : shell::runTeacherCheck(lexicon, *commandLine.check);
    print(stdout, outcome.out);
    print(stderr, outcome.err);
    return outcome.exitStatus;
  }
  if (commandLine.report) {
    // A report needs fonts and a painter but no screen. Its standard error
    // is one line of ours: Qt's own notes (a missing runtime folder and the
    // like) are not the teacher's concern.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    QApplication reportApp(argc, argv);
    shell::restoreCLibraryLocale(characterSet);
    translations.install(reportApp);
    // The plots' face is the application's, as in the window's report.
    reportApp.setFont(toolkit::uiFont(11));
    QString error;
    try {
      const int status = shell::reportWriter()(translations.lexicon(), commandLine.report->journal,
                                               commandLine.report->output, error);
      print(stderr, error);
      return status;
    } catch (const std::exception& e) {
      print(stderr, QStringLiteral("photoeffect: %1\n").arg(QString::fromUtf8(e.what())));
      return 1;
    }
  }
  if (!commandLine.run)
    return commandLine.exitStatus;

  // Blocks of 128 KiB and more (the apparatus picture, images being read)
  // get mappings of their own and go back to the system when freed. Left to
  // itself, the C library raises that bound to the largest block freed so far,
  // and every picture-sized block after it stays in the heap for the run.
  mallopt(M_MMAP_THRESHOLD, 128 * 1024);

  toolkit::Application app(argc, argv);
  shell::restoreCLibraryLocale(characterSet);
  // Ours and Qt's own texts (file dialogs, the fields' editing menu, standard
  // buttons) in the run's language; where Qt's translations are not
  // installed, Qt's stay in English.
  translations.install(app);
  // Our accessible interfaces answer before Qt's own, from the first window on.
  toolkit::installAccessibility();
  app.setApplicationName(QStringLiteral("photoeffect"));
  app.setFont(toolkit::uiFont(11));
  // Without the pinned face the bench runs in a fallback face; said once here.
  print(stderr, toolkit::missingUiFontWarning());
  // The desktop entry's name lets the window manager match the window to its
  // menu entry and icon; the window icon is compiled in, in every installed size.
  QGuiApplication::setDesktopFileName(QString::fromLatin1(app_info::kAppId));
  QApplication::setWindowIcon(toolkit::resourceIcon(
      QString::fromLatin1(app_info::kIconResource),
      QList<int>(std::begin(app_info::kIconSizes), std::end(app_info::kIconSizes))));

  // The teacher's public key: a broken one is said once, and the bench runs
  // as without one.
  const teacher_ui::PublicKeyLoad teacherKey =
      teacher_ui::findPublicKey(translations.lexicon(), commandLine.run->teacherPub);
  if (!teacherKey.warning.isEmpty())
    print(stderr, QStringLiteral("photoeffect: %1\n").arg(teacherKey.warning));
  // With the key, the run's memory holds the hidden work functions: no core
  // dump and no other process of the student's may read it.
  if (teacherKey.key)
    teacher::forbidCoreDumps();

  shell::BenchWindow window(translations.lexicon(), commandLine.run->seed);
  // The teacher's classroom settings: the live curve may be off.
  window.setLiveCurveOn(shell::liveCurveAllowed());
  // The journal and the main window's context menu, owned by the window.
  auto* journal =
      new shell::BenchJournal(window, journal_store::JournalStore::defaultFolder(), teacherKey.key);
  journal->setAboutNote(teacher_ui::aboutNote(translations.lexicon(), teacherKey));
  if (!teacherKey.warning.isEmpty())
    journal->showKeyWarning(teacherKey.warning);

  window.show();
  const int code = app.exec();
  return code;
}
