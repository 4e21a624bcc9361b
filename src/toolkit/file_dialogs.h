// SPDX-License-Identifier: GPL-3.0-or-later
// Asking for a file to open or a place to save one, in Qt's file dialog with
// every text in the run's language.
#pragma once

#include <QString>

class QFileDialog;
class QWidget;

namespace toolkit {

// Has `dialog` write the files' sizes in the run's language; its other
// texts come from Qt's translations.
void writeSizesInLanguage(QFileDialog& dialog);

// The file the student chose to open in a dialog titled `title` over
// `parent`, starting in `start`, for files of `filter`; empty when cancelled.
QString askOpenPath(QWidget* parent, const QString& title, const QString& start,
                    const QString& filter);

// The path the student chose to save to, starting at `start` (a folder or a
// file's name); `suffix` is added when the name has none. Empty when
// cancelled.
QString askSavePath(QWidget* parent, const QString& title, const QString& start,
                    const QString& filter, const QString& suffix = {});

}  // namespace toolkit
