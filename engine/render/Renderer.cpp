/*
 * Records a frame as two parallel lists, the quads and the commands that each own a consecutive
 * stretch of them, without touching the graphics API. A new quad either extends the last command
 * or opens another, depending on the clip and stencil state that the push, begin, end and pop
 * calls keep current. Stencil levels go through begin, mask quads, end, clipped quads, pop, and
 * nest as a stack. Once recording is done, joinRuns may reorder quads to cut down the number of
 * commands.
 */
#include "engine/render/Renderer.h"

#include <algorithm>

namespace engine {

void Renderer::begin(const Rect& bounds) {
  bounds_ = bounds;
  quads_.clear();
  commands_.clear();
  clipStack_.clear();
  clip_ = {};
  stencils_.clear();
  writingStencil_ = false;
}

// Tests the quad's bounding box, so a rotated quad may be kept though no part of it shows.
// Touching edges count as outside: a quad ending at x = 0 is dropped for an area starting at 0.
bool Renderer::culled(const Quad& quad) const {
  float x0 = quad.corners[0].x, x1 = x0, y0 = quad.corners[0].y, y1 = y0;
  for (const Vertex& v : quad.corners) {
    x0 = std::min(x0, v.x), x1 = std::max(x1, v.x), y0 = std::min(y0, v.y), y1 = std::max(y1, v.y);
  }
  const Rect& area = clip_.scissored ? clip_.scissor : bounds_;
  return x1 <= area.minX() || x0 >= area.maxX() || y1 <= area.minY() || y0 >= area.maxY();
}

void Renderer::addQuad(const Quad& quad, Texture* texture, BlendMode blend, Shader* shader) {
  uint8_t bit = 0;
  if (writingStencil_) {
    const StencilLevel& level = stencils_.back();
    // A level past the last stencil bit has nothing to write to, so its mask quads vanish instead
    // of being drawn as picture.
    if (!level.clipping) return;
    // The bit follows the nesting depth: with three levels open it is 1 << 2 = 4.
    bit = static_cast<uint8_t>(1u << (stencils_.size() - 1));
    // The stencil pass ignores the node's own looks: only where it covers counts.
    blend = {};
    shader = nullptr;
  } else if (blend.keepsDestinationUnderClearSource()) {
    // One corner with some alpha is enough to keep the quad, as the colour is blended between
    // corners.
    bool clear = true;
    for (const Vertex& v : quad.corners) clear = clear && v.a == 0;
    if (clear) return;
  }
  if (culled(quad)) return;

  const auto kind = writingStencil_ ? Command::Kind::WriteStencil : Command::Kind::Draw;
  // Mask quads carry the clip from outside their level, so a nested mask is marked only within the
  // masks around it and never tests its own bit.
  const ClipState clip = writingStencil_ ? stencils_.back().outer : clip_;
  if (!commands_.empty()) {
    Command& last = commands_.back();
    // Only the last command is tried, which keeps the drawing order and lets firstQuad and
    // quadCount describe one unbroken stretch.
    if (last.kind == kind && last.texture == texture && last.blend == blend && last.shader == shader &&
        last.clip == clip && last.stencilBit == bit && last.alphaThreshold == alphaThreshold_) {
      quads_.push_back(quad);
      ++last.quadCount;
      return;
    }
  }
  Command command;
  command.kind = kind;
  command.texture = texture;
  command.blend = blend;
  command.shader = shader;
  command.clip = clip;
  command.stencilBit = bit;
  command.alphaThreshold = writingStencil_ ? alphaThreshold_ : 1;
  command.firstQuad = static_cast<uint32_t>(quads_.size());
  command.quadCount = 1;
  commands_.push_back(command);
  quads_.push_back(quad);
}

void Renderer::pushScissor(const Rect& rect) {
  clipStack_.push_back(clip_);
  clip_.scissor = clip_.scissored ? clip_.scissor.intersection(rect) : rect;
  clip_.scissored = true;
}

void Renderer::popScissor() {
  if (clipStack_.empty()) return;
  // Only the scissor half is restored, so stencil bits added since the push stay in force;
  // popStencil likewise leaves the scissor alone.
  clip_.scissored = clipStack_.back().scissored;
  clip_.scissor = clipStack_.back().scissor;
  clipStack_.pop_back();
}

bool Renderer::beginStencil(float alphaThreshold, bool inverted) {
  const auto level = static_cast<int>(stencils_.size());
  // The level is pushed even when no bit is left, so that the matching popStencil removes this one
  // and not an enclosing level.
  stencils_.push_back({level < kMaxStencilLevels, inverted, clip_});
  writingStencil_ = true;
  alphaThreshold_ = alphaThreshold;
  if (!stencils_.back().clipping) return false;
  Command clear;
  clear.kind = Command::Kind::ClearStencil;
  clear.stencilBit = static_cast<uint8_t>(1u << level);
  // The clear owns no quads. Being the last command now, it also stops the next quad from joining
  // a run recorded before it.
  clear.firstQuad = static_cast<uint32_t>(quads_.size());
  commands_.push_back(clear);
  return true;
}

void Renderer::endStencil() {
  writingStencil_ = false;
  alphaThreshold_ = 1;
  if (stencils_.empty() || !stencils_.back().clipping) return;
  const auto bit = static_cast<uint8_t>(1u << (stencils_.size() - 1));
  // The mask says which bits are tested, the reference what they must hold. Inside a normal level
  // 0, an inverted level 1 gives mask 3 and reference 1: marked by the first, unmarked by the
  // second.
  clip_.stencilMask |= bit;
  if (!stencils_.back().inverted) clip_.stencilRef |= bit;
}

void Renderer::popStencil() {
  if (stencils_.empty()) return;
  writingStencil_ = false;
  alphaThreshold_ = 1;
  clip_.stencilMask = stencils_.back().outer.stencilMask;
  clip_.stencilRef = stencils_.back().outer.stencilRef;
  stencils_.pop_back();
}

namespace {

struct Box {
  float x0, y0, x1, y1;
  // Strict comparisons: boxes that merely share an edge do not overlap, so neighbouring tiles
  // don't block a join.
  bool overlaps(const Box& o) const { return x0 < o.x1 && o.x0 < x1 && y0 < o.y1 && o.y0 < y1; }
  void add(const Box& o) {
    x0 = std::min(x0, o.x0), y0 = std::min(y0, o.y0), x1 = std::max(x1, o.x1), y1 = std::max(y1, o.y1);
  }
};

Box boxOf(const Quad& quad) {
  Box box{quad.corners[0].x, quad.corners[0].y, quad.corners[0].x, quad.corners[0].y};
  for (const Vertex& v : quad.corners) box.add({v.x, v.y, v.x, v.y});
  return box;
}

bool sameState(const Renderer::Command& a, const Renderer::Command& b) {
  return a.texture == b.texture && a.blend == b.blend && a.shader == b.shader && a.clip == b.clip;
}

}  // namespace

void Renderer::joinRuns() {
  // How far back a run looks for its kind; a frame holds a few score runs.
  constexpr std::size_t kReach = 48;
  // Past this many pairs of quads, two runs whose bounds meet are taken to overlap without looking closer.
  constexpr std::size_t kPairs = 4096;
  struct Run {
    Command command;
    std::vector<uint32_t> quads;
    Box box;
  };
  std::vector<Box> boxes;
  boxes.reserve(quads_.size());
  for (const Quad& quad : quads_) boxes.push_back(boxOf(quad));
  // Whether anything of `earlier` lies under a quad of `command`: the bounds first, then quad by quad.
  auto covers = [&](const Run& earlier, const Command& command, const Box& box) {
    if (!earlier.box.overlaps(box)) return false;
    // Taking an overlap for granted only costs a join, never the picture. 64 by 64 quads, exactly
    // 4096 pairs, are still compared; 65 by 64 are not.
    if (earlier.quads.size() * command.quadCount > kPairs) return true;
    for (uint32_t q = command.firstQuad; q < command.firstQuad + command.quadCount; ++q) {
      if (!earlier.box.overlaps(boxes[q])) continue;
      for (uint32_t e : earlier.quads) {
        if (boxes[e].overlaps(boxes[q])) return true;
      }
    }
    return false;
  };
  std::vector<Run> runs;
  for (const Command& command : commands_) {
    const bool draw = command.kind == Command::Kind::Draw && command.quadCount > 0;
    Box box{};
    if (draw) {
      box = boxes[command.firstQuad];
      for (uint32_t q = 1; q < command.quadCount; ++q) box.add(boxes[command.firstQuad + q]);
    }
    Run* into = nullptr;
    if (draw) {
      for (std::size_t back = 0; back < std::min(kReach, runs.size()); ++back) {
        Run& earlier = runs[runs.size() - 1 - back];
        if (earlier.command.kind != Command::Kind::Draw) break;
        // State is compared before overlap because joining this run puts the quads after its own,
        // so covering them does no harm; only runs passed over on the way must be clear of them.
        if (sameState(earlier.command, command)) {
          into = &earlier;
          break;
        }
        if (covers(earlier, command, box)) break;
      }
    }
    if (!into) {
      runs.push_back({command, {}, box});
      into = &runs.back();
    } else {
      into->box.add(box);
    }
    // These are indices into the old quads_, which must stay unchanged until the new list is
    // built.
    for (uint32_t q = 0; q < command.quadCount; ++q) into->quads.push_back(command.firstQuad + q);
  }
  // Each command either opened a run or joined one, so equal counts mean nothing moved and both
  // lists can stay as they are.
  if (runs.size() == commands_.size()) return;
  std::vector<Quad> quads;
  quads.reserve(quads_.size());
  commands_.clear();
  for (Run& run : runs) {
    // Stencil commands get a new firstQuad too, since quads ahead of them may have changed places.
    run.command.firstQuad = static_cast<uint32_t>(quads.size());
    run.command.quadCount = static_cast<uint32_t>(run.quads.size());
    for (uint32_t q : run.quads) quads.push_back(quads_[q]);
    commands_.push_back(run.command);
  }
  quads_ = std::move(quads);
}

std::size_t Renderer::drawCalls() const {
  return std::count_if(commands_.begin(), commands_.end(),
                       [](const Command& c) { return c.kind != Command::Kind::ClearStencil; });
}

}  // namespace engine
