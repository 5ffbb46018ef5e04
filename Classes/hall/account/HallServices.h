#pragma once

#include <functional>

namespace engine {
class Node;
}

/// What the account and settings screens take from the hall services, which the application hands in once they
/// stand: the task counters and the red-packet page. Until then nothing is counted and the red-packet tab stays
/// hidden.
namespace account {

/// The tasks that these screens move on.
enum class Achievement { PhoneBound, AvatarChanged, NicknameChanged };

void setAchievementCounter(std::function<void(Achievement)> counter);
/// Counts one towards the tasks of that kind.
void countAchievement(Achievement kind);

void setRedPacketPage(std::function<engine::Node*()> make);
bool hasRedPacketPage();
/// A new red-packet page for the settings window, or null.
engine::Node* makeRedPacketPage();

}  // namespace account
