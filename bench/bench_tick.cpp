// SPDX-License-Identifier: GPL-3.0-or-later
// Benchmarks of the timer tick: the tick with 0, 10 and 250 electrons in
// flight against the floor of painting the same erase-and-draw ellipse pairs
// straight onto the image, and the repaint a tick causes in a maximised
// window against a repaint of the whole picture control.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QPainter>
#include <QTimer>
#include <QWindow>
#include <memory>

#include "picture/picture_geometry.h"
#include "shell/bench_window.h"
#include "shell/work_function_dialog.h"
#include "texts/lexicon.h"
#include "toolkit/picture_control.h"
#include "toolkit/radio_group.h"
#include "toolkit/spin_edit.h"

namespace {
// The bench's own language, whose texts the journal files keep.
const texts::Lexicon kRussian;
}  // namespace

namespace {

constexpr int kFirstRow = picture::kFirstDiscRow;
constexpr int kRows = picture::kDiscRows;
constexpr int kColumn = picture::kCathodeColumn;  // column of a disc that has not yet moved
constexpr int kDisc = picture::kDiscSize;
constexpr int kPenWidth = 3;  // the pen the rays leave on the canvas

std::unique_ptr<shell::BenchWindow> makeForm() {
  auto window = std::make_unique<shell::BenchWindow>(kRussian);
  window->tickTimer->stop();
  return window;
}

// Puts `count` electrons in flight that stay where they are: no kinetic
// energy at zero voltage keeps each disc at column 170, so every tick erases
// and redraws each of them.
void fillPool(model::Bench& bench, int count) {
  model::ElectronPool pool;
  model::freeAllSlots(pool);
  for (int i = 0; i < count; ++i) {
    const int slot = model::kElectronSlots - i;
    pool.x[slot] = 0.0;
    pool.row[slot] = kFirstRow + i % kRows;
    pool.flightTime[slot] = 0.0;
    pool.kineticEnergy[slot] = 0.0;
  }
  bench.setElectrons(pool);
}

void prepareBench(shell::BenchWindow& window, int electrons) {
  window.pictureView->canvas().setPenWidth(kPenWidth);
  window.sliderPositionField->setValue(520);  // zero voltage
  window.pictureView->picture();              // settle any drawing before timing
  fillPool(window.bench(), electrons);
}

void BM_Tick(benchmark::State& state) {
  auto window = makeForm();
  const int electrons = static_cast<int>(state.range(0));
  prepareBench(*window, electrons);
  for (auto _ : state) {
    window->tick();
    benchmark::DoNotOptimize(window->pictureView->picture().constBits());
  }
}
BENCHMARK(BM_Tick)->Arg(0)->Arg(10)->Arg(250);

// The same with the live curve off (a teacher's examination): what its feed
// costs a tick.
void BM_TickWithoutLiveCurve(benchmark::State& state) {
  auto window = makeForm();
  window->setLiveCurveOn(false);
  prepareBench(*window, static_cast<int>(state.range(0)));
  for (auto _ : state) {
    window->tick();
    benchmark::DoNotOptimize(window->pictureView->picture().constBits());
  }
}
BENCHMARK(BM_TickWithoutLiveCurve)->Arg(0)->Arg(10)->Arg(250);

// The floor: the same ellipse pairs painted straight onto an image of the
// picture's size with one painter.
void BM_PaintFloor(benchmark::State& state) {
  QImage image(picture::kPictureWidth, picture::kPictureHeight, QImage::Format_RGB32);
  image.fill(Qt::white);
  const int electrons = static_cast<int>(state.range(0));
  for (auto _ : state) {
    QPainter painter(&image);
    for (int i = 0; i < electrons; ++i) {
      const QRect box(kColumn, kFirstRow + i % kRows, kDisc, kDisc);
      painter.setPen(QPen(Qt::white, kPenWidth));
      painter.setBrush(Qt::white);
      painter.drawEllipse(box);
      painter.setPen(QPen(Qt::red, kPenWidth));
      painter.setBrush(Qt::red);
      painter.drawEllipse(box);
    }
    painter.end();
    benchmark::DoNotOptimize(image.constBits());
  }
}
BENCHMARK(BM_PaintFloor)->Arg(0)->Arg(10)->Arg(250);

// A window the size of a maximised window on a 1920 x 1080 desktop, shown and
// exposed, with 10 electrons in flight.
std::unique_ptr<shell::BenchWindow> makeMaximisedForm() {
  auto window = makeForm();
  window->resize(1920, 1080);
  window->show();
  while (!window->windowHandle()->isExposed())
    QCoreApplication::processEvents();
  prepareBench(*window, 10);
  window->pictureView->repaint();
  return window;
}

// The repaint that one tick with 10 electrons causes: only the part of the
// picture control that the tick's drawing marked.
void BM_RepaintAfterTick(benchmark::State& state) {
  auto window = makeMaximisedForm();
  window->tick();
  const QRegion dirty = window->pictureView->pendingRepaint();
  state.counters["marked_px"] =
      static_cast<double>(dirty.boundingRect().width()) * dirty.boundingRect().height();
  for (auto _ : state) {
    window->pictureView->repaint(dirty);
  }
}
BENCHMARK(BM_RepaintAfterTick);

// The same control repainted whole.
void BM_RepaintWhole(benchmark::State& state) {
  auto window = makeMaximisedForm();
  for (auto _ : state) {
    window->pictureView->repaint();
  }
}
BENCHMARK(BM_RepaintWhole);

}  // namespace
