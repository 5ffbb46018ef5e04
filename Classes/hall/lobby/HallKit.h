#pragma once

#include <chrono>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engine/director/PicturesAhead.h"
#include "engine/ui/Widget.h"

namespace engine {
class Node;
}

/// The few shared pieces the halls take from the sound service and the UI kit.
namespace lobby {

/// The button click, effect 40, played before a button acts.
void playClick();
/// Buttons act on the touch end only, after the click.
bool tapped(engine::Widget::TouchEventType type);
/// The same for the tiles and venue buttons, which first come back to their own size; a deep link passes none.
bool tappedAtRest(engine::Widget* sender, engine::Widget::TouchEventType type);
/// The hall's music, when music is on.
void playHallMusic();
void stopAllEffects();

/// Whether the build runs on one of these channels.
bool onChannel(std::span<const char* const> names);

/// Money as the halls' labels show it.
std::string moneyText(int64_t amount);

/// A player's network avatar of `size` points, centred on its position. With `fetchLater`, the download of its
/// picture waits for `startAvatarFetch`.
engine::Node* makeAvatar(int uid, const std::string& avatar, int sex, int size, bool fetchLater = false);
/// The download an avatar made with `fetchLater` held back, if any.
void startAvatarFetch(engine::Node* avatar);

/// Starts decoding the sheets and pictures the hall is built with, and loading the mixer for its music, for a login
/// that is about to open it: the review hall's when `review`. What `prefetchSomeOfHall` started for the same hall
/// stands, but for what the cache has let go of since, which starts again with the rest.
void prefetchHall(bool review);
/// Starts a share of those decodings ahead of the login, one share a call (none while the hall's layout is still being
/// parsed, and none in the call that lists its pictures); true once all have started.
bool prefetchSomeOfHall(bool review);
/// What the hall that `prefetchHall` prepared waits for before it is built (`Director::replaceSceneWhenReady`): the
/// pictures it started decoding, then its first sheets loaded and its layout read ahead. Handed out once; nothing
/// for a hall opened without it, or for the other hall than the one prepared (the review hall's when `review`).
engine::Preparation takeHallPreparation(bool review);
/// Makes the next hall of that kind ahead of its show, held until its scene is asked for, a share at a time until
/// `until` (at least one); true once its widgets are all built.
bool makeHallAhead(bool review, std::chrono::steady_clock::time_point until);
/// The hall made ahead is given up.
void dropHallAhead();

}  // namespace lobby
