#pragma once

#include <chrono>

namespace engine {

/// The work a frame does ahead of what it shows: a preparation's slice, the pictures copied to the GPU in bands for a
/// screen about to show, and those copied after the drawing. All of it shares one budget counted from the frame's
/// start, so that with the frame's own work a frame stays short however many of them have work in it.
class FrameBudget {
 public:
  using Clock = std::chrono::steady_clock;
  /// What the work ahead may take of a frame, from its start.
  static constexpr std::chrono::microseconds kAhead{1250};

  /// The director's frame starts and ends: the budget is whole again at the start.
  static void startFrame(Clock::time_point now);
  static void endFrame();
  /// When the work ahead ends in this frame. Between frames, a call that asks has a budget of its own from now.
  static Clock::time_point until();
  /// Whether a piece of work expected to take `cost` may start now to end by `until`: it fits, or nothing has been
  /// done ahead yet in this frame, so that the work ahead moves on in every frame.
  static bool allows(Clock::duration cost, Clock::time_point until);
  /// A piece of work ahead has been done in this frame.
  static void spend();
};

}  // namespace engine
