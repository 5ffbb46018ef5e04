/*
 * Checks the hidden chat commands that set up the automatic mode, and the step that decides once a
 * second whether to chat or bet. readTypedLine changes the settings it is given and tells whether
 * the line was a command; autoSecond reads the settings, the seat and the round and advances the
 * caller's tick.
 */
#include <gtest/gtest.h>

#include "rooms/hundred/AutoMode.h"

namespace hundred {
namespace {

TEST(AutoMode, HiddenCommandsSetItUpWhereverTheyStand) {
  AutoSettings settings;
  EXPECT_TRUE(readTypedLine("@setadon", settings).command);
  EXPECT_TRUE(settings.on);
  // The on and off commands must start the line, unlike the interval command, which is found in
  // the middle of a text.
  const TypedLine spaced = readTypedLine(" @setadoff", settings);
  EXPECT_FALSE(spaced.command) << "a leading blank makes it a chat line";
  EXPECT_TRUE(settings.on);

  EXPECT_TRUE(readTypedLine("@setadts 10", settings).command);
  EXPECT_EQ(settings.interval, 60) << "10 is not above 10";
  // Just the digits after the command count: the text before it and the x behind the number are
  // ignored, which leaves 20.
  readTypedLine("hello@setadts20x", settings);
  EXPECT_EQ(settings.interval, 20);

  // A refused amount gives no toast and leaves the 100 as it was; an accepted one is carried back
  // in the toast.
  EXPECT_FALSE(readTypedLine("@setadcoin9", settings).toast);
  EXPECT_EQ(settings.amount, 100);
  EXPECT_EQ(readTypedLine("@setadcoin 10", settings).toast, 10);
  EXPECT_EQ(settings.amount, 10);
  readTypedLine("@setadcoin 99999999999999", settings);
  EXPECT_EQ(settings.amount, 10) << "an amount that does not fit is ignored";

  const TypedLine message = readTypedLine("@setadmsg 快来", settings);
  EXPECT_FALSE(message.command);
  EXPECT_EQ(message.line, " 快来") << "sent on as a chat line, which its checks trim";
  EXPECT_EQ(settings.message, " 快来");
  EXPECT_TRUE(settings.messageSet);
}

TEST(AutoMode, ItChatsEveryIntervalAndBetsOncePerRound) {
  AutoSettings settings{.on = true, .interval = 3, .messageSet = true};
  const AutoSeat seat{.onRichSeat = true, .vipLevel = 10, .uid = 999'999'999, .uidLimit = 999'999'999};
  const AutoRound betting{.bettingOpen = true, .running = true, .resultShown = true};
  int tick = 0;
  EXPECT_FALSE(autoSecond(settings, seat, betting, tick).sendMessage);
  autoSecond(settings, seat, betting, tick);
  // With an interval of 3 the first two calls stay silent and the third sends the message.
  const AutoStep third = autoSecond(settings, seat, betting, tick);
  EXPECT_TRUE(third.sendMessage);
  EXPECT_TRUE(third.bet);
  EXPECT_FALSE(
      autoSecond(settings, seat, {.bettingOpen = true, .running = true, .resultShown = true, .betPlaced = true}, tick)
          .bet);
  EXPECT_FALSE(autoSecond(settings, seat, {.bettingOpen = true, .running = true}, tick).bet)
      << "not while the last hands still turn";

  // Each seat fails one condition: VIP 9, a uid above the limit, or no rich seat. A uid equal to
  // the limit passes, as the seat above shows.
  for (const AutoSeat& barred :
       {AutoSeat{.onRichSeat = true, .vipLevel = 9, .uidLimit = 10},
        AutoSeat{.onRichSeat = true, .vipLevel = 10, .uid = 1'000'000'000, .uidLimit = 999'999'999},
        AutoSeat{.onRichSeat = false, .vipLevel = 10, .uidLimit = 10}}) {
    const AutoStep step = autoSecond(settings, barred, betting, tick);
    EXPECT_FALSE(step.bet || step.sendMessage || step.toastNoMessage);
  }
  settings.messageSet = false;
  // Puts the next call on the third second, when a message is due; with none set, a toast takes
  // its place.
  tick = 2;
  EXPECT_TRUE(autoSecond(settings, seat, betting, tick).toastNoMessage);
}

}  // namespace
}  // namespace hundred
