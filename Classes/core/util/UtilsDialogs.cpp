// The frames of the dialogs drawn in code.
#include "core/util/Utils.h"
#include "engine/director/Director.h"
#include "engine/scene/NineSlice.h"
#include "engine/scene/Sprite.h"

namespace {

constexpr const char* kFrame = "Common/gongyong_dikuang4_9s.png";
// The stretchable point of the frame picture lies at (40, 40).
constexpr int kFrameInset = 40;
constexpr int kFrameTag = 10;
constexpr float kEdge = 20;
constexpr float kCommonFrameDrop = 150;

// One picture laid on a dialog frame; `at` is its position as a child of that frame, not in the
// window.
struct Plate {
  const char* picture;
  bool frame;  // a sheet frame, else a file
  engine::Vec2 at;
};

/// A frame of the dialog size, centred in the window, with its title plate and, for `kind`, its title.
struct NewFrame {
  engine::Size size;
  Plate plate;
  Plate titles[2];  // kinds 1 and 2; a null picture adds none
};

// The plate sits at half the frame's width (929 / 2 is about 464.5). Both kinds put their title at
// the same spot and differ only in the picture.
constexpr NewFrame kBigFrame{{929, 596},
                             {"gongyong_dikuang4_biaotu_9s.png", true, {464.53f, 531.91f}},
                             {{"invite_friend_layer_1/gongyong_biaoti_tishi.png", false, {468, 534.57f}},
                              {"Common/shangdian_biaoti_gyxnjbdgz.png", false, {468, 534.57f}}}};
constexpr NewFrame kSmallFrame{
    {654, 387},
    {"invite_friend_layer_1/gongyong_dikuang4_biaotu_9s_2.png", false, {327.65f, 323.07f}},
    {{"invite_friend_layer_1/gongyong_biaoti_tishi.png", false, {327, 326.36f}}, {nullptr, false, {}}}};

engine::Size window() { return engine::Director::getInstance()->getWinSize(); }

void addPlate(engine::Node* frame, const Plate& plate) {
  // The empty title slot of the small frame ends here.
  if (!plate.picture) return;
  engine::Sprite* sprite =
      plate.frame ? engine::Sprite::createWithSpriteFrameName(plate.picture) : engine::Sprite::create(plate.picture);
  // A picture that cannot be made is left out, and the dialog still appears without it.
  if (!sprite) return;
  sprite->setPosition(plate.at);
  frame->addChild(sprite);
}

// Builds the stretched frame, then adds the plate and last the title as its children. The caller
// gets a frame without a parent and has to add it to the scene itself, or null when the frame
// picture is missing.
engine::NineSlice* newFrame(const NewFrame& shape, int kind) {
  engine::NineSlice* frame = Utils::create9SpriteByOrgin(kFrame, shape.size.width, shape.size.height, kFrameInset);
  if (!frame) return nullptr;
  frame->setTag(kFrameTag);
  frame->setPosition({window().width / 2, window().height / 2});
  addPlate(frame, shape.plate);
  // The test keeps `kind - 1` inside the two entries; with another kind, such as 0, the frame has
  // its plate but no title.
  if (kind == 1 || kind == 2) addPlate(frame, shape.titles[kind - 1]);
  return frame;
}

}  // namespace

engine::NineSlice* Utils::create9SpriteByOrgin(const char* picture, float width, float height, int inset) {
  return create9SpriteByOrginPoint(picture, width, height, inset, inset);
}

engine::NineSlice* Utils::create9Sprite(const char* picture, float width, float height) {
  if (picture == nullptr) return nullptr;
  engine::NineSlice* slice = engine::NineSlice::create(picture);
  if (!slice) return nullptr;
  // The insets depend on the picture's own size, so it is loaded first. A picture of 100 x 60 gets
  // a centre of 60 x 20 at (20, 20); one of 40 points or less in a direction would leave no centre
  // there.
  engine::Size whole = slice->getOriginalSize();
  slice->setCapInsets({kEdge, kEdge, whole.width - 2 * kEdge, whole.height - 2 * kEdge});
  slice->setPreferredSize({width, height});
  return slice;
}

engine::NineSlice* Utils::createCommonDialogWithButton(float width, float height) {
  engine::NineSlice* frame = create9SpriteByOrgin(kFrame, width, height, kFrameInset);
  if (!frame) return nullptr;
  frame->setTag(kFrameTag);
  // Hung from its top edge, so that the tall frames stay inside the window as the short ones do.
  frame->setAnchorPoint({0.5f, 1});
  // In a window 720 high the top edge lies at 570, whatever the frame's height.
  frame->setPosition({window().width / 2, window().height - kCommonFrameDrop});
  return frame;
}

engine::NineSlice* Utils::createBigNewCommonDialog(int kind) { return newFrame(kBigFrame, kind); }

engine::NineSlice* Utils::createSmallNewCommonDialog(int kind) { return newFrame(kSmallFrame, kind); }
