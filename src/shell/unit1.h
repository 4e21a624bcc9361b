// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's module: the one main window and every value that the
// bench's handlers share. They live as long as the process; nothing is saved.
#pragma once

#include <cstdint>

#include "layout/overlay_layout.h"
#include "light/ray_drawing.h"
#include "model/bench_readings.h"
#include "model/electron_pool.h"
#include "model/random_source.h"
#include "picture/canvas.h"

namespace shell {

class TForm1;

// The main window, created at start-up and alive until the program ends.
extern TForm1* Form1;

// The cathode's work function, in electron-volts; hidden from the student.
extern double WorkFunction;
// The photon energy of the light set, in electron-volts.
extern double PhotonEnergy;
// The anode's voltage against the cathode, in volts.
extern double Voltage;
// The readings of the last tick, as the instruments show them.
extern model::BenchReadings Readings;

// The process-wide uniform generator, seeded once at start-up, and the seed
// it was given, so that a run can be told apart and replayed.
extern model::RandomSource Random;
extern std::uint64_t Seed;

// The photoelectrons in flight and the ticks counted toward the next one.
extern model::ElectronPool Electrons;
extern double EmissionCounter;

// Where the three rays start, and the colour that erases them.
extern light::RayOrigins RayOrigins;
extern picture::Rgb BackgroundColor;

// The guide's step on show: 0 while it is not running, else 1 to 27.
extern std::int32_t StepNo;

// The overlays' geometry captured against the picture control at creation
// (the indicator's centre is recorded again on every slider change), and the
// frame of the last refit.
extern layout::OverlayCapture Overlay;
extern layout::RefitFrame Frame;

}  // namespace shell
