// SPDX-License-Identifier: GPL-3.0-or-later
// Takes Return in the file dialog's name field before the dialog's own
// completer and line handling can lose what was typed.
#include "toolkit/file_dialog.h"

#include <QAbstractItemView>
#include <QCompleter>
#include <QDir>
#include <QEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTreeView>

#include "toolkit/file_size_texts.h"

namespace toolkit {

namespace {

// Watches the name field and its completer's list for Return.
class TypedNameFilter : public QObject {
 public:
  TypedNameFilter(QFileDialog& dialog, QLineEdit& name, FileDialogMode mode, QString suffix)
      : QObject(&dialog), dialog_(dialog), name_(name), mode_(mode), suffix_(std::move(suffix)) {
    connect(&name_, &QLineEdit::textEdited, this, [this](const QString& text) { typed_ = text; });
  }

  QString chosen;

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::KeyPress)
      return QObject::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    if ((key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter) || name_.text().isEmpty())
      return QObject::eventFilter(watched, event);
    // While a path is typed the dialog may go to its folder and leave only
    // the last name in the field: the whole path typed is meant then.
    const QString shown = name_.text();
    const bool stripped = !typed_.isEmpty() && typed_ != shown && typed_.endsWith(u'/' + shown);
    return take(stripped ? typed_ : shown);
  }

 private:
  // Acts on the typed text; false leaves Return to the dialog.
  bool take(const QString& typed) {
    if (QCompleter* completer = name_.completer())
      completer->popup()->hide();
    QString path = typedPath(dialog_, typed);
    const QFileInfo info(path);
    if (info.isDir()) {
      dialog_.setDirectory(path);
      name_.clear();
      return true;
    }
    if (mode_ == FileDialogMode::Open && !info.isFile())
      return false;  // the dialog says that there is no such file
    if (mode_ == FileDialogMode::Save && !suffix_.isEmpty() && info.suffix().isEmpty())
      path += u'.' + suffix_;
    chosen = path;
    static_cast<QDialog&>(dialog_).done(QDialog::Accepted);
    return true;
  }

  QFileDialog& dialog_;
  QLineEdit& name_;
  FileDialogMode mode_;
  QString suffix_;
  QString typed_;  // the field's text as the student last typed it
};

}  // namespace

QString typedPath(const QFileDialog& dialog, const QString& typed) {
  QString text = typed.trimmed();
  if (text.startsWith(QLatin1String("~/")))
    text = QDir::homePath() + text.mid(1);
  return QDir::cleanPath(QDir(dialog.directory()).absoluteFilePath(text));
}

void writeSizesInLanguage(QFileDialog& dialog) {
  // Only Qt's own dialog has a model to show; a desktop's native dialog
  // writes its own sizes.
  dialog.setProxyModel(new FileSizeTexts(&dialog));
}

void fitDatesColumn(QFileDialog& dialog) {
  auto* view = dialog.findChild<QTreeView*>(QStringLiteral("treeView"));
  auto* files = dialog.findChild<QFileSystemModel*>();
  if (!view || !files)
    return;
  // The dates are the file model's fourth column, in the view as in it.
  constexpr int kDates = 3;
  QObject::connect(files, &QFileSystemModel::directoryLoaded, view, [view] {
    const int needed = static_cast<const QAbstractItemView*>(view)->sizeHintForColumn(kDates);
    if (view->columnWidth(kDates) < needed)
      view->setColumnWidth(kDates, needed);
  });
}

QString askFilePath(QWidget* parent, FileDialogMode mode, const QString& title,
                    const QString& folder, const QString& filter, const QString& name,
                    const QString& suffix) {
  QFileDialog dialog(parent, title, folder, filter);
  writeSizesInLanguage(dialog);
  fitDatesColumn(dialog);
  // The same dialog on every desktop, so that a typed name is read as here.
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  const bool save = mode == FileDialogMode::Save;
  dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
  if (!suffix.isEmpty())
    dialog.setDefaultSuffix(suffix);
  if (!name.isEmpty())
    dialog.selectFile(name);
  TypedNameFilter* filterOfNames = nullptr;
  if (auto* field = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))) {
    filterOfNames = new TypedNameFilter(dialog, *field, mode, suffix);
    field->installEventFilter(filterOfNames);
    if (QCompleter* completer = field->completer())
      completer->popup()->installEventFilter(filterOfNames);
  }
  if (dialog.exec() != QDialog::Accepted)
    return {};
  if (filterOfNames && !filterOfNames->chosen.isEmpty())
    return filterOfNames->chosen;
  return dialog.selectedFiles().isEmpty() ? QString() : dialog.selectedFiles().front();
}

}  // namespace toolkit
