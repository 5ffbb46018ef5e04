/*
 * Draws one label for each line of the model's chatRecord, from the top of the window downwards.
 * The lines are read once in init, so later ones appear only in a newly created overlay.
 */
#include "rooms/common/RQ_ChatRecord.h"

#include "RQ_MyGUI/base/PopUps.h"
#include "core/model/RQ_ZJHModel.h"
#include "engine/director/Director.h"
#include "engine/scene/Label.h"

namespace {

constexpr const char* kFont = "Thonburi";
constexpr float kFontSize = 30;
constexpr float kLeft = 10;
constexpr float kTopShift = 20;
constexpr float kLineStep = 40;
constexpr int kLineZ = 1000;

}  // namespace

RQ_ChatRecord* RQ_ChatRecord::startRoomChat(int, int) {
  return kit::startOnScene<RQ_ChatRecord>(kTag, 0, [] { return create(); });
}

void RQ_ChatRecord::stopRoomChat() { kit::stopOnScene<RQ_ChatRecord>(kTag); }

RQ_ChatRecord* RQ_ChatRecord::create() { return engine::createWith<RQ_ChatRecord>(); }

bool RQ_ChatRecord::init() {
  if (!engine::Layer::init()) return false;
  const float height = engine::Director::getInstance()->getWinSize().height;
  int i = 0;
  for (const std::string& line : RQ_ZJHModel::getInstance()->chatRecord) {
    engine::Label* label = engine::Label::createWithSystemFont(line, kFont, kFontSize);
    label->setTextColor({255, 255, 255, 255});
    label->setAnchorPoint({0.5f, 1.5f});
    const engine::Size size = label->getContentSize();
    // The anchor lies half a height above the label, so its top edge ends up at height -
    // size.height + 20 - 40 * i. A label 36 high has its top 16 below the window's edge, the next
    // one 56; the left edge is at 10 whatever the width.
    label->setPosition(kLeft + size.width / 2, height - size.height / 2 + kTopShift - kLineStep * i++);
    addChild(label, kLineZ);
  }
  return true;
}
