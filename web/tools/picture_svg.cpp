// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the desktop's apparatus picture as an SVG for the page, so that the
// page draws the same artwork, as vectors, at any pixel ratio.
//   photo_picture_svg <file.svg>
#include <QGuiApplication>
#include <QPainter>
#include <QSvgGenerator>
#include <cstdio>

#include "picture/picture_geometry.h"
#include "shell/apparatus_picture.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: photo_picture_svg <file.svg>\n");
    return 2;
  }
  QGuiApplication app(argc, argv);
  QSvgGenerator svg;
  svg.setFileName(QString::fromLocal8Bit(argv[1]));
  svg.setSize(QSize(picture::kPictureWidth, picture::kPictureHeight));
  svg.setViewBox(QRect(0, 0, picture::kPictureWidth, picture::kPictureHeight));
  svg.setTitle(QStringLiteral("photoeffect"));
  QPainter painter(&svg);
  const picture::Rgb b = picture::kBackground;
  painter.fillRect(QRect(0, 0, picture::kPictureWidth, picture::kPictureHeight),
                   QColor(b.r, b.g, b.b));
  shell::paintApparatusPicture(painter);
  return painter.end() ? 0 : 1;
}
