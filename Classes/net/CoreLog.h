#pragma once

#include <functional>
#include <string_view>

namespace net {

/// The application core's diagnostic log (`Utils::log`), which shows lines only when "log_debug" is on. The core
/// sets the sink; until then lines are dropped, as with the switch off. Safe from any thread.
[[gnu::format(printf, 1, 2)]] void coreLog(const char* format, ...);
/// An empty function drops lines again.
void setCoreLogSink(std::function<void(std::string_view)> sink);

}  // namespace net
