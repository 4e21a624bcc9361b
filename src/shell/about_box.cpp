// SPDX-License-Identifier: GPL-3.0-or-later
// Builds the about box from the program's one version number and licence.
#include "shell/about_box.h"

#include <QApplication>
#include <QCoreApplication>
#include <QIcon>
#include <QMessageBox>
#include <QString>

#include "app_info.h"

namespace shell {

// Builds one rich-text string and shows it in a modal message box. The body is translated as a
// whole, with the version, licence name and licence identifier filled in together, so a
// translation may place the markers in any order.
void showAboutBox(QWidget* parent, const QString& note) {
  QString text =
      QCoreApplication::translate(
          "shell::AboutBox",
          "<p><b>Фотоэффект</b>, версия %1</p>"
          "<p>Лабораторная работа №1: модель установки для изучения внешнего фотоэффекта. "
          "Студент задаёт интенсивность и частоту света и положение движка реостата, "
          "следит за фотоэлектронами и по задерживающему напряжению при разных частотах "
          "находит постоянную Планка и работу выхода катода.</p>"
          "<p>Лицензия: %2 (%3). Программа распространяется без каких-либо гарантий.</p>")
          .arg(QString::fromLatin1(app_info::kVersion), QString::fromLatin1(app_info::kLicenseName),
               QString::fromLatin1(app_info::kLicenseSpdx));
  // The box renders rich text, so the note is escaped: a "<" in it appears as a character and does
  // not start a tag.
  if (!note.isEmpty())
    text += QStringLiteral("<p>%1</p>").arg(note.toHtmlEscaped());
  QMessageBox box(parent);
  box.setObjectName(QStringLiteral("AboutBox"));
  box.setWindowTitle(QCoreApplication::translate("shell::AboutBox", "О программе"));
  box.setTextFormat(Qt::RichText);
  box.setText(text);
  box.setIconPixmap(QApplication::windowIcon().pixmap(64, 64));
  box.setStandardButtons(QMessageBox::Ok);
  box.exec();
}

}  // namespace shell
