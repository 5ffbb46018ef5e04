#pragma once

#include <json/value.h>

#include <memory>
#include <string>
#include <vector>

#include "core/model/ChargeEvents.h"
#include "engine/base/Callback.h"
#include "engine/scene/Node.h"

/// One charge event and the pay points it offers, in order of preference.
class ChargeModel {
 public:
  ChargeModel(int eventId, std::vector<int> pointIds) : eventId_(eventId), pointIds_(std::move(pointIds)) {}

  int eventId() const { return eventId_; }
  const std::vector<int>& pointIds() const { return pointIds_; }
  /// The first of the points that the login reply lists as still open; 0 when none is.
  int getBestCid() const;

 private:
  int eventId_;
  std::vector<int> pointIds_;
};

/// Turns a charge event into the first pay point of it that the player has not taken yet, and opens that point's
/// pop-up. Which points an event offers comes from the server's configuration once it sent one, else from the
/// built-in table. Whether a point is open is held in the login reply's "pay_points", read and changed in place.
class RQ_ChargeManager : public engine::Node {
 public:
  static RQ_ChargeManager* getInstance();

  virtual bool init();
  /// Replaces the server list (kind 1) or the built-in list (kind 0) from an array of {"id", "point_ids"}; a null
  /// value changes nothing.
  void initConfig(int kind, const Json::Value& value);
  /// Offers the event; the callback hears the pop-up's result. The chosen pay point, 0 when nothing was offered.
  int execute(int event, engine::Callback<void(int)> onResult);
  template <class T, class B>
  int execute(int event, T* target, void (B::*selector)(int)) {
    return execute(event, engine::Callback<void(int)>(target, selector));
  }
  /// As above without a callback, and only while the login's shop switch is on.
  int execute(int event);
  /// Opens the pop-up of a pay point.
  void pay(int point, engine::Callback<void(int)> onResult);
  /// Marks the VIP packs done that the player's VIP level has passed.
  void dealCharge();
  bool dealChargeState(int point) const;
  /// The point is done: every "pay_points" entry of it gets status 1.
  void finish(int point);
  /// 1 when some entry of the point has status 1.
  int isHaveDeal(int point) const;
  /// Appends the integer of every non-empty token of `text` between the separator characters.
  static void splitStr(const std::string& text, const std::string& separators, std::vector<int>& out);
  void addModel(std::unique_ptr<ChargeModel> model);

  const std::vector<std::unique_ptr<ChargeModel>>& serverModels() const { return serverModels_; }

 private:
  const ChargeModel* find(const std::vector<std::unique_ptr<ChargeModel>>& list, int event) const;

  std::vector<std::unique_ptr<ChargeModel>> serverModels_;
  std::vector<std::unique_ptr<ChargeModel>> builtInModels_;
};

/// The built-in events and their pay points, as the server's configuration would send them.
extern const char* const chargeDefaultConfig;

/// The "pay_points" array of the cached login reply; null when there is none. Never grows the reply.
Json::Value* cachedPayPoints();
