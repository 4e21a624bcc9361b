// SPDX-License-Identifier: GPL-3.0-or-later
// The file dialog takes a name typed and confirmed with Return: an absolute
// path, a path relative to the folder shown, or a bare name, to open or to
// save, with the program started from the project's folder or another; and
// the files' dates show whole in a language with long ones.
#include <QDir>
#include <QFileDialog>
#include <QHeaderView>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeView>
#include <QtTest>

#include "temp_home.h"
#include "toolkit/file_dialog.h"
#include "toolkit/fonts.h"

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

  // The files' dates show whole in a language whose dates are longer than
  // the dates' column (the test runs with Russian dates: "04.01.2027 00:01").
  void datesShowWhole() {
    QCOMPARE(QLocale::system().toString(QDate(2027, 1, 4), QLocale::ShortFormat),
             QStringLiteral("04.01.2027"));
    // In the program's face and size.
    const QFont before = QApplication::font();
    QApplication::setFont(toolkit::uiFont(11));
    QFileDialog dialog(nullptr, QStringLiteral("Файл"), shown, QStringLiteral("Все файлы (*)"));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setViewMode(QFileDialog::Detail);
    toolkit::fitDatesColumn(dialog);
    auto* view = dialog.findChild<QTreeView*>(QStringLiteral("treeView"));
    QVERIFY(view);
    // As narrow as a width kept from an earlier run in English may leave it.
    view->setColumnWidth(3, 60);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // The folder's dates, once its files are read (the model reads in a
    // thread of its own).
    const auto dateShown = [view] {
      return view->model()->index(0, 3, view->rootIndex()).data().toString();
    };
    QTRY_VERIFY_WITH_TIMEOUT(dateShown().contains(QStringLiteral(".20")), 60000);
    const QString date = dateShown();
    QTRY_VERIFY2(
        view->columnWidth(3) >= QFontMetrics(view->font()).horizontalAdvance(date) +
                                    2 * view->style()->pixelMetric(QStyle::PM_FocusFrameHMargin),
        qPrintable(QStringLiteral("%1 px for %2").arg(view->columnWidth(3)).arg(date)));
    QApplication::setFont(before);
  }
};

QTEST_MAIN(TestFileDialog)
#include "test_file_dialog.moc"
