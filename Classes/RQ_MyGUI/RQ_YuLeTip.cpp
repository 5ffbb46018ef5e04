/*
 * Fills a scrolling panel with the rules of four games. `init` loads the layout, swaps the
 * background and title pictures, ties the close button to `cancel`, and then adds one text per row
 * of `kRules` at a fixed height.
 */
#include "RQ_MyGUI/RQ_CommAlert.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"

namespace {

// The height equals the `top` of the first row in `kRules`, so the first text starts at the upper
// edge; change the two together.
constexpr engine::Size kInner{858, 1300};
constexpr float kTextWidth = 825;
constexpr float kTextX = 2;

struct Rules {
  float top;
  const char* text;
};

// The tops are fixed and not measured from the texts: the first has 1300 - 910 = 390 points before
// the second begins, the third only 200. A text that grows past its share runs into the next, so
// the tops below it must move.
constexpr Rules kRules[] = {
    {1300,
     "百人大战:\n可在下注时间进行下注，非vip用户携带金币数大于5万才可使用对应筹码下注，单个区域最大下注1亿\n"
     "携带金币大于上庄条件的玩家可以选择上庄，庄家不可参与下注，若无人上庄，则系统自动上庄\n"
     "开牌时间内，黑红梅方分别与庄家比牌，按牌大的一方赔率进行输赢结算。若牌型同，则按照花色“黑红梅方”比较大小\n"
     "房间内设有历史开奖走势图，可查看近期的开奖走势\n"
     "如果下注区域开出特殊牌型“AAA/豹子/顺金”则可以按照一定的比例平分奖池奖金"},
    {910,
     "红黑大战:\n可在下注时间选择支持黑方或者红方并在黑红方对应区域点击下注，也可以猜测获胜一方的牌型并在幸运区域下注，"
     "点击点击“重复下注”可以投注上一次相同的筹码。\n"
     "房间内设有牌局走势图，可查看近期的输赢走势和牌型走势，以及查看历史大奖的时间\n"
     "幸运一击押注牌型倍率介绍：对9以上2倍、顺子3倍、金花4倍、顺金10倍、豹子15倍"},
    {580,
     "幸运轮盘:\n可选择三种不同等级轮盘进行游戏，单次消耗和奖励均不相同\n"
     "每种转盘都有记录转到幸运奖池，按照一定的比率分享当前幸运奖池的奖金\n"
     "每次进行轮盘游戏的消耗有一定比例投入幸运奖池"},
    {380,
     "水果机:\n可在下注阶段猜测开奖水果类型并在相应下注区域下注，开出押注水果可获得响应倍数的奖励，如果开出Lucky，"
     "则会随机开出2-3个或者4-6个奖励\n"
     "点击下注区域既可选择相应的筹码进行下注，点击“重复下注”可以投注上一次相同的筹码。\n"
     "房间内设有历史开奖走势图，可查看近期的开奖走势和特定奖项的上次开奖时间\n"
     "基础奖励类型介绍：苹果4/5倍、橘子2/6倍、芒果2/8倍、西瓜2/12倍、铃铛2/16倍、双星2/20倍、双七2/30倍、"
     "BAR50/100倍"},
};

}  // namespace

bool RQ_YuLeTip::init() {
  if (!initOverLevel(kLayout)) return false;
  engine::Widget* panel = widget("bigBg");
  if (auto* background = dynamic_cast<engine::ImageView*>(panel)) background->loadTexture("lottery/big_tip_bg.png");
  if (auto* title = widget<engine::ImageView>(panel, "title")) {
    title->loadTexture("invite_friend_layer_1/gongyong_biaoti_tishi.png");
  }
  onTap(panel, "close", &RQ_YuLeTip::cancel);
  auto* scroll = widget<engine::ScrollView>(panel, "scroll");
  // A layout without the scroll view still gives a working alert, only without the rules.
  if (!scroll) return true;
  scroll->setClippingEnabled(true);
  scroll->setInnerContainerSize(kInner);
  for (const Rules& rules : kRules) {
    // The text comes last: each setting before it would lay the long text out anew.
    auto* text = engine::Text::create("", "Thonburi", 26);
    text->setTextAreaSize({kTextWidth, 0});
    text->setTextHorizontalAlignment(engine::HAlign::Left);
    text->setString(rules.text);
    // Anchored at its top left corner, each text hangs down from `top` whatever its height.
    text->setAnchorPoint({0, 1});
    text->setPosition(kTextX, rules.top);
    scroll->addChild(text);
  }
  return true;
}
