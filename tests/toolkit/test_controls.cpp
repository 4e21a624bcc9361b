// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of the simpler controls: labels and static texts sizing to their text, drawing and
// focus; panel bevels; the status bar; the button glyph; the pinned font; the select-all edit.
#include <QAccessible>
#include <QFontDatabase>
#include <QFontInfo>
#include <QLabel>
#include <QSizeGrip>
#include <QtTest>

#include "toolkit/bit_btn.h"
#include "toolkit/edit.h"
#include "toolkit/fonts.h"
#include "toolkit/glyphs.h"
#include "toolkit/label.h"
#include "toolkit/panel.h"
#include "toolkit/static_text.h"
#include "toolkit/status_bar.h"

namespace {

// Both constants carry full alpha because they are compared whole with pixel() of an RGB32 image,
// which reports alpha as 0xff.
constexpr QRgb kRed = 0xffff0000;
constexpr QRgb kYellow = 0xffffff00;

// A red ground to see through transparent controls.
QWidget* redGround() {
  // The ground has no parent, so the caller owns it and deletes its child controls with it. The
  // tests hold it in a unique_ptr, since a failing check returns early.
  auto* ground = new QWidget;
  ground->resize(400, 200);
  QPalette colours = ground->palette();
  colours.setColor(QPalette::Window, QColor(kRed));
  ground->setPalette(colours);
  ground->setAutoFillBackground(true);
  return ground;
}

// Renders a widget and its children without showing it, so drawing tests need no exposed window.
// Dropping the alpha channel lets pixels be compared directly with opaque colours. Image
// coordinates match widget coordinates only at a device pixel ratio of 1.
QImage shotOf(QWidget* w) {
  return w->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// One clearly green pixel is enough. The limits on red and blue keep white out, and the one on
// green keeps out the grey (128, 128, 128) of a disabled glyph, because 128 is not above 150.
bool hasGreen(const QImage& image) {
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) {
      const QColor c = image.pixelColor(x, y);
      if (c.green() > 150 && c.red() < 80 && c.blue() < 80)
        return true;
    }
  return false;
}

}  // namespace

// Qt Test runs each private slot as a test, once per row where a slot of the same name ending in
// _data supplies rows. There is no shared fixture: each test builds its own widgets, so order does
// not matter. QVERIFY and QCOMPARE return from the function on failure, so widgets live on the
// stack, under a parent or in a unique_ptr.
class TestControls : public QObject {
  Q_OBJECT

 private slots:
  void textControlsSizeToTheirText_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::newRow("readout label grows") << "label"
                                         << "0,000 мкА"
                                         << "123,456 мкА";
    QTest::newRow("readout label shrinks") << "label"
                                           << "-5,00 вольт"
                                           << "0,0 вольт";
    QTest::newRow("auto-size static text") << "static"
                                           << "ТГц"
                                           << "Интенсивность";
  }

  void textControlsSizeToTheirText() {
    QFETCH(QString, kind);
    QFETCH(QString, first);
    QFETCH(QString, second);
    QWidget parent;
    // Both kinds go through the common base from here on, so the same checks hold for either
    // class.
    toolkit::TextControl* text = nullptr;
    if (kind == u"label") {
      text = new toolkit::Label(&parent);
    } else {
      auto* box = new toolkit::StaticText(&parent);
      // Only the static text has to be switched to auto-size; the label is expected to do it by
      // default.
      box->setAutoSize(true);
      text = box;
    }
    // The font is set before the first text, so that firstSize is already measured in the 10 pt
    // font.
    text->setFont(toolkit::uiPointFont(10));
    text->move(138, 218);
    text->setText(first);
    const QSize firstSize = text->size();
    // The control must match the bare text metrics exactly, with no margin or frame added.
    QCOMPARE(firstSize, QFontMetrics(text->font()).size(0, first));

    text->setText(second);
    QCOMPARE(text->pos(), QPoint(138, 218));
    // Compares two truth values, so one check serves both directions: a row whose second text is
    // wider expects true on both sides, a shrinking row expects false on both.
    QCOMPARE(text->width() > firstSize.width(),
             QFontMetrics(text->font()).horizontalAdvance(second) >
                 QFontMetrics(text->font()).horizontalAdvance(first));
    QCOMPARE(text->size(), QFontMetrics(text->font()).size(0, second));

    // A larger font, as a refit sets it, resizes the control at once.
    text->setFont(toolkit::uiPointFont(23));
    QCOMPARE(text->pos(), QPoint(138, 218));
    QCOMPARE(text->size(), QFontMetrics(toolkit::uiPointFont(23)).size(0, second));
  }

  void fixedSizeStaysFixed() {
    QWidget parent;
    auto* track = new toolkit::Label(&parent);
    // Auto-size goes off before the geometry and text are set; left on, the text would decide the
    // size.
    track->setAutoSize(false);
    track->setGeometry(136, 285, 135, 13);
    track->setFont(toolkit::uiFont(16, true));
    track->setText(QStringLiteral("длинный текст, шире полосы"));
    QCOMPARE(track->geometry(), QRect(136, 285, 135, 13));
    // No setAutoSize call here: a static text must keep its given size by default, unlike a label.
    auto* box = new toolkit::StaticText(&parent);
    box->setGeometry(96, 8, 408, 65);
    box->setFont(toolkit::uiFont(13));
    box->setText(QStringLiteral("Указание"));
    QCOMPARE(box->geometry(), QRect(96, 8, 408, 65));
  }

  void labelsDrawOnlyTheirText() {
    std::unique_ptr<QWidget> ground(redGround());
    auto* empty = new toolkit::Label(ground.get());
    // Without auto-size the empty label keeps its 135x13 area, which gives the loop below real
    // pixels to check: x from 10 to 144, y from 10 to 22.
    empty->setAutoSize(false);
    empty->setGeometry(10, 10, 135, 13);
    auto* readout = new toolkit::Label(ground.get());
    readout->move(10, 50);
    readout->setText(QStringLiteral("-5,00 вольт"));
    const QImage shot = shotOf(ground.get());
    // The empty track mark draws nothing at all.
    for (int y = 10; y < 23; ++y)
      for (int x = 10; x < 145; ++x)
        QCOMPARE(shot.pixel(x, y), kRed);
    // The readout shows the ground around its glyphs and ink on them.
    const QRect area = readout->geometry();
    QCOMPARE(shot.pixel(area.topLeft()), kRed);
    QCOMPARE(shot.pixel(area.bottomRight()), kRed);
    // Any pixel differing from the ground counts, including the blended edges of glyphs. QRect's
    // right() and bottom() are the last pixels inside, hence the inclusive loops.
    int ink = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
      for (int x = area.left(); x <= area.right(); ++x)
        ink += shot.pixel(x, y) != kRed;
    QVERIFY(ink > 20);
  }

  void staticTextBoxes_data() {
    QTest::addColumn<int>("border");
    QTest::addColumn<QSize>("size");
    // Borders travel as int, which QTest columns accept without a metatype for the enum, and are
    // cast back in the test.
    QTest::newRow("slider indicator: 2 px wide shows only its dark frame")
        << int(toolkit::StaticText::Border::Single) << QSize(2, 20);
    QTest::newRow("wider single frame around the fill")
        << int(toolkit::StaticText::Border::Single) << QSize(10, 20);
    QTest::newRow("sunken box") << int(toolkit::StaticText::Border::Sunken) << QSize(73, 25);
    QTest::newRow("no border") << int(toolkit::StaticText::Border::None) << QSize(40, 20);
  }

  void staticTextBoxes() {
    QFETCH(int, border);
    QFETCH(QSize, size);
    std::unique_ptr<QWidget> ground(redGround());
    auto* box = new toolkit::StaticText(ground.get());
    box->setGeometry(QRect(QPoint(20, 20), size));
    box->setBorder(static_cast<toolkit::StaticText::Border>(border));
    box->setFillColor(QColor(255, 255, 0));
    // Cropping to the box makes the coordinates below local to it, with (0, 0) its top left
    // corner.
    const QImage shot = shotOf(ground.get()).copy(box->geometry());
    const QColor topLeft = shot.pixelColor(0, 0);
    const QColor bottomRight = shot.pixelColor(size.width() - 1, size.height() - 1);
    switch (static_cast<toolkit::StaticText::Border>(border)) {
      case toolkit::StaticText::Border::Single:
        for (int y = 0; y < size.height(); ++y)
          for (int x = 0; x < size.width(); ++x) {
            // At a width of 2 both columns, x = 0 and x = 1, are edges, so no fill is expected. At
            // 10x20 the fill must cover x from 1 to 8 and y from 1 to 18.
            const bool edge = x == 0 || y == 0 || x == size.width() - 1 || y == size.height() - 1;
            if (edge)
              QVERIFY(shot.pixelColor(x, y).lightness() < 60);
            else
              QCOMPARE(shot.pixel(x, y), kYellow);
          }
        break;
      case toolkit::StaticText::Border::Sunken:
        // Only the relation is checked, darker at the top left than at the bottom right, so the
        // exact frame colours may change.
        QVERIFY(topLeft.lightness() < bottomRight.lightness());
        QCOMPARE(shot.pixel(size.width() / 2, size.height() / 2), kYellow);
        break;
      case toolkit::StaticText::Border::None:
        QCOMPARE(shot.pixel(0, 0), kYellow);
        QCOMPARE(shot.pixel(size.width() - 1, size.height() - 1), kYellow);
        break;
    }
    // The 2 px box is left out because its centre pixel belongs to the frame, which would hide the
    // ground even without a fill.
    if (size.width() > 2) {
      box->setTransparent();
      QCOMPARE(shotOf(ground.get()).pixel(box->geometry().center()), kRed);
    }
  }

  void staticTextWrapsAtWords() {
    QWidget parent;
    auto* guide = new toolkit::StaticText(&parent);
    guide->setFont(toolkit::uiFont(13));
    guide->setGeometry(0, 0, 120, 65);
    guide->setWordWrap(true);
    guide->setText(QStringLiteral("Установите частоту света и включите источник"));
    const QImage shot = shotOf(guide);
    // Text kept on a single line at the top would leave the rows beneath this height blank, so
    // dark pixels there show that it wrapped.
    const int lineHeight = QFontMetrics(guide->font()).height();
    int inkBelowFirstLine = 0;
    for (int y = lineHeight + 1; y < shot.height(); ++y)
      for (int x = 0; x < shot.width(); ++x)
        inkBelowFirstLine += shot.pixelColor(x, y).lightness() < 100;
    QVERIFY(inkBelowFirstLine > 20);
  }

  void textControlsTakeNoFocusAndSpeakTheirText() {
    QWidget parent;
    auto* label = new toolkit::Label(&parent);
    auto* box = new toolkit::StaticText(&parent);
    QCOMPARE(label->focusPolicy(), Qt::NoFocus);
    QCOMPARE(box->focusPolicy(), Qt::NoFocus);
    // Two texts in a row: the name a screen reader gets must follow the latest one.
    label->setText(QStringLiteral("0,000 мкА"));
    label->setText(QStringLiteral("1,250 мкА"));
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(label);
    QVERIFY(face);
    QCOMPARE(face->text(QAccessible::Name), QStringLiteral("1,250 мкА"));
    // The name has to come from the text itself. A stored accessible name could go stale when the
    // text changes.
    QVERIFY(label->accessibleName().isEmpty());
  }

  void panelBevels_data() {
    QTest::addColumn<int>("outer");
    QTest::addColumn<int>("inner");
    QTest::newRow("raised") << int(toolkit::Bevel::Raised) << int(toolkit::Bevel::None);
    QTest::newRow("raised outer, lowered inner")
        << int(toolkit::Bevel::Raised) << int(toolkit::Bevel::Lowered);
    QTest::newRow("no bevel") << int(toolkit::Bevel::None) << int(toolkit::Bevel::None);
  }

  void panelBevels() {
    QFETCH(int, outer);
    QFETCH(int, inner);
    toolkit::Panel panel(nullptr, static_cast<toolkit::Bevel>(outer),
                         static_cast<toolkit::Bevel>(inner));
    panel.resize(60, 40);
    const QImage shot = shotOf(&panel);
    // Expected colours come from the panel's own palette, so the test holds under any palette that
    // the panel draws from.
    const QRgb face = panel.palette().color(QPalette::Button).rgb();
    const QRgb light = panel.palette().color(QPalette::Light).rgb();
    const QRgb dark = panel.palette().color(QPalette::Dark).rgb();
    QCOMPARE(shot.pixel(30, 20), face);
    auto at = [&shot](int x, int y) { return shot.pixel(x, y); };
    const auto outerBevel = static_cast<toolkit::Bevel>(outer);
    const auto innerBevel = static_cast<toolkit::Bevel>(inner);
    // At 60x40 the last column is 59 and the last row 39. Samples sit 10 px along each side, away
    // from the corners where light and dark edges meet.
    if (outerBevel == toolkit::Bevel::Raised) {
      QCOMPARE(at(0, 10), light);
      QCOMPARE(at(10, 0), light);
      QCOMPARE(at(59, 10), dark);
      QCOMPARE(at(10, 39), dark);
    } else {
      QCOMPARE(at(0, 10), face);
      QCOMPARE(at(59, 10), face);
    }
    // The inner bevel lies one pixel further in, at columns 1 and 58, and being lowered it swaps
    // the light and dark sides. With no inner bevel column 1 is plain face, which also proves the
    // outer bevel is one pixel thick.
    if (innerBevel == toolkit::Bevel::Lowered) {
      QCOMPARE(at(1, 10), dark);
      QCOMPARE(at(58, 10), light);
    } else {
      QCOMPARE(at(1, 10), face);
    }
  }

  void statusBar() {
    QWidget window;
    window.resize(737, 506);
    auto* bar = new toolkit::StatusBar(&window);
    // Placed by hand at the window's bottom, 487 + 19 = 506. The check after the show makes sure
    // that showing does not move it.
    bar->setGeometry(0, 487, 737, 19);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(bar->geometry(), QRect(0, 487, 737, 19));
    QVERIFY(bar->findChild<QSizeGrip*>());
    QCOMPARE(bar->panel()->width(), 50);
    QCOMPARE(bar->panel()->alignment(), Qt::AlignCenter);
    QVERIFY(bar->panelText().isEmpty());
    QVERIFY(bar->currentMessage().isEmpty());
    QCOMPARE(bar->backgroundRole(), QPalette::Window);
  }

  void checkMarkGlyph() {
    const QImage mark = toolkit::checkMarkImage();
    QCOMPARE(mark.size(), QSize(18, 19));
    QVERIFY(hasGreen(mark.convertToFormat(QImage::Format_RGB32)));
    const QColor shadow(128, 128, 128);
    // Embossing paints each pixel the mark covers in the shadow colour and leaves a highlight copy
    // one pixel right and down, visible only where the mark does not cover it.
    const QImage grey = toolkit::embossedImage(mark, Qt::white, shadow);
    int shadowPixels = 0;
    int highlightPixels = 0;
    for (int y = 0; y < grey.height(); ++y)
      for (int x = 0; x < grey.width(); ++x) {
        const QRgb p = grey.pixel(x, y);
        // Any alpha above zero counts as covered, so partly transparent edge pixels must come out
        // in the full shadow colour too.
        const bool covered = qAlpha(mark.pixel(x, y)) > 0;
        if (covered) {
          QCOMPARE(p, shadow.rgba());
          ++shadowPixels;
        } else if (qAlpha(p) > 0) {
          QCOMPARE(p, QColor(Qt::white).rgba());
          // A highlight at (5, 7) needs the mark at (4, 6). Testing x and y first keeps pixel()
          // from being asked for a position outside the image.
          QVERIFY(x > 0 && y > 0 && qAlpha(mark.pixel(x - 1, y - 1)) > 0);
          ++highlightPixels;
        }
      }
    // The loop would also pass on a blank image, so these counts demand that both parts were
    // really drawn.
    QVERIFY(shadowPixels > 20);
    QVERIFY(highlightPixels > 5);
  }

  void buttonGlyph_data() {
    QTest::addColumn<bool>("enabled");
    QTest::newRow("enabled shows the green mark") << true;
    QTest::newRow("disabled shows the grey mark") << false;
  }

  void buttonGlyph() {
    QFETCH(bool, enabled);
    toolkit::BitBtn button(QStringLiteral("начать"));
    // Set before the glyph's place is read, since the centring is checked against the caption's
    // width in this font.
    button.setFont(toolkit::uiFont(11));
    button.resize(81, 25);
    button.setGlyph(toolkit::checkMarkGlyph());
    button.setEnabled(enabled);
    const QRect glyph = button.glyphRect();
    QCOMPARE(glyph.size(), QSize(18, 19));
    // The glyph and the caption, 4 px apart, are centred together.
    const int caption = button.fontMetrics().horizontalAdvance(button.text());
    const QRect content = QRect(glyph.left(), 0, 18 + 4 + caption, 25);
    // Compares sums of left and right, which are twice the centres, so 3 allows an offset of 1.5
    // px. For a 40 px caption the content is 62 wide; starting at 9 it ends at 70, and 79 against
    // the button's 0 + 80 differs by 1.
    QVERIFY(std::abs((content.left() + content.right()) -
                     (button.rect().left() + button.rect().right())) <= 3);
    const QImage shot = shotOf(&button).copy(glyph);
    QCOMPARE(hasGreen(shot), enabled);
    // Absence of green would also hold if no glyph were drawn, so the disabled button must show
    // the exact shadow grey as well.
    if (!enabled) {
      bool grey = false;
      for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x)
          grey |= shot.pixel(x, y) == qRgb(128, 128, 128);
      QVERIFY(grey);
    }
  }

  void fontIsPinned_data() {
    QTest::addColumn<QFont>("font");
    // A font is given in pixels or in points; -1 marks the unit that does not apply, and the test
    // picks its size check by it.
    QTest::addColumn<int>("pixels");
    QTest::addColumn<int>("points");
    QTest::addColumn<bool>("bold");
    QTest::newRow("window font 11 px") << toolkit::uiFont(11) << 11 << -1 << false;
    QTest::newRow("panel font 16 px bold") << toolkit::uiFont(16, true) << 16 << -1 << true;
    QTest::newRow("readout 10 pt") << toolkit::uiPointFont(10) << -1 << 10 << false;
    QTest::newRow("readout 23 pt") << toolkit::uiPointFont(23) << -1 << 23 << false;
  }

  void fontIsPinned() {
    QFETCH(QFont, font);
    QFETCH(int, pixels);
    QFETCH(int, points);
    QFETCH(bool, bold);
    // QFontInfo describes the font actually matched, not the one requested, so a substitute for a
    // missing family fails here.
    const QFontInfo info(font);
    QCOMPARE(info.family(), QStringLiteral("Liberation Sans"));
    QCOMPARE(info.bold(), bold);
    if (pixels > 0)
      QCOMPARE(info.pixelSize(), pixels);
    else
      QCOMPARE(font.pointSize(), points);
    // It has the Cyrillic letters of the texts.
    const QFontMetrics metrics(font);
    for (const char32_t letter : {U'Ф', U'ж', U'№', U'²'})
      QVERIFY(metrics.inFontUcs4(letter));
  }

  void editSelectsAllUnlessClicked_data() {
    QTest::addColumn<int>("reason");
    QTest::addColumn<bool>("selectsAll");
    QTest::newRow("tab") << int(Qt::TabFocusReason) << true;
    QTest::newRow("back-tab") << int(Qt::BacktabFocusReason) << true;
    QTest::newRow("by the program, as a dialog opens") << int(Qt::OtherFocusReason) << true;
    QTest::newRow("window activated") << int(Qt::ActiveWindowFocusReason) << true;
    QTest::newRow("mouse click") << int(Qt::MouseFocusReason) << false;
  }

  void editSelectsAllUnlessClicked() {
    QFETCH(int, reason);
    QFETCH(bool, selectsAll);
    QWidget window;
    auto* other = new QLineEdit(&window);
    auto* edit = new toolkit::Edit(&window);
    edit->move(0, 40);
    edit->setText(QStringLiteral("4.25"));
    // Leaves the cursor inside the text with nothing selected, so a full selection later can only
    // come from gaining focus.
    edit->setCursorPosition(1);
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    // The focus must start elsewhere: setting it on a widget that already has it delivers no focus
    // event, and the reason under test would never arrive.
    other->setFocus(Qt::OtherFocusReason);
    edit->setFocus(static_cast<Qt::FocusReason>(reason));
    QVERIFY(edit->hasFocus());
    // For the mouse row the selection is empty, and "" == "4.25" gives the expected false. Only
    // the focus reason is simulated; no mouse press is sent.
    QCOMPARE(edit->selectedText() == edit->text(), selectsAll);
  }
};

QTEST_MAIN(TestControls)
#include "test_controls.moc"
