#pragma once

#include <optional>
#include <string>

#include "engine/base/Geometry.h"
#include "engine/scene/Scene.h"

namespace engine {
class Armature;
class Label;
class NineSlice;
}  // namespace engine

/// The busy indicator: a dark strip across the window with a spinner and an optional title, shown while a request
/// or a connection is open. One per parent, under tag 222222; on the running scene at z 100000. It passes every
/// touch on unless asked to block them.
class Loading : public engine::Layer {
 public:
  static constexpr int kTag = 222222;
  static constexpr int kZ = 100000;
  static constexpr int kTouchPriority = -100000;
  static constexpr int kBackdropTag = 99;
  static constexpr int kSpinnerTag = 101;

  /// How one of the start functions opens it.
  struct Options {
    engine::Node* parent = nullptr;  // null: the running scene
    bool replace = false;            // remove one already there first; otherwise it is returned unchanged
    std::optional<std::string> title;
    bool backdrop = true;
    bool block = false;
    std::optional<engine::Vec2> at;  // the strip's centre; none: the window's
  };
  /// The one way in: every start function below is a set of options.
  static Loading* start(const Options& options);

  // On the running scene, replacing one already there.
  static Loading* startLoading1(const std::string& title);
  static Loading* startLoading1(const std::string& title, bool block);
  static Loading* startLoading1AndBg(const std::string& title, bool backdrop);
  static Loading* startLoading1AndBgAndPos(const std::string& title, bool backdrop, engine::Vec2 at);
  /// Neither the title nor the point is used.
  static Loading* startMiniLoading(const std::string& title, engine::Vec2 at);
  // On the parent (or the running scene when it is null), returning one already there. The flag is not used.
  static Loading* startLoadingAndBg(engine::Node* parent, bool unused);
  static Loading* startLoading(engine::Node* parent, bool block);
  static Loading* startLoading(engine::Node* parent, engine::Vec2 at, bool backdrop);
  static Loading* startLoading(engine::Node* parent, const char* title);
  static Loading* startLoading(engine::Node* parent, const char* title, bool block);

  static void stopLoading1();
  static void stopLoading(engine::Node* parent);
  /// The indicator on the parent (the running scene when null), or null.
  static Loading* find(engine::Node* parent);

  bool init() override;
  void setTitle(const std::string& text);
  void setBgVisible(bool visible);
  void setTouchAreaEnable(bool block) { block_ = block; }
  bool isTouchAreaEnabled() const { return block_; }
  /// Builds the strip and spinner anew around the point; the title and the touch block are dropped.
  void setNewPos(engine::Vec2 at);
  /// Hides the strip; neither argument is used.
  void initMini(const std::string& title, engine::Vec2 at);

  void onEnter() override;
  void onExit() override;
  bool ccTouchBegan(engine::Touch*) override { return block_; }

 private:
  void build(engine::Vec2 at);

  engine::NineSlice* backdrop_ = nullptr;  // children of this layer
  engine::Armature* spinner_ = nullptr;
  engine::Label* title_ = nullptr;
  bool block_ = false;
};
