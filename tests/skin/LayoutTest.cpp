/*
 * Checks how layout and motion sources compile into the JSON that the engine loads. The tests
 * write sources and the recipes for the pictures they name, since an image that no recipe builds
 * is itself a fault, then build and parse the output. Good sources are compared by value, faulty
 * ones by the file and line at the start of the message.
 */
#include <gtest/gtest.h>
#include <json/json.h>

#include "skin/builder/Source.h"
#include "tests/skin/SkinFixture.h"

using Layouts = SkinFixture;

namespace {
// Lets outputs be compared as values, so spacing and the order of members do not matter.
Json::Value parse(const std::string& text) {
  Json::Value value;
  std::istringstream in(text);
  in >> value;
  return value;
}
}  // namespace

TEST_F(Layouts, AnIncludedFrameCompilesToTheRuntimeTree) {
  writeBoxTemplate();
  write("common/p.recipes", "picture ui/frame.png 60x60 box fill=#123\npicture ui/ok.png 40x20 box fill=#fff\n");
  // The first line gives the piece's parameters with their defaults, and expressions in braces are
  // worked out where the piece is used. A use that sets w but not h gets the default h=300.
  write("common/pieces/frame.layout",
        "piece frame w=400 h=300 title=\"\" titled=true\n"
        "Image frame_bg x=640 y=360 w={w} h={h} image=\"ui/frame.png\" slice=[20,20,20,20]\n"
        "  Label title x={w/2} y={h - 30} text=\"{title}\" fontSize=30 visible={titled}\n");
  // With w=500 and the default h=300 the title lands at x = 500/2 = 250 and y = 300 - 30 = 270.
  // The name given to use replaces frame_bg on the piece's outermost widget, and titled=false
  // arrives as visible=false. The button indented below use becomes a child of that widget, after
  // the piece's own title.
  write("common/ask.layout",
        "layout ui/ask.json size=1280x720\n"
        "Panel root w=1280 h=720 bg=[0,0,0,150] touchable=true\n"
        "  use frame w=500 title=\"提示\" titled=false name=\"ask_bg\"\n"
        "    Button ok_btn x=250 y=50 normal=\"ui/ok.png\" title=\"OK\" fontSize=24\n");
  skin::BuildResult result = build();
  ASSERT_TRUE(result.errors.empty()) << result.errors[0];

  Json::Value expected = parse(R"({"layout": 1, "size": [1280, 720], "root":
    {"type": "Panel", "name": "root", "w": 1280, "h": 720, "bg": [0, 0, 0, 150], "touchable": true, "children": [
      {"type": "Image", "name": "ask_bg", "x": 640, "y": 360, "w": 500, "h": 300, "image": "ui/frame.png",
       "slice": [20, 20, 20, 20], "children": [
         {"type": "Label", "name": "title", "x": 250, "y": 270, "text": "提示", "fontSize": 30, "visible": false},
         {"type": "Button", "name": "ok_btn", "x": 250, "y": 50, "normal": "ui/ok.png", "title": "OK", "fontSize": 24}]}]}})");
  EXPECT_EQ(parse(skin::readFile(out("ui/ask.json"))), expected);
}

TEST_F(Layouts, AFaultNamesItsFileAndLine) {
  struct Case {
    std::string widget;
    std::string expected;
  };
  // The second case names a picture that a recipe does build, but as a file of its own; frame=true
  // asks for a frame of a sheet, so it must still fail.
  const Case cases[] = {
      {"Image bg image=\"ui/none.png\"", "common/l.layout:3: no recipe builds 'ui/none.png'"},
      {"Image bg image=\"a.png\" frame=true", "common/l.layout:3: no sheet frame 'a.png'"},
      {"Label text text=\"x\" fontSize=14", "common/l.layout:3: fontSize below 17"},
      {"Label text txt=\"x\"", "common/l.layout:3: Label has no member 'txt'"},
      {"Lable text", "common/l.layout:3: unknown widget type 'Lable'"},
      {"Label text x={w}", "common/l.layout:3: unknown name 'w'"},
      {"Label text x=12px", "common/l.layout:3: '12px' is not a value"},
      {"use nothing", "common/l.layout:3: no piece named 'nothing'"},
  };
  writeBoxTemplate();
  write("common/p.recipes", "picture a.png 10x10 box fill=#fff\n");
  for (const Case& c : cases) {
    write("common/l.layout", "layout l.json\nPanel root w=10 h=10\n  " + c.widget + "\n");
    skin::BuildResult result = build();
    ASSERT_EQ(result.errors.size(), 1u) << c.widget;
    // rfind from position 0 succeeds only if the message starts with the expected text.
    EXPECT_EQ(result.errors[0].rfind(c.expected, 0), 0u) << result.errors[0];
  }
}

TEST_F(Layouts, AMotionPresetBecomesKeyFramesAndChecksItsFrames) {
  writeBoxTemplate();
  write("common/s.recipes", "sheet fx/fx_P.plist\n  frame glow.png 10x10 box fill=#fff\n");
  write("common/m.motion",
        "file fx/pulse.ExportJson sheets=fx_P.plist\n"
        "armature pulse\n"
        "  bone body display=glow.png\n"
        "  movement play preset=pulse bones=body frames=40 amount=0.1\n");
  skin::BuildResult result = build();
  ASSERT_TRUE(result.errors.empty()) << result.errors[0];
  Json::Value motion = parse(skin::readFile(out("fx/pulse.ExportJson")));
  const Json::Value& play = motion["armatures"][0]["movements"]["play"];
  EXPECT_EQ(play["frames"].asInt(), 40);
  EXPECT_TRUE(play["loop"].asBool());
  // The preset gives three keys over the 40 frames. The middle one, at frame 20, holds the peak:
  // amount=0.1 on top of the normal size 1 makes a scale of 1.1.
  ASSERT_EQ(play["tracks"]["body"].size(), 3u);
  EXPECT_EQ(play["tracks"]["body"][1]["f"].asInt(), 20);
  EXPECT_DOUBLE_EQ(play["tracks"]["body"][1]["scale"][0].asDouble(), 1.1);
  EXPECT_EQ(motion["sheets"][0].asString(), "fx_P.plist");

  // Writes over the good file, so the second build must report the unknown frame although an
  // output of the first build is there.
  write("common/m.motion",
        "file fx/pulse.ExportJson sheets=fx_P.plist\narmature pulse\n  bone body display=gone.png\n");
  result = build();
  ASSERT_EQ(result.errors.size(), 1u);
  EXPECT_EQ(result.errors[0], "common/m.motion:3: no frame 'gone.png' in the sheets of this file");
}
