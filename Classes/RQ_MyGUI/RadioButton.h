#pragma once

#include <string>

#include "engine/base/Callback.h"
#include "engine/scene/Scene.h"

class MyButton;

/// A one-button radio or toggle. Of type 0 a click turns the status between 0 and 1 and reports it; while the
/// status is not 0 the button shows its selected frame and takes no clicks. Of other types a click only reports
/// the status.
class RadioButton : public engine::Layer {
 public:
  static constexpr int kButtonTag = 10;

  static RadioButton* create(engine::Size size);
  using engine::Layer::init;
  bool init(engine::Size size);

  void setItem(const std::string& normalFrame, const std::string& selectedFrame, int status);
  void setStatus(int status);
  int getStatus() const { return status_; }
  void setType(int type) { type_ = type; }
  int getType() const { return type_; }
  template <class T, class B>
  void setSelector(T* target, void (B::*method)(int)) {
    onClick_ = {target, method};
  }
  void addSpriteFrames(const std::string& plist, const std::string& picture);
  void setClipSize(engine::Size size) { clipSize_ = size; }
  engine::Size getClipSize() const { return clipSize_; }
  MyButton* button() const;

 private:
  void clicked(int tag);

  engine::Size clipSize_;
  int status_ = 0;
  int type_ = 0;
  engine::Callback<void(int)> onClick_;
};
