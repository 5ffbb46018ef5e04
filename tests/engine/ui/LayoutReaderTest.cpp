/*
 * Checks how JSON layout files become widget trees, and how that work can be done ahead in parts.
 * Tests write a file into a temporary folder, read it with LayoutReader::widgetFromFile, and look
 * at the tree and the captured log. The later tests first call parseAhead, readAhead or a listing
 * of the pictures, and often delete the file, so that a correct tree can only come from what was
 * kept. Preparation stays silent about errors; the reading that follows reports them. Trees are
 * compared as text through describe().
 */
#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/base/Log.h"
#include "engine/render/Texture.h"
#include "engine/scene/SpriteFrame.h"
#include "engine/scene/SpriteFrameCache.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/LayoutReader.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextField.h"
#include "tests/engine/ui/UiFixture.h"

namespace engine {
namespace {

// Gives each test an empty log, a folder for its files and one sprite frame for the button to
// find. The process id in the folder's name keeps test programs that run at the same time apart.
struct Layouts : UiFixture {
  std::vector<std::string> log;
  std::filesystem::path folder = std::filesystem::temp_directory_path() / ("layouts-" + std::to_string(::getpid()));
  Layouts() {
    setLogSink([this](std::string_view line) { log.emplace_back(line); });
    std::filesystem::create_directories(folder);
    // Four bytes a pixel, all zero: the tests need the picture's size, not its content. The
    // frame's name is the one the button in kDialog asks for.
    auto* texture = Texture::createFromPixels(64, 32, std::vector<uint8_t>(64 * 32 * 4));
    SpriteFrameCache::getInstance()->addSpriteFrame(SpriteFrame::create(texture, {0, 0, 64, 32}), "ok_btn.png");
  }
  ~Layouts() override {
    // The sink writes to this object's log, so it has to go before the members do.
    setLogSink({});
    std::filesystem::remove_all(folder);
    SpriteFrameCache::getInstance()->removeSpriteFrames();
  }
  std::string write(const std::string& name, const std::string& text) {
    auto path = (folder / name).string();
    // The stream is a temporary and closes at the end of the statement, so the file is complete
    // when its path is returned. Writing to the same name again replaces the content.
    std::ofstream(path) << text;
    return path;
  }
};

// One dialog for most tests, with the awkward cases built in: two labels named "title" in
// different panels, a picture that does not exist, a button whose picture is a sprite frame, a
// type the reader does not know and a panel that starts hidden. It holds twelve widgets, counting
// the root and the two list items.
constexpr const char* kDialog = R"({"layout": 1, "size": [1280, 720], "root": {
  "type": "Panel", "name": "root", "touchable": true, "bg": [0, 0, 0, 150], "children": [
    {"type": "Panel", "name": "smallBg", "x": 640, "y": 360, "w": 400, "h": 300, "anchor": [0.5, 0.5], "children": [
      {"type": "Label", "name": "title", "text": "提示", "fontSize": 30, "color": [255, 200, 0], "area": [300, 0]},
      {"type": "Button", "name": "assure", "normal": "ok_btn.png", "frame": true, "x": 200, "y": 40, "tag": 7,
       "z": 3, "title": "确定"}]},
    {"type": "Panel", "name": "bigBg", "visible": false, "children": [
      {"type": "Label", "name": "title", "text": "big"},
      {"type": "Image", "name": "icon", "image": "no/such.png", "opacity": 0, "scale": [2, 2], "rotation": 90},
      {"type": "TextField", "name": "pwd_text", "maxLength": 6, "password": true, "placeholder": "密码"},
      {"type": "ListView", "name": "listview", "w": 200, "h": 300, "gap": 5, "children": [
        {"type": "Panel", "name": "moban", "w": 200, "h": 50}, {"type": "Panel", "name": "moban", "w": 200, "h": 50}]},
      {"type": "Sparkle", "name": "odd"}]}]}})";

TEST_F(Layouts, ATreeIsReadWithEveryMemberAndLookUpsStayInTheirPanel) {
  RefPtr<Widget> root(LayoutReader::widgetFromFile(write("dialog.json", kDialog)));
  ASSERT_TRUE(root);
  EXPECT_EQ(root->getContentSize(), (Size{1280, 720}));
  EXPECT_TRUE(root->isTouchEnabled());
  EXPECT_EQ(dynamic_cast<Layout*>(root.get())->getBackGroundColor(), (Color4B{0, 0, 0, 150}));

  Widget* small = seekWidgetByName(root.get(), "smallBg");
  Widget* big = seekWidgetByName(root.get(), "bigBg");
  ASSERT_TRUE(small && big);
  // The position is that of the anchor, here the middle: 640 - 400 / 2 = 440 and 360 - 300 / 2 =
  // 210.
  EXPECT_EQ(small->getBoundingBox(), Rect(440, 210, 400, 300));
  EXPECT_FALSE(big->isVisible());
  // Both searches use the same name, so only the panel they start from can tell the labels apart.
  // Being hidden does not keep the big panel's children from being found.
  auto* smallTitle = seekWidgetByName<Text>(small, "title");
  auto* bigTitle = seekWidgetByName<Text>(big, "title");
  ASSERT_TRUE(smallTitle && bigTitle);
  EXPECT_EQ(smallTitle->getString(), "提示");
  EXPECT_EQ(bigTitle->getString(), "big");
  // A colour given as three numbers is opaque.
  EXPECT_EQ(smallTitle->getTextColor(), (Color4B{255, 200, 0, 255}));
  EXPECT_EQ(smallTitle->getTextAreaSize(), (Size{300, 0}));
  // The file says nothing about touch for the label, the button or the list: a label ignores it by
  // default, while the other two accept it.
  EXPECT_FALSE(smallTitle->isTouchEnabled());

  auto* assure = seekWidgetByName<Button>(small, "assure");
  ASSERT_TRUE(assure);
  EXPECT_TRUE(assure->isTouchEnabled());
  EXPECT_EQ(assure->getTag(), 7);
  EXPECT_EQ(assure->getLocalZOrder(), 3);
  // The file gives no width or height, so the button takes the size of its sprite frame.
  EXPECT_EQ(assure->getContentSize(), (Size{64, 32}));
  EXPECT_EQ(assure->getTitleText(), "确定");

  // The missing picture is noted, and its widget is there all the same.
  auto* icon = seekWidgetByName<ImageView>(big, "icon");
  ASSERT_TRUE(icon);
  EXPECT_EQ(icon->getOpacity(), 0);
  EXPECT_EQ(icon->getScaleX(), 2);
  EXPECT_EQ(icon->getRotation(), 90);
  ASSERT_EQ(Missing::entries().size(), 1u);
  EXPECT_EQ(Missing::entries()[0].name, "no/such.png");

  auto* field = seekWidgetByName<TextField>(big, "pwd_text");
  ASSERT_TRUE(field);
  EXPECT_EQ(field->getMaxLength(), 6);
  EXPECT_TRUE(field->isPasswordEnabled());
  EXPECT_EQ(field->getShownText(), "密码");

  auto* list = seekWidgetByName<ListView>(big, "listview");
  ASSERT_TRUE(list);
  EXPECT_EQ(list->getItems().size(), 2u);
  EXPECT_EQ(list->getItemsMargin(), 5);
  EXPECT_TRUE(list->isTouchEnabled());
  EXPECT_NE(seekWidgetByName(big, "odd"), nullptr);

  // An unknown type is read as a panel and said once, however often it comes.
  RefPtr<Widget> again(LayoutReader::widgetFromFile(write("dialog.json", kDialog)));
  EXPECT_EQ(std::count_if(log.begin(), log.end(),
                          [](const std::string& line) { return line.find("\"Sparkle\"") != std::string::npos; }),
            1);
}

TEST_F(Layouts, ABadFileGivesNullAndOneLineNamingFileAndMember) {
  // Text is the file's content, and inLine is what the log line must contain: either that the file
  // is no layout at all or the path of the first wrong member, such as root.children[0].opacity
  // for the first child. The layout number may be left out, as the later cases show, but 2 is
  // refused.
  struct Case {
    const char* what;
    std::string text;
    std::string inLine;
  };
  const std::string good = kDialog;
  const Case cases[] = {
      {"truncated", good.substr(0, good.size() / 2), "not a layout file"},
      {"not JSON", "PK\x03\x04", "not a layout file"},
      {"no root", R"({"layout": 1})", "member root is wrong"},
      {"a later version", R"({"layout": 2, "root": {"type": "Panel"}})", "member layout is wrong"},
      {"a widget without a type", R"({"root": {"name": "x"}})", "member root.type is wrong"},
      {"a text for a number", R"({"root": {"type": "Panel", "children": [{"type": "Image", "opacity": "high"}]}})",
       "member root.children[0].opacity is wrong"},
      {"children not a list", R"({"root": {"type": "Panel", "children": {"type": "Image"}}})",
       "member root.children is wrong"},
      {"a short anchor", R"({"root": {"type": "Panel", "anchor": [0.5]}})", "member root.anchor is wrong"},
  };
  for (const Case& c : cases) {
    log.clear();
    const std::string path = write("bad.json", c.text);
    EXPECT_EQ(LayoutReader::widgetFromFile(path), nullptr) << c.what;
    // Exactly one line: a file is given up at its first error, and its path must be in the line so
    // that the file can be found.
    ASSERT_EQ(log.size(), 1u) << c.what;
    EXPECT_NE(log[0].find(path), std::string::npos) << c.what << ": " << log[0];
    EXPECT_NE(log[0].find(c.inLine), std::string::npos) << c.what << ": " << log[0];
  }
  log.clear();
  EXPECT_EQ(LayoutReader::widgetFromFile((folder / "absent.json").string()), nullptr);
  EXPECT_EQ(log.size(), 1u);
}

/// A tree as text: each widget's name, kind, place, size, look and children, in order.
std::string describe(Widget* widget) {
  // The type's name comes from the object itself, not from the pointer, so a button and a panel at
  // the same place differ. Such names vary between compilers, which does no harm here because both
  // texts come from the same program.
  std::string text = widget->getName() + ":" + typeid(*widget).name() + "@" + std::to_string(widget->getPositionX()) +
                     "," + std::to_string(widget->getPositionY()) + " " +
                     std::to_string(widget->getContentSize().width) + "x" +
                     std::to_string(widget->getContentSize().height) + (widget->isVisible() ? "" : " hidden") + " z" +
                     std::to_string(widget->getLocalZOrder()) + " t" + std::to_string(widget->getTag()) + " o" +
                     std::to_string(widget->getOpacity()) + " s" + std::to_string(widget->getScaleX()) + "," +
                     std::to_string(widget->getScaleY()) + " r" + std::to_string(widget->getRotation()) + " a" +
                     std::to_string(widget->getAnchorPoint().x) + "," + std::to_string(widget->getAnchorPoint().y) +
                     (widget->isTouchEnabled() ? " touch" : "");
  if (auto* label = dynamic_cast<Text*>(widget)) text += " '" + label->getString() + "'";
  text += " [";
  for (Node* child : widget->getChildren()) {
    // Children that are not widgets are left out of the text.
    if (auto* inner = dynamic_cast<Widget*>(child)) text += describe(inner) + " ";
  }
  return text + "]";
}

// The time given is already past, so each call reads the least it can.
TEST_F(Layouts, ALayoutReadAheadASliceACallIsTheSameTreeAndABadOneIsReportedWhenItIsRead) {
  const std::string path = write("dialog.json", kDialog);
  RefPtr<Widget> direct(LayoutReader::widgetFromFile(path));
  ASSERT_TRUE(direct);
  // Three calls stop well before the twelve widgets are read, so widgetFromFile has to finish the
  // tree. A thousand let the loop run until readAhead returns true, which means that nothing is
  // left to do ahead.
  for (int slices : {3, 1000}) {
    SCOPED_TRACE(slices);
    // Starts at 1 because the loop condition makes a call before the first count.
    int calls = 1;
    while (!LayoutReader::readAhead(path, std::chrono::steady_clock::now()) && calls < slices) ++calls;
    if (slices > 3) EXPECT_GT(calls, 10);                      // a widget or two a call
    RefPtr<Widget> ahead(LayoutReader::widgetFromFile(path));  // finished here when it was not
    ASSERT_TRUE(ahead);
    // The reading must give a new tree and not hand out the first one again.
    EXPECT_NE(ahead.get(), direct.get());
    EXPECT_EQ(describe(ahead.get()), describe(direct.get()));
  }

  log.clear();
  const std::string bad =
      write("bad.json", R"({"root": {"type": "Panel", "children": [{"type": "Image", "opacity": "high"}]}})");
  // Ends for a faulty layout too: readAhead returns true when it can go no further, and keeps
  // quiet about the reason.
  while (!LayoutReader::readAhead(bad, std::chrono::steady_clock::now())) {
  }
  EXPECT_TRUE(log.empty());
  EXPECT_EQ(LayoutReader::widgetFromFile(bad), nullptr);
  ASSERT_EQ(log.size(), 1u);
  EXPECT_NE(log[0].find("member root.children[0].opacity is wrong"), std::string::npos) << log[0];
  // Not a layout: left to the reading, which says so.
  const std::string broken = write("broken.json", "PK\x03\x04");
  EXPECT_TRUE(LayoutReader::readAhead(broken, std::chrono::steady_clock::now()));
  EXPECT_EQ(LayoutReader::widgetFromFile(broken), nullptr);
  // The second line joins the one from the bad layout, as the log was not cleared in between.
  ASSERT_EQ(log.size(), 2u);
  EXPECT_NE(log[1].find("not a layout file"), std::string::npos) << log[1];
}

TEST_F(Layouts, ThePicturesToDecodeAheadAreTheFilesItNamesNotItsFrames) {
  // The button's picture is missing from the list because "frame" is true: it is looked up among
  // the sprite frames and is no file to decode.
  EXPECT_EQ(LayoutReader::pictureFiles(write("dialog.json", kDialog)), std::vector<std::string>{"no/such.png"});
  // What cannot be read gives none, and leaves reporting it to the reading.
  EXPECT_TRUE(LayoutReader::pictureFiles(write("bad.json", std::string(kDialog).substr(0, 100))).empty());
  EXPECT_TRUE(LayoutReader::pictureFiles((folder / "absent.json").string()).empty());
  EXPECT_TRUE(log.empty());
}

// Its file is gone once its pictures are asked for: what follows comes from the parsing ahead, which the first reading
// takes and a change of screen lets go of.
TEST_F(Layouts, ALayoutParsedAheadGivesItsPicturesAndItsTreeOnceAndABrokenOneIsReportedWhenRead) {
  const std::string path = write("dialog.json", kDialog);
  RefPtr<Widget> direct(LayoutReader::widgetFromFile(path));
  ASSERT_TRUE(direct);
  for (bool readAhead : {false, true}) {
    SCOPED_TRACE(readAhead ? "read ahead" : "read at once");
    // Each round deletes the file, so it is written again for the next.
    write("dialog.json", kDialog);
    LayoutReader::parseAhead(path);
    EXPECT_EQ(LayoutReader::pictureFiles(path), std::vector<std::string>{"no/such.png"});
    std::filesystem::remove(path);
    // Asked again with the file gone, so the answer has to come from the parsed document. Listing
    // the pictures does not use that document up.
    EXPECT_EQ(LayoutReader::pictureFiles(path), std::vector<std::string>{"no/such.png"});
    // In the second round the widgets are also built ahead, which must work from the parsed
    // document alone. In the first round the flag ends the loop at once and widgetFromFile builds
    // them all.
    while (readAhead && !LayoutReader::readAhead(path, std::chrono::steady_clock::now())) {
    }
    RefPtr<Widget> parsed(LayoutReader::widgetFromFile(path));
    ASSERT_TRUE(parsed);
    EXPECT_EQ(describe(parsed.get()), describe(direct.get()));
    // The reading before took the kept document, so this one turns to the file, which no longer
    // exists.
    EXPECT_EQ(LayoutReader::widgetFromFile(path), nullptr) << "taken once";
  }

  write("dialog.json", kDialog);
  LayoutReader::parseAhead(path);
  EXPECT_FALSE(LayoutReader::pictureFiles(path).empty());
  std::filesystem::remove(path);
  LayoutReader::dropReadAhead();
  // With the file deleted and the parsed document dropped, there is nothing left to list from.
  EXPECT_TRUE(LayoutReader::pictureFiles(path).empty());

  // Clears what the readings above logged, so that the count below covers the broken file only.
  log.clear();
  const std::string broken = write("broken.json", "PK\x03\x04");
  LayoutReader::parseAhead(broken);
  EXPECT_TRUE(LayoutReader::pictureFiles(broken).empty());
  EXPECT_TRUE(log.empty());
  EXPECT_EQ(LayoutReader::widgetFromFile(broken), nullptr);
  ASSERT_EQ(log.size(), 1u);
  EXPECT_NE(log[0].find("not a layout file"), std::string::npos) << log[0];
}

// Listed just before it is read: the file is gone by the reading, which builds the same tree from the document listed,
// once. What cannot be parsed is not kept, and the reading reports it as before.
TEST_F(Layouts, ALayoutListedBeforeItsReadingIsReadOnceAndABrokenOneStillReported) {
  const std::string path = write("dialog.json", kDialog);
  RefPtr<Widget> direct(LayoutReader::widgetFromFile(path));
  ASSERT_TRUE(direct);
  // The listing keeps the document it parsed for the reading that follows, which saves parsing the
  // file twice.
  EXPECT_EQ(LayoutReader::pictureFilesBeforeReading(path), std::vector<std::string>{"no/such.png"});
  std::filesystem::remove(path);
  RefPtr<Widget> listed(LayoutReader::widgetFromFile(path));
  ASSERT_TRUE(listed);
  EXPECT_EQ(describe(listed.get()), describe(direct.get()));
  EXPECT_EQ(LayoutReader::widgetFromFile(path), nullptr) << "taken once";

  log.clear();
  const std::string broken = write("broken.json", "PK\x03\x04");
  EXPECT_TRUE(LayoutReader::pictureFilesBeforeReading(broken).empty());
  EXPECT_TRUE(log.empty());
  // A good layout now stands under the same path. Had the failed listing been remembered, the
  // reading would still give null.
  write("broken.json", kDialog);
  RefPtr<Widget> mended(LayoutReader::widgetFromFile(broken));
  EXPECT_TRUE(mended) << "read again, not kept broken";
  EXPECT_TRUE(LayoutReader::pictureFilesBeforeReading((folder / "absent.json").string()).empty());
  EXPECT_EQ(LayoutReader::widgetFromFile((folder / "absent.json").string()), nullptr);
  // The one line is about the absent file. The repaired dialog adds none for its unknown type, as
  // that was already reported when the first tree was read.
  ASSERT_EQ(log.size(), 1u);
}

}  // namespace
}  // namespace engine
