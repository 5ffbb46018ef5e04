#include "core/model/CacheEnvelope.h"

#include "core/util/MD5.h"
#include "core/util/Utils.h"
#include "engine/base/Json.h"

namespace core {

namespace {

std::string digest(const std::string& text) {
  std::string out;
  MD5::MD5Str(text, out);
  return out;
}

}  // namespace

std::string sealCache(const std::string& text) {
  Json::Value envelope(Json::objectValue);
  envelope["cnt"] =
      Utils::base64_encode(reinterpret_cast<const unsigned char*>(text.data()), static_cast<unsigned>(text.size()));
  envelope["flag"] = digest(text);
  return engine::styledJson(envelope);
}

std::optional<std::string> openCache(std::string_view fileText) {
  if (fileText.empty()) return std::nullopt;
  auto envelope = engine::parseJson(fileText);
  if (!envelope) return std::nullopt;
  engine::JsonView view(*envelope);
  // What the envelopes hold (the world replies and the host list) is no secret of the player's.
  std::string encoded = view["cnt"].asString();
  std::string flag = view["flag"].asString();
  Utils::log("the file cache encodeStr is %d__%s__%s", static_cast<int>(encoded.size()), encoded.c_str(), flag.c_str());
  std::string text = Utils::base64_decode(encoded);
  Utils::log("the file cache decodeStr is %d__%s__%s", static_cast<int>(text.size()), text.c_str(), flag.c_str());
  Utils::log("the file md5__%s_____%s", digest(text).c_str(), flag.c_str());
  if (text.empty() || digest(text) != flag) return std::nullopt;
  Utils::log("the file cache is right");
  return text;
}

}  // namespace core
