/*
 * Runs a window with four tabs on the left and one page area on the right. enterTab() does the
 * whole change: it repaints the buttons and the title, clears the old page and brings up the new
 * one. Two tabs fill the area with a node of their own, the other two have the model show a web
 * page. A web page is not among the area's nodes, so it is taken down through removeWebPage().
 */
#include "hall/settings/SetScene.h"

#include <array>
#include <string>

#include "RQ_MyGUI/Loading.h"
#include "RQ_MyGUI/base/PopUps.h"
#include "core/model/RQ_ZJHModel.h"
#include "engine/scene/SpriteFrameCache.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/ui/ImageView.h"
#include "hall/account/UserScene.h"
#include "hall/settings/HallWindowLevel.h"
#include "hall/settings/SetLayer.h"
#include "hall/settings/SettingRules.h"
#include "hall/settings/SettingsPopUp.h"
#include "services/bank/RQ_HongBaoShop.h"

namespace {

struct TabLook {
  const char* button;
  const char* title;  // the panel's title picture
};
// The position in this table is the tab number: enterTab() compares it with the chosen tab and
// also picks the title by it. Reordering the rows means changing the tab constants as well.
constexpr std::array<TabLook, 4> kTabs = {{
    {"setting_btn", "zjh_setting/nn_set_title.png"},
    {"hongbao_btn", "zjh_setting/hongbao_title.png"},
    {"bangzhu_btn", "zjh_setting/bangzhu_title.png"},
    {"guanyu_btn", "zjh_setting/guangyu_title.png"},
}};

constexpr const char* kChosenFrame = "setting_yellow_button.png";
constexpr const char* kOtherFrame = "setting_purple_button.png";
constexpr engine::Color3B kChosenInk{140, 88, 21};
constexpr engine::Color3B kOtherInk{79, 68, 130};
// Where the busy indicator stands while a web page loads over the right-hand area.
constexpr engine::Vec2 kPageLoadingAt{754, 360};
constexpr int kWindowZ = 0;

}  // namespace

SetScene* SetScene::startSettings() {
  return kit::startOnScene<SetScene>(kTag, kWindowZ, [] { return create(); });
}

void SetScene::stopSettings() { settings::stopPopUp<SetScene>(); }

SetScene* SetScene::create() { return engine::createWith<SetScene>(); }

bool SetScene::init() {
  engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(kSheet);
  if (!initOverLevel(kLayout, kHallWindowLevel)) return false;
  kit::setBackdropOpacity(root(), kHallWindowBackdrop);
  panel_ = widget("bgView");
  engine::Widget* tabs = widget(panel_, "left_root");
  // The first page is entered directly, because chooseTab() returns early when tab_ already holds
  // the tab asked for.
  tab_ = kSettingTab;
  enterTab(kSettingTab);
  kit::setText(tabs, "version", "版本:" + RQ_ZJHModel::getInstance()->versionName);
  onTap(panel_, "close", &SetScene::touchCloseEvent);
  onTap(tabs, "setting_btn", &SetScene::touchSettingTabEvent);
  onTap(tabs, "hongbao_btn", &SetScene::touchRedPacketTabEvent);
  onTap(tabs, "bangzhu_btn", &SetScene::touchHelpTabEvent);
  onTap(tabs, "guanyu_btn", &SetScene::touchAboutTabEvent);
  // The button is bound like the others and switched off afterwards. It loses its touch as well as
  // its visibility, so that the empty place does not react.
  if (!redPacketTabShown()) {
    if (engine::Widget* redPacket = widget(tabs, "hongbao_btn")) {
      redPacket->setVisible(false);
      redPacket->setTouchEnabled(false);
    }
  }
  popIn(panel_);
  return true;
}

// Not a plain question: a yes is written to the store, and the next opening passes it to the rule
// as shownBefore. A no leaves the store untouched.
bool SetScene::redPacketTabShown() {
  RQ_ZJHModel* model = RQ_ZJHModel::getInstance();
  engine::KeyValueStore& store = engine::KeyValueStore::shared();
  settings::RedPacketFacts facts{.shownBefore = store.getBool(kRedPacketShownKey, false),
                                 .giveOpen = model->giveOpen,
                                 .gold = model->money,
                                 .vipLevel = model->vlevel,
                                 .leastGold = model->tecMoney,
                                 .leastVip = model->tecVlevel,
                                 .phoneRule = model->tecCheckTel,
                                 .phoneBound = !model->telNo.empty()};
  if (!settings::redPacketShown(facts)) return false;
  store.setBool(kRedPacketShownKey, true);
  store.flush();
  return true;
}

void SetScene::chooseTab(int tab) {
  // A tap on the tab already open changes nothing, which keeps its page from being built or loaded
  // again.
  if (tab == tab_) return;
  tab_ = tab;
  enterTab(tab);
}

// With tab 2, for example, the third button turns yellow, the other three purple, and the title
// becomes bangzhu_title.png. A number outside the table paints all four purple, keeps the old
// title and leaves the page area empty.
void SetScene::enterTab(int tab) {
  engine::Widget* tabs = widget(panel_, "left_root");
  for (int i = 0; i < static_cast<int>(kTabs.size()); ++i) {
    bool chosen = i == tab;
    if (auto* button = widget<engine::ImageView>(tabs, kTabs[i].button)) {
      // The button pictures are sprite frames and not files, so their sheet has to be loaded
      // before the first call; init() therefore adds its sheet at the very start.
      button->loadTexture(chosen ? kChosenFrame : kOtherFrame, engine::ImageSource::Frame);
      if (engine::Widget* title = widget(button, "title")) title->setColor(chosen ? kChosenInk : kOtherInk);
    }
  }
  if (tab >= 0 && tab < static_cast<int>(kTabs.size())) {
    if (auto* title = widget<engine::ImageView>(panel_, "title")) title->loadTexture(kTabs[tab].title);
  }
  RQ_ZJHModel* model = RQ_ZJHModel::getInstance();
  // Done on every change, whichever tab was open, and ahead of the early return below, so an old
  // web page goes even if the layout has no page area.
  model->removeWebPage();
  engine::Widget* page = widget(panel_, "right_root");
  if (!page) return;
  // Clears the area before the new page is added; otherwise the pages would pile up on each other.
  page->removeAllNodes();
  switch (tab) {
    case kSettingTab:
      if (SetLayer* settings = SetLayer::create()) page->addNode(settings);
      break;
    case kRedPacketTab:
      if (engine::Node* redPacket = RQ_HongBaoShop::create()) page->addNode(redPacket);
      break;
    case kHelpTab:
      // The indicator is started before the page is requested, so it already stands while the page
      // loads.
      Loading::startLoading1AndBgAndPos("", false, kPageLoadingAt);
      model->showHelpInHtml();
      break;
    case kAboutTab:
      Loading::startLoading1AndBgAndPos("", false, kPageLoadingAt);
      model->showAboutInHtml();
      break;
    default: break;
  }
}

void SetScene::touchCloseEvent() { settings::closePopUp(this, panel_); }

void SetScene::onBack() {
  // Closing the window alone would not take the web page along, as it is not one of the window's
  // nodes.
  RQ_ZJHModel::getInstance()->removeWebPage();
  stopSettings();
}

void SetScene::touchAccountEvent() {
  kit::playClick();
  // Goes through onBack() rather than stopSettings(), so that an open web page is gone before the
  // user centre appears.
  onBack();
  UserScene::open(UserScene::kProfileTab);
}
