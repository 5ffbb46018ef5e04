/*
 * Works out what the lottery button shows and puts it on the button, and swaps the title pictures
 * of the bet areas. lotteryButtonLook turns the lottery's state into a plain LotteryButtonLook
 * without touching a widget, and updateShiShiCaiView copies that look onto the button. init goes
 * through the base first and then sets up the lottery and shop buttons from the model's switches;
 * addShiShiCaiAnim dresses the lottery button only when its switch is 1.
 */
#include "rooms/hundred/RQ_PkRoomAction.h"

#include <cstdio>

#include "RQ_MyGUI/base/Bind.h"
#include "core/model/RQ_ZJHModel.h"
#include "engine/armature/ArmatureDataManager.h"
#include "engine/scene/SpriteFrameCache.h"
#include "engine/ui/ImageView.h"
#include "sidegames/lottery/LotteryCardTypes.h"
#include "sidegames/lottery/RQ_LotteryDataManager.h"

namespace hundred::red_black {

// Minutes are not wrapped into hours: 125 gives "02:05" and 3600 gives "60:00".
std::string lotteryClock(int countdown) {
  auto two = [](int n) {
    char text[16];
    std::snprintf(text, sizeof text, n <= 9 ? "0%d" : "%d", n);
    return std::string(text);
  };
  return two(countdown / 60) + ":" + two(countdown % 60);
}

LotteryButtonLook lotteryButtonLook(bool loggedIn, bool roundKnown, int state, int countdown, int lastType) {
  constexpr int kSettling = 0;
  LotteryButtonLook look;
  if (!loggedIn || !roundKnown) {
    look.jackpotLabel = true;
    // Logged out, labelShown stays unset, so the label keeps whatever visibility it had.
    if (loggedIn) look.labelShown = true;
    return look;
  }
  // Settling is tested before the countdown, so a countdown of 0 while settling shows the last
  // drawn type and not the drawing picture.
  if (state == kSettling) {
    look.labelShown = false;
    look.typeShown = true;
    look.typeFrame = std::string(lottery::cardTypeIcon(lastType));
    return look;
  }
  if (countdown == 0) {
    look.labelShown = false;
    look.typeShown = true;
    look.typeFrame = std::string(lottery::kDrawingIcon);
    return look;
  }
  // typeShown keeps its default of false, which takes the picture of the previous draw away; a
  // countdown of 75 gives the label "01:15".
  look.labelShown = true;
  look.label = lotteryClock(countdown);
  return look;
}

}  // namespace hundred::red_black

namespace {

using engine::Widget;

// Above the armature, which addShiShiCaiAnim adds to the button at 1.
constexpr int kLabelZ = 2;
constexpr engine::Vec2 kTypePlace{0, -21};

struct AreaTitle {
  const char* child;
  const char* won;
  const char* lost;
};
// Indexed by area number, so the order has to stay red, black, lucky as in kAreas; the lucky
// area's title child has a name of its own.
constexpr AreaTitle kTitles[] = {
    {"quyu_title", "honghei_room/honghei_wenzi_hongfang2.png", "honghei_room/honghei_wenzi_hongfang1.png"},
    {"quyu_title", "honghei_room/honghei_wenzi_heifang2.png", "honghei_room/honghei_wenzi_heifang1.png"},
    {"title", "honghei_room/honghei_wenzi_xingyunyiji2.png", "honghei_room/honghei_wenzi_xingyunyiji1.png"},
};

}  // namespace

bool RQ_PkRoomAction::init(Widget* layout) {
  if (!BarPanel::init(layout, hundred::kRedBlack, kWidgets)) return false;
  RQ_ZJHModel* m = RQ_ZJHModel::getInstance();
  if (Widget* lottery = kit::widget(layout, "lottery_btn")) {
    lottery->setVisible(m->lotteryTimerOn == 1);
    lottery->setTouchEnabled(m->lotteryTimerOn == 1);
    if (m->lotteryTimerOn == 1) addShiShiCaiAnim();
  }
  // Only 0 hides the shop, and other values leave the button as the layout has it; the lottery
  // button above needs exactly 1 to show.
  if (m->shopOpen == 0) {
    if (Widget* shop = kit::widget(layout, "shop_btn")) {
      shop->setVisible(false);
      shop->setTouchEnabled(false);
    }
  }
  return true;
}

void RQ_PkRoomAction::updateBetLabel(int area, int flag) {
  // The area is checked before it indexes kTitles.
  if (!hundred::isArea(hundred::kRedBlack, area) || flag < 0 || flag > 2) return;
  const AreaTitle& title = kTitles[area];
  if (auto* image = kit::widget<engine::ImageView>(areaWidget(area), title.child)) {
    image->loadTexture(flag == 0 ? title.won : title.lost);
  }
}

void RQ_PkRoomAction::resetBetLabel() {
  // Flag 1 picks the lost picture, which thus doubles as the resting look of a title.
  for (int area = 0; area < hundred::kRedBlack.areas; ++area) updateBetLabel(area, 1);
}

void RQ_PkRoomAction::addShiShiCaiAnim() {
  Widget* lottery = kit::widget(layout(), "lottery_btn");
  if (!lottery) return;
  // The frames and the armature file are registered before create asks for the armature by name.
  engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("brzjh_room/zjh_dh_sscicon_p.plist",
                                                                   "brzjh_room/zjh_dh_sscicon_p.png");
  engine::ArmatureDataManager::getInstance()->addArmatureFileInfo("brzjh_room/zjh_dh_sscicon.ExportJson");
  if (engine::Armature* icon = engine::Armature::create("zjh_dh_sscicon")) {
    // The bag at the button's left end, the jackpot beside it.
    const float middle = lottery->getContentSize().height / 2;
    // Half the height serves as x too, so a button 80 high puts the icon at (40, 40) however wide
    // it is.
    icon->setPosition(middle, middle);
    lottery->addNode(icon, 1);
    icon->getAnimation()->play("sscicon0");
  }
  if (Widget* label = kit::widget(lottery, "label")) label->setLocalZOrder(kLabelZ);
  if (Widget* type = kit::widget(lottery, "type")) {
    type->setLocalZOrder(kLabelZ);
    type->setPosition(kTypePlace);
  }
  kit::setMoney(lottery, "label", RQ_LotteryDataManager::getInstance()->jackpot);
}

void RQ_PkRoomAction::updateShiShiCaiView() {
  Widget* lottery = kit::widget(layout(), "lottery_btn");
  if (!lottery) return;
  const RQ_LotteryDataManager* data = RQ_LotteryDataManager::getInstance();
  const hundred::red_black::LotteryButtonLook look = hundred::red_black::lotteryButtonLook(
      data->connected, data->tableKnown, data->state, data->countdown, data->lastCardType);
  Widget* label = kit::widget(lottery, "label");
  // The jackpot and the countdown never compete for the label: lotteryButtonLook leaves the text
  // empty whenever it asks for the jackpot.
  if (look.jackpotLabel) kit::setText(label, kit::moneyText(data->jackpot));
  if (!look.label.empty()) kit::setText(label, look.label);
  // The first test asks whether a visibility was chosen at all, the dereference which one; a
  // chosen false still hides the label.
  if (label && look.labelShown) label->setVisible(*look.labelShown);
  auto* type = kit::widget<engine::ImageView>(lottery, "type");
  if (!type) return;
  type->setVisible(look.typeShown);
  // These pictures are sprite frame names, unlike the area titles, which load from files.
  if (!look.typeFrame.empty()) type->loadTexture(look.typeFrame, engine::ImageSource::Frame);
}
