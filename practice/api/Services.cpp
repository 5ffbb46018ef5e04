/*
 * Looks up an endpoint's port; an id without one yields 0.
 */
#include "practice/api/Services.h"

namespace practice {

uint16_t Endpoints::socketPort(int id) const {
  auto found = sockets.find(id);
  return found == sockets.end() ? 0 : found->second;
}

}  // namespace practice
