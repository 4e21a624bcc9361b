// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of the journal on the bench: Ctrl+R wherever the focus is in the
// main window, typed values held to their ranges first, the context menu
// anywhere on the window, Ctrl+J opening and raising the journal window, a
// new series at a change of the work function, the write warning shown
// once, and the designed window left as it was.
#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QRadioButton>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTimer>
#include <QtTest>

#include "journal_store/journal_session.h"
#include "journal_ui/journal_actions.h"
#include "journal_ui/journal_plots.h"
#include "journal_ui/journal_table_view.h"
#include "journal_ui/journal_window.h"
#include "journal_ui/table_page.h"
#include "journal_ui/write_warning.h"
#include "lexicons.h"
#include "modal_driver.h"
#include "model/bench_readings.h"
#include "model/electron_pool.h"
#include "shell/bench_journal.h"
#include "shell/bench_menu.h"
#include "shell/bench_speech.h"
#include "shell/bench_window.h"
#include "shell/work_function_dialog.h"
#include "temp_home.h"
#include "texts/meter_texts.h"
#include "toolkit/announcer.h"
#include "toolkit/bit_btn.h"
#include "toolkit/edit.h"
#include "toolkit/label.h"
#include "toolkit/panel.h"
#include "toolkit/picture_control.h"
#include "toolkit/radio_group.h"
#include "toolkit/spin_edit.h"
#include "toolkit/static_text.h"
#include "toolkit/status_bar.h"

using test_support::kRussian;

using shell::BenchJournal;
using shell::BenchWindow;

namespace {

// Looks through the menu's own entries, not through submenus, for an exact text. The result is
// null when there is none, so callers check it before use.
QAction* actionNamed(const QMenu* menu, const QString& text) {
  for (QAction* a : menu->actions()) {
    if (a->text() == text)
      return a;
  }
  return nullptr;
}

// What the spin edits show and where their cursors stand.
QStringList fieldState(const BenchWindow& window) {
  // Three strings per field: text, cursor position and selected text. Comparing two such lists
  // catches a moved cursor or a lost selection even where the value stayed the same.
  QStringList state;
  for (const toolkit::SpinEdit* spin :
       {window.sliderPositionField, window.intensityField, window.frequencyField}) {
    state << spin->text() << QString::number(spin->editor()->cursorPosition())
          << spin->editor()->selectedText();
  }
  return state;
}

// Every widget of the window with its class, name, place and visibility.
QStringList widgetTree(const QWidget& window) {
  QStringList tree;
  // findChildren() goes through all levels, so a widget added deep inside a panel changes the list
  // as well.
  for (const QWidget* w : window.findChildren<QWidget*>()) {
    const QRect g = w->geometry();
    // Visibility is asked relative to the window, which gives a useful answer while the window
    // itself has not been shown.
    tree << QStringLiteral("%1 %2 %3,%4 %5x%6 %7")
                .arg(QString::fromLatin1(w->metaObject()->className()), w->objectName())
                .arg(g.x())
                .arg(g.y())
                .arg(g.width())
                .arg(g.height())
                .arg(w->isVisibleTo(&window));
  }
  return tree;
}

// The names along the window's focus chain.
QStringList focusChain(QWidget& window) {
  QStringList chain;
  // The focus chain is a ring, so the walk ends when it comes back to the window. The window's own
  // name is left out.
  for (QWidget* w = window.nextInFocusChain(); w != &window; w = w->nextInFocusChain())
    chain << w->objectName();
  return chain;
}

// Sends the event straight to the target. QApplication passes a context menu event that a widget
// ignores on to its parent, so a menu handled higher up is reached as with a real click. The point
// is given in both local and global coordinates because the event carries both.
void rightClick(QWidget* target) {
  const QPoint at(3, 3);
  QContextMenuEvent event(QContextMenuEvent::Mouse, at, target->mapToGlobal(at));
  QApplication::sendEvent(target, &event);
}

}  // namespace

class TestBenchJournal : public QObject {
  Q_OBJECT

  std::unique_ptr<journal_ui_test::TempHome> home;
  // The bench journal and its session live in this window and work with files in the temporary
  // home, so the window has to be destroyed before the home.
  std::unique_ptr<BenchWindow> window;
  // Deleted along with the window, so after cleanup() the pointer is stale until a new
  // BenchJournal is assigned to it.
  BenchJournal* bench = nullptr;  // owned by the window

  // Makes the window without a journal, for the tests that need to see it bare. The tick timer is
  // stopped so that time does not move the bench while a test compares its state.
  void makeForm() {
    window = std::make_unique<BenchWindow>(kRussian, std::uint64_t{77});
    window->tickTimer->stop();
  }
  // Keyboard shortcuts and focus need an active window, and activation comes from the window
  // system some time after the request, so the test waits for it.
  void showForm() {
    window->show();
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
  }
  const std::vector<journal::Point>& points() const { return bench->session().journal().points(); }

 private slots:
  void initTestCase() { QCoreApplication::setApplicationName(QStringLiteral("photoeffect")); }
  void init() {
    home = std::make_unique<journal_ui_test::TempHome>();
    makeForm();
    // The journal is attached to a finished window, as a separate step that
    // designedWindowUnchanged() can leave out.
    bench = new BenchJournal(*window);
  }
  void cleanup() {
    window.reset();
    home.reset();
  }

  void ctrlRWhereverTheFocusIs_data() {
    QTest::addColumn<QString>("control");
    // These are object names: the test finds the control with findChild(), so renaming a widget
    // breaks its row.
    for (const char* name : {"sliderPositionField", "intensityField", "frequencyField",
                             "lightSwitch", "guideStartButton", "setWorkFunctionButton"}) {
      QTest::newRow(name) << QString::fromLatin1(name);
    }
  }
  void ctrlRWhereverTheFocusIs() {
    QFETCH(QString, control);
    showForm();
    // Item 0 switches the light on, which is the "true" in the expected settings.
    QTest::mouseClick(window->lightSwitch->item(0), Qt::LeftButton);
    window->sliderPositionField->setValue(400);
    window->intensityField->setValue(200);
    window->frequencyField->setValue(900);
    window->findChild<QWidget*>(control)->setFocus(Qt::TabFocusReason);
    // The focus may land on a widget inside the named control, such as the editor of a spin edit,
    // so the key press goes to what really has the focus.
    QWidget* focus = QApplication::focusWidget();
    QVERIFY(focus);
    const QStringList before = fieldState(*window);
    // QSignalSpy can be neither copied nor moved, hence the pointers. The spies are made after the
    // setValue() calls, so signals from those are not counted.
    std::vector<std::unique_ptr<QSignalSpy>> spies;
    for (toolkit::SpinEdit* spin :
         {window->sliderPositionField, window->intensityField, window->frequencyField}) {
      spies.push_back(std::make_unique<QSignalSpy>(spin, &toolkit::SpinEdit::refused));
      spies.push_back(std::make_unique<QSignalSpy>(spin, &toolkit::SpinEdit::changed));
    }

    QTest::keyClick(focus, Qt::Key_R, Qt::ControlModifier);

    QCOMPARE(points().size(), 1U);
    // The order is intensity, frequency, slider position, light: 200, 900 and 400 as set above,
    // with the light on.
    const model::BenchSettings expected{200, 900, 400, true};
    QVERIFY(points()[0].settings == expected);
    QVERIFY(points()[0].readings == model::readingsFor(expected, window->bench().workFunction()));
    // The record has to leave no trace in the fields: same focus, same text, cursor and selection,
    // and no changed or refused signal.
    QCOMPARE(QApplication::focusWidget(), focus);
    QCOMPARE(fieldState(*window), before);
    for (const auto& spy : spies)
      QCOMPARE(spy->count(), 0);
  }

  // A typed value is held to its field's range before the record, as
  // leaving the field would; the meters and the photon energy show the
  // readings of the settings recorded, and the focus stays in the field.
  // The record runs no tick: the electrons in flight stay where they were
  // and none is emitted.
  void typedValueHeldToItsRangeBeforeTheRecord_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("held");
    QTest::addColumn<int>("intensity");
    QTest::addColumn<int>("frequency");
    // "Held" is the text left in the field; the two numbers are the intensity and frequency
    // recorded. 5000 comes down to the upper limit of 500, while the untouched frequency stays at
    // its starting value of 300.
    QTest::newRow("intensity above its range") << "intensity"
                                               << "5000"
                                               << "500" << 500 << 300;
    // A value that is too small goes up to the lower limit: 7 becomes 50.
    QTest::newRow("intensity below its range") << "intensity"
                                               << "7"
                                               << "50" << 50 << 300;
    QTest::newRow("intensity within its range") << "intensity"
                                                << "321"
                                                << "321" << 321 << 300;
    // Here the frequency is typed and the intensity keeps its starting 50, so 2500 is recorded as
    // 2000 next to 50.
    QTest::newRow("frequency above its range") << "frequency"
                                               << "2500"
                                               << "2000" << 50 << 2000;
  }
  void typedValueHeldToItsRangeBeforeTheRecord() {
    QFETCH(QString, field);
    QFETCH(QString, typed);
    QFETCH(QString, held);
    QFETCH(int, intensity);
    QFETCH(int, frequency);
    showForm();
    QTest::mouseClick(window->lightSwitch->item(0), Qt::LeftButton);
    toolkit::SpinEdit* spin =
        field == QLatin1String("intensity") ? window->intensityField : window->frequencyField;
    QLineEdit* editor = spin->editor();
    editor->setFocus();
    // The old text is selected and deleted first; otherwise the typed digits would be added to it.
    editor->selectAll();
    QTest::keyClick(editor, Qt::Key_Backspace);
    QTest::keyClicks(editor, typed);
    // Electrons in flight, and the emission counter one tick short.
    model::ElectronPool pool = window->bench().electrons();
    // Fills the slots from 240 up to and including the last one with distinct positions. The row
    // stays between 150 and 219: slot 240 gives 150 + 30 = 180.
    for (std::int32_t slot = 240; slot <= model::kElectronSlots; ++slot) {
      pool.x[slot] = 0.001 * slot / model::kElectronSlots;
      pool.row[slot] = 150 + slot % 70;
      pool.flightTime[slot] = 0.01;
      pool.kineticEnergy[slot] = 1.0;
    }
    // The changed copy goes back into the bench and stays here as the reference that the bench is
    // compared with after the record.
    window->bench().setElectrons(pool);
    window->bench().setWorkFunction(1.0);
    // Taken after the electrons and the work function are set, so that a difference later can come
    // only from the record.
    const double counter = window->bench().emissionCounter();
    // The key goes to the editor while the typed text is still uncommitted: nothing has left the
    // field yet, so holding the value to its range is left to the record itself.
    QTest::keyClick(editor, Qt::Key_R, Qt::ControlModifier);
    // A tick would move the electrons and lengthen their flight times, so unchanged arrays and an
    // unchanged counter show that the record ran none.
    QVERIFY(window->bench().electrons().x == pool.x);
    QVERIFY(window->bench().electrons().flightTime == pool.flightTime);
    QCOMPARE(window->bench().emissionCounter(), counter);
    QCOMPARE(points().size(), 1U);
    const model::BenchSettings expected{intensity, frequency, 0, true};
    QVERIFY(points()[0].settings == expected);
    // The expected readings are computed from the held values, not the typed ones. The point, both
    // meters and the photon energy box have to agree with them.
    const model::BenchReadings readings =
        model::readingsFor(expected, window->bench().workFunction());
    QVERIFY(points()[0].readings == readings);
    QCOMPARE(spin->text(), held);
    QCOMPARE(window->microammeterReadout->text(), QString::fromStdString(texts::microammeterText(
                                                      kRussian, readings.photocurrentThousandths)));
    QCOMPARE(window->voltmeterReadout->text(),
             QString::fromStdString(texts::voltmeterText(kRussian, readings.voltageHundredths)));
    QVERIFY(window->shownReadings() == readings);
    QCOMPARE(window->photonEnergyBox->text(), QString::fromStdString(texts::photonEnergyText(
                                                  kRussian, readings.photonEnergyThousandths)));
    QCOMPARE(QApplication::focusWidget(), editor);
  }

  void contextMenuAnywhere_data() {
    QTest::addColumn<QString>("where");
    for (const char* name :
         {"pictureView", "guidePanel", "controlPanel", "picturePanel", "guideBox",
          "photonEnergyBox", "setWorkFunctionButton", "lightSwitch", "statusBar"}) {
      QTest::newRow(name) << QString::fromLatin1(name);
    }
  }
  void contextMenuAnywhere() {
    QFETCH(QString, where);
    showForm();
    // One menu serves the whole window, so the same object has to open whichever widget was
    // clicked.
    QMenu* menu = bench->menu().menu();
    rightClick(window->findChild<QWidget*>(where));
    // The menu may appear on a later pass of the event loop, so the check is repeated until it is
    // visible or the time runs out.
    QTRY_VERIFY(menu->isVisible());
    menu->close();
  }

  void contextMenuOverAFieldKeepsItsEditingCommands() {
    showForm();
    // The click goes to the line edit inside the spin edit, which has a context menu of its own
    // with the editing commands.
    rightClick(window->frequencyField->editor());
    QTRY_VERIFY(QApplication::activePopupWidget() != nullptr);
    auto* popup = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    QVERIFY(popup);
    // The field's menu is a different object from the bench menu but carries the same two QAction
    // objects, so the commands act alike in both.
    QVERIFY(popup != bench->menu().menu());
    QVERIFY(popup->actions().contains(bench->menu().recordAction()));
    QVERIFY(popup->actions().contains(bench->menu().journalAction()));
    QVERIFY(popup->actions().size() > 5);  // the field's own commands come first
    popup->close();
  }

  // Shift+F10 opens the menu at the control with the focus, a field's own
  // editing menu in a field.
  void contextMenuFromTheKeyboard_data() {
    QTest::addColumn<QString>("focus");
    QTest::addColumn<bool>("fieldMenu");
    QTest::newRow("on a button") << "guideStartButton" << false;
    QTest::newRow("in the radio group") << "lightSwitch" << false;
    QTest::newRow("in a field") << "frequencyField" << true;
  }
  void contextMenuFromTheKeyboard() {
    QFETCH(QString, focus);
    QFETCH(bool, fieldMenu);
    showForm();
    window->findChild<QWidget*>(focus)->setFocus(Qt::TabFocusReason);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F10, Qt::ShiftModifier);
    QTRY_VERIFY(QApplication::activePopupWidget() != nullptr);
    auto* popup = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    QVERIFY(popup);
    // One comparison covers both kinds of row: in a field the popup must not be the bench menu,
    // elsewhere it must be.
    QCOMPARE(popup != bench->menu().menu(), fieldMenu);
    QVERIFY(popup->actions().contains(bench->menu().recordAction()));
    popup->close();
  }

  void contextMenuItems() {
    const QMenu* menu = bench->menu().menu();
    QAction* recordItem = actionNamed(menu, QStringLiteral("Записать показания"));
    QAction* journalItem = actionNamed(menu, QStringLiteral("Журнал измерений"));
    QAction* aboutItem = actionNamed(menu, QStringLiteral("О программе"));
    // Stops here if a text was not found, since the lines below use all three pointers.
    QVERIFY(recordItem && journalItem && aboutItem);
    QCOMPARE(recordItem->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_R));
    QCOMPARE(journalItem->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_J));
    // The "+ 1" asks for at least one entry between the two. With the journal item at index 1, the
    // about item has to be at index 3 or later.
    QVERIFY(menu->actions().indexOf(aboutItem) > menu->actions().indexOf(journalItem) + 1);

    recordItem->trigger();
    QCOMPARE(points().size(), 1U);
    QVERIFY(points()[0].settings == window->benchSettings());
    journalItem->trigger();
    QVERIFY(bench->window() && bench->window()->isVisible());
    QCOMPARE(bench->window()->pointsPage()->view()->model()->rowCount(), 1);

    // The callback runs later, from an event loop, so it shares ownership of the string instead of
    // holding a reference to a local variable.
    auto title = std::make_shared<QString>();
    // Has to be set up before the trigger below: a modal dialog may keep trigger() from returning
    // until something closes it.
    journal_ui_test::whenModal([title](QWidget* modal) {
      *title = modal->windowTitle();
      modal->close();
    });
    aboutItem->trigger();
    QCOMPARE(*title, QStringLiteral("О программе"));
  }

  void ctrlJOpensThenRaises() {
    showForm();
    // The journal window does not exist until it is first asked for.
    QVERIFY(!bench->window());
    QTest::keyClick(window->sliderPositionField->editor(), Qt::Key_J, Qt::ControlModifier);
    journal_ui::JournalWindow* journal = bench->window();
    QVERIFY(journal && journal->isVisible());
    QTRY_COMPARE(QApplication::activeWindow(), journal);
    // The bench is brought back to the front so that the second Ctrl+J has something to raise. It
    // is pressed on another control, and the same window has to come back, not a second one.
    window->activateWindow();
    QTRY_COMPARE(QApplication::activeWindow(), window.get());
    QTest::keyClick(window->setWorkFunctionButton, Qt::Key_J, Qt::ControlModifier);
    QCOMPARE(bench->window(), journal);
    QTRY_COMPARE(QApplication::activeWindow(), journal);
    // Ctrl+R and "Записать показания" in the journal window record the bench too.
    QTest::keyClick(journal, Qt::Key_R, Qt::ControlModifier);
    // One record comes from the shortcut and one from the button, which makes the two points
    // counted below.
    QTest::mouseClick(journal->recordButton(), Qt::LeftButton);
    QCOMPARE(points().size(), 2U);
    QVERIFY(points()[1].settings == window->benchSettings());
    // F5 in the journal window speaks the bench's readings, as on the bench.
    auto* speech = window->findChild<shell::BenchSpeech*>();
    QVERIFY(speech);
    // Kept so that the last check can tell a sentence spoken by F5 from one that was already
    // there.
    const QString before = speech->announcer()->message();
    QTest::keyClick(journal->pointsPage()->view(), Qt::Key_F5);
    QCOMPARE(speech->announcer()->message(), speech->readingsSentence());
    QVERIFY(speech->announcer()->message() != before);
  }

  // The main window's status bar tells the shortcuts at start and each
  // record after; the journal window's status line keeps the file's name
  // and says what a save did and where, taking no focus.
  void statusTexts() {
    // Read before the window is shown or anything recorded, as the first record replaces this
    // text.
    QCOMPARE(window->statusBar->currentMessage(),
             QStringLiteral("Ctrl+R — записать показания, Ctrl+J — журнал"));
    showForm();
    window->sliderPositionField->setFocus();
    QWidget* focus = QApplication::focusWidget();
    // Twelve records with nothing changed in between all fall into series 1. The status bar then
    // names point 12, and the count comes back in the texts of the clearing and its undo.
    for (int i = 0; i < 12; ++i)
      QTest::keyClick(focus, Qt::Key_R, Qt::ControlModifier);
    QCOMPARE(window->statusBar->currentMessage(), QStringLiteral("Записано: точка 12 (серия 1)"));
    QCOMPARE(QApplication::focusWidget(), focus);

    bench->showJournal();
    journal_ui::JournalWindow* journal = bench->window();
    const QString file = QStringLiteral("Файл журнала: ") + bench->session().filePath();
    QCOMPARE(journal->fileLabel()->text(), file);
    auto* plots = journal->findChild<journal_ui::JournalPlots*>();
    const QString pdf = home->root() + QStringLiteral("/отчёт.pdf");
    // The answer to the file dialog is arranged before the action that opens it, because the
    // dialog may hold up the test until it is answered.
    journal_ui_test::chooseFile(pdf);
    plots->pdfAction->trigger();
    QTRY_VERIFY(QFileInfo::exists(pdf));
    QCOMPARE(journal->statusBar()->currentMessage(), QStringLiteral("Отчёт записан в ") + pdf);
    QCOMPARE(journal->fileLabel()->text(), file);
    // Clearing asks for confirmation, and this arranges the "yes" beforehand.
    journal_ui_test::answer(true);
    journal->actions().clear->trigger();
    // Just the start of the message is compared; the rest of its wording is left open.
    QVERIFY2(journal->statusBar()->currentMessage().startsWith(
                 QStringLiteral("Журнал очищен: удалено точек — 12")),
             qPrintable(journal->statusBar()->currentMessage()));
    QCOMPARE(journal->fileLabel()->text(), file);
    // The points come back with their old numbers, and twelve consecutive ones are told as the
    // range 1–12, not as a list.
    journal->actions().undo->trigger();
    QCOMPARE(journal->statusBar()->currentMessage(),
             QStringLiteral("Отменено: точки 1–12 снова в журнале"));
  }

  void workFunctionChangeStartsASeries() {
    bench->record();
    // The callback is registered first, since onSetWorkFunction() opens a dialog. It types 4.25
    // only if the dialog that came up is the expected one.
    journal_ui_test::whenModal([this](QWidget* modal) {
      if (modal == window->workFunctionDialog())
        window->workFunctionDialog()->workFunctionField->setText(QStringLiteral("4.25"));
      // The callback knows the dialog only as a QWidget, so its accept slot is called by name.
      QMetaObject::invokeMethod(modal, "accept");
    });
    window->onSetWorkFunction();
    QCOMPARE(window->bench().workFunction(), 4.25);
    QCOMPARE(window->statusBar->currentMessage(), QStringLiteral("Работа выхода задана: серия 2"));
    // The first point was recorded before the change and the second after it, so they have to fall
    // into series 1 and 2.
    bench->record();
    QCOMPARE(points().size(), 2U);
    QCOMPARE(points()[0].series, 1);
    QCOMPARE(points()[1].series, 2);
    QVERIFY(journal_ui_test::readJournal(bench->session().filePath()).journal ==
            bench->session().journal());
    // A draw (the automatic button) sets a work function too; a series with
    // no record yet goes on, so the status names the one the next record
    // goes into.
    for (const char* expected :
         {"Работа выхода задана: серия 3", "Работа выхода задана: серия 3"}) {
      journal_ui_test::whenModal(
          [](QWidget* modal) { QMetaObject::invokeMethod(modal, "reject"); });
      window->onSetWorkFunction();
      QCOMPARE(window->statusBar->currentMessage(), QString::fromUtf8(expected));
    }
  }

  void unwritableFolderWarnsOnce() {
    // The journal made by init() is replaced by one created after the folder is blocked, so that
    // its session meets the obstacle from its first record. Deleting a child also takes it off the
    // window's list, so the window will not delete it again.
    delete bench;
    QDir(home->data()).removeRecursively();
    // An empty file takes the place of the data folder, so no journals folder can be made inside
    // it.
    QFile blocker(home->data());
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    bench = new BenchJournal(*window);
    showForm();
    window->sliderPositionField->setFocus();
    // Ctrl+R records wherever the focus is, even where the warning took it.
    for (int i = 0; i < 3; ++i) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_R, Qt::ControlModifier);
      // Lets a warning that is shown through the event loop appear, and possibly take the focus,
      // before the next key press.
      QCoreApplication::processEvents();
    }
    QCOMPARE(points().size(), 3U);
    QMessageBox* box = bench->warning().box();
    QVERIFY(box && box->isVisible());
    // A modal box would block the bench, and the records after the first failure could not be made
    // while it is open.
    QVERIFY(!box->isModal());
    QVERIFY(box->informativeText().contains(bench->session().filePath()));
    int shown = 0;
    // Counts the visible warning boxes among all top-level windows, so a second box shown by a
    // later failure would be found even though box() returns just one.
    for (QWidget* w : QApplication::topLevelWidgets())
      shown += w->objectName() == QStringLiteral("WriteWarning") && w->isVisible();
    QCOMPARE(shown, 1);

    // With the file gone the folders can be made again, and the next record writes the three
    // waiting points along with its own.
    QVERIFY(QFile::remove(home->data()));
    window->activateWindow();
    QTest::keyClick(window->sliderPositionField->editor(), Qt::Key_R, Qt::ControlModifier);
    const journal::JournalRead read = journal_ui_test::readJournal(bench->session().filePath());
    QVERIFY(read.ok);
    QCOMPARE(read.journal.points().size(), 4U);
    box->close();
  }

  void designedWindowUnchanged() {
    // The window from init() already has its journal, so this snapshot is compared with a bare
    // window first and then with that window after a journal is attached to it.
    const QStringList withJournal = widgetTree(*window);
    const QStringList chainWithJournal = focusChain(*window);
    // Called by hand to take the first window down before the second is built. It removes the home
    // as well, so a new one is needed before the next BenchJournal is made.
    cleanup();
    home = std::make_unique<journal_ui_test::TempHome>();
    makeForm();
    QCOMPARE(widgetTree(*window), withJournal);
    QCOMPARE(focusChain(*window), chainWithJournal);
    bench = new BenchJournal(*window);
    QCOMPARE(widgetTree(*window), withJournal);
    QCOMPARE(focusChain(*window), chainWithJournal);
    QCOMPARE(window->size(), QSize(737, 506));
    // The policy stays at Qt's default, so attaching the menu may not switch the window to a
    // custom or action-based one.
    QCOMPARE(window->contextMenuPolicy(), Qt::DefaultContextMenu);

    // The tab cycle is the designed one with the journal attached.
    window->guideNextButton->setEnabled(true);
    showForm();
    // The first button is repeated at the end, so the last of the seven Tab presses checks that
    // the cycle closes.
    const QList<QWidget*> cycle{window->guideStartButton,      window->guideNextButton,
                                window->sliderPositionField,   window->lightSwitch,
                                window->intensityField,        window->frequencyField,
                                window->setWorkFunctionButton, window->guideStartButton};
    window->guideStartButton->setFocus(Qt::TabFocusReason);
    for (qsizetype i = 1; i < cycle.size(); ++i) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      QWidget* focus = QApplication::focusWidget();
      // A compound control, such as a spin edit or the radio group, gives the focus to a widget
      // inside it, so a descendant of the expected control counts too.
      QVERIFY2(focus == cycle[i] || cycle[i]->isAncestorOf(focus), qPrintable(focus->objectName()));
    }
  }
};

// Makes the application object the widgets need and runs the private slots. The .moc include after
// it supplies the meta-object code of a class declared in a .cpp file.
QTEST_MAIN(TestBenchJournal)
#include "test_bench_journal.moc"
