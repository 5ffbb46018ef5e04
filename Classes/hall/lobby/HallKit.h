#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace engine {
class Node;
}

/// The few shared pieces the halls take from the sound service and the UI kit.
namespace lobby {

/// The button click, effect 40, played before a button acts.
void playClick();
/// The hall's music, when music is on.
void playHallMusic();
void stopAllEffects();

/// Whether the build runs on one of these channels.
bool onChannel(std::span<const char* const> names);

/// Money as the halls' labels show it.
std::string moneyText(int64_t amount);

/// A player's network avatar of `size` points, centred on its position.
engine::Node* makeAvatar(int uid, const std::string& avatar, int sex, int size);

}  // namespace lobby
