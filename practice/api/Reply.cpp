#include "practice/api/Reply.h"

namespace practice {

Json::Value reply(Ret ret, const std::string& desc, Json::Value data) {
  Json::Value root(Json::objectValue);
  root["ret"] = static_cast<int>(ret);
  root["desc"] = desc;
  root["data"] = std::move(data);
  return root;
}

}  // namespace practice
