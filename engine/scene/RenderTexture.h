#pragma once

#include <optional>
#include <string>

#include "engine/render/Renderer.h"
#include "engine/scene/Node.h"

namespace engine {

class Sprite;
class Texture;

/// A texture that nodes are drawn into, shown through its sprite the right way up. Between `begin` and `end`,
/// `render(node)` draws a subtree with the node's own position read in the texture's pixels (origin lower left)
/// and its own blend modes, so that one picture can cut another. Drawing needs the GL back end; without one the
/// texture stays clear.
class RenderTexture : public Node {
 public:
  static RenderTexture* create(int width, int height);

  void begin();
  void beginWithClear(float r, float g, float b, float a);
  /// Clears to the colour, dropping what was drawn since `begin`.
  void clear(float r, float g, float b, float a);
  void render(Node* node);
  void end();

  Sprite* getSprite() const { return sprite_.get(); }
  Texture* getTexture() const { return texture_.get(); }
  /// Writes the texture as a PNG; false, and one log line, when it cannot.
  bool saveToFile(const std::string& path);

  void draw(Renderer& renderer, const Affine& transform) override;

  bool init(int width, int height);

 protected:
  RenderTexture() = default;
  ~RenderTexture() override;

 private:
  RefPtr<Texture> texture_;
  RefPtr<Sprite> sprite_;
  Renderer pass_;
  std::optional<Color4F> clear_;
  bool open_ = false;
};

}  // namespace engine
