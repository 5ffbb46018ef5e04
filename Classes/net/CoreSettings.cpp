#include "net/CoreSettings.h"

namespace net {

CoreSettings& coreSettings() {
  static CoreSettings settings;
  return settings;
}

}  // namespace net
