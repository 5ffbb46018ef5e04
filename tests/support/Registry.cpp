#include "tests/support/Registry.h"

#include <algorithm>
#include <chrono>
#include <memory>

#include "RQ_MyGUI/Loading.h"
#include "RQ_MyGUI/MyButton.h"
#include "RQ_MyGUI/MyMessageBox.h"
#include "RQ_MyGUI/MyToast.h"
#include "RQ_MyGUI/RQ_BetWinPlayerTip.h"
#include "RQ_MyGUI/RQ_CommAlert.h"
#include "RQ_MyGUI/base/PopUps.h"
#include "app/AppDelegate.h"
#include "app/AppScreens.h"
#include "core/Screens.h"
#include "core/bridge/AppInfo.h"
#include "core/model/RQ_ZJHModel.h"
#include "engine/base/Clock.h"
#include "engine/scene/Label.h"
#include "engine/scene/NineSlice.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrameCache.h"
#include "engine/storage/KeyValueStore.h"
#include "hall/account/SafeLayer.h"
#include "hall/account/SafeResetPwdLayer.h"
#include "hall/account/SafeUnBlindPhoneLayer.h"
#include "hall/account/UserEditLayer.h"
#include "hall/account/UserInfo.h"
#include "hall/account/UserScene.h"
#include "hall/lobby/HallBase.h"
#include "hall/lobby/HallWindows.h"
#include "hall/login/LoginFlow.h"
#include "hall/login/RQ_GameLoadScene.h"
#include "hall/login/RQ_LoadTableScene.h"
#include "hall/login/RQ_WifiKeyLoad.h"
#include "hall/login/RoomLogin.h"
#include "hall/login/real_certif.h"
#include "hall/settings/RQ_GameHelp.h"
#include "hall/settings/RQ_RoomSettingScene.h"
#include "hall/settings/SetQALayer.h"
#include "hall/settings/SetScene.h"
#include "net/http/CCHttpAgent.h"
#include "practice/games/Goods.h"
#include "practice/server/Server.h"
#include "services/activities/RQ_ActScene.h"
#include "services/activities/RQ_ActivityLayer.h"
#include "services/bank/RQ_BankScene.h"
#include "services/bank/RQ_HongBaoShop.h"
#include "services/dialogs/RQ_AlertDialog.h"
#include "services/exchange/RQ_ConvertScene.h"
#include "services/jackpot/RQ_ChargePoolLayer.h"
#include "services/loudspeaker/RQ_Marquee.h"
#include "services/loudspeaker/RQ_WorldTalk.h"
#include "services/mail/RQ_GameEmail.h"
#include "services/moneytree/RQ_MTreeBuy.h"
#include "services/pay/RQ_ChargeAlert.h"
#include "services/pay/RQ_CouponCard.h"
#include "services/pay/RQ_FastBuy.h"
#include "services/pay/RQ_NovicePackage.h"
#include "services/pay/RQ_PayModeLayer.h"
#include "services/pay/RQ_VIPPrivilege.h"
#include "services/ranks/RQ_PlayerInfoLayer.h"
#include "services/ranks/RQ_RankHall.h"
#include "services/ranks/RQ_RankScene.h"
#include "services/ranks/RQ_WeekRank.h"
#include "services/rewards/RQ_LoginReward.h"
#include "services/shop/RQ_ShopPages.h"
#include "services/shop/RQ_ShopScene.h"
#include "services/tasks/RQ_TaskLayer.h"
#include "services/wheel/RQ_LoginBonus.h"
#include "sidegames/lottery/LotteryPopUps.h"
#include "sidegames/lottery/RQ_LotteryDialog.h"
#include "sidegames/ppl/RQ_PPLEnd.h"
#include "sidegames/ppl/RQ_PPLRoom.h"
#include "tests/support/BullRoom.h"
#include "tests/support/Failure.h"
#include "tests/support/HundredViews.h"
#include "tests/support/NiuNiuTable.h"
#include "tests/support/Player.h"
#include "tests/support/RedBlackDialogs.h"
#include "tests/support/RedBlackViews.h"
#include "tests/support/SideGames.h"
#include "tests/support/ZjhTable.h"

namespace harness {

namespace {

/// The library as the host starts it: the application's screens, then its launch into the first scene. A test may
/// have put in screens of its own, built on the application's.
void launched(Player& player) {
  if (player.scene()) return;
  static app::AppDelegate delegate;
  if (!dynamic_cast<app::AppScreens*>(&core::screens())) core::setScreens(std::make_unique<app::AppScreens>());
  player.harness().launch(delegate);
  player.run(Harness::kFrame);
}

/// Long enough for a pop-up's opening animation.
constexpr double kSettle = 0.4;

void loggedIn(Player& player);
void showBackdrop(Player& player);

/// Through the login, with what it brings up after it (the wheel, the offers) put away behind a bare scene, so that
/// a kit dialog opened next is seen as its owner shows it, not under them.
void quietBackdrop(Player& player) {
  loggedIn(player);
  showBackdrop(player);
}

template <class T>
std::function<bool(engine::Scene*)> onScene(int tag) {
  return [tag](engine::Scene*) { return kit::findOnScene<T>(tag) != nullptr; };
}

/// A common alert as the core asks for one, through the application's screens.
ScreenEntry coreAlert(std::string name, core::AlertRequest request) {
  return {std::move(name), true,
          [request](Player& player) {
            quietBackdrop(player);
            core::screens().showAlert(request);
            player.run(kSettle);
          },
          onScene<RQ_CommAlert>(RQ_CommAlert::kTag)};
}

/// A common alert with a title of its own, as the halls open it.
ScreenEntry titledAlert(std::string name, int frame, int type, const char* text) {
  return {std::move(name), true,
          [frame, type, text](Player& player) {
            quietBackdrop(player);
            if (RQ_CommAlert* alert = RQ_CommAlert::start(frame, type)) alert->setContent(text, 28);
            player.run(kSettle);
          },
          onScene<RQ_CommAlert>(RQ_CommAlert::kTag)};
}

core::AlertRequest alertOf(const char* text, int frame = 0, bool autoConfirm = false) {
  core::AlertRequest request;
  request.text = text;
  request.frame = frame;
  request.autoConfirm = autoConfirm;
  return request;
}

engine::Label* boxText(const char* words, float size, engine::Vec2 at, engine::Color4B ink) {
  engine::Label* label = engine::Label::createWithSystemFont(words, "Noto Sans CJK SC", size);
  label->setTextColor(ink);
  label->setPosition(at);
  return label;
}

MyButton* pictureButton(const char* picture, int tag, engine::Vec2 at) {
  MyButton* button = MyButton::create({240, 80});
  button->setItemTextByAbsoPath(picture);
  button->setTag(tag);
  button->setPosition(at);
  return button;
}

/// A message box as an owner fills it: a title on its bar, a question, and a cancel and a confirm button.
void openMessageBox(Player& player) {
  // Drawn into textures as they are built, so the window comes first.
  player.harness().window();
  quietBackdrop(player);
  MyMessageBox* box = MyMessageBox::showMessageBox("");
  if (!box) throw Failure("the message box cannot be built");
  engine::Label* title = boxText("提示", 36, {360, 456}, {255, 217, 94, 255});
  title->enableOutline({58, 22, 6, 255}, 3);
  box->panel()->addChild(title, 1);
  box->panel()->addChild(boxText("金币不足，是否前往商城购买金币？", 28, {360, 270}, {236, 230, 255, 255}), 1);
  box->addTouchButton(pictureButton("zjh_comm/btn_cancel.png", 0, {200, 90}));
  box->addTouchButton(pictureButton("zjh_comm/btn_ok.png", 1, {520, 90}));
  box->initAction(MyMessageBox::kPop);
  player.run(kSettle);
}

/// The winner banner as the hundred-player rooms raise it, with their common sheet loaded, over a bare scene in
/// their place until they are built: the banner lies at the default z, under what a screen lifts above it.
void openWinnerBanner(Player& player) {
  player.harness().window();
  launched(player);
  engine::Scene* room = engine::Scene::create();
  room->setName("stand-in room");
  room->setTag(kStandInSceneTag);
  if (engine::Sprite* background = engine::Sprite::create("Common/night_bg.jpg")) {
    background->setPosition(640, 360);
    room->addChild(background);
  }
  engine::Director::getInstance()->replaceScene(room);
  player.run(Harness::kFrame);
  engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("zjh_comm/niuniu_common.plist");
  if (!RQ_BetWinPlayerTip::start(2, "清风", 86'000'000, 3, "mm_2.png", 10086))
    throw Failure("the winner banner cannot be built");
  player.run(0.6);
}

std::vector<ScreenEntry> kitDialogs() {
  return {
      coreAlert("alert", alertOf("真的要退出游戏吗？")),
      coreAlert("alert-countdown",
                alertOf("亲，您破产了，到账破产补助3000金币，今天还可以领取2次，祝您游戏愉快~", 0, true)),
      coreAlert("alert-notice",
                alertOf("亲爱的玩家，您正在使用游客模式进行游戏，游客模式下的游戏数据（包含付费数据）将在删除游戏、"
                        "更换设备后清空！为保障您的虚拟财产安全，以及让您获得更完善的游戏体验，我们强烈建议您到个人"
                        "中心的账号安全绑定手机号码进行游戏！",
                        1)),
      titledAlert("alert-disclaimer", 1, RQ_CommAlert::kDisclaimer,
                  "游戏中使用的金币为游戏道具，不具有任何财产性功能，只限用户本人在游戏中使用，本公司对于用户的金币"
                  "不提供任何形式官方回购、直接或者变相兑换现金或实物，相互赠予转让等服务或相关功能。本公司严禁用户"
                  "之间在游戏中及下线进行任何相互叫卖、转让金币等行为，如一经查处则永久封号，帐号清零"),
      titledAlert("alert-mail", 0, RQ_CommAlert::kMail, "恭喜您获得每日登录奖励5000金币，请到邮箱领取。"),
      {"rules", true,
       [](Player& player) {
         quietBackdrop(player);
         RQ_YuLeTip::start(0, 0);
         player.run(kSettle);
       },
       onScene<RQ_YuLeTip>(RQ_YuLeTip::kTag)},
      {"toast", true,
       [](Player& player) {
         quietBackdrop(player);
         core::screens().showToast("您的金币不足，请前往商城购买金币后再进入房间，或者选择较低的场次", 2);
         player.run(kSettle);
       },
       onScene<MyToast>(MyToast::kTag)},
      {"busy", true,
       [](Player& player) {
         quietBackdrop(player);
         core::screens().showBusy("努力加载中~", false);
         player.run(kSettle);
       },
       onScene<Loading>(Loading::kTag),
       // It stays until whatever waits is done, and here nothing waits.
       [](Player&) { core::screens().closeBusy(); }},
      {"message-box", true, openMessageBox, onScene<MyMessageBox>(MyMessageBox::kTag)},
      {"winner-banner", true, openWinnerBanner, onScene<RQ_BetWinPlayerTip>(RQ_BetWinPlayerTip::kTag)},
  };
}

constexpr double kLoginPatience = 10;
constexpr int kZjhVenue = 5;

/// Launched, and through the login to the point where the hall is asked for.
void loggedIn(Player& player) {
  launched(player);
  const bool done = player.harness().runUntil(
      [] { return !RQ_ZJHModel::getInstance()->skey.empty() && !login::loginChainRunning(); }, kLoginPatience);
  if (!done) throw Failure("the login did not end within 10 s");
}

engine::Scene* running() { return engine::Director::getInstance()->getRunningScene(); }

std::vector<ScreenEntry> loginScreens() {
  return {
      {"first-scene", false, launched, onScene<RQ_GameLoadScene>(RQ_GameLoadScene::kTag)},
      // Both come up over the first scene as the login shows them: its last step then finds them and leaves the
      // way to the hall to them.
      {"real-name", true,
       [](Player& player) {
         launched(player);
         RQ_ZJHModel::getInstance()->realCertifVar = 1;
         login::showRealNameForm();
         loggedIn(player);
         player.run(kSettle);
       },
       onScene<real_certif>(real_certif::kTag)},
      {"wifi-key-login", true,
       [](Player& player) {
         launched(player);
         if (kit::findOnScene<RQ_WifiKeyLoad>(RQ_WifiKeyLoad::kTag)) return;
         if (RQ_WifiKeyLoad* dialog = RQ_WifiKeyLoad::create()) {
           running()->addChild(dialog, real_certif::kZOrder, RQ_WifiKeyLoad::kTag);
         }
         loggedIn(player);
         // Its channel shows the choice on the bare background: the first scene's loading group is hidden.
         if (auto* first = kit::findOnScene<RQ_GameLoadScene>(RQ_GameLoadScene::kTag)) {
           if (engine::Node* loading = first->getChildByName("loading")) loading->setVisible(false);
         }
         player.run(kSettle);
       },
       onScene<RQ_WifiKeyLoad>(RQ_WifiKeyLoad::kTag)},
      {"table-loader", true,
       [](Player& player) {
         loggedIn(player);
         login::openTableLoader(RoomType::Zjh, kZjhVenue);
       },
       onScene<RQ_LoadTableScene>(RQ_LoadTableScene::kTag)},
  };
}

/// The first node of class T on the scene.
template <class T>
T* childOf(engine::Scene* scene) {
  if (!scene) return nullptr;
  for (engine::Node* child : scene->getChildren()) {
    if (auto* found = dynamic_cast<T*>(child)) return found;
  }
  return nullptr;
}

/// The hall of the scene when it is of the kind asked for.
lobby::HallBase* hallIn(engine::Scene* scene, bool normal) {
  auto* hall = scene ? scene->getChildByTag<lobby::HallBase>(lobby::kHallTag) : nullptr;
  return hall && hall->variant().gameChoiceFirst == normal ? hall : nullptr;
}

bool guideShows(engine::Scene* scene) {
  lobby::HallBase* hall = hallIn(scene, true);
  engine::Widget* guide = hall ? hall->rootWidget()->getChildByTag(lobby::kGuidePictureTag) : nullptr;
  return guide && guide->isVisible();
}

bool showsGameChoice(engine::Scene* scene) { return hallIn(scene, true) && RQ_ZJHModel::getInstance()->hallPage == 0; }

/// The hall of that kind, through the login; a new player first sees the guide, which `withGuide` keeps.
void openHall(Player& player, core::HallKind kind, bool withGuide = false) {
  // The avatars are drawn into textures as they are built, so the window comes first.
  player.harness().window();
  // A player who has dismissed the guide before: the login reads the stored flag.
  if (!player.scene() && !withGuide) engine::KeyValueStore::shared().setInt("Defaults_Guide_Flag", 1);
  loggedIn(player);
  const bool normal = kind == core::HallKind::Normal;
  // From a scene of the table's own the hall is opened anew; else the login opens it.
  const bool standIn = running() && running()->getTag() == kStandInSceneTag;
  if (!standIn && !player.harness().runUntil([] { return lobby::HallBase::running() != nullptr; }, kLoginPatience)) {
    throw Failure("the login did not open the hall");
  }
  const bool wanted = hallIn(running(), normal) && RQ_ZJHModel::getInstance()->hallPage == 0 &&
                      guideShows(running()) == (normal && withGuide);
  if (!wanted) {
    // A review build applies the venue list before its hall opens; here the list may still be on its way.
    RQ_ZJHModel* model = RQ_ZJHModel::getInstance();
    player.harness().runUntil([model] { return model->venuesReady || model->venuesCached; }, kLoginPatience);
    model->guideFlag = withGuide ? 0 : 1;
    core::screens().openHall(kind);
    if (!player.harness().runUntil([&] { return hallIn(running(), normal) != nullptr; }, kLoginPatience)) {
      throw Failure("the hall did not come up");
    }
  }
  // A player back the same day has spun the day's wheel already: the hall stands without it.
  RQ_ZJHModel::getInstance()->loginRewardGot = 1;
  if (auto* wheel = childOf<RQ_LoginBonus>(running())) wheel->removeFromParent(true);
  // Its slides and the rank strip's first rows.
  player.run(1);
}

/// A game page of the normal hall, by its page mode.
ScreenEntry gamePage(std::string name, lobby::PageMode mode,
                     void (lobby::HallBase::*opener)(engine::Widget*, lobby::HallBase::TouchType)) {
  return {.name = std::move(name),
          .open =
              [opener](Player& player) {
                openHall(player, core::HallKind::Normal);
                ((lobby::HallBase::running())->*opener)(nullptr, lobby::HallBase::TouchType::Ended);
                // The slide-out, the page's build and its slide-in.
                player.run(1.5);
              },
          .showing =
              [mode](engine::Scene* scene) {
                lobby::HallBase* hall = hallIn(scene, true);
                return hall && RQ_ZJHModel::getInstance()->hallPage == 1 && hall->pageMode() == static_cast<int>(mode);
              }};
}

std::vector<ScreenEntry> hallScreens() {
  using lobby::HallBase;
  using lobby::PageMode;
  return {
      {.name = "hall",
       .open = [](Player& player) { openHall(player, core::HallKind::Normal); },
       .showing = showsGameChoice},
      {.name = "hall-guide",
       .dialog = true,
       .open = [](Player& player) { openHall(player, core::HallKind::Normal, true); },
       .showing = guideShows},
      gamePage("zjh-page", PageMode::Zjh, &HallBase::touchStandModeEvent),
      gamePage("niuniu-page", PageMode::NiuNiu, &HallBase::touchNiuNiuEvent),
      gamePage("crazy-niuniu-page", PageMode::CrazyNiuNiu, &HallBase::touchFKNiuNiuEvent),
      {.name = "review-hall",
       .open = [](Player& player) { openHall(player, core::HallKind::Review); },
       .showing = [](engine::Scene* scene) { return hallIn(scene, false) != nullptr; }},
  };
}

/// A plain night in place of the hall, which the windows and dialogs of the player's own open over.
void showBackdrop(Player& player) {
  engine::Scene* scene = engine::Scene::create();
  scene->setName("backdrop");
  scene->setTag(kStandInSceneTag);
  if (engine::Sprite* night = engine::Sprite::create("Common/night_bg.jpg")) {
    night->setPosition(640, 360);
    scene->addChild(night);
  }
  engine::Director::getInstance()->replaceScene(scene);
  player.run(0.1);
}

/// Logged in, then brings the window up over the backdrop and lets its way in pass.
template <class Open>
std::function<void(Player&)> afterLogin(Open open) {
  return [open](Player& player) {
    loggedIn(player);
    showBackdrop(player);
    open(player);
    player.run(kSettle);
  };
}

template <class T>
bool showing(engine::Scene* scene) {
  return childOf<T>(scene) != nullptr;
}

/// The nodes of class T in a widget's nodes.
template <class T>
T* nodeOf(engine::Widget* widget) {
  if (!widget) return nullptr;
  for (engine::Node* node : widget->getNodes()) {
    if (auto* found = dynamic_cast<T*>(node)) return found;
  }
  return nullptr;
}

/// The page of class T inside the user centre on the scene.
template <class T>
T* pageOf(engine::Scene* scene) {
  auto* window = childOf<UserScene>(scene);
  return window ? nodeOf<T>(engine::findWidgetByName(window->root(), "center_root")) : nullptr;
}

SafeLayer* securityPage(Player& player) {
  UserScene::open(UserScene::kSecurityTab);
  player.run(kSettle);
  SafeLayer* page = pageOf<SafeLayer>(running());
  if (!page) throw Failure("the user centre shows no security page");
  return page;
}

engine::Widget* settingsPane(engine::Scene*) {
  SetScene* window = kit::findOnScene<SetScene>(SetScene::kTag);
  return window ? engine::findWidgetByName(window->root(), "right_root") : nullptr;
}

std::vector<ScreenEntry> accountWindows() {
  return {
      {"settings", true, afterLogin([](Player&) { SetScene::startSettings(); }), onScene<SetScene>(SetScene::kTag)},
      {"feedback", true, afterLogin([](Player& player) {
         SetScene::startSettings();
         player.run(kSettle);
         engine::Widget* pane = settingsPane(running());
         if (!pane) throw Failure("the settings window has no right-hand pane");
         pane->removeAllNodes();
         pane->addNode(SetQALayer::create());
       }),
       [](engine::Scene* scene) { return nodeOf<SetQALayer>(settingsPane(scene)) != nullptr; }},
      {"room-settings", true, afterLogin([](Player&) { RQ_RoomSettingScene::startSettings(); }),
       onScene<RQ_RoomSettingScene>(RQ_RoomSettingScene::kTag)},
      {"card-type-help", true, afterLogin([](Player&) { RQ_GameHelp::start(); }),
       onScene<RQ_GameHelp>(RQ_GameHelp::kTag)},
      {"user-centre", true, afterLogin([](Player&) { UserScene::open(UserScene::kProfileTab); }),
       [](engine::Scene* scene) { return pageOf<UserInfo>(scene) != nullptr; }},
      {"account-security", true, afterLogin([](Player&) { UserScene::open(UserScene::kSecurityTab); }),
       [](engine::Scene* scene) { return pageOf<SafeLayer>(scene) != nullptr; }},
      {"profile-edit", true, afterLogin([](Player& player) {
         UserScene::open(UserScene::kProfileTab);
         player.run(kSettle).tap("edit_btn");
       }),
       showing<UserEditLayer>},
      {"password-reset", true, afterLogin([](Player& player) { securityPage(player)->touchForgetPwdBtnEvent(); }),
       showing<SafeResetPwdLayer>},
      {"change-phone", true, afterLogin([](Player& player) { securityPage(player)->touchUnblindPhoneBtnEvent(); }),
       showing<SafeUnBlindPhoneLayer>},
  };
}

/// The window added to the running scene as the halls add it.
template <class T>
void addWindow(T* window, int z, int tag = engine::Node::kNoTag) {
  if (!window) throw Failure("the window could not be built");
  running()->addChild(window, z, tag);
}

/// Over the normal hall, once the reply that the window waits for has come and its way in has passed.
template <class Open>
std::function<void(Player&)> overHall(Open open, int awaitedRequest = 0) {
  return [open, awaitedRequest](Player& player) {
    openHall(player, core::HallKind::Normal);
    open(player);
    if (awaitedRequest != 0) {
      const CCHttpPacket* slot = CCHttpAgent::getInstance()->packetOf(awaitedRequest);
      player.harness().runUntil([slot] { return slot && slot->status != CCHttpPacket::kWaiting; }, kLoginPatience);
    }
    player.run(1);
  };
}

/// The player card of the rank reply's entry, or of the player himself for -1.
void openPlayerCard(int index) {
  RQ_ZJHModel* model = RQ_ZJHModel::getInstance();
  model->playerCardList = 1;
  model->playerCardIndex = index;
  RQ_PlayerInfoLayer::startSettings();
}

RQ_Marquee* marqueeOfHall() {
  lobby::HallBase* hall = lobby::HallBase::running();
  return hall ? hall->getChildByTag<RQ_Marquee>(1000) : nullptr;
}

/// A loudspeaker line from another player and a system line, as the loudspeaker server sends them.
void hearLoudspeaker() {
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
         player.harness().window();
         loggedIn(player);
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
         if (auto* rank = childOf<RQ_WeekRank>(running())) rank->removeFromParent();
       }},
      {"activity-centre", true, overHall([](Player&) { core::screens().openActivityCentre(0); }), showing<RQ_ActScene>},
      {"activity-picture", true, overHall([](Player& player) {
         RQ_ZJHModel* model = RQ_ZJHModel::getInstance();
         constexpr int kActivity = 1;
         CCHttpAgent* agent = CCHttpAgent::getInstance();
         if (agent->getWebImagePath(kActivity).empty()) {
           agent->doGetWebImageByUrl(kActivity, kActivity, AppInfo::getWebImgShortPath(kActivity));
           player.harness().runUntil([agent] { return !agent->getWebImagePath(kActivity).empty(); }, kLoginPatience);
         }
         model->currentActivityId = kActivity;
         core::screens().showActivityPicture(kActivity, {});
       }),
       onScene<RQ_ActivityLayer>(RQ_ActivityLayer::kTag)},
      {"marquee", true, overHall([](Player& player) {
         RQ_ZJHModel* model = RQ_ZJHModel::getInstance();
         // The bar comes a little after the hall. Then straight to the players' lines: the first of them rises in,
         // and rests before it scrolls.
         player.harness().runUntil([] { return childOf<RQ_Marquee>(running()) || marqueeOfHall(); }, kLoginPatience);
         hearLoudspeaker();
         model->labaBarRead = model->labaCount - 2;
         player.harness().runUntil([model] { return model->labaBarRead == model->labaCount - 1; }, kLoginPatience);
       }),
       [](engine::Scene* scene) {
         lobby::HallBase* hall = scene ? scene->getChildByTag<lobby::HallBase>(lobby::kHallTag) : nullptr;
         return hall && hall->getChildByTag<RQ_Marquee>(1000);
       }},
      {"world-talk", true, overHall([](Player&) {
         hearLoudspeaker();
         lobby::openWindow(lobby::HallWindow::WorldTalk, lobby::HallBase::running());
       }),
       [](engine::Scene* scene) {
         lobby::HallBase* hall = scene ? scene->getChildByTag<lobby::HallBase>(lobby::kHallTag) : nullptr;
         return hall && hall->getChildByTag<RQ_WorldTalk>(RQ_WorldTalk::kTag);
       }},
  };
}

/// A kind of the dialog drawn in code, with the text that its opener would put in it.
ScreenEntry alertDialog(std::string name, int kind, void (*fill)(RQ_AlertDialog&) = nullptr) {
  return {std::move(name), true, afterLogin([kind, fill](Player&) {
            RQ_AlertDialog* dialog = RQ_AlertDialog::startRQ_AlertDialog(0, 0, kind);
            if (dialog && fill) fill(*dialog);
          }),
          onScene<RQ_AlertDialog>(RQ_AlertDialog::kTag)};
}

std::vector<ScreenEntry> rewardWindows() {
  return {
      {"tasks", true, afterLogin([](Player& player) {
         addWindow(RQ_TaskLayer::create(), RQ_TaskLayer::kZ, RQ_TaskLayer::kTag);
         // The counts come after the pop-in.
         player.run(1);
       }),
       onScene<RQ_TaskLayer>(RQ_TaskLayer::kTag)},
      {"bank", true, afterLogin([](Player&) { addWindow(RQ_BankScene::create(), RQ_BankScene::kZ); }),
       showing<RQ_BankScene>},
      {"bank-card", true, afterLogin([](Player&) {
         RQ_BankScene* bank = RQ_BankScene::create();
         addWindow(bank, RQ_BankScene::kZ);
         bank->showBankPage(RQ_BankScene::kCardPage);
       }),
       [](engine::Scene* scene) {
         auto* bank = childOf<RQ_BankScene>(scene);
         return bank && bank->currentPage() == RQ_BankScene::kCardPage;
       }},
      {"red-packet", true, afterLogin([](Player&) {
         // A player who has had the tab before keeps it.
         engine::KeyValueStore::shared().setBool(SetScene::kRedPacketShownKey, true);
         if (SetScene* settings = SetScene::startSettings()) settings->enterTab(SetScene::kRedPacketTab);
       }),
       [](engine::Scene* scene) { return nodeOf<RQ_HongBaoShop>(settingsPane(scene)) != nullptr; }},
      {"red-packet-log", true, afterLogin([](Player& player) {
         // Red packets with a friend of his, both ways, as the server logs them.
         if (practice::Server* server = player.harness().server()) {
           practice::Account friendAccount;
           friendAccount.name = "老周";
           friendAccount.money = 500'000;
           const int friendUid = server->accounts().create(friendAccount, "friend-pass").uid;
           const int own = RQ_ZJHModel::getInstance()->uid;
           const practice::Time now(engine::Clock::epochMillis());
           server->ledger().recordTransfer({own, friendUid, 50'000, now - std::chrono::hours(30)});
           server->ledger().recordTransfer({friendUid, own, 120'000, now - std::chrono::hours(2)});
         }
         RQ_ZJHModel::getInstance()->transferLogOrigin = 1;
         addWindow(RQ_TransferLayerLog::create(), RQ_TransferLayerLog::kZ, RQ_TransferLayerLog::kTag);
         player.run(1);
       }),
       onScene<RQ_TransferLayerLog>(RQ_TransferLayerLog::kTag)},
      {"login-wheel", true, afterLogin([](Player&) { addWindow(RQ_LoginBonus::startRQ_LoginBonus(50, 0), 1000); }),
       showing<RQ_LoginBonus>},
      alertDialog("dialog-quit", RQ_AlertDialog::kQuit),
      alertDialog("dialog-shop", RQ_AlertDialog::kShop,
                  [](RQ_AlertDialog& dialog) {
                    dialog.setTitle("商城提示");
                    dialog.setString("您的金币不足，是否前往商城购买金币？");
                  }),
      alertDialog("dialog-update", RQ_AlertDialog::kUpdate,
                  [](RQ_AlertDialog& dialog) {
                    dialog.initUpdateStr("发现新版本 2.6.0",
                                         "1. 新增每日幸运转盘\n2. 保险箱支持卡密兑换\n3. 优化牌桌流畅度");
                  }),
      alertDialog("dialog-share", RQ_AlertDialog::kShare),
      alertDialog("dialog-about", RQ_AlertDialog::kAbout),
      alertDialog("dialog-bankruptcy", RQ_AlertDialog::kBankruptcy),
      {"relief", true, afterLogin([](Player&) {
         // A broke player with two of today's grants left.
         RQ_ZJHModel* model = RQ_ZJHModel::getInstance();
         model->brokeNum = 2;
         model->showBrokenInScene(6);
       }),
       onScene<MyMessageBox>(MyMessageBox::kTag)},
      alertDialog("dialog-big-tip", RQ_AlertDialog::kBigTip,
                  [](RQ_AlertDialog& dialog) {
                    dialog.setBigDialogString(
                        "游戏中的金币为虚拟道具，仅限本人在游戏中使用，不具有任何财产性功能，不能兑换为现金或实物。");
                  }),
      {"money-tree", true, afterLogin([](Player&) { RQ_MTreeBuy::start(2); }), onScene<RQ_MTreeBuy>(RQ_MTreeBuy::kTag)},
      {"prize-exchange", true, afterLogin([](Player&) { RQ_ConvertScene::showMessage(); }),
       onScene<RQ_ConvertScene>(RQ_ConvertScene::kTag)},
      {"prize-records", true, afterLogin([](Player& player) {
         // Gold goods he had for diamonds over the last days, as the server books an exchange.
         if (practice::Server* server = player.harness().server()) {
           const int own = RQ_ZJHModel::getInstance()->uid;
           const practice::Time now(engine::Clock::epochMillis());
           const struct {
             int goods;
             int64_t diamonds;
             int64_t gold;
             int hoursAgo;
           } exchanges[] = {{111, 60, 66'000, 50}, {112, 300, 350'000, 26}, {111, 60, 66'000, 3}};
           for (const auto& exchange : exchanges) {
             server->ledger().recordExchange(
                 {own, exchange.goods, exchange.diamonds, now - std::chrono::hours(exchange.hoursAgo)});
             server->wallet().credit(own, exchange.gold);
           }
         }
         if (RQ_ConvertScene* window = RQ_ConvertScene::showMessage())
           window->tabCallback(RQ_ConvertScene::kRecordsTab);
         player.run(1);
       }),
       [](engine::Scene* scene) {
         auto* window = scene ? scene->getChildByTag<RQ_ConvertScene>(RQ_ConvertScene::kTag) : nullptr;
         return window && window->currentTab() == RQ_ConvertScene::kRecordsTab;
       }},
      {"recharge-jackpot", true, afterLogin([](Player& player) {
         // Players who paid on the last three days: the pool's draws of those days are made when it opens.
         if (practice::Server* server = player.harness().server()) {
           const practice::Time now(engine::Clock::epochMillis());
           const struct {
             const char* name;
             int sex;
             const char* avatar;
             int goods;
             int daysAgo;
           } payers[] = {{"清风", 2, "mm_1.png", 105, 3},
                         {"阿杰", 1, "gg_2.png", 103, 3},
                         {"小满", 2, "mm_2.png", 207, 2},
                         {"山海", 1, "gg_1.png", 102, 1},
                         {"云朵", 2, "mm_3.png", 206, 1}};
           for (const auto& payer : payers) {
             practice::Account account;
             account.name = payer.name;
             account.sex = payer.sex;
             account.avatar = payer.avatar;
             const int yuan = practice::findGoods(payer.goods)->price;
             account.vipExp = yuan;
             account.vipLevel = practice::vipLevelFor(yuan);
             account = server->accounts().create(account, "payer-pass");
             const practice::Time paidAt = now - std::chrono::hours(24 * payer.daysAgo);
             server->ledger().recordPayment("T" + std::to_string(account.uid), account.uid, payer.goods, yuan, paidAt);
           }
         }
         RQ_ChargePoolLayer::startSettings();
         player.run(1);
       }),
       onScene<RQ_ChargePoolLayer>(RQ_ChargePoolLayer::kTag)},
  };
}

/// The page of class T in the shop window on the scene.
template <class T>
T* shopPage(engine::Scene* scene) {
  auto* shop = childOf<RQ_ShopScene>(scene);
  return shop ? nodeOf<T>(engine::findWidgetByName(shop->root(), "right_root")) : nullptr;
}

/// The shop window on the page of that tab.
ScreenEntry shopPageEntry(std::string name, const char* tab, std::function<bool(engine::Scene*)> showingPage) {
  return {std::move(name), true, afterLogin([tab](Player& player) {
            if (RQ_ShopScene* shop = RQ_ShopScene::create()) running()->addChild(shop, 10);
            player.run(kSettle).tap(tab);
          }),
          std::move(showingPage)};
}

std::vector<ScreenEntry> serviceWindows() {
  return {
      {"quick-buy", true, afterLogin([](Player&) { RQ_FastBuy::startRQ_FastBuy(50, 0); }),
       onScene<RQ_FastBuy>(RQ_FastBuy::kTag)},
      {"vip-privileges", true, afterLogin([](Player&) { RQ_VIPPrivilege::start(); }),
       onScene<RQ_VIPPrivilege>(RQ_VIPPrivilege::kTag)},
      {"pay-channels", true, afterLogin([](Player&) { RQ_PayModeLayer::startRQ_FastBuy(0, 0); }),
       onScene<RQ_PayModeLayer>(RQ_PayModeLayer::kTag)},
      {"charge-offer", true, afterLogin([](Player&) { RQ_ChargeAlert::start(1); }),
       onScene<RQ_ChargeAlert>(RQ_ChargeAlert::kTag)},
      {"card-packs", true, afterLogin([](Player&) { RQ_CouponCard::startRQ_CouponCard(50, 0); }),
       onScene<RQ_CouponCard>(RQ_CouponCard::kTag)},
      {"novice-pack", true, afterLogin([](Player&) { RQ_NovicePackage::startRQ_NovicePackage(50, 0); }),
       onScene<RQ_NovicePackage>(RQ_NovicePackage::kTag)},
      {"gold-reward", true, afterLogin([](Player&) { core::screens().showGoldReward(123'456); }),
       showing<RQ_LoginReward>},
      {"shop", true, afterLogin([](Player&) {
         if (RQ_ShopScene* shop = RQ_ShopScene::create()) running()->addChild(shop, 10);
       }),
       [](engine::Scene* scene) { return shopPage<RQ_DrinkShop>(scene) != nullptr; }},
      shopPageEntry("shop-diamonds", "zuan_tab",
                    [](engine::Scene* scene) { return shopPage<RQ_OnlineShop>(scene) != nullptr; }),
      shopPageEntry("shop-props", "prop_tab",
                    [](engine::Scene* scene) { return shopPage<RQ_PropShop>(scene) != nullptr; }),
      shopPageEntry("shop-vip", "vip_tab",
                    [](engine::Scene* scene) { return shopPage<RQ_NewVipShop>(scene) != nullptr; }),
  };
}

/// The lottery window over the hall, and its pop-ups over the window.
std::vector<ScreenEntry> lotteryWindows() {
  auto overWindow = [](auto open) {
    return [open](Player& player) {
      if (!lotteryWindow(player.scene())) {
        openHall(player, core::HallKind::Normal);
        openLotteryOverHall(player);
      }
      open();
      player.run(kSettle);
    };
  };
  return {
      {"lottery", true, overWindow([] {}), [](engine::Scene* scene) { return lotteryWindow(scene) != nullptr; }},
      {"lottery-help", true, overWindow([] { RQ_LotteryAlert::start(); }),
       onScene<RQ_LotteryAlert>(RQ_LotteryAlert::kTag)},
      {"lottery-rules", true, overWindow([] { RQ_LotteryRule::start(); }),
       onScene<RQ_LotteryRule>(RQ_LotteryRule::kTag)},
      {"lottery-record", true, overWindow([] { RQ_RewardRecord::start(); }),
       onScene<RQ_RewardRecord>(RQ_RewardRecord::kTag)},
  };
}

/// The PPL room at its middle venue, and its end pop-up over a round that was won.
std::vector<ScreenEntry> pplScreens() {
  return {
      {"ppl", false, [](Player& player) { openPplRoom(player); },
       [](engine::Scene*) { return RQ_PPLRoom::running() != nullptr; }},
      {"ppl-end", true,
       [](Player& player) {
         openPplRoom(player);
         Json::Value end(Json::objectValue);
         end["waittime"] = 5;
         Json::Value own(Json::objectValue);
         own["uid"] = RQ_ZJHModel::getInstance()->uid;
         own["winmoney"] = 6'000;
         own["endscore"] = 6;
         own["ret"] = 1;
         end["players"].append(own);
         RQ_PPLEnd::start(end, {});
         player.run(kSettle);
       },
       onScene<RQ_PPLEnd>(RQ_PPLEnd::kTag)},
  };
}

}  // namespace

const std::vector<ScreenEntry>& screenTable() {
  static const std::vector<ScreenEntry> table = [] {
    std::vector<ScreenEntry> rows;
    for (auto& row : loginScreens()) rows.push_back(std::move(row));
    for (auto& row : hallScreens()) rows.push_back(std::move(row));
    for (auto& row : kitDialogs()) rows.push_back(std::move(row));
    for (auto& row : accountWindows()) rows.push_back(std::move(row));
    for (auto& row : serviceWindows()) rows.push_back(std::move(row));
    for (auto& row : rewardWindows()) rows.push_back(std::move(row));
    for (auto& row : socialWindows()) rows.push_back(std::move(row));
    rows.push_back(zjhRoomScreen());
    rows.push_back(zjhFreeRaiseDialog());
    for (auto& row : zjhPopUps()) rows.push_back(std::move(row));
    for (auto& row : friendRoomDialogs()) rows.push_back(std::move(row));
    for (auto& row : bullScreens()) rows.push_back(std::move(row));
    for (auto& row : dragonTigerScreens()) rows.push_back(std::move(row));
    for (auto& row : redBlackScreens()) rows.push_back(std::move(row));
    for (auto& row : hundredViewScreens()) rows.push_back(std::move(row));
    for (auto& row : redBlackDialogScreens()) rows.push_back(std::move(row));
    for (auto& row : redBlackViewScreens()) rows.push_back(std::move(row));
    rows.push_back(niuniuRoomScreen());
    rows.push_back(crazyNiuniuRoomScreen());
    rows.push_back(niuniuCardTypeDialog(false));
    rows.push_back(niuniuCardTypeDialog(true));
    rows.push_back(gameHelpDialog());
    for (auto& row : niuniuPopUps()) rows.push_back(std::move(row));
    for (auto& row : lotteryWindows()) rows.push_back(std::move(row));
    for (auto& row : pplScreens()) rows.push_back(std::move(row));
    return rows;
  }();
  return table;
}

const std::vector<GameEntry>& gameTable() {
  static const std::vector<GameEntry> table = {zjhGame(), niuniuGame(), crazyNiuniuGame(), lotteryGame(),
                                               pplGame(), bullGame(),   dragonTigerGame(), redBlackGame()};
  return table;
}

const ScreenEntry* findScreen(std::string_view name) {
  const auto& table = screenTable();
  auto found = std::find_if(table.begin(), table.end(), [&](const ScreenEntry& entry) { return entry.name == name; });
  return found == table.end() ? nullptr : &*found;
}

const ScreenEntry* screenShowing(engine::Scene* scene) {
  if (!scene) return nullptr;
  for (const auto& entry : screenTable()) {
    if (!entry.dialog && entry.showing && entry.showing(scene)) return &entry;
  }
  return nullptr;
}

const GameEntry* findGame(std::string_view screen) {
  const auto& table = gameTable();
  auto found = std::find_if(table.begin(), table.end(), [&](const GameEntry& entry) { return entry.screen == screen; });
  return found == table.end() ? nullptr : &*found;
}

}  // namespace harness
