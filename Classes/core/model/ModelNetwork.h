#pragma once

#include <string>

/// Hosts, versions, channel and the outside login.
struct ModelNetwork {
  std::string webHost;   // API host in use; base of every web page
  int httpTimeout = 30;  // seconds for one HTTP transfer
  std::string versionName;
  int versionCode = 0;
  int loginType = -1;  // outside-login type
  bool outsideLoginOk = false;
  std::string outsideToken;
  std::string outsideAccessToken;  // sent with pay orders
  std::string lastPayRequest;      // URL of the last pay order
  int batteryTemp = -1;
  bool batteryReported = false;
  bool labaConnStarted = false;
};

/// The channel ids. The Java side gives the first two at set-up; "game_config.xml" overwrites all three at start.
struct ModelChannel {
  std::string channelId;
  std::string subChannelId;
  std::string channelName;
};
