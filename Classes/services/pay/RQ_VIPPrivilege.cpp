/*
 * Scales its panel up from nothing and, once that has finished, builds one row for each VIP level
 * of the cached reply. The rows are clones of the layout's "item", which itself stays hidden as
 * the pattern. The picture sheet with the badges is loaded in init because the rows fetch their
 * badges from it by frame name.
 */
#include "services/pay/RQ_VIPPrivilege.h"

#include <cstdio>

#include "RQ_MyGUI/base/PopUps.h"
#include "core/model/RQ_ZJHModel.h"
#include "core/model/ReplyCodes.h"
#include "engine/action/Actions.h"
#include "engine/scene/SpriteFrameCache.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ListView.h"
#include "net/http/RequestCatalogue.h"
#include "services/common/CachedReplies.h"

namespace {

constexpr float kPopSeconds = 0.2f;
// Positions within a level's entry, which is an array and not an object with named fields.
enum VipColumn { kBankCapacity = 2, kRelief = 3 };

}  // namespace

RQ_VIPPrivilege* RQ_VIPPrivilege::start() {
  return kit::startOnScene<RQ_VIPPrivilege>(kTag, kZ, [] { return engine::createWith<RQ_VIPPrivilege>(); });
}

void RQ_VIPPrivilege::stop() {
  // The model's web page is removed only when this pop-up is really open, so a stray call does not
  // take away a page shown elsewhere.
  if (!kit::findOnScene<RQ_VIPPrivilege>(kTag)) return;
  RQ_ZJHModel::getInstance()->removeWebPage();
  kit::stopOnScene<RQ_VIPPrivilege>(kTag);
}

bool RQ_VIPPrivilege::init() {
  auto* frames = engine::SpriteFrameCache::getInstance();
  frames->addSpriteFramesWithFile("zjh_comm/niuniu_common.plist");
  if (!initOverLevel(kLayout, kWidgetLevel)) return false;
  frames->addSpriteFramesWithFile("zjh_comm/game_vip_big.plist");
  root()->setTouchEnabled(true);
  panel_ = widget("bgView");
  onTap(panel_, "close", &RQ_VIPPrivilege::closeButton);
  if (engine::Widget* item = widget(panel_, "item")) item->setVisible(false);
  if (panel_) {
    panel_->setScale(0);
    // The list is filled from the end of the sequence, so the cloning does not disturb the
    // animation.
    panel_->runAction(engine::Sequence::create(
        engine::EaseBackOut::create(engine::ScaleTo::create(kPopSeconds, 1)),
        engine::CallFunc::create(engine::Callback<void()>(this, &RQ_VIPPrivilege::showVipList))));
  }
  return true;
}

void RQ_VIPPrivilege::showVipList() {
  engine::JsonView reply = services::cachedReply(requests::kVipList.code);
  // A missing or refused reply leaves the list without new rows; the panel stays open and can be
  // closed as usual.
  if (reply["ret"].asInt() != kRetOk || reply.isNull()) return;
  auto* list = engine::seekWidgetByName<engine::ListView>(panel_, "listview");
  engine::Widget* model = widget(panel_, "item");
  if (!list || !model) return;
  list->removeAllItems();
  list->setClippingEnabled(true);
  engine::JsonView levels = reply["data"]["vip"];
  for (unsigned i = 0; i < levels.size(); ++i) {
    engine::JsonView level = levels[static_cast<int>(i)];
    engine::Widget* row = model->clone();
    // The clone inherits the hidden state of its pattern.
    row->setVisible(true);
    char picture[32];
    // Levels start at 1 and the array at 0: entry 0 gets "vip_big_1.png".
    std::snprintf(picture, sizeof picture, "vip_big_%u.png", i + 1);
    if (auto* badge = engine::seekWidgetByName<engine::ImageView>(row, "vip")) {
      badge->loadTexture(picture, engine::ImageSource::Frame);
    }
    kit::setText(row, "desc",
                 "保险箱容量" + level[kBankCapacity].asString() + "，VIP标识，破产救济" + level[kRelief].asString());
    list->pushBackCustomItem(row);
  }
}

void RQ_VIPPrivilege::closeButton() { shrinkThen<RQ_VIPPrivilege>(panel_, &RQ_VIPPrivilege::keyBackClicked); }
