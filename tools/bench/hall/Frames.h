#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "engine/director/Director.h"
#include "engine/render/Renderer.h"

namespace engine {
class Window;
}

namespace harness {
class Harness;
}

namespace bench {

/// Where the bench sends the frames, each built anew as if something had changed in it: nowhere, to the quad list
/// only (the game's logic and the quads, without GL), or through the window's GL back end, finished within the frame.
class BenchTarget final : public engine::FrameTarget {
 public:
  enum class Mode { Nowhere, Quads, Drawn };

  explicit BenchTarget(engine::Window& window) : window_(window) {}
  /// Makes it the director's target, and every frame one to draw.
  void install();
  void setMode(Mode mode) { mode_ = mode; }

  /// Drawn, the quads are built apart first, so that the GL part of the frame can be told from the rest.
  void drawFrame(engine::Scene& scene) override;
  /// A change of scene as the window draws it: both scenes' quads, and drawn, its veil and faded layer too.
  void drawTransition(const engine::TransitionFrame& frame) override;
  /// Draw calls of the last frame built or drawn.
  std::size_t drawCalls() const { return drawCalls_; }
  /// Milliseconds spent in GL since the last call.
  double takeDrawing();

 private:
  engine::Window& window_;
  Mode mode_ = Mode::Nowhere;
  engine::Renderer list_;
  std::size_t drawCalls_ = 0;
  double drawing_ = 0;
  engine::Node* ticker_ = nullptr;
};

/// The milliseconds of each frame the harness runs while it is alive, as the harness measures them: whole, and less
/// the time the target spent in GL.
class FrameLog {
 public:
  /// Frames over this many milliseconds are named on standard error with the monotonic clock at their end, to find
  /// them in a profile taken on that clock (`perf record -k CLOCK_MONOTONIC`); 0 names none.
  static void nameFramesOver(double milliseconds, std::string what);

  FrameLog(harness::Harness& harness, BenchTarget& target);
  ~FrameLog();
  FrameLog(const FrameLog&) = delete;
  FrameLog& operator=(const FrameLog&) = delete;

  const std::vector<double>& frames() const { return frames_; }
  const std::vector<double>& withoutDrawing() const { return withoutDrawing_; }

 private:
  harness::Harness& harness_;
  std::vector<double> frames_, withoutDrawing_;
};

/// The value below which `share` (0 to 1) of the figures lie; 0 for none.
double percentile(std::vector<double> figures, double share);
double worst(const std::vector<double>& figures);

/// Resident memory of this process now and at its peak, in megabytes.
double residentMegabytes();
double peakMegabytes();

}  // namespace bench
