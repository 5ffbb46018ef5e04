#include <cstdio>
#include <vector>

#include "core/util/Utils.h"
#include "engine/action/Animate.h"
#include "engine/base/Log.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/NineSlice.h"
#include "engine/scene/SpriteFrame.h"
#include "engine/scene/SpriteFrameCache.h"

namespace {

constexpr std::size_t kNameBuffer = 100;

// `pattern` with `value` in its one integer conversion, as printf writes it. Any other conversion makes the
// pattern unusable, so that a wrong pattern can never make printf read what was not passed.
bool formatFrameName(const std::string& pattern, int value, char (&out)[kNameBuffer]) {
  int conversions = 0;
  for (std::size_t at = 0; at < pattern.size(); ++at) {
    if (pattern[at] != '%') continue;
    if (++at < pattern.size() && pattern[at] == '%') continue;
    while (at < pattern.size() && std::string_view("-+ #0123456789").find(pattern[at]) != std::string_view::npos) {
      ++at;
    }
    if (at >= pattern.size() || (pattern[at] != 'd' && pattern[at] != 'i')) return false;
    ++conversions;
  }
  if (conversions != 1) return false;
#pragma clang diagnostic push
#pragma clang diagnostic ignored "-Wformat-nonliteral"
  std::snprintf(out, kNameBuffer, pattern.c_str(), value);
#pragma clang diagnostic pop
  return true;
}

}  // namespace

engine::NineSlice* Utils::create9SpriteByOrginPoint(const char* picture, float width, float height, int x, int y) {
  if (picture == nullptr) return nullptr;
  // A 1 x 1 centre: the picture grows from that one point and keeps the rest as drawn.
  engine::Rect centre{static_cast<float>(x), static_cast<float>(y), 1, 1};
  engine::NineSlice* slice = engine::NineSlice::create(picture, centre);
  if (slice) slice->setPreferredSize({width, height});
  return slice;
}

engine::Animate* Utils::getCCAnimate(std::string pattern, int count, int* ids, float delay) {
  auto* animation = engine::Animation::create(delay);
  for (int n = 0; ids != nullptr && n < count; ++n) {
    char name[kNameBuffer];
    if (!formatFrameName(pattern, ids[n], name)) {
      engine::logf("no frame names from the pattern %s", pattern.c_str());
      break;
    }
    // A missing picture is recorded by the cache; the animation goes on without that frame.
    if (engine::SpriteFrame* onSheet = engine::SpriteFrameCache::getInstance()->pictureOnSheet(name)) {
      animation->addFrame(onSheet);
    } else if (engine::Texture* texture = engine::TextureCache::getInstance()->addImage(name)) {
      animation->addFrame(engine::SpriteFrame::create(texture, {{0, 0}, texture->size()}, name));
    }
  }
  return engine::Animate::create(animation);
}
