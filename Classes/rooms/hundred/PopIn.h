#pragma once

#include <functional>

namespace engine {
class Node;
}

/// How the hundred-player dialogs come and go: their panel grows from nothing (ease back out, 0.2 s) or shrinks to
/// nothing (ease back in, 0.2 s), then `then` runs. Without a panel `then` runs at once.
namespace hundred {

inline constexpr float kPopTime = 0.2f;

void growIn(engine::Node* panel, std::function<void()> then);
void shrinkOut(engine::Node* panel, std::function<void()> then);

}  // namespace hundred
