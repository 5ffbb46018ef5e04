#include "net/socket/JPacket.h"

#include <algorithm>
#include <iterator>
#include <string_view>

#include "core/util/Utils.h"
#include "engine/base/Json.h"
#include "net/socket/Scramble.h"

namespace {

// Members whose values never reach a log line, at any depth of a message.
bool secretMember(const std::string& name) {
  static constexpr std::string_view kSecrets[] = {"skey", "sid",   "password",     "passwd",
                                                  "pwd",  "token", "access_token", "sign"};
  return std::find(std::begin(kSecrets), std::end(kSecrets), name) != std::end(kSecrets);
}

Json::Value withoutSecrets(const Json::Value& value) {
  Json::Value copy = value;
  if (copy.isObject()) {
    for (const std::string& name : copy.getMemberNames()) {
      copy[name] = secretMember(name) ? Json::Value("***") : withoutSecrets(value[name]);
    }
  } else if (copy.isArray()) {
    for (Json::ArrayIndex i = 0; i < copy.size(); ++i) copy[i] = withoutSecrets(value[i]);
  }
  return copy;
}

}  // namespace

void JPacket::end() {
  std::string body = engine::styledJson(value_);
  xorfunc(body);
  bodyLength_ = static_cast<int>(body.size());
  const auto length = static_cast<uint32_t>(body.size());
  wire_.clear();
  for (int shift = 0; shift < 32; shift += 8) wire_.push_back(static_cast<char>(length >> shift & 0xff));
  wire_ += body;
}

int JPacket::parse(std::string& body) {
  xorfunc(body);
  return parse1(body);
}

int JPacket::parse1(std::string& text) {
  std::optional<Json::Value> message = engine::parseJson(text);
  if (!message) return -1;
  value_ = std::move(*message);
  Utils::log("recvDataStyled: [%s]\n", engine::styledJson(withoutSecrets(value_)).c_str());
  return 0;
}

void JPacket::end1() { wire_ = engine::styledJson(value_); }

int JPacket::sefe_check() {
  engine::JsonView cmd = engine::JsonView(value_)["cmd"];
  return cmd.isNumber() ? cmd.asInt() : -2;
}
