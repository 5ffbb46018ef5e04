#pragma once

#include <json/value.h>

#include "practice/api/Services.h"

/// The API's actions, one function each; the dispatcher's table says how each is signed.
namespace practice::actions {

Json::Value gainNewHost(const Call& call, Services& services);
Json::Value login(const Call& call, Services& services);
Json::Value gameConfig(const Call& call, Services& services);
Json::Value venueList(const Call& call, Services& services);
Json::Value goodsList(const Call& call, Services& services);
Json::Value rankList(const Call& call, Services& services);
Json::Value modifyImage(const Call& call, Services& services);

}  // namespace practice::actions
