/*
 * Builds a font from its JSON file and picture, and shares one copy per path. The JSON is checked
 * in full before the picture is asked for, so a malformed file loads no texture. The UTF-8 reader
 * lets callers walk a string code point by code point and look each one up in the font.
 */
#include "engine/scene/BitmapFont.h"

#include <charconv>
#include <map>

#include "engine/base/JsonMember.h"
#include "engine/base/Log.h"
#include "engine/base/Missing.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/TextureCache.h"

namespace engine {

namespace {

struct GlyphEntry {
  char32_t code;
  BitmapFont::Glyph glyph;
};

/// The glyphs by decimal code point, each `[x, y, w, h, xoffset, yoffset, xadvance]`.
std::vector<GlyphEntry> readGlyphs(const JsonMember& glyphs) {
  std::vector<GlyphEntry> entries;
  for (const std::string& key : glyphs.keys()) {
    JsonMember entry = glyphs[key];
    uint32_t code = 0;
    const auto [end, error] = std::from_chars(key.data(), key.data() + key.size(), code);
    auto g = entry.numbers(7, 7);
    // The end is compared too, because from_chars stops at the first character that is not a
    // digit: "65x" gives 65 without an error, yet must fail.
    if (error != std::errc() || end != key.data() + key.size()) entry.fail();
    if (!g || entry.failed()) break;
    entries.push_back({code, {{(*g)[0], (*g)[1], (*g)[2], (*g)[3]}, (*g)[4], (*g)[5], (*g)[6]}});
  }
  return entries;
}

}  // namespace

// `i` must be below the text's size on entry, as the first byte is read without a check.
char32_t nextCodePoint(std::string_view text, std::size_t& i) {
  const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
  const unsigned char first = byte(i++);
  if (first < 0x80) return first;
  // A stray continuation byte (0x80 to 0xBF) gives -1. For E2 82 AC, extra is 2, the mask 0x0F
  // leaves 2, and the next bytes make 0x82, then 0x20AC.
  int extra = first >= 0xF0 ? 3 : first >= 0xE0 ? 2 : first >= 0xC0 ? 1 : -1;
  if (extra < 0) return 0xFFFD;
  char32_t code = first & (0x3F >> extra);
  for (; extra > 0; --extra) {
    // `i` stays on the byte that broke the sequence, so it is read again as the start of the next
    // character.
    if (i >= text.size() || (byte(i) & 0xC0) != 0x80) return 0xFFFD;
    code = (code << 6) | (byte(i++) & 0x3F);
  }
  return code;
}

std::shared_ptr<const BitmapFont> BitmapFont::load(std::string_view path) {
  // Only successes are stored, so a failed path is tried again at the next call. The map keeps
  // each font, and through it its texture, until the program ends.
  static std::map<std::string, std::shared_ptr<const BitmapFont>, std::less<>> loaded;
  if (auto it = loaded.find(path); it != loaded.end()) return it->second;
  const std::string name(path);
  auto text = FileUtils::shared().read(path);
  if (!text) {
    Missing::record(Missing::Kind::Font, path);
    return nullptr;
  }
  const auto root = parseJson(*text);
  if (!root) {
    logf("%s: not a bitmap font", name.c_str());
    return nullptr;
  }
  JsonFault fault;
  JsonMember file(*root, fault);
  const auto picture = file["texture"].text();
  const auto lineHeight = file["lineHeight"].number();
  if (!picture) file["texture"].fail();
  if (!lineHeight) file["lineHeight"].fail();
  const std::vector<GlyphEntry> glyphs =
      file["glyphs"].object(true) ? readGlyphs(file["glyphs"]) : std::vector<GlyphEntry>();
  if (fault.failed()) {
    logf("bitmap font %s: member %s is wrong", name.c_str(), fault.path().c_str());
    return nullptr;
  }
  Texture* texture = TextureCache::getInstance()->addImage(folderOf(path) + *picture);
  if (!texture) return nullptr;
  auto font = std::make_shared<BitmapFont>();
  font->texture_ = texture;
  font->lineHeight_ = static_cast<float>(*lineHeight);
  bool outside = false;
  for (const auto& [code, glyph] : glyphs) {
    const Rect& source = glyph.source;
    // A glyph at x 250 with width 10 reaches 260, so in a picture 256 wide it is skipped while the
    // rest of the font still loads.
    if (source.minX() < 0 || source.minY() < 0 || source.maxX() > texture->width() ||
        source.maxY() > texture->height()) {
      outside = true;
      continue;
    }
    font->glyphs_[code] = glyph;
  }
  if (outside) logf("%s: glyphs outside the picture were left out", name.c_str());
  loaded.emplace(name, font);
  return font;
}

}  // namespace engine
