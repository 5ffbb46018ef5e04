#pragma once

#include <json/value.h>

#include <deque>
#include <map>

/// The application's state flags and what the screens share of it.
struct ModelAppState {
  int backgroundTime = 0;       // seconds since the epoch at the last entry into the background
  int resumedFlag = 0;          // 1 from the background until 5 s after the return
  bool reloginAlertUp = false;  // a re-login or fatal alert is up: the one guard against stacking them
  bool alertOpen = false;
  bool listLock = false;  // list views take no touches
  bool activityPageOpen = false;
  bool webPageOpen = false;
  bool userCentreOpen = false;
  int userCentreTab = 0;
  int avatarChanged = 0;
  bool rankListReady = false;
  bool configReady = false;  // fresh replies applied
  bool venuesReady = false;
  bool goodsReady = false;
  bool configCached = false;  // replies applied from their cache files
  bool venuesCached = false;
  bool goodsCached = false;
  bool firstChargeOfferPending = false;
  Json::Value deepLink;
  std::deque<int> autoActivityQueue;
  std::map<int, int> autoActivityActions;  // activity id -> what a tap on its picture does
  int currentActivityId = 0;
  int fastPlayRequested = 0;
  int limitHours = 0;  // limit-sale countdown
  int limitMinutes = 0;
  int limitSeconds = 0;
};

/// The settings that the settings screens and the sound service share; the first scene loads them.
struct ModelSettings {
  double musicVolume = 0.5;
  double effectVolume = 0.5;
  int vibrateOn = 0;
  int effectsOn = 0;
  int musicOn = 0;
  int quietFlag = 0;
};
