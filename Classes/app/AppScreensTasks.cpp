// What the core asks of the task progress.
#include "app/AppScreens.h"
#include "services/tasks/RQ_AchievementModel.h"

namespace app {

void AppScreens::reviewAchievements(const core::AchievementCounters& counters, bool phoneBound) {
  RQ_AchievementModel::getInstance()->addCounters(counters, phoneBound);
}

void AppScreens::updateAchievements(const core::AchievementUpdate& update) {
  RQ_AchievementModel::getInstance()->seedCounters(update);
}

}  // namespace app
