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
#include "model/bench_readings.h"
#include "model/electron_pool.h"
#include "model/number_syntax.h"
#include "model/photoelectric.h"
#include "model/work_function.h"
#include "shell/apparatus_picture.h"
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

}  // namespace

TForm1::TForm1(QWidget* parent) : QWidget(parent) {
  buildControls();
  FormCreate(this);
  wireEvents();
}

TForm1::~TForm1() = default;

void TForm1::buildControls() {
  setObjectName("Form1");
  setWindowTitle(QStringLiteral("Лабораторная работа №1 -- Фотоэффект"));
  setFont(toolkit::uiFont(11));
  resize(kClientWidth, kClientHeight);
  setMinimumSize(kMinClientWidth, kMinClientHeight);

  auto named = [](QWidget* w, const char* name) {
    w->setObjectName(QString::fromLatin1(name));
    return w;
  };

  Timer1 = new QTimer(this);
  Timer1->setObjectName("Timer1");
  Timer1->setInterval(toolkit::kTickIntervalMs);

  StatusBar1 = new toolkit::StatusBar(this);
  named(StatusBar1, "StatusBar1");
  StatusBar1->setGeometry(0, 487, 737, 19);
  toolkit::setAnchors(StatusBar1, Anchor::Left | Anchor::Right | Anchor::Bottom);

  // The guide panel.
  Panel1 = new toolkit::Panel(this, toolkit::Bevel::Raised, toolkit::Bevel::Lowered);
  named(Panel1, "Panel1");
  Panel1->setGeometry(16, 396, 513, 81);
  toolkit::setAnchors(Panel1, Anchor::Left | Anchor::Right | Anchor::Bottom);

  BitBtn3 = new toolkit::BitBtn(QStringLiteral("начать"), Panel1);
  named(BitBtn3, "BitBtn3");
  BitBtn3->setGlyph(toolkit::checkMarkGlyph());
  BitBtn3->setGeometry(8, 8, 81, 25);

  BitBtn4 = new toolkit::BitBtn(QStringLiteral("далее >>"), Panel1);
  named(BitBtn4, "BitBtn4");
  BitBtn4->setGeometry(8, 48, 81, 25);
  BitBtn4->setEnabled(false);

  StaticText6 = new toolkit::StaticText(Panel1);
  named(StaticText6, "StaticText6");
  StaticText6->setGeometry(96, 8, 408, 65);
  StaticText6->setFillColor(kGuideYellow);
  StaticText6->setBorder(toolkit::StaticText::Border::None);
  StaticText6->setWordWrap(true);
  StaticText6->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  StaticText6->setFont(toolkit::uiFont(13));
  StaticText6->setContentsMargins(3, 2, 3, 2);  // the text clear of the box's edges
  StaticText6->setAccessibleDescription(QStringLiteral("Указания"));
  toolkit::setAnchors(StaticText6, Anchor::Left | Anchor::Top | Anchor::Right | Anchor::Bottom);

  // The instrument controls.
  Panel2 = new toolkit::Panel(this, toolkit::Bevel::Raised, toolkit::Bevel::None);
  named(Panel2, "Panel2");
  Panel2->setGeometry(536, 24, 193, 453);
  toolkit::setAnchors(Panel2, Anchor::Top | Anchor::Right | Anchor::Bottom);

  auto caption = [this](const char* name, const QString& text, int left, int top) {
    auto* t = new toolkit::StaticText(Panel2);
    t->setObjectName(QString::fromLatin1(name));
    t->setFont(panelFont());
    t->setAutoSize(true);
    t->move(left, top);
    t->setText(text);
    return t;
  };
  auto spin = [this](const char* name, int left, int top, int width, int min, int max,
                     const QString& accessibleName) {
    auto* s = new toolkit::SpinEdit(Panel2);
    s->setObjectName(QString::fromLatin1(name));
    s->setFont(panelFont());
    s->setGeometry(left, top, width, 30);
    s->setRange(min, max);
    s->setValue(min);
    s->setAccessibleName(accessibleName);
    return s;
  };

  Label1 = new toolkit::Label(Panel2);
  named(Label1, "Label1");
  Label1->setFont(panelFont());
  Label1->move(30, 160);
  Label1->setText(QStringLiteral("Энергия фотона"));

  StaticText3 = caption("StaticText3", QStringLiteral("Интенсивность"), 30, 8);
  SpinEdit1 = spin("SpinEdit1", 48, 255, 97, 0, 1040, QStringLiteral("Позиция движка"));
  StaticText4 = caption("StaticText4", QStringLiteral("Частота"), 57, 80);
  StaticText5 = caption("StaticText5", QStringLiteral("Позиция движка"), 25, 232);

  RadioGroup1 =
      new toolkit::RadioGroup(QStringLiteral("Источник света"),
                              {QStringLiteral("включено"), QStringLiteral("выключено")}, Panel2);
  named(RadioGroup1, "RadioGroup1");
  RadioGroup1->setFont(panelFont());
  RadioGroup1->setGeometry(8, 304, 177, 73);
  RadioGroup1->setItemIndex(1);

  SpinEdit2 = spin("SpinEdit2", 16, 30, 65, 50, 500, QStringLiteral("Интенсивность"));
  SpinEdit3 = spin("SpinEdit3", 16, 104, 73, 300, 2000, QStringLiteral("Частота"));

  BitBtn5 = new toolkit::BitBtn(QStringLiteral("Задать работу выхода"), Panel2);
  named(BitBtn5, "BitBtn5");
  BitBtn5->setFont(toolkit::uiFont(13, true));
  BitBtn5->setGeometry(8, 392, 177, 49);

  StaticText7 = new toolkit::StaticText(Panel2);
  named(StaticText7, "StaticText7");
  StaticText7->setFont(panelFont());
  StaticText7->setGeometry(15, 184, 73, 25);
  StaticText7->setBorder(toolkit::StaticText::Border::Sunken);
  StaticText7->setFillColor(kWhite);
  StaticText7->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  StaticText7->setContentsMargins(2, 0, 2, 0);
  StaticText7->setAccessibleDescription(QStringLiteral("Энергия фотона, эВ"));

  StaticText10 = caption("StaticText10", QStringLiteral("мВт/м*м"), 94, 32);
  StaticText11 = caption("StaticText11", QStringLiteral("ТГц"), 99, 106);

  Label2 = new toolkit::Label(Panel2);
  named(Label2, "Label2");
  Label2->setFont(panelFont());
  Label2->move(101, 184);
  Label2->setText(QStringLiteral("эВ"));

  // The picture panel: the apparatus picture with the overlays on it. The
  // labels lie over the picture in creation order; the indicator above all.
  Panel3 = new toolkit::Panel(this, toolkit::Bevel::Raised, toolkit::Bevel::None);
  named(Panel3, "Panel3");
  Panel3->setGeometry(16, 24, 514, 367);
  toolkit::setAnchors(Panel3, Anchor::Left | Anchor::Top | Anchor::Right | Anchor::Bottom);

  Image1 = new toolkit::PictureControl(Panel3);
  named(Image1, "Image1");
  Image1->setGeometry(1, 1, 512, 365);
  Image1->setPicture(drawApparatusPicture());
  toolkit::setAnchors(Image1, Anchor::Left | Anchor::Top | Anchor::Right | Anchor::Bottom);

  Statictext8 = new toolkit::Label(Panel3);
  named(Statictext8, "Statictext8");
  Statictext8->setAutoSize(false);
  Statictext8->setGeometry(136, 285, 135, 13);
  toolkit::setAnchors(Statictext8, Anchor::Right | Anchor::Bottom);

  auto readout = [this](const char* name, int left, int top, const QString& text,
                        const QString& description) {
    auto* l = new toolkit::Label(Panel3);
    l->setObjectName(QString::fromLatin1(name));
    l->setFont(toolkit::uiPointFont(10));
    l->setAlignment(Qt::AlignHCenter);
    l->move(left, top);
    l->setText(text);
    l->setAccessibleDescription(description);
    return l;
  };
  StaticText2 = readout("StaticText2", 138, 218, QStringLiteral("-5,00 вольт"),
                        QStringLiteral("Показание вольтметра"));
  StaticText1 = readout("StaticText1", 265, 176, QStringLiteral("0,000 мкА"),
                        QStringLiteral("Показание микроамперметра"));

  StaticText9 = new toolkit::StaticText(Panel3);
  named(StaticText9, "StaticText9");
  StaticText9->setGeometry(135, 261, 2, 20);
  StaticText9->setBorder(toolkit::StaticText::Border::Single);
  StaticText9->setFillColor(kIndicatorYellow);
  StaticText9->setAccessibleDescription(QStringLiteral("Движок реостата"));
  StaticText9->raise();

  // Static texts and labels take no focus, so Tab visits the guide's buttons,
  // then the instrument controls.
  QWidget::setTabOrder(BitBtn3, BitBtn4);
  QWidget::setTabOrder(BitBtn4, SpinEdit1);
  QWidget::setTabOrder(SpinEdit1, RadioGroup1);
  QWidget::setTabOrder(RadioGroup1, SpinEdit2);
  QWidget::setTabOrder(SpinEdit2, SpinEdit3);
  QWidget::setTabOrder(SpinEdit3, BitBtn5);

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
  Overlay = layout::captureOverlays(
      Image1->width(), Image1->height(), StaticText1->font().pointSize(),
      StaticText2->font().pointSize(), layout::boxOf(Statictext8), layout::boxOf(StaticText2),
      layout::boxOf(StaticText1), layout::boxOf(StaticText9), Image1->picture().width(),
      Image1->picture().height());
  Frame = layout::initialFrame(Overlay);
  // 4. Where the rays start and the colour that erases them.
  RayOrigins = light::kDefaultRayOrigins;
  BackgroundColor = light::kRayBackground;
  // 5. Every electron slot free.
  model::freeAllSlots(Electrons);
  // 6, 7. The hidden work function, drawn once from a freshly seeded generator.
  Random.seed(model::clockSeed());
  WorkFunction = model::PickWorkFunction(Random);
  // 8. The first photon-energy display (the light is off, so no rays).
  SpinEdit3Change(nullptr);
}

model::BenchSettings TForm1::benchSettings() const {
  return {SpinEdit2->value(), SpinEdit3->value(), SpinEdit1->value(),
          RadioGroup1->itemIndex() == 0};
}

void TForm1::Timer1Timer(QObject* /*Sender*/) {
  Readings = model::ReadingsFor(benchSettings(), WorkFunction);
  PhotonEnergy = Readings.photonEnergy;
  Voltage = Readings.voltage;
  StaticText2->setText(fromUtf8(Readings.voltmeterText));
  StaticText1->setText(fromUtf8(Readings.microammeterText));

  model::emitElectron(Electrons, EmissionCounter,
                      {PhotonEnergy, WorkFunction, SpinEdit2->value(), RadioGroup1->itemIndex()},
                      Random);
  model::flyElectrons(Electrons, Voltage, Image1->canvas());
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
