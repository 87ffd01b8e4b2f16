// SPDX-License-Identifier: MIT
// The boxes' queue of a backend whose boxes return at once (box_queue.h):
// shared code, tested once, with a fake dialog.
#include "platform/ui/box_queue.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// One box open at a time, what follows a box held until it is closed, the
// focus given back once the last one is; the display's held text read back
// until it is shown.
TEST(BoxQueue, HoldsWhatFollowsUntilClosed) {
  std::vector<std::string> seen;
  BoxQueue queue([&](const Box& box) { seen.push_back("open " + box.text.toUtf8()); },
                 [&] { seen.push_back("focus back"); });
  HeldText display;
  const auto show = [&](const std::string& text) {
    seen.push_back("show " + text + (display.Held() ? " (" + *display.Held() + " held)" : ""));
  };
  display.Set(queue, "1", show); // no box: shown at once
  EXPECT_EQ(display.Held(), nullptr);
  queue.Present({BoxKind::Error, AnsiString("t"), AnsiString("first")});
  EXPECT_TRUE(queue.Pending());
  display.Set(queue, "0", show);
  queue.Present({BoxKind::Message, AnsiString("t"), AnsiString("second")});
  display.Set(queue, "5", show);
  ASSERT_NE(display.Held(), nullptr);
  EXPECT_EQ(*display.Held(), "5");
  EXPECT_EQ(seen, (std::vector<std::string>{"show 1", "open first"}));
  queue.Closed();
  EXPECT_EQ(seen,
            (std::vector<std::string>{"show 1", "open first", "show 0 (5 held)", "open second"}));
  ASSERT_NE(display.Held(), nullptr);
  EXPECT_EQ(*display.Held(), "5");
  queue.Closed();
  EXPECT_EQ(seen, (std::vector<std::string>{"show 1", "open first", "show 0 (5 held)",
                                            "open second", "show 5", "focus back"}));
  EXPECT_FALSE(queue.Pending());
  EXPECT_EQ(display.Held(), nullptr);
  EXPECT_FALSE(queue.Hold([] {})); // nothing pending: nothing kept
}

} // namespace
