#pragma once

#include "engine/scene/Scene.h"

namespace engine {
class Widget;
}

/// The settings tab of the settings window: the three switches.
class SetLayer : public engine::Layer {
 public:
  static constexpr const char* kLayout = "zjh_setting/seting_layer_1.json";

  static SetLayer* create();
  bool init() override;

 private:
  engine::Widget* root_ = nullptr;  // kept by its widget layer
};
