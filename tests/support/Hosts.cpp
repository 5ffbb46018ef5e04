/*
 * Resets the process-wide host manager in place: the object itself stays, and only what it
 * gathered is dropped.
 */
#include "tests/support/Hosts.h"

#include "net/hosts/RQ_NetWorkDataManager.h"

namespace harness {

void forgetHosts() {
  RQ_NetWorkDataManager* hosts = RQ_NetWorkDataManager::getInstance();
  hosts->currentHosts.clear();
  hosts->failedHosts.clear();
  hosts->pendingHosts.clear();
  hosts->endpoints.clear();
  hosts->loaded = false;
  hosts->idle = true;
}

}  // namespace harness
