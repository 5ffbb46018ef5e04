#pragma once

#include <string_view>

namespace engine {

/// What typed text goes to: the one focused text input.
class TextReceiver {
 public:
  virtual ~TextReceiver() = default;
  virtual void insertText(std::string_view utf8) = 0;
  virtual void deleteBackward() = 0;
  /// Another receiver took the focus, or it was cleared.
  virtual void focusLost() {}
};

/// Keys and typed text.
class KeyDispatcher {
 public:
  static KeyDispatcher& instance();
  void setTextReceiver(TextReceiver* receiver);
  /// Clears the focus only when `receiver` holds it.
  void releaseTextReceiver(TextReceiver* receiver);
  TextReceiver* textReceiver() const { return receiver_; }
  void typeText(std::string_view utf8);
  void deleteBackward();

 private:
  TextReceiver* receiver_ = nullptr;
};

}  // namespace engine
