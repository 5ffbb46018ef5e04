#pragma once

#include <json/value.h>

#include <cstdint>
#include <optional>
#include <string>

#include "engine/base/Geometry.h"
#include "rooms/niuniu/NiuNiuFlow.h"
#include "rooms/niuniu/NiuNiuPanel.h"

/// The five seats of the NiuNiu table on "player_root": avatar, name, VIP badge and gold of each player, the
/// banker's mark and frame, the roulette's highlight and, at the crazy-NiuNiu table, the ready mark. It keeps the
/// own seat's gold and badge in step with the model. A tap on a head reports 21 to 25.
class RQ_NiuNiuPlayers : public NiuNiuPanel {
 public:
  static constexpr int kFirstHead = 21;

  static RQ_NiuNiuPlayers* create(engine::Widget* layout, RQ_NiuNiuDataManager* data,
                                  const niuniu::RoomVariant& variant);
  bool init(engine::Widget* layout, RQ_NiuNiuDataManager* data, const niuniu::RoomVariant& variant);

  void showPlayer(int pos, const std::string& name, int uid, int sex, int64_t money, int vip,
                  const std::string& avatar);
  void hidePlayer(int pos);
  void updateSeatMoneyInfo(int pos, int64_t money);
  void changePlayerZhuangState(int pos, bool banker);
  void changePlayerQiangZhuangAnim(int pos, bool on);
  void resetQiangZhuangAnim();
  void changePlayerReadyState(int pos, bool ready);
  void resetView();
  engine::Vec2 getSeatPos(int pos) const;
  engine::Vec2 getSeatBgPos(int pos) const;
  void updateUser();
  /// Not called by any room: hides seats 1 and 2 and reads the seats of a game start without showing them.
  void updateSeatInfo(const Json::Value& start);
  /// The end of a floating number's action: it goes.
  void floatAtalasCallback(engine::Node* node);

 private:
  engine::Widget* seatAt(int pos) const { return niuniu::isPosition(pos) ? child("player", pos) : nullptr; }
  engine::Widget* part(int pos, const char* name) const;
  void touchEvent(engine::Widget* sender, engine::Widget::TouchEventType type);
  void showVip(int pos, int vip);

  const niuniu::RoomVariant* variant_ = nullptr;
  std::optional<int64_t> shownMoney_;
  std::optional<int> shownVip_;
};

/// The crazy-NiuNiu seats: the same, with the ready marks.
using RQ_FKDNPlayers = RQ_NiuNiuPlayers;
