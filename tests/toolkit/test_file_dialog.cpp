// SPDX-License-Identifier: GPL-3.0-or-later
// The file dialog takes a name typed and confirmed with Return: an absolute
// path, a path relative to the folder shown, or a bare name, to open or to
// save, with the program started from the project's folder or another.
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include "temp_home.h"
#include "toolkit/file_dialog.h"

namespace {

// Types `text` key by key where the focus is, Cyrillic letters included
// (QTest's own typing knows only ASCII).
void typeText(QWidget* fallback, const QString& text) {
  for (const QChar c : text) {
    QWidget* focus = QApplication::focusWidget();
    QTest::sendKeyEvent(QTest::Click, focus ? focus : fallback, Qt::Key_unknown, QString(c),
                        Qt::NoModifier);
  }
}

// Types `text` into the next file dialog's name field and presses Return
// where the focus is then (the field, or the list of its completer).
void typeIntoNextDialog(const QString& text, std::function<void()> after = {}) {
  auto* timer = new QTimer;
  timer->setInterval(10);
  QObject::connect(timer, &QTimer::timeout, [timer, text, after] {
    auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    if (dialog == nullptr || !dialog->isVisible())
      return;
    timer->stop();
    timer->deleteLater();
    auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    QVERIFY(name != nullptr);
    name->setFocus();
    name->clear();
    typeText(name, text);
    QWidget* focus = QApplication::focusWidget();
    QTest::keyClick(focus ? focus : name, Qt::Key_Return);
    if (after) {
      after();
    } else if (dialog->isVisible()) {
      qWarning("the dialog is still open on «%s»", qPrintable(name->text()));
      dialog->reject();
    }
  });
  timer->start();
}

}  // namespace

class TestFileDialog : public QObject {
  Q_OBJECT

  // Qt's file dialog keeps its state in the settings: here, not the user's.
  journal_ui_test::TempHome home;
  QTemporaryDir root;
  QString shown;  // the folder the dialog opens on
  QString previous;

 private slots:
  void init() {
    previous = QDir::currentPath();
    shown = root.filePath(QStringLiteral("журналы"));
    QDir().mkpath(shown + QStringLiteral("/старые"));
    QDir().mkpath(root.filePath(QStringLiteral("другая")));
    for (const QString& file :
         {shown + QStringLiteral("/мой.journal"), shown + QStringLiteral("/старые/прошлый.journal"),
          root.filePath(QStringLiteral("другая/чужой.journal"))}) {
      QFile f(file);
      QVERIFY(f.open(QIODevice::WriteOnly));
    }
  }
  void cleanup() { QDir::setCurrent(previous); }

  void typedNameReturned_data() {
    QTest::addColumn<QString>("workingFolder");  // "project", "shown", "root"
    QTest::addColumn<bool>("save");
    QTest::addColumn<QString>("typed");     // {root} stands for the temporary root
    QTest::addColumn<QString>("expected");  // relative to the root
    for (const char* where : {"project", "root", "other"}) {
      const QString w = QString::fromLatin1(where);
      QTest::addRow("open, absolute, from %s", where) << w << false << "{root}/другая/чужой.journal"
                                                      << "другая/чужой.journal";
      QTest::addRow("open, relative, from %s", where) << w << false << "старые/прошлый.journal"
                                                      << "журналы/старые/прошлый.journal";
      QTest::addRow("open, bare name, from %s", where) << w << false << "мой.journal"
                                                       << "журналы/мой.journal";
      QTest::addRow("save, absolute, from %s", where) << w << true << "{root}/другая/отчёт.pdf"
                                                      << "другая/отчёт.pdf";
      QTest::addRow("save, relative, from %s", where) << w << true << "../другая/отчёт"
                                                      << "другая/отчёт.pdf";
      QTest::addRow("save, bare name, from %s", where) << w << true << "отчёт"
                                                       << "журналы/отчёт.pdf";
    }
  }
  void typedNameReturned() {
    QFETCH(QString, workingFolder);
    QFETCH(bool, save);
    QFETCH(QString, typed);
    QFETCH(QString, expected);
    if (workingFolder == QLatin1String("project"))
      QDir::setCurrent(QStringLiteral(PHOTO_SOURCE_DIR));
    else if (workingFolder == QLatin1String("root"))
      QDir::setCurrent(root.path());
    else
      QDir::setCurrent(root.filePath(QStringLiteral("другая")));
    typeIntoNextDialog(QString(typed).replace(QStringLiteral("{root}"), root.path()));
    const QString path = toolkit::askFilePath(
        nullptr, save ? toolkit::FileDialogMode::Save : toolkit::FileDialogMode::Open,
        QStringLiteral("Файл"), shown, QStringLiteral("Все файлы (*)"), {},
        save ? QStringLiteral("pdf") : QString());
    QCOMPARE(path, QDir::cleanPath(root.filePath(expected)));
  }

  // A folder typed opens in the dialog; a name typed then is taken there.
  void typedFolderOpensInTheDialog() {
    QString path;
    typeIntoNextDialog(root.filePath(QStringLiteral("другая")),
                       [] { typeIntoNextDialog(QStringLiteral("чужой.journal")); });
    path = toolkit::askFilePath(nullptr, toolkit::FileDialogMode::Open, QStringLiteral("Файл"),
                                shown, QStringLiteral("Все файлы (*)"));
    QCOMPARE(path, root.filePath(QStringLiteral("другая/чужой.journal")));
  }
};

QTEST_MAIN(TestFileDialog)
#include "test_file_dialog.moc"
