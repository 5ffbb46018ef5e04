#pragma once

#include <chrono>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/action/Ease.h"
#include "engine/armature/ArmatureAnimation.h"
#include "engine/base/Json.h"
#include "engine/base/Ref.h"
#include "engine/director/PicturesAhead.h"
#include "engine/scene/Scene.h"
#include "engine/ui/DrawAhead.h"
#include "engine/ui/Widget.h"
#include "hall/lobby/HallVariant.h"
#include "hall/lobby/RoomTiles.h"

class RQ_RoomModel;
class RQ_ZJHModel;

namespace engine {
class ImageView;
class Text;
class TextBMFont;
class Touch;
}  // namespace engine

namespace lobby {

/// The node tag of a hall inside its scene.
inline constexpr int kHallTag = 100000;
/// The tag of the first-start guide picture on the hall's layout.
inline constexpr int kGuidePictureTag = 10;

/// What the goods and venue pollers wait for.
namespace LookUp {
enum : int {
  None = 0,
  // The goods poller.
  Shop = 1,
  GoldBox = 2,
  StartupConfig = 3,
  DiamondBox = 4,
  // The venue poller.
  FirstPay = 1,
  HundredBull = 2,
  QuickStartAfterList = 3,
  ZjhPage = 4,
  RedBlack = 6,
  PinPinLePage = 7,
  BigWheel = 8,
  FruitMachine = 9,
  PaoDeKuaiPage = 10,
  NiuNiuPage = 11,
  CrazyNiuNiuPage = 12,
};
}

/// A room with one venue, named by its member of the venue-list reply, and what entering it sets in the model.
struct VenueEntry {
  std::string_view member;
  int roomType = 0;
  bool setsVenueId = false;
  bool setsHundredEntry = false;
  bool marksRedBlack = false;  // the red-black room's data is told that its venue was entered
};

/// A game hall: the screen after login and after a room. Both halls are this class with their variant record,
/// which holds every way in which the review hall differs; the class names stay as thin subclasses. The hall is
/// one layer (tag 100000) of its own scene, built from its layout; its timers end with it.
class HallBase : public engine::Layer {
 public:
  using TouchType = engine::Widget::TouchEventType;

  const HallVariant& variant() const { return variant_; }
  /// The running scene's hall, of either kind, or null.
  static HallBase* running();
  /// Starts decoding the pictures of the guide and of the start-up pop-up that the next hall of `variant` shows, for
  /// a login that prepares it; that hall goes on with them.
  static void prefetchFirstWindowsAhead(const HallVariant& variant);
  /// A slice of what can be done ahead of those windows, until `until`: their pictures copied to the GPU, the
  /// pop-up's layout read. True once it is all done.
  static bool prepareFirstWindowsAhead(std::chrono::steady_clock::time_point until);
  /// The hall prepared is given up: what was done ahead for its first windows is let go of.
  static void dropFirstWindowsAhead();

  /// The hall's set-up in parts, for a hall made ahead of its show, held in its scene and not yet entered: each call
  /// builds the next share of its widgets, a small piece of a frame, and says whether they are all built (or the
  /// layout could not be read). What tells the model and the server, and what counts from the show, waits for
  /// `finishSetUp`.
  bool setUpSomeAhead();
  /// The rest of the set-up, in the frame that shows the hall, with the parts not built ahead; false when the layout
  /// could not be read. `init` is both at once.
  bool finishSetUp();
  /// Once its widgets are built, draws what shows of them alone, a node at least and then until `until` or a short
  /// slice of a frame, so that what a first draw makes (the texts' pictures) is made; true once all is drawn.
  bool drawSomeAhead(std::chrono::steady_clock::time_point until);

  // Frame (HallFrame.cpp) and its buttons (HallButtons.cpp).
  void updatePageInfo(float dt);
  void updateLookUpHttpData(float dt);
  void quitCallback(int code);
  void pointAccoutSafe(int code);
  void keyBackClicked() override;
  bool ccTouchBegan(engine::Touch* touch) override;
  void onEnter() override;
  void onExit() override;

  void touchShopBtnEvent(engine::Widget* sender, TouchType type);
  void touchRankBtnEvent(engine::Widget* sender, TouchType type);
  void touchActBtnEvent(engine::Widget* sender, TouchType type);
  void touchTaskBtnEvent(engine::Widget* sender, TouchType type);
  void touchEmailBtnEvent(engine::Widget* sender, TouchType type);
  void touchPkRoomEvent(engine::Widget* sender, TouchType type);
  void touchBankBtnEvent(engine::Widget* sender, TouchType type);
  void touchSetBtnEvent(engine::Widget* sender, TouchType type);
  void touchHeadEvent(engine::Widget* sender, TouchType type);
  void touchHeadGoldBuyEvent(engine::Widget* sender, TouchType type);
  void touchHeadZuanBuyEvent(engine::Widget* sender, TouchType type);
  void touchFirstPayBtnEvent(engine::Widget* sender, TouchType type);
  void touchNovicePackageEvent(engine::Widget* sender, TouchType type);
  void touchCouponCardEvent(engine::Widget* sender, TouchType type);
  void touchChangeAccountEvent(engine::Widget* sender, TouchType type);
  // Bound to nothing: the more menu, the disclaimer, the lottery and the activity page's exit offer.
  void touchMoreBtnEvent(engine::Widget* sender, TouchType type);
  void changeMoreRootViewStatus(bool open);
  void touchShengMingEvent(engine::Widget* sender, TouchType type);
  void touchChargeBtnEvent(engine::Widget* sender, TouchType type);
  void touchShiShiCaiEvent(engine::Widget* sender, TouchType type);
  void listenToLotteryConn(float dt);
  void showActivityInHtml();
  void exitButtonCallBack(int code);

  // Game pages (HallPages.cpp) and their tiles (HallTiles.cpp).
  void touchStandModeEvent(engine::Widget* sender, TouchType type);
  void touchNiuNiuEvent(engine::Widget* sender, TouchType type);
  void touchFKNiuNiuEvent(engine::Widget* sender, TouchType type);
  void delayShowAnimation(float dt = 0);
  void delayShowModeView();
  void initModeView(int mode);
  void changePageAnim(int kind);
  void showXuanChangAnimationByType(int kind);
  void dealJdFirstPageLayout();
  void dealNiuNiuRoomPage();
  void dealFKNiuNiuRoomPage();
  void dealPinPinRooomPage();
  void dealPaoDeKuaiRooomPage();
  void refreshRoomInfo(int row, int venueId);
  void refreshNiuNiuRoomInfo(int venueId);
  void refreshFKNiuNiuRoomInfo(int venueId);
  void refreshPinPinRoomInfo(int venueId);
  void refreshPaoDeKuaiRoomInfo(int venueId);
  void modeAnimEnd(engine::Armature* armature, engine::MovementEventType event, const std::string& movement);
  void touchModeBackEvent(engine::Widget* sender, TouchType type);
  void touchTipButtonEvent(engine::Widget* sender, TouchType type);
  // Bound to nothing: the PinPinLe and PaoDeKuai pages, the entertainment pages, the must-blind toggle.
  void touchPinPinLeModeEvent(engine::Widget* sender, TouchType type);
  void touchPaoDeKuaiEvent(engine::Widget* sender, TouchType type);
  void touchYouXiChangBtnEvent(engine::Widget* sender, TouchType type);
  void touchYuLeModeEvent(engine::Widget* sender, TouchType type);
  void touchRQ_YuLeTipEvent(engine::Widget* sender, TouchType type);
  void touchCiJiModelEvent(engine::Widget* sender, TouchType type);
  void touchCijiTipEvent(engine::Widget* sender, TouchType type);
  void fastEnterAnim(engine::Armature* armature, engine::MovementEventType event, const std::string& movement);
  void touchMoneyTreeEvent(engine::Widget* sender, TouchType type);
  void exeDelayGirlAnim();

  // Room entry, quick start and deep links (HallEntry.cpp, HallVenues.cpp).
  void enterGame(int venueId, int kind);
  void enterNormalRoom(int venueId);
  void enterPinPinLeRoom(int venueId);
  void enterPaoDeKuaiRoom(int venueId);
  void enterNiuNiuRoom(int venueId);
  void enterFKNiuNiuRoom(int venueId);
  void fastEnterGame(int kind);
  void fastBegin();
  /// The quick start of an activity page's action: the page, then `fastBegin`.
  void quickStart(int page);
  void fastBuyCallBack(int code);
  void alertCallback(int code);
  void czCallBack(int code);
  void touchNewPlaySceneEvent(engine::Widget* sender, TouchType type);
  void touchMiddlePlaySceneEvent(engine::Widget* sender, TouchType type);
  void touchHighPlaySceneEvent(engine::Widget* sender, TouchType type);
  void touchTuhaoPlaySceneEvent(engine::Widget* sender, TouchType type);
  void touchNiuNiuPlayEvent(engine::Widget* sender, TouchType type);
  void touchFKNiuNiuPlayEvent(engine::Widget* sender, TouchType type);
  void touchPinPinPlayEvent(engine::Widget* sender, TouchType type);
  void touchPaodekuaiPlayEvent(engine::Widget* sender, TouchType type);
  void touchKavFastBeginEvent(engine::Widget* sender, TouchType type);
  void touchNNFastBeginEvent(engine::Widget* sender, TouchType type);
  void touchFKNNFastBeginEvent(engine::Widget* sender, TouchType type);
  void touchBaiRenRoomEvent(engine::Widget* sender, TouchType type);
  void touchRedBlackPkRoomEvent(engine::Widget* sender, TouchType type);
  void touchKaiChuanRoomBtnEvent(engine::Widget* sender, TouchType type);
  void touchBigWheelEvent(engine::Widget* sender, TouchType type);
  void touchFruitMachineEvent(engine::Widget* sender, TouchType type);
  // The review hall's mode buttons, bound to nothing.
  void touchKavRoomBtnEvent(engine::Widget* sender, TouchType type);
  void touchFastBeginEvent(engine::Widget* sender, TouchType type);
  void updateLoadHttpLookUp(float dt);
  void checkDeepLink(float dt);

  // Start-up pop-ups, timers and fair play (HallStartup.cpp); the rank strip (HallRank.cpp).
  void showSomething(float dt = 0);
  /// Whether the game config has come, or a copy of it was kept: the start-up pop-ups need it.
  bool configKnown() const;
  void updateConfigView(float dt);
  void talkCallBack(int code);
  void chargeCallBack(int code);
  void captCallBack(int code);
  void checkMoney(float dt);
  void showGuideView();
  void showGuideLater(float dt);
  /// The hall is left at the end of this frame and never drawn again: what it would build now for later frames waits
  /// a frame instead, and goes with it.
  static bool leaving();
  /// The guide's picture, or null when this hall shows no guide.
  const char* guidePicture() const;
  /// Whether the daily login bonus is the start-up pop-up that the login reply asks for.
  bool loginBonusDue() const;
  void listenToCouponCard();
  void updateFirstStateBtn(float dt);
  void initRankView();
  /// With `rowsLater`, its first rows are left to the set-up's parts.
  void initRankList(bool rowsLater = false);
  void delayAddShortRank(float dt);
  void addNextRankRow(float dt);
  void touchOpenRankEvent(engine::Widget* sender, TouchType type);
  void foldRankList();
  void delayOpenRank(float dt);
  void touchRankHeadBtnEvent(engine::Widget* sender, TouchType type);
  void create_loading();
  void delete_loading();
  // Bound to nothing: waiting for the rank reply, and moving the rows between the two lists.
  void listenRankServer(float dt);
  void disableRankItems();
  void delayMoveBigRankList(float dt);
  void checkAppSafe(float dt);

  // For the tests and the driver.
  engine::Widget* rootWidget() const { return root_; }
  int pageMode() const { return pageMode_; }
  bool rankStripOpen() const { return rankOpen_; }

 protected:
  explicit HallBase(const HallVariant& variant) : variant_(variant) {}

 public:
  bool init() override;

 private:
  // Set-up (HallSetup.cpp).
  static void (HallBase::*const kAheadParts[])();
  void readLayout();
  void bindPages();
  void buildRankAhead();
  void finishRankView();
  void loadSheets();
  void loadNextSheet(float dt);
  void startLaterSheets(float dt);
  /// Starts the later sheets held back for a start-up pop-up that waited for the config, once it is built or given up.
  void startAwaitedSheets();
  void showStartupPopUp(float dt);
  /// Whether this hall shows the start-up pop-ups, a moment after its set-up.
  bool startupPopUpsDue() const;
  /// Starts decoding the pictures of the guide and of the start-up pop-up that the next frames show.
  void prefetchFirstWindows();
  void prepareFirstWindows(float dt);
  void resetRoomVisit();
  void addBackground();
  void scheduleTimers();
  void bindFooter();
  void bindGameButtons();
  void bindFirstPay();
  void bindHead();
  void bindTopBoxes();

  // Shared steps.
  /// Binds a widget's touch end to a handler, and makes it touchable.
  engine::Widget* bind(engine::Widget* widget, void (HallBase::*handler)(engine::Widget*, TouchType));
  engine::Widget* find(engine::Node* parent, const char* name) const;
  void showWidget(engine::Widget* widget, bool shown);
  /// Shown, touchable and in front (z 1), or hidden, untouchable and behind (z 0).
  void placeInFront(engine::Widget* widget, bool shown);
  void showRankList(bool wide);
  /// Opens the busy indicator, asks for the goods or venue list and polls it with `poller`.
  void waitFor(int code, int request, void (HallBase::*poller)(float), bool busy = true);
  bool goodsKnown() const;
  bool venuesKnown() const;
  const RQ_RoomModel* venue(int id) const;
  engine::JsonView venueData() const;
  /// The venue's record decides by its status: 1 enters, 2 says the venue is closed.
  void enterVenue(const VenueEntry& entry);
  /// The same once the venue list is known, after the venue look-up `code` if need be.
  void enterVenueWhenKnown(int code, const VenueEntry& entry);
  void enterWithRules(int venueId, int quickEntryKind, int roomType);
  void setGlint(engine::Widget* tile, int tag);
  void setQuickStartButton(void (HallBase::*handler)(engine::Widget*, TouchType));
  void setTile(const TileLook& look, int venueId);
  void setTileLabels(engine::Widget* tile, const RQ_RoomModel& record, const std::string& font);
  void moveTo(engine::Node* node, float seconds, float x, float y, engine::Easing easing);
  void refreshCards();
  void refreshVip();
  void showOwnAvatar(int size);
  engine::Node* newAvatar(int uid, const std::string& avatar, int sex, int size);
  /// The rows of these ranks in both strips, or in one: 0 the wide strip, 1 the narrow.
  void addRankRows(int from, int to, std::optional<int> onlyStrip = std::nullopt);
  void showGuestWarning();
  void startLoginBonus();
  void quickStartFrom(engine::Widget* sender, int page);
  /// A ZJH tile's tap: the lower row's tiles (tags above 4) play must-blind.
  void enterZjhTile(engine::Widget* sender, TouchType type, int venueId);
  /// A game button's page: at once when the venue list is known, else after the venue look-up `code`.
  void openGamePage(int code, PageMode mode);
  /// The page's tiles for the venues of `ids` whose record is shown and of `kind` (any kind but 4 and 5 when 0).
  std::vector<int> shownVenues(const std::vector<int>& ids, int kind) const;
  void setSmallGameTile(const std::string& tile, int venueId, void (HallBase::*handler)(engine::Widget*, TouchType));
  /// The common alert, with the result going to `callback` when there is one.
  void alert(const std::string& text, int frame, int type, void (HallBase::*callback)(int) = nullptr);
  /// The common alert whose confirm or close ends the application.
  void quitAlert(const std::string& text);

  const HallVariant& variant_;
  RQ_ZJHModel* model_ = nullptr;

  bool rankListBuilt_ = false;
  int lastRoomId_ = 0;
  int lastMinimum_ = 0;
  bool rankOpen_ = false;
  engine::Widget* bgView_ = nullptr;
  engine::Widget* mainPage_ = nullptr;
  engine::Widget* modePage_ = nullptr;
  engine::Widget* rooms_ = nullptr;
  engine::Widget* roomsPage_ = nullptr;
  int pageMode_ = 0;
  int pendingLookUp_ = 0;
  int rankRowsShown_ = 0;
  int rankRowsWanted_ = 0;  // the rows the list grows to, a strip's row a frame
  int laterRankStrip_ = 0;  // the strip that takes the next of those rows
  engine::Widget* headHolder_ = nullptr;
  engine::ImageView* vipBadge_ = nullptr;
  engine::TextBMFont* goldLabels_[2] = {};
  engine::TextBMFont* diamondLabels_[2] = {};
  engine::Text* nameLabel_ = nullptr;
  engine::Widget* taskDot_ = nullptr;
  engine::Widget* mailDot_ = nullptr;
  int vipShown_ = 0;
  int chargePointShown_ = 0;
  engine::Widget* root_ = nullptr;
  int pageKind_ = 1;
  engine::Widget* giftButtons_[2] = {};
  engine::Widget* cardButtons_[2] = {};
  int quickStartPage_ = 0;
  engine::Node* rankLoading_ = nullptr;
  bool sheetsAwaitPopUp_ = false;     // the later sheets wait for the start-up pop-up the config reply builds
  engine::Preparation firstWindows_;  // done ahead of the guide and the start-up pop-up, a slice a frame
  std::size_t sheetsLoaded_ = 0;      // of the hall's sheets; those past the layout's own come a sheet a frame
  std::size_t partsDone_ = 0;         // of the set-up's parts that build the widgets (`setUpSomeAhead`)
  bool aheadFailed_ = false;
  bool firstPayOffered_ = false;
  bool setUpFinished_ = false;
  engine::DrawAhead drawAhead_;                                // what shows, drawn ahead of the show in turn
  std::vector<engine::WeakRef<engine::Node>> avatarsToFetch_;  // made before the show, they ask for their pictures then
  Json::Value rankReplyAhead_;                                 // the rank reply a strip built ahead was built from
  bool morePanelOpen_ = false;
  bool entertainmentPage_ = false;  // the entertainment page asked for by its unbound button
  bool yuLePage_ = false;
};

}  // namespace lobby
