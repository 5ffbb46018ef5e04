#pragma once

#include "engine/base/Callback.h"
#include "engine/scene/Scene.h"

namespace engine {
class TextField;
class Widget;
}  // namespace engine

/// A feedback form: one text and a send button. No screen opens it, and the API has no request that takes
/// feedback, so an accepted text goes nowhere: the busy indicator shows and goes at once.
class SetQALayer : public engine::Layer {
 public:
  static constexpr const char* kLayout = "shop_new_scene/new/set_qa_layer_1.json";

  static SetQALayer* create();
  bool init() override;
  template <class T, class B>
  void setSelector(T* target, void (B::*method)(int)) {
    result_ = {target, method};
  }

  void touchAssureEvent();
  void touchQABgEvent();
  /// The platform's text input came back.
  void dataNiChengCallback(int);

  void onEnter() override;
  bool ccTouchBegan(engine::Touch*) override;

 private:
  void listenSend(float);

  engine::Widget* root_ = nullptr;  // kept by its widget layer
  engine::TextField* text_ = nullptr;
  engine::Callback<void(int)> result_;  // nothing sets or calls it
};
