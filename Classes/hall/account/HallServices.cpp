#include "hall/account/HallServices.h"

namespace account {
namespace {

std::function<void(Achievement)>& counter() {
  static std::function<void(Achievement)> value;
  return value;
}

std::function<engine::Node*()>& redPacketMaker() {
  static std::function<engine::Node*()> value;
  return value;
}

}  // namespace

void setAchievementCounter(std::function<void(Achievement)> made) { counter() = std::move(made); }

void countAchievement(Achievement kind) {
  if (counter()) counter()(kind);
}

void setRedPacketPage(std::function<engine::Node*()> make) { redPacketMaker() = std::move(make); }
bool hasRedPacketPage() { return static_cast<bool>(redPacketMaker()); }
engine::Node* makeRedPacketPage() { return redPacketMaker() ? redPacketMaker()() : nullptr; }

}  // namespace account
