// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's module: the storage of the bench's shared values.
#include "shell/unit1.h"

namespace shell {

TForm1* Form1 = nullptr;

double WorkFunction = 0.0;
double PhotonEnergy = 0.0;
double Voltage = 0.0;
model::BenchReadings Readings{};

model::RandomSource Random{0};
std::uint64_t Seed = 0;

model::ElectronPool Electrons{};
double EmissionCounter = 0.0;

light::RayOrigins RayOrigins{};
picture::Rgb BackgroundColor{};

std::int32_t StepNo = 0;

layout::OverlayCapture Overlay{};
layout::RefitFrame Frame{};

}  // namespace shell
