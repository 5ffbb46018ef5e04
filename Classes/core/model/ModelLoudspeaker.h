#pragma once

#include <json/value.h>

#include <array>
#include <string>
#include <vector>

/// One slot of the loudspeaker ring.
struct LabaLine {
  std::string name;  // "name: " for a player, "系统: " for the system
  int sex = 0;
  int vlevel = 0;
  std::string message;
};

inline constexpr const char* kSystemSender = "系统: ";
inline constexpr const char* kWelcomeLine = "欢迎进入游戏,我们将竭诚为您服务,祝您游戏愉快~";

/// The loudspeaker connection's state and its ring of lines, which the bar and the world chat read.
struct ModelLoudspeaker {
  static constexpr int kRingSlots = 100;  // slot 100 beyond them holds the welcome line

  int labaHeartTime = 0;
  bool labaWarn1 = false;
  bool labaWarn2 = false;
  bool labaWarn3 = false;
  std::array<LabaLine, kRingSlots + 1> labaRing{};
  int labaCount = 0;  // lines written; the next goes to slot labaCount % 100
  int labaBarRead = 0;
  int labaBarTicks = 0;
  int worldChatRead = 0;
  int worldChatTicks = 0;
  bool worldChatOpen = false;
  bool marqueeTapBlocked = false;
  std::string chatInputText;  // the last text of the platform's text input
  int zjhChatTab = 0;         // remembered chat-panel tabs: 0 phrases, 1 faces, 2 record
  int nnChatTab = 0;
  int bullChatTab = 0;
  int lhdChatTab = 0;
  int redBlackChatTab = 0;
  int bulletChatOn = 1;  // chat lines fly over the table
};

/// Texts, sensitive words and the small values of the texts helpers.
struct ModelTexts {
  Json::Value texts;
  std::vector<std::string> sensitiveWords;
  std::string gameName;
  int gameNameCode = 0;
  int levelCount = 10;
  int netDelay = 0;
  int heartbeatMillis = 0;
};
