// SPDX-License-Identifier: GPL-3.0-or-later
// What a teacher sets for the computers of a classroom in the configuration
// folders: whether the journal window draws the live current-voltage curve.
#pragma once

#include <QString>
#include <QStringList>

namespace shell {

// The settings file's name in each configuration folder, and the key.
inline constexpr char kClassroomSettingsName[] = "photoeffect/photoeffect.conf";
inline constexpr char kLiveCurveKey[] = "teacher/live-curve";

// Whether the live curve is drawn: yes unless one of the configuration
// folders (QStandardPaths::ConfigLocation: ~/.config, then /etc/xdg) has
// `live-curve=off` (or no, false, 0) under [teacher] in
// photoeffect/photoeffect.conf. A teacher's /etc/xdg therefore holds it off
// for an examination whatever a student's own folder says; a student may
// turn it off alone. `offBy` gets the files that turn it off.
bool liveCurveAllowed(QStringList* offBy = nullptr);

// Whether a setting's text turns the curve off.
bool turnsOff(const QString& value);

}  // namespace shell
