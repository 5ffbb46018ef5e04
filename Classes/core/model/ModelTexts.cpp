// The model's texts, words, levels and avatar choice: the state is the model's, the rules plain functions.
#include "core/model/Levels.h"
#include "core/model/RQ_ZJHModel.h"
#include "core/model/Texts.h"
#include "core/util/Utils.h"
#include "engine/base/Clock.h"

// Works on the same `texts` object that `getChineseWord` and `parseNums2_1` are given, so all
// three share one state.
void RQ_ZJHModel::initFileContent() { core::initFileContent(texts); }

std::string RQ_ZJHModel::getChineseWord(int id) { return core::getChineseWord(texts, id); }

// The result goes into the caller's buffer. No size is passed along, so the caller must provide
// enough room for the text.
void RQ_ZJHModel::parseNums2_1(char* out, long long amount) { core::parseNums2_1(out, texts, amount); }

int RQ_ZJHModel::containSensWord(std::string text) { return core::containSensWord(sensitiveWords, text); }

// The shine variant counts as open just when `shineOpen` is exactly 1; 0, 2 or -1 all pass false.
std::string RQ_ZJHModel::getRightAvatar(std::string avatar, std::string shineAvatar) {
  return core::getRightAvatar(shineOpen == 1, avatar, shineAvatar);
}

std::string RQ_ZJHModel::getRightAvatar(Json::Value& player) { return core::getRightAvatar(shineOpen == 1, player); }

// Nothing reads it; it only keeps the time of day in milliseconds, as 32 bits hold it.
void RQ_ZJHModel::doHeartbeat(float) { heartbeatMillis = static_cast<int>(engine::Clock::epochMillis()); }

// Takes the experience from the caller, so it also serves other players. The `getMy...` and
// `getCurLv...` methods below use the model's own `exp`, with the same `levelCount`, so changing
// that count affects all of them together.
int RQ_ZJHModel::getLevel(int experience) { return core::getLevel(experience, levelCount); }

float RQ_ZJHModel::getMyExpPercent() { return core::getMyExpPercent(exp, levelCount); }

int RQ_ZJHModel::getCurLvExp() { return core::getCurLvExp(exp, levelCount); }

int RQ_ZJHModel::getCurLvExpMax() { return core::getCurLvExpMax(exp, levelCount); }

std::string RQ_ZJHModel::getLevelString(int level) { return core::getLevelString(level); }

std::string RQ_ZJHModel::getMyExpString() { return core::getMyExpString(exp, levelCount); }

int RQ_ZJHModel::getMoneyLevel(long long amount) { return core::getMoneyLevel(amount); }

std::string RQ_ZJHModel::getMoneyString(long long amount) { return core::getMoneyString(amount); }

std::string RQ_ZJHModel::getCurDelay() { return core::getCurDelay(netDelay); }

void RQ_ZJHModel::readFromFile() { Utils::readFromFile(".fknnroom.db"); }

void RQ_ZJHModel::writeToFile() { core::digestSelfTest(); }
