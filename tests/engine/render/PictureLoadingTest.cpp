#include <gtest/gtest.h>

#include "Pictures.h"
#include "engine/base/Log.h"
#include "engine/render/Texture.h"
#include "engine/scene/Sprite.h"

namespace engine {
namespace {

using testing::Pictures;

struct PictureLoading : ::testing::Test {
  PictureLoading() {
    setLogSink([this](std::string_view line) { log.emplace_back(line); });
  }
  ~PictureLoading() override { setLogSink({}); }
  Pictures pictures;
  std::vector<std::string> log;
};

TEST_F(PictureLoading, RecognisesPicturesByContentNotByName) {
  const std::string png = pictures.solid("real.png", 4, 3, {255, 0, 0, 255});
  const std::string disguised = pictures.file("face.pvr.ccz", pictures.read("real.png"));
  Texture* texture = TextureCache::getInstance()->addImage(disguised);
  ASSERT_NE(texture, nullptr);
  EXPECT_EQ(texture->width(), 4);
  EXPECT_EQ(texture->height(), 3);
  EXPECT_EQ(TextureCache::getInstance()->addImage(disguised), texture);
}

TEST_F(PictureLoading, BadPicturesGiveNullAndOneLogLineEach) {
  pictures.solid("whole.png", 16, 16, {0, 0, 255, 255});
  const std::string whole = pictures.read("whole.png");
  struct Case {
    const char* name;
    std::string bytes;
    const char* logged;
  } cases[] = {
      {"truncated.png", whole.substr(0, whole.size() / 2), "broken picture"},
      {"header-only.png", whole.substr(0, 8), "broken picture"},
      {"enciphered.png", "vandu" + whole, "enciphered picture format not supported"},
      {"text.png", "not a picture at all", "not a PNG or JPEG"},
      {"empty.png", "", "not a PNG or JPEG"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    log.clear();
    const std::string path = pictures.file(c.name, c.bytes);
    EXPECT_EQ(TextureCache::getInstance()->addImage(path), nullptr);
    EXPECT_EQ(TextureCache::getInstance()->addImage(path), nullptr);
    ASSERT_EQ(log.size(), 1u);
    EXPECT_NE(log[0].find(c.logged), std::string::npos) << log[0];
    EXPECT_EQ(Sprite::create(path), nullptr);
  }
}

TEST_F(PictureLoading, MissingPictureIsRecordedOnce) {
  const std::string path = pictures.path("nowhere.png");
  EXPECT_EQ(Sprite::create(path), nullptr);
  EXPECT_EQ(Sprite::create(path), nullptr);
  EXPECT_TRUE(testing::missing(Missing::Kind::File, path));
  EXPECT_EQ(Missing::entries().size(), 1u);
}

TEST_F(PictureLoading, UnusedTexturesGoWhileThoseInUseStay) {
  auto* cache = TextureCache::getInstance();
  RefPtr<Sprite> shown = Sprite::create(pictures.solid("shown.png", 2, 2, {1, 2, 3, 255}));
  cache->addImage(pictures.solid("idle.png", 2, 2, {1, 2, 3, 255}));
  AutoreleasePool::drain();
  cache->removeUnusedTextures();
  EXPECT_NE(cache->getTextureForKey(pictures.path("shown.png")), nullptr);
  EXPECT_EQ(cache->getTextureForKey(pictures.path("idle.png")), nullptr);
  cache->removeTextureForKey(pictures.path("shown.png"));
  EXPECT_EQ(cache->getTextureForKey(pictures.path("shown.png")), nullptr);
  EXPECT_EQ(shown->getTexture()->width(), 2);
}

TEST_F(PictureLoading, TrimmingKeepsTheLatestDrawnUnusedTexturesWithinTheBound) {
  auto* cache = TextureCache::getInstance();
  const char* names[] = {"old.png", "later.png", "latest.png"};
  for (int i = 0; i < 3; ++i) {
    cache->addImage(pictures.solid(names[i], 4, 4, {1, 2, 3, 255}))->setLastDrawn(10 + i);  // 64 bytes each
  }
  RefPtr<Sprite> shown = Sprite::create(pictures.solid("shown.png", 16, 16, {1, 2, 3, 255}));
  AutoreleasePool::drain();
  cache->trimUnusedTextures(130);
  EXPECT_EQ(cache->getTextureForKey(pictures.path("old.png")), nullptr);
  EXPECT_NE(cache->getTextureForKey(pictures.path("later.png")), nullptr);
  EXPECT_NE(cache->getTextureForKey(pictures.path("latest.png")), nullptr);
  EXPECT_NE(cache->getTextureForKey(pictures.path("shown.png")), nullptr);  // in use, whatever its size
  cache->trimUnusedTextures(64);
  EXPECT_EQ(cache->getTextureForKey(pictures.path("later.png")), nullptr);
  EXPECT_NE(cache->getTextureForKey(pictures.path("latest.png")), nullptr);
}

TEST_F(PictureLoading, AColourKeyedPictureLoadsItsKeyedPixelsClear) {
  // 2x1 RGB with a tRNS chunk naming magenta clear: a magenta pixel, then a red one.
  constexpr char kKeyed[] =
      "\x89PNG\r\n\x1a\n\x00\x00\x00\x0dIHDR\x00\x00\x00\x02\x00\x00\x00\x01\x08\x02\x00\x00\x00\x7b\x40\xe8"
      "\xdd\x00\x00\x00\x06tRNS\x00\xff\x00\x00\x00\xff\x89\xc0\x2f\x90\x00\x00\x00\x0fIDAT\x78\x9c\x63\xf8"
      "\xcf\xf0\xff\x3f\x03\x03\x00\x0c\xfa\x02\xfe\xd3\xc2\xca\xfb\x00\x00\x00\x00IEND\xae\x42\x60\x82";
  const std::optional<Image> image = decodeImage(std::string_view(kKeyed, sizeof kKeyed - 1), "keyed.png");
  ASSERT_TRUE(image);
  ASSERT_EQ(image->rgba.size(), 8u);
  EXPECT_EQ(image->rgba[3], 0);
  EXPECT_EQ((std::vector<uint8_t>(image->rgba.begin() + 4, image->rgba.end())), (std::vector<uint8_t>{255, 0, 0, 255}));
}

TEST_F(PictureLoading, PixelsArePremultipliedOnLoad) {
  Texture* texture = TextureCache::getInstance()->addImage(pictures.solid("half.png", 1, 1, {200, 100, 0, 128}));
  ASSERT_NE(texture, nullptr);
  const auto& p = texture->pixels();
  EXPECT_EQ(p[0], 100);
  EXPECT_EQ(p[1], 50);
  EXPECT_EQ(p[3], 128);
}

TEST_F(PictureLoading, TexturesLetGoOfTheirPixelsAtTheUploadAndAreWrittenInMemoryOnlyBefore) {
  const uint8_t red[4] = {255, 0, 0, 255};
  RefPtr<Texture> plain = Texture::createFromPixels(1, 1, {0, 0, 0, 0});
  RefPtr<Texture> writable = Texture::createFromPixels(2, 1, {0, 0, 0, 0, 0, 0, 0, 0});
  writable->setWritable();
  writable->writePixels(1, 0, 1, 1, red);
  EXPECT_EQ(writable->pixels(), (std::vector<uint8_t>{0, 0, 0, 0, 255, 0, 0, 255}));
  for (Texture* texture : {plain.get(), writable.get()}) texture->uploaded();
  EXPECT_TRUE(plain->pixels().empty());
  EXPECT_TRUE(writable->pixels().empty());
  plain->writePixels(0, 0, 1, 1, red);  // nothing to write into: refused, not written past the end
  EXPECT_TRUE(plain->pixels().empty());
  ASSERT_EQ(log.size(), 1u);
}

TEST_F(PictureLoading, PreloadedPicturesAreTheOnesAddImageGivesOneTextureAPath) {
  auto* cache = TextureCache::getInstance();
  std::vector<std::string> paths;
  for (int i = 0; i < 7; ++i) {
    paths.push_back(pictures.solid("p" + std::to_string(i) + ".png", 3 + i * 5, 2 + i, {200, 100, 0, 128}));
  }
  Texture* earlier = cache->addImage(paths[2]);
  paths.push_back(paths[4]);
  cache->preload(paths);
  EXPECT_EQ(cache->size(), 7u);
  EXPECT_EQ(cache->addImage(paths[2]), earlier);
  for (int i = 0; i < 7; ++i) {
    SCOPED_TRACE(paths[i]);
    Texture* texture = cache->getTextureForKey(paths[i]);
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(cache->addImage(paths[i]), texture);
    EXPECT_EQ(texture->width(), 3 + i * 5);
    EXPECT_EQ(texture->height(), 2 + i);
    EXPECT_EQ(texture->path(), paths[i]);
    EXPECT_EQ((std::vector<uint8_t>(texture->pixels().begin(), texture->pixels().begin() + 4)),
              (std::vector<uint8_t>{100, 50, 0, 128}));  // premultiplied as addImage does
  }
  EXPECT_EQ(cache->size(), 7u);
  EXPECT_TRUE(log.empty());
}

TEST_F(PictureLoading, PicturesThatFailInAPreloadFailAsBeforeWhenAskedFor) {
  auto* cache = TextureCache::getInstance();
  const std::string whole = pictures.solid("whole.png", 8, 8, {0, 0, 255, 255});
  const std::string broken = pictures.file("broken.png", pictures.read("whole.png").substr(0, 40));
  const std::string absent = pictures.path("absent.png");
  const std::string paths[] = {broken, whole, absent, pictures.solid("other.png", 4, 4, {0, 255, 0, 255})};
  cache->preload(paths);
  EXPECT_TRUE(log.empty());
  EXPECT_TRUE(Missing::entries().empty());
  EXPECT_EQ(cache->size(), 2u);
  EXPECT_EQ(cache->addImage(broken), nullptr);
  EXPECT_EQ(cache->addImage(absent), nullptr);
  cache->preload(paths);  // those that failed once are not read again
  EXPECT_EQ(cache->addImage(broken), nullptr);
  ASSERT_EQ(log.size(), 2u);
  EXPECT_NE(log[0].find("broken.png: broken picture"), std::string::npos) << log[0];
  EXPECT_TRUE(testing::missing(Missing::Kind::File, absent));
  EXPECT_EQ(Missing::entries().size(), 1u);
}

}  // namespace
}  // namespace engine
