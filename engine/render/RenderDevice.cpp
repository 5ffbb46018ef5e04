/*
 * Constructing a device makes it the current one.
 */
#include "engine/render/RenderDevice.h"

namespace engine {

namespace {
RenderDevice* device = nullptr;
}

RenderDevice* RenderDevice::current() { return device; }
RenderDevice::RenderDevice() { device = this; }
RenderDevice::~RenderDevice() {
  // Destroying a replaced device leaves its successor registered.
  if (device == this) device = nullptr;
}

}  // namespace engine
