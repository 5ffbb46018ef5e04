#pragma once

#include <vector>

#include "engine/scene/Scene.h"

namespace engine {
class Label;
}

/// The texts that the table-loading overlay shows in turn while it connects.
extern const char* const CommonTipsText[];

/// A tip line at the bottom of the window that shows the tips one after another, every two seconds, in an order
/// shuffled anew after each round.
class RQ_TipsLayer : public engine::Layer {
 public:
  static constexpr int kInterval = 2;

  static RQ_TipsLayer* create();
  bool init() override;

  void setTipPosition(engine::Vec2 position);
  void setTipColor(engine::Color3B colour);
  void startTip();
  void stopTip();

  engine::Label* label() const { return label_; }

 private:
  void step(float);
  void reshuffle();
  void showTip(int index);

  engine::Label* label_ = nullptr;  // a child
  int interval_ = kInterval;
  int count_ = 1;
  std::vector<int> order_;
  int position_ = 0;
};
