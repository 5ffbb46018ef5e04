#pragma once

#include "engine/ui/LoadingBar.h"
#include "engine/ui/Picture.h"
#include "engine/ui/Widget.h"

namespace engine {

/// A bar with a ball that the finger drags. Only a drag reports a change: a percent set by code is silent. The
/// percent never goes below the minimum, and a locked slider does not follow the finger.
class Slider : public Widget {
 public:
  enum class EventType { PercentChanged };
  using EventCallback = Callback<void(Widget*, EventType)>;

  static Slider* create();
  bool init() override;

  bool loadBarTexture(std::string_view name, ImageSource source = ImageSource::File);
  bool loadProgressBarTexture(std::string_view name, ImageSource source = ImageSource::File);
  bool loadSlidBallTextures(std::string_view normal, std::string_view pressed = {}, std::string_view disabled = {},
                            ImageSource source = ImageSource::File);
  void setScale9Enabled(bool enabled);

  /// Clamped to the minimum and 100; reports nothing.
  void setPercent(int percent);
  int getPercent() const { return percent_; }
  void setMinimumPercent(int minimum);
  int getMinimumPercent() const { return minimum_; }
  void setDragLocked(bool locked) { locked_ = locked; }
  bool isDragLocked() const { return locked_; }
  /// Replaces the listener.
  void addEventListener(EventCallback listener) { listener_ = std::move(listener); }
  Node* getBallRenderer() const { return ball_[StatePictures::kNormal].node(); }

  void onTouchBegan(Vec2 world) override;
  void onTouchMoved(Vec2 world) override;

 protected:
  Widget* createCloneInstance() const override;
  void copyOwnProperties(const Widget* source) override;
  void onSizeChanged() override;
  void onPressStateChanged() override;

 private:
  void follow(Vec2 world);
  void place();

  Picture bar_;
  RefPtr<LoadingBar> progress_;
  StatePictures ball_;
  bool sliced_ = false;
  int percent_ = 0;
  int minimum_ = 0;
  bool locked_ = false;
  EventCallback listener_;
};

/// A box that a tap ticks and unticks; setting it by code is silent.
class CheckBox : public Widget {
 public:
  enum class EventType { Selected, Unselected };
  using EventCallback = Callback<void(Widget*, EventType)>;

  static CheckBox* create();
  static CheckBox* create(std::string_view box, std::string_view boxSelected, std::string_view check,
                          ImageSource source = ImageSource::File);
  bool init() override;

  void loadTextures(std::string_view box, std::string_view boxSelected, std::string_view check,
                    ImageSource source = ImageSource::File);
  void setSelected(bool selected);
  bool isSelected() const { return selected_; }
  void addEventListener(EventCallback listener) { listener_ = std::move(listener); }

  void onTouchEnded(Vec2 world) override;

 protected:
  Widget* createCloneInstance() const override;
  void copyOwnProperties(const Widget* source) override;
  void onSizeChanged() override;

 private:
  void show();

  Picture box_, boxSelected_, check_;
  bool selected_ = false;
  EventCallback listener_;
};

}  // namespace engine
