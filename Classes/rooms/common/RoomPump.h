#pragma once

#include <json/value.h>

#include "engine/base/Callback.h"

class JPacket;

/// The game-room connection as every room scene runs it once the table loader has handed it over: at most one
/// event a frame, a room login on every connect, the resync after a return from the background, the server's
/// heartbeat answered and watched against the four thresholds of the model, reconnects to the same host and then
/// to the next ones, and the alert that asks whether to go on when none is left. The rooms differ only in the rows
/// of `PumpRules`.
namespace rooms {

struct PumpRules {
  /// The room answers the server's heartbeat (cmd -1) and leaves, after three warnings, when it stops.
  bool watchesHeartbeat = true;
  /// After the background the queued events are dropped and the table asked for again.
  bool resyncs = true;
  /// Response kinds 3 and -1 also count as a lost connection, besides 1 and 6.
  bool moreFailureKinds = false;
  /// The alert when no host is left.
  const char* hostsGone = "网络发生异常，是否重试？";
};

inline constexpr PumpRules kZjhPump{.hostsGone = "网络异常，确认是否重新连接"};
inline constexpr PumpRules kNiuNiuPump{.watchesHeartbeat = false, .moreFailureKinds = true};
inline constexpr PumpRules kHundredPump{.moreFailureKinds = true};
inline constexpr PumpRules kPplPump{.watchesHeartbeat = false, .resyncs = false, .moreFailureKinds = true};

/// What the pump asks of its room scene.
class PumpOwner {
 public:
  virtual ~PumpOwner() = default;
  /// The room login, on every connected event.
  virtual void loginGame() = 0;
  /// One message, parsed.
  virtual void handler_cmd(JPacket& packet) = 0;
  /// Asks the server for the table again.
  virtual void resync() = 0;
  /// The way out when the connection is given up: silence past the last threshold, or the alert refused.
  virtual void giveUp() = 0;
  /// Schedules the per-frame `updateGame` again, or unschedules it.
  virtual void setPolling(bool polling) = 0;
  /// Who hears the reconnect alert's result; it hands it to `alertResult`.
  virtual engine::Callback<void(int)> reconnectAlertResult() = 0;
  /// Before the watchdog's reconnects.
  virtual void beforeWatchdogReconnect() {}
};

class RoomPump {
 public:
  static constexpr const char* kReconnecting = "网络异常，正在为您重新连接~";

  RoomPump(const PumpRules& rules, PumpOwner& owner) : rules_(rules), owner_(owner) {}

  /// `updateGame`'s work for one frame.
  void frame();
  /// The server's heartbeat: the time is taken, the warnings re-armed and the next failure reconnects in place.
  void heartbeat();
  /// The silence check, on every frame without an event.
  void watchdog();
  /// 1: the connection failed or dropped, so reconnect; anything else gives up.
  void netError(int kind);
  /// The reconnect alert's result: 1 reconnects with a fresh host list, anything else gives up.
  void alertResult(int result);

  /// While paused nothing is read and nothing watched; the resync still runs.
  void setPaused(bool paused);
  bool paused() const { return paused_; }
  /// Sets the three warnings again, as every heartbeat and a room's table reset do; those of thresholds already
  /// passed since the last heartbeat stay spent.
  void rearm();
  /// Reading goes on after a stop: a running watchdog starts afresh, since nothing could be heard meanwhile.
  void readingResumed();
  int reconnectCount() const { return reconnects_; }

  /// Sends a message on the room connection.
  static void send(const Json::Value& message);

 private:
  void reconnect(int hostMode);

  const PumpRules& rules_;
  PumpOwner& owner_;
  int reconnects_ = 0;
  bool warn_[3] = {true, true, true};
  bool paused_ = false;
};

}  // namespace rooms
