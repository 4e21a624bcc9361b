// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of the picture control: the fit rule, nearest-neighbour painting with margins, partial
// repaints against full ones, the repaint marks of drawing calls and erasing by redrawing.
#include <QPainter>
#include <QtTest>
#include <cmath>
#include <cstdint>
#include <vector>

#include "toolkit/image_canvas.h"
#include "toolkit/panel.h"
#include "toolkit/picture_control.h"
#include "toolkit/picture_fit.h"

using picture::Rgb;
using toolkit::PictureControl;

Q_DECLARE_METATYPE(toolkit::FitRect)
Q_DECLARE_METATYPE(picture::Rgb)

namespace {

constexpr int kPictureWidth = 850;
constexpr int kPictureHeight = 607;
constexpr Rgb kBackground{152, 253, 255};
constexpr Rgb kWhite{255, 255, 255};

// A picture whose every pixel tells where it came from: red and green are
// the column and row modulo 256, blue holds their high parts.
QImage codedPicture() {
  QImage image(kPictureWidth, kPictureHeight, QImage::Format_RGB32);
  for (int y = 0; y < kPictureHeight; ++y)
    for (int x = 0; x < kPictureWidth; ++x)
      image.setPixel(x, y, qRgb(x % 256, y % 256, (x / 256) * 16 + y / 256));
  return image;
}

QPoint decode(QRgb pixel) {
  return {qRed(pixel) + (qBlue(pixel) / 16) * 256, qGreen(pixel) + (qBlue(pixel) % 16) * 256};
}

// A bench-like picture: background colour with a white band and some black
// ink, so that rays erase to the background and electrons to white.
QImage benchPicture() {
  QImage image(kPictureWidth, kPictureHeight, QImage::Format_RGB32);
  image.fill(QColor(kBackground.r, kBackground.g, kBackground.b));
  QPainter painter(&image);
  painter.fillRect(QRect(QPoint(165, 117), QPoint(412, 271)), Qt::white);
  painter.setPen(QPen(Qt::black, 2));
  painter.drawRect(QRect(QPoint(121, 100), QPoint(459, 278)));
  painter.drawLine(103, 189, 103, 536);
  painter.end();
  return image;
}

QImage asRgb32(const QImage& image) {
  return image.convertToFormat(QImage::Format_RGB32);
}

// Every screen pixel whose colour differs between the two shots.
QRegion differences(const QImage& before, const QImage& after) {
  QRegion changed;
  for (int y = 0; y < before.height(); ++y)
    for (int x = 0; x < before.width(); ++x)
      if (before.pixel(x, y) != after.pixel(x, y))
        changed += QRect(x, y, 1, 1);
  return changed;
}

// A wavy polyline like a ray: from (x, y) down and to the left.
void drawWave(picture::Canvas& canvas, int x, int y) {
  canvas.moveTo(x, y);
  for (int i = 1; i <= 24; ++i) {
    const int px = x - 2 * i + static_cast<int>(std::lrint(4.0 * std::sin(i * 0.9)));
    const int py = y + 2 * i + static_cast<int>(std::lrint(3.0 * std::cos(i * 0.9)));
    canvas.lineTo(px, py);
  }
}

}  // namespace

class TestPictureControl : public QObject {
  Q_OBJECT

  toolkit::Panel* panel = nullptr;
  PictureControl* picture = nullptr;

  void place(QSize client) {
    panel->resize(client + QSize(2, 2));
    picture->setGeometry(QRect(QPoint(1, 1), client));
  }

 private slots:
  void init() {
    panel = new toolkit::Panel(nullptr, toolkit::Bevel::Raised);
    picture = new PictureControl(panel);
    place(QSize(512, 365));
  }

  void cleanup() {
    delete panel;
    panel = nullptr;
  }

  void fitRule_data() {
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<toolkit::FitRect>("fit");
    using toolkit::FitRect;
    QTest::newRow("design size 512x365 is filled exactly") << 512 << 365 << FitRect{0, 0, 512, 365};
    QTest::newRow("wider area centres across") << 800 << 365 << FitRect{144, 0, 511, 365};
    QTest::newRow("taller area centres down") << 512 << 621 << FitRect{0, 128, 512, 365};
    QTest::newRow("maximised 1679x860 keeps proportion")
        << 1679 << 860 << FitRect{237, 0, 1204, 860};
    QTest::newRow("1900x1000 keeps proportion") << 1900 << 1000 << FitRect{250, 0, 1400, 1000};
    QTest::newRow("smaller than the picture") << 300 << 200 << FitRect{10, 0, 280, 200};
    QTest::newRow("half height truncated") << 425 << 303 << FitRect{0, 0, 425, 303};
    QTest::newRow("the picture's own size loses a row to the stored aspect")
        << 850 << 607 << FitRect{0, 0, 850, 606};
    QTest::newRow("narrow and tall") << 100 << 600 << FitRect{0, 264, 100, 71};
    QTest::newRow("no area") << 0 << 365 << FitRect{};
  }

  void fitRule() {
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(toolkit::FitRect, fit);
    QCOMPARE(toolkit::fitPicture(kPictureWidth, kPictureHeight, width, height), fit);
    place(QSize(width, height));
    QCOMPARE(picture->fittedRect(), QRect(fit.left, fit.top, fit.width, fit.height));
  }

  void paintsNearestWithPanelMargins_data() {
    QTest::addColumn<QSize>("client");
    QTest::newRow("design size") << QSize(512, 365);
    QTest::newRow("maximised") << QSize(1679, 860);
    QTest::newRow("taller than the picture") << QSize(512, 621);
    QTest::newRow("shrunk below the picture") << QSize(300, 200);
    QTest::newRow("one and a half times") << QSize(1275, 911);
  }

  void paintsNearestWithPanelMargins() {
    QFETCH(QSize, client);
    place(client);
    picture->setPicture(codedPicture());
    const QImage shot = asRgb32(picture->grab().toImage());
    QCOMPARE(shot.size(), client);
    const QRect fit = picture->fittedRect();
    const QRgb margin = panel->palette().color(panel->backgroundRole()).rgb();
    QCOMPARE(margin, panel->palette().color(QPalette::Window).rgb());

    QPoint last(-1, -1);
    for (int y = 0; y < client.height(); ++y) {
      for (int x = 0; x < client.width(); ++x) {
        const QRgb pixel = shot.pixel(x, y);
        if (!fit.contains(x, y)) {
          QCOMPARE(pixel, margin);
          continue;
        }
        // The picture pixel whose centre lies nearest to this screen
        // pixel's centre, within half a picture pixel.
        const QPoint source = decode(pixel);
        const double cx = (x - fit.left() + 0.5) * kPictureWidth / fit.width();
        const double cy = (y - fit.top() + 0.5) * kPictureHeight / fit.height();
        if (std::abs(source.x() + 0.5 - cx) > 0.5 || std::abs(source.y() + 0.5 - cy) > 0.5)
          QFAIL(qPrintable(QStringLiteral("screen (%1, %2) shows picture (%3, %4)")
                               .arg(x)
                               .arg(y)
                               .arg(source.x())
                               .arg(source.y())));
        last = source;
      }
    }
    // Enlarged, no picture pixel is dropped: the last screen pixel shows the
    // picture's last pixel.
    if (fit.width() >= kPictureWidth && fit.height() >= kPictureHeight)
      QCOMPARE(last, QPoint(kPictureWidth - 1, kPictureHeight - 1));
  }

  void partialRepaintEqualsFull_data() {
    QTest::addColumn<QSize>("client");
    QTest::newRow("design size") << QSize(512, 365);
    QTest::newRow("maximised") << QSize(1679, 860);
    QTest::newRow("taller than the picture") << QSize(512, 621);
    QTest::newRow("shrunk below the picture") << QSize(301, 203);
  }

  void partialRepaintEqualsFull() {
    QFETCH(QSize, client);
    place(client);
    picture->setPicture(codedPicture());
    const QImage full = asRgb32(picture->grab().toImage());

    // Odd pieces of the control, repainted alone over a blank image, give
    // exactly the pixels of the full repaint there.
    QRegion pieces;
    for (int i = 0; i < 40; ++i) {
      const int x = (i * 97) % client.width();
      const int y = (i * 61) % client.height();
      pieces += QRect(x, y, 1 + (i * 7) % 23, 1 + (i * 5) % 17) & QRect(QPoint(), client);
    }
    pieces += QRect(0, client.height() / 2, client.width(), 1);
    pieces += QRect(client.width() / 3, 0, 1, client.height());
    QImage partial(client, QImage::Format_RGB32);
    partial.fill(Qt::magenta);
    for (const QRect& r : pieces)
      picture->render(&partial, r.topLeft(), QRegion(r));
    for (const QRect& r : pieces)
      QCOMPARE(partial.copy(r), full.copy(r));
  }

  void drawingMarksOnlyWhatItChanges_data() {
    QTest::addColumn<QSize>("client");
    QTest::addColumn<QString>("shape");
    QTest::addColumn<int>("penWidth");
    QTest::newRow("disc at design size") << QSize(512, 365) << "disc" << 3;
    QTest::newRow("disc maximised") << QSize(1679, 860) << "disc" << 3;
    QTest::newRow("thin disc shrunk") << QSize(301, 203) << "disc" << 1;
    QTest::newRow("ray at design size") << QSize(512, 365) << "ray" << 3;
    QTest::newRow("ray maximised") << QSize(1679, 860) << "ray" << 3;
    QTest::newRow("wide line taller area") << QSize(512, 621) << "line" << 5;
  }

  void drawingMarksOnlyWhatItChanges() {
    QFETCH(QSize, client);
    QFETCH(QString, shape);
    QFETCH(int, penWidth);
    place(client);
    picture->setPicture(benchPicture());
    const QImage before = asRgb32(picture->grab().toImage());
    QVERIFY(picture->pendingRepaint().isEmpty());

    picture::Canvas& canvas = picture->canvas();
    canvas.setPenWidth(penWidth);
    canvas.setPenColor({255, 0, 0});
    canvas.setBrushColor({255, 0, 0});
    if (shape == u"disc") {
      canvas.ellipse(200, 180, 207, 187);
    } else if (shape == u"ray") {
      drawWave(canvas, 270, 10);
    } else {
      canvas.moveTo(300, 300);
      canvas.lineTo(340, 290);
    }
    const QRegion marked = picture->pendingRepaint();
    const QImage after = asRgb32(picture->grab().toImage());
    const QRegion changed = differences(before, after);

    QVERIFY(!changed.isEmpty());
    QCOMPARE(changed - marked, QRegion());
    // Only a small part of the control, never the whole of it.
    const QRect bounds = marked.boundingRect();
    const QRect changedBounds = changed.boundingRect();
    QVERIFY2(bounds.width() <= changedBounds.width() + 8 &&
                 bounds.height() <= changedBounds.height() + 8,
             qPrintable(QStringLiteral("marked %1x%2 for %3x%4 changed")
                            .arg(bounds.width())
                            .arg(bounds.height())
                            .arg(changedBounds.width())
                            .arg(changedBounds.height())));
    // The grab painted everything, so nothing is left to repaint.
    QVERIFY(picture->pendingRepaint().isEmpty());
  }

  void markedRepaintBringsTheScreenUpToDate() {
    place(QSize(1679, 860));
    picture->setPicture(benchPicture());
    QImage screen = asRgb32(picture->grab().toImage());
    picture::Canvas& canvas = picture->canvas();
    canvas.setPenWidth(3);
    for (int i = 0; i < 50; ++i) {
      canvas.setPenColor({255, 0, 0});
      canvas.setBrushColor({255, 0, 0});
      canvas.ellipse(170 + i * 4, 150 + i, 177 + i * 4, 157 + i);
    }
    drawWave(canvas, 290, 12);
    // Repainting only what was marked, over the old screen, gives the new
    // screen.
    const QRegion marked = picture->pendingRepaint();
    for (const QRect& r : marked)
      picture->render(&screen, r.topLeft(), QRegion(r));
    QCOMPARE(screen, asRgb32(picture->grab().toImage()));
  }

  void eraseByRedrawRestoresThePicture_data() {
    QTest::addColumn<QString>("shape");
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<Rgb>("colour");
    QTest::addColumn<Rgb>("beneath");
    QTest::newRow("3-px wavy ray in the ray field")
        << "ray" << QPoint(270, 10) << Rgb{200, 0, 200} << kBackground;
    QTest::newRow("second ray origin") << "ray" << QPoint(310, 14) << Rgb{0, 0, 255} << kBackground;
    QTest::newRow("7x7 disc at the cathode")
        << "disc" << QPoint(170, 150) << Rgb{255, 0, 0} << kWhite;
    QTest::newRow("7x7 disc at the anode")
        << "disc" << QPoint(401, 219) << Rgb{255, 0, 0} << kWhite;
  }

  void eraseByRedrawRestoresThePicture() {
    QFETCH(QString, shape);
    QFETCH(QPoint, at);
    QFETCH(Rgb, colour);
    QFETCH(Rgb, beneath);
    picture->setPicture(benchPicture());
    const QImage original = picture->picture().copy();
    picture::Canvas& canvas = picture->canvas();
    canvas.setPenWidth(3);
    auto draw = [&](Rgb c) {
      canvas.setPenColor(c);
      canvas.setBrushColor(c);
      if (shape == u"ray")
        drawWave(canvas, at.x(), at.y());
      else
        canvas.ellipse(at.x(), at.y(), at.x() + 7, at.y() + 7);
    };
    draw(colour);
    QVERIFY(picture->picture() != original);
    draw(beneath);
    QCOMPARE(picture->picture(), original);
  }

  // A disc drawn where it already stands, alone or erased and drawn again as
  // an electron that did not move, changes no pixel and marks nothing.
  void drawingOverWhatIsThereMarksNothing_data() {
    QTest::addColumn<bool>("eraseFirst");
    QTest::addColumn<int>("discs");
    QTest::newRow("drawn again") << false << 1;
    QTest::newRow("erased and drawn again") << true << 1;
    QTest::newRow("a column of overlapping discs erased and drawn again") << true << 60;
  }

  void drawingOverWhatIsThereMarksNothing() {
    QFETCH(bool, eraseFirst);
    QFETCH(int, discs);
    place(QSize(1679, 860));
    picture->setPicture(benchPicture());
    picture::Canvas& canvas = picture->canvas();
    canvas.setPenWidth(3);
    auto disc = [&](Rgb colour, int i) {
      canvas.setPenColor(colour);
      canvas.setBrushColor(colour);
      canvas.ellipse(170, 150 + i, 177, 157 + i);
    };
    for (int i = 0; i < discs; ++i)
      disc({255, 0, 0}, i);
    const QImage drawn = picture->picture().copy();
    picture->grab();  // paints what was marked
    QVERIFY(picture->pendingRepaint().isEmpty());

    for (int i = 0; i < discs; ++i) {
      if (eraseFirst)
        disc(kWhite, i);
      disc({255, 0, 0}, i);
    }
    QVERIFY(picture->pendingRepaint().isEmpty());
    QCOMPARE(picture->picture(), drawn);
  }

  // Held-back discs give the same pixels as discs written one by one, in
  // every order of erasing, drawing and moving, overlapping discs and lines
  // between them included; and the marks cover every pixel that changed.
  void heldBackDiscsGiveTheSamePixels() {
    place(QSize(1679, 860));
    picture->setPicture(benchPicture());
    QImage reference = benchPicture();
    toolkit::ImageCanvas oneByOne(&reference);
    picture::Canvas& canvas = picture->canvas();
    QImage screen = asRgb32(picture->grab().toImage());

    std::uint32_t state = 12345;
    auto next = [&state](std::uint32_t n) {
      state = state * 1664525u + 1013904223u;
      return static_cast<int>((state >> 8) % n);
    };
    std::vector<int> column(40, 170);
    for (int tick = 0; tick < 30; ++tick) {
      for (std::size_t i = 0; i < column.size(); ++i) {
        const int row = 150 + static_cast<int>(i) * 2;
        const int from = column[i];
        const int to = next(3) == 0 ? from + next(9) : from;  // most stay where they are
        column[i] = to;
        for (picture::Canvas* c : {static_cast<picture::Canvas*>(&oneByOne), &canvas}) {
          c->setPenWidth(3);
          c->setPenColor(kWhite);
          c->setBrushColor(kWhite);
          c->ellipse(from, row, from + 7, row + 7);
          c->setPenColor({255, 0, 0});
          c->setBrushColor({255, 0, 0});
          c->ellipse(to, row, to + 7, row + 7);
          if (i % 13 == 5) {
            c->moveTo(to, row);
            c->lineTo(to + 20, row + 3);
          }
        }
        oneByOne.finish();
      }
      const QRegion marked = picture->pendingRepaint();
      for (const QRect& r : marked)
        picture->render(&screen, r.topLeft(), QRegion(r));
      QCOMPARE(picture->picture(), reference);
      QCOMPARE(screen, asRgb32(picture->grab().toImage()));
    }
  }

  // Given its artwork, the control shows the artwork drawn at the fitted
  // size wherever the picture holds the pixels it was set with, the
  // picture's own pixels wherever drawing changed them, and the artwork again
  // once they are erased: at every size, the drawing keeps its nearest-
  // neighbour look and leaves no trace. A picture given by its source is
  // drawn only at the first drawing call, and shows the same.
  void artworkShownWhereThePictureIsAsSet_data() {
    QTest::addColumn<QSize>("client");
    QTest::addColumn<bool>("fromSource");
    QTest::newRow("design size") << QSize(512, 365) << false;
    QTest::newRow("1.5 times") << QSize(768, 548) << false;
    QTest::newRow("large") << QSize(1695, 858) << false;
    QTest::newRow("design size, drawn when first needed") << QSize(512, 365) << true;
    QTest::newRow("large, drawn when first needed") << QSize(1695, 858) << true;
  }
  void artworkShownWhereThePictureIsAsSet() {
    QFETCH(QSize, client);
    QFETCH(bool, fromSource);
    place(client);
    QSize askedFor;
    // An artwork that is plainly not the picture scaled: a coded image.
    const auto artwork = [&askedFor](QSize size) {
      askedFor = size;
      QImage art(size, QImage::Format_RGB32);
      for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
          art.setPixel(x, y, qRgb(x % 251, y % 241, 7));
      return art;
    };
    int drawnFromSource = 0;
    if (fromSource) {
      picture->setPicture(
          QSize(kPictureWidth, kPictureHeight),
          [&drawnFromSource] {
            ++drawnFromSource;
            return benchPicture();
          },
          artwork);
    } else {
      picture->setPicture(benchPicture(), artwork);
    }
    const QRect fit = picture->fittedDeviceRect();
    QCOMPARE(fit, picture->fittedRect());  // one device pixel per pixel here
    const QImage art = asRgb32(picture->shownPicture());
    QCOMPARE(askedFor, fit.size());
    QCOMPARE(art.pixel(10, 20), qRgb(10, 20, 7));
    QCOMPARE(picture->pictureSize(), QSize(kPictureWidth, kPictureHeight));
    QCOMPARE(drawnFromSource, 0);

    picture::Canvas& canvas = picture->canvas();
    QCOMPARE(drawnFromSource, fromSource ? 1 : 0);
    canvas.setPenWidth(3);
    canvas.setPenColor({255, 0, 0});
    canvas.setBrushColor({255, 0, 0});
    canvas.ellipse(200, 180, 207, 187);
    const QImage drawn = asRgb32(picture->shownPicture());
    const QImage base = benchPicture();
    const QImage now = picture->picture();
    for (int y = 0; y < fit.height(); ++y) {
      for (int x = 0; x < fit.width(); ++x) {
        const int column = toolkit::pictureIndexFor(x, fit.width(), kPictureWidth);
        const int row = toolkit::pictureIndexFor(y, fit.height(), kPictureHeight);
        const QRgb source = now.pixel(column, row);
        const bool changed = source != base.pixel(column, row);
        QCOMPARE(drawn.pixel(x, y), changed ? source : art.pixel(x, y));
      }
    }
    QVERIFY(drawn != art);
    canvas.setPenColor(kWhite);
    canvas.setBrushColor(kWhite);
    canvas.ellipse(200, 180, 207, 187);
    QCOMPARE(asRgb32(picture->shownPicture()), art);
    QCOMPARE(drawnFromSource, fromSource ? 1 : 0);
  }
};

QTEST_MAIN(TestPictureControl)
#include "test_picture_control.moc"
