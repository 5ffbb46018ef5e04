/*
 * Layers a head picture inside a clipping node and a border outside it. `setHead` builds an avatar
 * and passes it to `setHeadNode`, which takes its width and from that rebuilds the stencil, size,
 * position and border. Since `width_` drives all of these, the head has to be set before the layer
 * is positioned.
 */
#include "RQ_MyGUI/RQ_UserHead.h"

#include "RQ_MyGUI/RQ_NetAvatar.h"
#include "core/model/RQ_ZJHModel.h"
#include "engine/scene/ClippingNode.h"
#include "engine/scene/Sprite.h"

namespace {

constexpr int kBorderZ = 1;

// The mask sits in a plain node, so the clipper gets a stencil even when the picture cannot be
// loaded. For width 60 the mask is scaled by 60 / 120 = 0.5 and centred at (30, 30).
engine::Node* maskAt(float width) {
  engine::Node* stencil = engine::Node::create();
  if (engine::Sprite* mask = engine::Sprite::create(RQ_UserHead::kMask)) {
    mask->setScale(width / RQ_UserHead::kMaskSize);
    mask->setPosition(width / 2, width / 2);
    stencil->addChild(mask);
  }
  return stencil;
}

}  // namespace

RQ_UserHead* RQ_UserHead::create() { return engine::createWith<RQ_UserHead>(); }

bool RQ_UserHead::init() {
  if (!Layer::init()) return false;
  stencil_ = maskAt(kMaskSize);
  clipper_ = engine::ClippingNode::create(stencil_);
  clipper_->setAnchorPoint({0.5f, 0.5f});
  clipper_->setInverted(false);
  clipper_->setAlphaThreshold(0);
  clipper_->setPosition(0, 0);
  addChild(clipper_);
  if (engine::Sprite* head = engine::Sprite::create(kDefaultHead)) {
    head->setAnchorPoint({0, 0});
    clipper_->addChild(head);
    head_ = head;
  }
  return true;
}

void RQ_UserHead::setHeadNode(engine::Node* node) {
  if (!node) return;
  // Width alone is read and used for the height too, so a head node is expected to be square.
  width_ = node->getContentSize().width;
  if (head_) head_->removeFromParent(true);
  node->setAnchorPoint({0, 0});
  node->setPosition(0, 0);
  clipper_->addChild(node);
  head_ = node;
  stencil_ = maskAt(width_);
  clipper_->setStencil(stencil_);
  setContentSize({width_, width_});
  // Centres the head on the parent's origin and drops any earlier position, so `setPostion`
  // belongs after this call, as does a `setBorder` of another kind.
  setPosition(-width_ / 2, -width_ / 2);
  setBorder(1);
}

void RQ_UserHead::setBorder(int kind) {
  if (border_) border_->removeFromParent(true);
  border_ = engine::Sprite::create(kind != 0 ? "Common/head_border2.png" : "Common/head_border4.png");
  if (!border_) return;
  // The border is 3 points wider than the head: a 117-point head gives 120 / 120, a scale of 1. It
  // is added to the layer and not to the clipper, so the mask does not cut it.
  border_->setScale((width_ + 3) / kMaskSize);
  border_->setPosition(width_ / 2, width_ / 2);
  addChild(border_, kBorderZ);
}

void RQ_UserHead::setHead(int, const std::string&, int, float size) {
  RQ_ZJHModel* model = RQ_ZJHModel::getInstance();
  RQ_NetAvatar* avatar = RQ_NetAvatar::create();
  // Has to precede `setHeadNode`, which reads the content size that this call gives the avatar.
  avatar->setAvatarByName(model->uid, model->avatar, model->sex, size);
  setHeadNode(avatar);
}

// With a width of 120, the point (200, 100) puts the layer at (140, 40).
void RQ_UserHead::setPostion(engine::Vec2 point) { setPosition(point - engine::Vec2{width_ / 2, width_ / 2}); }
