#include "net/http/CCHttpPacket.h"

#include "engine/base/Json.h"

void CCHttpPacket::end() { paramText = engine::compactJson(paramValue); }

int CCHttpPacket::parse() {
  respValue = Json::Value();
  auto parsed = engine::parseJson(respText);
  if (!parsed) return -1;
  respValue = std::move(*parsed);
  return 0;
}

bool CCHttpPacket::resultIsOK() const { return engine::JsonView(respValue)["ret"].asInt64() == 0; }
