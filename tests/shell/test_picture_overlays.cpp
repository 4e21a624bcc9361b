// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of the readouts and the slider as a user meets them: the readouts
// inside their instruments at every reading and window size, the
// photon-energy box's text clear of its edges, and the slider indicator
// dragged along the rheostat with the mouse.
#include <QCursor>
#include <QFontMetrics>
#include <QtTest>
#include <memory>

#include "lexicons.h"
#include "picture/picture_geometry.h"
#include "shell/bench_window.h"
#include "toolkit/label.h"
#include "toolkit/panel.h"
#include "toolkit/picture_control.h"
#include "toolkit/radio_group.h"
#include "toolkit/spin_edit.h"
#include "toolkit/static_text.h"

using test_support::kRussian;

using shell::BenchWindow;

namespace {

// The face of an instrument (inside its 2 px outline) where the picture
// control draws it, in the picture panel's pixels, edges past the last pixel.
QRectF faceInPanel(const BenchWindow& window, picture::PixelBox instrument) {
  const QRect fit = window.pictureView->fittedRect().translated(window.pictureView->pos());
  const double sx = fit.width() / double(picture::kPictureWidth);
  const double sy = fit.height() / double(picture::kPictureHeight);
  return QRectF(
      QPointF(fit.left() + (instrument.left + 2) * sx, fit.top() + (instrument.top + 2) * sy),
      QPointF(fit.left() + (instrument.right - 1) * sx, fit.top() + (instrument.bottom - 1) * sy));
}

// The ink of a readout's text as the label paints it (centred), in the
// panel's pixels.
QRectF inkInPanel(const toolkit::Label* readout) {
  const QFontMetrics metrics(readout->font());
  const QString text = readout->text();
  const int advance = metrics.horizontalAdvance(text);
  const QRect ink = metrics.boundingRect(text);
  const double left = readout->x() + (readout->width() - advance) / 2.0;
  const double top = readout->y() + (readout->height() - metrics.height()) / 2.0;
  return QRectF(QPointF(left + std::min(0, ink.left()), top),
                QPointF(left + std::max(advance, ink.right() + 1), top + metrics.height()));
}

QString describe(const QRectF& r) {
  return QStringLiteral("(%1, %2)-(%3, %4)")
      .arg(r.left())
      .arg(r.top())
      .arg(r.right())
      .arg(r.bottom());
}

}  // namespace

class TestPictureOverlays : public QObject {
  Q_OBJECT

  std::unique_ptr<BenchWindow> window;

 private slots:
  void initTestCase() {
    window = std::make_unique<BenchWindow>(kRussian, 7);
    window->tickTimer->stop();
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
  }
  void init() {
    window->lightSwitch->setItemIndex(1);
    window->sliderPositionField->setValue(0);
  }
  void cleanupTestCase() { window.reset(); }

  // At every window size and every current up to the largest intensity's,
  // each readout's text lies inside its instrument's face with a pixel to
  // spare, and its box is not the label's own: the voltmeter at both ends.
  void readoutsStayInsideTheirInstruments_data() {
    QTest::addColumn<QSize>("client");  // of the window; null: the screen's whole size
    QTest::addColumn<int>("intensity");
    QTest::addColumn<int>("position");
    const QSize sizes[] = {QSize(737, 506),  QSize(734, 502),  QSize(1025, 506), QSize(737, 762),
                           QSize(1100, 800), QSize(1920, 999), QSize()};
    const int intensities[] = {50, 318, 500};  // 1,570, 9,990 and 15,707 µA saturated
    for (const QSize& size : sizes) {
      for (const int intensity : intensities) {
        for (const int position : {0, 1040}) {
          QTest::addRow("%dx%d, %d mW/m2, slider %d", size.width(), size.height(), intensity,
                        position)
              << size << intensity << position;
        }
      }
    }
  }
  void readoutsStayInsideTheirInstruments() {
    QFETCH(QSize, client);
    QFETCH(int, intensity);
    QFETCH(int, position);
    window->resize(client.isValid() ? client : window->screen()->availableGeometry().size());
    window->frequencyField->setValue(2000);
    window->intensityField->setValue(intensity);
    window->sliderPositionField->setValue(position);
    window->bench().setWorkFunction(1.89);
    window->lightSwitch->setItemIndex(0);
    window->tick();
    if (position == 1040)
      QVERIFY(window->microammeterReadout->text() != QStringLiteral("0,000  мкА"));
    const struct {
      const toolkit::Label* readout;
      picture::PixelBox instrument;
    } readouts[] = {{window->microammeterReadout, picture::kAmmeterBox},
                    {window->voltmeterReadout, picture::kVoltmeterBox}};
    for (const auto& r : readouts) {
      const QRectF face = faceInPanel(*window, r.instrument).adjusted(1, 1, -1, -1);
      const QRectF ink = inkInPanel(r.readout);
      QVERIFY2(face.contains(ink),
               qPrintable(r.readout->text() + QStringLiteral(" at ") + describe(ink) +
                          QStringLiteral(" in ") + describe(face)));
    }
  }

  // The indicator taken with the mouse and dragged from the rheostat's left
  // end to its right end and back: the position field follows the pointer
  // all the way, and the voltmeter reads as for a typed position. Hovering
  // over the indicator shows the left-right arrow.
  void sliderDraggedFromEndToEnd() {
    window->resize(737, 506);
    toolkit::PictureControl* view = window->pictureView;
    const QWidget* indicator = window->sliderIndicator;
    const QWidget* track = window->rheostatTrack;
    const auto inView = [view](QPoint panelPoint) { return panelPoint - view->pos(); };
    const int y = indicator->geometry().center().y();

    QCOMPARE(indicator->cursor().shape(), Qt::SizeHorCursor);
    QTest::mouseMove(view, inView(QPoint(indicator->geometry().right() + 3, y)));
    QTRY_COMPARE(view->cursor().shape(), Qt::SizeHorCursor);
    QTest::mouseMove(view, inView(QPoint(track->geometry().center().x(), y + 60)));
    QTRY_COMPARE(view->cursor().shape(), Qt::ArrowCursor);

    QCOMPARE(window->sliderPositionField->value(), 0);
    QTest::mousePress(view, Qt::LeftButton, {}, inView(QPoint(indicator->x() + 1, y)));
    int last = 0;
    for (int x = track->x(); x <= track->x() + track->width() + 20; x += 7) {
      QTest::mouseMove(view, inView(QPoint(x + 1, y)));
      const int value = window->sliderPositionField->value();
      QVERIFY2(value >= last, qPrintable(QStringLiteral("%1 after %2").arg(value).arg(last)));
      const int expected = std::clamp(
          static_cast<int>(std::nearbyint((x - track->x()) * 1040.0 / track->width())), 0, 1040);
      QVERIFY2(
          std::abs(value - expected) <= 1,
          qPrintable(QStringLiteral("%1 at x %2, expected %3").arg(value).arg(x).arg(expected)));
      QVERIFY(std::abs(indicator->x() - std::min(x, track->x() + track->width())) <= 1);
      last = value;
    }
    QTest::mouseRelease(view, Qt::LeftButton, {},
                        inView(QPoint(track->x() + track->width() + 21, y)));
    QCOMPARE(window->sliderPositionField->value(), 1040);
    window->tick();
    QCOMPARE(window->voltmeterReadout->text(), QStringLiteral("5,00 вольт"));

    // Back to the left end, and a release lets it go: moves after it change
    // nothing.
    QTest::mousePress(view, Qt::LeftButton, {}, inView(QPoint(indicator->x(), y)));
    QTest::mouseMove(view, inView(QPoint(track->x() + track->width() / 2, y)));
    QVERIFY(std::abs(window->sliderPositionField->value() - 520) <= 8);
    QTest::mouseMove(view, inView(QPoint(track->x() - 30, y)));
    QTest::mouseRelease(view, Qt::LeftButton, {}, inView(QPoint(track->x() - 30, y)));
    QCOMPARE(window->sliderPositionField->value(), 0);
    QTest::mouseMove(view, inView(QPoint(track->x() + 60, y)));
    QCOMPARE(window->sliderPositionField->value(), 0);
    window->tick();
    QCOMPARE(window->voltmeterReadout->text(), QStringLiteral("-5,00 вольт"));
  }

  // The photon-energy box's text keeps clear of the box's sunken edge on
  // both sides, at the field's smallest and largest frequencies.
  void photonEnergyTextClearOfTheBoxEdges_data() {
    QTest::addColumn<int>("frequency");
    QTest::addColumn<QString>("text");
    QTest::newRow("300 THz") << 300 << "1,242";
    QTest::newRow("2000 THz") << 2000 << "8,280";
    QTest::newRow("1444 THz") << 1444 << "5,978";
  }
  void photonEnergyTextClearOfTheBoxEdges() {
    QFETCH(int, frequency);
    QFETCH(QString, text);
    window->frequencyField->setValue(frequency);
    toolkit::StaticText* box = window->photonEnergyBox;
    QCOMPARE(box->text(), text);
    const QImage shot = box->grab().toImage();
    const int frame = box->frameWidth();
    int first = shot.width();
    int last = -1;
    for (int y = frame; y < shot.height() - frame; ++y) {
      for (int x = frame; x < shot.width() - frame; ++x) {
        if (qGray(shot.pixel(x, y)) < 128) {
          first = std::min(first, x);
          last = std::max(last, x);
        }
      }
    }
    QVERIFY(last >= 0);
    QVERIFY2(first - frame >= 3, qPrintable(QStringLiteral("text from column %1").arg(first)));
    QVERIFY2(shot.width() - frame - 1 - last >= 3,
             qPrintable(QStringLiteral("text to column %1 of %2").arg(last).arg(shot.width())));
  }

  // A press within a finger's width of the indicator (34 px across and down
  // around it) takes it where it stands, and a move carries it by as much as
  // the pointer moved; a press just beyond that on the rheostat moves it
  // under the pointer; a press above it or far from the rheostat takes
  // nothing.
  void pressNearTheIndicator_data() {
    QTest::addColumn<QPoint>("offset");  // from the indicator's left edge and vertical centre
    QTest::addColumn<QString>("outcome");
    QTest::newRow("on it") << QPoint(1, 0) << "taken";
    QTest::newRow("16 px left of it") << QPoint(-16, 0) << "taken";
    QTest::newRow("16 px right of it") << QPoint(17, 0) << "taken";
    QTest::newRow("at the reach's top") << QPoint(1, -16) << "taken";
    QTest::newRow("at the reach's bottom") << QPoint(1, 17) << "taken";
    QTest::newRow("17 px left, on the track") << QPoint(-17, 0) << "moved";
    QTest::newRow("18 px right, on the track") << QPoint(18, 0) << "moved";
    QTest::newRow("above its reach") << QPoint(1, -17) << "nothing";
    QTest::newRow("far below the rheostat") << QPoint(1, 80) << "nothing";
  }
  void pressNearTheIndicator() {
    QFETCH(QPoint, offset);
    QFETCH(QString, outcome);
    window->resize(737, 506);
    window->sliderPositionField->setValue(520);
    toolkit::PictureControl* view = window->pictureView;
    const QWidget* indicator = window->sliderIndicator;
    QCOMPARE(indicator->size(), QSize(2, 20));
    const QPoint press(indicator->x() + offset.x(),
                       indicator->geometry().center().y() + offset.y());
    const int left = indicator->x();
    QTest::mousePress(view, Qt::LeftButton, {}, press - view->pos());
    QTest::mouseMove(view, press + QPoint(10, 0) - view->pos());
    QTest::mouseRelease(view, Qt::LeftButton, {}, press + QPoint(10, 0) - view->pos());
    const int moved = indicator->x() - left;
    if (outcome == u"taken")
      QVERIFY2(std::abs(moved - 10) <= 1, qPrintable(QStringLiteral("moved by %1").arg(moved)));
    else if (outcome == u"moved")
      QVERIFY2(std::abs(indicator->x() - (press.x() + 10 - 1)) <= 1,
               qPrintable(
                   QStringLiteral("at %1 after a press at %2").arg(indicator->x()).arg(press.x())));
    else
      QCOMPARE(window->sliderPositionField->value(), 520);
  }

  // A click on the rheostat's track moves the indicator there and the
  // position with it, as a typed position; holding the button drags on.
  void clickOnTheTrackMovesTheIndicatorThere() {
    window->resize(737, 506);
    toolkit::PictureControl* view = window->pictureView;
    const QRect track = window->rheostatTrack->geometry();
    QCOMPARE(window->sliderPositionField->value(), 0);
    QTest::mouseMove(view, track.center() - view->pos());
    const QWidget* under = window->picturePanel->childAt(track.center());
    QVERIFY(under);
    QTRY_COMPARE(under->cursor().shape(), Qt::SizeHorCursor);
    // The indicator's centre lands under the pointer, so its left edge one
    // pixel before it.
    const auto positionFor = [&track](int x) {
      return static_cast<int>(std::nearbyint((x - 1 - track.left()) * 1040.0 / track.width()));
    };
    QTest::mouseClick(view, Qt::LeftButton, {}, track.center() - view->pos());
    QVERIFY2(std::abs(window->sliderPositionField->value() - positionFor(track.center().x())) <= 8,
             qPrintable(QString::number(window->sliderPositionField->value())));
    QVERIFY(std::abs(window->sliderIndicator->geometry().center().x() - track.center().x()) <= 1);
    window->tick();
    QVERIFY(window->voltmeterReadout->text() != QStringLiteral("-5,00 вольт"));

    const QPoint quarter(track.left() + track.width() / 4, track.center().y());
    QTest::mousePress(view, Qt::LeftButton, {}, quarter - view->pos());
    QVERIFY(std::abs(window->sliderPositionField->value() - positionFor(quarter.x())) <= 8);
    QTest::mouseMove(view, QPoint(track.right() + 20, quarter.y()) - view->pos());
    QTest::mouseRelease(view, Qt::LeftButton, {},
                        QPoint(track.right() + 20, quarter.y()) - view->pos());
    QCOMPARE(window->sliderPositionField->value(), 1040);
    window->tick();
    QCOMPARE(window->voltmeterReadout->text(), QStringLiteral("5,00 вольт"));
  }
};

QTEST_MAIN(TestPictureOverlays)
#include "test_picture_overlays.moc"
