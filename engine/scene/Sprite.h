#pragma once

#include <string>
#include <string_view>

#include "engine/render/Renderer.h"
#include "engine/scene/Node.h"

namespace engine {

class Texture;
class SpriteFrame;

/// A picture, whole or a frame of a sheet, anchored at its centre. A missing file or frame gives null from
/// `create` and is recorded as missing.
class Sprite : public Node {
 public:
  static Sprite* create();
  static Sprite* create(std::string_view path);
  static Sprite* createWithSpriteFrameName(std::string_view frameName);
  static Sprite* createWithSpriteFrame(SpriteFrame* frame);
  static Sprite* createWithTexture(Texture* texture);
  static Sprite* createWithTexture(Texture* texture, const Rect& rect);

  /// Swaps the picture; the content size follows the new one. Returns false (keeping the old) when it is missing.
  bool setTexture(std::string_view path);
  void setTexture(Texture* texture);
  void setTextureRect(const Rect& rect);
  bool setSpriteFrame(std::string_view frameName);
  void setSpriteFrame(SpriteFrame* frame);
  /// Sets the frame by name without recording it as missing when the sheet lacks it.
  Texture* getTexture() const;
  SpriteFrame* getSpriteFrame() const;
  Rect getTextureRect() const { return rect_; }
  void setFlippedX(bool flipped);
  void setFlippedY(bool flipped);
  bool isFlippedX() const { return flipX_; }
  bool isFlippedY() const { return flipY_; }
  void setBlendMode(BlendMode blend);
  BlendMode getBlendMode() const { return blend_; }
  void setShader(Shader* shader);
  Shader* getShader() const;

  void draw(Renderer& renderer, const Affine& transform) override;

 protected:
  Sprite();
  ~Sprite() override;
  bool initWithTexture(Texture* texture, const Rect& rect);

 private:
  RefPtr<Texture> texture_;
  RefPtr<SpriteFrame> frame_;
  RefPtr<Ref> shader_;
  Rect rect_;
  bool flipX_ = false;
  bool flipY_ = false;
  BlendMode blend_;
};

}  // namespace engine
