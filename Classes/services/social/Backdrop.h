#pragma once

#include <cstdint>

#include "engine/base/Callback.h"

namespace engine {
class Node;
class Widget;
}  // namespace engine

namespace kit {
class ModalLayer;
}

/// What the hall's social windows (mail, ranks, activities, the player card) share of their looks.
namespace social {

/// The layout root's background colour at this opacity: how much of the hall shows through behind the window.
void dimBackdrop(engine::Widget* root, uint8_t opacity);

/// The panel shrinks to nothing (ease back in, 0.2 s), then `then` runs, once however often it is asked for. The
/// window's widgets go dead meanwhile and its backdrop still covers the screen below.
void shrinkAway(kit::ModalLayer& window, engine::Node* panel, engine::Callback<void()> then);

}  // namespace social
