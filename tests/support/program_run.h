// SPDX-License-Identifier: GPL-3.0-or-later
// Runs the built program as a user starts it from a terminal: its arguments,
// the desktop's locale variables of the test's choosing, no display (or
// Qt's offscreen one), and what it printed and the status it exited with.
#pragma once

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

namespace program_test {

struct Run {
  int status = -1;
  bool finished = false;
  QString out;
  QString err;
};

// How a test starts the program: the locale variables it sets ("LANG=
// en_US.UTF-8", after LANG, LANGUAGE and the LC_ variables are removed, so
// that the desktop's language is the C locale's unless set), whether it has a
// display (Qt's offscreen platform; none otherwise, so a command that tried
// to open a window would fail), and how long it may run.
struct RunOptions {
  QStringList locale;
  bool offscreen = false;
  int timeoutMs = 60000;
};

// Runs `program` with `arguments` as `options` say; a run that does not end
// in time is killed and says so (`finished` false).
inline Run runProgram(const QString& program, const QStringList& arguments,
                      const RunOptions& options = {}) {
  QProcess process;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  for (const char* variable :
       {"LANG", "LANGUAGE", "LC_ALL", "LC_MESSAGES", "LC_NUMERIC", "LC_TIME"})
    env.remove(QString::fromLatin1(variable));
  for (const QString& setting : options.locale)
    env.insert(setting.section(u'=', 0, 0), setting.section(u'=', 1));
  for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "XDG_RUNTIME_DIR"})
    env.remove(QString::fromLatin1(variable));
  if (options.offscreen)
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
  process.setProcessEnvironment(env);
  process.start(program, arguments);
  Run run;
  if (!process.waitForStarted())
    return run;
  run.finished = process.waitForFinished(options.timeoutMs);
  if (!run.finished) {
    process.kill();
    process.waitForFinished();
  } else {
    run.status = process.exitCode();
  }
  run.out = QString::fromUtf8(process.readAllStandardOutput());
  run.err = QString::fromUtf8(process.readAllStandardError());
  return run;
}

// The built program (PHOTOEFFECT_BINARY, which the test's build defines)
// with `arguments`.
#ifdef PHOTOEFFECT_BINARY
inline Run runPhotoeffect(const QStringList& arguments, const RunOptions& options = {}) {
  return runProgram(QStringLiteral(PHOTOEFFECT_BINARY), arguments, options);
}
#endif

}  // namespace program_test
