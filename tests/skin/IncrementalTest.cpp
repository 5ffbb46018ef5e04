/*
 * Checks which outputs a repeated build writes, leaves alone or removes. Each test writes sources
 * through SkinFixture, builds, changes a source or an output, and builds again into the same
 * folder, so the second result depends on what the first left there. The counts in BuildResult are
 * compared with the files themselves, by their write times or their existence.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <thread>

#include "tests/skin/SkinFixture.h"

using Incremental = SkinFixture;

namespace {
std::filesystem::file_time_type stamp(const std::filesystem::path& path) {
  return std::filesystem::last_write_time(path);
}
}  // namespace

TEST_F(Incremental, ASecondBuildWritesNothingAndAChangedTemplateRedrawsOnlyItsPictures) {
  writeBoxTemplate();
  write("common/templates/other.svg", "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"{{w}}\" height=\"{{h}}\"/>\n");
  write("common/a.recipes",
        "picture a.png 10x10 box fill=#fff\n"
        "picture b.png 10x10 other\n"
        "sheet s.plist\n"
        "  frame f.png 8x8 box fill=#000\n");
  write("common/l.layout", "layout l.json\nImage bg image=\"a.png\"\n");
  skin::BuildResult first = build();
  ASSERT_TRUE(first.errors.empty()) << first.errors[0];
  // The two pictures, the sheet and the layout: s.plist and its texture s.png count as one.
  EXPECT_EQ(first.written, 4);
  auto a = stamp(out("a.png")), b = stamp(out("b.png")), sheet = stamp(out("s.png")), layout = stamp(out("l.json"));

  skin::BuildResult second = build();
  EXPECT_EQ(second.written, 0);
  EXPECT_EQ(second.upToDate, 4);
  EXPECT_EQ(stamp(out("a.png")), a);
  EXPECT_EQ(stamp(out("l.json")), layout);

  // Gives the rewritten template a later file time than the outputs, even where the clock of the
  // file system is coarse. The template's text stays the same, so its time is all that changes.
  std::this_thread::sleep_for(std::chrono::milliseconds(20));
  writeBoxTemplate();  // touched: a.png and the sheet use it
  skin::BuildResult third = build();
  EXPECT_EQ(third.written, 2);
  EXPECT_NE(stamp(out("a.png")), a);
  EXPECT_NE(stamp(out("s.png")), sheet);
  EXPECT_EQ(stamp(out("b.png")), b);
  EXPECT_EQ(stamp(out("l.json")), layout);
}

TEST_F(Incremental, AMissingOutputIsBuiltAgain) {
  writeBoxTemplate();
  write("common/a.recipes", "picture a.png 10x10 box fill=#fff\npicture b.png 10x10 box fill=#000\n");
  ASSERT_TRUE(build().errors.empty());
  std::filesystem::remove(out("b.png"));
  // a.png is still there and its sources are untouched, so only b.png counts as written.
  skin::BuildResult again = build();
  EXPECT_EQ(again.written, 1);
  EXPECT_TRUE(std::filesystem::exists(out("b.png")));
}

TEST_F(Incremental, FilesThatNoRecipeBuildsAnyMoreAreRemovedAndOthersKept) {
  writeBoxTemplate();
  write("common/a.recipes", "picture a.png 10x10 box fill=#fff\npicture old/deep/b.png 10x10 box fill=#000\n");
  ASSERT_TRUE(build().errors.empty());
  write("common/a.recipes", "picture a.png 10x10 box fill=#fff\n");
  std::ofstream(out("mine.png")) << "put here by hand";
  std::ofstream(out("old/mine.txt")) << "and here";
  skin::BuildResult again = build();
  ASSERT_TRUE(again.errors.empty()) << again.errors[0];
  // Only b.png counts, since the first build made it and no recipe names it now. Its folder
  // old/deep goes too, being empty, while old stays because of mine.txt.
  EXPECT_EQ(again.removed, 1);
  EXPECT_FALSE(std::filesystem::exists(out("old/deep")));
  EXPECT_TRUE(std::filesystem::exists(out("a.png")));
  EXPECT_TRUE(std::filesystem::exists(out("mine.png")));
  EXPECT_TRUE(std::filesystem::exists(out("old/mine.txt")));
}

TEST_F(Incremental, AFaultThatATemplateShowsOnlyWhenFilledInStopsTheBuildBeforeAnyWrite) {
  writeBoxTemplate();
  write("common/templates/odd.svg", "<!-- params: n -->\n<svg width=\"{{w}}\">{{if n}}<g>{{end}}</svg>\n");
  write("common/a.recipes",
        "picture a.png 10x10 box fill=#fff\npicture b.png 10x10 odd n=0\npicture c.png 10x10 odd n=1\n");
  skin::BuildResult result = build();
  ASSERT_EQ(result.errors.size(), 1u);
  // Compares the start only; what follows "SVG: " is left open.
  EXPECT_EQ(result.errors[0].rfind("common/a.recipes:3: common/templates/odd.svg: SVG: ", 0), 0u) << result.errors[0];
  // a.png has no fault of its own, yet it is not written either: one bad picture holds back the
  // whole build.
  EXPECT_EQ(result.written, 0);
  EXPECT_FALSE(std::filesystem::exists(out("a.png")));
}
