#pragma once

#include <string>

namespace engine {
class Node;
}

/// The few shared pieces the halls use from the UI kit and the sound service, gathered in one place so that the
/// halls read the same whichever stands behind them.
namespace lobby {

/// The button click, effect 40, when effects are on.
void playClick();
/// The hall's music, when music is on.
void playHallMusic();
void stopAllEffects();

/// The touch level that screens and dialogs register at; the halls set it to 0.
int touchLevel();
void setTouchLevel(int level);

/// A player's avatar of `size` points, centred on (0, 0).
engine::Node* makeAvatar(int uid, const std::string& avatar, int sex, int size);

}  // namespace lobby
