// SPDX-License-Identifier: GPL-3.0-or-later
// The main window of the bench: its controls, their wiring and its handlers.
#pragma once

#include <QWidget>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "layout/overlay_layout.h"
#include "live_curve/live_curve.h"
#include "model/bench.h"
#include "model/bench_readings.h"
#include "picture/picture_geometry.h"
#include "scene/bench_scene.h"
#include "texts/lexicon.h"

class QLabel;
class QTimer;

namespace toolkit {
class BitBtn;
class Label;
class Panel;
class PictureControl;
class RadioGroup;
class SpinEdit;
class StaticText;
class StatusBar;
}  // namespace toolkit

namespace shell {

class WorkFunctionDialog;

// The main window: the bench's controls over one scene::BenchScene (the
// bench and what it draws into the picture). Each handler reads the
// controls, asks the scene and shows what it returns; the window keeps no
// number of the bench's own but where its overlays stand.
class BenchWindow : public QWidget {
  Q_OBJECT

 public:
  // `seed` seeds the bench at creation; without it the clock does, so that
  // every run draws another work function.
  // Its texts are in `lexicon`'s language; `lexicon` outlives it.
  explicit BenchWindow(const texts::Lexicon& lexicon,
                       std::optional<std::uint64_t> seed = std::nullopt, QWidget* parent = nullptr);
  ~BenchWindow() override;

  // The controls, in the order the window declares them.
  QTimer* tickTimer;
  toolkit::StatusBar* statusBar;
  toolkit::Panel* guidePanel;
  toolkit::BitBtn* guideStartButton;
  toolkit::BitBtn* guideNextButton;
  toolkit::StaticText* guideBox;
  toolkit::Panel* controlPanel;
  toolkit::Label* photonEnergyCaption;
  toolkit::StaticText* intensityCaption;
  toolkit::SpinEdit* sliderPositionField;
  toolkit::StaticText* frequencyCaption;
  toolkit::StaticText* sliderPositionCaption;
  toolkit::RadioGroup* lightSwitch;
  toolkit::SpinEdit* intensityField;
  toolkit::SpinEdit* frequencyField;
  toolkit::BitBtn* setWorkFunctionButton;
  toolkit::StaticText* photonEnergyBox;
  toolkit::Panel* picturePanel;
  toolkit::PictureControl* pictureView;
  toolkit::Label* rheostatTrack;
  toolkit::Label* voltmeterReadout;
  toolkit::Label* microammeterReadout;
  toolkit::StaticText* sliderIndicator;
  toolkit::StaticText* intensityUnit;
  toolkit::StaticText* frequencyUnit;
  toolkit::Label* photonEnergyUnit;
  // Beyond the design: the light's wavelength under the frequency field, and
  // the cathode's metal at the status bar's right when it is a named one.
  toolkit::StaticText* wavelengthLabel;
  QLabel* cathodeLabel;

  // The handlers of the controls' events and of the timer.
  void onSliderPositionChanged();
  void tick();
  void onGuideStart();
  void onGuideNext();
  void onFrequencyChanged();
  void onSetWorkFunction();
  void onLightSwitched();
  void onIntensityChanged();
  void refitOverlays();

  // The bench's controls as they read now, typed values included.
  model::BenchSettings benchSettings() const;
  // Holds every field's typed value to its range, as leaving the field
  // would, and shows the readings of the settings that gives at once,
  // without a tick: no electron moves or leaves the cathode.
  void commitTypedValues();
  // Whether the light switch stands on "включено".
  bool lightOn() const;

  // The bench behind the window, and what its instruments show now: the
  // meters as the last tick wrote them (before the first tick, as it will)
  // and the photon-energy box as the frequency's handler last wrote it.
  model::Bench& bench() { return scene_.bench(); }
  const model::Bench& bench() const { return scene_.bench(); }
  // The scene the window drives: paused or not, as its pause says.
  scene::BenchScene& scene() { return scene_; }
  const scene::BenchScene& scene() const { return scene_; }
  // While paused, one tick of the animation at the controls as they read,
  // the meters shown as a tick shows them; false while running.
  bool stepAnimation();
  model::BenchReadings shownReadings() const;
  // The wavelength the label under the frequency shows, in nanometres (none
  // for a frequency typed at or below zero), as the frequency's handler
  // last wrote it.
  std::optional<std::int64_t> shownWavelength() const { return wavelengthShown_; }

  // The current-voltage curve the meters have shown for the present light,
  // gathered at every tick; null while the teacher has it off.
  const live::LiveCurve* liveCurve() const { return liveCurveOn_ ? &liveCurve_ : nullptr; }
  void setLiveCurveOn(bool on) { liveCurveOn_ = on; }

  // The language of the window's texts, which whatever the bench attaches
  // to it speaks too.
  const texts::Lexicon& lexicon() const { return lexicon_; }
  // The work-function dialog, built hidden with the window and reused.
  // The work-function dialog, made hidden the first time it is asked for
  // and then reused: its list of metals would bring the item views' code
  // (about 1 MiB) into memory at start-up.
  WorkFunctionDialog* workFunctionDialog();
  // Whether the dialog forgets its text once read (set with a teacher's key),
  // for the dialog made now or later.
  void setWorkFunctionDialogForgetsText(bool forgets);
  // The guide's step on show: 0 while it is not running, else 1 to 27.
  std::int32_t guideStep() const { return guideStep_; }

 signals:
  // The dialog has set a new work function (a named metal's included).
  void workFunctionChanged();

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  // One of the window's words in the run's language.
  QString word(std::string_view key) const;
  void buildControls();
  void buildWindow();
  void buildStatusBar();
  void buildGuidePanel();
  void buildInstrumentPanel();
  void buildPicturePanel();
  void setDesignedTabOrder();
  void centreOnDesktop();
  void wireEvents();
  void startBench();
  // Shows the meters' readings of `settings`, and gathers them into the
  // live curve.
  void showReadings(const model::BenchSettings& settings, const model::BenchReadings& readings);
  // Names the cathode's metal on the status bar, or hides its label.
  void showCathode();
  // Gives a readout the font and the size at which its widest reading,
  // centred where the refit places it, stays inside its instrument's face.
  void fitReadout(toolkit::Label* readout, double fontRatio, double centerX, double centerY,
                  picture::PixelBox instrument, const std::string& widestReading);

  const texts::Lexicon& lexicon_;
  // The bench and what it draws into the picture.
  scene::BenchScene scene_;
  // The readings whose photon energy the box shows.
  model::BenchReadings photonEnergyShown_{};
  std::optional<std::int64_t> wavelengthShown_;
  live::LiveCurve liveCurve_;
  bool liveCurveOn_ = true;
  std::int32_t guideStep_ = 0;
  // The overlays' geometry captured against the picture control at creation
  // (the indicator's centre is recorded again on every slider change), and
  // the frame of the last refit.
  layout::OverlayCapture overlay_{};
  layout::RefitFrame frame_{};
  WorkFunctionDialog* workFunctionDialog_ = nullptr;
  bool dialogForgetsText_ = false;
};

}  // namespace shell
