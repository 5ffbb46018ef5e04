#pragma once

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"

namespace engine {

/// One finger on the screen, in design points with the origin at the lower left.
class Touch : public Ref {
 public:
  static Touch* create(int id, Vec2 location) {
    auto* touch = new Touch;
    touch->id_ = id;
    touch->location_ = touch->start_ = touch->previous_ = location;
    touch->autorelease();
    return touch;
  }

  int getId() const { return id_; }
  Vec2 getLocation() const { return location_; }
  Vec2 getStartLocation() const { return start_; }
  Vec2 getPreviousLocation() const { return previous_; }
  Vec2 getDelta() const { return location_ - previous_; }

  void moveTo(Vec2 location) {
    previous_ = location_;
    location_ = location;
  }

 private:
  int id_ = 0;
  Vec2 location_;
  Vec2 start_;
  Vec2 previous_;
};

}  // namespace engine
