// SPDX-License-Identifier: GPL-3.0-or-later
// Benchmarks of long texts in a spin edit of the main window, its handlers
// connected: a paste of 1 000, 10 000, 32 767 and 100 000 digits over the
// whole text (the edit keeps at most 32 767 characters, and Qt 6.4 copies the
// kept part once per kept character when it cuts a longer paste), and one
// keystroke typed at the end of a field that already holds that many, each
// against the floor of a bare line edit. Nines stop the integer reading at
// its eleventh digit; zeros make it read the whole text.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTimer>
#include <memory>

#include "shell/bench_window.h"
#include "shell/work_function_dialog.h"
#include "texts/lexicon.h"
#include "toolkit/fonts.h"
#include "toolkit/radio_group.h"
#include "toolkit/spin_edit.h"

namespace {
// The bench's own language, whose texts the journal files keep.
const texts::Lexicon kRussian;
}  // namespace

namespace {

// The slider position, whose handler moves the indicator, or the intensity,
// whose handler redraws the rays (the light is on).
enum Field { kSlider = 0, kIntensity = 1 };

struct Bench {
  std::unique_ptr<shell::BenchWindow> window;
  toolkit::SpinEdit* spin = nullptr;
};

Bench makeBench(int field) {
  Bench b;
  b.window = std::make_unique<shell::BenchWindow>(kRussian);
  b.window->tickTimer->stop();
  b.window->lightSwitch->setItemIndex(0);
  b.spin = field == kSlider ? b.window->sliderPositionField : b.window->intensityField;
  b.spin->editor()->setFocus();
  return b;
}

void sendKey(QWidget* target, Qt::Key key, const QString& text) {
  QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
  QCoreApplication::sendEvent(target, &press);
  QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
  QCoreApplication::sendEvent(target, &release);
}

// Arguments: field, length, digit.
void BM_Paste(benchmark::State& state) {
  Bench b = makeBench(static_cast<int>(state.range(0)));
  const auto length = static_cast<qsizetype>(state.range(1));
  const auto digit = static_cast<char16_t>(u'0' + state.range(2));
  QGuiApplication::clipboard()->setText(QString(length, QChar(digit)));
  QLineEdit* editor = b.spin->editor();
  for (auto _ : state) {
    // A short value to paste over; setting it also clears the edit's undo
    // history, which would otherwise grow by the whole text at every paste.
    state.PauseTiming();
    editor->setText(QStringLiteral("5"));
    editor->selectAll();
    state.ResumeTiming();
    editor->paste();
    benchmark::DoNotOptimize(b.spin->value());
  }
  state.counters["kept_chars"] = static_cast<double>(editor->text().size());
}
BENCHMARK(BM_Paste)
    ->ArgNames({"field", "length", "digit"})
    ->ArgsProduct({{kSlider, kIntensity}, {1000, 10000, 32767, 100000}, {9, 0}})
    ->Unit(benchmark::kMicrosecond);

// The floor: the same paste into a bare line edit in the fields' font, with
// nothing connected.
void BM_PasteFloor(benchmark::State& state) {
  QLineEdit editor;
  editor.setFont(toolkit::uiFont(16, true));
  QGuiApplication::clipboard()->setText(QString(static_cast<qsizetype>(state.range(0)), u'9'));
  for (auto _ : state) {
    state.PauseTiming();
    editor.setText(QStringLiteral("5"));
    editor.selectAll();
    state.ResumeTiming();
    editor.paste();
    benchmark::DoNotOptimize(editor.text().size());
  }
}
BENCHMARK(BM_PasteFloor)
    ->ArgName("length")
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(32767)
    ->Arg(100000)
    ->Unit(benchmark::kMicrosecond);

// One digit typed at the end of a long field and taken back with Backspace:
// two changes, each re-reading the whole text.
void BM_KeystrokePair(benchmark::State& state) {
  Bench b = makeBench(static_cast<int>(state.range(0)));
  const auto length = static_cast<qsizetype>(state.range(1));
  const auto digit = static_cast<char16_t>(u'0' + state.range(2));
  QLineEdit* editor = b.spin->editor();
  editor->setText(QString(length - 1, QChar(digit)));
  editor->end(false);
  for (auto _ : state) {
    sendKey(editor, Qt::Key_5, QStringLiteral("5"));
    sendKey(editor, Qt::Key_Backspace, QString());
  }
  state.counters["chars"] = static_cast<double>(editor->text().size());
}
BENCHMARK(BM_KeystrokePair)
    ->ArgNames({"field", "length", "digit"})
    ->ArgsProduct({{kSlider, kIntensity}, {1000, 10000, 32767}, {9, 0}})
    ->Unit(benchmark::kMicrosecond);

// The floor: the same keystrokes in a bare line edit in the fields' font,
// with nothing connected.
void BM_KeystrokePairFloor(benchmark::State& state) {
  QLineEdit editor;
  editor.setFont(toolkit::uiFont(16, true));
  editor.setText(QString(static_cast<qsizetype>(state.range(0)) - 1, u'9'));
  editor.end(false);
  for (auto _ : state) {
    sendKey(&editor, Qt::Key_5, QStringLiteral("5"));
    sendKey(&editor, Qt::Key_Backspace, QString());
  }
}
BENCHMARK(BM_KeystrokePairFloor)
    ->ArgName("length")
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(32767)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
