/*
 * Keeps the table through which the halls reach windows and services they don't link to. The
 * application fills it with setWindow, setHook and setTaskCountSource, and the hall then calls by
 * enum value. An empty part is never called: each function falls back to doing nothing or to a
 * default. Setting an entry again replaces the whole of it.
 */
#include "hall/lobby/HallWindows.h"

#include <array>

namespace lobby {
namespace {

std::array<WindowEntry, static_cast<std::size_t>(HallWindow::Count)>& entries() {
  // Built on first use, so registering during static initialisation works too.
  static std::array<WindowEntry, static_cast<std::size_t>(HallWindow::Count)> table;
  return table;
}

WindowEntry& entryOf(HallWindow window) { return entries()[static_cast<std::size_t>(window)]; }

std::function<TaskCounts()>& taskSource() {
  static std::function<TaskCounts()> source;
  return source;
}

std::function<void()>& hookOf(HallHook hook) {
  static std::array<std::function<void()>, static_cast<std::size_t>(HallHook::Count)> hooks;
  return hooks[static_cast<std::size_t>(hook)];
}

}  // namespace

void setWindow(HallWindow window, WindowEntry entry) { entryOf(window) = std::move(entry); }

void openWindow(HallWindow window, engine::Node* hall, int argument) {
  if (const WindowEntry& entry = entryOf(window); entry.open) entry.open(hall, argument);
}

bool closeWindow(HallWindow window) {
  const WindowEntry& entry = entryOf(window);
  // Asked before closing, since afterwards the answer would be false. An entry without isOpen is
  // still closed, but the result is false.
  const bool open = isWindowOpen(window);
  if (entry.close) entry.close();
  return open;
}

bool isWindowOpen(HallWindow window) {
  const WindowEntry& entry = entryOf(window);
  return entry.isOpen && entry.isOpen();
}

bool isWindowReady(HallWindow window) {
  const WindowEntry& entry = entryOf(window);
  // The default is the reverse of isWindowOpen's: no ready function means ready.
  return !entry.ready || entry.ready();
}

engine::Preparation prefetchWindow(HallWindow window) {
  const WindowEntry& entry = entryOf(window);
  return entry.prefetch ? entry.prefetch() : engine::Preparation();
}

engine::Preparation drawWindowAhead(HallWindow window) {
  const WindowEntry& entry = entryOf(window);
  return entry.drawAhead ? entry.drawAhead() : engine::Preparation();
}

void setTaskCountSource(std::function<TaskCounts()> source) { taskSource() = std::move(source); }
TaskCounts taskCounts() { return taskSource() ? taskSource()() : TaskCounts{}; }

void setHook(HallHook hook, std::function<void()> action) { hookOf(hook) = std::move(action); }
void runHook(HallHook hook) {
  if (hookOf(hook)) hookOf(hook)();
}

}  // namespace lobby
