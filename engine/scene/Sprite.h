#pragma once

#include <string_view>

#include "engine/action/ActionTargets.h"
#include "engine/render/BlendMode.h"
#include "engine/scene/Node.h"

namespace engine {

class Texture;
class SpriteFrame;
class Shader;

/// A picture, whole or a frame of a sheet, anchored at its centre; its content size is the picture's size. A
/// missing file or frame gives null from `create` and is recorded as missing.
class Sprite : public Node, public FrameShowable, public Flippable {
 public:
  /// A sprite without a picture, which draws nothing until it gets one.
  static Sprite* create();
  /// The picture at `path`, from the sheet that holds it in place of its file when there is one.
  static Sprite* create(std::string_view path);
  static Sprite* createWithSpriteFrameName(std::string_view frameName);
  static Sprite* createWithSpriteFrame(SpriteFrame* frame);
  static Sprite* createWithTexture(Texture* texture);
  /// `rect` is in the texture's pixels, from its top left corner.
  static Sprite* createWithTexture(Texture* texture, const Rect& rect);

  /// Swaps the picture (from its sheet, as `create`); the content size follows the new one. Returns false, keeping the
  /// old one, when the file is missing or unreadable.
  bool setTexture(std::string_view path);
  /// The whole texture; null clears the picture.
  void setTexture(Texture* texture);
  /// In the texture's pixels; the content size is the rectangle's in points, the frame's scale taken out.
  void setTextureRect(const Rect& rect);
  /// From the frame cache; false, keeping the old picture, when the cache has no such frame.
  bool setSpriteFrame(std::string_view frameName);
  void setSpriteFrame(SpriteFrame* frame);
  Texture* getTexture() const { return texture_.get(); }
  /// The frame the sprite shows, or null when it was given a file or a texture.
  SpriteFrame* getSpriteFrame() const { return frame_.get(); }
  Rect getTextureRect() const { return rect_; }
  void setFlippedX(bool flipped) override;
  void setFlippedY(bool flipped) override;
  bool isFlippedX() const { return flipX_; }
  bool isFlippedY() const { return flipY_; }
  void setBlendMode(BlendMode blend);
  BlendMode getBlendMode() const { return blend_; }
  /// Null restores the default shader.
  void setShader(Shader* shader);
  /// Null while the default shader draws it.
  Shader* getShader() const;

  /// Frame animations hand sprite frames back and forth.
  void showAnimationFrame(Ref* frame) override;
  Ref* animationFrame() const override;

  void draw(Renderer& renderer, const Affine& transform) override;

  bool init();
  bool initWithTexture(Texture* texture, const Rect& rect);
  bool initWithSpriteFrame(SpriteFrame* frame);

 protected:
  Sprite();
  ~Sprite() override;

 private:
  void show(Texture* texture, const Rect& rect, SpriteFrame* frame);

  RefPtr<Texture> texture_;
  RefPtr<SpriteFrame> frame_;
  RefPtr<Shader> shader_;
  Rect rect_;
  float texels_ = 1;  // texture pixels per point: below 1 for a frame that its sheet holds smaller
  bool flipX_ = false;
  bool flipY_ = false;
  BlendMode blend_;
};

}  // namespace engine
