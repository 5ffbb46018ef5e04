#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/base/Ref.h"

namespace engine {

class Node;

/// Takes typed text while it has the focus (a text field).
class TextReceiver {
 public:
  virtual ~TextReceiver() = default;
  /// UTF-8 text from the keyboard or the input method.
  virtual void insertText(std::string_view text) = 0;
  virtual void deleteBackward() = 0;
  /// What the input method is composing, shown but not yet typed; "" once it is typed or dropped.
  virtual void setComposition(std::string_view /*text*/) {}
  /// The return key.
  virtual void onReturn() {}
  /// Another receiver took the focus, or it was cleared.
  virtual void onFocusLost() {}
};

/// Hands keys to nodes. The back key goes to the topmost node that takes keys, and to that one only: the last one
/// that enabled keys or entered the scene with them enabled. Typed text goes to the one node with the text focus.
class KeyDispatcher {
 public:
  void add(Node* node);
  void remove(Node* node);
  void removeAll();

  /// Calls `keyBackClicked` on the topmost node; false when there is none.
  bool dispatchBack();
  bool dispatchMenu();

  /// Gives the text focus to a node that is a TextReceiver; any other node, or null, clears it.
  void setTextFocus(Node* node);
  /// Clears the focus if this node has it.
  void releaseTextFocus(Node* node);
  Node* getTextFocus() const { return focus_.get(); }
  void dispatchText(std::string_view text);
  void dispatchBackspace();
  void dispatchReturn();
  void dispatchComposition(std::string_view text);

 private:
  Node* topmost();
  TextReceiver* receiver() const;

  struct Entry {
    WeakRef<Node> node;
    const Node* address;
  };
  std::vector<Entry> nodes_;  // the topmost last
  WeakRef<Node> focus_;
};

}  // namespace engine
