// SPDX-License-Identifier: GPL-3.0-or-later
// The file dialog of every command that opens or saves a file: a name typed
// into it and confirmed with Return is taken as typed, whatever the folder
// the program was started from.
#pragma once

#include <QString>

class QFileDialog;
class QWidget;

namespace toolkit {

enum class FileDialogMode { Open, Save };

// Asks for a file in a dialog titled `title` over `parent`, showing `folder`
// (with `name` filled in when saving) and files of `filter`; `suffix` is
// added to a saved name that has none. Return in the name field takes what
// is typed: an absolute path, a path relative to the folder shown, or a bare
// name in it; a folder typed is opened in the dialog instead. Returns the
// chosen path, or empty when the dialog was cancelled.
QString askFilePath(QWidget* parent, FileDialogMode mode, const QString& title,
                    const QString& folder, const QString& filter, const QString& name = {},
                    const QString& suffix = {});

// Has `dialog` write the files' sizes in the run's language (Qt writes
// "KiB" in every language); its other texts come from Qt's translations.
// askFilePath does this for every dialog it shows.
void writeSizesInLanguage(QFileDialog& dialog);

// Widens the column of dates of `dialog`'s list of files to its dates
// whenever a folder is shown, so that a language whose dates are longer than
// Qt's column ("28.12.2027 22:58") shows them whole. askFilePath does this
// for every dialog it shows.
void fitDatesColumn(QFileDialog& dialog);

// The file a name typed into `dialog` stands for, as askFilePath takes it:
// `typed` made absolute against the folder the dialog shows.
QString typedPath(const QFileDialog& dialog, const QString& typed);

}  // namespace toolkit
