#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Callback.h"
#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"

namespace engine {
class Widget;
}

/// The effects that every five-seat table shows over its seats on its tip layout: a player's chat line as a bubble
/// by his head, a bouncing face, and the magic expression that one player throws at another, flying from head to
/// head. The tables differ only in the rows of `SeatEffectsLook`.
namespace rooms {

/// Which way the bubble's tail points, by the `ChatLabel` form that draws it.
enum class BubbleForm { LB, LL, LT, RR };

struct BubblePlace {
  engine::Vec2 offset;                 // from the head
  std::optional<engine::Vec2> anchor;  // none: the bubble's default
  BubbleForm form = BubbleForm::LB;
};

struct SeatEffectsLook {
  /// How long a bubble stays before it fades.
  float bubbleStay = 2;
  std::array<BubblePlace, 5> bubbles;
  /// The number the messages give the first magic expression (the rose).
  int firstMagic = 1;
  /// A magic expression ends at the end of its movement, or at the first event its armature reports.
  bool magicEndsAtFirstEvent = false;
};

inline constexpr SeatEffectsLook kZjhSeatEffects{
    .bubbleStay = 2,
    .bubbles = {{{{-45, 40}, std::nullopt, BubbleForm::LB},
                 {{-50, -5}, std::nullopt, BubbleForm::LL},
                 {{-50, -5}, std::nullopt, BubbleForm::LL},
                 {{50, -5}, std::nullopt, BubbleForm::RR},
                 {{50, -5}, std::nullopt, BubbleForm::RR}}},
    .firstMagic = 1,
};

inline constexpr SeatEffectsLook kNiuNiuSeatEffects{
    .bubbleStay = 3,
    .bubbles = {{{{-55, 50}, std::nullopt, BubbleForm::LB},
                 {{-50, -5}, engine::Vec2{0.5f, 0}, BubbleForm::LL},
                 {{-50, 0}, engine::Vec2{0.5f, 1}, BubbleForm::LT},
                 {{-50, 0}, engine::Vec2{0.5f, 1}, BubbleForm::LT},
                 {{50, -5}, engine::Vec2{0.5f, 0}, BubbleForm::RR}}},
    .firstMagic = 0,
    .magicEndsAtFirstEvent = true,
};

/// A quick face (sheet frame "majaing_face_<face>.png") hopping twice at a point of the layout, then fading away;
/// the sprite takes the tag. False when the frame is not loaded.
bool showFaceAt(engine::Widget* layout, engine::Vec2 point, int face, int tag);

class SeatEffects {
 public:
  static constexpr int kBubbleTag = 20000;
  static constexpr int kOldBubbleTag = 100000;
  static constexpr int kBubbleZ = 10000;
  static constexpr int kFaceTag = 1200;
  static constexpr int kFaceZ = 11;
  static constexpr int kBubbleColumns = 20;
  static constexpr float kMagicFlight = 0.7f;
  static constexpr int kMagicKinds = 5;

  /// Loads the face sheet; effects go onto `layout`.
  SeatEffects(const SeatEffectsLook& look, engine::Widget* layout);

  /// The heads, in screen positions from 0; the room fills them once its seats are placed.
  std::vector<engine::Vec2> heads;
  /// Hears the tag of a magic expression when it ends (the NiuNiu rooms' panels report their armatures' ends).
  void setMagicEnded(engine::Callback<void(int)> ended) { magicEnded_ = std::move(ended); }

  /// A bubble at the head of the position; positions outside 0-4 show nothing.
  void showTalk(int pos, const std::string& text);
  /// A bubble at a given point, pointing as the position's bubbles do.
  void showChat(int pos, engine::Vec2 point, const std::string& text);
  /// A face ("majaing_face_%d.png") hopping on the head; a frame that does not exist shows nothing.
  void showFace(int pos, int face);
  /// The magic expression `kind` (counted from the look's first) from one head to another; to oneself, nothing.
  void showMagic(int from, int to, int kind);

 private:
  bool hasHead(int pos) const { return pos >= 0 && pos < static_cast<int>(heads.size()); }

  const SeatEffectsLook& look_;
  engine::WeakRef<engine::Widget> layout_;
  engine::Callback<void(int)> magicEnded_;
};

}  // namespace rooms
