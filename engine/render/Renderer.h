#pragma once

#include <cstdint>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/render/BlendMode.h"

namespace engine {

class Texture;
class Shader;

/// One corner of a quad in design points, with its texture coordinate and premultiplied colour.
struct Vertex {
  float x, y;
  float u, v;
  uint8_t r, g, b, a;
};

/// The four corners in the order bottom left, bottom right, top left, top right. A triangle is a quad whose last
/// two corners are the same.
struct Quad {
  Vertex corners[4];
};

/// The clipping in force for a run of quads.
struct ClipState {
  bool scissored = false;
  /// In the list's own space: design points for the screen, pixels for a render texture.
  Rect scissor;
  /// The stencil bits that are tested, and the values they must hold.
  uint8_t stencilMask = 0;
  uint8_t stencilRef = 0;
  constexpr bool operator==(const ClipState&) const = default;
};

/// What a frame is made of, in drawing order: runs of quads that share texture, blend mode, shader and clipping,
/// and the stencil work of clipping nodes. Building it needs no GL; the back end replays it, one draw call a run.
class Renderer {
 public:
  struct Command {
    enum class Kind : uint8_t { Draw, WriteStencil, ClearStencil };
    Kind kind = Kind::Draw;
    Texture* texture = nullptr;  // null: plain colour
    BlendMode blend;
    Shader* shader = nullptr;  // null: the default one
    ClipState clip;
    /// The stencil bit that WriteStencil sets and ClearStencil clears.
    uint8_t stencilBit = 0;
    /// WriteStencil: texels whose alpha is at or below it leave the stencil alone; 1 or more marks every texel.
    float alphaThreshold = 1;
    uint32_t firstQuad = 0;
    uint32_t quadCount = 0;
  };

  static constexpr int kMaxStencilLevels = 8;

  /// Starts an empty list; quads wholly outside `bounds` (and outside the scissor in force) are dropped.
  void begin(const Rect& bounds);
  const Rect& bounds() const { return bounds_; }

  /// Adds a quad; it joins the last run when its state is the same. A fully transparent quad that would leave the
  /// picture as it was is dropped.
  void addQuad(const Quad& quad, Texture* texture, BlendMode blend = {}, Shader* shader = nullptr);

  /// Scissor clipping of everything added until the matching pop, intersected with the enclosing scissor.
  void pushScissor(const Rect& rect);
  void popScissor();

  /// Stencil clipping. What is added between `beginStencil` and `endStencil` marks the stencil and is not shown;
  /// what follows until `popStencil` is drawn only where it was marked, or with `inverted` only where it was not.
  /// False, and no clipping, beyond kMaxStencilLevels levels; the caller then still pairs the calls.
  bool beginStencil(float alphaThreshold, bool inverted);
  void endStencil();
  void popStencil();

  const std::vector<Quad>& quads() const { return quads_; }
  const std::vector<Command>& commands() const { return commands_; }
  /// The runs of quads, which the back end draws one call each.
  std::size_t drawCalls() const;
  /// Joins each run to an earlier one of the same state when nothing drawn between them covers any of its quads, so
  /// that the picture stays the same in fewer runs: the pictures and labels of a row of seats, each seat drawn in
  /// turn, become one run a kind. Stencil work is a wall no run moves over.
  void joinRuns();

 private:
  struct StencilLevel {
    bool clipping;  // false past the last bit
    bool inverted;
    ClipState outer;
  };

  bool culled(const Quad& quad) const;

  Rect bounds_;
  std::vector<Quad> quads_;
  std::vector<Command> commands_;
  std::vector<ClipState> clipStack_;
  ClipState clip_;
  std::vector<StencilLevel> stencils_;
  bool writingStencil_ = false;
  float alphaThreshold_ = 1;
};

}  // namespace engine
