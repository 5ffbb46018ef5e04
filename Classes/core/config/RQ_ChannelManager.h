#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/scene/Node.h"

/// Feature bits of "function_switch"; no feature tests them yet.
enum function_switch : uint64_t {
  kFeature0 = 2,
  kFeature1 = 4,
  kFeature2 = 8,
  kFeature3 = 16,
};

/// The channel ids that the model takes from "game_config.xml".
struct ChannelIds {
  std::string channelId;     // "channel"
  std::string subChannelId;  // "channel_sub"
  std::string channelName;   // "channel_name"
};

/// The switches of "game_config.xml" as typed fields, read by the rest of the program directly. A key that is
/// missing or empty reads as false, 0 or "". Made on first use, at launch, and kept for the process.
class RQ_ChannelManager : public engine::Node {
 public:
  static RQ_ChannelManager* getInstance();

  /// Reads the switches again; stored string values never change, so only keys missing before can differ.
  virtual bool init();
  /// Takes the channel name into `channel` and gives the ids that the model copies.
  ChannelIds initChannelConfig();
  /// 1 when `name` is the current channel.
  int isEqualNowChannel(std::string_view name) const;
  /// 1 when the feature mask has a bit of `bit`.
  int checkOpen(function_switch bit) const;

  /// Whether `Utils::log` prints; safe to ask from any thread once the manager exists.
  static bool loggingOn();

  bool payDebug = false;       // "pay_debug"
  bool logDebug = false;       // "log_debug"
  int reviewSwitch = 0;        // "ios_check_open": 1 review mode
  int hallKind = 0;            // "hall_ui_type": 0 the halls of this build
  bool outsideLogin = false;   // "third_login"
  bool outsideLogout = false;  // "third_logout"
  int realCertifVar = 0;       // "real_certif_var"
  uint64_t featureMask = 0;    // "function_switch"
  std::string channel;         // "channel"

 protected:
  RQ_ChannelManager() = default;
  ~RQ_ChannelManager() override = default;
};

namespace core {
/// Whether `name` is the current channel.
bool onChannel(std::string_view name);
}  // namespace core

/// The reading rules of the switches, for any text of "game_config.xml" (null counts as absent).
namespace core::switches {
/// True only for the exact text "true".
bool readBool(const char* text);
/// The leading decimal integer, 0 without digits.
int readInt(const char* text);
/// Base 2, leftmost character the highest bit; the number ends at the first other character. A value past
/// 32 bits reads as 0.
uint64_t readMask(const char* text);
}  // namespace core::switches
