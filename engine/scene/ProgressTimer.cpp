/*
 * Draws a chosen part of a sprite's picture, a rectangle or a sector, by cutting the geometry and
 * the texture coordinates together. The setters store state and mark the scene changed; the shape
 * is worked out afresh in `draw`. Both shapes are built in a unit box with y up, then a Mapping
 * takes their points to node space and to the texture. The sprite is held but not added as a
 * child, so its own position and scale play no part.
 */
#include "engine/scene/ProgressTimer.h"

#include <cmath>
#include <numbers>

#include "engine/render/Texture.h"
#include "engine/scene/Quads.h"
#include "engine/scene/Sprite.h"

namespace engine {

ProgressTimer* ProgressTimer::create(Sprite* sprite) {
  auto* timer = new ProgressTimer();
  timer->initWithSprite(sprite);
  return static_cast<ProgressTimer*>(timer->autorelease());
}

ProgressTimer::~ProgressTimer() = default;

bool ProgressTimer::initWithSprite(Sprite* sprite) {
  setAnchorPoint({0.5f, 0.5f});
  setSprite(sprite);
  return true;
}

void ProgressTimer::setSprite(Sprite* sprite) {
  // A null sprite is allowed: the box becomes empty and `draw` returns early.
  sprite_ = sprite;
  setContentSize(sprite ? sprite->getContentSize() : Size{});
  markChanged();
}

void ProgressTimer::setType(Type type) {
  type_ = type;
  markChanged();
}

void ProgressTimer::setPercentage(float percentage) {
  // Clamped before the comparison, so 150 given at 100 counts as no change and causes no redraw.
  percentage = std::clamp(percentage, 0.f, 100.f);
  if (percentage == percentage_) return;
  percentage_ = percentage;
  markChanged();
}

void ProgressTimer::setMidpoint(Vec2 midpoint) {
  // Kept inside the unit box so that a ray from it in `drawRadial` meets an edge at a distance of
  // zero or more.
  midpoint_ = {std::clamp(midpoint.x, 0.f, 1.f), std::clamp(midpoint.y, 0.f, 1.f)};
  markChanged();
}

void ProgressTimer::setBarChangeRate(Vec2 rate) {
  changeRate_ = rate;
  markChanged();
}

void ProgressTimer::setReverseDirection(bool reverse) {
  reverse_ = reverse;
  markChanged();
}

void ProgressTimer::draw(Renderer& renderer, const Affine& transform) {
  if (!sprite_ || !sprite_->getTexture() || percentage_ <= 0) return;
  if (type_ == Type::Bar) {
    drawBar(renderer, transform);
  } else {
    drawRadial(renderer, transform);
  }
}

namespace {

// Size is in node units and source in texels; they differ when a frame has several texels per
// point. The texture is borrowed from the sprite for the length of one draw.
struct Mapping {
  Size size;
  Rect source;  // in the picture's pixels, from the top
  const Texture* texture;
  bool flipX, flipY;

  /// A point of the unit box to node space and to texture coordinates.
  Vec2 place(Vec2 unit) const { return {unit.x * size.width, unit.y * size.height}; }
  // Source rows run downwards while the unit box has y up, so the unflipped case is the one that
  // turns y. With a 40 by 40 source at (10, 20) in a 100 by 100 texture, unit (0, 0) gives (0.1,
  // 0.6), the picture's lower left.
  Vec2 coords(Vec2 unit) const {
    const float ux = flipX ? 1 - unit.x : unit.x, uy = flipY ? unit.y : 1 - unit.y;
    return {(source.minX() + ux * source.size.width) / static_cast<float>(texture->width()),
            (source.minY() + uy * source.size.height) / static_cast<float>(texture->height())};
  }
};

Mapping mappingOf(const Sprite& sprite) {
  return {sprite.getContentSize(), sprite.getTextureRect(), sprite.getTexture(), sprite.isFlippedX(),
          sprite.isFlippedY()};
}

// Multiplies the two tints and the two opacities, since a node's colour does not reach other nodes
// by itself; 128 with 128 gives 64.
Color4B colorOf(const Sprite& sprite, const Node& timer) {
  const Color3B a = sprite.getColor(), b = timer.getColor();
  return vertexColor(Color3B{static_cast<uint8_t>(a.r * b.r / 255), static_cast<uint8_t>(a.g * b.g / 255),
                             static_cast<uint8_t>(a.b * b.b / 255)},
                     static_cast<uint8_t>(sprite.getOpacity() * timer.getOpacity() / 255));
}

}  // namespace

void ProgressTimer::drawBar(Renderer& renderer, const Affine& transform) {
  const float p = percentage_ / 100;
  // An axis with rate 0 keeps its full length, one with rate 1 follows the percentage. At 25 with
  // rate (1, 0) the extent is (0.25, 1).
  const Vec2 extent{(1 - changeRate_.x) + p * changeRate_.x, (1 - changeRate_.y) + p * changeRate_.y};
  Vec2 low = midpoint_ - extent / 2, high = midpoint_ + extent / 2;
  // Grow from an edge rather than past it.
  if (low.x < 0) high.x -= low.x, low.x = 0;
  // Shifts the bar back with its length kept. With midpoint x at 1 and extent 0.25, 0.875 to 1.125
  // becomes 0.75 to 1.
  if (high.x > 1) low.x -= high.x - 1, high.x = 1;
  if (low.y < 0) high.y -= low.y, low.y = 0;
  if (high.y > 1) low.y -= high.y - 1, high.y = 1;
  const Mapping map = mappingOf(*sprite_);
  const Vec2 a = map.place(low), b = map.place(high);
  const Vec2 ta = map.coords(low), tb = map.coords(high);
  // `low` is the bottom of the bar, so its v goes in as v1 and that of `high` as v0.
  renderer.addQuad(
      makeQuad(transform, {a.x, a.y, b.x - a.x, b.y - a.y}, {ta.x, tb.y, tb.x, ta.y}, colorOf(*sprite_, *this)),
      sprite_->getTexture(), sprite_->getBlendMode(), sprite_->getShader());
}

void ProgressTimer::drawRadial(Renderer& renderer, const Affine& transform) {
  const float sweep = 2 * std::numbers::pi_v<float> * percentage_ / 100;
  const float side = reverse_ ? -1.f : 1.f;
  // Angles run clockwise from twelve o'clock (anticlockwise when reversed).
  const auto angleOf = [&](Vec2 p) {
    // Passing x first measures from the upward axis, and `side` mirrors x so that both directions
    // share the same arithmetic. Negative results gain a full turn: from the centre, corner (0, 0)
    // goes from -3π/4 to 5π/4.
    float angle = std::atan2(side * (p.x - midpoint_.x), p.y - midpoint_.y);
    return angle < 0 ? angle + 2 * std::numbers::pi_v<float> : angle;
  };
  // Finds where a ray from the midpoint leaves the box: the nearest of the walls it heads for.
  // Directions almost parallel to a wall skip it, which avoids dividing by nearly zero.
  const auto edgeAt = [&](float angle) {
    const Vec2 direction{side * std::sin(angle), std::cos(angle)};
    float reach = 1e9f;
    if (direction.x > 1e-6f) reach = std::min(reach, (1 - midpoint_.x) / direction.x);
    if (direction.x < -1e-6f) reach = std::min(reach, -midpoint_.x / direction.x);
    if (direction.y > 1e-6f) reach = std::min(reach, (1 - midpoint_.y) / direction.y);
    if (direction.y < -1e-6f) reach = std::min(reach, -midpoint_.y / direction.y);
    return midpoint_ + direction * reach;
  };
  std::vector<std::pair<float, Vec2>> rim{{0.f, edgeAt(0)}};
  for (Vec2 corner : {Vec2{0, 0}, Vec2{1, 0}, Vec2{0, 1}, Vec2{1, 1}}) {
    const float angle = angleOf(corner);
    // Corners exactly at either end are left out, as the end points already stand there. At 50
    // from the centre, (1, 1) at π/4 and (1, 0) at 3π/4 are kept, which makes three triangles.
    if (angle > 0 && angle < sweep) rim.emplace_back(angle, corner);
  }
  std::sort(rim.begin(), rim.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  // Added after the sort, as it lies beyond every corner kept.
  rim.emplace_back(sweep, edgeAt(sweep));

  const Mapping map = mappingOf(*sprite_);
  const Color4B color = colorOf(*sprite_, *this);
  for (std::size_t i = 0; i + 1 < rim.size(); ++i) {
    const Vec2 units[3] = {midpoint_, rim[i].second, rim[i + 1].second};
    const Vec2 points[3] = {map.place(units[0]), map.place(units[1]), map.place(units[2])};
    const Vec2 coords[3] = {map.coords(units[0]), map.coords(units[1]), map.coords(units[2])};
    renderer.addQuad(makeTriangle(transform, points, coords, color), sprite_->getTexture(), sprite_->getBlendMode(),
                     sprite_->getShader());
  }
}

}  // namespace engine
