#include "engine/scene/BitmapFont.h"

#include <json/json.h>

#include <charconv>
#include <map>

#include "engine/base/Json.h"
#include "engine/base/Log.h"
#include "engine/base/Missing.h"
#include "engine/render/Files.h"
#include "engine/render/TextureCache.h"

namespace engine {

namespace {
/// A member of a JSON object, or null; never grows the value.
const Json::Value* field(const Json::Value& object, std::string_view key) {
  return object.isObject() ? object.find(key.data(), key.data() + key.size()) : nullptr;
}
}  // namespace

char32_t nextCodePoint(std::string_view text, std::size_t& i) {
  const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
  const unsigned char first = byte(i++);
  if (first < 0x80) return first;
  int extra = first >= 0xF0 ? 3 : first >= 0xE0 ? 2 : first >= 0xC0 ? 1 : -1;
  if (extra < 0) return 0xFFFD;
  char32_t code = first & (0x3F >> extra);
  for (; extra > 0; --extra) {
    if (i >= text.size() || (byte(i) & 0xC0) != 0x80) return 0xFFFD;
    code = (code << 6) | (byte(i++) & 0x3F);
  }
  return code;
}

std::shared_ptr<const BitmapFont> BitmapFont::load(std::string_view path) {
  static std::map<std::string, std::shared_ptr<const BitmapFont>, std::less<>> loaded;
  if (auto it = loaded.find(path); it != loaded.end()) return it->second;
  const std::string name(path);
  auto text = readResource(path);
  if (!text) {
    Missing::record(Missing::Kind::Font, path);
    return nullptr;
  }
  const auto parsedRoot = parseJson(*text);
  const bool parsed = parsedRoot.has_value();
  const Json::Value root = parsed ? *parsedRoot : Json::Value();
  const Json::Value* picture = parsed ? field(root, "texture") : nullptr;
  const Json::Value* glyphs = parsed ? field(root, "glyphs") : nullptr;
  const Json::Value* lineHeight = parsed ? field(root, "lineHeight") : nullptr;
  if (!picture || !picture->isString() || !glyphs || !glyphs->isObject() || !lineHeight || !lineHeight->isNumeric()) {
    logf("%s: not a bitmap font", name.c_str());
    return nullptr;
  }
  Texture* texture = TextureCache::getInstance()->addImage(folderOf(path) + picture->asString());
  if (!texture) return nullptr;
  auto font = std::make_shared<BitmapFont>();
  font->texture_ = texture;
  font->lineHeight_ = lineHeight->asFloat();
  for (auto it = glyphs->begin(); it != glyphs->end(); ++it) {
    const std::string key = it.name();
    uint32_t code = 0;
    const auto [end, error] = std::from_chars(key.data(), key.data() + key.size(), code);
    const Json::Value& g = *it;
    bool valid = error == std::errc() && end == key.data() + key.size() && g.isArray() && g.size() == 7;
    for (Json::ArrayIndex k = 0; valid && k < 7; ++k) valid = g[k].isNumeric();
    if (!valid) continue;
    Glyph glyph{{g[0].asFloat(), g[1].asFloat(), g[2].asFloat(), g[3].asFloat()},
                g[4].asFloat(),
                g[5].asFloat(),
                g[6].asFloat()};
    if (glyph.source.minX() < 0 || glyph.source.minY() < 0 || glyph.source.maxX() > texture->width() ||
        glyph.source.maxY() > texture->height()) {
      continue;
    }
    font->glyphs_[code] = glyph;
  }
  loaded.emplace(name, font);
  return font;
}

}  // namespace engine
