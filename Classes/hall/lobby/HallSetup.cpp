// Building a hall: its sheets, the model's room-visit state, the layout in its touch group, the background and the
// timers. The layout binding itself is `initViewV2` (HallFrame.cpp).

#include <algorithm>
#include <chrono>
#include <iterator>
#include <optional>
#include <utility>

#include "RQ_MyGUI/base/Level.h"
#include "RQ_MyGUI/base/Sheets.h"
#include "core/model/RQ_ZJHModel.h"
#include "engine/armature/Armature.h"
#include "engine/armature/ArmatureDataManager.h"
#include "engine/audio/AudioEngine.h"
#include "engine/director/Director.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/SpriteFrameCache.h"
#include "engine/ui/LayoutReader.h"
#include "engine/ui/WidgetLayer.h"
#include "hall/lobby/HallBase.h"
#include "hall/lobby/HallKit.h"
#include "hall/lobby/HallLink.h"
#include "hall/lobby/HallWindows.h"

namespace lobby {
namespace {

constexpr const char* kHallSheets[] = {
    "zjh_comm/game_vip",
    "zjh_comm/niuniu_common",
    "zjh_hall/zjh_dh_sc0",
    "zjh_hall/36dz_sc_p01",
    "zjh_hall/zjh_dh_dt_shop0",
    "zjh_hall/zjh_dh_dt_hldn0",
    "zjh_hall/youxidating_lizi_yulechang2",
    "zjh_hall/youxidating_lizi_yulechang",
    "zjh_hall/zjh_dh_dt_kav0",
    "zjh_hall/zjh_dh_dt_brc0",
    "zjh_hall/zjh_dh_fk_P",
    "zjh_hall/zjh_dh_xc_ksks0",
    "zjh_hall/nn_dh_dt_dn_ntr_p",
    "zjh_hall/nn_dh__dt_sc_p",
    "zjh_hall/mj_dh_tjjl_x1",
    "zjh_hall/nn_dh_dt_dn_ntr_p2",
    "zjh_hall/nn_dh_dt_ksks_p",
    "zjh_hall/nn_dh_dt_ksks_p2",
    "zjh_hall/nn_dh_bg_p",
    "zjh_hall/nn_dh_bg_p2",
    "zjh_hall/nn_dh_dtbg_lizi_fangkuai",
    "zjh_hall/nn_dh_dtbg_lizi_heitao",
    "zjh_hall/nn_dh_dtbg_lizi_hongtao",
    "zjh_hall/nn_dh_dtbg_lizi_hongtaox",
    "zjh_hall/nn_dh_dt_shop_lizi",
    "zjh_hall/nn_dh_dt_shop_p",
    "zjh_hall/dn_ejxc_gx_p",
    "zjh_hall/nn_dh_dt_dn_ntr_p3",
    "zjh_hall/nn_dh_dt_dn0",
    "zjh_hall/finger_click0",
};
// The review hall shows VIP badges and the NiuNiu-common frames only.
constexpr std::size_t kReviewSheets = 2;
// The hall's set-up loads its sheets up to the hall's own common sheet: the rank medals are on both it and the
// NiuNiu-common sheet, and the later one has to win as it did when set-up loaded them all. No sheet after these
// shares a frame name with them, so the rest follow a sheet a frame without changing what a frame name shows.
constexpr std::size_t kSetupSheets = 3;

// The sheets of the normal hall's animations built with it (background, game buttons, shop, first pay), which its
// set-up loads in its own frame.
constexpr const char* kFirstFrameAnimationSheets[] = {
    "zjh_hall/nn_dh_bg_p2",        "zjh_hall/nn_dh_bg_p",        "zjh_hall/nn_dh_dt_shop_p",
    "zjh_hall/nn_dh_dt_shop_lizi", "zjh_hall/nn_dh_dt_dn_ntr_p", "zjh_hall/nn_dh_dt_dn_ntr_p2",
    "zjh_hall/nn_dh__dt_sc_p",
};

// Seconds.
constexpr float kRefreshInterval = 1.0f;
constexpr float kStartupDelay = 0.05f;
constexpr float kMarqueeDelay = 1.5f;
constexpr float kMoneyCheckDelay = 0.1f;
constexpr float kFairPlayInterval = 0.5f;
// What a call of `drawSomeAhead` spends, past its first node.
constexpr std::chrono::microseconds kDrawAheadSlice{250};

}  // namespace

HallBase* HallBase::running() {
  engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
  return scene ? scene->getChildByTag<HallBase>(kHallTag) : nullptr;
}

// The steps of the set-up that only build the hall's widgets, in their order. Each is a small piece of a frame, so
// that a hall made ahead of its show (`setUpSomeAhead`) is built over frames while the scene before it goes on.
void (HallBase::*const HallBase::kAheadParts[])() = {
    &HallBase::readLayout,   &HallBase::addBackground, &HallBase::bindPages,    &HallBase::bindGameButtons,
    &HallBase::bindFirstPay, &HallBase::bindHead,      &HallBase::bindTopBoxes, &HallBase::buildRankAhead,
};

bool HallBase::init() { return finishSetUp(); }

bool HallBase::setUpSomeAhead() {
  if (aheadFailed_) return true;
  if (partsDone_ < std::size(kAheadParts)) {
    (this->*kAheadParts[partsDone_++])();
  } else if (rankRowsShown_ < rankRowsWanted_) {
    addNextRankRow(0);
  }
  return aheadFailed_ || (partsDone_ >= std::size(kAheadParts) && rankRowsShown_ >= rankRowsWanted_);
}

// The texts' pictures, which a text makes as it is first drawn, are made ahead too for what shows now.
bool HallBase::drawSomeAhead(std::chrono::steady_clock::time_point until) {
  return drawAhead_.drawSome(this, until, kDrawAheadSlice);
}

// What tells the model and the server that the hall is up, and what counts from its show (its music, its timers),
// comes in the frame that shows it, after the widgets are built.
bool HallBase::finishSetUp() {
  while (!setUpSomeAhead()) {
  }
  quickStartPage_ = variant_.quickStartPageFromFastPoint ? model_->fastPointRoom : 0;
  resetRoomVisit();
  setKeypadEnabled(true);
  model_->alertOpen = false;
  model_->inRoom = false;
  model_->inHall = true;
  model_->setRoomSelector(engine::Callback<void(int)>());
  // A hall whose layout cannot be read has still set the model up for the hall, as it always did.
  if (aheadFailed_) return false;
  stopAllEffects();
  Level::getInstance()->setLevel(0);
  playHallMusic();
  drawAhead_.clear();
  setUpFinished_ = true;
  for (engine::WeakRef<engine::Node>& avatar : std::exchange(avatarsToFetch_, {})) {
    if (avatar) startAvatarFetch(avatar.get());
  }
  if (!variant_.fullFrame) {
    quickStartPage_ = model_->fastPointRoom;
    initModeView(static_cast<int>(PageMode::NiuNiu));
  } else {
    if (firstPayOffered_) schedule(&HallBase::updateFirstStateBtn, 0.3f);
    listenToCouponCard();
    // The guide comes with the first update after this set-up, so that it is not decoded in the frame that builds
    // the rest; it is there when the hall is first drawn.
    scheduleOnce(&HallBase::showGuideLater, 0);
    finishRankView();
  }
  updatePageInfo(0);
  hallLink().send(Request::TaskSummary);
  scheduleTimers();
  prefetchFirstWindows();
  return true;
}

// The layout's first sheets come first: the widgets take their frames from them.
void HallBase::readLayout() {
  model_ = RQ_ZJHModel::getInstance();
  loadSheets();
  rankLoading_ = nullptr;
  root_ = Layer::init() ? engine::LayoutReader::widgetFromFile(variant_.layout) : nullptr;
  if (!root_) {
    aheadFailed_ = true;
    return;
  }
  // The default-priority group: the pop-ups over the hall, at their negative levels, are served first.
  engine::WidgetLayer* group = engine::WidgetLayer::create(0, false, false);
  group->addWidget(root_);
  addChild(group);
  bgView_ = find(root_, "bgView");
  mainPage_ = find(root_, "main_page");
}

// The sheets the layout and its rank rows show; the rest follow in their order, a sheet a frame, from the frame after
// set-up
// (`loadNextSheet`), so that the frame that builds the hall does not decode them all as well.
void HallBase::loadSheets() {
  sheetsLoaded_ = variant_.hallSheets ? kSetupSheets : kReviewSheets;
  kit::loadSheets(std::span<const char* const>(kHallSheets, sheetsLoaded_));
}

namespace {
/// What the login prepared for the hall it opens next, and for which of the two: the pictures it started decoding,
/// and what it starts next.
struct Prepared {
  enum class Next { FirstSheets, LayoutListed, LayoutPictures, AnimationSheets, Nothing };
  std::vector<std::string> pictures;
  bool review = false;
  Next next = Next::FirstSheets;
  std::vector<std::string> layoutPictures;  // started a few a call once listed
  std::size_t layoutStarted = 0;
};
std::optional<Prepared>& preparedHall() {
  static std::optional<Prepared> prepared;
  return prepared;
}

// Reading their files is most of a call's work.
constexpr std::size_t kLayoutPicturesAtOnce = 16;

/// What is prepared for the hall of that kind, started afresh for one of the other kind.
Prepared& preparedFor(bool review) {
  std::optional<Prepared>& prepared = preparedHall();
  if (!prepared || prepared->review != review) prepared = Prepared{.review = review};
  return *prepared;
}

/// Starts the next share of the decodings the hall's preparation waits for, in this order: its first sheets, its
/// layout's pictures a few at a time, the sheets of the animations its first frame builds; true once none is left.
/// Without `mayWait`, a share that would wait for a worker waits for a later call instead.
bool startNextPart(Prepared& prepared, bool mayWait) {
  const std::string_view layout = (prepared.review ? kReviewHall : kNormalHall).layout;
  const auto started = [&](std::vector<std::string> pictures) {
    std::ranges::move(pictures, std::back_inserter(prepared.pictures));
  };
  switch (prepared.next) {
    case Prepared::Next::FirstSheets:
      started(kit::prefetchSheets(
          std::span<const char* const>(kHallSheets, prepared.review ? kReviewSheets : kSetupSheets)));
      prepared.next = Prepared::Next::LayoutListed;
      break;
    case Prepared::Next::LayoutListed:
      // Listed once the worker has parsed the layout: a call ahead of the login does not wait for it.
      if (!mayWait && engine::LayoutReader::isParsingAhead(layout)) break;
      prepared.layoutPictures = engine::LayoutReader::pictureFiles(layout);
      prepared.next = Prepared::Next::LayoutPictures;
      break;
    case Prepared::Next::LayoutPictures: {
      const std::span<const std::string> left = std::span(prepared.layoutPictures).subspan(prepared.layoutStarted);
      const std::span<const std::string> some = left.first(std::min(left.size(), kLayoutPicturesAtOnce));
      engine::TextureCache::getInstance()->prefetch(some);
      started({some.begin(), some.end()});
      prepared.layoutStarted += some.size();
      if (prepared.layoutStarted >= prepared.layoutPictures.size()) prepared.next = Prepared::Next::AnimationSheets;
      break;
    }
    case Prepared::Next::AnimationSheets:
      if (!prepared.review) started(kit::prefetchSheets(kFirstFrameAnimationSheets));
      prepared.next = Prepared::Next::Nothing;
      break;
    case Prepared::Next::Nothing: break;
  }
  return prepared.next == Prepared::Next::Nothing;
}

/// The decodings started ahead that the cache has let go since, not asked for within its time (a login step tried
/// again after a long wait), start again.
void restartThoseLetGo(const Prepared& prepared) {
  engine::TextureCache* cache = engine::TextureCache::getInstance();
  // The cache lets go of those past their time as it is called.
  cache->prefetch({});
  std::vector<std::string> letGo;
  std::ranges::copy_if(prepared.pictures, std::back_inserter(letGo), [cache](const std::string& path) {
    return !cache->isPrefetching(path) && !cache->getTextureForKey(path);
  });
  if (!letGo.empty()) cache->prefetch(letGo);
}

}  // namespace

bool prefetchSomeOfHall(bool review) { return startNextPart(preparedFor(review), false); }

void prefetchHall(bool review) {
  Prepared& prepared = preparedFor(review);
  restartThoseLetGo(prepared);
  while (!startNextPart(prepared, true)) {
  }
  // The hall's music is its first sound: the mixer's libraries load meanwhile rather than in the hall's frame.
  if (RQ_ZJHModel::getInstance()->musicOn == 1) engine::AudioEngine::shared().loadMixerAhead();
}

// The widgets read ahead take their frames from the sheets that set-up loads first, as reading the layout in set-up
// does: those are loaded ahead too, in the same order.
engine::Preparation takeHallPreparation(bool review) {
  std::optional<Prepared> prepared = std::exchange(preparedHall(), std::nullopt);
  // The login's reply may have turned the hall to the other kind: its decodings are left to the cache.
  if (!prepared || prepared->review != review) return {};
  std::vector<engine::Preparation::Step> steps;
  steps.emplace_back([review](std::chrono::steady_clock::time_point) {
    HallBase::prefetchFirstWindowsAhead(review ? kReviewHall : kNormalHall);
    return true;
  });
  steps.emplace_back([review](std::chrono::steady_clock::time_point) {
    kit::loadSheets(std::span<const char* const>(kHallSheets, review ? kReviewSheets : kSetupSheets));
    return true;
  });
  steps.emplace_back([review](std::chrono::steady_clock::time_point until) {
    return engine::LayoutReader::readAhead((review ? kReviewHall : kNormalHall).layout, until);
  });
  // The hall's widgets are built over frames from the layout read ahead; the rest of its set-up waits for its show.
  steps.emplace_back([review](std::chrono::steady_clock::time_point until) { return makeHallAhead(review, until); });
  // The guide and the start-up pop-up come a frame and three after the hall, at their times: what they need is done
  // before the hall shows. Out of frames, the hall shows without it, and its own frames go on with it
  // (`prefetchFirstWindows`).
  steps.emplace_back([](std::chrono::steady_clock::time_point until) {
    return until == engine::Preparation::kFinishing || HallBase::prepareFirstWindowsAhead(until);
  });
  engine::Preparation preparation(prepared->pictures, std::move(steps));
  // A hall given up before it is built leaves nothing of what was done ahead for it.
  preparation.whenDropped([] {
    HallBase::dropFirstWindowsAhead();
    dropHallAhead();
    engine::LayoutReader::dropReadAhead();
  });
  return preparation;
}

void HallBase::loadNextSheet(float) {
  if (leaving()) return;
  const std::size_t count = variant_.hallSheets ? std::size(kHallSheets) : kReviewSheets;
  if (sheetsLoaded_ >= count) {
    unschedule(&HallBase::loadNextSheet);
    return;
  }
  const std::string sheet = kHallSheets[sheetsLoaded_++];
  engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(sheet + ".plist");
}

// Scheduled from an update, the sheets' first turn is the next update.
void HallBase::startLaterSheets(float) { schedule(&HallBase::loadNextSheet); }

void HallBase::showStartupPopUp(float dt) {
  // Without the config the pop-up is built on its reply (`updateLookUpHttpData`), and the sheets follow from there.
  const bool waits = !configKnown();
  showSomething(dt);
  if (waits) {
    sheetsAwaitPopUp_ = true;
  } else {
    startLaterSheets(dt);
  }
}

void HallBase::startAwaitedSheets() {
  if (!sheetsAwaitPopUp_) return;
  sheetsAwaitPopUp_ = false;
  startLaterSheets(0);
}

// A hall that opens starts a fresh visit: what a room or a table load left behind is cleared.
void HallBase::resetRoomVisit() {
  model_->tableLoading = 0;
  if (variant_.clearsHallPageAtSetup) model_->hallPage = 0;
  model_->zjhMode = 0;
  model_->resumedFlag = 0;
  model_->zjhRoundActive = false;
  model_->inviteDialogOpen = false;
  model_->userCentreOpen = false;
  model_->worldChatOpen = false;
  model_->chatWindowOpen = false;
  model_->chatFlag = 0;
  runHook(HallHook::TableReset);
}

void HallBase::addBackground() {
  if (!variant_.backgroundArmature) return;
  engine::ArmatureDataManager::getInstance()->addArmatureFileInfo(
      "zjh_hall/nn_dh_dt_bg.ExportJson", {"zjh_hall/nn_dh_bg_p2.plist", "zjh_hall/nn_dh_bg_p.plist"});
  engine::Armature* background = engine::Armature::create("nn_dh_dt_bg");
  if (!background || !bgView_) return;
  background->setPosition(engine::Director::getInstance()->getWinSize().width / 2, 0);
  background->getAnimation()->play("bg");
  bgView_->addNode(background, 10);
}

void HallBase::scheduleTimers() {
  schedule(&HallBase::updatePageInfo, kRefreshInterval);
  schedule(&HallBase::checkDeepLink);
  // The later sheets start a frame after the start-up pop-up is built, or, without one, a frame after the guide's
  // (the first update), counted in frames so that a long frame under the wall clock does not bring them together.
  if (startupPopUpsDue()) {
    scheduleOnce(&HallBase::showStartupPopUp, kStartupDelay);
  } else {
    scheduleOnce(&HallBase::startLaterSheets, 0);
  }
  scheduleOnce(&HallBase::updateConfigView, kMarqueeDelay);
  scheduleOnce(&HallBase::checkMoney, kMoneyCheckDelay);
  schedule(&HallBase::checkAppSafe, kFairPlayInterval);
}

void HallBase::onEnter() {
  Layer::onEnter();
  // Claims nothing (`ccTouchBegan` answers false): the widgets take the touches.
  registerTouches(-Level::getInstance()->getLevel(), true);
}

void HallBase::onExit() {
  // What was done ahead of a pop-up that has not come goes with the hall, its decodings ahead too.
  firstWindows_.drop();
  engine::LayoutReader::dropReadAhead();
  engine::TextureCache::getInstance()->removeUnusedTextures();
  unregisterTouches();
  setKeypadEnabled(false);
  Layer::onExit();
}

bool HallBase::ccTouchBegan(engine::Touch*) { return false; }

}  // namespace lobby
