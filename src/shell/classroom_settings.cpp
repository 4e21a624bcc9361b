// SPDX-License-Identifier: GPL-3.0-or-later
// Reads the classroom's settings from every configuration folder.
#include "shell/classroom_settings.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

namespace shell {

// Trims and lower-cases the text first, so " OFF " counts as off. An empty text, as a missing key
// gives, or another word such as "disabled" leaves the curve on.
bool turnsOff(const QString& value) {
  const QString v = value.trimmed().toLower();
  return v == u"off" || v == u"no" || v == u"false" || v == u"0";
}

bool liveCurveAllowed(QStringList* offBy) {
  bool allowed = true;
  for (const QString& folder : QStandardPaths::standardLocations(QStandardPaths::ConfigLocation)) {
    const QString path = QDir(folder).filePath(QString::fromLatin1(kClassroomSettingsName));
    if (!QFileInfo(path).isFile())
      continue;
    const QSettings settings(path, QSettings::IniFormat);
    // The loop goes on after a hit: no later folder can set `allowed` back to true, and `offBy`
    // gathers each file that says off.
    if (turnsOff(settings.value(QString::fromLatin1(kLiveCurveKey)).toString())) {
      allowed = false;
      if (offBy)
        *offBy << path;
    }
  }
  return allowed;
}

}  // namespace shell
