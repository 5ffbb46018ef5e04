#pragma once

#include <vector>

#include "engine/base/Json.h"

/// The pieces the rooms' settlement plans are made of: steps at times after the game end, and a walk over the lists
/// of the two messages they read.
namespace hundred {

template <typename Step>
struct TimedStep {
  double at = 0;
  Step step{};
  bool operator==(const TimedStep&) const = default;
};

/// Lays steps one after another, each taking its length.
template <typename Step>
class Timeline {
 public:
  explicit Timeline(std::vector<TimedStep<Step>>& steps) : steps_(steps) {}
  void at(Step step, double length) {
    steps_.push_back({now, step});
    now += length;
  }
  double now = 0;

 private:
  std::vector<TimedStep<Step>>& steps_;
};

/// Each entry of a list, by index: a list that is missing or of another type has none.
template <typename Visit>
void forEach(engine::JsonView list, Visit visit) {
  if (!list.isArray()) return;
  for (unsigned i = 0; i < list.size(); ++i) visit(list[static_cast<int>(i)]);
}

}  // namespace hundred
