/*
 * Checks the recipe language, from a source line to the files that it produces or the fault that
 * it reports. Each test writes recipes, and mostly the small box template, into the fixture's
 * folder and builds them. Good recipes are checked by decoding the pictures or parsing the JSON of
 * fonts and sheets. Faulty ones must give exactly one message that names the source line. Several
 * tests build again after overwriting a source, so files written earlier in a test still count in
 * its later builds.
 */
#include <gtest/gtest.h>
#include <json/json.h>

#include <sstream>

#include "skin/builder/Picture.h"
#include "skin/builder/Source.h"
#include "tests/skin/SkinFixture.h"

using Recipes = SkinFixture;

TEST_F(Recipes, AFaultNamesItsFileAndLine) {
  struct Case {
    std::string line;
    std::string expected;
  };
  // Each line holds a single fault, because the loop accepts exactly one error. The range 3..1
  // runs backwards, the name j is bound by no each, and frame is known only below a sheet.
  const Case cases[] = {
      {"picture a.png 40x abc", "common/a.recipes:3: bad size '40x'"},
      {"picture a.png 40x40 nothing", "common/a.recipes:3: no template named 'nothing'"},
      {"picture a.png 40x40 box fill=#fff colour=red", "common/a.recipes:3: template 'box' has no parameter 'colour'"},
      {"picture a.png 40x40 box", "common/a.recipes:3: template 'box' needs the parameter 'fill'"},
      {"picture a_{i}.png 40x40 box fill=#fff each i=3..1", "common/a.recipes:3: bad range '3..1'"},
      {"picture a_{j}.png 40x40 box fill=#fff each i=1..2", "common/a.recipes:3: unknown name 'j'"},
      {"picture a_{i:%s}.png 40x40 box fill=#fff each i=1..2", "common/a.recipes:3: unknown format '%s'"},
      {"picture a.png 40x40 box fill={colours[9]}", "common/a.recipes:3: table 'colours' has no row '9'"},
      {"picture ../a.png 40x40 box fill=#fff", "common/a.recipes:3: output path '../a.png' must stay inside"},
      {"font a.fnt chars=\"0\" size=12", "common/a.recipes:3: font size 12 is below"},
      {"sound a.mp3 nothing", "common/a.recipes:3: no cue named 'nothing'"},
      {"frame a.png 40x40 box fill=#fff", "common/a.recipes:3: unknown recipe 'frame'"},
  };
  writeBoxTemplate();
  for (const Case& c : cases) {
    write("common/a.recipes", "# first\ntable colours 1=#fff\n" + c.line + "\n");
    skin::BuildResult result = build();
    ASSERT_EQ(result.errors.size(), 1u) << c.line;
    // Some expected texts stop before the end of the message, so only its start is compared.
    EXPECT_EQ(result.errors[0].rfind(c.expected, 0), 0u) << result.errors[0];
    EXPECT_EQ(result.written, 0) << c.line;
  }
}

TEST_F(Recipes, AFaultInsideATemplateNamesTheRecipeAndTheTemplateLine) {
  writeBoxTemplate();
  write("common/templates/broken.svg", "<!-- params: -->\n<svg width=\"{{w}}\">\n{{w + colour}}\n</svg>\n");
  write("common/a.recipes", "picture a.png 40x40 broken\n");
  skin::BuildResult result = build();
  ASSERT_EQ(result.errors.size(), 1u);
  EXPECT_EQ(result.errors[0],
            "common/a.recipes:1: in common/templates/broken.svg:3: unknown name 'colour' in 'w + colour'");
}

// Two suits times three ranks make six pictures. The format x writes the rank in hexadecimal, so
// 9..11 gives 9, a and b, and suit 1 with rank 10 becomes card_1a.png. The suit also picks the row
// of the table ink, and with it the fill.
TEST_F(Recipes, AFamilyExpandsIntoOnePicturePerValueWithTablesAndFormats) {
  writeBoxTemplate();
  write("common/a.recipes",
        "table ink 0=#ff0000 1=#0000ff\n"
        "picture cards/card_{suit}{rank:x}.png 20x30 box fill={ink[suit]} each suit=0..1 rank=9..11\n");
  skin::BuildResult result = build();
  ASSERT_TRUE(result.errors.empty()) << result.errors[0];
  EXPECT_EQ(result.written, 6);
  for (const char* name : {"card_09", "card_0a", "card_0b", "card_19", "card_1a", "card_1b"}) {
    skin::Picture picture = skin::decodePng(skin::readFile(out(std::string("cards/") + name + ".png")));
    ASSERT_EQ(picture.width, 20) << name;
    ASSERT_EQ(picture.height, 30) << name;
    // The first pixel is the top left one, inside the rectangle that fills the upper half. name[5]
    // is the suit digit after "card_": 0 is red, 1 is blue.
    uint32_t top = picture.pixels[0];
    EXPECT_EQ(top, name[5] == '0' ? 0xffff0000u : 0xff0000ffu) << name;  // ARGB
    // Index 29 * 20 is the first pixel of the last of 30 rows. The box covers h / 2 = 15 rows, so
    // the alpha there must be 0.
    EXPECT_EQ(picture.pixels[29 * 20] >> 24, 0u) << "the lower half stays clear";
  }
}

TEST_F(Recipes, AFontDrawsACharacterAsAnotherWhereItIsToldTo) {
  write("common/a.recipes", "font a.fnt chars=\"x:\" size=30\nfont b.fnt chars=\"x:\" drawn=\"x:\" size=30\n");
  skin::BuildResult result = build();
  ASSERT_TRUE(result.errors.empty()) << result.errors[0];
  // Glyphs are keyed by the decimal code point, "120" for x and "58" for the colon. Each is an
  // array whose entries 2 and 3 are the width and height of its box.
  auto glyph = [this](const char* font, const char* point) {
    Json::Value parsed;
    std::istringstream(skin::readFile(out(font))) >> parsed;
    return parsed["glyphs"][point];
  };
  // 'x' takes the colon's shape, so its box is the colon's; unasked, it keeps its own.
  EXPECT_EQ(glyph("b.fnt", "120")[2], glyph("b.fnt", "58")[2]);
  EXPECT_EQ(glyph("b.fnt", "120")[3], glyph("b.fnt", "58")[3]);
  EXPECT_NE(glyph("a.fnt", "120")[2], glyph("a.fnt", "58")[2]);
}

TEST_F(Recipes, ATwiceBuiltPathIsRefused) {
  writeBoxTemplate();
  write("common/a.recipes", "picture a.png 10x10 box fill=#fff\n\npicture a.png 10x10 box fill=#000\n");
  skin::BuildResult result = build();
  ASSERT_EQ(result.errors.size(), 1u);
  EXPECT_EQ(result.errors[0], "common/a.recipes:3: 'a.png' is built already by common/a.recipes:1");
}

TEST_F(Recipes, DataFilesAreCopiedUnchangedToTheirPathBelowTheRoot) {
  writeBoxTemplate();
  write("common/data/game_config.xml", "<config><i k=\"channel\" v=\"A\"/></config>\n");
  write("rooms/data/Common/chinese.json", "{\"wan\": \"万\"}\n");
  // The part of a data file's path after data/ is its output path. That makes this recipe claim
  // the same Common/chinese.json that rooms/data provides.
  write("rooms/a.recipes", "picture Common/chinese.json 10x10 box fill=#fff\n");
  skin::BuildResult result = build();
  ASSERT_EQ(result.errors.size(), 1u) << "a recipe may not build a data file's path";
  EXPECT_EQ(result.errors[0],
            "rooms/a.recipes:1: 'Common/chinese.json' is built already by rooms/data/Common/chinese.json:1");

  // Emptying the recipe file takes the rival claim away, and an empty recipe file is no fault.
  write("rooms/a.recipes", "");
  result = build();
  ASSERT_TRUE(result.errors.empty()) << result.errors[0];
  EXPECT_EQ(skin::readFile(out("game_config.xml")), "<config><i k=\"channel\" v=\"A\"/></config>\n");
  EXPECT_EQ(skin::readFile(out("Common/chinese.json")), "{\"wan\": \"万\"}\n");
}

// With files=true the frames keep their full picture paths as names, and a layout refers to them
// as if they were files. The sheet fx_P.plist lacks that option, so it must stay out of the index.
TEST_F(Recipes, AFilesSheetHoldsPicturesInPlaceOfTheirFilesAndListsThemInTheIndex) {
  writeBoxTemplate();
  write("common/a.recipes",
        "sheet cards/cards_P.plist files=true scale=0.5\n"
        "  frame cards/card_{i}.png 20x30 box fill=#ff0000 each i=1..2\n"
        "sheet fx_P.plist\n"
        "  frame glow.png 8x8 box fill=#ffffff\n");
  write("common/l.layout", "layout l.json\nImage card image=\"cards/card_2.png\"\n");
  skin::BuildResult result = build();
  ASSERT_TRUE(result.errors.empty()) << result.errors[0];
  EXPECT_FALSE(std::filesystem::exists(out("cards/card_1.png")));
  Json::Value sheet, index;
  std::istringstream(skin::readFile(out("cards/cards_P.plist"))) >> sheet;
  std::istringstream(skin::readFile(out("picture_sheets.json"))) >> index;
  EXPECT_EQ(sheet["scale"].asDouble(), 0.5);
  // The scale applies to the stored frame: 20x30 at 0.5 takes 10x15.
  EXPECT_EQ(sheet["frames"]["cards/card_2.png"]["w"].asInt(), 10);
  EXPECT_EQ(sheet["frames"]["cards/card_2.png"]["h"].asInt(), 15);
  ASSERT_EQ(index["sheets"].size(), 1u) << "only the files sheet";
  const Json::Value& listed = index["sheets"]["cards/cards_P.plist"];
  ASSERT_EQ(listed.size(), 2u);
  EXPECT_EQ(listed[0].asString(), "cards/card_1.png");

  // Its pictures are file names: another line may not build one, nor may a layout take one for a frame.
  write("common/b.recipes", "picture cards/card_1.png 10x10 box fill=#fff\n");
  result = build();
  ASSERT_EQ(result.errors.size(), 1u);
  // The clash is reported at the frame's own line in a.recipes, and b.recipes is named as the one
  // that built the path already.
  EXPECT_EQ(result.errors[0], "common/a.recipes:2: 'cards/card_1.png' is built already by common/b.recipes:1");
  // Takes the clash away first, so that the layout's fault is the only one left.
  write("common/b.recipes", "");
  write("common/l.layout", "layout l.json\nImage card image=\"cards/card_2.png\" frame=true\n");
  result = build();
  ASSERT_EQ(result.errors.size(), 1u);
  EXPECT_EQ(result.errors[0], "common/l.layout:2: no sheet frame 'cards/card_2.png'");

  // The layout still asks for a frame that no sheet holds now, yet the scale is the one fault
  // reported.
  write("common/a.recipes", "sheet s.plist scale=2\n  frame a.png 4x4 box fill=#fff\n");
  result = build();
  ASSERT_EQ(result.errors.size(), 1u);
  EXPECT_EQ(result.errors[0], "common/a.recipes:1: a sheet's scale lies above 0 and at most 1");
}
