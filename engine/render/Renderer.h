#pragma once

#include <cstdint>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"

namespace engine {

class Texture;
class Shader;

/// One corner of a quad in design points, with its texture coordinate and premultiplied colour.
struct Vertex {
  float x, y;
  float u, v;
  uint8_t r, g, b, a;
};

/// The four corners in the order bottom left, bottom right, top left, top right.
struct Quad {
  Vertex corners[4];
};

enum class BlendFactor : uint8_t { Zero, One, SrcAlpha, OneMinusSrcAlpha, DstAlpha, OneMinusDstAlpha, DstColor };

struct BlendMode {
  BlendFactor source = BlendFactor::One;
  BlendFactor destination = BlendFactor::OneMinusSrcAlpha;
  constexpr bool operator==(const BlendMode&) const = default;
  static constexpr BlendMode premultiplied() { return {}; }
  static constexpr BlendMode additive() { return {BlendFactor::One, BlendFactor::One}; }
};

/// What a frame is made of: runs of quads that share texture, blend mode, shader and clipping, in drawing order.
/// Building it needs no GL; the back end replays it. Consecutive quads with the same state are one draw call.
class Renderer {
 public:
  struct Batch {
    Texture* texture;  // null: plain colour
    BlendMode blend;
    Shader* shader;  // null: the default one
    int clip;        // index into clips(), -1 for none
    uint32_t firstQuad;
    uint32_t quadCount;
  };
  /// A clip is a scissor rectangle in design points, or a stencil level pushed by a clipping node.
  struct Clip {
    Rect scissor;
    int stencilLevel;
  };

  void begin();
  void addQuad(const Quad& quad, Texture* texture, BlendMode blend = {}, Shader* shader = nullptr);

  /// Scissor clipping of everything added until the matching pop, intersected with the enclosing clip.
  void pushScissor(const Rect& worldRect);
  void popScissor();

  const std::vector<Quad>& quads() const { return quads_; }
  const std::vector<Batch>& batches() const { return batches_; }
  const std::vector<Clip>& clips() const { return clips_; }

 private:
  std::vector<Quad> quads_;
  std::vector<Batch> batches_;
  std::vector<Clip> clips_;
  std::vector<int> clipStack_;
};

}  // namespace engine
