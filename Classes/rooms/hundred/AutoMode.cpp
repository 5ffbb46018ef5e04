/*
 * Reads the typed commands that set up the automatic mode and decides, once a second, what that
 * mode does. `readTypedLine` writes the settings and tells the caller what to do with the line;
 * `autoSecond` reads those settings later and returns a step for the caller to carry out. Neither
 * function sends or bets itself.
 */
#include "rooms/hundred/AutoMode.h"

#include <cctype>

namespace hundred {
namespace {

constexpr int kMinVip = 10;

// The number that follows a command: blanks skipped, an optional sign, digits up to the first other character.
int64_t numberAfter(const std::string& text, std::size_t from) {
  std::size_t at = from;
  while (at < text.size() && std::isspace(static_cast<unsigned char>(text[at]))) ++at;
  bool negative = false;
  if (at < text.size() && (text[at] == '+' || text[at] == '-')) negative = text[at++] == '-';
  int64_t number = 0;
  // Reading stops once the number reaches 10^12, so it stays below 10^13 and cannot overflow; the
  // callers refuse anything above INT32_MAX anyway.
  for (; at < text.size() && std::isdigit(static_cast<unsigned char>(text[at])) && number < 1'000'000'000'000; ++at) {
    number = number * 10 + (text[at] - '0');
  }
  return negative ? -number : number;
}

}  // namespace

TypedLine readTypedLine(const std::string& text, AutoSettings& settings, const CommandRules& rules) {
  static const std::string kOn = "@setadon", kOff = "@setadoff", kInterval = "@setadts", kAmount = "@setadcoin",
                           kMessage = "@setadmsg";
  TypedLine typed;
  // On and off must be the whole line, while the other commands are found anywhere in it, and text
  // before them is ignored.
  if (text == kOn || text == kOff) {
    settings.on = text == kOn;
    typed.command = true;
  } else if (const auto atInterval = text.find(kInterval); atInterval != std::string::npos) {
    const int64_t seconds = numberAfter(text, atInterval + kInterval.size());
    // A number out of range leaves the old interval and gives no toast, yet the line still counts
    // as a command. With the default rules 10 is refused and 11 is taken.
    if (seconds > rules.shortestInterval && seconds <= INT32_MAX) {
      settings.interval = static_cast<int>(seconds);
      if (rules.toastsInterval) typed.toast = seconds;
    }
    typed.command = true;
  } else if (const auto atAmount = text.find(kAmount); atAmount != std::string::npos) {
    const int64_t amount = numberAfter(text, atAmount + kAmount.size());
    if (amount > rules.smallestAmount && amount <= INT32_MAX) {
      settings.amount = amount;
      if (rules.toastsAmount) typed.toast = amount;
    }
    typed.command = true;
  } else if (const auto atMessage = text.find(kMessage); atMessage != std::string::npos) {
    // `command` stays false here, so the stored text also goes out as this line's chat.
    settings.message = text.substr(atMessage + kMessage.size());
    settings.messageSet = true;
    typed.line = settings.message;
  } else {
    typed.line = text;
  }
  return typed;
}

AutoStep autoSecond(const AutoSettings& settings, const AutoSeat& seat, const AutoRound& round, int& tick) {
  AutoStep step;
  // Returning before the count means `tick` pauses, rather than resets, while the mode is off or
  // the seat does not qualify.
  if (!seat.onRichSeat || seat.vipLevel < kMinVip || seat.uid > seat.uidLimit || !settings.on) return step;
  // Comparing with >= lets a shortened interval work at once: at tick 40, a change from 60 to 20
  // fires on the next second.
  if (++tick >= settings.interval) {
    tick = 0;
    step.sendMessage = settings.messageSet;
    step.toastNoMessage = !settings.messageSet;
  }
  // The bet does not depend on the tick. The caller has to set `betPlaced` once it goes out, or
  // the next second asks for it again.
  step.bet = round.bettingOpen && round.running && round.resultShown && !round.betPlaced;
  return step;
}

}  // namespace hundred
