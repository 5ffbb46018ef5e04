/*
 * Finds a tab's index in the activity list. Both searches run through the whole list, so the last
 * match wins, and an empty list gives the default.
 */
#include "services/activities/ActivityTabs.h"

namespace activities {

int selectedTab(engine::JsonView list, int fallback) {
  int tab = fallback;
  for (unsigned i = 0; i < list.size(); ++i) {
    if (list[static_cast<int>(i)]["selected"].asInt() == 1) tab = static_cast<int>(i);
  }
  return tab;
}

int tabOfActivity(engine::JsonView list, int activityId) {
  int tab = -1;
  for (unsigned i = 0; i < list.size(); ++i) {
    if (list[static_cast<int>(i)]["id"].asInt() == activityId) tab = static_cast<int>(i);
  }
  return tab;
}

}  // namespace activities
