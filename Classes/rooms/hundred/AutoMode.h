#pragma once

#include <cstdint>
#include <optional>
#include <string>

/// The automatic mode of a rich seat: a chat line every so many seconds and one bet on the first area each round,
/// for high-VIP players. Hidden chat commands set it up; any player may type them, only the mode checks who may use
/// it.
namespace hundred {

struct AutoSettings {
  bool on = false;
  int interval = 60;  // seconds between chat lines
  std::string message = "请输入默认广告内容";
  bool messageSet = false;
  int64_t amount = 100;  // the automatic bet
};

/// What a typed chat line does. A command closes the chat panel; "@setadmsg" also stores what follows it and sends
/// that on as the line.
struct TypedLine {
  bool command = false;          // the panel closes and nothing is sent
  std::optional<int64_t> toast;  // the interval or amount taken, when its command toasts it
  std::string line;              // what goes on to the chat checks when it is no command
};

/// Which numbers the interval and amount commands take, and which of the two toasts what it took. The chat panels
/// take an amount above 9 and toast it; the red-black room's old chat window wants 100 or more and toasts the
/// interval instead.
struct CommandRules {
  int64_t shortestInterval = 10;  // an interval must be above this
  bool toastsInterval = false;
  int64_t smallestAmount = 9;  // an amount must be above this
  bool toastsAmount = true;
};
inline constexpr CommandRules kPanelCommands{};
inline constexpr CommandRules kOldWindowCommands{.toastsInterval = true, .smallestAmount = 99, .toastsAmount = false};

TypedLine readTypedLine(const std::string& text, AutoSettings& settings, const CommandRules& rules = kPanelCommands);

/// Who may run the automatic mode: a rich seat, VIP 10 or more, and a uid no higher than the room allows.
struct AutoSeat {
  bool onRichSeat = false;
  int vipLevel = 0;
  int64_t uid = 0;
  int64_t uidLimit = 0;
};

struct AutoRound {
  bool bettingOpen = false;
  bool running = false;
  bool resultShown = false;
  bool betPlaced = false;  // the automatic bet of this round went out
};

struct AutoStep {
  bool sendMessage = false;
  bool toastNoMessage = false;  // the interval came round without a message set
  bool bet = false;
};

/// One second of the automatic mode; `tick` counts the seconds since the last chat line.
AutoStep autoSecond(const AutoSettings& settings, const AutoSeat& seat, const AutoRound& round, int& tick);

}  // namespace hundred
