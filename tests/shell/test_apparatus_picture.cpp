// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of the apparatus picture: its size, the plain regions that the rays
// and electrons draw into, the fills of its elements and its black strokes.
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QtTest>
#include <cmath>
#include <vector>

#include "shell/apparatus_picture.h"
#include "toolkit/picture_fit.h"

namespace {

constexpr QRgb kBackground = qRgb(152, 253, 255);
constexpr QRgb kWhite = qRgb(255, 255, 255);
constexpr QRgb kMeterFace = qRgb(255, 242, 0);
constexpr QRgb kRheostatFace = qRgb(105, 235, 30);
constexpr int kDarkest = 64;  // highest channel value that still counts as a black stroke

QString describe(QPoint at, QRgb color) {
  return QStringLiteral("pixel (%1, %2) is RGB(%3, %4, %5)")
      .arg(at.x())
      .arg(at.y())
      .arg(qRed(color))
      .arg(qGreen(color))
      .arg(qBlue(color));
}

bool sameColor(QRgb a, QRgb b) {
  return qRgb(qRed(a), qGreen(a), qBlue(a)) == b;
}

bool isDark(QRgb c) {
  return qRed(c) <= kDarkest && qGreen(c) <= kDarkest && qBlue(c) <= kDarkest;
}

// A run of dark pixels along a row or a column of an image: where it starts,
// how long it is, whether every pixel of it is pure black, and whether the
// pixels just before and after it are one of the picture's flat colours (no
// half-pixel grey at its edges).
struct Run {
  int start = 0;
  int length = 0;
  bool black = true;
  bool cleanEdges = true;
};

bool isFlat(QRgb c) {
  const QRgb rgb = qRgb(qRed(c), qGreen(c), qBlue(c));
  return rgb == kBackground || rgb == kWhite || rgb == kMeterFace || rgb == kRheostatFace;
}

// The dark runs of `image` along row `fixed` (across) or column `fixed`
// (down) from `from` to `to`, both included.
std::vector<Run> darkRuns(const QImage& image, bool across, int fixed, int from, int to) {
  const auto at = [&](int i) { return across ? image.pixel(i, fixed) : image.pixel(fixed, i); };
  std::vector<Run> runs;
  for (int i = from; i <= to; ++i) {
    if (!isDark(at(i)))
      continue;
    Run run{i, 0, true, isFlat(at(i - 1))};
    for (; i <= to && isDark(at(i)); ++i) {
      ++run.length;
      run.black = run.black && qRgb(qRed(at(i)), qGreen(at(i)), qBlue(at(i))) == qRgb(0, 0, 0);
    }
    run.cleanEdges = run.cleanEdges && isFlat(at(i));
    runs.push_back(run);
  }
  return runs;
}

QString describe(const std::vector<Run>& runs) {
  QStringList parts;
  for (const Run& r : runs)
    parts << QStringLiteral("%1+%2%3%4")
                 .arg(r.start)
                 .arg(r.length)
                 .arg(r.black ? "" : " grey")
                 .arg(r.cleanEdges ? "" : " blended");
  return parts.join(QStringLiteral(", "));
}

}  // namespace

class TestApparatusPicture : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { picture_ = shell::drawApparatusPicture(); }

  void sizeAndFormat() {
    QCOMPARE(picture_.width(), 850);
    QCOMPARE(picture_.height(), 607);
    QCOMPARE(picture_.format(), QImage::Format_RGB32);
  }

  void plainRegions_data() {
    QTest::addColumn<QRect>("region");
    QTest::addColumn<QRgb>("color");
    QTest::newRow("rows 0..55") << QRect(QPoint(0, 0), QPoint(849, 55)) << kBackground;
    QTest::newRow("ray field") << QRect(QPoint(215, 0), QPoint(320, 62)) << kBackground;
    QTest::newRow("electron band") << QRect(QPoint(170, 150), QPoint(408, 226)) << kWhite;
    QTest::newRow("room for dot outlines") << QRect(QPoint(165, 117), QPoint(412, 271)) << kWhite;
    QTest::newRow("erase area between the plates")
        << QRect(QPoint(165, 140), QPoint(412, 235)) << kWhite;
  }

  void plainRegions() {
    QFETCH(QRect, region);
    QFETCH(QRgb, color);
    for (int y = region.top(); y <= region.bottom(); ++y) {
      for (int x = region.left(); x <= region.right(); ++x) {
        const QRgb actual = picture_.pixel(x, y);
        if (!sameColor(actual, color)) {
          QFAIL(qPrintable(describe({x, y}, actual)));
        }
      }
    }
  }

  void drawingStaysOnTheBench() {
    const QRect bench(QPoint(97, 56), QPoint(760, 575));
    for (int y = 0; y < picture_.height(); ++y) {
      for (int x = 0; x < picture_.width(); ++x) {
        const QRgb actual = picture_.pixel(x, y);
        if (!bench.contains(x, y) && !sameColor(actual, kBackground)) {
          QFAIL(qPrintable(describe({x, y}, actual)));
        }
      }
    }
  }

  void fills_data() {
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<QRgb>("color");
    QTest::newRow("photocell inside") << QPoint(300, 250) << kWhite;
    QTest::newRow("photocell inside, upper left") << QPoint(140, 150) << kWhite;
    QTest::newRow("window inside") << QPoint(230, 89) << kWhite;
    QTest::newRow("cathode plate inside") << QPoint(158, 200) << kWhite;
    QTest::newRow("anode plate inside") << QPoint(418, 200) << kWhite;
    QTest::newRow("ammeter, where the wire is cut") << QPoint(489, 305) << kMeterFace;
    QTest::newRow("ammeter, reading area") << QPoint(440, 295) << kMeterFace;
    QTest::newRow("voltmeter, where the leads are cut") << QPoint(280, 375) << kMeterFace;
    QTest::newRow("rheostat, under the midpoint tap") << QPoint(334, 500) << kRheostatFace;
    QTest::newRow("rheostat, left end") << QPoint(220, 470) << kRheostatFace;
    QTest::newRow("outside the envelope") << QPoint(110, 120) << kBackground;
    QTest::newRow("inside the return loop") << QPoint(600, 550) << kBackground;
  }

  void fills() {
    QFETCH(QPoint, at);
    QFETCH(QRgb, color);
    const QRgb actual = picture_.pixel(at);
    QVERIFY2(sameColor(actual, color), qPrintable(describe(at, actual)));
  }

  void darkStrokes_data() {
    QTest::addColumn<QPoint>("at");
    const struct {
      const char* name;
      QPoint at;
    } rows[] = {
        {"envelope left side", {121, 170}},
        {"envelope left side, lower", {122, 215}},
        {"envelope bottom", {250, 277}},
        {"envelope bottom, right", {380, 278}},
        {"envelope right side", {458, 170}},
        {"envelope right side, lower", {459, 215}},
        {"envelope top", {350, 100}},
        {"envelope top, right end", {405, 101}},
        {"envelope lower-left corner", {136, 263}},
        {"envelope lower-right corner", {444, 263}},
        {"envelope upper-right corner", {444, 115}},
        {"bowed run, upper", {147, 101}},
        {"bowed run, lower", {129, 130}},
        {"window upper edge", {230, 81}},
        {"window lower edge", {230, 97}},
        {"window left end", {162, 72}},
        {"window right end", {300, 105}},
        {"cathode plate left", {155, 160}},
        {"cathode plate right", {162, 200}},
        {"cathode plate top", {158, 140}},
        {"cathode plate bottom", {158, 236}},
        {"anode plate left", {414, 160}},
        {"anode plate right", {422, 200}},
        {"anode plate top", {418, 140}},
        {"anode plate bottom", {418, 236}},
        {"cathode lead outside the cell", {110, 189}},
        {"cathode lead inside the cell", {140, 190}},
        {"anode lead inside the cell", {440, 190}},
        {"anode lead outside the cell", {475, 189}},
        {"left wire, upper", {103, 250}},
        {"left wire, lower", {103, 500}},
        {"right wire above the ammeter", {489, 230}},
        {"right wire below the ammeter", {489, 420}},
        {"ammeter left", {430, 300}},
        {"ammeter right", {549, 300}},
        {"ammeter top", {510, 277}},
        {"ammeter bottom", {510, 332}},
        {"left junction dot", {105, 378}},
        {"right junction dot", {491, 377}},
        {"voltmeter left", {215, 360}},
        {"voltmeter right", {353, 390}},
        {"voltmeter top", {280, 351}},
        {"voltmeter bottom", {280, 399}},
        {"voltmeter left lead", {150, 375}},
        {"voltmeter right lead", {420, 376}},
        {"slider rail, left end", {221, 449}},
        {"slider rail at the right wire", {489, 450}},
        {"rheostat left", {216, 475}},
        {"rheostat right", {450, 495}},
        {"rheostat top", {300, 466}},
        {"rheostat bottom", {300, 503}},
        {"midpoint tap, vertical", {334, 520}},
        {"midpoint tap, horizontal", {200, 535}},
        {"midpoint tap at the left wire", {103, 536}},
        {"rheostat left lead", {190, 484}},
        {"return loop, left", {162, 530}},
        {"return loop, bottom", {400, 572}},
        {"return loop, bottom right corner", {757, 573}},
        {"return loop, right", {757, 530}},
        {"battery lead from the rheostat", {490, 484}},
        {"battery lead to the return loop", {720, 485}},
        {"plus sign centre", {516, 456}},
        {"plus sign left arm", {511, 457}},
        {"plus sign right arm", {522, 456}},
        {"plus sign top arm", {516, 451}},
        {"plus sign bottom arm", {517, 462}},
        {"minus sign left end", {698, 453}},
        {"minus sign right end", {712, 454}},
    };
    for (const auto& row : rows) {
      QTest::newRow(row.name) << row.at;
    }
  }

  void darkStrokes() {
    QFETCH(QPoint, at);
    const QRgb actual = picture_.pixel(at);
    QVERIFY2(isDark(actual), qPrintable(describe(at, actual)));
  }

  // Each cell: a long plate, then a short plate about 10 px to its right,
  // with no wire between them; a wire on rows 484–485 joins the short plate to
  // the next cell's long plate.
  void batteryCells_data() {
    QTest::addColumn<int>("longX");
    QTest::addColumn<int>("shortX");
    QTest::addColumn<int>("nextLongX");
    const int longX[] = {531, 551, 572, 594, 615, 637, 659, 679};
    const int shortX[] = {541, 562, 582, 604, 625, 647, 669, 689};
    for (int i = 0; i < 8; ++i) {
      QTest::addRow("cell %d", i + 1) << longX[i] << shortX[i] << (i < 7 ? longX[i + 1] : 0);
    }
  }

  void batteryCells() {
    QFETCH(int, longX);
    QFETCH(int, shortX);
    QFETCH(int, nextLongX);
    for (const QPoint at :
         {QPoint(longX, 444), QPoint(longX, 524), QPoint(shortX, 466), QPoint(shortX, 504)}) {
      QVERIFY2(isDark(picture_.pixel(at)), qPrintable(describe(at, picture_.pixel(at))));
    }
    for (const QPoint at :
         {QPoint(longX, 443), QPoint(longX, 525), QPoint(shortX, 464), QPoint(shortX, 506)}) {
      QVERIFY2(sameColor(picture_.pixel(at), kBackground),
               qPrintable(describe(at, picture_.pixel(at))));
    }
    for (int y = 484; y <= 485; ++y) {
      for (int x = longX + 3; x <= shortX - 3; ++x) {
        QVERIFY2(sameColor(picture_.pixel(x, y), kBackground),
                 qPrintable(describe({x, y}, picture_.pixel(x, y))));
      }
      if (nextLongX != 0) {
        const QPoint joint((shortX + nextLongX) / 2, y);
        QVERIFY2(isDark(picture_.pixel(joint)), qPrintable(describe(joint, picture_.pixel(joint))));
      }
    }
  }

  void windowHighlight_data() {
    QTest::addColumn<QPoint>("at");
    QTest::newRow("above the upper edge") << QPoint(230, 79);
    QTest::newRow("above the upper edge, near its right end") << QPoint(290, 93);
    QTest::newRow("left of the left end") << QPoint(159, 72);
  }

  // Near-white: red well above the background's 152, green and blue close to
  // the top.
  void windowHighlight() {
    QFETCH(QPoint, at);
    const QRgb actual = picture_.pixel(at);
    QVERIFY2(qRed(actual) >= 200 && qGreen(actual) >= 250 && qBlue(actual) >= 250,
             qPrintable(describe(at, actual)));
  }

  // The artwork drawn for the screen at each scale: the picture control's
  // client area at the start size and maximised on a 1920 x 1080 desktop,
  // times the device pixel ratio. Lines drawn alike come out alike: every
  // wire, across or down, one width; the battery's long plates one width
  // and the short ones another; all of them pure black to their edges, with
  // no half-pixel grey beside them.
  void strokesAlikeAtEveryScale_data() {
    QTest::addColumn<QSize>("size");  // the artwork's, in device pixels
    for (const double ratio : {1.0, 1.25, 1.5, 1.75, 2.0}) {
      // The start size's picture control, and a maximised window: the
      // desktop less its frame (about 30 px) and the window's 225 x 141
      // around the picture control.
      const QSize clients[] = {QSize(512, 365), QSize(static_cast<int>(1920 / ratio) - 225,
                                                      static_cast<int>(1080 / ratio) - 30 - 141)};
      for (const QSize client : clients) {
        const toolkit::FitRect fit = toolkit::fitPicture(850, 607, client.width(), client.height());
        const QSize size(static_cast<int>(std::floor(fit.width * ratio + 0.5)),
                         static_cast<int>(std::floor(fit.height * ratio + 0.5)));
        QTest::addRow("%gx, control %dx%d", ratio, client.width(), client.height()) << size;
      }
    }
  }
  void strokesAlikeAtEveryScale() {
    QFETCH(QSize, size);
    const QImage art = shell::drawApparatusPicture(size);
    QCOMPARE(art.size(), size);
    const double sx = size.width() / 850.0;
    const double sy = size.height() / 607.0;
    const auto col = [sx](double x) { return static_cast<int>(std::floor(x * sx)); };
    const auto row = [sy](double y) { return static_cast<int>(std::floor(y * sy)); };

    // Every run must be black with clean edges; returns the runs' lengths.
    const auto lengths = [](const std::vector<Run>& runs, const char* what) {
      std::vector<int> out;
      for (const Run& r : runs) {
        if (!r.black || !r.cleanEdges)
          qWarning("%s: %s", what, qPrintable(describe(runs)));
        out.push_back(r.black && r.cleanEdges ? r.length : -1);
      }
      return out;
    };

    // The battery below its short plates: the eight long plates alone.
    const std::vector<int> longPlates =
        lengths(darkRuns(art, true, row(515), col(525), col(696)), "long plates");
    QCOMPARE(longPlates.size(), std::size_t{8});
    for (const int w : longPlates)
      QCOMPARE(w, longPlates.front());
    QVERIFY(longPlates.front() > 0);
    // Between the wire and the short plates' tops: long and short in turn.
    const std::vector<int> plates =
        lengths(darkRuns(art, true, row(475), col(525), col(696)), "plates");
    QCOMPARE(plates.size(), std::size_t{16});
    for (std::size_t i = 0; i < plates.size(); ++i)
      QCOMPARE(plates[i], i % 2 == 0 ? longPlates.front() : plates[1]);
    QVERIFY(plates[1] > 0);

    // The wires down and across, each measured where it runs alone.
    struct Probe {
      const char* name;
      bool across;  // measured along a row (a wire down) or a column (a wire across)
      double at, from, to;
    };
    const Probe probes[] = {
        {"left wire", true, 300, 95, 112},
        {"right wire above the ammeter", true, 230, 480, 499},
        {"right wire below the ammeter", true, 420, 480, 499},
        {"midpoint tap down", true, 520, 325, 344},
        {"return loop left", true, 530, 150, 175},
        {"return loop right", true, 530, 745, 770},
        {"cathode lead", false, 110, 180, 199},
        {"anode lead", false, 475, 180, 199},
        {"voltmeter left lead", false, 150, 366, 386},
        {"voltmeter right lead", false, 420, 366, 386},
        {"slider rail", false, 300, 440, 460},
        {"battery lead", false, 500, 475, 495},
        {"midpoint tap across", false, 200, 526, 545},
        {"return loop bottom", false, 400, 563, 582},
        {"ammeter's left outline", true, 305, 424, 436},
        {"voltmeter's top outline", false, 250, 345, 357},
        {"rheostat's bottom outline", false, 400, 497, 509},
    };
    int wire = 0;
    for (const Probe& p : probes) {
      const std::vector<Run> runs = p.across
                                        ? darkRuns(art, true, row(p.at), col(p.from), col(p.to))
                                        : darkRuns(art, false, col(p.at), row(p.from), row(p.to));
      QVERIFY2(runs.size() == 1, qPrintable(QStringLiteral("%1: %2").arg(p.name, describe(runs))));
      const int w = lengths(runs, p.name).front();
      QVERIFY2(w > 0, qPrintable(QStringLiteral("%1: %2").arg(p.name, describe(runs))));
      if (wire == 0)
        wire = w;
      QVERIFY2(
          w == wire,
          qPrintable(QStringLiteral("%1: %2 px, the others %3 px").arg(p.name).arg(w).arg(wire)));
    }
    QCOMPARE(longPlates.front(), wire);
  }

 private:
  QImage picture_;
};

QTEST_MAIN(TestApparatusPicture)
#include "test_apparatus_picture.moc"
