// SPDX-License-Identifier: GPL-3.0-or-later
// Builds the main window's context menu and puts its shortcuts on the window.
#include "shell/bench_menu.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>

#include "shell/about_box.h"
#include "texts/bench_texts.h"
#include "toolkit/menu_command.h"
#include "toolkit/qt_text.h"

namespace shell {

using toolkit::addCommand;

BenchMenu::BenchMenu(const texts::Lexicon& lexicon, QWidget& window, QObject* parent)
    : QObject(parent), window_(window), menu_(new QMenu) {
  menu_->setObjectName(QStringLiteral("BenchMenu"));
  record_ = addCommand(menu_, toolkit::fromUtf8(texts::benchText(lexicon, texts::kRecordCommand)),
                       QKeySequence(Qt::CTRL | Qt::Key_R));
  journal_ = addCommand(menu_, toolkit::fromUtf8(texts::benchText(lexicon, texts::kJournalCommand)),
                        QKeySequence(Qt::CTRL | Qt::Key_J));
  menu_->addSeparator();
  about_ = addCommand(menu_, toolkit::fromUtf8(texts::benchText(lexicon, texts::kAboutCommand)));
  connect(about_, &QAction::triggered, this, [this] { showAboutBox(&window_, aboutNote_); });
  // On the window, so that the shortcuts act while it is active; actions
  // add no widget to it.
  window.addActions(menu_->actions());
  // Shift+F10 opens the menu from the keyboard, as the Menu key does, at the
  // control with the focus.
  auto* fromKeyboard = new QAction(this);
  fromKeyboard->setShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F10));
  fromKeyboard->setShortcutContext(Qt::WindowShortcut);
  connect(fromKeyboard, &QAction::triggered, this, &BenchMenu::openAtFocus);
  window.addAction(fromKeyboard);
  window.installEventFilter(this);
  // The fields of this window only, not those of its dialogs.
  for (QLineEdit* field : window.findChildren<QLineEdit*>()) {
    if (field->window() == &window)
      field->installEventFilter(this);
  }
}

BenchMenu::~BenchMenu() {
  delete menu_;
}

bool BenchMenu::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::ContextMenu)
    return QObject::eventFilter(watched, event);
  const QPoint at = static_cast<QContextMenuEvent*>(event)->globalPos();
  if (auto* field = qobject_cast<QLineEdit*>(watched)) {
    showFieldMenu(field, at);
  } else {
    menu_->popup(at);
  }
  return true;
}

void BenchMenu::insertBeforeAbout(QAction* action) {
  QAction* before = nullptr;
  for (QAction* item : menu_->actions()) {
    if (item->isSeparator()) {
      before = item;
      break;
    }
  }
  menu_->insertAction(before, action);
}

void BenchMenu::openAtFocus() {
  QWidget* focus = QApplication::focusWidget();
  if (!focus || focus->window() != &window_)
    focus = &window_;
  const QPoint centre = focus->rect().center();
  // Passed on to the parents like a click's, until this menu takes it.
  QContextMenuEvent event(QContextMenuEvent::Keyboard, centre, focus->mapToGlobal(centre));
  QCoreApplication::sendEvent(focus, &event);
}

void BenchMenu::showFieldMenu(QLineEdit* field, const QPoint& at) {
  QMenu* menu = field->createStandardContextMenu();
  menu->setAttribute(Qt::WA_DeleteOnClose);
  menu->addSeparator();
  menu->addActions(menu_->actions());
  menu->popup(at);
}

}  // namespace shell
