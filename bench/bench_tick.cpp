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
#include "shell/form1.h"
#include "shell/form3.h"
#include "shell/unit1.h"
#include "toolkit/picture_control.h"
#include "toolkit/radio_group.h"
#include "toolkit/spin_edit.h"

namespace {

constexpr int kFirstRow = picture::kFirstDiscRow;
constexpr int kRows = picture::kDiscRows;
constexpr int kColumn = picture::kCathodeColumn;  // column of a disc that has not yet moved
constexpr int kDisc = picture::kDiscSize;
constexpr int kPenWidth = 3;  // the pen the rays leave on the canvas

std::unique_ptr<shell::TForm1> makeForm() {
  auto form = std::make_unique<shell::TForm1>();
  shell::Form1 = form.get();
  form->Timer1->stop();
  return form;
}

// Puts `count` electrons in flight that stay where they are: no kinetic
// energy at zero voltage keeps each disc at column 170, so every tick erases
// and redraws each of them.
void fillPool(int count) {
  model::freeAllSlots(shell::Electrons);
  for (int i = 0; i < count; ++i) {
    const int slot = model::kElectronSlots - i;
    shell::Electrons.X[slot] = 0.0;
    shell::Electrons.Row[slot] = kFirstRow + i % kRows;
    shell::Electrons.FlightTime[slot] = 0.0;
    shell::Electrons.KineticEnergy[slot] = 0.0;
  }
}

void prepareBench(shell::TForm1& form, int electrons) {
  form.Image1->canvas().setPenWidth(kPenWidth);
  form.SpinEdit1->setValue(520);  // zero voltage
  form.Image1->picture();         // settle any drawing before timing
  fillPool(electrons);
}

void BM_Tick(benchmark::State& state) {
  auto form = makeForm();
  const int electrons = static_cast<int>(state.range(0));
  prepareBench(*form, electrons);
  for (auto _ : state) {
    form->Timer1Timer(nullptr);
    benchmark::DoNotOptimize(form->Image1->picture().constBits());
  }
}
BENCHMARK(BM_Tick)->Arg(0)->Arg(10)->Arg(250);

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

// A form the size of a maximised window on a 1920 x 1080 desktop, shown and
// exposed, with 10 electrons in flight.
std::unique_ptr<shell::TForm1> makeMaximisedForm() {
  auto form = makeForm();
  form->resize(1920, 1080);
  form->show();
  while (!form->windowHandle()->isExposed())
    QCoreApplication::processEvents();
  prepareBench(*form, 10);
  form->Image1->repaint();
  return form;
}

// The repaint that one tick with 10 electrons causes: only the part of the
// picture control that the tick's drawing marked.
void BM_RepaintAfterTick(benchmark::State& state) {
  auto form = makeMaximisedForm();
  form->Timer1Timer(nullptr);
  const QRegion dirty = form->Image1->pendingRepaint();
  state.counters["marked_px"] =
      static_cast<double>(dirty.boundingRect().width()) * dirty.boundingRect().height();
  for (auto _ : state) {
    form->Image1->repaint(dirty);
  }
}
BENCHMARK(BM_RepaintAfterTick);

// The same control repainted whole.
void BM_RepaintWhole(benchmark::State& state) {
  auto form = makeMaximisedForm();
  for (auto _ : state) {
    form->Image1->repaint();
  }
}
BENCHMARK(BM_RepaintWhole);

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM",
          qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
  QApplication app(argc, argv);
  shell::Form3 = nullptr;
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
