// SPDX-License-Identifier: GPL-3.0-or-later
// The yardstick for the bench's start-up memory and its running cost: a
// blank Qt Widgets window whose one label flips between two texts every
// 15 ms, the bench's tick interval. It links only Qt Widgets, so what it maps
// and spends is what any Qt Widgets program with a ticking label does.
// bench/measure_window.sh runs it beside the bench under the same X display.
#include <QApplication>
#include <QLabel>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidget>

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QWidget window;
  window.setWindowTitle(QStringLiteral("blank window"));
  window.resize(737, 506);
  auto* layout = new QVBoxLayout(&window);
  auto* label = new QLabel(QStringLiteral("0,000 мкА"), &window);
  layout->addWidget(label, 0, Qt::AlignCenter);

  QTimer timer;
  timer.setInterval(15);
  bool flipped = false;
  QObject::connect(&timer, &QTimer::timeout, [&] {
    flipped = !flipped;
    label->setText(flipped ? QStringLiteral("0,001 мкА") : QStringLiteral("0,000 мкА"));
  });
  timer.start();

  window.show();
  return app.exec();
}
