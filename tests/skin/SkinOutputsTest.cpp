/*
 * Builds the repository's real skin into the fixture's temporary folder and checks the results as
 * a whole, where the other skin tests use small made-up sources. One test walks through the
 * outputs, picks a decoder by the file name and, for sheets and fonts, follows the link to the
 * texture to see that the boxes fit. The other looks up the characters of written money in the
 * fonts. Both stop at the first build error, since the outputs mean little after one.
 */
#include <gtest/gtest.h>
#include <json/json.h>

#include "skin/builder/Picture.h"
#include "skin/builder/Source.h"
#include "tests/skin/SkinFixture.h"

using SkinOutputs = SkinFixture;

namespace {

// Reports failure through ok instead of throwing, so that the caller can tie it to the output
// being looked at. The parser's error text is dropped.
Json::Value parseJson(const std::string& text, bool& ok) {
  Json::CharReaderBuilder builder;
  std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
  Json::Value value;
  ok = reader->parse(text.data(), text.data() + text.size(), &value, nullptr);
  return value;
}

// Accepts either an ID3 tag or the start of an audio frame, which has 11 set bits: 0xff, then the
// top three bits of the next byte, hence the mask 0xe0.
bool isMp3(const std::string& bytes) {
  return bytes.size() > 4 && (bytes.starts_with("ID3") || (static_cast<unsigned char>(bytes[0]) == 0xff &&
                                                           (static_cast<unsigned char>(bytes[1]) & 0xe0) == 0xe0));
}

}  // namespace

// Builds the skin of the repository and opens every file that it names, as the engine would.
TEST_F(SkinOutputs, EveryOutputOfTheSkinExistsAndDecodes) {
  skin::BuildResult result = build(repository() / "skin");
  ASSERT_TRUE(result.errors.empty()) << result.errors[0];
  // With an empty list the loop below would pass without checking anything.
  ASSERT_FALSE(result.outputs.empty());
  for (const std::string& name : result.outputs) {
    SCOPED_TRACE(name);
    ASSERT_TRUE(std::filesystem::exists(out(name)));
    std::string bytes = skin::readFile(out(name));
    std::string extension = std::filesystem::path(name).extension().string();
    // A picture is told by its content: the library names a few sheets' textures ".pvr.ccz".
    if (extension == ".png" || extension == ".jpg" || name.ends_with(".pvr.ccz")) {
      // Files named .jpg or .pvr.ccz go through the PNG decoder as well, so they must hold PNG
      // data whatever their name says.
      skin::Picture picture = skin::decodePng(bytes);
      EXPECT_GT(picture.width, 0);
      // A list's blank edge is meant to show nothing; every other picture must show something.
      if (std::filesystem::path(name).stem() != "blank") {
        EXPECT_GT(skin::opaqueBox(picture).width, 0) << "a picture that shows nothing";
      }
    } else if (extension == ".mp3") {
      EXPECT_TRUE(isMp3(bytes));
    } else if (extension == ".xml" || extension == ".txt" || extension == ".fsh") {
      EXPECT_FALSE(bytes.empty());  // data files, copied as they are
    } else {
      bool ok = false;
      Json::Value document = parseJson(bytes, ok);
      ASSERT_TRUE(ok);
      if (extension == ".plist" || extension == ".fnt") {
        // The texture's name is relative to the folder of the sheet or font, not to the root of
        // the outputs.
        auto texture = out(name).parent_path() / document["texture"].asString();
        skin::Picture picture = skin::decodePng(skin::readFile(texture));
        ASSERT_GT(picture.width, 0);
        const Json::Value& boxes = extension == ".plist" ? document["frames"] : document["glyphs"];
        ASSERT_FALSE(boxes.empty());
        for (const std::string& key : boxes.getMemberNames()) {
          const Json::Value& box = boxes[key];
          // A sheet's frame is an object with x, y, w and h; a font's glyph is an array with the
          // same four in that order.
          int x = box.isArray() ? box[0].asInt() : box["x"].asInt(),
              y = box.isArray() ? box[1].asInt() : box["y"].asInt();
          int w = box.isArray() ? box[2].asInt() : box["w"].asInt(),
              h = box.isArray() ? box[3].asInt() : box["h"].asInt();
          // A box may end exactly at the edge: in a texture 64 wide, x=54 with w=10 still fits.
          EXPECT_LE(x + w, picture.width) << key;
          EXPECT_LE(y + h, picture.height) << key;
        }
      }
    }
  }
}

TEST_F(SkinOutputs, TheMoneyFontHoldsWhatMoneyIsWrittenWith) {
  skin::BuildResult result = build(repository() / "skin");
  ASSERT_TRUE(result.errors.empty()) << result.errors[0];
  for (const std::string& name : result.outputs) {
    if (!name.ends_with(".fnt")) continue;
    bool ok = false;
    Json::Value font = parseJson(skin::readFile(out(name)), ok);
    // Walks whole code points, because the glyphs are keyed by their decimal number: '0' is looked
    // up as "48" and 万 as "19975". A plain char string would split 万 into bytes.
    for (char32_t point : std::u32string(U"0123456789.-万亿")) {
      EXPECT_TRUE(font["glyphs"].isMember(std::to_string(point))) << name << " lacks " << static_cast<int>(point);
    }
  }
}
