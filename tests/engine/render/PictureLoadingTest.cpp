#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <future>
#include <thread>
#include <vector>

#include "Pictures.h"
#include "engine/base/Log.h"
#include "engine/base/WorkerPool.h"
#include "engine/render/Texture.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrameCache.h"
#include "engine/ui/LayoutReader.h"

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

/// Pictures decoded ahead. A picture's file is removed once its decoding has started, so that a texture found
/// afterwards can only have come from the decoding ahead.
struct Prefetching : PictureLoading {
  ~Prefetching() override { TextureCache::getInstance()->setPrefetchLimits(32u << 20, std::chrono::seconds(10)); }
  void forget(const std::string& path) { std::filesystem::remove(path); }
  /// Asks ahead for a picture of 300 pixels and `waiting` after it, in room for 300 pixels kept `keep`: the first
  /// takes all the room, and `waiting` waits for it with its file read. The first's path.
  std::string fillTheRoomBefore(const std::string& waiting, std::chrono::milliseconds keep) {
    std::string first = pictures.solid("first.png", 20, 15, {1, 2, 3, 255});
    cache->setPrefetchLimits(300 * 4, keep);
    const std::string paths[] = {first, waiting};
    cache->prefetch(paths);
    return first;
  }
  TextureCache* cache = TextureCache::getInstance();
};

TEST_F(Prefetching, AddImageAndPreloadTakeTheDecodingsAheadAndNothingIsCachedTwice) {
  const std::string a = pictures.solid("a.png", 5, 3, {200, 100, 0, 128});
  const std::string b = pictures.solid("b.png", 7, 2, {0, 0, 255, 255});
  const std::string c = pictures.solid("c.png", 2, 2, {0, 255, 0, 255});
  const std::string kept = pictures.solid("kept.png", 3, 3, {9, 9, 9, 255});
  Texture* earlier = cache->addImage(kept);
  const std::string ahead[] = {a, b, a, kept};
  cache->prefetch(ahead);
  EXPECT_EQ(cache->prefetching(), 2u);  // not the one the cache holds, nor the same one twice
  EXPECT_EQ(cache->size(), 1u);         // nothing is added before it is asked for
  forget(a), forget(b);

  Texture* first = cache->addImage(a);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->width(), 5);
  EXPECT_EQ((std::vector<uint8_t>(first->pixels().begin(), first->pixels().begin() + 4)),
            (std::vector<uint8_t>{100, 50, 0, 128}));
  EXPECT_EQ(cache->addImage(a), first);
  cache->prefetch(ahead);  // held or being decoded: nothing starts again
  EXPECT_EQ(cache->prefetching(), 1u);

  const std::string listed[] = {c, b, kept};
  cache->preload(listed);
  EXPECT_EQ(cache->prefetching(), 0u);
  ASSERT_NE(cache->getTextureForKey(b), nullptr);
  EXPECT_EQ(cache->getTextureForKey(b)->height(), 2);
  // The one picture left to decode is decoded on this thread from the bytes preload read, not left to addImage.
  ASSERT_NE(cache->getTextureForKey(c), nullptr);
  EXPECT_EQ(cache->getTextureForKey(c)->width(), 2);
  EXPECT_EQ(cache->addImage(kept), earlier);
  EXPECT_EQ(cache->size(), 4u);
  EXPECT_TRUE(log.empty());
}

TEST_F(Prefetching, DecodingsPastTheBoundWaitTheirTurnAndThoseNotAskedForInTimeAreLetGo) {
  const std::string big = pictures.solid("big.png", 20, 10, {1, 2, 3, 255});
  const std::string small = pictures.solid("small.png", 10, 10, {1, 2, 3, 255});
  const std::string other = pictures.solid("other.png", 10, 10, {1, 2, 3, 255});
  const std::string huge = pictures.solid("huge.png", 40, 10, {1, 2, 3, 255});
  // Room for 300 pixels: the largest goes first, one more fits, the third waits with its file read, and one larger
  // than the room on its own is not decoded ahead.
  cache->setPrefetchLimits(300 * 4, std::chrono::seconds(60));
  const std::string paths[] = {small, big, other, huge};
  cache->prefetch(paths);
  EXPECT_EQ(cache->prefetching(), 3u);
  EXPECT_FALSE(cache->isPrefetching(huge));
  forget(big), forget(small), forget(other), forget(huge);
  EXPECT_EQ(cache->adoptPrefetched(other), nullptr);  // waiting: neither decoded here nor read again
  EXPECT_NE(cache->addImage(big), nullptr);           // its room goes to the one waiting
  EXPECT_NE(cache->addImage(small), nullptr);
  Texture* waited = cache->addImage(other);  // decoded ahead after all, though its file is gone
  ASSERT_NE(waited, nullptr);
  EXPECT_EQ(waited->width(), 10);
  EXPECT_EQ(cache->addImage(huge), nullptr);

  const std::string late = pictures.solid("late.png", 4, 4, {1, 2, 3, 255});
  const std::string again[] = {late};
  cache->setPrefetchLimits(300 * 4, std::chrono::milliseconds(0));
  cache->prefetch(again);
  EXPECT_EQ(cache->prefetching(), 1u);
  forget(late);
  cache->prefetch({});  // any later call lets go of what was not asked for within the time
  EXPECT_EQ(cache->prefetching(), 0u);
  EXPECT_EQ(cache->addImage(late), nullptr);
  EXPECT_TRUE(testing::missing(Missing::Kind::File, late));
}

TEST_F(Prefetching, ADecodingLetGoWhileItRunsStaysCountedAgainstTheBoundUntilItIsDone) {
  WorkerPool& pool = WorkerPool::shared();
  if (pool.threads() == 0) GTEST_SKIP() << "no worker threads: decodings run at once";
  const std::string first = pictures.solid("first.png", 20, 10, {1, 2, 3, 255});
  const std::string second = pictures.solid("second.png", 20, 10, {1, 2, 3, 255});
  cache->setPrefetchLimits(300 * 4, std::chrono::milliseconds(0));
  // Every worker is kept busy, so the first decoding waits behind them.
  std::promise<void> release;
  std::shared_future<void> released = release.get_future().share();
  std::vector<std::future<void>> busy;
  for (unsigned i = 0; i < pool.threads(); ++i) busy.push_back(pool.submit([released] { released.wait(); }));
  const std::string one[] = {first}, two[] = {second};
  cache->prefetch(one);
  EXPECT_EQ(cache->prefetching(), 1u);
  cache->trimUnusedTextures(0);  // the trim lets go of it too, being too old
  EXPECT_EQ(cache->prefetching(), 0u);
  cache->setPrefetchLimits(300 * 4, std::chrono::seconds(60));
  cache->prefetch(two);  // the first still holds its room: the second waits for it
  EXPECT_TRUE(cache->isPrefetching(second));
  forget(second);
  release.set_value();
  for (auto& job : busy) job.wait();
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  Texture* texture = nullptr;
  while (!(texture = cache->adoptPrefetched(second)) && std::chrono::steady_clock::now() < until) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  // Once the first is done, its room goes to the second, decoded ahead from the bytes read when it was asked for.
  ASSERT_NE(texture, nullptr);
  EXPECT_EQ(texture->width(), 20);
}

TEST_F(Prefetching, AdoptingTakesOnlyAFinishedDecodingAndNeverWaitsNorReadsTheFile) {
  WorkerPool& pool = WorkerPool::shared();
  if (pool.threads() == 0) GTEST_SKIP() << "no worker threads: decodings run at once";
  const std::string ahead = pictures.solid("ahead.png", 6, 4, {1, 2, 3, 255});
  const std::string other = pictures.solid("other.png", 6, 4, {1, 2, 3, 255});
  std::promise<void> release;
  std::shared_future<void> released = release.get_future().share();
  std::vector<std::future<void>> busy;
  for (unsigned i = 0; i < pool.threads(); ++i) busy.push_back(pool.submit([released] { released.wait(); }));
  const std::string one[] = {ahead};
  cache->prefetch(one);
  forget(ahead);
  EXPECT_EQ(cache->adoptPrefetched(ahead), nullptr);  // still waiting behind the busy workers
  EXPECT_TRUE(cache->isPrefetching(ahead));
  EXPECT_EQ(cache->adoptPrefetched(other), nullptr);  // never decoded ahead: not read here either
  EXPECT_EQ(cache->size(), 0u);
  release.set_value();
  for (auto& job : busy) job.wait();
  Texture* adopted = nullptr;
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (!(adopted = cache->adoptPrefetched(ahead)) && std::chrono::steady_clock::now() < until) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ASSERT_NE(adopted, nullptr);
  EXPECT_EQ(adopted->width(), 6);
  EXPECT_EQ(cache->getTextureForKey(ahead), adopted);
  EXPECT_EQ(cache->adoptPrefetched(ahead), adopted);
  EXPECT_FALSE(cache->isPrefetching(ahead));
  EXPECT_EQ(cache->getTextureForKey(other), nullptr);
}

TEST_F(Prefetching, AHeaderClaimingAHugeSizeIsPastTheBoundNotWrappedToNothing) {
  // 2^31 x 2^31 pixels: four bytes each would wrap to 0 in 64 bits.
  std::string header("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR\x80\0\0\0\x80\0\0\0", 24);
  const std::string huge = pictures.file("huge.png", header + std::string(64, '\0'));
  const std::string paths[] = {huge};
  cache->prefetch(paths);
  EXPECT_EQ(cache->prefetching(), 0u);
}

// The files of the pictures waiting for room are held to the bound too: past it, a picture is left to be decoded when
// it is asked for.
TEST_F(Prefetching, FilesWaitingForRoomAreHeldToTheBoundToo) {
  // Room for 300 pixels, which the first takes; the others wait with their files, of noise that hardly compresses.
  cache->setPrefetchLimits(300 * 4, std::chrono::seconds(60));
  std::vector<std::string> paths{pictures.solid("first.png", 20, 15, {1, 2, 3, 255})};
  std::size_t files = 0, held = 0;
  for (uint32_t i = 0; i < 6; ++i) {
    paths.push_back(pictures.png("noise" + std::to_string(i) + ".png", 10, 10, [i](int x, int y) {
      const uint32_t h =
          (static_cast<uint32_t>(x) * 73856093u ^ static_cast<uint32_t>(y) * 19349663u ^ i) * 2654435761u;
      return Color4B{static_cast<uint8_t>(h >> 8), static_cast<uint8_t>(h >> 16), static_cast<uint8_t>(h >> 24), 255};
    }));
    files += std::filesystem::file_size(paths.back());
    if (files <= 300 * 4) ++held;
  }
  ASSERT_LT(held, 6u) << "the files fit the bound: nothing shows";
  cache->prefetch(paths);
  EXPECT_EQ(cache->prefetching(), 1 + held);
  for (std::size_t i = 1; i < paths.size(); ++i) EXPECT_EQ(cache->isPrefetching(paths[i]), i <= held) << i;
  for (const std::string& path : paths) EXPECT_NE(cache->addImage(path), nullptr) << path;
  EXPECT_EQ(cache->prefetching(), 0u);
  EXPECT_TRUE(log.empty());
}

// A decoding that waited long for room is kept its whole time from the start of its decoding, not let go soon after.
TEST_F(Prefetching, ADecodingThatStartsAfterAWaitIsKeptItsWholeTimeFromThen) {
  const std::string second = pictures.solid("second.png", 10, 10, {1, 2, 3, 255});
  const std::string first = fillTheRoomBefore(second, std::chrono::milliseconds(1500));
  forget(second);
  std::this_thread::sleep_for(std::chrono::milliseconds(1000));
  EXPECT_NE(cache->addImage(first), nullptr);  // its room goes to the second, which starts now
  std::this_thread::sleep_for(std::chrono::milliseconds(700));
  cache->prefetch({});  // lets go of what is too old
  EXPECT_TRUE(cache->isPrefetching(second));
  Texture* texture = cache->addImage(second);
  ASSERT_NE(texture, nullptr);
  EXPECT_EQ(texture->width(), 10);
}

// A preload takes a picture still waiting for room from the file read when it was asked for, beside the others.
TEST_F(Prefetching, APreloadDecodesAPictureStillWaitingForRoomFromItsFileReadThen) {
  const std::string waiting = pictures.solid("waiting.png", 10, 10, {200, 100, 50, 128});
  const std::string first = fillTheRoomBefore(waiting, std::chrono::seconds(60));
  ASSERT_TRUE(cache->isPrefetching(waiting));
  forget(first), forget(waiting);
  const std::string listed[] = {waiting, first};
  cache->preload(listed);
  EXPECT_EQ(cache->prefetching(), 0u);
  Texture* texture = cache->getTextureForKey(waiting);
  ASSERT_NE(texture, nullptr);
  std::vector<uint8_t> premultiplied;
  for (int i = 0; i < 10 * 10; ++i) premultiplied.insert(premultiplied.end(), {100, 50, 25, 128});
  EXPECT_EQ(texture->pixels(), premultiplied);
  ASSERT_NE(cache->getTextureForKey(first), nullptr);
  EXPECT_EQ(cache->getTextureForKey(first)->width(), 20);
  EXPECT_TRUE(log.empty());
}

TEST_F(Prefetching, DroppingUnusedTexturesLeavesDecodingsAheadAlone) {
  const std::string a = pictures.solid("a.png", 4, 4, {1, 2, 3, 255});
  const std::string paths[] = {a};
  cache->prefetch(paths);
  forget(a);
  cache->removeUnusedTextures();
  cache->trimUnusedTextures(0);
  EXPECT_EQ(cache->prefetching(), 1u);
  EXPECT_NE(cache->addImage(a), nullptr);
}

TEST_F(Prefetching, PicturesThatFailAheadFailAsBeforeWhenAskedFor) {
  pictures.solid("whole.png", 8, 8, {0, 0, 255, 255});
  const std::string broken = pictures.file("broken.png", pictures.read("whole.png").substr(0, 40));
  const std::string text = pictures.file("text.png", "not a picture at all");
  const std::string absent = pictures.path("absent.png");
  const std::string paths[] = {broken, text, absent};
  cache->prefetch(paths);
  EXPECT_EQ(cache->prefetching(), 2u);
  EXPECT_TRUE(log.empty());
  EXPECT_TRUE(Missing::entries().empty());
  for (const std::string& path : paths) {
    EXPECT_EQ(cache->addImage(path), nullptr);
    EXPECT_EQ(cache->addImage(path), nullptr);
  }
  EXPECT_EQ(cache->prefetching(), 0u);
  ASSERT_EQ(log.size(), 3u);  // one line each, the missing file's too
  EXPECT_NE(log[0].find("broken.png: broken picture"), std::string::npos) << log[0];
  EXPECT_NE(log[1].find("text.png: not a PNG or JPEG"), std::string::npos) << log[1];
  EXPECT_TRUE(testing::missing(Missing::Kind::File, absent));
  EXPECT_EQ(Missing::entries().size(), 1u);
  EXPECT_EQ(cache->size(), 0u);
}

TEST_F(Prefetching, ALayoutsPicturesAndASheetsPictureDecodedAheadAreWhatBuildingThemTakes) {
  const std::string shown = pictures.solid("shown.png", 6, 4, {1, 2, 3, 255});
  const std::string button = pictures.solid("button.png", 3, 5, {1, 2, 3, 255});
  const std::string sheetPicture = pictures.solid("sheet.png", 8, 8, {1, 2, 3, 255});
  const std::string sheet = pictures.file("sheet.json", R"({"texture": "sheet.png", "frames": {"cell": {"x": 0, "y": 0,
      "w": 4, "h": 4}}})");
  const std::string layout = pictures.file("layout.json", R"({"layout": 1, "size": [100, 100], "root": {"type":
      "Panel", "w": 100, "h": 100, "children": [{"type": "Image", "image": ")" +
                                                              shown + R"("}, {"type": "Button",
      "normal": ")" + button + R"("}]}})");
  LayoutReader::prefetchPictures(layout);
  const std::string sheets[] = {sheet};
  EXPECT_EQ(SpriteFrameCache::getInstance()->prefetchSheets(sheets), std::vector<std::string>{sheetPicture})
      << "the picture the sheet names";
  EXPECT_EQ(cache->prefetching(), 3u);
  EXPECT_EQ(cache->size(), 0u);
  forget(shown), forget(button), forget(sheetPicture);

  RefPtr<Widget> root(LayoutReader::widgetFromFile(layout));
  ASSERT_NE(root.get(), nullptr);
  ASSERT_TRUE(SpriteFrameCache::getInstance()->addSpriteFramesWithFile(sheet));
  EXPECT_EQ(cache->prefetching(), 0u);
  ASSERT_NE(cache->getTextureForKey(shown), nullptr);
  EXPECT_EQ(cache->getTextureForKey(shown)->width(), 6);
  ASSERT_NE(cache->getTextureForKey(button), nullptr);
  EXPECT_EQ(cache->getTextureForKey(button)->height(), 5);
  ASSERT_NE(SpriteFrameCache::getInstance()->findSpriteFrame("cell"), nullptr);
  EXPECT_TRUE(log.empty());
  SpriteFrameCache::getInstance()->removeSpriteFramesFromFile(sheet);
}

}  // namespace
}  // namespace engine
