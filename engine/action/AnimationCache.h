#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "engine/action/Animate.h"
#include "engine/base/Ref.h"

namespace engine {

/// Animations kept by name, for whoever plays them later. A second one under a name replaces the first.
class AnimationCache {
 public:
  static AnimationCache* getInstance();

  void addAnimation(Animation* animation, std::string_view name);
  /// Null when no animation has the name.
  Animation* getAnimation(std::string_view name) const;
  void removeAnimation(std::string_view name);

 private:
  std::map<std::string, RefPtr<Animation>, std::less<>> animations_;
};

}  // namespace engine
