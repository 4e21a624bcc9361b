// SPDX-License-Identifier: GPL-3.0-or-later
// Runs the built program as a user starts it from a terminal: its arguments,
// the desktop's locale variables of the test's choosing, no display, and
// what it printed and the status it exited with.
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

// Runs `program` with `arguments`, without a display (a command that tried
// to open a window would fail), with the locale variables LANG, LANGUAGE,
// LC_ALL and LC_MESSAGES removed and then those of `locale` set
// ("LANG=en_US.UTF-8").
inline Run runProgram(const QString& program, const QStringList& arguments,
                      const QStringList& locale = {}, int timeoutMs = 60000) {
  QProcess process;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  for (const char* variable :
       {"LANG", "LANGUAGE", "LC_ALL", "LC_MESSAGES", "LC_NUMERIC", "LC_TIME"})
    env.remove(QString::fromLatin1(variable));
  for (const QString& setting : locale)
    env.insert(setting.section(u'=', 0, 0), setting.section(u'=', 1));
  for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
    env.remove(QString::fromLatin1(variable));
  process.setProcessEnvironment(env);
  process.start(program, arguments);
  Run run;
  if (!process.waitForStarted())
    return run;
  run.finished = process.waitForFinished(timeoutMs);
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

}  // namespace program_test
