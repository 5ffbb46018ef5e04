#pragma once

#include <cstdint>

namespace engine {
class Widget;
}

/// What the hall's social windows (mail, ranks, activities, the player card) share of their looks.
namespace social {

/// The layout root's background colour at this opacity: how much of the hall shows through behind the window.
void dimBackdrop(engine::Widget* root, uint8_t opacity);

}  // namespace social
