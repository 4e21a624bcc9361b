// SPDX-License-Identifier: GPL-3.0-or-later
// The main window of the bench: its controls, their wiring and its handlers.
#pragma once

#include <QWidget>
#include <cstdint>
#include <optional>

#include "model/bench_readings.h"

class QTimer;
class QObject;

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

// The main window. Its members are its controls, in the order the window
// declares them; its methods are the event handlers. A handler takes the
// control that raised the event (null when one handler calls another), never
// looks at it, and returns nothing.
class TForm1 : public QWidget {
  Q_OBJECT

 public:
  // `seed` seeds the random generator at creation; without it the clock
  // does, so that every run draws another work function.
  explicit TForm1(std::optional<std::uint64_t> seed = std::nullopt, QWidget* parent = nullptr);
  ~TForm1() override;

  QTimer* Timer1;
  toolkit::StatusBar* StatusBar1;
  toolkit::Panel* Panel1;
  toolkit::BitBtn* BitBtn3;
  toolkit::BitBtn* BitBtn4;
  toolkit::StaticText* StaticText6;
  toolkit::Panel* Panel2;
  toolkit::Label* Label1;
  toolkit::StaticText* StaticText3;
  toolkit::SpinEdit* SpinEdit1;
  toolkit::StaticText* StaticText4;
  toolkit::StaticText* StaticText5;
  toolkit::RadioGroup* RadioGroup1;
  toolkit::SpinEdit* SpinEdit2;
  toolkit::SpinEdit* SpinEdit3;
  toolkit::BitBtn* BitBtn5;
  toolkit::StaticText* StaticText7;
  toolkit::Panel* Panel3;
  toolkit::PictureControl* Image1;
  toolkit::Label* Statictext8;
  toolkit::Label* StaticText2;
  toolkit::Label* StaticText1;
  toolkit::StaticText* StaticText9;
  toolkit::StaticText* StaticText10;
  toolkit::StaticText* StaticText11;
  toolkit::Label* Label2;

  void SpinEdit1Change(QObject* Sender);
  void Timer1Timer(QObject* Sender);
  void FormCreate(QObject* Sender);
  void BitBtn3Click(QObject* Sender);
  void BitBtn4Click(QObject* Sender);
  void SpinEdit3Change(QObject* Sender);
  void BitBtn5Click(QObject* Sender);
  void RadioGroup1Click(QObject* Sender);
  void SpinEdit2Change(QObject* Sender);
  void FormResize(QObject* Sender);

  // The bench's controls as they read now, typed values included.
  model::BenchSettings benchSettings() const;

 signals:
  // BitBtn5Click has set a new WorkFunction.
  void workFunctionChanged();

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void buildControls();
  void buildWindow();
  void buildStatusBar();
  void buildGuidePanel();
  void buildInstrumentPanel();
  void buildPicturePanel();
  void setDesignedTabOrder();
  void centreOnDesktop();
  void wireEvents();
  void showReadings(const model::BenchReadings& readings);

  std::optional<std::uint64_t> seed_;
};

}  // namespace shell
