// SPDX-License-Identifier: GPL-3.0-or-later
// Where the journal window first opens against the main window: beside it
// wherever the screen has room for both, the main window moved aside for it
// when need be, else over its guide panel, never over its picture or its
// fields and buttons, and both windows on the screen.
#include <gtest/gtest.h>

#include <ostream>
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

std::string boxText(const OverlayBox& b) {
  return std::to_string(b.left) + "," + std::to_string(b.top) + " " + std::to_string(b.width) +
         "×" + std::to_string(b.height);
}

enum class Where { Beside, BesideMoved, OverTheGuide };

struct Case {
  const char* name;
  OverlaySize screen;
  int mainLeft;  // the main window frame's top left corner
  int mainTop;
  bool movable;  // not maximised
  Where where;
};

void PrintTo(const Case& c, std::ostream* os) {
  *os << c.name;
}

constexpr int centredLeft(int screenWidth) {
  return (screenWidth - kMainFrame.width) / 2;
}
constexpr int centredTop(int screenHeight) {
  return (screenHeight - kMainFrame.height) / 2;
}

// 2560 × 1440 at a scale of 1.5 is 1707 × 960 of the windows' pixels.
const Case kCases[] = {
    {"fullhd_centred", {1920, 1080}, centredLeft(1920), centredTop(1080), true, Where::BesideMoved},
    {"fullhd_main_on_the_left", {1920, 1080}, 0, 100, true, Where::Beside},
    {"fullhd_main_on_the_right", {1920, 1080}, 1920 - kMainFrame.width, 40, true, Where::Beside},
    {"qhd_scaled_centred",
     {1707, 960},
     centredLeft(1707),
     centredTop(960),
     true,
     Where::BesideMoved},
    {"qhd_scaled_main_on_the_right", {1707, 960}, 1707 - kMainFrame.width, 0, true, Where::Beside},
    {"uhd_centred", {3840, 2160}, centredLeft(3840), centredTop(2160), true, Where::Beside},
    {"wxga_centred", {1280, 800}, centredLeft(1280), centredTop(800), true, Where::OverTheGuide},
    {"wxga_at_the_top_left", {1280, 800}, 0, 0, true, Where::OverTheGuide},
    // Maximised or full screen it stays, and the journal takes the larger
    // room, beside it or over its guide.
    {"wxga_staying_at_the_top_left", {1280, 800}, 0, 0, false, Where::Beside},
    {"fullhd_staying_centred",
     {1920, 1080},
     centredLeft(1920),
     centredTop(1080),
     false,
     Where::OverTheGuide},
};

class Placement : public testing::TestWithParam<Case> {};

TEST_P(Placement, BesideWhereBothFitElseOverTheGuide) {
  const Case& c = GetParam();
  const OverlayBox screen{0, 0, c.screen.width, c.screen.height};
  const OverlayBox main{c.mainLeft, c.mainTop, kMainFrame.width, kMainFrame.height};
  const layout::WindowPlaces places =
      layout::journalPlace(screen,
                           {main, onScreen(kPicture, c.mainLeft, c.mainTop),
                            onScreen(kControlPanel, c.mainLeft, c.mainTop), c.movable},
                           kJournalFrame);
  const OverlayBox& place = places.journal;
  const OverlayBox moved{places.mainLeft, places.mainTop, main.width, main.height};
  const std::string shown = "journal " + boxText(place) + ", main " + boxText(moved);
  EXPECT_TRUE(contains(screen, place)) << shown;
  EXPECT_TRUE(contains(screen, moved)) << shown;
  if (!c.movable || c.where == Where::Beside) {
    EXPECT_EQ(places.mainLeft, c.mainLeft) << shown;
    EXPECT_EQ(places.mainTop, c.mainTop) << shown;
  }
  if (c.where == Where::BesideMoved) {
    EXPECT_NE(places.mainLeft, c.mainLeft) << shown;
    EXPECT_EQ(places.mainTop, c.mainTop) << shown;
  }
  for (const OverlayBox& part : {kPicture, kControlPanel})
    EXPECT_FALSE(intersects(place, onScreen(part, moved.left, moved.top))) << shown;
  if (c.where == Where::OverTheGuide) {
    EXPECT_TRUE(intersects(place, onScreen(kGuidePanel, moved.left, moved.top))) << shown;
    const OverlayBox picture = onScreen(kPicture, moved.left, moved.top);
    EXPECT_GE(place.top, picture.top + picture.height) << shown;
    // Wide enough for its tables and a plot.
    EXPECT_GE(place.width, layout::kNarrowestBeside) << shown;
    EXPECT_GE(place.height, 200) << shown;
  } else {
    EXPECT_FALSE(intersects(place, moved)) << shown;
    EXPECT_EQ(place.top, moved.top) << shown;
    EXPECT_EQ(place.height, kJournalFrame.height) << shown;
    // As wide as it would be, where the main window could move for it.
    if (c.movable)
      EXPECT_EQ(place.width, kJournalFrame.width) << shown;
    else
      EXPECT_GE(place.width, 500) << shown;
  }
}

INSTANTIATE_TEST_SUITE_P(Screens, Placement, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<Case>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace
