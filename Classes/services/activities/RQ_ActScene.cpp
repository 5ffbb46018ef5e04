/*
 * Runs the activity window from its pop-up animation to its closing. init loads the layout and
 * starts the animation, whose end calls initView to build the tabs from the stored activity list
 * reply and enter the first one. From then on each change of tab goes through enterTab, which
 * keeps current_, the tab colours and the web page in step. onBack undoes what init set up outside
 * the window.
 */
#include "services/activities/RQ_ActScene.h"

#include "RQ_MyGUI/Loading.h"
#include "RQ_MyGUI/base/Bind.h"
#include "core/model/RQ_ZJHModel.h"
#include "engine/action/Actions.h"
#include "engine/scene/SpriteFrameCache.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"
#include "net/http/CCHttpAgent.h"
#include "net/http/RequestCatalogue.h"
#include "services/activities/ActivityTabs.h"
#include "services/social/Backdrop.h"

namespace {

constexpr const char* kSheet = "zjh_comm/niuniu_common.plist";
constexpr float kPopSeconds = 0.2f;
constexpr engine::Vec2 kBusyAt{754, 360};

struct TabLook {
  engine::Color4B title;
  const char* background;
  bool flag;
};
constexpr TabLook kCurrentTab{{140, 88, 21, 255}, "setting_yellow_button.png", true};
constexpr TabLook kOtherTab{{79, 68, 130, 255}, "setting_purple_button.png", false};

engine::JsonView activityList() {
  // Static, so that a view of the empty value stays good after the return.
  static const Json::Value none;
  const CCHttpPacket* slot = CCHttpAgent::getInstance()->packetOf(requests::kActList.code);
  return slot ? engine::JsonView(slot->respValue)["data"]["list"] : engine::JsonView(none);
}

}  // namespace

RQ_ActScene* RQ_ActScene::create() { return engine::createWith<RQ_ActScene>(); }

bool RQ_ActScene::init() {
  engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(kSheet);
  if (!initOverLevel(kLayout, kWidgetLevel)) return false;
  // Set only after the layout has loaded, so a failed init does not leave the flag on; onBack
  // clears it.
  RQ_ZJHModel::getInstance()->activityPageOpen = true;
  social::dimBackdrop(root(), kit::kBackdropOpacity);
  root()->setTouchEnabled(true);
  panel_ = widget("bgView");
  if (panel_) {
    panel_->setScale(0);
    // The tabs and the close button are bound only when the animation has ended, so they do not
    // react while the panel is still growing.
    panel_->runAction(engine::Sequence::create(
        engine::EaseBackOut::create(engine::ScaleTo::create(kPopSeconds, 1)),
        engine::CallFunc::create(engine::Callback<void()>(this, [](RQ_ActScene* centre) { centre->initView(); }))));
  }
  Loading::startLoading1AndBgAndPos("", false, kBusyAt);
  return true;
}

void RQ_ActScene::initView() {
  onTap(panel_, "close", &RQ_ActScene::touchCloseEvent, kit::Click::Silent);
  engine::Widget* left = widget(panel_, "left_root");
  auto* list = widget<engine::ListView>(left, "listview");
  engine::Widget* model = widget(left, "moban");
  if (list && model) {
    list->setClippingEnabled(true);
    list->setInertiaScrollEnabled(true);
    const engine::JsonView entries = activityList();
    // An entry marked by the server beats current_, which serves only as the fallback.
    current_ = activities::selectedTab(entries, current_);
    for (unsigned i = 0; i < entries.size(); ++i) {
      engine::Widget* tab = model->clone();
      tab->setVisible(true);
      kit::setText(tab, "title", entries[static_cast<int>(i)]["title"].asString());
      showLook(tab, static_cast<int>(i) == current_);
      // The tag is the entry's index in the list; enterTab and touchTabEvent compare it with
      // current_, so it must follow the list order.
      tab->setTag(static_cast<int>(i));
      kit::onTap(tab, this, &RQ_ActScene::touchTabEvent, kit::Click::Silent);
      list->insertCustomItem(tab, i);
    }
  }
  enterTab(current_);
}

void RQ_ActScene::showLook(engine::Widget* tab, bool current) const {
  const TabLook& look = current ? kCurrentTab : kOtherTab;
  if (auto* title = kit::widget<engine::Text>(tab, "title")) title->setTextColor(look.title);
  if (auto* background = kit::widget<engine::ImageView>(tab, "bg")) {
    background->loadTexture(look.background, engine::ImageSource::Frame);
  }
  if (engine::Widget* flag = kit::widget(tab, "flag")) flag->setVisible(look.flag);
}

void RQ_ActScene::enterTabByActId(int actId) {
  const int tab = activities::tabOfActivity(activityList(), actId);
  // An id that is not in the list leaves the present tab and its page alone.
  if (tab >= 0) enterTab(tab);
}

void RQ_ActScene::enterTab(int index) {
  // The old page goes first, so it cannot stay up beside the newly marked tab.
  RQ_ZJHModel::getInstance()->removeWebPage();
  current_ = index;
  if (auto* list = widget<engine::ListView>(widget(panel_, "left_root"), "listview")) {
    for (engine::Widget* tab : list->getItems()) showLook(tab, tab->getTag() == index);
  }
  const int id = activityList()[index]["id"].asInt();
  if (id != 0) CCHttpAgent::getInstance()->doActivityShown(id);
}

void RQ_ActScene::touchTabEvent(engine::Widget* tab) {
  kit::playClick();
  // A tap on the tab already shown must not reach enterTab, which would remove its page and report
  // the activity as shown again.
  if (!tab || tab->getTag() == current_) return;
  enterTab(tab->getTag());
}

void RQ_ActScene::touchCloseEvent() {
  kit::playClick();
  RQ_ZJHModel::getInstance()->removeWebPage();
  shrinkThen<RQ_ActScene>(panel_, &RQ_ActScene::keyBackClicked);
}

void RQ_ActScene::onBack() {
  RQ_ZJHModel* model = RQ_ZJHModel::getInstance();
  // Repeated here because closing need not start at touchCloseEvent, which removes the page before
  // the panel shrinks.
  model->removeWebPage();
  Loading::stopLoading1();
  model->activityPageOpen = false;
  close();
}
