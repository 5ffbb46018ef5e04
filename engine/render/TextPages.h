#pragma once

#include <memory>
#include <vector>

#include "engine/base/Geometry.h"

namespace engine {

class Texture;

/// A system-font text's picture on a page shared with other texts, so that the labels of a screen, each drawn in
/// turn among pictures of sheets, are one texture and join into few runs. Texts too big for a page keep a texture
/// of their own; so does a text once no page can hold it. The space is given back when the slot goes.
class TextSlot {
 public:
  /// A page is this many pixels square; a text up to a quarter of it wide and an eighth high shares one.
  static constexpr int kPageSize = 1024;
  static constexpr int kMaxWidth = kPageSize / 4;
  static constexpr int kMaxHeight = kPageSize / 8;

  TextSlot() = default;
  TextSlot(TextSlot&& other) noexcept;
  TextSlot& operator=(TextSlot&& other) noexcept;
  TextSlot(const TextSlot&) = delete;
  TextSlot& operator=(const TextSlot&) = delete;
  ~TextSlot();

  /// Straight-alpha RGBA, top row first, on a shared page; an empty slot when the picture is too big to share.
  static TextSlot place(int width, int height, const std::vector<uint8_t>& rgba);

  explicit operator bool() const { return page_ != nullptr; }
  /// The page, and where on it the picture lies, in pixels from the top left corner.
  Texture* texture() const;
  const Rect& source() const { return source_; }

  /// The pages in use now, for tests and figures.
  static std::size_t pageCount();

  struct Page;

 private:
  void release();

  std::shared_ptr<Page> page_;
  Rect source_;
  int shelf_ = 0;
};

}  // namespace engine
