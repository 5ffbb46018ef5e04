/*
 * Checks the lobby's rules as plain function calls, without a scene, a player or a server. The
 * venue tests feed a small map of records to the rules through a look-up function, then change the
 * records or the gold between calls to move the outcome. Where a test holds a table of rows, a
 * failure message names the row's gold or venue. The other tests pass values straight in and
 * compare what comes back, edge cases included.
 */
#include <gtest/gtest.h>

#include <map>

#include "hall/lobby/HallRules.h"
#include "hall/lobby/HallVariant.h"
#include "hall/lobby/RoomEntry.h"
#include "hall/lobby/RoomTiles.h"

namespace lobby {
namespace {

/// Open venues by id: minimum, maximum (-1 none) and suggested limit (-1 none).
struct Venues {
  // A map keeps its elements in place as others are added, so pointers handed out by the look-up
  // stay good.
  std::map<int, RQ_RoomModel> records;

  // Returns itself so that calls chain. A repeated id overwrites these four fields of its record
  // instead of adding a second one.
  Venues& add(int id, int minimum, int maximum = -1, int64_t suggested = -1, int status = kVenueOpen) {
    RQ_RoomModel& venue = records[id];
    venue.minMoney = minimum;
    venue.maxMoney = maximum;
    venue.suggestLimit = suggested;
    venue.status = status;
    return *this;
  }
  // The function holds a pointer to this object, so the object must outlive it; records changed
  // later are seen through it. An id without a record gives null.
  VenueLookUp lookUp() const {
    return [this](int id) -> const RQ_RoomModel* {
      auto found = records.find(id);
      return found == records.end() ? nullptr : &found->second;
    };
  }
};

Venues zjhVenues() { return Venues().add(5, 1'000).add(6, 10'000).add(7, 100'000).add(8, 1'000'000); }

TEST(QuickStart, PicksTheAffordableVenueWithTheHighestMinimumButNeverTheRichOne) {
  const Venues venues = zjhVenues();
  // 2,000,000 affords venue 8, the highest minimum, but 8 is the rich one and gives way to 7.
  // 10,000 equals the minimum of 6 and is enough. 999 affords none, yet the lowest minimum is
  // still reported as 1,000.
  struct Row {
    int64_t gold;
    std::optional<int> entered;  // after the rich venue gives way
  } rows[] = {{250'000, 7}, {2'000'000, 7}, {10'000, 6}, {999, std::nullopt}};
  for (const Row& row : rows) {
    QuickStartPick pick = quickStartPick({5, 6, 7, 8}, venues.lookUp(), row.gold);
    std::optional<int> entered;
    if (pick.venue) entered = withoutRichVenue(GameKind::Zjh, *pick.venue);
    EXPECT_EQ(entered, row.entered) << row.gold << " gold";
    EXPECT_EQ(pick.lowestMinimum, 1'000);
  }
  // The venue that gives way depends on the game: 4 becomes 3 in NiuNiu but stays 4 in Zjh.
  EXPECT_EQ(withoutRichVenue(GameKind::NiuNiu, 4), 3);
  EXPECT_EQ(withoutRichVenue(GameKind::CrazyNiuNiu, 24), 22);
  EXPECT_EQ(withoutRichVenue(GameKind::Zjh, 4), 4);
}

TEST(QuickStart, SkipsClosedVenuesAndFindsNoMinimumWithoutAnOpenOne) {
  Venues venues = zjhVenues();
  venues.records[7].status = kVenueClosed;
  EXPECT_EQ(quickStartPick({5, 6, 7, 8}, venues.lookUp(), 250'000).venue, 6);
  for (int id : {5, 6, 8}) venues.records[id].status = kVenueClosed;
  // Venue 99 has no record and is passed over like the closed ones. A lowest minimum of 0
  // therefore means that no venue was open.
  const QuickStartPick none = quickStartPick({5, 6, 7, 8, 99}, venues.lookUp(), 250'000);
  EXPECT_FALSE(none.venue);
  EXPECT_EQ(none.lowestMinimum, 0);
}

TEST(QuickEntry, TakesTheFirstFittingVenueWithinItsSuggestionFirst) {
  // Venue 5 is bounded at 5,000, 6 suggests at most 20,000, and 7 has neither limit, which counts
  // as within its suggestion.
  Venues venues = Venues().add(5, 1'000, 5'000).add(6, 1'000, -1, 20'000).add(7, 1'000, -1, -1);
  EXPECT_EQ(quickEntryPick({5, 6, 7}, venues.lookUp(), 30'000), 7);  // above 5's bound and 6's suggestion
  // 10,000 is above 5's bound but within 6's suggestion, so 6 wins over 7 by coming first.
  EXPECT_EQ(quickEntryPick({5, 6, 7}, venues.lookUp(), 10'000), 6);
  venues.records[7].suggestLimit = 25'000;
  EXPECT_EQ(quickEntryPick({5, 6, 7}, venues.lookUp(), 30'000), 6);  // nothing within a suggestion: the first fit
  EXPECT_FALSE(quickEntryPick({5, 6, 7}, venues.lookUp(), 500));
}

// The minimum is inclusive and the maximum exclusive: 3,000 enters venue 1 while 30,000 is already
// too rich. Venue 2 stays closed however much gold there is, a status of 3 still enters, and venue
// 4 has no record.
TEST(VenueEntry, GoesByStatusThenTheBounds) {
  Venues venues = Venues().add(1, 3'000, 30'000).add(2, 3'000, -1, -1, kVenueClosed).add(3, 3'000, -1, -1, 3);
  struct Row {
    int venue;
    int64_t gold;
    EntryStep step;
  } rows[] = {
      {1, 3'000, EntryStep::Enter},   {1, 2'999, EntryStep::TooPoor}, {1, 30'000, EntryStep::TooRich},
      {2, 90'000, EntryStep::Closed}, {3, 90'000, EntryStep::Enter},  {4, 90'000, EntryStep::Missing},
  };
  for (const Row& row : rows) {
    EXPECT_EQ(entryStep(venues.lookUp()(row.venue), row.gold), row.step) << "venue " << row.venue << ", " << row.gold;
  }
}

// The same venue number can mean another row in another hall: 18 gives event 10 with a result in
// the normal hall, but 11 without one in the review hall.
TEST(RefusedEntry, OffersTheChargeEventOfTheVenuesRow) {
  struct Row {
    const HallVariant& hall;
    int venue;
    int event;
    bool withResult;
  } rows[] = {
      {kNormalHall, 18, 10, true},  {kNormalHall, 6, 11, false},  {kNormalHall, 24, 12, false},
      {kNormalHall, 99, 11, false}, {kReviewHall, 1, 10, true},   {kReviewHall, 21, 11, false},
      {kReviewHall, 4, 12, false},  {kReviewHall, 18, 11, false},
  };
  for (const Row& row : rows) {
    const ChargeRow charge = chargeFor(row.hall, row.venue);
    EXPECT_EQ(charge.event, row.event) << row.hall.name << " venue " << row.venue;
    EXPECT_EQ(charge.withResult, row.withResult) << row.hall.name << " venue " << row.venue;
  }
}

// Another account's cards never show: a login of someone else takes his own reply, also when it says less.
TEST(CardPacks, KeepAPurchaseOfThisPlayerButNeverCarryOverToAnother) {
  CardPacks packs;
  EXPECT_EQ(takeCardReply(packs, 7, {CardReply{1, 5}, CardReply{1, 20}}), 20);
  EXPECT_EQ(takeCardReply(packs, 7, {CardReply{1, 5}, CardReply{0, 0}}), 20);  // his stale reply lowers nothing
  EXPECT_EQ(takeCardReply(packs, 8, {CardReply{0, 0}, CardReply{0, 0}}), 0);
  // The stored days are wiped for both packs, not just hidden from the returned number.
  EXPECT_EQ(packs.bought, (std::array<int, 2>{0, 0}));
  EXPECT_EQ(takeCardReply(packs, 8, {CardReply{1, 5}, CardReply{0, 0}}), 5);
}

// Both arguments decide: 3 gives 30 with 7 but 20 with 20. A first argument of 1 gives no value,
// so callers must expect an empty result.
TEST(CardPacks, APurchasePushSetsTheDaysShown) {
  EXPECT_EQ(cardDaysAfterPurchase(3, 7), 30);
  EXPECT_EQ(cardDaysAfterPurchase(3, 20), 20);
  EXPECT_EQ(cardDaysAfterPurchase(4, 20), 30);
  EXPECT_EQ(cardDaysAfterPurchase(4, 5), 7);
  EXPECT_FALSE(cardDaysAfterPurchase(1, 5));
}

TEST(DeepLinks, ActInTheirFixedOrderWhateverTheTextSays) {
  // A key acts by being there, since "rbc" is 0 and still yields its action. The room id comes as
  // a string and is read as a number.
  const DeepLink link = parseDeepLink(R"({"inviteRoomId":"120034","nnc":1,"rbc":0})");
  EXPECT_EQ(link.actions, (std::vector<DeepLinkAction>{DeepLinkAction::RedBlack, DeepLinkAction::NiuNiuQuickStart,
                                                       DeepLinkAction::FriendRoom}));
  EXPECT_EQ(link.inviteRoomId, 120034);
  // Text that is not JSON, and JSON that is not an object, both give no actions instead of
  // failing.
  EXPECT_TRUE(parseDeepLink("brc").actions.empty());
  EXPECT_TRUE(parseDeepLink(R"(["brc"])").actions.empty());
}

// The daily login reward outranks tasks, and tasks outrank mail: with 3 mails and 2 tasks the task
// text wins, and mail is named only once the tasks are 0.
TEST(QuitAlert, NamesTheStrongestReasonToStay) {
  EXPECT_EQ(quitAlertText(true, 3, 2), "再次登陆游戏即可领取每日登陆奖励，是否退出游戏？");
  EXPECT_EQ(quitAlertText(false, 3, 2), "您有丰厚的任务奖励还未领取，是否退出游戏？");
  EXPECT_EQ(quitAlertText(false, 3, 0), "您的邮箱有邮件未领取，是否退出游戏？");
  EXPECT_EQ(quitAlertText(false, 0, 0), "真的要退出游戏吗?");
}

TEST(Glint, RunsRoundItsRowOfFourTiles) {
  int tag = 1;
  std::vector<std::string> visited;
  // The tag moves on before its tile is read, so the walk from 1 visits 2, 3, 4 and then wraps to
  // 1.
  for (int step = 0; step < 4; ++step) visited.push_back(glintTile(tag = nextGlintTag(tag)));
  EXPECT_EQ(visited, (std::vector<std::string>{"xiaozi_room", "laoban_room", "tuhao_room", "pingming_room"}));
  // Each row wraps within itself, so 8 returns to 5. Tags outside the rows, such as 0 and 25, give
  // 0.
  EXPECT_EQ(nextGlintTag(8), 5);
  EXPECT_EQ(glintTile(13), "pingming_room_1");
  EXPECT_EQ(nextGlintTag(0), 0);
  EXPECT_EQ(nextGlintTag(25), 0);
}

TEST(VenueTiles, PutEachVenueOnItsTileAndRowForThePage) {
  // Venue 20 sits on the "_1" tile of the NiuNiu page but on the plain tile of the crazy one. A
  // venue that the page does not know, such as 5, has no tile.
  EXPECT_EQ(niuNiuTile(PageMode::NiuNiu, 20)->tile, "xiaozi_room_1");
  EXPECT_EQ(niuNiuTile(PageMode::CrazyNiuNiu, 20)->tile, "xiaozi_room");
  EXPECT_EQ(niuNiuTile(PageMode::CrazyNiuNiu, 1)->tile, "pingming_room_1");
  EXPECT_FALSE(niuNiuTile(PageMode::NiuNiu, 5));
  const std::vector<TileLook> rowOne = zjhTiles(1, 6);
  ASSERT_EQ(rowOne.size(), 2u);
  EXPECT_EQ(rowOne[1].tile, "xiaozi_room_1");
  EXPECT_EQ(rowOne[1].tag, 6);
  EXPECT_EQ(zjhTiles(0, 6)[0].tag, 2);  // standard tiles carry tags of 4 and below
  // Only a text with a place for the number takes it; any other comes back unchanged.
  EXPECT_EQ(withNumber("准入:%d万", 5), "准入:5万");
  EXPECT_EQ(withNumber("底注", 5), "底注");
}

}  // namespace
}  // namespace lobby
