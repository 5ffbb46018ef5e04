#pragma once

#include <string>
#include <vector>

namespace engine {
class Armature;
class Widget;
}  // namespace engine

namespace services {

/// Registers the armature file (with further sheets) and plays the armature's movement in the middle of `host`, as
/// one of its plain nodes at `z`. Null when the armature cannot be made.
engine::Armature* playInMiddle(engine::Widget* host, const char* file, const char* armature, const char* movement,
                               int z = 0, const std::vector<std::string>& sheets = {});

}  // namespace services
