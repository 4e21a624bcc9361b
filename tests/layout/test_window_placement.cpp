// SPDX-License-Identifier: GPL-3.0-or-later
// Where the journal window first opens against the main window: beside it
// where the screen has room, else over its picture and never over its
// fields and buttons, at 1280 × 800 and 1920 × 1080.
#include <gtest/gtest.h>

#include <string>

#include "layout/overlay_layout.h"
#include "layout/window_placement.h"

namespace {

using layout::OverlayBox;
using layout::OverlaySize;

// The main window's designed client area, its control panel, guide panel
// and picture, in its own coordinates; and its frame around the client.
constexpr OverlaySize kClient{737, 506};
constexpr OverlayBox kControlPanel{536, 24, 193, 453};
constexpr OverlayBox kGuidePanel{16, 396, 513, 81};
constexpr OverlayBox kPicture{16, 24, 514, 367};
constexpr int kTitle = 30;
constexpr int kBorder = 1;
// The journal window's first size with that frame around it.
constexpr OverlaySize kJournalFrame{900 + 2 * kBorder, 560 + kTitle + kBorder};
constexpr OverlaySize kMainFrame{kClient.width + 2 * kBorder, kClient.height + kTitle + kBorder};

OverlayBox onScreen(const OverlayBox& client, int frameLeft, int frameTop) {
  return {client.left + frameLeft + kBorder, client.top + frameTop + kTitle, client.width,
          client.height};
}

bool contains(const OverlayBox& outer, const OverlayBox& inner) {
  return inner.left >= outer.left && inner.top >= outer.top &&
         inner.left + inner.width <= outer.left + outer.width &&
         inner.top + inner.height <= outer.top + outer.height;
}

bool intersects(const OverlayBox& a, const OverlayBox& b) {
  return a.left < b.left + b.width && b.left < a.left + a.width && a.top < b.top + b.height &&
         b.top < a.top + a.height;
}

struct Case {
  const char* name;
  OverlaySize screen;
  int mainLeft;  // the main window frame's top left corner
  int mainTop;
  bool beside;
};

constexpr int centredLeft(int screenWidth) {
  return (screenWidth - kMainFrame.width) / 2;
}
constexpr int centredTop(int screenHeight) {
  return (screenHeight - kMainFrame.height) / 2;
}

constexpr Case kCases[] = {
    {"1280 × 800, centred", {1280, 800}, centredLeft(1280), centredTop(800), false},
    {"1920 × 1080, centred", {1920, 1080}, centredLeft(1920), centredTop(1080), false},
    {"1920 × 1080, main on the left", {1920, 1080}, 0, 100, true},
    {"1920 × 1080, main on the right", {1920, 1080}, 1920 - kMainFrame.width, 40, true},
    // Neither side has the room; the right one is still larger than the picture.
    {"1280 × 800, main at the top left", {1280, 800}, 0, 0, true},
};

TEST(WindowPlacement, BesideWhereThereIsRoomElseOverThePicture) {
  for (const Case& c : kCases) {
    const OverlayBox screen{0, 0, c.screen.width, c.screen.height};
    const OverlayBox main{c.mainLeft, c.mainTop, kMainFrame.width, kMainFrame.height};
    const OverlayBox place = layout::journalPlace(
        screen, main, onScreen(kPicture, c.mainLeft, c.mainTop), kJournalFrame);
    const std::string shown = std::string(c.name) + ": " + std::to_string(place.left) + "," +
                              std::to_string(place.top) + " " + std::to_string(place.width) + "×" +
                              std::to_string(place.height);
    EXPECT_TRUE(contains(screen, place)) << shown;
    EXPECT_EQ(!intersects(place, main), c.beside) << shown;
    for (const OverlayBox& control : {kControlPanel, kGuidePanel})
      EXPECT_FALSE(intersects(place, onScreen(control, c.mainLeft, c.mainTop))) << shown;
    // Large enough for its tables and a plot.
    EXPECT_GE(place.width, 500) << shown;
    EXPECT_GE(place.height, 400) << shown;
  }
}

}  // namespace
