/*
 * Builds timed actions out of other actions, plus a plain wait, by handing each child its own
 * share of the elapsed time. A parent starts its children, feeds them their own progress, and
 * sends update(1) before stop() when a child has run its full time. A child's call may end the
 * parent's run, so the parent notes runs() first and leaves its loop as soon as endedSince(run)
 * holds. Clones and reverses are new parents built from the children's own clones and reverses.
 */
#include "engine/action/Composite.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
std::vector<RefPtr<FiniteTimeAction>> kept(const std::vector<FiniteTimeAction*>& actions) {
  std::vector<RefPtr<FiniteTimeAction>> result;
  for (FiniteTimeAction* action : actions) {
    if (action) result.emplace_back(action);
  }
  return result;
}

std::vector<FiniteTimeAction*> clones(const std::vector<RefPtr<FiniteTimeAction>>& actions) {
  std::vector<FiniteTimeAction*> result;
  for (const auto& action : actions) result.push_back(action->clone());
  return result;
}
}  // namespace

Sequence* Sequence::create(const std::vector<FiniteTimeAction*>& actions) {
  auto* sequence = new Sequence;
  sequence->actions_ = kept(actions);
  float total = 0;
  // starts_ is the running sum of durations: children of 1, 0 and 2 seconds start at 0, 1 and 1,
  // and the total is 3.
  for (const auto& action : sequence->actions_) {
    sequence->starts_.push_back(total);
    total += action->getDuration();
  }
  sequence->initWithDuration(total);
  sequence->states_.assign(sequence->actions_.size(), State::Waiting);
  return autoreleased(sequence);
}

Sequence* Sequence::clone() const { return create(clones(actions_)); }

Sequence* Sequence::reverse() const {
  std::vector<FiniteTimeAction*> reversed;
  for (auto it = actions_.rbegin(); it != actions_.rend(); ++it) reversed.push_back((*it)->reverse());
  return create(reversed);
}

void Sequence::startWithTarget(Node* target) {
  IntervalAction::startWithTarget(target);
  std::fill(states_.begin(), states_.end(), State::Waiting);
}

void Sequence::stop() {
  for (std::size_t i = 0; i < actions_.size(); ++i) {
    if (states_[i] == State::Running) {
      // Marked before the call, so a stop() that comes back in here does not stop the child twice.
      states_[i] = State::Done;
      actions_[i]->stop();
    }
  }
  IntervalAction::stop();
}

// Walks the children in order and can finish several in one call. With durations 1, 0 and 2,
// progress 0.5 is 1.5 seconds: the first two are run to their end and stopped, and the third
// starts and gets 0.25.
void Sequence::update(float progress) {
  const unsigned run = runs();
  const float now = progress * getDuration();
  for (std::size_t i = 0; i < actions_.size(); ++i) {
    if (states_[i] == State::Done) continue;
    RefPtr<FiniteTimeAction> action = actions_[i];
    const float start = starts_[i], duration = action->getDuration();
    // At progress 1 all remaining children finish, even if rounding leaves now just below the last
    // end.
    const bool finished = progress >= 1 || now >= start + duration;
    if (!finished && now < start) return;
    if (states_[i] == State::Waiting) {
      // Set before the start, so that a stop() made during it reaches this child.
      states_[i] = State::Running;
      action->startWithTarget(target_);
      if (endedSince(run)) return;
    }
    if (!finished) {
      // Here now is at least start and below start + duration, so the divisor is above zero.
      action->update((now - start) / duration);
      return;
    }
    action->update(1);
    if (endedSince(run)) return;
    states_[i] = State::Done;
    action->stop();
  }
}

Spawn* Spawn::create(const std::vector<FiniteTimeAction*>& actions) {
  auto* spawn = new Spawn;
  spawn->actions_ = kept(actions);
  float longest = 0;
  for (const auto& action : spawn->actions_) longest = std::max(longest, action->getDuration());
  spawn->initWithDuration(longest);
  spawn->done_.assign(spawn->actions_.size(), false);
  return autoreleased(spawn);
}

Spawn* Spawn::clone() const { return create(clones(actions_)); }

Spawn* Spawn::reverse() const {
  std::vector<FiniteTimeAction*> reversed;
  for (const auto& action : actions_) reversed.push_back(action->reverse());
  return create(reversed);
}

void Spawn::startWithTarget(Node* target) {
  IntervalAction::startWithTarget(target);
  const unsigned run = runs();
  std::fill(done_.begin(), done_.end(), false);
  for (const auto& action : actions_) {
    action->startWithTarget(target);
    if (endedSince(run)) return;
  }
}

void Spawn::stop() {
  for (std::size_t i = 0; i < actions_.size(); ++i) {
    if (!done_[i]) {
      done_[i] = true;
      actions_[i]->stop();
    }
  }
  IntervalAction::stop();
}

void Spawn::update(float progress) {
  const unsigned run = runs();
  const float now = progress * getDuration();
  for (std::size_t i = 0; i < actions_.size(); ++i) {
    if (done_[i]) continue;
    RefPtr<FiniteTimeAction> action = actions_[i];
    const float duration = action->getDuration();
    // A child without duration fails this test and runs to its end on the first update. For
    // children of 1 and 2 seconds, progress 0.25 is 0.5 seconds, giving them 0.5 and 0.25.
    if (progress < 1 && now < duration) {
      action->update(now / duration);
      if (endedSince(run)) return;
      continue;
    }
    action->update(1);
    if (endedSince(run)) return;
    done_[i] = true;
    action->stop();
  }
}

Repeat* Repeat::create(FiniteTimeAction* action, unsigned times) {
  if (!action) return nullptr;
  auto* repeat = new Repeat;
  repeat->inner_ = action;
  repeat->times_ = times;
  repeat->initWithDuration(action->getDuration() * static_cast<float>(times));
  return autoreleased(repeat);
}

Repeat* Repeat::clone() const { return create(inner_->clone(), times_); }
Repeat* Repeat::reverse() const { return create(inner_->reverse(), times_); }

void Repeat::startWithTarget(Node* target) {
  IntervalAction::startWithTarget(target);
  finished_ = 0;
  if (times_ > 0) inner_->startWithTarget(target);
}

void Repeat::stop() {
  if (finished_ < times_ && inner_->getTarget()) inner_->stop();
  IntervalAction::stop();
}

void Repeat::update(float progress) {
  const unsigned run = runs();
  const float each = inner_->getDuration();
  const float now = progress * getDuration();
  // The number of rounds that should be over by now. Three rounds of 2 seconds at progress 0.75
  // make 4.5 seconds, so 2 are due and the third gets 0.25. Rounds without duration are all due at
  // once, so the division by each at the end is not reached for them.
  const unsigned due =
      progress >= 1 || each <= 0 ? times_ : std::min(times_, static_cast<unsigned>(std::floor(now / each)));
  RefPtr<FiniteTimeAction> inner = inner_;
  while (finished_ < due) {
    inner->update(1);
    if (endedSince(run)) return;
    inner->stop();
    if (++finished_ < times_) {
      // The same inner action starts anew, so one that reads the node at its start goes on from
      // where the last round left it.
      inner->startWithTarget(target_);
      if (endedSince(run)) return;
    }
  }
  if (finished_ < times_) inner->update((now - static_cast<float>(finished_) * each) / each);
}

RepeatForever* RepeatForever::create(FiniteTimeAction* action) {
  if (!action) return nullptr;
  auto* repeat = new RepeatForever;
  repeat->inner_ = action;
  return autoreleased(repeat);
}

RepeatForever* RepeatForever::clone() const { return create(inner_->clone()); }
RepeatForever* RepeatForever::reverse() const { return create(inner_->reverse()); }

void RepeatForever::startWithTarget(Node* target) {
  Action::startWithTarget(target);
  started_ = false;
  elapsed_ = 0;
  inner_->startWithTarget(target);
}

void RepeatForever::stop() {
  if (inner_->getTarget()) inner_->stop();
  Action::stop();
}

void RepeatForever::step(float dt) {
  // Like any timed action, the first step only starts the clock.
  if (!started_) {
    started_ = true;
  } else {
    elapsed_ += dt;
  }
  const unsigned run = runs();
  const float each = inner_->getDuration();
  RefPtr<FiniteTimeAction> inner = inner_;
  // A long frame owes whole rounds; a round without duration runs once a frame, not without end.
  if (each > 0 && elapsed_ > 100 * each) elapsed_ = std::fmod(elapsed_, each);
  // Each pass ends one round and starts the next, and the time left over carries on. With rounds
  // of 0.5 seconds and 1.25 seconds elapsed, two rounds end and the new one gets 0.25 / 0.5 = 0.5.
  while (each <= 0 || elapsed_ >= each) {
    inner->update(1);
    if (endedSince(run)) return;
    inner->stop();
    inner->startWithTarget(target_);
    if (endedSince(run)) return;
    if (each <= 0) return;
    elapsed_ -= each;
  }
  inner->update(elapsed_ / each);
}

DelayTime* DelayTime::create(float seconds) {
  auto* delay = new DelayTime;
  delay->initWithDuration(seconds);
  return autoreleased(delay);
}

}  // namespace engine
