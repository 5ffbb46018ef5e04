#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/director/Director.h"

union SDL_Event;

namespace engine {

class InputSink;
class RenderDevice;
class Renderer;
class Scene;
class Texture;

struct WindowOptions {
  std::string title = "Card Hall";
  int width = 1280;
  int height = 720;
  /// No visible window: SDL's offscreen driver over EGL, for tests and the driver.
  bool offscreen = false;
};

/// The SDL window with its OpenGL ES 2.0 context. The design resolution is stretched to the whole window (exact
/// fit). The host hears where its drawing area lies whenever it is shown, moved or resized. It is the director's frame
/// target: a frame is drawn only when the scene changed.
class Window : public FrameTarget {
 public:
  /// Null, with one log line, when there is no display or no GL ES 2.0 context. `displayFound`, when given, runs
  /// once the display has answered, before the window and its context are made, which takes a while.
  static std::unique_ptr<Window> open(const WindowOptions& options, const std::function<void()>& displayFound = {});
  ~Window() override;

  /// Handles pending events; false once the window was closed.
  bool pollEvents();
  /// The director's touch and key dispatchers by default.
  void setInputSink(InputSink* sink);
  /// Called on minimising (going to the background) and on restoring (coming back).
  void setLifecycle(std::function<void()> background, std::function<void()> foreground);

  void drawFrame(Scene& scene) override;
  /// The scene below, the one above at its opacity, and the veil over both.
  void drawTransition(const TransitionFrame& frame) override;
  /// What the window shows now (the change of scene in progress, else the running scene) drawn offscreen at
  /// `width` x `height` pixels, premultiplied RGBA, top row first; empty when it cannot be read.
  std::vector<uint8_t> readFrame(int width, int height);
  /// Writes what the window shows as a 1280 x 720 PNG, whatever the window's size; false when it cannot.
  bool shot(const std::string& path);

  Size pixelSize() const;
  /// The draw calls of the last frame drawn.
  std::size_t lastDrawCalls() const { return lastDrawCalls_; }
  Vec2 toDesign(int x, int y) const;

 private:
  struct Handles;
  explicit Window(std::unique_ptr<Handles> handles);
  void handle(const SDL_Event& event);
  void handleMouse(const SDL_Event& event);
  void handleKey(const SDL_Event& event);
  void handleWindowEvent(const SDL_Event& event);
  /// Tells the host the drawing area's screen position and size, when they changed since it was last told.
  void tellPlace();
  /// Puts the input method's window at the field that has the text focus.
  void placeTextInput();
  /// A point in design points as the window's pixels from its top left corner.
  std::array<int, 2> toWindow(Vec2 point) const;
  /// The list of a change of scene for a framebuffer of `width` x `height`; a scene above shown at part
  /// opacity is drawn first into `layer_`, which the list then shows at that opacity. Returns the draw calls.
  std::size_t buildTransition(const TransitionFrame& frame, Renderer& list, int width, int height);
  void present(const Renderer& list, std::size_t drawCalls);

  std::unique_ptr<Handles> handles_;
  std::unique_ptr<RenderDevice> device_;
  /// The scene above in a cross-fade, at the size of the framebuffer; kept while the change lasts.
  RefPtr<Texture> layer_;
  InputSink* sink_ = nullptr;
  std::function<void()> background_, foreground_;
  bool pressed_ = false;
  bool minimised_ = false;
  bool open_ = true;
  std::size_t lastDrawCalls_ = 0;
  std::array<int, 4> toldPlace_{-1, -1, -1, -1};
  std::array<int, 4> textInputPlace_{-1, -1, -1, -1};
};

/// The quad list of a scene, in design points.
void buildFrame(Scene& scene, Renderer& list);
/// The same stretched over `space`, as for drawing into a texture of that many pixels.
void buildFrame(Scene& scene, Renderer& list, Size space);

}  // namespace engine
