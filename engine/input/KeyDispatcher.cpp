#include "engine/input/KeyDispatcher.h"

namespace engine {

// A minimal key dispatcher until the input piece lands.
KeyDispatcher& KeyDispatcher::instance() {
  static KeyDispatcher dispatcher;
  return dispatcher;
}

void KeyDispatcher::setTextReceiver(TextReceiver* receiver) {
  if (receiver == receiver_) return;
  TextReceiver* old = receiver_;
  receiver_ = receiver;
  if (old) old->focusLost();
}

void KeyDispatcher::releaseTextReceiver(TextReceiver* receiver) {
  if (receiver_ == receiver) receiver_ = nullptr;
}

void KeyDispatcher::typeText(std::string_view utf8) {
  if (receiver_) receiver_->insertText(utf8);
}

void KeyDispatcher::deleteBackward() {
  if (receiver_) receiver_->deleteBackward();
}

}  // namespace engine
