#pragma once

#include <functional>

#include "core/model/ModelNetwork.h"
#include "engine/network/HttpClient.h"

namespace agent_links {

/// The model's fields that the agent reads, under the model's names, and its reply handler.
struct ModelStandIn : ModelNetwork {
  bool inRoom = false;
  int uid = 0;
  std::function<void(const engine::HttpResponse&)> replies;
};
ModelStandIn& model();

}  // namespace agent_links
