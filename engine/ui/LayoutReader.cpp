/*
 * Turns a JSON layout into a tree of widgets, using a table that pairs each type name with a maker
 * and a reader for its own members. The work can be spread out: parseAhead parses on a worker,
 * readAhead builds widgets in slices of time, and widgetFromFile takes what is ready and finishes
 * the rest. Two static maps, keyed by path, hold layouts between these steps; a path leaves the
 * parsed map when its reading begins. A wrong member is noted in the reading's JsonFault, and
 * finish() then gives null.
 */
#include "engine/ui/LayoutReader.h"

#include <algorithm>
#include <fstream>
#include <future>
#include <iterator>
#include <map>
#include <memory>
#include <optional>
#include <set>

#include "engine/base/JsonMember.h"
#include "engine/base/Log.h"
#include "engine/base/Missing.h"
#include "engine/base/WorkerPool.h"
#include "engine/platform/FileUtils.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrameCache.h"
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

// Both numbers or nothing, so a caller that tests the result leaves the widget's own value alone
// when the member is absent.
std::optional<Vec2> pair(const JsonMember& member) {
  auto values = member.numbers(2, 2);
  if (!values) return std::nullopt;
  return Vec2{(*values)[0], (*values)[1]};
}

// Clamped before the cast, because converting a float whose whole part does not fit a uint8_t is
// undefined. 300 gives 255, -5 gives 0, and 127.9 is cut to 127.
uint8_t byte(float value) { return static_cast<uint8_t>(std::clamp(value, 0.f, 255.f)); }

std::optional<Color4B> color(const JsonMember& member) {
  auto values = member.numbers(3, 4);
  if (!values) return std::nullopt;
  const auto& v = *values;
  // Three numbers make an opaque colour; a fourth is its alpha.
  return Color4B{byte(v[0]), byte(v[1]), byte(v[2]), v.size() == 4 ? byte(v[3]) : uint8_t{255}};
}

/// An outline `[r, g, b, size]`: its colour and its width.
std::optional<std::pair<Color4B, int>> outline(const JsonMember& member) {
  auto values = member.numbers(4, 4);
  if (!values) return std::nullopt;
  const auto& v = *values;
  // The fourth number is a width here and not an alpha, so the colour is opaque. A width of 2.7 is
  // cut to 2.
  return std::pair{Color4B{byte(v[0]), byte(v[1]), byte(v[2]), 255}, static_cast<int>(v[3])};
}

// One flag speaks for the whole widget: a button's three pictures are either all files or all
// frames.
ImageSource source(const JsonMember& widget) {
  return widget["frame"].flag(false) ? ImageSource::Frame : ImageSource::File;
}

/// The centre of a 9-slice from insets [left, top, right, bottom] in picture pixels.
std::optional<Rect> slice(const JsonMember& widget, const std::string& picture) {
  auto insets = widget["slice"].numbers(4, 4);
  if (!insets) return std::nullopt;
  Size size;
  if (!picture.empty()) {
    // The picture is opened just for its size, as the right and bottom insets count from its far
    // edges.
    Sprite* probe =
        source(widget) == ImageSource::Frame ? Sprite::createWithSpriteFrameName(picture) : Sprite::create(picture);
    if (probe) size = probe->getContentSize();
  }
  const auto& v = *insets;
  // With a 60 by 40 picture, the insets [10, 8, 20, 12] give a centre at (10, 8) that is 30 wide
  // and 20 high. The floor of 1 keeps a centre when the insets meet or overlap, or when there was
  // no picture to measure.
  return Rect(v[0], v[1], std::max(1.f, size.width - v[0] - v[2]), std::max(1.f, size.height - v[1] - v[3]));
}

/// Draws a picture widget as a 9-slice when the widget asks for one.
template <class T>
void readSlice(T* widget, const JsonMember& m, const std::string& picture) {
  if (auto centre = slice(m, picture)) {
    // The insets go in before the flag, so that the switch to slices already finds them. An
    // ImageView merely stores insets while the flag is off.
    widget->setCapInsets(*centre);
    widget->setScale9Enabled(true);
  }
}

// Each type's own members.

void readPanel(Widget* widget, const JsonMember& m) {
  auto* panel = static_cast<Layout*>(widget);
  if (auto bg = color(m["bg"])) panel->setBackGroundColor(*bg);
  const std::string image = m["image"].text("");
  if (auto centre = slice(m, image)) {
    panel->setBackGroundImageCapInsets(*centre);
    panel->setBackGroundImageScale9Enabled(true);
  }
  // Follows the slicing above, so the named picture is loaded once, in the form it is shown in.
  if (!image.empty()) panel->setBackGroundImage(image, source(m));
  // Applied only when given, so a type that turns clipping on for itself, as DragLayout does in
  // init(), keeps it otherwise.
  if (auto clip = m["clip"].flag()) panel->setClippingEnabled(*clip);
}

void readScroll(Widget* widget, const JsonMember& m) {
  readPanel(widget, m);
  auto* scroll = static_cast<ScrollView*>(widget);
  const std::string direction = m["direction"].text("");
  // Any other word, like no word at all, leaves the direction that the view was made with.
  if (direction == "horizontal") scroll->setDirection(ScrollView::Direction::Horizontal);
  if (direction == "both") scroll->setDirection(ScrollView::Direction::Both);
  if (auto bounce = m["bounce"].flag()) scroll->setBounceEnabled(*bounce);
}

void readList(Widget* widget, const JsonMember& m) {
  readScroll(widget, m);
  static_cast<ListView*>(widget)->setItemsMargin(m["gap"].number(0));
}

// Unlike the other scrolling types, this does not go through readPanel, so bg and image have no
// effect on a page view.
void readPages(Widget* widget, const JsonMember& m) {
  if (auto clip = m["clip"].flag()) static_cast<PageView*>(widget)->setClippingEnabled(*clip);
}

void readImage(Widget* widget, const JsonMember& m) {
  auto* picture = static_cast<ImageView*>(widget);
  const std::string name = m["image"].text("");
  // Comes before the load, so a sliced image takes no size from its picture and needs w and h to
  // get one.
  readSlice(picture, m, name);
  picture->loadTexture(name, source(m));
}

void readButton(Widget* widget, const JsonMember& m) {
  auto* button = static_cast<Button*>(widget);
  const std::string normal = m["normal"].text("");
  readSlice(button, m, normal);
  button->loadTextures(normal, m["pressed"].text(""), m["disabled"].text(""), source(m));
  button->setTitleFontName(m["font"].text(""));
  button->setTitleFontSize(m["fontSize"].number(24));
  if (auto c = color(m["titleColor"])) button->setTitleColor({c->r, c->g, c->b});
  if (auto line = outline(m["titleOutline"])) button->enableTitleOutline(line->first, line->second);
  // The text goes in last, once font, size, colour and outline are set; without a title the call
  // is left out.
  if (const std::string title = m["title"].text(""); !title.empty()) button->setTitleText(title);
}

void readLabel(Widget* widget, const JsonMember& m) {
  auto* label = static_cast<Text*>(widget);
  label->setFontName(m["font"].text(""));
  label->setFontSize(m["fontSize"].number(24));
  if (auto c = color(m["color"])) label->setTextColor(*c);
  if (auto area = pair(m["area"])) label->setTextAreaSize({area->x, area->y});
  if (auto align = pair(m["align"])) {
    // Clamped so that the cast gets nothing but 0, 1 or 2: a 5 becomes 2 and a -1 becomes 0.
    label->setTextHorizontalAlignment(static_cast<HAlign>(std::clamp(static_cast<int>(align->x), 0, 2)));
    label->setTextVerticalAlignment(static_cast<VAlign>(std::clamp(static_cast<int>(align->y), 0, 2)));
  }
  if (auto line = outline(m["outline"])) label->enableOutline(line->first, line->second);
  label->setString(m["text"].text(""));
}

void readBitmapLabel(Widget* widget, const JsonMember& m) {
  auto* label = static_cast<TextBMFont*>(widget);
  label->setString(m["text"].text(""));
  if (const std::string fnt = m["fnt"].text(""); !fnt.empty()) label->setFntFile(fnt);
}

void readAtlasLabel(Widget* widget, const JsonMember& m) {
  const auto glyph = pair(m["glyph"]).value_or(Vec2{});
  const std::string first = m["first"].text("0");
  // Text, picture, glyph size and first character go in with one call, so a label without an image
  // gets none of them, its text included.
  if (const std::string image = m["image"].text(""); !image.empty()) {
    static_cast<TextAtlas*>(widget)->setProperty(m["text"].text(""), image, static_cast<int>(glyph.x),
                                                 static_cast<int>(glyph.y), first);
  }
}

void readTextField(Widget* widget, const JsonMember& m) {
  auto* field = static_cast<TextField*>(widget);
  field->setFontName(m["font"].text(""));
  field->setFontSize(m["fontSize"].number(24));
  if (auto c = color(m["color"])) field->setTextColor(*c);
  if (auto area = pair(m["area"])) field->setTextAreaSize({area->x, area->y});
  field->setPlaceHolder(m["placeholder"].text(""));
  field->setMaxLength(m["maxLength"].integer(0));
  field->setPasswordEnabled(m["password"].flag(false));
  field->setNumeric(m["numeric"].flag(false));
  // Set after the length, password and numeric settings, so the field already has its rules when
  // the text arrives.
  field->setString(m["text"].text(""));
}

void readLoadingBar(Widget* widget, const JsonMember& m) {
  auto* bar = static_cast<LoadingBar*>(widget);
  const std::string image = m["image"].text("");
  readSlice(bar, m, image);
  bar->loadTexture(image, source(m));
  bar->setDirection(m["direction"].integer(0) == 1 ? LoadingBar::Direction::RightToLeft
                                                   : LoadingBar::Direction::LeftToRight);
  // A bar that names no percent is full, whereas a slider starts at 0.
  bar->setPercent(m["percent"].number(100));
}

void readSlider(Widget* widget, const JsonMember& m) {
  auto* slider = static_cast<Slider*>(widget);
  const ImageSource from = source(m);
  slider->loadBarTexture(m["bar"].text(""), from);
  slider->loadProgressBarTexture(m["progress"].text(""), from);
  // A layout can name one ball picture; the names for the other two states are passed empty.
  slider->loadSlidBallTextures(m["ball"].text(""), {}, {}, from);
  slider->setPercent(m["percent"].integer(0));
}

void readCheckBox(Widget* widget, const JsonMember& m) {
  auto* box = static_cast<CheckBox*>(widget);
  box->loadTextures(m["box"].text(""), m["boxSelected"].text(""), m["check"].text(""), source(m));
  box->setSelected(m["selected"].flag(false));
}

// Ties a type's maker to its reader. The readers cast the widget down without a check, so a row
// must pair a reader with the class it casts to, or with one derived from it: readList needs a
// ListView, while readPanel also serves the scroll views.
struct WidgetType {
  std::string_view name;
  Widget* (*create)();
  void (*readOwn)(Widget*, const JsonMember&);
  /// Buttons, boxes, sliders and fields take touches from the start, and so do the views that scroll.
  bool touchable;
};

// Wraps the create() functions in the one signature that the table stores. They return their own
// class and some are overloaded, so their addresses would not fit the field as they are.
template <class T>
Widget* make() {
  return T::create();
}

// Names are matched exactly, upper and lower case included. Panel must stay the first row, because
// typeNamed falls back to that row.
constexpr WidgetType kTypes[] = {
    {"Panel", make<Layout>, readPanel, false},
    {"Image", make<ImageView>, readImage, false},
    {"Button", make<Button>, readButton, true},
    {"Label", make<Text>, readLabel, false},
    {"BitmapLabel", make<TextBMFont>, readBitmapLabel, false},
    {"AtlasLabel", make<TextAtlas>, readAtlasLabel, false},
    {"TextField", make<TextField>, readTextField, true},
    {"ListView", make<ListView>, readList, true},
    {"ScrollView", make<ScrollView>, readScroll, true},
    {"PageView", make<PageView>, readPages, true},
    {"LoadingBar", make<LoadingBar>, readLoadingBar, false},
    {"Slider", make<Slider>, readSlider, true},
    {"CheckBox", make<CheckBox>, readCheckBox, true},
};

/// The type of that name; an unknown one is read as a panel, and said once.
const WidgetType& typeNamed(const std::string& name, std::string_view file, const std::string& at) {
  for (const WidgetType& type : kTypes) {
    if (type.name == name) return type;
  }
  // Lives as long as the program and is shared by all layouts, so an unknown type used by a
  // hundred widgets is logged once, with the place where it was first met.
  static std::set<std::string, std::less<>> told;
  if (told.insert(name).second) {
    logf("layout %.*s: %s has the unknown type \"%s\", read as a panel", static_cast<int>(file.size()), file.data(),
         at.c_str(), name.c_str());
  }
  // Such a widget therefore has the panel's members read, and takes no touches unless the layout
  // asks for them.
  return kTypes[0];
}

/// The members that every widget has.
void readCommon(Widget* widget, const WidgetType& type, const JsonMember& m) {
  if (m["w"].exists() || m["h"].exists()) {
    const Size own = widget->getContentSize();
    // Either side may be given alone; the other keeps what the widget has by now. A widget that is
    // 60 by 40, with w at 100, becomes 100 by 40.
    widget->setContentSize({m["w"].number(own.width), m["h"].number(own.height)});
  }
  if (auto* scroll = dynamic_cast<ScrollView*>(widget)) {
    if (auto inner = pair(m["inner"])) scroll->setInnerContainerSize({inner->x, inner->y});
  }
  if (auto anchor = pair(m["anchor"])) widget->setAnchorPoint(*anchor);
  widget->setPosition(m["x"].number(0), m["y"].number(0));
  if (auto scale = pair(m["scale"])) widget->setScale(scale->x, scale->y);
  widget->setRotation(m["rotation"].number(0));
  if (JsonMember flip = m["flip"]; flip.exists()) {
    // fail() marks the layout as wrong but does not stop the reading here; startWidget looks at
    // the mark after this function and gives up the widget.
    if (!flip.array() || flip.size() != 2) flip.fail();
    widget->setFlippedX(flip[0u].flag(false));
    widget->setFlippedY(flip[1u].flag(false));
  }
  if (auto visible = m["visible"].flag()) widget->setVisible(*visible);
  // Set in every case, so when the layout says nothing the table decides and not what the widget
  // set up for itself.
  widget->setTouchEnabled(m["touchable"].flag(type.touchable));
  widget->setOpacity(byte(m["opacity"].number(255)));
  // A label's colour is its text's, read with its own members.
  if (auto c = color(m["color"]); c && type.name != "Label") widget->setColor({c->r, c->g, c->b});
  // adopt reads this back as the z to pass to addChild.
  widget->setLocalZOrder(m["z"].integer(0));
}

// Lists and pages take children by their own calls, which are not given the z; any other parent
// gets it with addChild. The choice goes by the parent's class, so a type derived from one of
// these two is handled like it.
void adopt(Widget& parent, Widget* child) {
  if (auto* list = dynamic_cast<ListView*>(&parent)) {
    list->pushBackCustomItem(child);
  } else if (auto* pages = dynamic_cast<PageView*>(&parent)) {
    pages->addPage(child);
  } else {
    parent.addChild(child, child->getLocalZOrder());
  }
}

/// The pictures that the widgets of a tree name, by file and by frame. Atlas labels read theirs as glyphs.
void gatherPictures(JsonView widget, std::vector<std::string>& files, std::vector<std::string>& frames) {
  // A picture member added to a reader belongs here too; otherwise its picture is left out of the
  // decoding ahead and is loaded when its widget asks for it.
  static constexpr const char* kPictureMembers[] = {"image",    "normal", "pressed", "disabled",    "bar",
                                                    "progress", "ball",   "box",     "boxSelected", "check"};
  // Wrong shapes are passed over without a word here, as reading the widgets is what reports them.
  if (!widget.isObject()) return;
  if (widget["type"].asString() != "AtlasLabel") {
    auto& names = widget["frame"].isBool() && widget["frame"].asBool() ? frames : files;
    for (const char* member : kPictureMembers) {
      // A name used by several widgets is added once for each of them.
      if (widget[member].isString() && !widget[member].asString().empty()) names.push_back(widget[member].asString());
    }
  }
  JsonView children = widget["children"];
  if (!children.isArray()) return;
  for (unsigned i = 0; i < children.size(); ++i) gatherPictures(children[static_cast<int>(i)], files, frames);
}

/// A widget with its own members read, its children not yet; null at the first wrong member.
Widget* startWidget(const JsonMember& m, std::string_view file) {
  if (!m.object(true)) return nullptr;
  auto typeName = m["type"].text();
  if (!typeName) return m["type"].fail(), nullptr;
  const WidgetType& type = typeNamed(*typeName, file, m.path());
  Widget* widget = type.create();
  widget->setName(m["name"].text(""));
  widget->setTag(m["tag"].integer(0));
  // Own members come before the common ones: a picture may give the widget its size, which w and h
  // then override in whole or in part.
  type.readOwn(widget, m);
  readCommon(widget, type, m);
  JsonMember children = m["children"];
  // Many reads fall back to a default and just leave a mark, so the fault is looked at once all
  // members are read. Having no children is fine; having some that are not an array is not.
  if (m.failed() || (children.exists() && !children.array())) return nullptr;
  return widget;
}

}  // namespace

/// A layout being read into its tree, a widget at a time, in the order of the file: each widget's own members, then
/// its children, each adopted once its own children are in.
struct LayoutReader::Reading {
  // One widget on the way from the root down to the one being read. A vector of these takes the
  // place of recursion, so that a reading can stop between two widgets and go on in a later call.
  // The RefPtr holds the widget while it has no parent yet.
  struct Level {
    JsonMember member;
    RefPtr<Widget> widget;
    unsigned next = 0;  // the child to read next
  };

  Reading(std::string name, Json::Value document) : name(std::move(name)), document(std::move(document)) {}

  /// Reads widgets until `until`, at least one; true once the tree is done or has failed.
  bool readSome(std::chrono::steady_clock::time_point until);
  /// The finished tree, autoreleased as `create()` hands out widgets; null, logged, when the layout is wrong.
  Widget* finish();

  std::string name;
  Json::Value document;
  // The members kept in levels report into this object, so a reading has to stay where it is once
  // begun.
  JsonFault fault;
  bool started = false;
  // Set on success and on failure alike; root stays null when the tree was given up.
  bool done = false;
  // The root is at the front, and the widget whose children are being read at the back.
  std::vector<Level> levels;
  RefPtr<Widget> root;
};

bool LayoutReader::Reading::readSome(std::chrono::steady_clock::time_point until) {
  if (done) return true;
  const JsonMember top(document, fault);
  if (!started) {
    // Set before anything can fail, so the pictures are preloaded and the root is started no more
    // than once.
    started = true;
    // A screen's pictures are decoded side by side before its widgets ask for them one by one.
    std::vector<std::string> files, frames;
    gatherPictures(JsonView(document)["root"], files, frames);
    SpriteFrameCache::getInstance()->preloadPictures(files, frames);
    JsonMember version = top["layout"];
    JsonMember rootMember = top["root"];
    Widget* widget = nullptr;
    // The version may be left out; one that is present must be 1.
    if (version.exists() && version.number() != 1.0) {
      version.fail();
    } else if (rootMember.object(true)) {
      widget = startWidget(rootMember, name);
    }
    if (!widget) return done = true;
    levels.push_back({rootMember, widget});
  }
  // The clock is looked at after the body, so a call whose time is already up still starts or
  // closes one widget. A `continue` in a do loop jumps to that test and does not skip it.
  do {
    Level& level = levels.back();
    JsonMember children = level.member["children"];
    // A widget with two children comes by here three times: next at 0 and at 1 starts a child, and
    // at 2 the widget is closed below.
    if (level.next < children.size()) {
      JsonMember child = children[level.next++];
      Widget* widget = startWidget(child, name);
      if (!widget) {
        // Lets go of the widgets still open, and with them the part of the tree already built.
        levels.clear();
        return done = true;
      }
      // May move the vector's storage, so `level` must not be used after this; its next was moved
      // on before the child was started.
      levels.push_back({child, widget});
      continue;
    }
    // Taken out before pop_back destroys the level, and held here until the parent has adopted it.
    RefPtr<Widget> widget = std::move(level.widget);
    levels.pop_back();
    if (!levels.empty()) {
      adopt(*levels.back().widget, widget.get());
      continue;
    }
    JsonMember rootMember = top["root"];
    // The size at the top of the layout serves a root that gives neither w nor h; one of the two
    // is enough to have it ignored.
    if (!rootMember["w"].exists() && !rootMember["h"].exists()) {
      if (auto size = pair(top["size"])) widget->setContentSize({size->x, size->y});
    }
    root = std::move(widget);
    return done = true;
  } while (std::chrono::steady_clock::now() < until);
  return false;
}

Widget* LayoutReader::Reading::finish() {
  // Has no time limit, and returns at once when the reading was already completed ahead.
  readSome(std::chrono::steady_clock::time_point::max());
  // Tested even though a root may exist: a wrong `size` at the top comes to light only after the
  // whole tree is built.
  if (fault.failed()) {
    logf("layout %s: member %s is wrong", name.c_str(), fault.path().c_str());
    return nullptr;
  }
  if (!root) return nullptr;
  Widget* widget = root.get();
  // Takes a reference for the autorelease pool to give back later, so the widget survives the
  // clearing of root below. Without it the tree could be freed before the caller has it.
  widget->retain();
  widget->autorelease();
  root = RefPtr<Widget>();
  return widget;
}

namespace {

/// A layout's file read and parsed: whether the file could be read, and its document when it is JSON.
struct Parsed {
  // True without a document means that the file was there but is not JSON; documentOf reports the
  // two cases differently.
  bool read = false;
  std::optional<Json::Value> document;
};

/// A layout parsed on the worker pool (`parseAhead`), waited for when first asked for.
struct ParsedAhead {
  // Has no result to wait for when parsed was filled from the start, as pictureFilesBeforeReading
  // does, so parsed must be looked at before this is used.
  std::future<Parsed> pending;
  std::optional<Parsed> parsed;
};

/// The layouts parsed ahead, by path, until a screen takes them.
std::map<std::string, ParsedAhead, std::less<>>& parsedAhead() {
  // std::less<> lets find and contains take a string_view without building a string for it.
  static std::map<std::string, ParsedAhead, std::less<>> parsed;
  return parsed;
}

/// Reads the file at its full path; safe on any thread.
Parsed parseFile(const std::string& file) {
  // parseAhead has looked the full path up beforehand, on its caller's thread, so the worker does
  // not go through FileUtils.
  std::ifstream in(file, std::ios::binary);
  if (!in.is_open()) return {};
  std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  if (in.bad()) return {};
  return {true, parseJson(text)};
}

/// The layout at `path` parsed ahead (`parseAhead`), waited for; null when it was not.
ParsedAhead* parsedAheadOf(std::string_view path) {
  auto& ahead = parsedAhead();
  auto it = ahead.find(path);
  if (it == ahead.end()) return nullptr;
  // A future gives its value once, so the result is stored beside it for later calls. get() blocks
  // while the worker is still busy.
  if (!it->second.parsed) it->second.parsed = it->second.pending.get();
  return &it->second;
}

Parsed readLayout(std::string_view path) {
  auto text = FileUtils::shared().read(path);
  return {text.has_value(), text ? parseJson(*text) : std::nullopt};
}

/// The layout at `path` read and parsed, or taken from its parsing ahead.
Parsed takeLayout(std::string_view path) {
  if (!parsedAheadOf(path)) return readLayout(path);
  auto it = parsedAhead().find(path);
  // parsedAheadOf has waited above, so parsed holds a value here. It is moved out and its entry
  // erased, so a later call for the path reads the file again.
  Parsed parsed = std::move(*it->second.parsed);
  parsedAhead().erase(it);
  return parsed;
}

/// The picture files and the sheets' frames that the layout at `path` names; none when it cannot be read. One parsed
/// ahead stays for the screen that reads it.
void picturesNamedIn(std::string_view path, std::vector<std::string>& files, std::vector<std::string>& frames) {
  const ParsedAhead* ahead = parsedAheadOf(path);
  const Parsed read = ahead ? Parsed{} : readLayout(path);
  // Refers to the document in the map or to the one in `read`, without copying either; both last
  // until the end of this function.
  const std::optional<Json::Value>& document = ahead ? ahead->parsed->document : read.document;
  if (document) gatherPictures(JsonView(*document)["root"], files, frames);
}

}  // namespace

namespace {

/// The layouts read ahead, by path, until a screen reads them.
std::map<std::string, std::unique_ptr<LayoutReader::Reading>, std::less<>>& readingsAhead() {
  static std::map<std::string, std::unique_ptr<LayoutReader::Reading>, std::less<>> readings;
  return readings;
}

/// The document of the layout at `path`, read and parsed; logged when it is not a layout.
std::optional<Json::Value> documentOf(std::string_view path) {
  Parsed parsed = takeLayout(path);
  if (!parsed.read) return Missing::record(Missing::Kind::File, path), std::nullopt;
  if (!parsed.document) {
    logf("cannot read layout %.*s: not a layout file", static_cast<int>(path.size()), path.data());
  }
  return std::move(parsed.document);
}

}  // namespace

Widget* LayoutReader::widgetFromFile(std::string_view path) {
  auto& ahead = readingsAhead();
  if (auto it = ahead.find(path); it != ahead.end()) {
    // Taken out of the map before finishing, so a tree is handed out once and the next call for
    // this path starts from the file.
    std::unique_ptr<Reading> reading = std::move(it->second);
    ahead.erase(it);
    return reading->finish();
  }
  auto document = documentOf(path);
  return document ? Reading(std::string(path), std::move(*document)).finish() : nullptr;
}

void LayoutReader::dropReadAhead() {
  // The trees go with their readings, so a pointer from treeReadAhead must not be used after this.
  readingsAhead().clear();
  parsedAhead().clear();
}

void LayoutReader::parseAhead(std::string_view path) {
  // Nothing to do for a path that is being parsed, waits parsed, or already has a reading under
  // way.
  if (parsedAhead().contains(path) || readingsAhead().contains(path)) return;
  std::string file = FileUtils::shared().fullPath(path);
  // A file that is not found gets no entry; the later reading looks for it again and records it as
  // missing.
  if (file.empty()) return;
  parsedAhead().emplace(
      std::string(path),
      ParsedAhead{WorkerPool::shared().submit([file = std::move(file)] { return parseFile(file); }), std::nullopt});
}

bool LayoutReader::isParsingAhead(std::string_view path) {
  auto it = parsedAhead().find(path);
  // The zero wait asks without blocking. A path that was never handed to parseAhead gives false,
  // just like one whose parsing is finished.
  return it != parsedAhead().end() && !it->second.parsed &&
         it->second.pending.wait_for(std::chrono::seconds(0)) != std::future_status::ready;
}

bool LayoutReader::readAhead(std::string_view path, std::chrono::steady_clock::time_point until) {
  auto& ahead = readingsAhead();
  auto it = ahead.find(path);
  if (it == ahead.end()) {
    // One that cannot be read is left to `widgetFromFile`, which reports it.
    Parsed parsed = takeLayout(path);
    // So true means that there is nothing more to do ahead, not that a tree exists; treeReadAhead
    // tells that.
    if (!parsed.document) return true;
    it = ahead.emplace(std::string(path), std::make_unique<Reading>(std::string(path), std::move(*parsed.document)))
             .first;
  }
  return it->second->readSome(until);
}

Widget* LayoutReader::treeReadAhead(std::string_view path) {
  auto& ahead = readingsAhead();
  auto it = ahead.find(path);
  // Null as long as the tree is incomplete, and also when it was built but a member proved wrong.
  // What is returned otherwise still belongs to the reading.
  if (it == ahead.end() || !it->second->done || it->second->fault.failed()) return nullptr;
  return it->second->root.get();
}

std::vector<std::string> LayoutReader::prefetchPictures(std::string_view path) {
  std::vector<std::string> files, frames;
  // Blocks until the worker is done if this layout is still being parsed; isParsingAhead tells
  // beforehand.
  picturesNamedIn(path, files, frames);
  return SpriteFrameCache::getInstance()->prefetchPictures(files, frames);
}

std::vector<std::string> LayoutReader::pictureFiles(std::string_view path) {
  std::vector<std::string> files, frames;
  picturesNamedIn(path, files, frames);
  return SpriteFrameCache::getInstance()->picturesToDecode(files, frames);
}

std::vector<std::string> LayoutReader::pictureFilesBeforeReading(std::string_view path) {
  if (!parsedAhead().contains(path) && !readingsAhead().contains(path)) {
    Parsed parsed = readLayout(path);
    // Stored as already parsed, with an empty future, so that both the call below and the later
    // reading use it without going back to the file. A layout that cannot be parsed is not kept.
    if (parsed.document) parsedAhead().emplace(std::string(path), ParsedAhead{{}, std::move(parsed)});
  }
  return pictureFiles(path);
}

Widget* LayoutReader::widgetFromText(std::string_view text, std::string_view name) {
  auto document = parseJson(text);
  if (!document) {
    logf("cannot read layout %.*s: not a layout file", static_cast<int>(name.size()), name.data());
    return nullptr;
  }
  // The name serves just for messages here, and no map is consulted, so the text is read afresh at
  // each call.
  return Reading(std::string(name), std::move(*document)).finish();
}

}  // namespace engine
