#include "engine/render/Text.h"

#include <SDL_ttf.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <deque>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <tuple>
#include <unordered_map>

#include "engine/base/Log.h"
#include "engine/base/Missing.h"
#include "engine/platform/FileUtils.h"

namespace engine {

namespace {

struct FontFile {
  const char* path;
  int face;
};
// Noto Sans CJK SC is the third face of the collection.
constexpr FontFile kCjk[] = {{"/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc", 2},
                             {"/usr/share/fonts/opentype/noto-cjk/NotoSansCJK-Regular.ttc", 2},
                             {"/usr/share/fonts/noto-cjk/NotoSansCJK-Regular.ttc", 2}};
constexpr FontFile kSmiley[] = {{"/usr/share/fonts/truetype/smiley-sans/SmileySans-Oblique.ttf", 0},
                                {"/usr/share/fonts/opentype/smiley-sans/SmileySans-Oblique.otf", 0}};

bool readable(const char* path) {
  std::error_code error;
  return std::filesystem::is_regular_file(path, error);
}

/// The first of `files` that is there; an empty path when none is.
template <std::size_t N>
FontFile firstOf(const FontFile (&files)[N]) {
  for (const FontFile& file : files) {
    if (readable(file.path)) return file;
  }
  return {"", 0};
}

// Every text set asks for its font, and the system's fonts stay where they are while the game runs: each is looked
// for once.
const FontFile& cjkFont() {
  static const FontFile found = firstOf(kCjk);
  return found;
}
const FontFile& smileyFont() {
  static const FontFile found = firstOf(kSmiley);
  return found;
}

bool looksLikeFile(std::string_view name) {
  return name.ends_with(".ttf") || name.ends_with(".otf") || name.ends_with(".ttc") || name.ends_with(".TTF");
}

/// A font file's face, opened once and set to each size as it is asked for: an open face of a CJK font holds a few
/// megabytes of its tables, so one a size would hold that many times over.
struct OpenFace {
  TTF_Font* font = nullptr;
  int pixels = 0;
};

/// A font file read for the font engine, which reads a few bytes here and there for each glyph it loads: through a
/// file stream each of those would seek and read anew, so the file is read with positioned reads into blocks kept for
/// the next reads. A CJK text's glyphs, and the subroutines their outlines call, lie all over a file of some 20 MB,
/// and a text is measured and drawn in several passes over the same glyphs: small blocks, many of them, keep those
/// passes from reading the file again.
class FontReader {
 public:
  static SDL_RWops* open(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    struct stat status {};
    if (fd < 0 || ::fstat(fd, &status) != 0) {
      SDL_SetError("%s", std::strerror(errno));
      if (fd >= 0) ::close(fd);
      return nullptr;
    }
    SDL_RWops* ops = SDL_AllocRW();
    if (!ops) {
      ::close(fd);
      return nullptr;
    }
    ops->hidden.unknown.data1 = new FontReader(fd, status.st_size);
    ops->size = [](SDL_RWops* self) { return of(self).size_; };
    ops->seek = [](SDL_RWops* self, Sint64 offset, int whence) { return of(self).seek(offset, whence); };
    ops->read = [](SDL_RWops* self, void* into, std::size_t size, std::size_t count) {
      return size == 0 ? std::size_t{0} : of(self).read(static_cast<uint8_t*>(into), size * count) / size;
    };
    ops->write = [](SDL_RWops*, const void*, std::size_t, std::size_t) { return std::size_t{0}; };
    ops->close = [](SDL_RWops* self) {
      delete &of(self);
      SDL_FreeRW(self);
      return 0;
    };
    return ops;
  }

 private:
  static constexpr Sint64 kBlock = 4 << 10;
  static constexpr std::size_t kBlocks = 128;
  struct Block {
    Sint64 start = -1;
    std::size_t length = 0;
    uint64_t used = 0;
    std::array<uint8_t, kBlock> bytes;
  };

  FontReader(int fd, Sint64 size) : fd_(fd), size_(size) { blocks_.reserve(kBlocks); }
  ~FontReader() { ::close(fd_); }
  static FontReader& of(SDL_RWops* ops) { return *static_cast<FontReader*>(ops->hidden.unknown.data1); }

  Sint64 seek(Sint64 offset, int whence) {
    const Sint64 base = whence == RW_SEEK_CUR ? at_ : whence == RW_SEEK_END ? size_ : 0;
    if (base + offset < 0) return SDL_SetError("seek before the font file's start");
    return at_ = base + offset;
  }

  std::size_t read(uint8_t* into, std::size_t wanted) {
    std::size_t done = 0;
    while (done < wanted && at_ < size_) {
      const Block* block = blockAt(at_ - at_ % kBlock);
      if (!block) break;
      const auto offset = static_cast<std::size_t>(at_ - block->start);
      if (offset >= block->length) break;
      const std::size_t n = std::min(wanted - done, block->length - offset);
      std::copy_n(block->bytes.data() + offset, n, into + done);
      done += n;
      at_ += static_cast<Sint64>(n);
    }
    return done;
  }

  /// The block that starts at `start`, read now unless it is kept; once all are in use, the one used longest ago
  /// makes room.
  const Block* blockAt(Sint64 start) {
    if (auto kept = index_.find(start); kept != index_.end()) {
      Block& block = *blocks_[kept->second];
      block.used = ++clock_;
      return &block;
    }
    std::size_t slot = blocks_.size();
    if (slot < kBlocks) {
      blocks_.push_back(std::make_unique<Block>());
    } else {
      slot = static_cast<std::size_t>(
          std::ranges::min_element(blocks_, {}, [](const std::unique_ptr<Block>& b) { return b->used; }) -
          blocks_.begin());
      index_.erase(blocks_[slot]->start);
    }
    Block& block = *blocks_[slot];
    const ssize_t got = ::pread(fd_, block.bytes.data(), kBlock, start);
    if (got <= 0) {
      block.start = -1;
      block.used = 0;
      return nullptr;
    }
    block.start = start;
    block.length = static_cast<std::size_t>(got);
    block.used = ++clock_;
    index_.emplace(start, slot);
    return &block;
  }

  int fd_;
  Sint64 size_;
  Sint64 at_ = 0;
  uint64_t clock_ = 0;
  std::vector<std::unique_ptr<Block>> blocks_;
  std::unordered_map<Sint64, std::size_t> index_;
};

SDL_RWops* openFontReader(const std::string& path) { return FontReader::open(path); }

TTF_Font* openFont(std::string_view name, int pixels) {
  static const bool ready = TTF_WasInit() || TTF_Init() == 0;
  if (!ready) return nullptr;
  int face = 0;
  std::string file = fontFileFor(name, &face);
  if (file.empty()) return nullptr;
  // Fonts stay open for the life of the process; the cache is never destroyed, so that they are still held at exit
  // rather than lost with the map.
  static auto& faces = *new std::map<std::tuple<std::string, int>, OpenFace>;
  auto key = std::make_tuple(file, face);
  if (auto it = faces.find(key); it != faces.end()) {
    OpenFace& open = it->second;
    if (open.font && open.pixels != pixels) {
      if (TTF_SetFontSize(open.font, pixels) != 0) {
        logf("%s: cannot set the font to %d pixels (%s)", file.c_str(), pixels, TTF_GetError());
        open.pixels = 0;
        return nullptr;
      }
      open.pixels = pixels;
    }
    return open.font;
  }
  SDL_RWops* source = openFontReader(file);
  TTF_Font* font = source ? TTF_OpenFontIndexRW(source, 1, pixels, face) : nullptr;
  if (!font) logf("%s: cannot open the font (%s)", file.c_str(), TTF_GetError());
  faces.emplace(key, OpenFace{font, pixels});
  return font;
}

std::size_t bytesOfCharacters(std::string_view text, int count) {
  std::size_t i = 0;
  for (; i < text.size() && count > 0; --count) {
    ++i;
    while (i < text.size() && (static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) ++i;
  }
  return i;
}

int widthOf(TTF_Font* font, const std::string& line) {
  int w = 0, h = 0;
  if (line.empty() || TTF_SizeUTF8(font, line.c_str(), &w, &h) != 0) return 0;
  return w;
}

/// Whether the text begins with a mark that closes what stands before it, which no line starts with.
bool startsWithClosingMark(std::string_view text) {
  for (std::string_view mark :
       {"，", "。", "、", "！", "？", "；", "：", "）", "》", "」", "』", "～", ",", ".", "!", "?"}) {
    if (text.starts_with(mark)) return true;
  }
  return false;
}

/// Breaks a paragraph into lines no wider than `width`: at a space where a word would be cut, else anywhere, as
/// Chinese text has no spaces, but never before a closing mark: the character before it goes down with it.
void wrap(TTF_Font* font, std::string_view paragraph, int width, std::vector<std::string>& lines) {
  if (width <= 0 || paragraph.empty()) {
    lines.emplace_back(paragraph);
    return;
  }
  while (!paragraph.empty()) {
    std::string rest(paragraph);
    int extent = 0, count = 0;
    if (TTF_MeasureUTF8(font, rest.c_str(), width, &extent, &count) != 0) count = static_cast<int>(rest.size());
    std::size_t cut = bytesOfCharacters(paragraph, std::max(count, 1));
    if (count > 1 && cut < paragraph.size() && startsWithClosingMark(paragraph.substr(cut))) {
      cut = bytesOfCharacters(paragraph, count - 1);
    }
    if (cut < paragraph.size() && paragraph[cut] != ' ') {
      const auto space = paragraph.substr(0, cut).rfind(' ');
      if (space != std::string_view::npos && space > 0) cut = space + 1;
    }
    std::string line(paragraph.substr(0, cut));
    while (!line.empty() && line.back() == ' ' && cut < paragraph.size()) line.pop_back();
    lines.push_back(std::move(line));
    paragraph.remove_prefix(cut);
    if (!lines.back().empty() || cut == 0) {
      while (!paragraph.empty() && paragraph.front() == ' ') paragraph.remove_prefix(1);
    }
  }
}

/// Lays a glyph coverage surface over the canvas in one colour, straight alpha.
void blend(std::vector<uint8_t>& canvas, int canvasWidth, int canvasHeight, SDL_Surface* glyphs, int left, int top,
           Color4B color) {
  // The font library draws its glyphs in this format already; anything else is converted first.
  SDL_Surface* argb = glyphs->format->format == SDL_PIXELFORMAT_ARGB8888
                          ? glyphs
                          : SDL_ConvertSurfaceFormat(glyphs, SDL_PIXELFORMAT_ARGB8888, 0);
  if (!argb) return;
  // The coverage of a pixel is one of 256 values, so its opacity, and the result over a clear pixel, are worked out
  // once for each.
  std::array<float, 256> opacity;
  std::array<uint8_t, 256> overClear;
  for (int a = 0; a < 256; ++a) {
    opacity[a] = static_cast<float>(a) / 255 * color.a / 255;
    overClear[a] = static_cast<uint8_t>(std::lround(opacity[a] * 255));
  }
  const uint8_t src[3] = {color.r, color.g, color.b};
  SDL_LockSurface(argb);
  for (int y = 0; y < argb->h; ++y) {
    const int cy = top + y;
    if (cy < 0 || cy >= canvasHeight) continue;
    const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(argb->pixels) + y * argb->pitch);
    for (int x = 0; x < argb->w; ++x) {
      const int cx = left + x;
      if (cx < 0 || cx >= canvasWidth) continue;
      const uint32_t coverage = row[x] >> 24;
      const float sa = opacity[coverage];
      if (sa <= 0) continue;
      uint8_t* d = &canvas[(static_cast<std::size_t>(cy) * canvasWidth + cx) * 4];
      if (d[3] == 0) {
        // Over a clear pixel the colour is the text's own, its opacity the coverage's.
        d[0] = src[0], d[1] = src[1], d[2] = src[2];
        d[3] = overClear[coverage];
        continue;
      }
      const float da = d[3] / 255.f;
      const float oa = sa + da * (1 - sa);
      for (int c = 0; c < 3; ++c) {
        d[c] = static_cast<uint8_t>(std::lround((src[c] * sa + d[c] * da * (1 - sa)) / oa));
      }
      d[3] = static_cast<uint8_t>(std::lround(oa * 255));
    }
  }
  SDL_UnlockSurface(argb);
  if (argb != glyphs) SDL_FreeSurface(argb);
}

}  // namespace

std::string fontFileFor(std::string_view fontName, int* faceIndex) {
  *faceIndex = 0;
  if (looksLikeFile(fontName)) {
    std::string path = FileUtils::shared().fullPath(fontName);
    if (!path.empty() && readable(path.c_str())) return path;
    Missing::record(Missing::Kind::Font, fontName);
  }
  if (fontName.find("Smiley") != std::string_view::npos || fontName.find("得意黑") != std::string_view::npos) {
    if (const FontFile& smiley = smileyFont(); *smiley.path != '\0') {
      *faceIndex = smiley.face;
      return smiley.path;
    }
  }
  const FontFile& cjk = cjkFont();
  if (*cjk.path == '\0') {
    static const bool logged = (logLine("no CJK font found: texts are not drawn"), true);
    (void)logged;
  }
  *faceIndex = cjk.face;
  return cjk.path;
}

namespace {

/// The lines of a text: its own line breaks, and breaks where a line would pass `wrapWidth` pixels, when that is set.
std::vector<std::string> splitLines(TTF_Font* font, std::string_view text, int wrapWidth) {
  std::vector<std::string> lines;
  for (std::size_t start = 0;;) {
    const auto end = text.find('\n', start);
    wrap(font, text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start),
         std::max(wrapWidth, wrapWidth > 0 ? 1 : 0), lines);
    if (end == std::string_view::npos) break;
    start = end + 1;
  }
  return lines;
}

/// A text broken into lines, with the width of each.
struct Lines {
  std::vector<std::string> lines;
  std::vector<int> widths;
};

/// The lines of a text and their widths. A label is measured as it is set and drawn later, often with other texts
/// measured in between, so the latest texts' lines are kept and drawing one finds them rather than breaking it anew.
Lines linesOf(TTF_Font* font, int pixels, std::string_view text, int wrapWidth) {
  struct Laid {
    TTF_Font* font;
    int pixels;
    int wrapWidth;
    std::string text;
    Lines lines;
  };
  static constexpr std::size_t kKept = 32;
  static auto& latest = *new std::deque<Laid>;
  for (const Laid& laid : latest) {
    if (laid.font == font && laid.pixels == pixels && laid.wrapWidth == wrapWidth && laid.text == text) {
      return laid.lines;
    }
  }
  Lines result;
  result.lines = splitLines(font, text, wrapWidth);
  for (const std::string& line : result.lines) result.widths.push_back(widthOf(font, line));
  if (latest.size() == kKept) latest.pop_back();
  latest.push_front({font, pixels, wrapWidth, std::string(text), result});
  return result;
}

/// Where a run of `length` pixels starts in a box of `room`: at the start, the centre or the end.
int aligned(int alignment, int room, int length) {
  return alignment == 0 ? 0 : alignment == 1 ? (room - length) / 2 : room - length;
}

/// Draws one line with its top left corner (outline included) at `at`: its shadow, its outline, then its fill.
void drawLine(TTF_Font* font, const std::string& line, const TextStyle& style, int outline, Vec2 shadow,
              std::array<int, 2> at, RenderedText& into) {
  const SDL_Color white{255, 255, 255, 255};
  SDL_Surface* fill = TTF_RenderUTF8_Blended(font, line.c_str(), white);
  SDL_Surface* border = nullptr;
  if (outline > 0) {
    TTF_SetFontOutline(font, outline);
    border = TTF_RenderUTF8_Blended(font, line.c_str(), white);
    TTF_SetFontOutline(font, 0);
  }
  const auto [left, y] = at;
  SDL_Surface* shape = border ? border : fill;
  const int shapeOffset = border ? 0 : outline;
  if (style.shadow && shape) {
    blend(into.rgba, into.width, into.height, shape, left + shapeOffset + static_cast<int>(shadow.x),
          y + shapeOffset - static_cast<int>(shadow.y), style.shadowColor);
  }
  if (border) blend(into.rgba, into.width, into.height, border, left, y, style.outlineColor);
  if (fill) blend(into.rgba, into.width, into.height, fill, left + outline, y + outline, style.color);
  SDL_FreeSurface(fill);
  SDL_FreeSurface(border);
}

}  // namespace

namespace {

/// Sets the text; draws it only when `draw`. The font library and the open faces serve one text at a time.
RenderedText setText(std::string_view text, const TextStyle& style, bool draw) {
  static std::mutex oneAtATime;
  const std::lock_guard hold(oneAtATime);
  RenderedText result;
  const int pixels = std::max(1, static_cast<int>(std::lround(style.fontSize)));
  TTF_Font* font = openFont(style.fontName, pixels);
  if (!font) {
    result.size = style.dimensions;
    return result;
  }
  const int outline = std::max(0, style.outline);
  const int wrapWidth = style.dimensions.width > 0 ? static_cast<int>(style.dimensions.width) - 2 * outline : 0;
  const Lines laid = linesOf(font, pixels, text, wrapWidth);
  const std::vector<std::string>& lines = laid.lines;
  const int skip = TTF_FontLineSkip(font);
  std::vector<int> widths;
  int textWidth = 0;
  for (const int width : laid.widths) {
    widths.push_back(width + 2 * outline);
    textWidth = std::max(textWidth, widths.back());
  }
  const int textHeight = static_cast<int>(lines.size()) * skip + 2 * outline;
  const int boxWidth = style.dimensions.width > 0 ? static_cast<int>(std::ceil(style.dimensions.width))
                                                  : std::max(textWidth, 2 * outline);
  const int boxHeight = style.dimensions.height > 0 ? static_cast<int>(std::ceil(style.dimensions.height)) : textHeight;
  result.size = {static_cast<float>(boxWidth), static_cast<float>(boxHeight)};
  result.lines = static_cast<int>(lines.size());

  // The shadow may reach past the box: the picture grows on that side, and its origin moves with it.
  const Vec2 shadow = style.shadow ? Vec2{std::round(style.shadowOffset.x), std::round(style.shadowOffset.y)} : Vec2{};
  const int padLeft = std::max(0, static_cast<int>(-shadow.x)), padTop = std::max(0, static_cast<int>(shadow.y));
  result.width = boxWidth + padLeft + std::max(0, static_cast<int>(shadow.x));
  result.height = boxHeight + padTop + std::max(0, static_cast<int>(-shadow.y));
  result.origin = {static_cast<float>(-padLeft), static_cast<float>(-std::max(0, static_cast<int>(-shadow.y)))};
  if (!draw || result.width <= 0 || result.height <= 0) return result;
  result.rgba.assign(static_cast<std::size_t>(result.width) * result.height * 4, 0);

  const int top = padTop + aligned(static_cast<int>(style.vAlign), boxHeight, textHeight);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (lines[i].empty()) continue;
    const int left = padLeft + aligned(static_cast<int>(style.hAlign), boxWidth, widths[i]);
    drawLine(font, lines[i], style, outline, shadow, {left, top + static_cast<int>(i) * skip}, result);
  }
  return result;
}

}  // namespace

RenderedText renderText(std::string_view text, const TextStyle& style) { return setText(text, style, true); }

RenderedText measureText(std::string_view text, const TextStyle& style) { return setText(text, style, false); }

}  // namespace engine
