// SPDX-License-Identifier: GPL-3.0-or-later
// Asking where to save a file, with the name's suffix filled in.
#pragma once

#include <QString>

class QWidget;

namespace plots {

// The path the student chose in a save dialog titled `title` over `parent`
// for files of `filter`, given `suffix` when the name has none; empty when
// the dialog was cancelled.
QString askSavePath(QWidget* parent, const QString& title, const QString& filter,
                    const QString& suffix);

// Tells the student that `path` could not be written, and why.
void showSaveError(QWidget* parent, const QString& title, const QString& path,
                   const QString& error);

}  // namespace plots
