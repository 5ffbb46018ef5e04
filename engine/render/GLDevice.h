#pragma once

#include <memory>

#include "engine/render/RenderDevice.h"

namespace engine {

/// The OpenGL ES 2.0 back end. Made once a context is current; everything else in the engine reaches it through
/// RenderDevice.
std::unique_ptr<RenderDevice> makeGLDevice();

}  // namespace engine
