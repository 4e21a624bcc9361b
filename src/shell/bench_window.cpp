// SPDX-License-Identifier: GPL-3.0-or-later
// The main window of the bench: builds its controls, wires their events and
// runs the handlers, each a few lines that read the controls, call the core
// and write the result.
#include "shell/bench_window.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QLabel>
#include <QResizeEvent>
#include <QScreen>
#include <QTimer>
#include <algorithm>
#include <string>

#include "guide/guide_steps.h"
#include "layout/overlay_layout.h"
#include "model/bench_ranges.h"
#include "model/bench_readings.h"
#include "model/electron_pool.h"
#include "model/number_syntax.h"
#include "model/photoelectric.h"
#include "model/work_function.h"
#include "picture/picture_geometry.h"
#include "scene/bench_scene.h"
#include "shell/apparatus_picture.h"
#include "shell/bench_pause.h"
#include "shell/bench_speech.h"
#include "shell/slider_drag.h"
#include "shell/work_function_dialog.h"
#include "texts/bench_texts.h"
#include "texts/guide_texts.h"
#include "texts/light_texts.h"
#include "texts/metal_texts.h"
#include "texts/meter_texts.h"
#include "toolkit/anchors.h"
#include "toolkit/application.h"
#include "toolkit/bit_btn.h"
#include "toolkit/edit.h"
#include "toolkit/fonts.h"
#include "toolkit/glyphs.h"
#include "toolkit/label.h"
#include "toolkit/panel.h"
#include "toolkit/picture_control.h"
#include "toolkit/qt_text.h"
#include "toolkit/radio_group.h"
#include "toolkit/spin_edit.h"
#include "toolkit/static_text.h"
#include "toolkit/status_bar.h"
#include "toolkit/timer.h"

namespace shell {

namespace {

using toolkit::Anchor;

constexpr int kClientWidth = 737;  // designed client area, in pixels
constexpr int kClientHeight = 506;
// The designed frame adds 16 x 38 px to the client area; the smallest outer
// size of 750 x 540 thus leaves a client area of 734 x 502.
constexpr int kFrameWidth = 16;
constexpr int kFrameHeight = 38;
constexpr int kMinClientWidth = 750 - kFrameWidth;
constexpr int kMinClientHeight = 540 - kFrameHeight;

// The readouts' designed boxes in the picture panel, at the designed picture
// control size of 512 x 365. The labels size themselves to their text in our
// font, so the overlay capture takes their centres from these boxes rather
// than from the labels' sizes.
constexpr layout::OverlayBox kVoltmeterReadoutBox{138, 218, 69, 16};
constexpr layout::OverlayBox kAmmeterReadoutBox{265, 176, 59, 16};
constexpr int kReadoutPoints = 10;  // the readouts' designed font size
// The pixels between the photon-energy box's sunken edge and its text.
constexpr int kPhotonEnergyIndent = 4;
// The wavelength's label, under the frequency field, in the control panel.
constexpr int kWavelengthLeft = 18;
constexpr int kWavelengthTop = 137;
// The pixels a readout's text keeps clear of its instrument's face, at least.
constexpr int kReadoutSpare = 1;

constexpr QColor kIndicatorYellow(255, 255, 0);
constexpr QColor kGuideYellow(255, 255, 0);
constexpr QColor kWhite(255, 255, 255);

// The control panel's font: 16 px character height, bold.
QFont panelFont() {
  return toolkit::uiFont(16, true);
}

layout::OverlaySize sizeOf(const QWidget* w) {
  return {w->width(), w->height()};
}

void setBox(QWidget* w, layout::OverlayBox box) {
  w->setGeometry(box.left, box.top, box.width, box.height);
}

QString fromUtf8(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

template <class Control>
Control* named(Control* control, const char* name) {
  control->setObjectName(QString::fromLatin1(name));
  return control;
}

// A caption of the control panel: bold, sized to its text.
toolkit::StaticText* panelCaption(QWidget* panel, const char* name, const QString& text, int left,
                                  int top) {
  auto* caption = named(new toolkit::StaticText(panel), name);
  caption->setFont(panelFont());
  caption->setAutoSize(true);
  caption->move(left, top);
  caption->setText(text);
  return caption;
}

// A spin edit of the control panel, holding its range's minimum.
toolkit::SpinEdit* panelSpinEdit(QWidget* panel, const char* name, QRect geometry,
                                 model::FieldRange range, const QString& accessibleName) {
  auto* spin = named(new toolkit::SpinEdit(panel), name);
  spin->setFont(panelFont());
  spin->setGeometry(geometry);
  spin->setRange(range.minimum, range.maximum);
  spin->setValue(range.minimum);
  spin->setAccessibleName(accessibleName);
  return spin;
}

// A label of the control panel: bold, sized to its text.
toolkit::Label* panelLabel(QWidget* panel, const char* name, const QString& text, int left,
                           int top) {
  auto* label = named(new toolkit::Label(panel), name);
  label->setFont(panelFont());
  label->move(left, top);
  label->setText(text);
  return label;
}

// The extent of the widest text a readout can show, in `font`: `reading`, the
// meter's text at the reading with the most digits, with every digit the
// widest one of the font; the ink's overhang at either end is counted on both
// sides, so that the text centred in a box of that width stays inside it.
int widestExtent(const std::string& reading, const QFont& font) {
  const QFontMetrics metrics(font);
  int widest = 0;
  for (char digit = '0'; digit <= '9'; ++digit) {
    QString text = fromUtf8(reading);
    for (QChar& c : text) {
      if (c.isDigit())
        c = QChar::fromLatin1(digit);
    }
    const int advance = metrics.horizontalAdvance(text);
    const QRect ink = metrics.boundingRect(text);
    const int overhang = std::max({0, -ink.left(), ink.right() + 1 - advance});
    widest = std::max(widest, advance + 2 * overhang);
  }
  return widest;
}

// The readouts' widest readings: the voltmeter at an end of the rheostat,
// the microammeter at the saturation current of the largest intensity.
std::string widestVoltmeterReading(const texts::Lexicon& lexicon) {
  return texts::voltmeterText(
      lexicon, model::voltmeterHundredths(model::voltageFor(model::kSliderRange.minimum)));
}
std::string widestMicroammeterReading(const texts::Lexicon& lexicon) {
  // Saturated: the highest frequency on the lowest work function of the
  // table, at the rheostat's positive end.
  return texts::microammeterText(
      lexicon, model::microammeterThousandths(model::photocurrentFor(
                   model::voltageFor(model::kSliderRange.maximum),
                   model::photonEnergyFor(model::kFrequencyRange.maximum),
                   model::kLowestTableWorkFunction, model::kIntensityRange.maximum, true)));
}

// A readout over the picture: transparent, sized to its text, centred.
toolkit::Label* readout(QWidget* panel, const char* name, layout::OverlayBox designed,
                        const QString& text, const QString& description) {
  auto* label = named(new toolkit::Label(panel), name);
  label->setFont(toolkit::uiPointFont(kReadoutPoints));
  label->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
  label->move(designed.left, designed.top);
  label->setText(text);
  label->setAccessibleDescription(description);
  return label;
}

}  // namespace

BenchWindow::BenchWindow(const texts::Lexicon& lexicon, std::optional<std::uint64_t> seed,
                         QWidget* parent)
    : QWidget(parent),
      lexicon_(lexicon),
      scene_(seed ? *seed : model::clockSeed(),
             [this]() -> picture::Canvas& { return pictureView->canvas(); }) {
  buildControls();
  startBench();
  wireEvents();
  attachBenchSpeech(this);
  attachBenchPause(*this);
}

BenchWindow::~BenchWindow() = default;

QString BenchWindow::word(std::string_view key) const {
  return toolkit::fromUtf8(texts::benchText(lexicon_, key));
}

void BenchWindow::buildControls() {
  buildWindow();
  buildStatusBar();
  buildGuidePanel();
  buildInstrumentPanel();
  buildPicturePanel();
  setDesignedTabOrder();
  centreOnDesktop();
}

void BenchWindow::buildWindow() {
  setObjectName("benchWindow");
  setWindowTitle(word(texts::kWindowTitle));
  setFont(toolkit::uiFont(11));
  resize(kClientWidth, kClientHeight);
  setMinimumSize(kMinClientWidth, kMinClientHeight);

  tickTimer = named(new QTimer(this), "tickTimer");
  tickTimer->setInterval(toolkit::kTickIntervalMs);
}

void BenchWindow::buildStatusBar() {
  statusBar = named(new toolkit::StatusBar(this), "statusBar");
  statusBar->setGeometry(0, 487, 737, 19);
  statusBar->setAccessibleName(word(texts::kStatusBarName));
  toolkit::setAnchors(statusBar, Anchor::Left | Anchor::Right | Anchor::Bottom);
  // Beyond the design: the named metal the cathode is, while it is one, at
  // the bar's right, where messages do not hide it.
  cathodeLabel = named(new QLabel, "cathodeLabel");
  cathodeLabel->setTextFormat(Qt::PlainText);
  cathodeLabel->hide();
  statusBar->addPermanentWidget(cathodeLabel);
}

void BenchWindow::buildGuidePanel() {
  guidePanel = named(new toolkit::Panel(this, toolkit::Bevel::Raised, toolkit::Bevel::Lowered),
                     "guidePanel");
  guidePanel->setGeometry(16, 396, 513, 81);
  guidePanel->setAccessibleName(word(texts::kGuideName));
  toolkit::setAnchors(guidePanel, Anchor::Left | Anchor::Right | Anchor::Bottom);

  guideStartButton =
      named(new toolkit::BitBtn(word(texts::kGuideStart), guidePanel), "guideStartButton");
  guideStartButton->setGlyph(toolkit::checkMarkGlyph());
  guideStartButton->setGeometry(8, 8, 81, 25);

  guideNextButton =
      named(new toolkit::BitBtn(word(texts::kGuideNext), guidePanel), "guideNextButton");
  guideNextButton->setGeometry(8, 48, 81, 25);
  guideNextButton->setEnabled(false);

  guideBox = named(new toolkit::StaticText(guidePanel), "guideBox");
  guideBox->setGeometry(96, 8, 408, 65);
  guideBox->setFillColor(kGuideYellow);
  guideBox->setBorder(toolkit::StaticText::Border::None);
  guideBox->setWordWrap(true);
  guideBox->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  guideBox->setFont(toolkit::uiFont(13));
  guideBox->setContentsMargins(3, 2, 3, 2);  // the text clear of the box's edges
  guideBox->setAccessibleDescription(word(texts::kGuideName));
  toolkit::setAnchors(guideBox, Anchor::Left | Anchor::Top | Anchor::Right | Anchor::Bottom);
}

void BenchWindow::buildInstrumentPanel() {
  controlPanel =
      named(new toolkit::Panel(this, toolkit::Bevel::Raised, toolkit::Bevel::None), "controlPanel");
  controlPanel->setGeometry(536, 24, 193, 453);
  controlPanel->setAccessibleName(word(texts::kControlPanelName));
  toolkit::setAnchors(controlPanel, Anchor::Top | Anchor::Right | Anchor::Bottom);

  photonEnergyCaption =
      panelLabel(controlPanel, "photonEnergyCaption", word(texts::kPhotonEnergyCaption), 30, 160);
  intensityCaption =
      panelCaption(controlPanel, "intensityCaption", word(texts::kIntensityCaption), 30, 8);
  sliderPositionField = panelSpinEdit(controlPanel, "sliderPositionField", {48, 255, 97, 30},
                                      model::kSliderRange, word(texts::kSliderCaption));
  frequencyCaption =
      panelCaption(controlPanel, "frequencyCaption", word(texts::kFrequencyCaption), 57, 80);
  sliderPositionCaption =
      panelCaption(controlPanel, "sliderPositionCaption", word(texts::kSliderCaption), 25, 232);

  lightSwitch =
      named(new toolkit::RadioGroup(word(texts::kLightCaption),
                                    {word(texts::kLightOn), word(texts::kLightOff)}, controlPanel),
            "lightSwitch");
  lightSwitch->setFont(panelFont());
  lightSwitch->setGeometry(8, 304, 177, 73);
  lightSwitch->setItemIndex(1);

  intensityField = panelSpinEdit(controlPanel, "intensityField", {16, 30, 65, 30},
                                 model::kIntensityRange, word(texts::kIntensityCaption));
  frequencyField = panelSpinEdit(controlPanel, "frequencyField", {16, 104, 73, 30},
                                 model::kFrequencyRange, word(texts::kFrequencyCaption));

  setWorkFunctionButton = named(new toolkit::BitBtn(word(texts::kSetWorkFunction), controlPanel),
                                "setWorkFunctionButton");
  setWorkFunctionButton->setFont(toolkit::uiFont(13, true));
  setWorkFunctionButton->setGeometry(8, 392, 177, 49);

  photonEnergyBox = named(new toolkit::StaticText(controlPanel), "photonEnergyBox");
  photonEnergyBox->setFont(panelFont());
  photonEnergyBox->setGeometry(15, 184, 73, 25);
  photonEnergyBox->setBorder(toolkit::StaticText::Border::Sunken);
  photonEnergyBox->setFillColor(kWhite);
  photonEnergyBox->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  // The text clear of the sunken edge. The frame keeps its contents margins
  // to itself, so the text is indented instead; at the field's largest
  // frequency the text ends well clear of the right edge too.
  photonEnergyBox->setIndent(kPhotonEnergyIndent);
  photonEnergyBox->setAccessibleDescription(word(texts::kPhotonEnergyDescription));

  intensityUnit = panelCaption(controlPanel, "intensityUnit", word(texts::kIntensityUnit), 94, 32);
  frequencyUnit = panelCaption(controlPanel, "frequencyUnit", word(texts::kFrequencyUnit), 99, 106);
  photonEnergyUnit =
      panelLabel(controlPanel, "photonEnergyUnit", word(texts::kPhotonEnergyUnit), 101, 184);

  // The wavelength in the free row under the frequency field, in the guide's
  // smaller font; the tooltip, on the field too, says why the rays take the
  // colours they do outside the visible light.
  wavelengthLabel = named(new toolkit::StaticText(controlPanel), "wavelengthLabel");
  wavelengthLabel->setFont(toolkit::uiFont(13));
  wavelengthLabel->setAutoSize(true);
  wavelengthLabel->move(kWavelengthLeft, kWavelengthTop);
  const QString colours = toolkit::fromUtf8(texts::rayColoursNote(lexicon_));
  wavelengthLabel->setToolTip(colours);
  frequencyField->setToolTip(colours);

  // The fields' names and descriptions say what their captions and units
  // beside them show, so a reader meets each once.
  intensityField->setAccessibleDescription(word(texts::kIntensityDescription));
  frequencyField->setAccessibleDescription(word(texts::kFrequencyDescription));
  for (toolkit::StaticText* caption :
       {intensityCaption, frequencyCaption, sliderPositionCaption, intensityUnit, frequencyUnit})
    caption->setHiddenFromReaders(true);
}

void BenchWindow::buildPicturePanel() {
  // The apparatus picture with the overlays on it. The labels lie over the
  // picture in creation order; the indicator above all.
  picturePanel =
      named(new toolkit::Panel(this, toolkit::Bevel::Raised, toolkit::Bevel::None), "picturePanel");
  picturePanel->setGeometry(16, 24, 514, 367);
  picturePanel->setAccessibleName(word(texts::kPictureName));
  toolkit::setAnchors(picturePanel, Anchor::Left | Anchor::Top | Anchor::Right | Anchor::Bottom);

  pictureView = named(new toolkit::PictureControl(picturePanel), "pictureView");
  pictureView->setGeometry(1, 1, 512, 365);
  // The picture itself is drawn only when the first ray or electron is: until
  // then the control shows the artwork, and start-up holds no copy of it.
  pictureView->setPicture(
      QSize(picture::kPictureWidth, picture::kPictureHeight), [] { return drawApparatusPicture(); },
      [](QSize size) { return drawApparatusPicture(size); });
  pictureView->setAccessibleName(word(texts::kPictureDescription));
  toolkit::setAnchors(pictureView, Anchor::Left | Anchor::Top | Anchor::Right | Anchor::Bottom);

  rheostatTrack = named(new toolkit::Label(picturePanel), "rheostatTrack");
  rheostatTrack->setAutoSize(false);
  rheostatTrack->setGeometry(136, 285, 135, 13);
  rheostatTrack->setHiddenFromReaders(true);  // draws nothing
  toolkit::setAnchors(rheostatTrack, Anchor::Right | Anchor::Bottom);

  voltmeterReadout = readout(picturePanel, "voltmeterReadout", kVoltmeterReadoutBox,
                             tr("-5,00 вольт"), word(texts::kVoltmeterName));
  microammeterReadout = readout(picturePanel, "microammeterReadout", kAmmeterReadoutBox,
                                tr("0,000 мкА"), word(texts::kMicroammeterName));

  sliderIndicator = named(new toolkit::StaticText(picturePanel), "sliderIndicator");
  sliderIndicator->setGeometry(135, 261, 2, 20);
  sliderIndicator->setBorder(toolkit::StaticText::Border::Single);
  sliderIndicator->setFillColor(kIndicatorYellow);
  sliderIndicator->setAccessibleDescription(word(texts::kSliderIndicatorName));
  sliderIndicator->raise();

  // The mouse can drag the indicator along the rheostat; the position field
  // follows, and its handler moves the indicator as for a typed position.
  auto* drag = new SliderDrag(picturePanel, sliderIndicator, rheostatTrack,
                              [this](int position) { sliderPositionField->setValue(position); });
  drag->setObjectName("sliderDrag");
  drag->watch(pictureView);
  drag->watch(rheostatTrack);
}

void BenchWindow::setDesignedTabOrder() {
  // Static texts and labels take no focus, so Tab visits the guide's buttons,
  // then the instrument controls.
  QWidget::setTabOrder(guideStartButton, guideNextButton);
  QWidget::setTabOrder(guideNextButton, sliderPositionField);
  QWidget::setTabOrder(sliderPositionField, lightSwitch);
  QWidget::setTabOrder(lightSwitch, intensityField);
  QWidget::setTabOrder(intensityField, frequencyField);
  QWidget::setTabOrder(frequencyField, setWorkFunctionButton);
}

void BenchWindow::centreOnDesktop() {
  // Centred on the desktop, frame included.
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    const QRect desk = screen->availableGeometry();
    const QSize outer(kClientWidth + kFrameWidth, kClientHeight + kFrameHeight);
    move(desk.x() + (desk.width() - outer.width()) / 2,
         desk.y() + (desk.height() - outer.height()) / 2);
  }
}

void BenchWindow::wireEvents() {
  using toolkit::guarded;
  connect(tickTimer, &QTimer::timeout, this, guarded([this] { tick(); }));
  connect(sliderPositionField, &toolkit::SpinEdit::changed, this,
          guarded([this] { onSliderPositionChanged(); }));
  connect(intensityField, &toolkit::SpinEdit::changed, this,
          guarded([this] { onIntensityChanged(); }));
  connect(frequencyField, &toolkit::SpinEdit::changed, this,
          guarded([this] { onFrequencyChanged(); }));
  connect(lightSwitch, &toolkit::RadioGroup::changed, this, guarded([this] { onLightSwitched(); }));
  connect(guideStartButton, &QPushButton::clicked, this, guarded([this] { onGuideStart(); }));
  connect(guideNextButton, &QPushButton::clicked, this, guarded([this] { onGuideNext(); }));
  connect(setWorkFunctionButton, &QPushButton::clicked, this,
          guarded([this] { onSetWorkFunction(); }));
  tickTimer->start();
}

void BenchWindow::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  // The anchors move the panels first, so the refit sees the picture
  // control's new size.
  toolkit::applyAnchors(this);
  try {
    refitOverlays();
  } catch (...) {
    toolkit::showCurrentException();
  }
}

void BenchWindow::startBench() {
  // 1. Qt's backing store double-buffers every widget, the picture panel
  //    included, so its repaint after each tick's drawing does not flicker.
  // 2, 3. The overlays' geometry against the picture control, and the
  //    picture's size and proportions.
  overlay_ = layout::captureOverlays(
      pictureView->width(), pictureView->height(), microammeterReadout->font().pointSize(),
      voltmeterReadout->font().pointSize(), layout::boxOf(rheostatTrack), kVoltmeterReadoutBox,
      kAmmeterReadoutBox, layout::boxOf(sliderIndicator), pictureView->pictureSize().width(),
      pictureView->pictureSize().height());
  frame_ = layout::initialFrame(overlay_);
  // 4. The rays start at the picture's ray origins and are erased in its
  //    background colour (picture/picture_geometry.h).
  // 5-7. The bench, made with the window, has every electron slot free and
  //    its hidden work function drawn from its seed.
  // 8. The first photon-energy display (the light is off, so no rays).
  onFrequencyChanged();
}

model::BenchSettings BenchWindow::benchSettings() const {
  return {intensityField->value(), frequencyField->value(), sliderPositionField->value(),
          lightOn()};
}

bool BenchWindow::lightOn() const {
  return lightSwitch->itemIndex() == 0;
}

model::BenchReadings BenchWindow::shownReadings() const {
  const model::Bench& bench = scene_.bench();
  model::BenchReadings shown =
      bench.hasRead() ? bench.readings() : bench.readingsFor(benchSettings());
  shown.photonEnergy = photonEnergyShown_.photonEnergy;
  shown.photonEnergyThousandths = photonEnergyShown_.photonEnergyThousandths;
  return shown;
}

void BenchWindow::commitTypedValues() {
  for (toolkit::SpinEdit* field : {sliderPositionField, intensityField, frequencyField})
    field->holdTypedValueToRange();
  const model::BenchSettings settings = benchSettings();
  showReadings(settings, scene_.read(settings));
}

void BenchWindow::tick() {
  const model::BenchSettings settings = benchSettings();
  showReadings(settings, scene_.tick(settings).readings);
}

bool BenchWindow::stepAnimation() {
  const model::BenchSettings settings = benchSettings();
  if (!scene_.step(settings))
    return false;
  showReadings(settings, scene_.bench().readings());
  return true;
}

void BenchWindow::showReadings(const model::BenchSettings& settings,
                               const model::BenchReadings& readings) {
  voltmeterReadout->setText(fromUtf8(texts::voltmeterText(lexicon_, readings.voltageHundredths)));
  microammeterReadout->setText(
      fromUtf8(texts::microammeterText(lexicon_, readings.photocurrentThousandths)));
  if (liveCurveOn_)
    liveCurve_.feed(settings, readings, scene_.bench().workFunctionChanges());
}

void BenchWindow::onFrequencyChanged() {
  if (lightOn())
    onIntensityChanged();
  photonEnergyShown_ = scene_.bench().readingsFor(benchSettings());
  photonEnergyBox->setText(
      fromUtf8(texts::photonEnergyText(lexicon_, photonEnergyShown_.photonEnergyThousandths)));
  wavelengthShown_ = model::wavelengthNanometres(frequencyField->value());
  wavelengthLabel->setText(fromUtf8(texts::wavelengthText(lexicon_, wavelengthShown_)));
}

void BenchWindow::onIntensityChanged() {
  scene_.showLight(benchSettings());
}

void BenchWindow::onLightSwitched() {
  scene_.showLight(benchSettings());
}

void BenchWindow::onGuideStart() {
  guideStep_ = 0;
  guideNextButton->setEnabled(true);
  onGuideNext();
}

void BenchWindow::onGuideNext() {
  const guide::GuideScreen screen = guide::guideNext(guideStep_);
  guideStep_ = screen.stepNo;
  guideBox->setText(fromUtf8(texts::guideStepText(lexicon_, screen.stepNo)));
  if (!screen.nextEnabled) {
    // Disabling the focused button would pass the focus on to the slider
    // position with its text selected, where the next key would change the
    // voltage; the focus goes back to "начать" instead.
    if (guideNextButton->hasFocus())
      guideStartButton->setFocus(Qt::OtherFocusReason);
    guideNextButton->setEnabled(false);
  }
}

WorkFunctionDialog* BenchWindow::workFunctionDialog() {
  if (workFunctionDialog_ == nullptr) {
    workFunctionDialog_ = new WorkFunctionDialog(lexicon_, this);
    workFunctionDialog_->setForgetsText(dialogForgetsText_);
  }
  return workFunctionDialog_;
}

void BenchWindow::setWorkFunctionDialogForgetsText(bool forgets) {
  dialogForgetsText_ = forgets;
  if (workFunctionDialog_ != nullptr)
    workFunctionDialog_->setForgetsText(forgets);
}

void BenchWindow::onSetWorkFunction() {
  const int result = workFunctionDialog()->exec();
  std::optional<double> typed;
  if (result == QDialog::Accepted)
    typed = model::parseWorkFunction(workFunctionDialog_->workFunctionField->text().toStdString());
  const std::optional<model::Metal> metal = result == WorkFunctionDialog::kMetalChosen
                                                ? workFunctionDialog_->chosenMetal()
                                                : std::nullopt;
  if (workFunctionDialog_->forgetsText())
    workFunctionDialog_->workFunctionField->setText(QString());  // its undo history too
  if (metal)
    scene_.bench().setMetal(*metal);
  else if (typed)
    scene_.bench().setWorkFunction(*typed);
  else
    scene_.bench().drawWorkFunction();
  showCathode();
  emit workFunctionChanged();
}

void BenchWindow::showCathode() {
  const std::optional<model::Metal> metal = scene_.bench().metal();
  cathodeLabel->setText(metal ? fromUtf8(texts::cathodeText(lexicon_, *metal)) : QString());
  cathodeLabel->setVisible(metal.has_value());
}

void BenchWindow::fitReadout(toolkit::Label* readout, double fontRatio, double centerX,
                             double centerY, picture::PixelBox instrument,
                             const std::string& widestReading) {
  // The instrument's face, inside its 2 px outline, where the picture
  // control draws it in the panel.
  const QRect fit = pictureView->fittedRect().translated(pictureView->pos());
  const long double perPixelX = fit.width() / static_cast<long double>(overlay_.pictureWidth);
  const long double perPixelY = fit.height() / static_cast<long double>(overlay_.pictureHeight);
  const auto faceX = [&](int column) {
    return static_cast<double>(fit.left() + column * perPixelX);
  };
  const auto faceY = [&](int row) { return static_cast<double>(fit.top() + row * perPixelY); };
  const layout::OverlayCentre centre = layout::overlayCentre(centerX, centerY, frame_);
  const int roomAcross = layout::roomAround(centre.x, faceX(instrument.left + 2),
                                            faceX(instrument.right - 1), kReadoutSpare);
  const int roomDown = layout::roomAround(centre.y, faceY(instrument.top + 2),
                                          faceY(instrument.bottom - 1), kReadoutSpare);
  // The font follows the picture's scale, down to the largest size at which
  // the widest reading fits.
  int points = layout::readoutFontSize(fontRatio, frame_);
  QFont font = toolkit::uiPointFont(points);
  while (points > 1 && (widestExtent(widestReading, font) > roomAcross ||
                        QFontMetrics(font).height() > roomDown)) {
    font = toolkit::uiPointFont(--points);
  }
  // As wide as the widest reading, so that every reading stands centred on
  // the same place, whatever its digits.
  readout->setAutoSize(false);
  readout->setFont(font);
  readout->resize(widestExtent(widestReading, font), QFontMetrics(font).height());
}

void BenchWindow::refitOverlays() {
  frame_ = layout::fitFrame(overlay_, pictureView->width(), pictureView->height());
  fitReadout(microammeterReadout, overlay_.ammeterFontRatio, overlay_.ammeterCenterX,
             overlay_.ammeterCenterY, picture::kAmmeterBox, widestMicroammeterReading(lexicon_));
  fitReadout(voltmeterReadout, overlay_.voltmeterFontRatio, overlay_.voltmeterCenterX,
             overlay_.voltmeterCenterY, picture::kVoltmeterBox, widestVoltmeterReading(lexicon_));
  const layout::OverlayPlaces places =
      layout::placeOverlays(overlay_, frame_, rheostatTrack->height(), sizeOf(voltmeterReadout),
                            sizeOf(microammeterReadout), sliderIndicator->width());
  setBox(rheostatTrack, places.track);
  setBox(voltmeterReadout, places.voltmeter);
  setBox(microammeterReadout, places.ammeter);
  setBox(sliderIndicator, places.indicator);
}

void BenchWindow::onSliderPositionChanged() {
  // A failure here must not disturb the student: whatever was not yet
  // written keeps its previous value.
  try {
    const auto left = layout::indicatorLeftForSlider(sliderPositionField->value(),
                                                     rheostatTrack->x(), rheostatTrack->width());
    if (left)
      sliderIndicator->move(*left, sliderIndicator->y());
    layout::recordIndicatorCenter(overlay_, layout::boxOf(sliderIndicator), frame_);
  } catch (...) {
  }
}

}  // namespace shell
