#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Geometry.h"
#include "rooms/common/SeatEffects.h"
#include "rooms/niuniu/NiuNiuFlow.h"
#include "rooms/niuniu/NiuNiuPanel.h"

namespace engine {
class Armature;
enum class MovementEventType;
}  // namespace engine

/// The NiuNiu table's short-lived effects on "tip_root": the game's start, the own win or loss with its gold, each
/// opened hand's type, the banker and the winners on their seats, coins flying between seats and each seat's
/// floating money change. An armature that ends reports its tag (33 the start animation).
class RQ_NiuNiuTip : public NiuNiuPanel {
 public:
  enum Tag : int { kStartAnim = 33, kWinAnim = 34, kLoseAnim = 35 };
  /// The picture of the coins' sheet, loaded as the view is made.
  static constexpr const char* kGoldPicture = "zjh_comm/comm_gold.png";

  static RQ_NiuNiuTip* create(engine::Widget* layout, RQ_NiuNiuDataManager* data, const niuniu::RoomVariant& variant);
  bool init(engine::Widget* layout, RQ_NiuNiuDataManager* data, const niuniu::RoomVariant& variant);

  /// Filled by the room right after `init`, in position order.
  std::vector<engine::Vec2> seatPlaces, cardPlaces, seatBgPlaces;

  void playStartGameAnim();
  void playGameWinAnim();
  void playGameLoseAnim();
  void playCardTypeAnim(int pos, int cardType);
  void playZhuangAnim(int pos);
  void playWinGoldAnim(int pos);
  void sendGoldToTargetSeatId(int from, int to);
  void showFloatNumTipView(int64_t money, int pos);
  void resetView();
  /// The chat bubble, the bouncing face and the magic expression, by the rooms' shared pieces.
  void showTalk(int pos, const std::string& text);
  /// A bubble at a given point; the side of the table (1 for positions 1 and 2) does not change it.
  void showChat(int pos, engine::Vec2 point, int side, const std::string& text);
  void showFace(int uid, int seatId, int faceId);
  void showBigFace(int uid, int from, int to, int expressionId, int sex);

  // The ends of its own actions.
  void coinCallback(engine::Node* coin);
  void floatAtalasCallback(engine::Node* clone);
  void delayHideJieSuanGoldNum(engine::Node* label);
  // Kept with the panel though no effect uses them: the magic expressions' voices by a node's tag 1001 to 1006
  // and by type 1 to 6, and removals that report or not.
  void bigFacePlaySoundf(engine::Node* node);
  void bigFacePlaySoundm(engine::Node* node);
  void bigFacePlayTalk(int type, int sex);
  void actionEnd(engine::Node* node);
  void cardTypeFadeOutCallback(engine::Node* node);
  void tipFadeOutCallback(engine::Node* node);

  /// How many coins are in the air.
  std::size_t coinsFlying() const;

 private:
  engine::Armature* armature(const char* sheet, const char* file, const char* name);
  void tipAnimEnd(engine::Armature* armature, engine::MovementEventType type, const std::string& movement);
  void playResult(const char* movement, int tag, bool won);
  engine::Widget* animRoot() const;
  void addAnim(engine::Node* anim, int tag);
  static engine::Vec2 place(const std::vector<engine::Vec2>& places, int pos);

  void magicEnded(int tag) { report(tag); }
  /// The shared bubbles, faces and magic expressions, over the seats as the room placed them.
  rooms::SeatEffects& seatEffects();

  const niuniu::RoomVariant* variant_ = nullptr;
  engine::Node* coins_ = nullptr;
  std::unique_ptr<rooms::SeatEffects> seatEffects_;
};

/// The crazy-NiuNiu table's effects: the same, the banker's animation unshifted.
using RQ_FKDNTip = RQ_NiuNiuTip;
