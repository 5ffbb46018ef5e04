// Mail, ranks, rewards, jackpots and the activity pages.
#include "net/http/CCHttpAgent.h"
#include "net/http/HttpLinks.h"
#include "net/http/RequestCatalogue.h"
#include "net/http/UrlText.h"

void CCHttpAgent::doMailBeat() { request(requests::kMailBeat, {{"needContent", 0}}); }
void CCHttpAgent::doEmailList(int needContent) { request(requests::kEmailList, {{"need_content", needContent}}); }
void CCHttpAgent::doReadEmail(int id) { request(requests::kEmailReadGet, {{"id", id}}); }
void CCHttpAgent::doRankList(int type) { request(requests::rankList(type), {{"rankType", type}}); }
void CCHttpAgent::doLoginReward(int loginType) { request(requests::kLoginReward, {{"loginType", loginType}}); }
void CCHttpAgent::doTaskGetRewStart(int id) { request(requests::kAchievementReward, {{"id", id}}); }
void CCHttpAgent::doOnLineReward() { request(requests::kOnlineReward); }
void CCHttpAgent::doGetMoneyTreeInfo() { request(requests::kMoneyTreeInfo); }
void CCHttpAgent::doGetMoneyByTree() { request(requests::kMoneyTreeReward); }

void CCHttpAgent::doGetBetRewardInfo() { request(requests::kBetRewardInfo); }
void CCHttpAgent::doGetBetReward() { request(requests::kBetRewardGet); }
void CCHttpAgent::doGetBetRewardList() { request(requests::kBetRewardLog); }
void CCHttpAgent::doGetBetRewardInfoByRedBlack() { request(requests::kRbBetRewardInfo); }
void CCHttpAgent::doGetBetRewardByRedBlack() { request(requests::kRbBetRewardGet); }
void CCHttpAgent::doGetBetRewardListByRedBlack() { request(requests::kRbBetRewardLog); }
void CCHttpAgent::doGetBetRewardInfoByLongHuDou() { request(requests::kLhdRewardInfo); }
void CCHttpAgent::doGetLongHuDouReward() { request(requests::kLhdRewardGet); }
void CCHttpAgent::doGetBetRewardInfoByFruit() { request(requests::kFruitBetRewardInfo); }
void CCHttpAgent::doGetBetRewardByFruit() { request(requests::kFruitBetRewardGet); }
void CCHttpAgent::doGetBetRewardListByFruit() { request(requests::kFruitBetRewardLog); }
void CCHttpAgent::doGetBetRewardInfoByKaiChuan() { request(requests::kDcxBetRewardInfo); }
void CCHttpAgent::doGetBetRewardByKaiChuan() { request(requests::kDcxBetRewardGet); }
void CCHttpAgent::doGetBetRewardListByKaiChuan() { request(requests::kDcxBetRewardLog); }

std::string CCHttpAgent::pageUrl(const RequestRow& row, const Fields& fields, std::string_view inserted) {
  CCHttpPacket* packet = packetOf(row.code);
  std::string channel = escapeForUrl(http_links::channelId(), UrlPlace::QueryValue);
  return prepare(row, *packet, fields, {.afterSession = "&channel_id=" + channel + std::string(inserted)});
}

void CCHttpAgent::doActShown() {
  http_links::showWebView(pageUrl(requests::kActivityPage, {}, "&ac_cmd=doaclist&style=1"), 436, 93, 662, 460);
}

void CCHttpAgent::doActivityShown(int actId) {
  http_links::showWebView(pageUrl(requests::kActPage, {{"act_id", actId}}, "&style=1"), 436, 117, 651, 455);
}

void CCHttpAgent::doShowOutActivity(int actId) {
  http_links::openUrl(pageUrl(requests::kActPage, {{"act_id", actId}}, "&style=1"));
}
