#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/base/Callback.h"
#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"

namespace engine {
class Node;
class Widget;
}  // namespace engine

/// The effects that every table shows over its seats on its tip layout: a player's chat line as a bubble by his
/// head, a bouncing face, and the magic expression that one player throws at another, flying from head to head. The
/// tables differ only in their `SeatEffectsLook`.
namespace rooms {

/// Which way the bubble's tail points, by the `ChatLabel` form that draws it.
enum class BubbleForm { LB, LL, LT, RR };

/// How a table draws its magic expressions: armatures of five kinds, or pictures shown frame by frame of six.
enum class MagicForm { Armature, Frames };

/// Where a seat's bubble sits and how long it stays.
struct SeatBubble {
  engine::Vec2 offset;                 // from the head
  std::optional<engine::Vec2> anchor;  // none: the bubble's default
  BubbleForm form = BubbleForm::LB;
  float stay = 2;  // before it fades
};

struct SeatEffectsLook {
  /// The seats, from 0, that faces and magic expressions reach.
  int seats = 5;
  /// The bubble of each seat from 0; a seat beyond the rows shows none.
  std::span<const SeatBubble> bubbles;
  /// The number the messages give the first magic expression (the rose).
  int firstMagic = 1;
  /// A magic expression ends at the end of its movement, or at the first event its armature reports.
  bool magicEndsAtFirstEvent = false;
  int magicZ = 0;
  MagicForm magicForm = MagicForm::Armature;
  /// The folder of the thrower's voice that a framed magic expression plays at once.
  const char* magicVoices = "Sound/";
};

inline constexpr SeatBubble kZjhBubbles[] = {{{-45, 40}, std::nullopt, BubbleForm::LB, 2},
                                             {{-50, -5}, std::nullopt, BubbleForm::LL, 2},
                                             {{-50, -5}, std::nullopt, BubbleForm::LL, 2},
                                             {{50, -5}, std::nullopt, BubbleForm::RR, 2},
                                             {{50, -5}, std::nullopt, BubbleForm::RR, 2}};
inline constexpr SeatEffectsLook kZjhSeatEffects{.seats = 5, .bubbles = kZjhBubbles, .firstMagic = 1};

inline constexpr SeatBubble kNiuNiuBubbles[] = {{{-55, 50}, std::nullopt, BubbleForm::LB, 3},
                                                {{-50, -5}, engine::Vec2{0.5f, 0}, BubbleForm::LL, 3},
                                                {{-50, 0}, engine::Vec2{0.5f, 1}, BubbleForm::LT, 3},
                                                {{-50, 0}, engine::Vec2{0.5f, 1}, BubbleForm::LT, 3},
                                                {{50, -5}, engine::Vec2{0.5f, 0}, BubbleForm::RR, 3}};
inline constexpr SeatEffectsLook kNiuNiuSeatEffects{
    .seats = 5, .bubbles = kNiuNiuBubbles, .firstMagic = 0, .magicEndsAtFirstEvent = true};

/// The hundred-player tables' seats: 0-7 the rich seats, 8 the crowd, 9 the banker, 10 the player's own (no bubble).
inline constexpr SeatBubble kHundredBubbles[] = {
    {{50, 0}, engine::Vec2{0.5f, 0}, BubbleForm::RR, 5},  {{50, 0}, engine::Vec2{0.5f, 0}, BubbleForm::RR, 5},
    {{50, 0}, engine::Vec2{0.5f, 0}, BubbleForm::RR, 5},  {{50, 0}, engine::Vec2{0.5f, 0}, BubbleForm::RR, 5},
    {{-50, 0}, engine::Vec2{0.5f, 0}, BubbleForm::LL, 2}, {{-50, 0}, engine::Vec2{0.5f, 0}, BubbleForm::LL, 2},
    {{-50, 0}, engine::Vec2{0.5f, 0}, BubbleForm::LL, 2}, {{-50, 0}, engine::Vec2{0.5f, 0}, BubbleForm::LL, 2},
    {{-30, 20}, std::nullopt, BubbleForm::LB, 2},         {{-30, -46}, std::nullopt, BubbleForm::LT, 2}};
inline constexpr SeatEffectsLook kBullSeatEffects{
    .seats = 11, .bubbles = kHundredBubbles, .firstMagic = 1, .magicEndsAtFirstEvent = true, .magicZ = 111};
inline constexpr SeatEffectsLook kDragonTigerSeatEffects{
    .seats = 11, .bubbles = kHundredBubbles, .firstMagic = 0, .magicEndsAtFirstEvent = true, .magicZ = 111};

/// The red-black table's seats: 0-2 and 3-5 the two rows of rich seats, 6 the crowd, 7 the player's own (no bubble).
inline constexpr SeatBubble kRedBlackBubbles[] = {
    {{50, 0}, engine::Vec2{0.5f, 0}, BubbleForm::RR, 1},  {{50, 0}, engine::Vec2{0.5f, 0}, BubbleForm::RR, 1},
    {{50, 0}, engine::Vec2{0.5f, 0}, BubbleForm::RR, 1},  {{-50, 0}, engine::Vec2{0.5f, 0}, BubbleForm::LL, 1},
    {{-50, 0}, engine::Vec2{0.5f, 0}, BubbleForm::LL, 1}, {{-50, 0}, engine::Vec2{0.5f, 0}, BubbleForm::LL, 1},
    {{35, 0}, engine::Vec2{0.5f, 0}, BubbleForm::RR, 1}};
inline constexpr SeatEffectsLook kRedBlackSeatEffects{
    .seats = 8, .bubbles = kRedBlackBubbles, .firstMagic = 1, .magicForm = MagicForm::Frames};

/// A magic expression drawn frame by frame, thrown from one point of a layout to another.
struct FramedMagic {
  engine::Vec2 from, to;
  int kind = 1;  // 1-6: flower, cheers, kiss, egg, shoe, bomb
  int sex = 0;   // the thrower's: 2 a woman's voice
  const char* voices = "Sound/";
  int z = 0;
  /// Runs when it lands, before its frames.
  std::function<void()> landed;
};

/// The sprite (tag 1000 + kind) fades in from `from`, plays the thrower's voice at once, flies (turning, for the
/// egg, the shoe and the bomb), lands and shows its frames, then goes. False for a kind outside 1-6.
bool throwFramedMagic(engine::Widget* layout, const FramedMagic& magic);

/// A quick face (sheet frame "majaing_face_<face>.png") hopping twice at a point of the layout, then fading away;
/// the sprite takes the tag. False when the frame is not loaded.
bool showFaceAt(engine::Widget* layout, engine::Vec2 point, int face, int tag);

/// The sheet of the faces and magic faces that every table's effects load as they are made.
inline constexpr const char* kFacesSheet = "zjh_room/biaoqing_pic.plist";
inline constexpr const char* kFacesPicture = "zjh_room/biaoqing_pic.pvr.ccz";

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
  static constexpr int kFramedMagicKinds = 6;
  static constexpr int kFramedMagicTag = 1000;

  /// Loads the face sheet; effects go onto `layout`.
  SeatEffects(const SeatEffectsLook& look, engine::Widget* layout);

  /// The heads, in screen positions from 0; the room fills them once its seats are placed.
  std::vector<engine::Vec2> heads;
  /// Hears the tag of a magic expression when it ends (the NiuNiu rooms' panels report their armatures' ends).
  void setMagicEnded(engine::Callback<void(int)> ended) { magicEnded_ = std::move(ended); }

  /// A bubble at the head of the position; a position without a bubble row shows nothing.
  void showTalk(int pos, const std::string& text);
  /// A bubble at a given point, pointing as the position's bubbles do.
  void showChat(int pos, engine::Vec2 point, const std::string& text);
  /// A face ("majaing_face_%d.png") hopping on the head; a frame that does not exist shows nothing.
  void showFace(int pos, int face);
  /// The magic expression `kind` (counted from the look's first) from one head to another; to oneself, nothing.
  /// The thrower's sex chooses the voice of a framed one.
  void showMagic(int from, int to, int kind, int sex = 0);

  /// The ends of the effects' own actions: a bubble goes, a face goes with its children, and a magic expression
  /// that has arrived plays its sound, by its index among the kinds (none outside them).
  static void chatCallback(engine::Node* bubble);
  static void faceCallback(engine::Node* face);
  static void bigFaceCallBack(int index);

 private:
  bool hasHead(int pos) const { return pos >= 0 && pos < look_.seats && pos < static_cast<int>(heads.size()); }

  const SeatEffectsLook& look_;
  engine::WeakRef<engine::Widget> layout_;
  engine::Callback<void(int)> magicEnded_;
};

}  // namespace rooms
