/*
 * Supplies the rows for the mail, player card, rank, activity and loudspeaker windows. A row joins
 * an opener, which brings up the hall or a login and then the window, with a check that finds the
 * window on the scene. Several windows take their content from the shared model, so their openers
 * fill it first and open the window afterwards. Loudspeaker lines go in through the model's own
 * command handler, so no other player has to speak.
 */
#include <vector>

#include "core/Screens.h"
#include "core/bridge/AppInfo.h"
#include "core/model/RQ_ZJHModel.h"
#include "engine/scene/NineSlice.h"
#include "hall/lobby/HallBase.h"
#include "hall/lobby/HallWindows.h"
#include "net/http/CCHttpAgent.h"
#include "services/activities/RQ_ActScene.h"
#include "services/activities/RQ_ActivityLayer.h"
#include "services/loudspeaker/RQ_Marquee.h"
#include "services/loudspeaker/RQ_WorldTalk.h"
#include "services/mail/RQ_GameEmail.h"
#include "services/ranks/RQ_PlayerInfoLayer.h"
#include "services/ranks/RQ_RankHall.h"
#include "services/ranks/RQ_RankScene.h"
#include "services/ranks/RQ_WeekRank.h"
#include "tests/support/HallScreens.h"
#include "tests/support/Openers.h"
#include "tests/support/Player.h"

namespace harness {

using namespace opening;

namespace {

/// The player card of the rank reply's entry, or of the player himself for -1.
void openPlayerCard(int index) {
  // startSettings() takes no arguments, so the list and the entry to show have to be in the model
  // before the call.
  RQ_ZJHModel* model = RQ_ZJHModel::getInstance();
  model->playerCardList = 1;
  model->playerCardIndex = index;
  RQ_PlayerInfoLayer::startSettings();
}

// The bar is a child of the hall, found under tag 1000. Null means that no hall runs or that its
// bar has not come yet.
RQ_Marquee* marqueeOfHall() {
  lobby::HallBase* hall = lobby::HallBase::running();
  return hall ? hall->getChildByTag<RQ_Marquee>(1000) : nullptr;
}

/// A loudspeaker line from another player and a system line, as the loudspeaker server sends them.
void hearLoudspeaker() {
  // One object carries both lines: `cmd` stays from the first, and the other fields are
  // overwritten before the second call. The marquee row counts on exactly two lines being added.
  RQ_ZJHModel* model = RQ_ZJHModel::getInstance();
  Json::Value line(Json::objectValue);
  line["cmd"] = 4003;
  line["name"] = "清风";
  line["sex"] = 2;
  line["vlevel"] = 3;
  line["str"] = "今晚龙虎斗连开五把龙，跟我一起下注吧！";
  model->handler_cmd(line);
  line["name"] = "老周";
  line["sex"] = 1;
  line["vlevel"] = 0;
  line["str"] = "刚在炸金花拿了一把豹子，手气不错~";
  model->handler_cmd(line);
}

}  // namespace

std::vector<ScreenEntry> socialWindows() {
  constexpr int kMailList = 1073, kRankReply = 1020;
  return {
      {"mail", true, overHall([](Player&) { RQ_GameEmail::openEmail(); }, kMailList),
       onScene<RQ_GameEmail>(RQ_GameEmail::kTag)},
      {"player-card", true, overHall([](Player&) { openPlayerCard(1); }),
       onScene<RQ_PlayerInfoLayer>(RQ_PlayerInfoLayer::kTag)},
      {"player-card-own", true, overHall([](Player&) { openPlayerCard(RQ_PlayerInfoLayer::kOwnPlayer); }),
       onScene<RQ_PlayerInfoLayer>(RQ_PlayerInfoLayer::kTag)},
      {"rank", true, overHall([](Player&) { addWindow(RQ_RankScene::create(), RQ_RankScene::kZOrder); }, kRankReply),
       showing<RQ_RankScene>},
      {"rank-hall", false,
       [](Player& player) {
         // The window is asked for before the scene is built, as for the week rank below.
         player.harness().window();
         loggedIn(player);
         // This one is a scene of its own and takes the place of the running one, so it needs a
         // login but no hall beneath it.
         engine::Director::getInstance()->replaceScene(RQ_RankHall::scene());
         player.run(1.5);
       },
       showing<RQ_RankHall>, showBackdrop},
      {"week-rank", true, afterLogin([](Player& player) {
         // The avatars are cut to their circle in textures as they are built.
         player.harness().window();
         // It stands in a side panel of the screen that holds it.
         if (engine::NineSlice* panel = engine::NineSlice::create("Rank/rank_hall/rank_hall_panel.png")) {
           panel->setPreferredSize({410, 400});
           panel->setPosition(215, 300);
           running()->addChild(panel);
         }
         addWindow(RQ_WeekRank::create(), 1);
         player.run(1);
       }),
       showing<RQ_WeekRank>,
       [](Player&) {
         // Takes the rank off the running scene again, and does nothing if it has already gone.
         if (auto* rank = childOf<RQ_WeekRank>(running())) rank->removeFromParent();
       }},
      {"activity-centre", true, overHall([](Player&) { core::screens().openActivityCentre(0); }), showing<RQ_ActScene>},
      {"activity-picture", true, overHall([](Player& player) {
         RQ_ZJHModel* model = RQ_ZJHModel::getInstance();
         constexpr int kActivity = 1;
         CCHttpAgent* agent = CCHttpAgent::getInstance();
         // The picture is fetched only while the agent has no path for it. The wait lets the
         // download finish before the pop-up is asked to show it.
         if (agent->getWebImagePath(kActivity).empty()) {
           agent->doGetWebImageByUrl(kActivity, kActivity, AppInfo::getWebImgShortPath(kActivity));
           player.harness().runUntil([agent] { return !agent->getWebImagePath(kActivity).empty(); }, kLoginPatience);
         }
         // The current activity is set in the model before the pop-up opens.
         model->currentActivityId = kActivity;
         core::screens().showActivityPicture(kActivity, {});
       }),
       onScene<RQ_ActivityLayer>(RQ_ActivityLayer::kTag)},
      {"marquee", true, overHall([](Player& player) {
         RQ_ZJHModel* model = RQ_ZJHModel::getInstance();
         // The bar comes a little after the hall. Then straight to the players' lines: the first of them rises in,
         // and rests before it scrolls.
         player.harness().runUntil([] { return childOf<RQ_Marquee>(running()) || marqueeOfHall(); }, kLoginPatience);
         // The lines come after the wait for the bar, and before the read mark is worked out from
         // their count.
         hearLoudspeaker();
         // Skips older lines. With 7 lines held the mark goes to 5, which leaves the two new ones;
         // the wait then ends at 6, when the bar has taken the first of them.
         model->labaBarRead = model->labaCount - 2;
         player.harness().runUntil([model] { return model->labaBarRead == model->labaCount - 1; }, kLoginPatience);
       }),
       [](engine::Scene* scene) {
         // The bar hangs under the hall and not directly under the scene, so the check goes
         // through the hall of the scene it was given.
         lobby::HallBase* hall = scene ? scene->getChildByTag<lobby::HallBase>(lobby::kHallTag) : nullptr;
         return hall && hall->getChildByTag<RQ_Marquee>(1000);
       }},
      {"world-talk", true, overHall([](Player&) {
         // The lines are put in first, so that the window opens with something to list.
         hearLoudspeaker();
         lobby::openWindow(lobby::HallWindow::WorldTalk, lobby::HallBase::running());
       }),
       [](engine::Scene* scene) {
         lobby::HallBase* hall = scene ? scene->getChildByTag<lobby::HallBase>(lobby::kHallTag) : nullptr;
         return hall && hall->getChildByTag<RQ_WorldTalk>(RQ_WorldTalk::kTag);
       }},
  };
}

}  // namespace harness
