/*
 * Fills the widgets of a loaded layout with text, pictures and money, and hangs a layout on a
 * screen. The setters find out a widget's kind by casting, so a null or unsuitable widget falls
 * through unchanged. The variants that take a name look the widget up first and hand it to the
 * ones that take a widget.
 */
#include "RQ_MyGUI/base/Bind.h"

#include "core/sound/RQ_Sound.h"
#include "core/util/Utils.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/LayoutReader.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextField.h"
#include "engine/ui/WidgetLayer.h"

namespace kit {

void playClick() { RQ_Sound::playGameEffect(GameEffect::Click, 0); }

void setPicture(engine::Widget* w, const std::string& file) {
  if (auto* button = dynamic_cast<engine::Button*>(w)) {
    // One file for all three pictures, so the button looks the same in each state.
    button->loadTextures(file, file, file);
  } else if (auto* image = dynamic_cast<engine::ImageView*>(w)) {
    image->loadTexture(file);
  }
}

bool setText(engine::Widget* w, std::string_view text) {
  if (auto* label = dynamic_cast<engine::Text*>(w)) {
    label->setString(text);
  } else if (auto* bitmap = dynamic_cast<engine::TextBMFont*>(w)) {
    bitmap->setString(text);
  } else if (auto* atlas = dynamic_cast<engine::TextAtlas*>(w)) {
    atlas->setString(text);
  } else if (auto* field = dynamic_cast<engine::TextField*>(w)) {
    field->setString(text);
  } else if (auto* button = dynamic_cast<engine::Button*>(w)) {
    button->setTitleText(text);
  } else {
    // A null widget ends here too, since each cast of null gives null; a name that was not found
    // therefore reports false.
    return false;
  }
  return true;
}

bool setText(engine::Node* within, std::string_view name, std::string_view text) {
  return setText(widget(within, name), text);
}

void setBackdropOpacity(engine::Widget* root, uint8_t opacity) {
  auto* layout = dynamic_cast<engine::Layout*>(root);
  if (!layout) return;
  // The colour is read back first so that only its alpha changes and the layout's own red, green
  // and blue stay.
  engine::Color4B colour = layout->getBackGroundColor();
  colour.a = opacity;
  layout->setBackGroundColor(colour);
}

std::string moneyText(int64_t amount) {
  char text[32];
  Utils::parseNums2_1(text, amount);
  return text;
}

// For -5 the cast gives 2^64 - 5, and 0 minus that wraps to 5, giving "-5". Zero takes the plus
// sign: "+0".
std::string signedAmountText(int64_t amount) {
  // Negated as unsigned, so that the least amount has a size too.
  const uint64_t size = amount < 0 ? 0 - static_cast<uint64_t>(amount) : static_cast<uint64_t>(amount);
  return (amount < 0 ? "-" : "+") + std::to_string(size);
}

bool setMoney(engine::Node* within, std::string_view name, int64_t amount) {
  return setText(within, name, moneyText(amount));
}

engine::Widget* hostLayout(engine::Node* host, std::string_view layout, int level, engine::WidgetLayer** layer) {
  if (!host) return nullptr;
  engine::Widget* root = engine::LayoutReader::widgetFromFile(layout);
  // Reading comes before anything is attached, so a failure leaves the host as it was and does not
  // write `*layer`; a caller must test the returned root, not that pointer.
  if (!root) return nullptr;
  engine::WidgetLayer* widgets = engine::WidgetLayer::create(level, true, true);
  widgets->addWidget(root);
  host->addChild(widgets);
  if (layer) *layer = widgets;
  return root;
}

}  // namespace kit
