// The activity pages, which the client opens as signed URLs in its web view.
#include <string>
#include <vector>

#include "practice/api/Actions.h"
#include "practice/api/ActivityPictures.h"
#include "practice/api/Pages.h"
#include "practice/base/Json.h"

namespace practice::actions {

/// Every running activity on one page.
std::string activityPage(const Call&, Services& services) {
  std::vector<std::string> paragraphs;
  for (const auto& activity : kActivities) {
    paragraphs.push_back(std::string(activity.title) + "：" + std::string(activity.text));
  }
  return simplePage("精彩活动", paragraphs, services.deployment);
}

/// The page of one activity, by `act_id`.
std::string actPage(const Call& call, Services& services) {
  const Activity* activity = findActivity(static_cast<int>(readInt(call.request.param, "act_id")));
  if (!activity) return simplePage("精彩活动", "该活动已经结束了。", services.deployment);
  return simplePage(activity->title, activity->text, services.deployment);
}

}  // namespace practice::actions
