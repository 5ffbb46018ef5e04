#include "engine/render/TextPages.h"

#include <algorithm>
#include <utility>

#include "engine/base/Ref.h"
#include "engine/render/Texture.h"

namespace engine {

namespace {

// Each text keeps a clear pixel on every side, so that filtering never reaches a neighbour.
constexpr int kGap = 1;
// Shelves come in heights of this step, so that texts of a size find the room their like left.
constexpr int kShelfStep = 8;

struct Span {
  int x, width;
};

}  // namespace

struct TextSlot::Page {
  struct Shelf {
    int y, height;
    std::vector<Span> free;  // by x
  };

  RefPtr<Texture> texture;
  std::vector<Shelf> shelves;
  int top = 0;
  int used = 0;

  Page()
      : texture(Texture::createFromPremultiplied(
            kPageSize, kPageSize, std::vector<uint8_t>(static_cast<std::size_t>(kPageSize) * kPageSize * 4, 0))) {
    texture->setWritable();
  }

  /// A cell of `width` x `height` pixels: the shelf and the cell's rectangle, or shelf -1 when the page is full.
  std::pair<int, Rect> take(int width, int height) {
    const int rowHeight = (height + kShelfStep - 1) / kShelfStep * kShelfStep;
    for (std::size_t s = 0; s < shelves.size(); ++s) {
      Shelf& shelf = shelves[s];
      if (shelf.height != rowHeight) continue;
      for (Span& span : shelf.free) {
        if (span.width < width) continue;
        const Rect cell(static_cast<float>(span.x), static_cast<float>(shelf.y), static_cast<float>(width),
                        static_cast<float>(height));
        span.x += width, span.width -= width;
        std::erase_if(shelf.free, [](const Span& sp) { return sp.width == 0; });
        ++used;
        return {static_cast<int>(s), cell};
      }
    }
    if (top + rowHeight > kPageSize) return {-1, {}};
    shelves.push_back({top, rowHeight, {{width, kPageSize - width}}});
    top += rowHeight;
    ++used;
    return {static_cast<int>(shelves.size() - 1),
            Rect(0, static_cast<float>(shelves.back().y), static_cast<float>(width), static_cast<float>(height))};
  }

  void give(int s, const Rect& cell) {
    --used;
    Shelf& shelf = shelves[static_cast<std::size_t>(s)];
    const Span back{static_cast<int>(cell.origin.x), static_cast<int>(cell.size.width)};
    auto at = std::lower_bound(shelf.free.begin(), shelf.free.end(), back,
                               [](const Span& a, const Span& b) { return a.x < b.x; });
    at = shelf.free.insert(at, back);
    // Joins the span with its neighbours.
    if (at + 1 != shelf.free.end() && at->x + at->width == (at + 1)->x) {
      at->width += (at + 1)->width;
      shelf.free.erase(at + 1);
    }
    if (at != shelf.free.begin() && (at - 1)->x + (at - 1)->width == at->x) {
      (at - 1)->width += at->width;
      shelf.free.erase(at);
    }
    // Empty shelves at the top go, so that a shelf of another height may take their place.
    while (!shelves.empty() && shelves.back().free.size() == 1 && shelves.back().free[0].width == kPageSize) {
      top -= shelves.back().height;
      shelves.pop_back();
    }
  }
};

namespace {

// Leaked on purpose: labels may outlive any static that would hold them.
std::vector<std::shared_ptr<TextSlot::Page>>& pages() {
  static auto* all = new std::vector<std::shared_ptr<TextSlot::Page>>();
  return *all;
}

}  // namespace

TextSlot TextSlot::place(int width, int height, const std::vector<uint8_t>& rgba) {
  TextSlot slot;
  if (width <= 0 || height <= 0 || width > kMaxWidth || height > kMaxHeight ||
      rgba.size() != static_cast<std::size_t>(width) * height * 4) {
    return slot;
  }
  const int cellWidth = width + 2 * kGap, cellHeight = height + 2 * kGap;
  std::pair<int, Rect> taken{-1, {}};
  for (const auto& page : pages()) {
    taken = page->take(cellWidth, cellHeight);
    if (taken.first >= 0) {
      slot.page_ = page;
      break;
    }
  }
  if (!slot.page_) {
    auto page = std::make_shared<Page>();
    if (!page->texture) return slot;
    taken = page->take(cellWidth, cellHeight);
    pages().push_back(page);
    slot.page_ = page;
  }
  slot.shelf_ = taken.first;
  const Rect& cell = taken.second;
  std::vector<uint8_t> pixels(static_cast<std::size_t>(cellWidth) * cellHeight * 4, 0);
  for (int row = 0; row < height; ++row) {
    std::copy_n(rgba.begin() + static_cast<std::ptrdiff_t>(row) * width * 4, width * 4,
                pixels.begin() + (static_cast<std::ptrdiff_t>(row + kGap) * cellWidth + kGap) * 4);
  }
  slot.page_->texture->writePixels(static_cast<int>(cell.origin.x), static_cast<int>(cell.origin.y), cellWidth,
                                   cellHeight, pixels.data());
  slot.source_ =
      Rect(cell.origin.x + kGap, cell.origin.y + kGap, static_cast<float>(width), static_cast<float>(height));
  return slot;
}

TextSlot::TextSlot(TextSlot&& other) noexcept
    : page_(std::move(other.page_)), source_(other.source_), shelf_(other.shelf_) {
  other.page_.reset();
}

TextSlot& TextSlot::operator=(TextSlot&& other) noexcept {
  if (this != &other) {
    release();
    page_ = std::move(other.page_);
    other.page_.reset();
    source_ = other.source_;
    shelf_ = other.shelf_;
  }
  return *this;
}

TextSlot::~TextSlot() { release(); }

void TextSlot::release() {
  if (!page_) return;
  page_->give(shelf_, Rect(source_.origin.x - kGap, source_.origin.y - kGap, source_.size.width + 2 * kGap,
                           source_.size.height + 2 * kGap));
  // An empty page goes, unless it is the last one left.
  auto& all = pages();
  if (page_->used == 0 && all.size() > 1) std::erase(all, page_);
  page_.reset();
}

Texture* TextSlot::texture() const { return page_ ? page_->texture.get() : nullptr; }

std::size_t TextSlot::pageCount() { return pages().size(); }

}  // namespace engine
