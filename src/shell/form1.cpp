// SPDX-License-Identifier: GPL-3.0-or-later
// The main window of the bench: builds its controls, wires their events and
// runs the handlers, each a few lines that read the controls, call the core
// and write the result.
#include "shell/form1.h"

#include <QGuiApplication>
#include <QResizeEvent>
#include <QScreen>
#include <QTimer>

#include "guide/guide_steps.h"
#include "layout/overlay_layout.h"
#include "light/ray_color.h"
#include "light/ray_drawing.h"
#include "model/bench_ranges.h"
#include "model/bench_readings.h"
#include "model/electron_pool.h"
#include "model/number_syntax.h"
#include "model/photoelectric.h"
#include "model/work_function.h"
#include "picture/picture_geometry.h"
#include "shell/apparatus_picture.h"
#include "shell/bench_speech.h"
#include "shell/electron_drawing.h"
#include "shell/form3.h"
#include "shell/unit1.h"
#include "toolkit/anchors.h"
#include "toolkit/application.h"
#include "toolkit/bit_btn.h"
#include "toolkit/edit.h"
#include "toolkit/fonts.h"
#include "toolkit/glyphs.h"
#include "toolkit/label.h"
#include "toolkit/panel.h"
#include "toolkit/picture_control.h"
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

constexpr QColor kIndicatorYellow(255, 255, 0);
constexpr QColor kGuideYellow(255, 255, 0);
constexpr QColor kWhite(255, 255, 255);

// The rows that the electrons' discs take in the picture.
constexpr model::DiscRows kDiscRows{picture::kFirstDiscRow, picture::kDiscRows};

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

// A readout over the picture: transparent, sized to its text, centred.
toolkit::Label* readout(QWidget* panel, const char* name, layout::OverlayBox designed,
                        const QString& text, const QString& description) {
  auto* label = named(new toolkit::Label(panel), name);
  label->setFont(toolkit::uiPointFont(kReadoutPoints));
  label->setAlignment(Qt::AlignHCenter);
  label->move(designed.left, designed.top);
  label->setText(text);
  label->setAccessibleDescription(description);
  return label;
}

}  // namespace

TForm1::TForm1(std::optional<std::uint64_t> seed, QWidget* parent) : QWidget(parent), seed_(seed) {
  buildControls();
  FormCreate(this);
  wireEvents();
  attachBenchSpeech(this);
}

TForm1::~TForm1() = default;

void TForm1::buildControls() {
  buildWindow();
  buildStatusBar();
  buildGuidePanel();
  buildInstrumentPanel();
  buildPicturePanel();
  setDesignedTabOrder();
  centreOnDesktop();
}

void TForm1::buildWindow() {
  setObjectName("Form1");
  setWindowTitle(QStringLiteral("Лабораторная работа №1 -- Фотоэффект"));
  setFont(toolkit::uiFont(11));
  resize(kClientWidth, kClientHeight);
  setMinimumSize(kMinClientWidth, kMinClientHeight);

  Timer1 = named(new QTimer(this), "Timer1");
  Timer1->setInterval(toolkit::kTickIntervalMs);
}

void TForm1::buildStatusBar() {
  StatusBar1 = named(new toolkit::StatusBar(this), "StatusBar1");
  StatusBar1->setGeometry(0, 487, 737, 19);
  StatusBar1->setAccessibleName(QStringLiteral("Строка состояния"));
  toolkit::setAnchors(StatusBar1, Anchor::Left | Anchor::Right | Anchor::Bottom);
}

void TForm1::buildGuidePanel() {
  Panel1 =
      named(new toolkit::Panel(this, toolkit::Bevel::Raised, toolkit::Bevel::Lowered), "Panel1");
  Panel1->setGeometry(16, 396, 513, 81);
  Panel1->setAccessibleName(QStringLiteral("Указания"));
  toolkit::setAnchors(Panel1, Anchor::Left | Anchor::Right | Anchor::Bottom);

  BitBtn3 = named(new toolkit::BitBtn(QStringLiteral("начать"), Panel1), "BitBtn3");
  BitBtn3->setGlyph(toolkit::checkMarkGlyph());
  BitBtn3->setGeometry(8, 8, 81, 25);

  BitBtn4 = named(new toolkit::BitBtn(QStringLiteral("далее >>"), Panel1), "BitBtn4");
  BitBtn4->setGeometry(8, 48, 81, 25);
  BitBtn4->setEnabled(false);

  StaticText6 = named(new toolkit::StaticText(Panel1), "StaticText6");
  StaticText6->setGeometry(96, 8, 408, 65);
  StaticText6->setFillColor(kGuideYellow);
  StaticText6->setBorder(toolkit::StaticText::Border::None);
  StaticText6->setWordWrap(true);
  StaticText6->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  StaticText6->setFont(toolkit::uiFont(13));
  StaticText6->setContentsMargins(3, 2, 3, 2);  // the text clear of the box's edges
  StaticText6->setAccessibleDescription(QStringLiteral("Указания"));
  toolkit::setAnchors(StaticText6, Anchor::Left | Anchor::Top | Anchor::Right | Anchor::Bottom);
}

void TForm1::buildInstrumentPanel() {
  Panel2 = named(new toolkit::Panel(this, toolkit::Bevel::Raised, toolkit::Bevel::None), "Panel2");
  Panel2->setGeometry(536, 24, 193, 453);
  Panel2->setAccessibleName(QStringLiteral("Управление"));
  toolkit::setAnchors(Panel2, Anchor::Top | Anchor::Right | Anchor::Bottom);

  Label1 = panelLabel(Panel2, "Label1", QStringLiteral("Энергия фотона"), 30, 160);
  StaticText3 = panelCaption(Panel2, "StaticText3", QStringLiteral("Интенсивность"), 30, 8);
  SpinEdit1 = panelSpinEdit(Panel2, "SpinEdit1", {48, 255, 97, 30}, model::kSliderRange,
                            QStringLiteral("Позиция движка"));
  StaticText4 = panelCaption(Panel2, "StaticText4", QStringLiteral("Частота"), 57, 80);
  StaticText5 = panelCaption(Panel2, "StaticText5", QStringLiteral("Позиция движка"), 25, 232);

  RadioGroup1 = named(
      new toolkit::RadioGroup(QStringLiteral("Источник света"),
                              {QStringLiteral("включено"), QStringLiteral("выключено")}, Panel2),
      "RadioGroup1");
  RadioGroup1->setFont(panelFont());
  RadioGroup1->setGeometry(8, 304, 177, 73);
  RadioGroup1->setItemIndex(1);

  SpinEdit2 = panelSpinEdit(Panel2, "SpinEdit2", {16, 30, 65, 30}, model::kIntensityRange,
                            QStringLiteral("Интенсивность"));
  SpinEdit3 = panelSpinEdit(Panel2, "SpinEdit3", {16, 104, 73, 30}, model::kFrequencyRange,
                            QStringLiteral("Частота"));

  BitBtn5 = named(new toolkit::BitBtn(QStringLiteral("Задать работу выхода"), Panel2), "BitBtn5");
  BitBtn5->setFont(toolkit::uiFont(13, true));
  BitBtn5->setGeometry(8, 392, 177, 49);

  StaticText7 = named(new toolkit::StaticText(Panel2), "StaticText7");
  StaticText7->setFont(panelFont());
  StaticText7->setGeometry(15, 184, 73, 25);
  StaticText7->setBorder(toolkit::StaticText::Border::Sunken);
  StaticText7->setFillColor(kWhite);
  StaticText7->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  StaticText7->setContentsMargins(2, 0, 2, 0);
  StaticText7->setAccessibleDescription(QStringLiteral("Энергия фотона, эВ"));

  StaticText10 = panelCaption(Panel2, "StaticText10", QStringLiteral("мВт/м*м"), 94, 32);
  StaticText11 = panelCaption(Panel2, "StaticText11", QStringLiteral("ТГц"), 99, 106);
  Label2 = panelLabel(Panel2, "Label2", QStringLiteral("эВ"), 101, 184);

  // The fields' names and descriptions say what their captions and units
  // beside them show, so a reader meets each once.
  SpinEdit2->setAccessibleDescription(QStringLiteral("милливатт на квадратный метр"));
  SpinEdit3->setAccessibleDescription(QStringLiteral("терагерц"));
  for (toolkit::StaticText* caption :
       {StaticText3, StaticText4, StaticText5, StaticText10, StaticText11})
    caption->setHiddenFromReaders(true);
}

void TForm1::buildPicturePanel() {
  // The apparatus picture with the overlays on it. The labels lie over the
  // picture in creation order; the indicator above all.
  Panel3 = named(new toolkit::Panel(this, toolkit::Bevel::Raised, toolkit::Bevel::None), "Panel3");
  Panel3->setGeometry(16, 24, 514, 367);
  Panel3->setAccessibleName(QStringLiteral("Установка"));
  toolkit::setAnchors(Panel3, Anchor::Left | Anchor::Top | Anchor::Right | Anchor::Bottom);

  Image1 = named(new toolkit::PictureControl(Panel3), "Image1");
  Image1->setGeometry(1, 1, 512, 365);
  Image1->setPicture(drawApparatusPicture());
  Image1->setAccessibleName(
      QStringLiteral("Установка: фотоэлемент, микроамперметр, вольтметр, реостат"));
  toolkit::setAnchors(Image1, Anchor::Left | Anchor::Top | Anchor::Right | Anchor::Bottom);

  Statictext8 = named(new toolkit::Label(Panel3), "Statictext8");
  Statictext8->setAutoSize(false);
  Statictext8->setGeometry(136, 285, 135, 13);
  Statictext8->setHiddenFromReaders(true);  // draws nothing
  toolkit::setAnchors(Statictext8, Anchor::Right | Anchor::Bottom);

  StaticText2 = readout(Panel3, "StaticText2", kVoltmeterReadoutBox, QStringLiteral("-5,00 вольт"),
                        QStringLiteral("Показание вольтметра"));
  StaticText1 = readout(Panel3, "StaticText1", kAmmeterReadoutBox, QStringLiteral("0,000 мкА"),
                        QStringLiteral("Показание микроамперметра"));

  StaticText9 = named(new toolkit::StaticText(Panel3), "StaticText9");
  StaticText9->setGeometry(135, 261, 2, 20);
  StaticText9->setBorder(toolkit::StaticText::Border::Single);
  StaticText9->setFillColor(kIndicatorYellow);
  StaticText9->setAccessibleDescription(QStringLiteral("Движок реостата"));
  StaticText9->raise();
}

void TForm1::setDesignedTabOrder() {
  // Static texts and labels take no focus, so Tab visits the guide's buttons,
  // then the instrument controls.
  QWidget::setTabOrder(BitBtn3, BitBtn4);
  QWidget::setTabOrder(BitBtn4, SpinEdit1);
  QWidget::setTabOrder(SpinEdit1, RadioGroup1);
  QWidget::setTabOrder(RadioGroup1, SpinEdit2);
  QWidget::setTabOrder(SpinEdit2, SpinEdit3);
  QWidget::setTabOrder(SpinEdit3, BitBtn5);
}

void TForm1::centreOnDesktop() {
  // Centred on the desktop, frame included.
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    const QRect desk = screen->availableGeometry();
    const QSize outer(kClientWidth + kFrameWidth, kClientHeight + kFrameHeight);
    move(desk.x() + (desk.width() - outer.width()) / 2,
         desk.y() + (desk.height() - outer.height()) / 2);
  }
}

void TForm1::wireEvents() {
  using toolkit::guarded;
  connect(Timer1, &QTimer::timeout, this, guarded([this] { Timer1Timer(Timer1); }));
  connect(SpinEdit1, &toolkit::SpinEdit::changed, this,
          guarded([this] { SpinEdit1Change(SpinEdit1); }));
  connect(SpinEdit2, &toolkit::SpinEdit::changed, this,
          guarded([this] { SpinEdit2Change(SpinEdit2); }));
  connect(SpinEdit3, &toolkit::SpinEdit::changed, this,
          guarded([this] { SpinEdit3Change(SpinEdit3); }));
  connect(RadioGroup1, &toolkit::RadioGroup::clicked, this,
          guarded([this] { RadioGroup1Click(RadioGroup1); }));
  connect(BitBtn3, &QPushButton::clicked, this, guarded([this] { BitBtn3Click(BitBtn3); }));
  connect(BitBtn4, &QPushButton::clicked, this, guarded([this] { BitBtn4Click(BitBtn4); }));
  connect(BitBtn5, &QPushButton::clicked, this, guarded([this] { BitBtn5Click(BitBtn5); }));
  Timer1->start();
}

void TForm1::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  // The anchors move the panels first, so the refit sees the picture
  // control's new size.
  toolkit::applyAnchors(this);
  try {
    FormResize(this);
  } catch (...) {
    toolkit::showCurrentException();
  }
}

void TForm1::FormCreate(QObject* /*Sender*/) {
  // 1. Qt's backing store double-buffers every widget, the picture panel
  //    included, so its repaint after each tick's drawing does not flicker.
  // 2, 3. The overlays' geometry against the picture control, and the
  //    picture's size and proportions.
  Overlay =
      layout::captureOverlays(Image1->width(), Image1->height(), StaticText1->font().pointSize(),
                              StaticText2->font().pointSize(), layout::boxOf(Statictext8),
                              kVoltmeterReadoutBox, kAmmeterReadoutBox, layout::boxOf(StaticText9),
                              Image1->picture().width(), Image1->picture().height());
  Frame = layout::initialFrame(Overlay);
  // 4. Where the rays start and the colour that erases them.
  RayOrigins = picture::kRayOrigins;
  BackgroundColor = picture::kBackground;
  // 5. Every electron slot free.
  model::freeAllSlots(Electrons);
  // 6, 7. The hidden work function, drawn once from a freshly seeded
  //    generator: from the seed asked for, else from the clock.
  Seed = seed_ ? *seed_ : model::clockSeed();
  Random.seed(Seed);
  WorkFunction = model::PickWorkFunction(Random);
  // 8. The first photon-energy display (the light is off, so no rays).
  SpinEdit3Change(nullptr);
}

model::BenchSettings TForm1::benchSettings() const {
  return {SpinEdit2->value(), SpinEdit3->value(), SpinEdit1->value(),
          RadioGroup1->itemIndex() == 0};
}

void TForm1::Timer1Timer(QObject* /*Sender*/) {
  const model::BenchSettings settings = benchSettings();
  showReadings(model::ReadingsFor(settings, WorkFunction));
  model::emitElectron(Electrons, EmissionCounter,
                      {PhotonEnergy, WorkFunction, settings.intensity, settings.lightOn}, kDiscRows,
                      Random);
  drawElectronMoves(Image1->canvas(), model::flyElectrons(Electrons, Voltage));
}

void TForm1::showReadings(const model::BenchReadings& readings) {
  Readings = readings;
  PhotonEnergy = readings.photonEnergy;
  Voltage = readings.voltage;
  StaticText2->setText(fromUtf8(readings.voltmeterText));
  StaticText1->setText(fromUtf8(readings.microammeterText));
}

void TForm1::SpinEdit3Change(QObject* Sender) {
  if (RadioGroup1->itemIndex() == 0)
    SpinEdit2Change(Sender);
  PhotonEnergy = model::PhotonEnergyFor(SpinEdit3->value());
  StaticText7->setText(fromUtf8(model::PhotonEnergyText(PhotonEnergy)));
}

void TForm1::SpinEdit2Change(QObject* /*Sender*/) {
  if (RadioGroup1->itemIndex() != 0)
    return;
  light::redrawRays(Image1->canvas(), RayOrigins, BackgroundColor, SpinEdit2->value(),
                    light::RayColor(SpinEdit3->value()));
}

void TForm1::RadioGroup1Click(QObject* Sender) {
  if (RadioGroup1->itemIndex() == 0) {
    SpinEdit2Change(Sender);
  } else {
    light::eraseRays(Image1->canvas(), RayOrigins, BackgroundColor);
  }
}

void TForm1::BitBtn3Click(QObject* Sender) {
  StepNo = 0;
  BitBtn4->setEnabled(true);
  BitBtn4Click(Sender);
}

void TForm1::BitBtn4Click(QObject* /*Sender*/) {
  const guide::GuideScreen screen = guide::guideNext(StepNo);
  StepNo = screen.stepNo;
  StaticText6->setText(fromUtf8(screen.text));
  if (!screen.nextEnabled) {
    // Disabling the focused button would pass the focus on to the slider
    // position with its text selected, where the next key would change the
    // voltage; the focus goes back to "начать" instead.
    if (BitBtn4->hasFocus())
      BitBtn3->setFocus(Qt::OtherFocusReason);
    BitBtn4->setEnabled(false);
  }
}

void TForm1::BitBtn5Click(QObject* /*Sender*/) {
  const bool ok = shell::Form3->exec() == QDialog::Accepted;
  std::optional<double> typed;
  if (ok)
    typed = model::parseWorkFunction(shell::Form3->Edit1->text().toStdString());
  WorkFunction = typed ? *typed : model::PickWorkFunction(Random);
  emit workFunctionChanged();
}

void TForm1::FormResize(QObject* /*Sender*/) {
  Frame = layout::fitFrame(Overlay, Image1->width(), Image1->height());
  // The readouts size themselves to their text in the new font, so their
  // places below use their new sizes.
  StaticText1->setFont(
      toolkit::uiPointFont(layout::readoutFontSize(Overlay.AmmeterFontRatio, Frame)));
  StaticText2->setFont(
      toolkit::uiPointFont(layout::readoutFontSize(Overlay.VoltmeterFontRatio, Frame)));
  const layout::OverlayPlaces places =
      layout::placeOverlays(Overlay, Frame, Statictext8->height(), sizeOf(StaticText2),
                            sizeOf(StaticText1), StaticText9->width());
  setBox(Statictext8, places.track);
  setBox(StaticText2, places.voltmeter);
  setBox(StaticText1, places.ammeter);
  setBox(StaticText9, places.indicator);
}

void TForm1::SpinEdit1Change(QObject* /*Sender*/) {
  // A failure here must not disturb the student: whatever was not yet
  // written keeps its previous value.
  try {
    const auto left =
        layout::indicatorLeftForSlider(SpinEdit1->value(), Statictext8->x(), Statictext8->width());
    if (left)
      StaticText9->move(*left, StaticText9->y());
    layout::recordIndicatorCenter(Overlay, layout::boxOf(StaticText9), Frame);
  } catch (...) {
  }
}

}  // namespace shell
