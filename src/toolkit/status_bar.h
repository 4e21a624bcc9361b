// SPDX-License-Identifier: GPL-3.0-or-later
// The status bar: one centred text panel and a size grip along the window's bottom.
#pragma once

#include <QStatusBar>

class QLabel;

namespace toolkit {

// One panel kPanelWidth pixels wide with centred text, then a size grip, on
// the background of the window-frame colour. The window places it; its
// designed height is kHeight and no layout of its own holds it higher.
class StatusBar : public QStatusBar {
  Q_OBJECT

 public:
  static constexpr int kPanelWidth = 50;  // in pixels
  static constexpr int kHeight = 19;      // in pixels

  explicit StatusBar(QWidget* parent = nullptr);
  ~StatusBar() override;

  QString panelText() const;
  QLabel* panel() const { return panel_; }

 private:
  QLabel* panel_;
};

}  // namespace toolkit
