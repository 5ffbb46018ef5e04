/*
 * Builds or draws the bench's frames, times their GL part and turns timings into figures. The
 * target gets each frame from the director, builds its quads for the draw-call count and, when
 * drawing, adds the time up to glFinish to a running sum. The log's callback then subtracts that
 * sum from the harness's time for the whole frame. Reading the sum clears it, so each millisecond
 * is taken off once.
 */
#include "tools/bench/hall/Frames.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <string_view>
#include <utility>

#include "engine/app/Window.h"
#include "engine/director/Transition.h"
#include "engine/scene/Node.h"
#include "tests/support/Harness.h"

namespace bench {

void BenchTarget::install() {
  engine::Director* director = engine::Director::getInstance();
  director->setFrameTarget(this);
  // The bench installs again after measureFloor has reset the director: the node is made once, the
  // target and schedule are set each time.
  if (!ticker_) {
    ticker_ = engine::Node::create();
    ticker_->retain();
  }
  // Runs before each frame's drawing, so that every frame is drawn.
  director->getScheduler().schedule(ticker_, "redraw", [](float) { engine::Director::getInstance()->requestRedraw(); });
}

void BenchTarget::drawFrame(engine::Scene& scene) {
  if (mode_ == Mode::Nowhere) return;
  list_ = engine::Renderer();
  engine::buildFrame(scene, list_);
  drawCalls_ = list_.drawCalls();
  if (mode_ == Mode::Drawn) {
    const auto start = std::chrono::steady_clock::now();
    window_.drawFrame(scene);
    // The software renderer does its work when asked to finish, so the frame pays for its drawing here.
    glFinish();
    drawing_ += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  }
}

void BenchTarget::drawTransition(const engine::TransitionFrame& frame) {
  if (mode_ == Mode::Nowhere) return;
  // Summed over both scenes; what the window adds for the transition itself is not counted.
  drawCalls_ = 0;
  for (engine::Scene* scene : {frame.below, frame.above}) {
    if (!scene) continue;
    list_ = engine::Renderer();
    engine::buildFrame(*scene, list_);
    drawCalls_ += list_.drawCalls();
  }
  if (mode_ == Mode::Drawn) {
    const auto start = std::chrono::steady_clock::now();
    window_.drawTransition(frame);
    glFinish();
    drawing_ += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  }
}

double BenchTarget::takeDrawing() { return std::exchange(drawing_, 0); }

namespace {
// Shared by all logs; a limit holds until the next nameFramesOver.
double slowFrame = 0;
std::string slowWhat;
}  // namespace

void FrameLog::nameFramesOver(double milliseconds, std::string what) {
  slowFrame = milliseconds;
  slowWhat = std::move(what);
}

FrameLog::FrameLog(harness::Harness& harness, BenchTarget& target) : harness_(harness) {
  // Drops GL time gathered before the log began, which would otherwise come off its first frame.
  target.takeDrawing();
  // The callback refers to this log and the target, so the target must outlive the log.
  harness_.watchFrames([this, &target](double milliseconds) {
    frames_.push_back(milliseconds);
    withoutDrawing_.push_back(milliseconds - target.takeDrawing());
    if (slowFrame > 0 && milliseconds > slowFrame) {
      timespec now{};
      clock_gettime(CLOCK_MONOTONIC, &now);
      std::fprintf(stderr, "slow frame: %s, %.2f ms, ended at %ld.%06ld\n", slowWhat.c_str(), milliseconds,
                   static_cast<long>(now.tv_sec), static_cast<long>(now.tv_nsec / 1000));
    }
  });
}

FrameLog::~FrameLog() { harness_.watchFrames({}); }

double percentile(std::vector<double> figures, double share) {
  if (figures.empty()) return 0;
  std::sort(figures.begin(), figures.end());
  // The nearest figure, without interpolation: for 120 figures and a share of 0.99, 0.99 * 119 =
  // 117.81 rounds to index 118, the second largest.
  const auto at = static_cast<std::size_t>(std::lround(share * static_cast<double>(figures.size() - 1)));
  return figures[std::min(at, figures.size() - 1)];
}

double worst(const std::vector<double>& figures) {
  return figures.empty() ? 0 : *std::max_element(figures.begin(), figures.end());
}

namespace {
double statusMegabytes(std::string_view field) {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    // The kernel counts in kB, so "VmRSS: 204800 kB" gives 200; strtod stops at the unit.
    if (line.starts_with(field)) return std::strtod(line.c_str() + field.size(), nullptr) / 1024;
  }
  return 0;
}
}  // namespace

double residentMegabytes() { return statusMegabytes("VmRSS:"); }
double peakMegabytes() { return statusMegabytes("VmHWM:"); }

}  // namespace bench
