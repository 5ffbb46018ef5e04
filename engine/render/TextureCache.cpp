#include "engine/render/TextureCache.h"

#include <algorithm>
#include <cmath>
#include <condition_variable>
#include <iterator>
#include <limits>
#include <mutex>
#include <optional>
#include <vector>

#include "engine/base/FrameBudget.h"
#include "engine/base/Missing.h"
#include "engine/base/WorkerPool.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/Image.h"
#include "engine/render/RenderDevice.h"

namespace engine {

TextureCache* TextureCache::getInstance() {
  static TextureCache cache;
  return &cache;
}

Texture* TextureCache::addImage(std::string_view path) {
  if (auto it = textures_.find(path); it != textures_.end()) return it->second.get();
  // A picture that failed once fails again; it is logged the first time only.
  if (failed_.contains(path)) return nullptr;
  if (!prefetched_.empty()) {
    auto image = takePrefetched(path);
    dropStalePrefetches();
    if (image) return adopt(path, image->width, image->height, std::move(image->rgba));
  }
  auto bytes = FileUtils::shared().read(path);
  if (!bytes) {
    failed_.emplace(path);
    Missing::record(Missing::Kind::File, path);
    return nullptr;
  }
  auto image = decodeImage(*bytes, path, Alpha::Premultiplied);
  if (!image) {
    failed_.emplace(path);
    return nullptr;
  }
  return adopt(path, image->width, image->height, std::move(image->rgba));
}

namespace {

/// Roughly what decoding the picture costs: its pixels when the header gives them, else its size in the file.
std::size_t decodingCost(std::string_view bytes) {
  if (bytes.size() >= 24 && bytes.starts_with("\x89PNG\r\n\x1a\n")) {
    auto number = [&](std::size_t at) {
      std::size_t value = 0;
      for (std::size_t i = at; i < at + 4; ++i) value = value << 8 | static_cast<uint8_t>(bytes[i]);
      return value;
    };
    // A header may claim any size: the product saturates rather than wraps.
    const std::size_t width = number(16), height = number(20);
    if (width != 0 && height > std::numeric_limits<std::size_t>::max() / width) {
      return std::numeric_limits<std::size_t>::max();
    }
    return width * height;
  }
  // A guess until the picture is decoded, when its own size is counted instead.
  return bytes.size() * 8;
}

/// Pixels of the pictures being decoded at once, past the first: 24 MB once decoded.
constexpr std::size_t kPixelsDecodedAhead = 6u << 20;

/// Decodes on a worker; a picture that cannot be decoded, or that memory cannot hold, gives nothing. Nothing
/// escapes it, so a worker always hands its picture back.
std::optional<Image> decodePremultiplied(std::string_view bytes) noexcept {
  std::optional<Image> image;
  try {
    image = tryDecodeImage(bytes, Alpha::Premultiplied);
  } catch (...) {
    image.reset();
  }
  return image;
}

/// Pictures decoded by the workers, handed back in the order they are finished. Its room is taken up front, so that
/// handing a picture back cannot fail and leave this thread waiting for it.
class Finished {
 public:
  explicit Finished(std::size_t count) : images_(count) { order_.reserve(count); }
  void add(std::size_t index, std::optional<Image> image) noexcept {
    {
      std::lock_guard guard(lock_);
      images_[index] = std::move(image);
      order_.push_back(index);
    }
    ready_.notify_one();
  }
  std::pair<std::size_t, std::optional<Image>> next() {
    std::unique_lock guard(lock_);
    ready_.wait(guard, [this] { return taken_ < order_.size(); });
    const std::size_t index = order_[taken_++];
    return {index, std::move(images_[index])};
  }

 private:
  std::mutex lock_;
  std::condition_variable ready_;
  std::vector<std::optional<Image>> images_;
  std::vector<std::size_t> order_;
  std::size_t taken_ = 0;
};

}  // namespace

void TextureCache::preload(std::span<const std::string> paths) {
  std::vector<Wanted> wanted;
  std::vector<std::string_view> decodedAhead;
  std::set<std::string_view> seen;
  dropStalePrefetches();
  for (const std::string& path : paths) {
    if (path.empty() || textures_.contains(path) || failed_.contains(path) || !seen.insert(path).second) continue;
    if (auto it = prefetched_.find(path); it != prefetched_.end()) {
      if (!it->second.file) {
        decodedAhead.push_back(path);
        continue;
      }
      // Still waiting for room: decoded beside the others, from the bytes read then.
      std::string bytes = takeFile(it->second);
      prefetched_.erase(it);
      const std::size_t cost = decodingCost(bytes);
      wanted.push_back({path, std::move(bytes), cost});
      continue;
    }
    // The files are read here, as every resource is read on this thread; only decoding goes to the workers.
    auto bytes = FileUtils::shared().read(path);
    if (!bytes) continue;
    const std::size_t cost = decodingCost(*bytes);
    wanted.push_back({path, std::move(bytes), cost});
  }
  // One picture gains nothing from a worker: it is decoded here, from the bytes read above; if it gives nothing,
  // addImage reports it when it is asked for.
  if (wanted.size() >= 2) {
    decodeSideBySide(wanted);
  } else if (wanted.size() == 1) {
    if (auto image = decodePremultiplied(*wanted.front().bytes)) {
      adopt(wanted.front().path, image->width, image->height, std::move(image->rgba));
    }
  }
  // Those decoded ahead have been on the workers the longest; what failed among them is left for addImage.
  for (std::string_view path : decodedAhead) {
    if (auto image = takePrefetched(path)) adopt(path, image->width, image->height, std::move(image->rgba));
  }
}

void TextureCache::decodeSideBySide(std::vector<Wanted>& wanted) {
  // The largest first, so that the longest decoding starts at once and the others are done beside it.
  std::stable_sort(wanted.begin(), wanted.end(), [](const Wanted& a, const Wanted& b) { return a.cost > b.cost; });
  prepareDecoders();
  WorkerPool& pool = WorkerPool::shared();
  // Only a few pictures, and a bounded number of their pixels, are decoded ahead of those being added, so that
  // decoded pixels do not pile up in memory while this thread copies the earlier ones to the GPU.
  const std::size_t ahead = pool.threads() + 2;
  auto finished = std::make_shared<Finished>(wanted.size());
  std::size_t next = 0, decoding = 0, pixelsDecoding = 0;
  const auto room = [&] {
    return next < wanted.size() &&
           (decoding == 0 || (decoding < ahead && pixelsDecoding + wanted[next].cost <= kPixelsDecodedAhead));
  };
  const auto decodeNext = [&] {
    // A picture that gives nothing is left for addImage, which reports it.
    pool.submit([finished, index = next, bytes = std::move(*wanted[next].bytes)] {
      finished->add(index, decodePremultiplied(bytes));
    });
    pixelsDecoding += wanted[next].cost;
    ++next, ++decoding;
  };
  while (room()) decodeNext();
  while (decoding > 0) {
    auto [index, image] = finished->next();
    --decoding, pixelsDecoding -= wanted[index].cost;
    while (room()) decodeNext();
    // Copied to the GPU at once while the workers still decode, which this thread would otherwise wait for; the
    // last one done waits for the frame that draws it, or for a frame after.
    if (image) adopt(wanted[index].path, image->width, image->height, std::move(image->rgba), decoding > 0);
  }
}

void TextureCache::prefetch(std::span<const std::string> paths) {
  dropStalePrefetches();
  std::vector<Wanted> wanted;
  // Each time a path is asked for is a claim on its decoding, given up by `letGoOfPrefetches`.
  std::map<std::string_view, std::size_t> asked;
  for (const std::string& path : paths) {
    if (path.empty() || textures_.contains(path) || failed_.contains(path)) continue;
    if (auto it = prefetched_.find(path); it != prefetched_.end()) {
      ++it->second.claims;
      continue;
    }
    if (++asked[path] > 1) continue;
    auto bytes = FileUtils::shared().read(path);
    if (!bytes) continue;
    const std::size_t cost = decodingCost(*bytes);
    wanted.push_back({path, std::move(bytes), cost});
  }
  std::stable_sort(wanted.begin(), wanted.end(), [](const Wanted& a, const Wanted& b) { return a.cost > b.cost; });
  if (!wanted.empty()) prepareDecoders();
  const auto now = std::chrono::steady_clock::now();
  for (Wanted& picture : wanted) {
    // Four bytes a pixel once decoded; a picture larger than the bound on its own is decoded when it is asked for.
    constexpr std::size_t kMost = std::numeric_limits<std::size_t>::max();
    const std::size_t bytes = picture.cost > kMost / 4 ? kMost : picture.cost * 4;
    if (bytes > maxPrefetchedBytes_) continue;
    Prefetched entry{{}, std::nullopt, std::nullopt, bytes, now, asked[picture.path]};
    if (waiting_.empty() && roomFor(bytes)) {
      startDecoding(entry, std::move(*picture.bytes));
    } else {
      // The decoded pixels wait in memory until the picture is asked for; past the bound, the file waits instead,
      // and past the bound on the files too, the picture is decoded when it is asked for.
      const std::size_t fileBytes = picture.bytes->size();
      if (fileBytes > maxPrefetchedBytes_ - std::min(waitingFileBytes_, maxPrefetchedBytes_)) continue;
      waitingFileBytes_ += fileBytes;
      entry.file = std::move(picture.bytes);
      waiting_.emplace_back(picture.path);
    }
    prefetched_.emplace(std::string(picture.path), std::move(entry));
  }
  startWaiting();
}

bool TextureCache::roomFor(std::size_t bytes) const {
  return prefetchedBytes_ <= maxPrefetchedBytes_ && bytes <= maxPrefetchedBytes_ - prefetchedBytes_;
}

void TextureCache::startDecoding(Prefetched& entry, std::string file) {
  entry.image = WorkerPool::shared().submit([bytes = std::move(file)] { return decodePremultiplied(bytes); });
  entry.started = std::chrono::steady_clock::now();
  prefetchedBytes_ += entry.bytes;
}

std::string TextureCache::takeFile(Prefetched& entry) {
  std::string file = std::move(*entry.file);
  entry.file.reset();
  waitingFileBytes_ -= file.size();
  return file;
}

void TextureCache::letGo(Prefetched entry) {
  if (entry.image.valid()) {
    lettingGo_.push_back(std::move(entry));
  } else if (entry.file) {
    takeFile(entry);
  } else {
    prefetchedBytes_ -= entry.bytes;
  }
}

void TextureCache::letGoOfPrefetches(std::span<const std::string> paths) {
  for (const std::string& path : paths) {
    auto it = prefetched_.find(path);
    if (it == prefetched_.end() || --it->second.claims > 0) continue;
    letGo(std::move(it->second));
    prefetched_.erase(it);
  }
  dropStalePrefetches();
}

void TextureCache::startWaiting() {
  std::size_t started = 0;
  for (; started < waiting_.size(); ++started) {
    auto it = prefetched_.find(waiting_[started]);
    if (it == prefetched_.end() || !it->second.file) continue;
    Prefetched& entry = it->second;
    if (!roomFor(entry.bytes)) break;
    startDecoding(entry, takeFile(entry));
  }
  waiting_.erase(waiting_.begin(), waiting_.begin() + static_cast<std::ptrdiff_t>(started));
}

void TextureCache::setPrefetchLimits(std::size_t maxBytes, std::chrono::milliseconds keep) {
  maxPrefetchedBytes_ = maxBytes;
  keepPrefetched_ = keep;
}

std::optional<Image> TextureCache::takePrefetched(std::string_view path) {
  auto it = prefetched_.find(path);
  if (it == prefetched_.end()) return std::nullopt;
  Prefetched entry = std::move(it->second);
  prefetched_.erase(it);
  if (entry.file) return decodePremultiplied(takeFile(entry));
  prefetchedBytes_ -= entry.bytes;
  startWaiting();
  if (!entry.image.valid()) return std::move(entry.decoded);
  try {
    return entry.image.get();
  } catch (...) {
    return std::nullopt;
  }
}

namespace {

bool done(const std::future<std::optional<Image>>& image) {
  return image.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

}  // namespace

Texture* TextureCache::adoptPrefetched(std::string_view path, bool toGpu) {
  if (auto it = textures_.find(path); it != textures_.end()) return it->second.get();
  auto it = prefetched_.find(path);
  if (it == prefetched_.end() || (it->second.image.valid() && !done(it->second.image))) return nullptr;
  if (it->second.file) {
    // Waiting for room, which may have come free since: never decoded here.
    dropStalePrefetches();
    return nullptr;
  }
  auto image = takePrefetched(path);
  // One that failed is left to `addImage`, which reports it.
  return image ? adopt(path, image->width, image->height, std::move(image->rgba), toGpu) : nullptr;
}

void TextureCache::dropStalePrefetches() {
  // Those let go earlier leave the count once their workers are done with them.
  std::erase_if(lettingGo_, [&](const Prefetched& entry) {
    if (!done(entry.image)) return false;
    prefetchedBytes_ -= entry.bytes;
    return true;
  });
  if (prefetched_.empty()) return;
  const auto now = std::chrono::steady_clock::now();
  for (auto it = prefetched_.begin(); it != prefetched_.end();) {
    Prefetched& entry = it->second;
    if (entry.image.valid() && done(entry.image)) {
      try {
        entry.decoded = entry.image.get();
      } catch (...) {
        entry.decoded.reset();
      }
      const std::size_t bytes = entry.decoded ? entry.decoded->rgba.size() : 0;
      prefetchedBytes_ = prefetchedBytes_ - entry.bytes + bytes;
      entry.bytes = bytes;
    }
    if (now - entry.started < keepPrefetched_) {
      ++it;
      continue;
    }
    letGo(std::move(entry));
    it = prefetched_.erase(it);
  }
  startWaiting();
}

Texture* TextureCache::adopt(std::string_view path, int width, int height, std::vector<uint8_t> premultiplied,
                             bool copyNow) {
  Texture* texture = Texture::createFromPremultiplied(width, height, std::move(premultiplied), std::string(path));
  textures_.emplace(std::string(path), texture);
  if (RenderDevice* device = RenderDevice::current()) {
    if (copyNow) {
      device->upload(*texture);
    } else {
      addedUncopied_.emplace_back(path);
    }
  }
  return texture;
}

void TextureCache::copySomeToGpu(std::chrono::steady_clock::time_point until) {
  std::size_t looked = 0;
  bool begun = false;
  for (; looked < dueForCopy_.size(); ++looked) {
    auto it = textures_.find(dueForCopy_[looked]);
    // Dropped, drawn since, or begun by whoever adopted it (`adoptPrefetched`): not this one's to copy.
    if (it == textures_.end() || (it->second->deviceHandle() && !(looked == 0 && dueBegun_))) continue;
    Band band = Band::Copied;
    while (band == Band::Copied) band = copyBand(*it->second, until);
    if (band == Band::Waits) {
      begun = it->second->deviceHandle() != 0;
      break;
    }
  }
  dueBegun_ = begun;
  dueForCopy_.erase(dueForCopy_.begin(), dueForCopy_.begin() + static_cast<std::ptrdiff_t>(looked));
  std::ranges::move(addedUncopied_, std::back_inserter(dueForCopy_));
  addedUncopied_.clear();
}

namespace {

/// The share of the latest band's cost in what the next is expected to cost.
constexpr double kLatestBandWeight = 0.25;

void learn(double& expected, double measured) { expected += kLatestBandWeight * (std::max(0.0, measured) - expected); }

}  // namespace

TextureCache::Band TextureCache::copyBand(Texture& texture, std::chrono::steady_clock::time_point until) {
  using Clock = std::chrono::steady_clock;
  RenderDevice* device = RenderDevice::current();
  const bool making = !texture.deviceHandle();
  if (!device || texture.isTarget() || (!making && !texture.partlyOnGpu()) || texture.pixels().empty() ||
      texture.width() <= 0 || texture.height() <= 0) {
    return Band::Done;
  }
  const std::size_t rowBytes = static_cast<std::size_t>(texture.width()) * 4;
  const int rows = static_cast<int>(std::max<std::size_t>(1, kBandBytes / rowBytes));
  const int from = making ? 0 : texture.rowsOnGpu();
  const bool last = from + rows >= texture.height();
  const auto band = static_cast<double>(static_cast<std::size_t>(std::min(rows, texture.height() - from)) * rowBytes);
  const auto whole = static_cast<double>(texture.bytes());
  const double expected =
      bandCosts_.rows * band + (making ? bandCosts_.making * whole : 0.0) + (last ? bandCosts_.lettingGo * whole : 0.0);
  if (!FrameBudget::allows(std::chrono::nanoseconds(std::llround(expected)), until)) return Band::Waits;
  const Clock::time_point start = Clock::now();
  const bool done = device->uploadRows(texture, rows);
  const double took = std::chrono::duration<double, std::nano>(Clock::now() - start).count();
  FrameBudget::spend();
  // A picture of one band pays for all three at once, which leaves each unknown.
  if (making && !last) {
    learn(bandCosts_.making, (took - bandCosts_.rows * band) / whole);
  } else if (last && !making) {
    learn(bandCosts_.lettingGo, (took - bandCosts_.rows * band) / whole);
  } else if (!making && !last) {
    learn(bandCosts_.rows, took / band);
  }
  return done ? Band::Done : Band::Copied;
}

Texture* TextureCache::getTextureForKey(std::string_view path) const {
  auto it = textures_.find(path);
  return it == textures_.end() ? nullptr : it->second.get();
}

void TextureCache::removeTextureForKey(std::string_view path) {
  if (auto it = textures_.find(path); it != textures_.end()) textures_.erase(it);
  if (auto it = prefetched_.find(path); it != prefetched_.end()) {
    letGo(std::move(it->second));
    prefetched_.erase(it);
  }
  // A file replaced since it failed may be read now.
  if (auto it = failed_.find(path); it != failed_.end()) failed_.erase(it);
}

void TextureCache::removeUnusedTextures() {
  trimUnusedTextures(0);
  failed_.clear();
}

void TextureCache::trimUnusedTextures(std::size_t keptBytes) {
  dropStalePrefetches();
  std::vector<Texture*> unused;
  for (const auto& [path, texture] : textures_) {
    if (texture->referenceCount() == 1) unused.push_back(texture.get());
  }
  // One whose copy to the GPU has not begun came after every one drawn; one copied in part dates from its first band.
  const auto recency = [](const Texture* t) {
    return t->lastDrawn() == 0 && !t->pixels().empty() && !t->deviceHandle() ? ~uint64_t{0} : t->lastDrawn();
  };
  std::sort(unused.begin(), unused.end(), [&](Texture* a, Texture* b) { return recency(a) > recency(b); });
  std::set<Texture*> dropped;
  std::size_t kept = 0;
  for (Texture* texture : unused) {
    if (kept + texture->bytes() <= keptBytes) {
      kept += texture->bytes();
    } else {
      dropped.insert(texture);
    }
  }
  std::erase_if(textures_, [&](const auto& entry) { return dropped.contains(entry.second.get()); });
}

void TextureCache::removeAllTextures() {
  textures_.clear();
  prefetched_.clear();
  waiting_.clear();
  lettingGo_.clear();
  addedUncopied_.clear();
  dueForCopy_.clear();
  dueBegun_ = false;
  prefetchedBytes_ = 0;
  waitingFileBytes_ = 0;
  failed_.clear();
}

void TextureCache::setCompressedTextureKey(uint32_t k0, uint32_t k1, uint32_t k2, uint32_t k3) {
  key_ = {k0, k1, k2, k3};
}

}  // namespace engine
