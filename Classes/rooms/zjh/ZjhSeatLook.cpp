#include "rooms/zjh/ZjhSeatLook.h"

#include <vector>

#include "core/util/Utils.h"
#include "engine/scene/Sprite.h"

namespace zjh {
namespace {

constexpr int kHeadTag = 90;
constexpr int kNameBudget = 5;
constexpr int kOwnNameBudget = 6;
constexpr int kMaleHeads[] = {1, 5, 3, 6};
constexpr int kFemaleHeads[] = {2, 4};

/// The built-in heads stand for the pictures named "gg_N" and "mm_N"; any other name is chosen by sex and user id.
std::string headPicture(int uid, const std::string& avatar, int sex) {
  const bool female = avatar.rfind("mm_", 0) == 0 || (avatar.rfind("gg_", 0) != 0 && sex == 2);
  int number = uid;
  if (avatar.size() > 3 && (avatar[0] == 'g' || avatar[0] == 'm')) number = std::atoi(avatar.c_str() + 3);
  const int head =
      female ? kFemaleHeads[static_cast<unsigned>(number) % 2] : kMaleHeads[static_cast<unsigned>(number) % 4];
  return "Common/head/head_" + std::to_string(head) + ".png";
}

}  // namespace

void showHead(engine::Widget* head, int uid, const std::string& avatar, int sex, float size) {
  head->removeNodeByTag(kHeadTag);
  head->setOpacity(0);
  engine::Sprite* picture = engine::Sprite::create(headPicture(uid, avatar, sex));
  if (!picture) return;
  const engine::Size own = picture->getContentSize();
  if (own.width > 0) picture->setScale(size / own.width);
  picture->setAnchorPoint({0.5f, 0.5f});
  picture->setPosition(head->getContentSize().width / 2, head->getContentSize().height / 2);
  head->addNode(picture, 0, kHeadTag);
}

std::string seatName(const std::string& name, bool own) {
  std::vector<char> out(name.size() + 3, '\0');
  Utils::parseName(own ? kOwnNameBudget : kNameBudget, out.data(), name.c_str());
  return out.data();
}

}  // namespace zjh
