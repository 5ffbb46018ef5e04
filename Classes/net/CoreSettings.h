#pragma once

#include <atomic>

namespace net {

/// The settings that the socket layer takes from the application core. The model writes them when it is set up
/// and when its configuration arrives; until the model exists they keep these start values.
struct CoreSettings {
  /// The model's `tcpTimeout`: seconds for one connect attempt. The request threads read it, hence atomic; 0 or
  /// less stands for the built-in 10 s.
  std::atomic<int> tcpTimeout{0};
};

/// The process's one set.
CoreSettings& coreSettings();

}  // namespace net
