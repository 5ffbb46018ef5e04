/*
 * Builds two touch widgets out of layered pictures. Loading a texture, resizing the widget or
 * changing the percent ends in Slider::place(), which lays out bar, progress and balls from the
 * content size and percent_. A touch goes through follow(), which sets the percent and then calls
 * the listener. In CheckBox, loads and resizes end in show(), and only onTouchEnded() calls the
 * listener. Clones take the picture names and load them again.
 */
#include "engine/ui/Slider.h"

#include <cmath>

namespace engine {

Slider* Slider::create() { return createWith<Slider>(); }

bool Slider::init() {
  Widget::init();
  setTouchEnabled(true);
  progress_ = LoadingBar::create();
  progress_->setAnchorPoint({0, 0});
  return true;
}

bool Slider::loadBarTexture(std::string_view name, ImageSource source) {
  if (bar_.node()) removeRenderer(bar_.node());
  const bool found = bar_.load(name, source, sliced_, {});
  if (bar_.node()) {
    addRenderer(bar_.node());
    // A picture that is not sliced gives the widget its own size; a sliced one is fitted to the
    // size already set.
    if (!sliced_) adaptSizeTo(bar_.size());
  }
  place();
  return found;
}

bool Slider::loadProgressBarTexture(std::string_view name, ImageSource source) {
  removeRenderer(progress_.get());
  const bool found = progress_->loadTexture(name, source);
  addRenderer(progress_.get());
  // The ball is drawn over the progress.
  for (const Picture& ball : ball_) {
    if (ball.node()) {
      removeRenderer(ball.node());
      addRenderer(ball.node());
    }
  }
  place();
  return found;
}

bool Slider::loadSlidBallTextures(std::string_view normal, std::string_view pressed, std::string_view disabled,
                                  ImageSource source) {
  bool found = true;
  std::string_view names[] = {normal, pressed, disabled};
  for (int i = 0; i < 3; ++i) {
    if (ball_[i].node()) removeRenderer(ball_[i].node());
    // load() stands before found, so all three pictures are loaded even after one has failed.
    found = ball_[i].load(names[i], source, false, {}) && found;
    if (ball_[i].node()) addRenderer(ball_[i].node());
  }
  place();
  return found;
}

void Slider::setScale9Enabled(bool enabled) {
  sliced_ = enabled;
  progress_->setScale9Enabled(enabled);
  // Slicing is an argument of load(), so the bar is loaded again under its own name.
  loadBarTexture(bar_.name(), bar_.source());
}

void Slider::setPercent(int percent) {
  // With a minimum of 20, 5 becomes 20 and 130 becomes 100.
  percent_ = std::clamp(percent, minimum_, 100);
  place();
}

void Slider::setMinimumPercent(int minimum) {
  minimum_ = std::clamp(minimum, 0, 100);
  if (percent_ < minimum_) setPercent(minimum_);
}

void Slider::place() {
  const Size box = getContentSize();
  bar_.fit(box);
  progress_->setContentSize(box);
  progress_->setScale9Enabled(sliced_);
  progress_->setPercent(static_cast<float>(percent_));
  // In a box 200 wide and 40 high, 25 percent puts the balls at (50, 20).
  const Vec2 at{box.width * static_cast<float>(percent_) / 100, box.height / 2};
  for (const Picture& ball : ball_) {
    if (ball.node()) ball.node()->setPosition(at);
  }
  // Balls that were just loaded must be shown or hidden for the current state too.
  onPressStateChanged();
}

void Slider::onSizeChanged() { place(); }

void Slider::onPressStateChanged() {
  // Disabled is tested first, so it wins over a press still in progress.
  ball_.show(!isEnabled()      ? StatePictures::kDisabled
             : isHighlighted() ? StatePictures::kPressed
                               : StatePictures::kNormal);
}

void Slider::follow(Vec2 world) {
  if (locked_ || !isEnabled() || getContentSize().width <= 0) return;
  const float x = convertToNodeSpace(world).x;
  // In a width of 300, x = 100 gives 33, and x = 350 gives 117, which is cut to 100.
  const int percent = std::clamp(static_cast<int>(std::lround(x / getContentSize().width * 100)), minimum_, 100);
  if (percent == percent_) return;
  setPercent(percent);
  // The listener may release the slider or replace listener_, so both are held for the length of
  // the call.
  RefPtr<Slider> keep(this);
  EventCallback listener = listener_;
  listener(this, EventType::PercentChanged);
}

void Slider::onTouchBegan(Vec2 world) {
  Widget::onTouchBegan(world);
  follow(world);
}

void Slider::onTouchMoved(Vec2 world) {
  Widget::onTouchMoved(world);
  follow(world);
}

Widget* Slider::createCloneInstance() const { return Slider::create(); }

void Slider::copyOwnProperties(const Widget* source) {
  auto* from = static_cast<const Slider*>(source);
  // Set before the bar is loaded, because loadBarTexture() reads it.
  sliced_ = from->sliced_;
  loadBarTexture(from->bar_.name(), from->bar_.source());
  loadProgressBarTexture(from->progress_->getTextureFile(), from->progress_->getTextureSource());
  loadSlidBallTextures(from->ball_[0].name(), from->ball_[1].name(), from->ball_[2].name(), from->ball_[0].source());
  // Must come before setPercent(), which clamps to it.
  minimum_ = from->minimum_;
  locked_ = from->locked_;
  setPercent(from->percent_);
  listener_ = from->listener_;
}

CheckBox* CheckBox::create() { return createWith<CheckBox>(); }

CheckBox* CheckBox::create(std::string_view box, std::string_view boxSelected, std::string_view check,
                           ImageSource source) {
  CheckBox* widget = create();
  widget->loadTextures(box, boxSelected, check, source);
  return widget;
}

bool CheckBox::init() {
  Widget::init();
  setTouchEnabled(true);
  return true;
}

void CheckBox::loadTextures(std::string_view box, std::string_view boxSelected, std::string_view check,
                            ImageSource source) {
  for (Picture* picture : {&box_, &boxSelected_, &check_}) {
    if (picture->node()) removeRenderer(picture->node());
  }
  box_.load(box, source, false, {});
  boxSelected_.load(boxSelected, source, false, {});
  check_.load(check, source, false, {});
  for (Picture* picture : {&box_, &boxSelected_, &check_}) {
    if (picture->node()) addRenderer(picture->node());
  }
  if (box_.node()) adaptSizeTo(box_.size());
  // Called directly, so the pictures are fitted and shown even without a box picture to take the
  // size from.
  onSizeChanged();
}

void CheckBox::setSelected(bool selected) {
  selected_ = selected;
  show();
}

void CheckBox::show() {
  // Without a picture for the selected box, the plain box stays visible under the check.
  if (box_.node()) box_.node()->setVisible(!selected_ || !boxSelected_.node());
  if (boxSelected_.node()) boxSelected_.node()->setVisible(selected_);
  if (check_.node()) check_.node()->setVisible(selected_);
}

void CheckBox::onSizeChanged() {
  for (Picture* picture : {&box_, &boxSelected_, &check_}) picture->fit(getContentSize());
  show();
}

void CheckBox::onTouchEnded(Vec2 world) {
  // Read before the base handler runs, so nothing that handler sets off can change whether this
  // tap counts.
  const bool inside = isEnabled() && hitTest(world);
  RefPtr<CheckBox> keep(this);
  Widget::onTouchEnded(world);
  if (!inside) return;
  // Flipped before the call, so a listener asking isSelected() gets the new state.
  setSelected(!selected_);
  EventCallback listener = listener_;
  listener(this, selected_ ? EventType::Selected : EventType::Unselected);
}

Widget* CheckBox::createCloneInstance() const { return CheckBox::create(); }

void CheckBox::copyOwnProperties(const Widget* source) {
  auto* from = static_cast<const CheckBox*>(source);
  loadTextures(from->box_.name(), from->boxSelected_.name(), from->check_.name(), from->box_.source());
  setSelected(from->selected_);
  listener_ = from->listener_;
}

}  // namespace engine
