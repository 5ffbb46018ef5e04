#pragma once

#include <string_view>

#include "engine/scene/Sprite.h"

/// A sprite drawn through the application's blur shader, which averages texels around each one at a step of
/// the blur size in texels and takes the subtract colour off the result.
class BlurSprite : public engine::Sprite {
 public:
  static constexpr const char* kShaderFile = "Shaders/example_Blur.fsh";

  /// Null when the picture is missing.
  static BlurSprite* create(std::string_view file);
  /// The whole texture, which must not be null.
  static BlurSprite* createWithTexture(engine::Texture* texture);

  /// The step between the taps, in texels.
  void setBlurSize(float size);
  /// Builds the shader again, for a graphics context that was made anew.
  void listenBackToForeground();

  void draw(engine::Renderer& renderer, const engine::Affine& transform) override;

 private:
  bool setUp();

  engine::Vec2 blurStep_;
  float subtract_[4] = {0, 0, 0, 0};
};

/// A sprite drawn in grey: the BT.601 luma of its colour, keeping its alpha.
class GraySprite : public engine::Sprite {
 public:
  static GraySprite* create(std::string_view file);
  /// Builds the shader again, for a graphics context that was made anew.
  void listenBackToForeground();
};
