/*
 * Draws a button from three state pictures and an optional title, and keeps them in step with the
 * widget's size and press state. Loading a picture ends in onSizeChanged, which fits the pictures,
 * centres the title and goes on to onPressStateChanged, which shows the picture for state() and
 * sets the scale. The title label is made only when needed; until then its font and colour wait in
 * fields.
 */
#include "engine/ui/Button.h"

#include "engine/scene/Label.h"

namespace engine {

Button* Button::create() { return createWith<Button>(); }

Button* Button::create(std::string_view normal, std::string_view pressed, std::string_view disabled,
                       ImageSource source) {
  Button* button = create();
  button->loadTextures(normal, pressed, disabled, source);
  return button;
}

bool Button::init() {
  Widget::init();
  setTouchEnabled(true);
  return true;
}

void Button::loadTextures(std::string_view normal, std::string_view pressed, std::string_view disabled,
                          ImageSource source) {
  load(kNormal, normal, source);
  load(kPressed, pressed, source);
  load(kDisabled, disabled, source);
}

bool Button::loadTextureNormal(std::string_view name, ImageSource source) { return load(kNormal, name, source); }
bool Button::loadTexturePressed(std::string_view name, ImageSource source) { return load(kPressed, name, source); }
bool Button::loadTextureDisabled(std::string_view name, ImageSource source) { return load(kDisabled, name, source); }

bool Button::load(int which, std::string_view name, ImageSource source) {
  Picture& picture = pictures_[which];
  // The old node is taken out before loading, since picture.node() may be another one, or null,
  // afterwards.
  if (picture.node()) removeRenderer(picture.node());
  const bool found = picture.load(name, source, sliced_, insets_);
  if (picture.node()) addRenderer(picture.node());
  // Only the normal picture sets the button's size, and only unsliced; the others are fitted to
  // the size there is.
  if (which == kNormal && picture.node() && !sliced_) adaptSizeTo(picture.size());
  onSizeChanged();
  return found;
}

void Button::setScale9Enabled(bool enabled) {
  if (enabled == sliced_) return;
  sliced_ = enabled;
  // Loads each picture again under its own name and source, because slicing is applied at load
  // time.
  for (int i = 0; i < 3; ++i) load(i, pictures_[i].name(), pictures_[i].source());
}

void Button::setCapInsets(const Rect& insets) {
  insets_ = insets;
  if (sliced_) setScale9Enabled(true);
}

void Button::ensureTitle() {
  if (title_) return;
  title_ = Label::createWithSystemFont("", fontName_, fontSize_);
  // The title is drawn above the pictures.
  addRenderer(title_.get());
  // Color3B has no alpha, so the title is made fully opaque.
  title_->setTextColor({titleColor_.r, titleColor_.g, titleColor_.b, 255});
  onSizeChanged();
}

void Button::setTitleText(std::string_view text) {
  ensureTitle();
  title_->setString(text);
}

std::string Button::getTitleText() const { return title_ ? title_->getString() : std::string(); }

void Button::setTitleFontName(std::string_view name) {
  // Kept even without a label, so that ensureTitle can create one with it later.
  fontName_ = name;
  if (title_) title_->setSystemFontName(name);
}

void Button::setTitleFontSize(float size) {
  fontSize_ = size;
  if (title_) title_->setSystemFontSize(size);
}

void Button::setTitleColor(Color3B color) {
  titleColor_ = color;
  if (title_) title_->setTextColor({color.r, color.g, color.b, 255});
}

void Button::enableTitleOutline(Color4B color, int size) {
  ensureTitle();
  title_->enableOutline(color, size);
}

void Button::setPressedActionEnabled(bool enabled) {
  pressedAction_ = enabled;
  onPressStateChanged();
}

StatePictures::State Button::state() const {
  // Being disabled or not bright wins over a highlight, so such a button never shows the pressed
  // picture.
  if (!isEnabled() || !isBright()) return kDisabled;
  return isHighlighted() ? kPressed : kNormal;
}

Node* Button::getShownPicture() const { return pictures_.shown(state()); }

void Button::onSizeChanged() {
  for (const Picture& picture : pictures_) picture.fit(getContentSize());
  // In a 200 by 80 button the title goes to (100, 40).
  if (title_) title_->setPosition(getContentSize().width / 2, getContentSize().height / 2);
  onPressStateChanged();
}

void Button::onPressStateChanged() {
  pictures_.show(state());
  // With zoom_ at 0.1, a held button is drawn at 1.1 times its size. The scale goes to the
  // pictures and the title, not to the button node, so its content size stays as it is.
  const float scale = pressedAction_ && isHighlighted() && isEnabled() ? 1 + zoom_ : 1;
  for (const Picture& picture : pictures_) {
    if (picture.node()) picture.node()->setScale(scale);
  }
  if (title_) title_->setScale(scale);
}

Widget* Button::createCloneInstance() const { return Button::create(); }

void Button::copyOwnProperties(const Widget* source) {
  // The cast is unchecked: source must be a Button.
  auto* from = static_cast<const Button*>(source);
  // Both are set before the loop because load() reads them.
  sliced_ = from->sliced_;
  insets_ = from->insets_;
  for (int i = 0; i < 3; ++i) load(i, from->pictures_[i].name(), from->pictures_[i].source());
  // Font and size come before setTitleText, which may create the label from them.
  fontName_ = from->fontName_;
  fontSize_ = from->fontSize_;
  setTitleColor(from->titleColor_);
  if (from->title_) setTitleText(from->title_->getString());
  pressedAction_ = from->pressedAction_;
  zoom_ = from->zoom_;
}

}  // namespace engine
