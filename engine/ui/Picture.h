#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Node.h"
#include "engine/ui/Widget.h"

namespace engine {

/// The picture of a widget: a sprite, or a 9-slice when the widget asks for one. Missing pictures are recorded by
/// the sprite and leave the picture empty, so the widget stays and only shows nothing.
class Picture {
 public:
  /// Loads the picture; false when it is missing. An empty name clears it.
  bool load(std::string_view name, ImageSource source, bool sliced, const Rect& insets);
  /// Loads again with the same name and source, as after switching 9-slicing.
  void reload(bool sliced, const Rect& insets) { load(name_, source_, sliced, insets); }
  Node* node() const { return node_.get(); }
  const std::string& name() const { return name_; }
  ImageSource source() const { return source_; }
  /// The picture's own size.
  Size size() const;
  /// Centres it in a box of `box`; a 9-slice is stretched to the box, a sprite keeps its own size.
  void fit(Size box) const;

 private:
  RefPtr<Node> node_;
  std::string name_;
  ImageSource source_ = ImageSource::File;
};

/// The pictures of a widget's normal, pressed and disabled states. A state without a picture of its own shows the
/// normal one.
class StatePictures {
 public:
  enum State { kNormal, kPressed, kDisabled };

  Picture& operator[](int state) { return pictures_[state]; }
  const Picture& operator[](int state) const { return pictures_[state]; }
  const Picture* begin() const { return pictures_; }
  const Picture* end() const { return pictures_ + 3; }

  /// The picture that `state` shows.
  Node* shown(State state) const;
  /// Shows the picture of `state` and hides the others.
  void show(State state) const;

 private:
  Picture pictures_[3];
};

}  // namespace engine
