#pragma once

#include <json/value.h>

#include <string>

#include "practice/api/Services.h"

/// The API's actions, one function each; the dispatcher's table says how each is signed.
namespace practice::actions {

// Host list, login and start-up data.
Json::Value gainNewHost(const Call& call, Services& services);
Json::Value login(const Call& call, Services& services);
Json::Value outsideLogin(const Call& call, Services& services);
Json::Value gameConfig(const Call& call, Services& services);
Json::Value venueList(const Call& call, Services& services);
Json::Value goodsList(const Call& call, Services& services);
Json::Value vipList(const Call& call, Services& services);
Json::Value vipInfo(const Call& call, Services& services);
Json::Value activityList(const Call& call, Services& services);
Json::Value taskList(const Call& call, Services& services);
Json::Value taskCounts(const Call& call, Services& services);
Json::Value friendRoomList(const Call& call, Services& services);

// Fair play and reports.
Json::Value reportBattery(const Call& call, Services& services);
Json::Value troublePackages(const Call& call, Services& services);
Json::Value reportTroublePlayer(const Call& call, Services& services);
Json::Value reportPackages(const Call& call, Services& services);
Json::Value reportPlayer(const Call& call, Services& services);
Json::Value reportAvatar(const Call& call, Services& services);
Json::Value captchaResult(const Call& call, Services& services);

// Account security and profile.
Json::Value accountSecurity(const Call& call, Services& services);
Json::Value phoneCode(const Call& call, Services& services);
Json::Value bindPhone(const Call& call, Services& services);
Json::Value modifyInfo(const Call& call, Services& services);
Json::Value modifyImage(const Call& call, Services& services);
Json::Value playerInfo(const Call& call, Services& services);

// Pay, bank, exchange.
Json::Value payProxy(const Call& call, Services& services);
Json::Value storeReceipt(const Call& call, Services& services);
Json::Value testPay(const Call& call, Services& services);
Json::Value exchangeMoney(const Call& call, Services& services);
Json::Value prizeList(const Call& call, Services& services);
Json::Value prizeAddress(const Call& call, Services& services);
Json::Value bank(const Call& call, Services& services);
Json::Value moneyTransfer(const Call& call, Services& services);
Json::Value transferLog(const Call& call, Services& services);
Json::Value cardCode(const Call& call, Services& services);
Json::Value cardReward(const Call& call, Services& services);
Json::Value chargePool(const Call& call, Services& services);
Json::Value relief(const Call& call, Services& services);

// Mail, ranks, rewards.
Json::Value mailList(const Call& call, Services& services);
Json::Value readMail(const Call& call, Services& services);
Json::Value rankList(const Call& call, Services& services);
Json::Value loginReward(const Call& call, Services& services);
Json::Value taskReward(const Call& call, Services& services);
Json::Value onlineReward(const Call& call, Services& services);
Json::Value moneyTreeInfo(const Call& call, Services& services);
Json::Value moneyTreeReward(const Call& call, Services& services);

/// The betting rewards of the rooms that have them; each room keeps its own count of the gold bet.
Json::Value betRewardInfo(const Call& call, Services& services);
Json::Value betRewardGet(const Call& call, Services& services);
Json::Value betRewardLog(const Call& call, Services& services);

/// The activity pages, opened in the client's web view: HTML, not JSON.
std::string activityPage(const Call& call, Services& services);
std::string actPage(const Call& call, Services& services);

}  // namespace practice::actions
