// The venue tiles of the game pages, built anew from the cached venue list each time a page opens, and the glint
// that runs over them: a ring of armatures, each replacing itself on the next tile when its movement ends.

#include "core/model/RQ_ZJHModel.h"
#include "core/model/VenueChoice.h"
#include "engine/armature/Armature.h"
#include "engine/armature/ArmatureDataManager.h"
#include "engine/base/Log.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"
#include "hall/lobby/HallBase.h"
#include "hall/lobby/HallKit.h"
#include "hall/lobby/HallLink.h"
#include "hall/lobby/HallRules.h"
#include "hall/lobby/VenueLists.h"

namespace lobby {
namespace {

// A record with this status gets no tile on the pages that filter through shownVenues.
constexpr int kHiddenVenue = 3;
constexpr int64_t kTenThousand = 10'000;
// The texts of the small games' tiles.
constexpr int kBaseBetText = 5;
constexpr int kEntryText = 6;
constexpr int kEntryTenThousandsText = 7;

// Does nothing when the widget is missing, is no ImageView, or the path is empty, so a look that
// leaves a picture blank keeps what the tile already shows.
void loadPicture(engine::Widget* widget, const std::string& picture) {
  if (auto* image = dynamic_cast<engine::ImageView*>(widget); image && !picture.empty()) image->loadTexture(picture);
}

// Must run before setTile, because setGlint creates its armature by the name "dn_ejxc", which has
// to be registered by then.
void registerTileArmatures() {
  engine::ArmatureDataManager* armatures = engine::ArmatureDataManager::getInstance();
  armatures->addArmatureFileInfo("zjh_hall/nn_dh_dt_ksks.ExportJson", {"zjh_hall/nn_dh_dt_ksks_p2.plist"});
  armatures->addArmatureFileInfo("zjh_hall/dn_ejxc.ExportJson", {"zjh_hall/dn_ejxc_gx_p.plist"});
}

// A missing label, or one of another widget class, is skipped: dynamic_cast gives null for both.
void setLabel(engine::Widget* label, const std::string& text) {
  if (auto* plain = dynamic_cast<engine::Text*>(label)) {
    plain->setString(text);
    plain->setLocalZOrder(1);
  }
}

}  // namespace

// The pointer is borrowed from the model's map, which keeps ownership. Don't hold it across
// anything that may rebuild the venue records. An unknown id gives null, and callers rely on that
// to skip ids that the list names but the model lacks.
const RQ_RoomModel* HallBase::venue(int id) const {
  auto found = model_->venues.find(id);
  return found == model_->venues.end() ? nullptr : found->second.get();
}

engine::JsonView HallBase::venueData() const {
  return engine::JsonView(hallLink().slotReply(Request::VenueList))["data"];
}

// Keeps the order of `ids` and doesn't drop duplicates. Kind 0 stands for the ZJH page, which
// filters by exclusion; any other kind must match the record's kind exactly.
std::vector<int> HallBase::shownVenues(const std::vector<int>& ids, int kind) const {
  std::vector<int> shown;
  for (int id : ids) {
    const RQ_RoomModel* record = venue(id);
    if (!record || record->status == kHiddenVenue) continue;
    // The ZJH page leaves out the friend-room venue and PinPinLe.
    const bool fits =
        kind != 0 ? record->kind == kind : record->kind != kFriendRoomLabel && record->kind != kPinPinLeLabel;
    if (fits) shown.push_back(id);
  }
  return shown;
}

void HallBase::dealJdFirstPageLayout() {
  model_->zjhMode = 0;
  registerTileArmatures();
  if (variant_.quickStartButton) setQuickStartButton(&HallBase::touchKavFastBeginEvent);
  const std::vector<int> kept = shownVenues(getRoomIDList(venueData(), variant_.zjhLists), 0);
  // Each venue is offered to both rows, and zjhTiles decides which tiles, if any, it fills there.
  // With venues 1 and 2 the calls run (0,1), (0,2), (1,1), (1,2).
  for (int row : {0, 1}) {
    for (int id : kept) refreshRoomInfo(row, id);
  }
}

void HallBase::dealNiuNiuRoomPage() {
  registerTileArmatures();
  if (variant_.quickStartButton) setQuickStartButton(&HallBase::touchNNFastBeginEvent);
  std::vector<int> ids = getNiuNiuRoomIDList(venueData());
  if (variant_.niuniuPageAddsCrazy) {
    for (int id : getFKNiuNiuRoomIDList(venueData())) ids.push_back(id);
  }
  const std::vector<int> kept = shownVenues(ids, kNiuNiuVenue);
  // The cast makes the argument match %ld whatever the width of size_t is on the platform.
  engine::logf("normalHallID.size；%ld", static_cast<long>(kept.size()));
  for (int id : kept) refreshNiuNiuRoomInfo(id);
}

// Joins the crazy venues to the NiuNiu ones whatever the variant says, while the NiuNiu page does
// so only with niuniuPageAddsCrazy. niuNiuTile gets the page mode and so can place the same venue
// differently on each page.
void HallBase::dealFKNiuNiuRoomPage() {
  registerTileArmatures();
  if (variant_.quickStartButton) setQuickStartButton(&HallBase::touchFKNNFastBeginEvent);
  std::vector<int> ids = getNiuNiuRoomIDList(venueData());
  for (int id : getFKNiuNiuRoomIDList(venueData())) ids.push_back(id);
  for (int id : shownVenues(ids, kNiuNiuVenue)) refreshFKNiuNiuRoomInfo(id);
}

// No button opens these two pages, and the model keeps no venue records of theirs.
void HallBase::dealPinPinRooomPage() {
  for (int id : shownVenues(getRoomIDList(venueData(), variant_.zjhLists), kPinPinLeLabel)) refreshPinPinRoomInfo(id);
}

void HallBase::dealPaoDeKuaiRooomPage() {
  for (int id : shownVenues(getPaoDekuaiRoomIDList(venueData()), kNiuNiuVenue)) refreshPaoDeKuaiRoomInfo(id);
}

void HallBase::setQuickStartButton(void (HallBase::*handler)(engine::Widget*, TouchType)) {
  engine::Widget* button = bind(find(modePage_, "fastbegin_btn"), handler);
  if (!button) return;
  button->setTag(0);
  // Clears the armature of an earlier opening, as otherwise each call would stack one more on the
  // button.
  button->removeAllNodes();
  // The button's own picture is faded out and the armature centred on it takes its place, while
  // the button keeps the touch handler.
  button->setOpacity(0);
  engine::ArmatureDataManager::getInstance()->addArmatureFileInfo("zjh_hall/nn_dh_dt_ksks.ExportJson",
                                                                  {"zjh_hall/nn_dh_dt_ksks_p.plist"});
  if (engine::Armature* pill = engine::Armature::create("nn_dh_dt_ksks")) {
    pill->setPosition(button->getContentSize().width / 2, button->getContentSize().height / 2);
    pill->getAnimation()->play("ksks");
    button->addNode(pill, 10);
  }
}

void HallBase::refreshRoomInfo(int row, int venueId) {
  const RQ_RoomModel* record = venue(venueId);
  if (!record) return;
  for (const TileLook& look : zjhTiles(row, venueId)) setTile(look, venueId);
}

// Styled halls take the tile from niuNiuTile and share setTile with the other pages. The plain
// branch looks in modePage_ instead, fills two text labels and loads no pictures. A venue for
// which reviewTile has no name is left out.
void HallBase::refreshNiuNiuRoomInfo(int venueId) {
  const RQ_RoomModel* record = venue(venueId);
  if (!record) return;
  engine::logf("the refreshNiuNiuRoomInfo__%d", venueId);
  if (variant_.styledTiles) {
    if (std::optional<TileLook> look = niuNiuTile(PageMode::NiuNiu, venueId)) setTile(*look, venueId);
    return;
  }
  std::optional<std::string> name = reviewTile(venueId);
  engine::Widget* tile = name ? find(modePage_, name->c_str()) : nullptr;
  if (!tile) return;
  tile->setTag(venueId);
  bind(tile, &HallBase::touchNiuNiuPlayEvent);
  setLabel(find(tile, "ruchang_label"), "入场资格:" + moneyText(record->minMoney));
  setLabel(find(tile, "dizhu_label"), "底注:" + moneyText(record->baseMoney));
}

void HallBase::refreshFKNiuNiuRoomInfo(int venueId) {
  if (!venue(venueId)) return;
  if (std::optional<TileLook> look = niuNiuTile(PageMode::CrazyNiuNiu, venueId)) setTile(*look, venueId);
}

void HallBase::refreshPinPinRoomInfo(int venueId) {
  if (std::optional<std::string> tile = smallGameTile(PageMode::PinPinLe, venueId))
    setSmallGameTile(*tile, venueId, &HallBase::touchPinPinPlayEvent);
}

void HallBase::refreshPaoDeKuaiRoomInfo(int venueId) {
  if (std::optional<std::string> tile = smallGameTile(PageMode::PaoDeKuai, venueId))
    setSmallGameTile(*tile, venueId, &HallBase::touchPaodekuaiPlayEvent);
}

// Shared by the two small games, which differ only in tile name and handler. The tag is set to the
// venue id, so the tile carries its venue with it.
void HallBase::setSmallGameTile(const std::string& name, int venueId,
                                void (HallBase::*handler)(engine::Widget*, TouchType)) {
  const RQ_RoomModel* record = venue(venueId);
  engine::Widget* tile = find(roomsPage_, name.c_str());
  if (!record || !tile) return;
  bind(tile, handler);
  tile->setTag(venueId);
  // From 10,000 up the entry minimum is shown in units of ten thousand with the matching text. The
  // division drops the rest: 30,000 gives 3, 15,000 gives 1, and 9,999 stays 9,999 with the other
  // text.
  const bool inTenThousands = record->minMoney >= kTenThousand;
  const std::string entry = model_->getChineseWord(inTenThousands ? kEntryTenThousandsText : kEntryText);
  setLabel(find(tile, "zige"), withNumber(entry, inTenThousands ? record->minMoney / kTenThousand : record->minMoney));
  setLabel(find(tile, "dizhu"), withNumber(model_->getChineseWord(kBaseBetText), record->baseMoney));
}

// Dresses one tile for a venue, and leaves it untouched if the tile or the record is missing. The
// parts inside are optional, and each is skipped when the layout lacks it.
void HallBase::setTile(const TileLook& look, int venueId) {
  engine::Widget* tile = find(roomsPage_, look.tile.c_str());
  const RQ_RoomModel* record = venue(venueId);
  if (!tile || !record) return;
  // Indexed by the numeric value of look.tap, so the order here must match the order of that enum.
  // A new tap kind needs its entry at the same position.
  static constexpr void (HallBase::*kTaps[])(engine::Widget*, TouchType) = {
      &HallBase::touchNewPlaySceneEvent,   &HallBase::touchMiddlePlaySceneEvent, &HallBase::touchHighPlaySceneEvent,
      &HallBase::touchTuhaoPlaySceneEvent, &HallBase::touchNiuNiuPlayEvent,      &HallBase::touchFKNiuNiuPlayEvent};
  bind(tile, kTaps[static_cast<int>(look.tap)]);
  engine::Widget* icon = find(tile, "icon");
  // Has to come before setGlint, which adds its armature to this same icon; clearing afterwards
  // would remove the new glint.
  if (icon) icon->removeAllNodes();
  if (look.glintTag != 0) setGlint(tile, look.glintTag);
  loadPicture(icon, look.firstIcon);
  // Loaded second, so it replaces firstIcon when both are given. If it is empty, firstIcon stays.
  loadPicture(icon, look.icon);
  loadPicture(find(tile, "room_type"), look.roomType);
  if (engine::Widget* badge = find(tile, "biqoqian")) {
    loadPicture(badge, look.badge);
    badge->setVisible(look.badgeVisible);
  }
  // Without a tag in the look, the tile keeps the one it had.
  if (look.tag) tile->setTag(*look.tag);
  if (look.labels) setTileLabels(tile, *record, look.font);
}

void HallBase::setTileLabels(engine::Widget* tile, const RQ_RoomModel& record, const std::string& font) {
  setLabel(find(tile, "ruchang_label"), "入场: " + moneyText(record.minMoney));
  // The base bet is drawn with a bitmap font that the look chooses, so setLabel, which takes only
  // Text, can't fill it.
  if (auto* base = dynamic_cast<engine::TextBMFont*>(find(tile, "dizhu_label"))) {
    base->setFntFile(font);
    base->setString(moneyText(record.baseMoney));
    base->setLocalZOrder(1);
  }
}

// Starts one glint in the middle of the tile's icon. The tag travels on the armature and is how
// modeAnimEnd knows the place in the ring.
void HallBase::setGlint(engine::Widget* tile, int tag) {
  engine::Widget* icon = find(tile, "icon");
  engine::Armature* glint = icon ? engine::Armature::create("dn_ejxc") : nullptr;
  if (!glint) return;
  glint->setPosition(icon->getContentSize().width / 2, icon->getContentSize().height / 2);
  // Set before play, so that no event of the movement is missed.
  glint->getAnimation()->setMovementEventCallFunc({this, &HallBase::modeAnimEnd});
  glint->getAnimation()->play("kav_lbc01");
  icon->addNode(glint, 0, tag);
}

void HallBase::modeAnimEnd(engine::Armature* armature, engine::MovementEventType event, const std::string&) {
  if (!armature || event == engine::MovementEventType::Start) return;
  // The tag is read before the armature is removed below, since removal may free it. After that
  // the armature isn't used again.
  const int next = nextGlintTag(armature->getTag());
  // A next tag of 0 ends the run and leaves the armature where it is.
  if (next == 0) return;
  if (auto* icon = dynamic_cast<engine::Widget*>(armature->getParent())) icon->removeNode(armature);
  engine::Widget* tile = find(roomsPage_, glintTile(next).c_str());
  // Clears whatever the next icon holds, so two glints never pile up there. If that tile has no
  // icon, setGlint adds nothing and the ring stops.
  if (engine::Widget* icon = find(tile, "icon")) icon->removeAllNodes();
  setGlint(tile, next);
}

}  // namespace lobby
