#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/armature/ArmatureAnimation.h"
#include "engine/armature/ArmatureData.h"
#include "engine/scene/Node.h"

namespace engine {

class Sprite;

/// One part of an armature, drawing a sheet frame centred on itself.
class Bone : public Node {
 public:
  static Bone* create(const BoneData& data);
  const std::string& getBoneName() const { return data_.name; }
  const BoneData& data() const { return data_; }
  /// Shows another sheet frame from now on, whatever the movement's keys say; false when it is missing.
  bool changeDisplay(std::string_view frameName);
  /// Shows any node in place of the frame, from now on.
  void setDisplayNode(Node* node);
  Node* getDisplay() const { return display_.get(); }
  const std::string& getDisplayName() const { return displayName_; }
  /// Shows the frame that a key names, unless the picture was replaced.
  void showKeyDisplay(const std::string& frameName);

 private:
  bool show(std::string_view frameName);

  BoneData data_;
  RefPtr<Node> display_;
  std::string displayName_;
  bool replaced_ = false;
};

/// A figure of bones that plays the movements of its data by name. Its origin is the armature's origin of the file.
class Armature : public Node {
 public:
  /// Null (and recorded as missing) when no registered file holds an armature of that name.
  static Armature* create(std::string_view name);

  const std::string& getArmatureName() const { return data_->name; }
  ArmatureAnimation* getAnimation() const { return animation_.get(); }
  Bone* getBone(std::string_view name) const;
  const std::vector<Bone*>& getBones() const { return bones_; }
  const ArmatureData& data() const { return *data_; }

  void update(float dt) override;
  /// Poses the bones for a frame of a movement (or at rest without one); with `blend` below 1, that share of the
  /// way from the pose captured last.
  void pose(const MovementData* movement, float frame, float blend = 1);
  void capturePose();

 protected:
  ~Armature() override;

 private:
  Armature() = default;
  bool init(std::shared_ptr<const ArmatureData> data);

  std::shared_ptr<const ArmatureData> data_;
  std::vector<Bone*> bones_;
  struct Pose {
    Vec2 position;
    float scaleX, scaleY, rotation;
    uint8_t opacity;
  };
  std::vector<Pose> captured_;
  std::unique_ptr<ArmatureAnimation> animation_;
};

}  // namespace engine
