// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's context menu and shortcuts, added beside the designed
// window without changing it: "Записать показания" (Ctrl+R), "Журнал
// измерений" (Ctrl+J) and "О программе".
#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <utility>

#include "texts/lexicon.h"

class QAction;
class QLineEdit;
class QMenu;
class QPoint;
class QWidget;

namespace shell {

// A right click anywhere on the window opens the menu: over the picture, the
// panels, the buttons and the radio group; over a field's text, the field's
// own editing menu gets these commands under its own; Shift+F10 and the Menu
// key open the same at the control with the focus. The shortcuts act
// wherever the focus is in the window, and the key reaches no control.
class BenchMenu : public QObject {
  Q_OBJECT

 public:
  // Attaches the menu and its shortcuts to `window` until it is destroyed.
  // Its commands are named in `lexicon`'s language.
  BenchMenu(const texts::Lexicon& lexicon, QWidget& window, QObject* parent = nullptr);
  ~BenchMenu() override;

  // The menu, for other commands to join.
  QMenu* menu() const { return menu_; }
  QAction* recordAction() const { return record_; }
  QAction* journalAction() const { return journal_; }
  QAction* aboutAction() const { return about_; }
  // A last paragraph for the about box (empty for none).
  void setAboutNote(QString note) { aboutNote_ = std::move(note); }
  // Puts `action` among the bench's commands, before the separator that
  // sets "О программе" apart.
  void insertBeforeAbout(QAction* action);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void openAtFocus();
  void showFieldMenu(QLineEdit* field, const QPoint& at);

  QWidget& window_;
  QMenu* menu_;
  QAction* record_;
  QAction* journal_;
  QAction* about_;
  QString aboutNote_;
};

}  // namespace shell
