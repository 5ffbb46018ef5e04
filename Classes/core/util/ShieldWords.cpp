/*
 * Holds the chat filter's word list and applies it to a text in place, one word after the other
 * over the whole text. Matching is by exact bytes, so "porn" is replaced and "Porn" stays.
 */
#include "core/util/ShieldWords.h"

#include "core/util/Utils.h"
#include "engine/base/Log.h"

namespace core {

namespace {

// Order matters: once a word is replaced, a later word that contains it no longer matches whole.
constexpr std::string_view kWords[] = {
    "淫秽",   "K粉",    "吸食",   "迷幻香烟", "色情", "黄色电影", "成人电影", "成人视频", "裸聊",   "援交",   "卖淫",
    "嫖娼",   "招嫖",   "一夜情", "约炮",     "性交", "做爱",     "强奸",     "乱伦",     "淫荡",   "淫乱",   "春药",
    "催情药", "催情水", "迷药",   "迷奸",     "毒品", "大麻",     "冰毒",     "海洛因",   "摇头丸", "可卡因", "鸦片",
    "吗啡",   "麻古",   "白粉",   "贩毒",     "吸毒", "制毒",     "溜冰",     "神仙水",   "笑气",   "K他命",  "氯胺酮",
    "裸照",   "黄网",   "AV女优", "porn",     "fuck", "MDMA",     "LSD",
};

}  // namespace

std::span<const std::string_view> shieldWords() { return kWords; }

}  // namespace core

bool Utils::isShield(std::string& text) {
  bool replaced = false;
  for (std::string_view word : core::shieldWords()) {
    // The search resumes at the "*" just written, which begins no listed word, so the loop moves
    // on: "pornporn" becomes "**".
    for (std::size_t at = text.find(word); at != std::string::npos; at = text.find(word, at)) {
      text.replace(at, word.size(), "*");
      replaced = true;
      engine::logf(" shield is %.*s ", static_cast<int>(word.size()), word.data());
    }
  }
  engine::logf(" str is %s ", text.c_str());
  return replaced;
}
