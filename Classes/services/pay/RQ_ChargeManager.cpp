/*
 * Decides which offer a charge event brings up and opens it. Each event id maps to a list of pay
 * points in order of preference, taken from the server's list or else from the built-in config
 * parsed in init. execute marks outgrown VIP packs as done, takes the first point still open for
 * this player and passes it to pay. Open or done is recorded in the cached login reply itself:
 * dealCharge and finish write there, getBestCid and isHaveDeal read it.
 */
#include "services/pay/RQ_ChargeManager.h"

#include <cstdlib>
#include <cstring>

#include "core/model/RQ_ZJHModel.h"
#include "core/model/ReplyCodes.h"
#include "core/util/Utils.h"
#include "engine/director/Director.h"
#include "services/common/CachedReplies.h"
#include "services/pay/RQ_ChargeAlert.h"
#include "services/pay/RQ_CouponCard.h"
#include "services/pay/RQ_FastBuy.h"
#include "services/pay/RQ_NovicePackage.h"
#include "services/shop/RQ_ShopScene.h"

// Used for events the server does not list. The order in point_ids matters: event 2 offers point 1
// if it is open, else 2, else 0.
const char* const chargeDefaultConfig = R"({"pay_event": [
  {"id": 1, "point_ids": "12"}, {"id": 2, "point_ids": "1,2,0"}, {"id": 3, "point_ids": "1,2,0"},
  {"id": 4, "point_ids": "13,14,15"}, {"id": 5, "point_ids": "5"}, {"id": 6, "point_ids": "4"},
  {"id": 7, "point_ids": "5"}, {"id": 8, "point_ids": "1"}, {"id": 9, "point_ids": "2"},
  {"id": 10, "point_ids": "6"}, {"id": 11, "point_ids": "7"}, {"id": 12, "point_ids": "8"},
  {"id": 13, "point_ids": "9"}, {"id": 14, "point_ids": "10"}, {"id": 15, "point_ids": "11"},
  {"id": 16, "point_ids": "1,2,9"}, {"id": 17, "point_ids": "6"}, {"id": 19, "point_ids": "12"},
  {"id": 20, "point_ids": "10"}, {"id": 21, "point_ids": "5"}, {"id": 22, "point_ids": "10"},
  {"id": 23, "point_ids": "5"}, {"id": 24, "point_ids": "0"}, {"id": 25, "point_ids": "6"},
  {"id": 26, "point_ids": "5"}, {"id": 27, "point_ids": "5"}, {"id": 28, "point_ids": "16"},
  {"id": 29, "point_ids": "0"}, {"id": 30, "point_ids": "1,17,18,5,0"}
]})";

namespace {

enum ConfigKind { kBuiltIn = 0, kServer = 1 };

/// The list text is read as the server's fixed field of 100 bytes holds it.
constexpr std::size_t kPointTextLimit = 99;
/// The VIP levels from which the first two VIP packs count as done.
constexpr int kVipLowDoneFrom = 1;
constexpr int kVipMiddleDoneFrom = 4;
/// The shop opens on this page index when a charge event asks for it.
constexpr int kShopPageOnCharge = 1;
constexpr int kShopZ = 10;
/// The pop-ups' own start arguments, which they ignore.
constexpr int kPopUpLevel = 50;

enum PointStatus { kOpen = 0, kDone = 1 };

}  // namespace

// The result points into the cached reply, so changes made through it last until that reply is
// replaced; fetch it anew for each use. It is null while no login reply with an array of points is
// there.
Json::Value* cachedPayPoints() {
  Json::Value* points = services::existingMember(kLoginRequest, {"data", "pay_points"});
  return points && points->isArray() ? points : nullptr;
}

int ChargeModel::getBestCid() const {
  const Json::Value* points = cachedPayPoints();
  if (!points) return kPayNothing;
  // The outer loop runs over the event's own ids, so their order wins over the order of the
  // player's points. An id without an entry is passed over: with ids 5 and 7, where 5 is done and
  // 7 open, the answer is 7.
  for (int id : pointIds_) {
    for (const Json::Value& entry : *points) {
      engine::JsonView point(entry);
      if (point["id"].asInt() == id && point["status"].asInt() == kOpen) return id;
    }
  }
  return kPayNothing;
}

RQ_ChargeManager* RQ_ChargeManager::getInstance() {
  // Built on first use and kept for the life of the program. init runs inside the initialiser, so
  // the built-in list has been loaded before a caller gets the pointer.
  static RQ_ChargeManager* instance = [] {
    auto* manager = new RQ_ChargeManager();
    manager->init();
    return manager;
  }();
  return instance;
}

bool RQ_ChargeManager::init() {
  serverModels_.clear();
  builtInModels_.clear();
  Json::Value config;
  if (auto parsed = engine::parseJson(chargeDefaultConfig)) {
    config = *parsed;
  } else {
    Utils::log("the built-in charge events cannot be read");
  }
  initConfig(kBuiltIn, engine::JsonView(config)["pay_event"].value());
  return true;
}

void RQ_ChargeManager::initConfig(int kind, const Json::Value& value) {
  // A null value changes nothing, while an empty array clears the list it is meant for.
  if (value.isNull()) return;
  if (kind == kBuiltIn) builtInModels_.clear();
  if (kind == kServer) serverModels_.clear();
  engine::JsonView events(value);
  for (unsigned i = 0; i < events.size(); ++i) {
    engine::JsonView event = events[static_cast<int>(i)];
    std::string text = event["point_ids"].asString().substr(0, kPointTextLimit);
    std::vector<int> points;
    splitStr(text, ",", points);
    auto model = std::make_unique<ChargeModel>(event["id"].asInt(), std::move(points));
    if (kind != kBuiltIn) {
      serverModels_.push_back(std::move(model));
    } else {
      builtInModels_.push_back(std::move(model));
    }
  }
}

const ChargeModel* RQ_ChargeManager::find(const std::vector<std::unique_ptr<ChargeModel>>& list, int event) const {
  for (const auto& model : list) {
    if (model->eventId() == event) return model.get();
  }
  return nullptr;
}

int RQ_ChargeManager::execute(int event, engine::Callback<void(int)> onResult) {
  // Has to come before getBestCid, or a VIP pack the player has outgrown could still be chosen.
  dealCharge();
  // A server entry decides even when it offers nothing: the built-in one is not asked then.
  const ChargeModel* model = find(serverModels_, event);
  if (!model) model = find(builtInModels_, event);
  if (!model) return kPayNothing;
  int point = model->getBestCid();
  pay(point, std::move(onResult));
  return point;
}

int RQ_ChargeManager::execute(int event) {
  // A shopOpen of 0 stops this overload alone; the one with a callback does not test it.
  if (RQ_ZJHModel::getInstance()->shopOpen == 0) return kPayNothing;
  return execute(event, engine::Callback<void(int)>());
}

// onResult reaches the quick buy and the default offer; the shop, the novice pack and the card
// packs open without it.
void RQ_ChargeManager::pay(int point, engine::Callback<void(int)> onResult) {
  switch (point) {
    case kPayNothing: return;
    case kPayShop: {
      // The page is set before the shop is created, so it is already there while the shop builds
      // itself.
      RQ_ZJHModel::getInstance()->shopPageIndex = kShopPageOnCharge;
      engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
      if (RQ_ShopScene* shop = scene ? RQ_ShopScene::create() : nullptr) scene->addChild(shop, kShopZ);
      return;
    }
    case kPayQuickBuy:
      if (RQ_FastBuy* quickBuy = RQ_FastBuy::startRQ_FastBuy(kPopUpLevel)) quickBuy->setSelector(onResult);
      return;
    case kPayNovicePack: RQ_NovicePackage::startRQ_NovicePackage(kPopUpLevel, 0); return;
    case kPayCardPacks: RQ_CouponCard::startRQ_CouponCard(kPopUpLevel, 0); return;
    default:
      // start may hand back an offer that is already open; it keeps its own point and is given
      // this selector.
      if (RQ_ChargeAlert* offer = RQ_ChargeAlert::start(point)) offer->setSelector(onResult);
      return;
  }
}

void RQ_ChargeManager::dealCharge() {
  Json::Value* points = cachedPayPoints();
  if (!points) return;
  for (Json::Value& entry : *points) {
    if (entry.isObject() && dealChargeState(engine::JsonView(entry)["id"].asInt())) entry["status"] = kDone;
  }
}

// The level settles only the first two packs: at level 1 the low one is done, at level 4 both are.
// Any other point answers false, and dealCharge then leaves its status as it was.
bool RQ_ChargeManager::dealChargeState(int point) const {
  int level = RQ_ZJHModel::getInstance()->vlevel;
  if (point == kPayVipLow) return level >= kVipLowDoneFrom;
  if (point == kPayVipMiddle) return level >= kVipMiddleDoneFrom;
  return false;
}

// Once a point is marked here, getBestCid passes over it and goes on to the next id of the event,
// until a new login reply brings fresh statuses.
void RQ_ChargeManager::finish(int point) {
  Json::Value* points = cachedPayPoints();
  if (!points) return;
  for (Json::Value& entry : *points) {
    if (entry.isObject() && engine::JsonView(entry)["id"].asInt() == point) entry["status"] = kDone;
  }
}

int RQ_ChargeManager::isHaveDeal(int point) const {
  const Json::Value* points = cachedPayPoints();
  if (!points) return 0;
  for (const Json::Value& entry : *points) {
    engine::JsonView view(entry);
    if (view["id"].asInt() == point && view["status"].asInt() == kDone) return 1;
  }
  return 0;
}

// Empty pieces are dropped and the last piece needs no separator after it, so 1,,17 gives 1 and
// 17. atoi makes 0 of a piece that does not begin with a number, and that 0 is added as an id.
void RQ_ChargeManager::splitStr(const std::string& text, const std::string& separators, std::vector<int>& out) {
  std::size_t start = 0;
  while (start <= text.size()) {
    std::size_t end = text.find_first_of(separators, start);
    // With no separator left, end becomes the text's size and start one more, which ends the loop.
    // Empty text passes through once and adds nothing.
    if (end == std::string::npos) end = text.size();
    if (end > start) out.push_back(std::atoi(text.substr(start, end - start).c_str()));
    start = end + 1;
  }
}

void RQ_ChargeManager::addModel(std::unique_ptr<ChargeModel> model) {
  // The model goes to the end of the server list and find returns the first match, so an earlier
  // entry for the same event keeps precedence.
  if (model) serverModels_.push_back(std::move(model));
}
