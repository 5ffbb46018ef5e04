#include "engine/ui/LayoutReader.h"

#include <fstream>
#include <iterator>
#include <optional>

#include "engine/base/Json.h"
#include "engine/base/Log.h"
#include "engine/base/Missing.h"
#include "engine/platform/FileUtils.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ListView.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/PageView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextField.h"

namespace engine {

namespace {

/// One reading: members are checked as they are read, and the first wrong one ends it.
class Reader {
 public:
  explicit Reader(std::string_view file) : file_(file) {}

  Widget* read(const Json::Value& document) {
    JsonView top(document);
    if (!top["layout"].isNull() && !(top["layout"].isNumber() && top["layout"].asInt() == 1)) {
      return fail("layout");
    }
    JsonView root = top["root"];
    if (!root.isObject()) return fail("root");
    RefPtr<Widget> widget(readWidget(root, "root"));
    if (!widget) return nullptr;
    if (!root.has("w") && !root.has("h")) {
      if (auto size = pair(top, "size", "size")) widget->setContentSize({size->x, size->y});
    }
    return failed_ ? nullptr : widget.get();
  }

 private:
  Widget* fail(const std::string& member) {
    if (!failed_) {
      failed_ = true;
      logf("layout %s: member %s is wrong", file_.c_str(), member.c_str());
    }
    return nullptr;
  }

  // Typed members: absent gives the default, a wrong type fails the read.
  std::optional<double> number(JsonView view, const char* key, const std::string& at) {
    if (!view.has(key)) return std::nullopt;
    if (!view[key].isNumber()) return fail(at + "." + key), std::nullopt;
    return view[key].asDouble();
  }
  float number(JsonView view, const char* key, const std::string& at, float fallback) {
    return static_cast<float>(number(view, key, at).value_or(fallback));
  }
  std::optional<bool> flag(JsonView view, const char* key, const std::string& at) {
    if (!view.has(key)) return std::nullopt;
    if (!view[key].isBool()) return fail(at + "." + key), std::nullopt;
    return view[key].asBool();
  }
  std::string text(JsonView view, const char* key, const std::string& at) {
    if (!view.has(key)) return {};
    if (!view[key].isString()) return fail(at + "." + key), std::string();
    return view[key].asString();
  }
  /// An array of `count` numbers.
  std::optional<std::vector<float>> numbers(JsonView view, const char* key, const std::string& at, unsigned low,
                                            unsigned high) {
    if (!view.has(key)) return std::nullopt;
    JsonView list = view[key];
    if (!list.isArray() || list.size() < low || list.size() > high) return fail(at + "." + key), std::nullopt;
    std::vector<float> values;
    for (unsigned i = 0; i < list.size(); ++i) {
      if (!list[static_cast<int>(i)].isNumber()) return fail(at + "." + key), std::nullopt;
      values.push_back(static_cast<float>(list[static_cast<int>(i)].asDouble()));
    }
    return values;
  }
  std::optional<Vec2> pair(JsonView view, const char* key, const std::string& at) {
    auto values = numbers(view, key, at, 2, 2);
    if (!values) return std::nullopt;
    return Vec2{(*values)[0], (*values)[1]};
  }
  std::optional<Color4B> color(JsonView view, const char* key, const std::string& at) {
    auto values = numbers(view, key, at, 3, 4);
    if (!values) return std::nullopt;
    auto byte = [](float v) { return static_cast<uint8_t>(std::clamp(v, 0.f, 255.f)); };
    return Color4B{byte((*values)[0]), byte((*values)[1]), byte((*values)[2]),
                   values->size() == 4 ? byte((*values)[3]) : uint8_t{255}};
  }
  ImageSource source(JsonView view, const std::string& at) {
    return flag(view, "frame", at).value_or(false) ? ImageSource::Frame : ImageSource::File;
  }
  /// The centre of a 9-slice from insets [left, top, right, bottom] in picture pixels.
  std::optional<Rect> slice(JsonView view, const std::string& at, const std::string& picture, ImageSource from) {
    auto insets = numbers(view, "slice", at, 4, 4);
    if (!insets) return std::nullopt;
    Size size;
    if (!picture.empty()) {
      Sprite* probe = from == ImageSource::Frame ? Sprite::createWithSpriteFrameName(picture) : Sprite::create(picture);
      if (probe) size = probe->getContentSize();
    }
    const auto& v = *insets;
    return Rect(v[0], v[1], std::max(1.f, size.width - v[0] - v[2]), std::max(1.f, size.height - v[1] - v[3]));
  }

  Widget* make(const std::string& type, const std::string& at) {
    if (type == "Panel") return Layout::create();
    if (type == "Image") return ImageView::create();
    if (type == "Button") return Button::create();
    if (type == "Label") return Text::create();
    if (type == "BitmapLabel") return TextBMFont::create();
    if (type == "AtlasLabel") return TextAtlas::create();
    if (type == "TextField") return TextField::create();
    if (type == "ListView") return ListView::create();
    if (type == "ScrollView") return ScrollView::create();
    if (type == "PageView") return PageView::create();
    if (type == "LoadingBar") return LoadingBar::create();
    if (type == "Slider") return Slider::create();
    if (type == "CheckBox") return CheckBox::create();
    logf("layout %s: %s has the unknown type \"%s\", read as a panel", file_.c_str(), at.c_str(), type.c_str());
    return Layout::create();
  }

  void readPanel(Layout* panel, JsonView view, const std::string& at) {
    if (auto bg = color(view, "bg", at)) panel->setBackGroundColor(*bg);
    const std::string image = text(view, "image", at);
    const ImageSource from = source(view, at);
    if (auto centre = slice(view, at, image, from)) {
      panel->setBackGroundImageCapInsets(*centre);
      panel->setBackGroundImageScale9Enabled(true);
    }
    if (!image.empty()) panel->setBackGroundImage(image, from);
    if (auto clip = flag(view, "clip", at)) panel->setClippingEnabled(*clip);
  }

  void readOwn(Widget* widget, const std::string& type, JsonView view, const std::string& at) {
    const ImageSource from = source(view, at);
    if (auto* scroll = dynamic_cast<ScrollView*>(widget)) {
      readPanel(scroll, view, at);
      const std::string direction = text(view, "direction", at);
      if (direction == "horizontal") scroll->setDirection(ScrollView::Direction::Horizontal);
      if (direction == "both") scroll->setDirection(ScrollView::Direction::Both);
      if (auto bounce = flag(view, "bounce", at)) scroll->setBounceEnabled(*bounce);
      if (auto* list = dynamic_cast<ListView*>(widget)) list->setItemsMargin(number(view, "gap", at, 0));
    } else if (auto* pages = dynamic_cast<PageView*>(widget)) {
      if (auto clip = flag(view, "clip", at)) pages->setClippingEnabled(*clip);
    } else if (auto* panel = dynamic_cast<Layout*>(widget); panel && type == "Panel") {
      readPanel(panel, view, at);
    } else if (auto* picture = dynamic_cast<ImageView*>(widget)) {
      const std::string name = text(view, "image", at);
      if (auto centre = slice(view, at, name, from)) {
        picture->setCapInsets(*centre);
        picture->setScale9Enabled(true);
      }
      picture->loadTexture(name, from);
    } else if (auto* button = dynamic_cast<Button*>(widget)) {
      const std::string normal = text(view, "normal", at);
      if (auto centre = slice(view, at, normal, from)) {
        button->setCapInsets(*centre);
        button->setScale9Enabled(true);
      }
      button->loadTextures(normal, text(view, "pressed", at), text(view, "disabled", at), from);
      button->setTitleFontName(text(view, "font", at));
      button->setTitleFontSize(number(view, "fontSize", at, 24));
      if (auto c = color(view, "titleColor", at)) button->setTitleColor({c->r, c->g, c->b});
      if (auto outline = numbers(view, "titleOutline", at, 4, 4)) {
        const auto& o = *outline;
        button->enableTitleOutline(
            {static_cast<uint8_t>(o[0]), static_cast<uint8_t>(o[1]), static_cast<uint8_t>(o[2]), 255},
            static_cast<int>(o[3]));
      }
      if (const std::string title = text(view, "title", at); !title.empty()) button->setTitleText(title);
    } else if (auto* label = dynamic_cast<Text*>(widget)) {
      label->setFontName(text(view, "font", at));
      label->setFontSize(number(view, "fontSize", at, 24));
      if (auto c = color(view, "color", at)) label->setTextColor(*c);
      if (auto area = pair(view, "area", at)) label->setTextAreaSize({area->x, area->y});
      if (auto align = pair(view, "align", at)) {
        label->setTextHorizontalAlignment(static_cast<HAlign>(std::clamp(static_cast<int>(align->x), 0, 2)));
        label->setTextVerticalAlignment(static_cast<VAlign>(std::clamp(static_cast<int>(align->y), 0, 2)));
      }
      if (auto outline = numbers(view, "outline", at, 4, 4)) {
        const auto& o = *outline;
        label->enableOutline({static_cast<uint8_t>(o[0]), static_cast<uint8_t>(o[1]), static_cast<uint8_t>(o[2]), 255},
                             static_cast<int>(o[3]));
      }
      label->setString(text(view, "text", at));
    } else if (auto* bitmap = dynamic_cast<TextBMFont*>(widget)) {
      bitmap->setString(text(view, "text", at));
      if (const std::string fnt = text(view, "fnt", at); !fnt.empty()) bitmap->setFntFile(fnt);
    } else if (auto* atlas = dynamic_cast<TextAtlas*>(widget)) {
      const auto glyph = pair(view, "glyph", at).value_or(Vec2{});
      const std::string first = view.has("first") ? text(view, "first", at) : "0";
      if (const std::string image = text(view, "image", at); !image.empty()) {
        atlas->setProperty(text(view, "text", at), image, static_cast<int>(glyph.x), static_cast<int>(glyph.y), first);
      }
    } else if (auto* field = dynamic_cast<TextField*>(widget)) {
      field->setFontName(text(view, "font", at));
      field->setFontSize(number(view, "fontSize", at, 24));
      if (auto c = color(view, "color", at)) field->setTextColor(*c);
      if (auto area = pair(view, "area", at)) field->setTextAreaSize({area->x, area->y});
      field->setPlaceHolder(text(view, "placeholder", at));
      field->setMaxLength(static_cast<int>(number(view, "maxLength", at, 0)));
      field->setPasswordEnabled(flag(view, "password", at).value_or(false));
      field->setNumeric(flag(view, "numeric", at).value_or(false));
      field->setString(text(view, "text", at));
    } else if (auto* bar = dynamic_cast<LoadingBar*>(widget)) {
      const std::string image = text(view, "image", at);
      if (auto centre = slice(view, at, image, from)) {
        bar->setCapInsets(*centre);
        bar->setScale9Enabled(true);
      }
      bar->loadTexture(image, from);
      bar->setDirection(number(view, "direction", at, 0) == 1 ? LoadingBar::Direction::RightToLeft
                                                              : LoadingBar::Direction::LeftToRight);
      bar->setPercent(number(view, "percent", at, 100));
    } else if (auto* slider = dynamic_cast<Slider*>(widget)) {
      slider->loadBarTexture(text(view, "bar", at), from);
      slider->loadProgressBarTexture(text(view, "progress", at), from);
      slider->loadSlidBallTextures(text(view, "ball", at), {}, {}, from);
      slider->setPercent(static_cast<int>(number(view, "percent", at, 0)));
    } else if (auto* box = dynamic_cast<CheckBox*>(widget)) {
      box->loadTextures(text(view, "box", at), text(view, "boxSelected", at), text(view, "check", at), from);
      box->setSelected(flag(view, "selected", at).value_or(false));
    }
  }

  Widget* readWidget(JsonView view, const std::string& at) {
    if (!view.isObject()) return fail(at);
    if (!view["type"].isString()) return fail(at + ".type");
    const std::string type = view["type"].asString();
    Widget* widget = make(type, at);
    widget->setName(text(view, "name", at));
    widget->setTag(static_cast<int>(number(view, "tag", at, 0)));
    readOwn(widget, type, view, at);
    if (view.has("w") || view.has("h")) {
      const Size own = widget->getContentSize();
      widget->setContentSize({number(view, "w", at, own.width), number(view, "h", at, own.height)});
    }
    if (auto* scroll = dynamic_cast<ScrollView*>(widget)) {
      if (auto inner = pair(view, "inner", at)) scroll->setInnerContainerSize({inner->x, inner->y});
    }
    if (auto anchor = pair(view, "anchor", at)) widget->setAnchorPoint(*anchor);
    widget->setPosition(number(view, "x", at, 0), number(view, "y", at, 0));
    if (auto scale = pair(view, "scale", at)) widget->setScale(scale->x, scale->y);
    widget->setRotation(number(view, "rotation", at, 0));
    if (auto flip = view["flip"]; view.has("flip")) {
      if (!flip.isArray() || flip.size() != 2 || !flip[0].isBool() || !flip[1].isBool()) return fail(at + ".flip");
      widget->setFlippedX(flip[0].asBool());
      widget->setFlippedY(flip[1].asBool());
    }
    if (auto visible = flag(view, "visible", at)) widget->setVisible(*visible);
    // Buttons, boxes, sliders and fields take touches from the start, and so do the views that scroll.
    const bool touchable = dynamic_cast<Button*>(widget) || dynamic_cast<CheckBox*>(widget) ||
                           dynamic_cast<Slider*>(widget) || dynamic_cast<TextField*>(widget) ||
                           dynamic_cast<ScrollView*>(widget) || dynamic_cast<PageView*>(widget);
    widget->setTouchEnabled(flag(view, "touchable", at).value_or(touchable));
    widget->setOpacity(static_cast<uint8_t>(std::clamp(number(view, "opacity", at, 255), 0.f, 255.f)));
    if (auto c = color(view, "color", at); c && !dynamic_cast<Text*>(widget)) widget->setColor({c->r, c->g, c->b});
    widget->setLocalZOrder(static_cast<int>(number(view, "z", at, 0)));
    if (failed_) return nullptr;
    if (view.has("children")) {
      JsonView children = view["children"];
      if (!children.isArray()) return fail(at + ".children");
      for (unsigned i = 0; i < children.size(); ++i) {
        const std::string childAt = at + ".children[" + std::to_string(i) + "]";
        Widget* child = readWidget(children[static_cast<int>(i)], childAt);
        if (!child) return nullptr;
        if (auto* list = dynamic_cast<ListView*>(widget)) {
          list->pushBackCustomItem(child);
        } else if (auto* pages = dynamic_cast<PageView*>(widget)) {
          pages->addPage(child);
        } else {
          widget->addChild(child, child->getLocalZOrder());
        }
      }
    }
    return failed_ ? nullptr : widget;
  }

  std::string file_;
  bool failed_ = false;
};

}  // namespace

Widget* LayoutReader::widgetFromFile(std::string_view path) {
  // Through the file lookup, so that the resource root and the search paths count. Recording a missing one
  // writes the one log line.
  const std::string text = FileUtils::shared().readText(path);
  if (text.empty()) return Missing::record(Missing::Kind::File, path), nullptr;
  return widgetFromText(text, path);
}

Widget* LayoutReader::widgetFromText(std::string_view text, std::string_view name) {
  auto document = parseJson(text);
  if (!document) {
    logf("cannot read layout %.*s: not a layout file", static_cast<int>(name.size()), name.data());
    return nullptr;
  }
  return Reader(name).read(*document);
}

}  // namespace engine
