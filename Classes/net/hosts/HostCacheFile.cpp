#include "net/hosts/HostCacheFile.h"

#include "core/util/MD5.h"
#include "core/util/Utils.h"
#include "engine/base/Json.h"

namespace host_cache {

namespace {
std::string digest(const std::string& text) {
  std::string out;
  MD5::MD5Str(text, out);
  return out;
}
}  // namespace

std::string seal(const std::string& text) {
  Json::Value envelope(Json::objectValue);
  envelope["cnt"] =
      Utils::base64_encode(reinterpret_cast<const unsigned char*>(text.data()), static_cast<unsigned>(text.size()));
  envelope["flag"] = digest(text);
  return engine::styledJson(envelope);
}

std::optional<std::string> open(std::string_view fileText) {
  auto envelope = engine::parseJson(fileText);
  if (!envelope) return std::nullopt;
  engine::JsonView view(*envelope);
  std::string text = Utils::base64_decode(view["cnt"].asString());
  if (text.empty() || digest(text) != view["flag"].asString()) return std::nullopt;
  return text;
}

}  // namespace host_cache
