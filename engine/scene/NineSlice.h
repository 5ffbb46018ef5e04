#pragma once

#include <string_view>

#include "engine/render/BlendMode.h"
#include "engine/scene/Node.h"

namespace engine {

class SpriteFrame;
class Texture;

/// A picture cut in nine: the corners keep their size, the edges stretch along, the centre both ways. The cap
/// insets are the centre's rectangle in the picture's pixels from its top left corner; a 1 x 1 centre makes a
/// picture that grows from one point. An empty rectangle takes the middle third. Anchored at its centre.
class NineSlice : public Node {
 public:
  /// `picture` is a frame name when the frame cache has it, else a file (from the sheet that holds it in place of
  /// its file when there is one). Null, recorded as missing, when neither.
  static NineSlice* create(std::string_view picture, const Rect& capInsets = {});
  static NineSlice* createWithSpriteFrameName(std::string_view frameName, const Rect& capInsets = {});
  static NineSlice* createWithSpriteFrame(SpriteFrame* frame, const Rect& capInsets = {});
  static NineSlice* createWithTexture(Texture* texture, const Rect& capInsets = {});

  void setPreferredSize(Size size) { setContentSize(size); }
  Size getPreferredSize() const { return getContentSize(); }
  /// The picture's own size in points.
  Size getOriginalSize() const { return {source_.size.width / texels_, source_.size.height / texels_}; }
  void setCapInsets(const Rect& insets);
  const Rect& getCapInsets() const { return insets_; }

  /// Swap the picture and keep the size; false, keeping the old picture, when the new one is missing.
  bool setSpriteFrame(std::string_view frameName);
  void setSpriteFrame(SpriteFrame* frame);
  bool setTexture(std::string_view path);
  Texture* getTexture() const { return texture_.get(); }

  void setBlendMode(BlendMode blend);
  void draw(Renderer& renderer, const Affine& transform) override;

  bool initWithTexture(Texture* texture, const Rect& source, const Rect& capInsets);

 protected:
  NineSlice() = default;
  ~NineSlice() override;

 private:
  void usePicture(Texture* texture, const Rect& source, float texelsPerPoint);

  RefPtr<Texture> texture_;
  RefPtr<SpriteFrame> frame_;
  Rect source_;       // in the texture's pixels
  float texels_ = 1;  // texture pixels per point of the picture
  Rect insets_;       // in points of the picture
  BlendMode blend_;
};

}  // namespace engine
