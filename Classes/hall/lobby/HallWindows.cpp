#include "hall/lobby/HallWindows.h"

#include <array>

#include "core/Screens.h"
#include "engine/base/Log.h"

namespace lobby {
namespace {

struct Entry {
  WindowOpener open;
  WindowCloser close;
};

std::array<Entry, static_cast<std::size_t>(HallWindow::Count)>& entries() {
  static std::array<Entry, static_cast<std::size_t>(HallWindow::Count)> table;
  return table;
}

Entry& entryOf(HallWindow window) { return entries()[static_cast<std::size_t>(window)]; }

constexpr const char* kTitles[] = {"排行榜",   "精彩活动", "任务",     "邮件",    "保险箱",   "好友房",
                                   "个人中心", "设置",     "新手礼包", "优惠卡",  "首充礼包", "每日登录奖励",
                                   "喇叭",     "世界聊天", "玩家信息", "牌型说明"};
static_assert(std::size(kTitles) == static_cast<std::size_t>(HallWindow::Count));

}  // namespace

void setWindowOpener(HallWindow window, WindowOpener opener, WindowCloser closer) {
  entryOf(window) = {std::move(opener), std::move(closer)};
}

bool hasWindowOpener(HallWindow window) { return static_cast<bool>(entryOf(window).open); }

void openWindow(HallWindow window, engine::Node* hall, int argument, bool fromButton) {
  Entry& entry = entryOf(window);
  if (entry.open) {
    entry.open(hall, argument);
    return;
  }
  engine::logf("hall: %s has no window in this build", kTitles[static_cast<std::size_t>(window)]);
  if (fromButton) core::screens().showToast(notOpenYetText(window), 2);
}

void closeWindow(HallWindow window) {
  if (entryOf(window).close) entryOf(window).close();
}

std::function<TaskCounts()>& taskSource() {
  static std::function<TaskCounts()> source;
  return source;
}

void setTaskCountSource(std::function<TaskCounts()> source) { taskSource() = std::move(source); }
TaskCounts taskCounts() { return taskSource() ? taskSource()() : TaskCounts{}; }

std::string notOpenYetText(HallWindow window) {
  return std::string(kTitles[static_cast<std::size_t>(window)]) + "暂未开放，敬请期待";
}

}  // namespace lobby
