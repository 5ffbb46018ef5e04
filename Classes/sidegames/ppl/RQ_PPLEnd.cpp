/*
 * Builds the result pop-up of a round from the end message, runs a countdown on it and passes the
 * tapped choice back to the room. A new pop-up is filled by myInit first and gets the room's
 * callback afterwards, so nothing in the filling may call room_. From then on buttonTapped reports
 * a code and closes, while updateClock counts remaining_ down and closes without reporting one.
 * Taps, the clock and goBack all close through stop, which looks the pop-up up by its tag.
 */
#include "sidegames/ppl/RQ_PPLEnd.h"

#include "RQ_MyGUI/base/Bind.h"
#include "RQ_MyGUI/base/Level.h"
#include "RQ_MyGUI/base/PopUps.h"
#include "core/model/RQ_ZJHModel.h"
#include "core/sound/RQ_Sound.h"
#include "engine/action/Composite.h"
#include "engine/action/Instant.h"
#include "engine/action/Motion.h"
#include "engine/scene/LayerColor.h"
#include "engine/ui/ImageView.h"

namespace {

constexpr uint8_t kDim = 191;
constexpr int kDefaultWait = 5;
enum Result : int { kWin = 1, kLose = 2 };
constexpr int kWinSound = 57, kLoseSound = 58;
constexpr float kLeaveTime = 0.3f;
constexpr float kLeaveRise = 720;

}  // namespace

RQ_PPLEnd* RQ_PPLEnd::start(const Json::Value& endMessage, engine::Callback<void(int)> room) {
  bool made = false;
  RQ_PPLEnd* end = kit::startOnScene<RQ_PPLEnd>(kTag, kZ, [&] {
    RQ_PPLEnd* built = create();
    if (built) built->myInit(endMessage);
    made = built != nullptr;
    return built;
  });
  // True only when this call built the pop-up: one already showing keeps the callback it has, and
  // after a failed create end is not touched.
  if (made) end->room_ = std::move(room);
  return end;
}

void RQ_PPLEnd::stop() {
  RQ_PPLEnd* open = kit::findOnScene<RQ_PPLEnd>(kTag);
  if (open && open->built_) open->removeSelf();
}

bool RQ_PPLEnd::init() {
  if (!Layer::init()) return false;
  setKeypadEnabled(true);
  return true;
}

void RQ_PPLEnd::myInit(const Json::Value& endMessage) {
  Level::getInstance()->setLevel(kLevel);
  built_ = true;
  addChild(engine::LayerColor::create({0, 0, 0, kDim}));
  layout_ = kit::hostLayout(this, kLayout, kWidgetLevel);
  engine::Widget* panel = kit::widget(layout_, "Image_3");
  // The tags index kCodes in buttonTapped: tag 2 on Button_4_0_1 becomes kReady, 32.
  for (auto [name, tag] : {std::pair{"Button_4", 0}, std::pair{"Button_4_0", 1}, std::pair{"Button_4_0_1", 2}}) {
    if (engine::Widget* button = kit::onTap(panel, name, this, &RQ_PPLEnd::buttonTapped, kit::Click::Silent))
      button->setTag(tag);
  }
  schedule(&RQ_PPLEnd::updateClock, 1.0f);
  const engine::JsonView message(endMessage);
  const int own = RQ_ZJHModel::getInstance()->uid;
  int64_t won = 0;
  int endScore = 0;
  int result = 0;
  engine::JsonView players = message["players"];
  for (unsigned i = 0; i < players.size(); ++i) {
    engine::JsonView player = players[static_cast<int>(i)];
    // Without an entry for the own uid all three values stay 0 and the draw picture is kept, as
    // for a ret other than 1 or 2.
    if (player["uid"].asInt() != own) continue;
    won = player["winmoney"].asInt64();
    endScore = player["endscore"].asInt();
    result = player["ret"].asInt();
    break;
  }
  remaining_ = message["waittime"].asInt();
  if (remaining_ < 1) remaining_ = kDefaultWait;
  showCountdown();
  kit::setText(panel, "Label_14_0_1_2", std::to_string(won));
  kit::setText(panel, "Label_14_0_1", std::to_string(endScore));
  const char* icon = "game_pinpinle/game_ppl_end/pinpinle_icon_draw.png";
  if (result == kWin) {
    RQ_Sound::playGameEffect(kWinSound, 0);
    icon = "game_pinpinle/game_ppl_end/pinpinle_icon_win.png";
  } else if (result == kLose) {
    RQ_Sound::playGameEffect(kLoseSound, 0);
    icon = "game_pinpinle/game_ppl_end/pinpinle_icon_lose.png";
  }
  if (auto* picture = dynamic_cast<engine::ImageView*>(panel)) picture->loadTexture(icon);
}

void RQ_PPLEnd::goBack() {
  if (engine::Widget* panel = kit::widget(layout_, "Image_2"))
    panel->runAction(engine::MoveBy::create(kLeaveTime, {0, kLeaveRise}));
  // The delay equals the panel's move, so stop runs when the panel has gone. It runs on the pop-up
  // itself, which therefore closes even if Image_2 is not found.
  runAction(engine::Sequence::create(engine::DelayTime::create(kLeaveTime),
                                     engine::CallFunc::create(std::function<void()>([] { stop(); }))));
}

void RQ_PPLEnd::showCountdown() {
  engine::Widget* panel = kit::widget(layout_, "Image_3");
  kit::setText(kit::widget(panel, "Button_4_0_1"), "Label_5", "继续");
  kit::setText(kit::widget(panel, "Button_4"), "Label_5", "返回(" + std::to_string(remaining_) + ")");
}

void RQ_PPLEnd::buttonTapped(engine::Widget* sender) {
  static constexpr int kCodes[] = {kLeave, kChangeTable, kReady};
  const int tag = sender->getTag();
  // The room may remove this pop-up while handling the code, so the call goes through a local
  // copy, and the static stop afterwards needs no member.
  engine::Callback<void(int)> room = room_;
  if (tag >= 0 && tag < 3) room(kCodes[tag]);
  stop();
}

// With a wait of 5 the button shows 5, 4, 3, 2, 1, and the fifth tick closes the pop-up.
void RQ_PPLEnd::updateClock(float) {
  --remaining_;
  if (remaining_ <= 0) {
    remaining_ = 0;
    unschedule(&RQ_PPLEnd::updateClock);
    stop();
    return;
  }
  showCountdown();
}
