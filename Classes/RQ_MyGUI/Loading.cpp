#include "RQ_MyGUI/Loading.h"

#include "core/util/Utils.h"
#include "engine/armature/Armature.h"
#include "engine/armature/ArmatureDataManager.h"
#include "engine/director/Director.h"
#include "engine/scene/Label.h"
#include "engine/scene/NineSlice.h"

namespace {

constexpr const char* kStrip = "zjh_comm/loading/zjh_loding_ditu.png";
constexpr const char* kArmatureFile = "zjh_comm/loading/zjh_dh_loding.ExportJson";
constexpr const char* kArmature = "zjh_dh_loding";
constexpr const char* kMovement = "loding";
constexpr float kStripHeight = 180;
constexpr float kSpinnerDrop = 38;        // below the strip's centre, without a title
constexpr float kSpinnerDropTitled = 15;  // with a title under it
constexpr float kTitleDrop = 60;
constexpr engine::Color4B kTitleColor{226, 215, 255, 255};

engine::Node* parentOrScene(engine::Node* parent) {
  return parent ? parent : engine::Director::getInstance()->getRunningScene();
}

engine::Vec2 windowCentre() {
  engine::Size win = engine::Director::getInstance()->getWinSize();
  return {win.width / 2, win.height / 2};
}

}  // namespace

Loading* Loading::start(const Options& options) {
  engine::Node* parent = parentOrScene(options.parent);
  if (!parent) return nullptr;
  if (Loading* open = parent->getChildByTag<Loading>(kTag)) {
    if (!options.replace) return open;
    open->removeFromParent(true);
  }
  auto* loading = engine::createWith<Loading>();
  if (!loading) return nullptr;
  if (options.at) loading->setNewPos(*options.at);
  if (options.title) loading->setTitle(*options.title);
  loading->setBgVisible(options.backdrop);
  loading->setTouchAreaEnable(options.block);
  if (options.parent) {
    parent->addChild(loading, 0, kTag);
  } else {
    parent->addChild(loading, kZ, kTag);
  }
  return loading;
}

Loading* Loading::startLoading1(const std::string& title) { return start({.replace = true, .title = title}); }

Loading* Loading::startLoading1(const std::string& title, bool block) {
  return start({.replace = true, .title = title, .block = block});
}

Loading* Loading::startLoading1AndBg(const std::string& title, bool backdrop) {
  return start({.replace = true, .title = title, .backdrop = backdrop});
}

Loading* Loading::startLoading1AndBgAndPos(const std::string& title, bool backdrop, engine::Vec2 at) {
  return start({.replace = true, .title = title, .backdrop = backdrop, .at = at});
}

Loading* Loading::startMiniLoading(const std::string&, engine::Vec2) {
  return start({.replace = true, .backdrop = false});
}

Loading* Loading::startLoadingAndBg(engine::Node* parent, bool) { return start({.parent = parent}); }

Loading* Loading::startLoading(engine::Node* parent, bool block) {
  return start({.parent = parent, .backdrop = parent ? block : true, .block = block});
}

Loading* Loading::startLoading(engine::Node* parent, engine::Vec2 at, bool backdrop) {
  if (!parent) return start({});
  return start({.parent = parent, .backdrop = backdrop, .at = at});
}

Loading* Loading::startLoading(engine::Node* parent, const char* title) {
  return start({.parent = parent, .title = std::string(title ? title : "")});
}

Loading* Loading::startLoading(engine::Node* parent, const char* title, bool block) {
  return start({.parent = parent, .title = std::string(title ? title : ""), .block = block});
}

void Loading::stopLoading1() { stopLoading(nullptr); }

void Loading::stopLoading(engine::Node* parent) {
  if (Loading* open = find(parent)) open->removeFromParent(true);
}

Loading* Loading::find(engine::Node* parent) {
  engine::Node* owner = parentOrScene(parent);
  return owner ? owner->getChildByTag<Loading>(kTag) : nullptr;
}

bool Loading::init() {
  if (!Layer::init()) return false;
  build(windowCentre());
  return true;
}

void Loading::build(engine::Vec2 at) {
  engine::Size win = engine::Director::getInstance()->getWinSize();
  // The strip's picture grows from its top left pixel, so it spans any width.
  backdrop_ = Utils::create9SpriteByOrginPoint(kStrip, win.width, kStripHeight, 0, 0);
  if (backdrop_) {
    backdrop_->setPosition(at);
    addChild(backdrop_, 0, kBackdropTag);
  }
  engine::ArmatureDataManager::getInstance()->addArmatureFileInfo(kArmatureFile);
  spinner_ = engine::Armature::create(kArmature);
  if (spinner_) {
    spinner_->setPosition(at.x, at.y - kSpinnerDrop);
    spinner_->getAnimation()->play(kMovement);
    addChild(spinner_, 0, kSpinnerTag);
  }
  title_ = nullptr;
}

void Loading::setTitle(const std::string& text) {
  engine::Vec2 strip = backdrop_ ? backdrop_->getPosition() : windowCentre();
  if (title_) title_->removeFromParent(true);
  title_ = engine::Label::createWithSystemFont(text, "微软雅黑", 28);
  title_->setTextColor(kTitleColor);
  title_->setPosition(strip.x, strip.y - kTitleDrop);
  addChild(title_);
  if (!text.empty() && spinner_) spinner_->setPosition(strip.x, strip.y - kSpinnerDropTitled);
}

void Loading::setBgVisible(bool visible) {
  if (backdrop_) backdrop_->setVisible(visible);
}

void Loading::setNewPos(engine::Vec2 at) {
  removeAllChildren(true);
  block_ = false;
  build(at);
}

void Loading::initMini(const std::string&, engine::Vec2) { setBgVisible(false); }

void Loading::onEnter() {
  registerTouches(kTouchPriority, true);
  Layer::onEnter();
}

void Loading::onExit() {
  Layer::onExit();
  unregisterTouches();
}
