// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of the electrons' drawing: each move erased and drawn through a
// recording canvas in the picture's sizes and colours, and on a real image,
// where erasing gives back the photocell's white.
#include <QImage>
#include <QtTest>

#include "model/electron_pool.h"
#include "recording_canvas.h"
#include "scene/electron_drawing.h"
#include "toolkit/image_canvas.h"

using testing_support::CanvasCall;
using testing_support::RecordingCanvas;

namespace {

constexpr picture::Rgb kWhite{255, 255, 255};
constexpr picture::Rgb kRed{255, 0, 0};

model::ElectronMoves movesOf(std::initializer_list<model::ElectronMove> list) {
  model::ElectronMoves moves;
  for (const model::ElectronMove& move : list)
    moves.moves[static_cast<std::size_t>(moves.count++)] = move;
  return moves;
}

void compareDisc(const CanvasCall& call, picture::Rgb color, int left, int top) {
  QCOMPARE(call.kind, CanvasCall::Ellipse);
  QVERIFY(call.pen == color);
  QVERIFY(call.brush == color);
  QCOMPARE(call.x1, left);
  QCOMPARE(call.y1, top);
  QCOMPARE(call.x2, left + 7);
  QCOMPARE(call.y2, top + 7);
}

}  // namespace

class TestElectronDrawing : public QObject {
  Q_OBJECT

 private slots:
  // Column 170 stands for the cathode and 2310 px for a metre, halves of a
  // pixel to the even column; a slot emitted this tick is erased far right of
  // the picture, where nothing is painted.
  void erasesThenDraws_data() {
    QTest::addColumn<double>("from");
    QTest::addColumn<double>("to");
    QTest::addColumn<bool>("left");
    QTest::addColumn<int>("erasedColumn");
    QTest::addColumn<int>("drawnColumn");  // -1: not drawn
    QTest::newRow("just emitted, first step") << 170.0 << 0.0 << false << 392870 << 170;
    QTest::newRow("in flight") << 0.01 << 0.02 << false << 193 << 216;
    QTest::newRow("half a pixel to even") << 0.02 << 0.05 << false << 216 << 286;
    QTest::newRow("near the anode") << 0.09 << 0.0999 << false << 378 << 401;
    QTest::newRow("reached the anode") << 0.0999 << 0.1008 << true << 401 << -1;
    QTest::newRow("fell back") << 0.001 << -0.002 << true << 172 << -1;
  }
  void erasesThenDraws() {
    QFETCH(double, from);
    QFETCH(double, to);
    QFETCH(bool, left);
    QFETCH(int, erasedColumn);
    QFETCH(int, drawnColumn);
    RecordingCanvas canvas;
    canvas.setPenWidth(3);
    scene::drawElectronMoves(canvas, movesOf({{250, 180, from, to, left}}));
    QCOMPARE(canvas.calls.size(), drawnColumn < 0 ? std::size_t{1} : std::size_t{2});
    compareDisc(canvas.calls[0], kWhite, erasedColumn, 180);
    if (drawnColumn >= 0)
      compareDisc(canvas.calls[1], kRed, drawnColumn, 180);
    QCOMPARE(canvas.penWidth(), 3);  // the pen's width is left as it was
    for (const CanvasCall& call : canvas.calls)
      QCOMPARE(call.penWidth, 3);
  }

  // Each electron is erased and drawn before the next one is touched.
  void drawsTheMovesInTheirOrder() {
    RecordingCanvas canvas;
    scene::drawElectronMoves(canvas, movesOf({{3, 150, 0.0, 0.0, false},
                                              {120, 200, 0.01, 0.01, false},
                                              {250, 219, 0.02, 0.02, false}}));
    QCOMPARE(canvas.calls.size(), std::size_t{6});
    const int rows[] = {150, 200, 219};
    for (std::size_t i = 0; i < 3; ++i) {
      QVERIFY(canvas.calls[2 * i].brush == kWhite);
      QVERIFY(canvas.calls[2 * i + 1].brush == kRed);
      QCOMPARE(canvas.calls[2 * i + 1].y1, rows[i]);
    }
  }

  // On a real image a disc is red within its box and erasing it in the next
  // tick's move gives back the white it was drawn on.
  void leavesTheImageAsItWas() {
    QImage image(850, 607, QImage::Format_RGB32);
    image.fill(Qt::white);
    const QImage before = image.copy();
    toolkit::ImageCanvas canvas(&image);
    canvas.setPenWidth(3);
    scene::drawElectronMoves(canvas, movesOf({{250, 180, 170.0, 0.0, false}}));
    canvas.finish();
    QCOMPARE(image.pixel(173, 183), qRgb(255, 0, 0));
    QCOMPARE(image.pixel(160, 183), qRgb(255, 255, 255));
    scene::drawElectronMoves(canvas, movesOf({{250, 180, 0.0, 0.03, false}}));
    scene::drawElectronMoves(canvas, movesOf({{250, 180, 0.03, 0.11, true}}));
    canvas.finish();
    QVERIFY(image == before);
  }
};

QTEST_MAIN(TestElectronDrawing)
#include "test_electron_drawing.moc"
