#pragma once

#include <atomic>

namespace net {

/// The settings that the socket layer takes from the application core, which writes them when its configuration
/// arrives. They start at the model's start values.
struct CoreSettings {
  /// The model's `tcpTimeout`: seconds for one connect attempt. The request threads read it, hence atomic; 0 or
  /// less stands for 10 s.
  std::atomic<int> tcpTimeout{5};
};

/// The process's one set.
CoreSettings& coreSettings();

}  // namespace net
