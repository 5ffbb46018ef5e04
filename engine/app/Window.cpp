#include "engine/app/Window.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>

#include "engine/app/InputSink.h"
#include "engine/base/Log.h"
#include "engine/director/Transition.h"
#include "engine/input/KeyDispatcher.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/jni/JavaBridge.h"
#include "engine/render/GLDevice.h"
#include "engine/render/Image.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/Quads.h"
#include "engine/scene/Scene.h"

namespace engine {

namespace {
constexpr const char* kHostWindow = "cardhall/host/GameWindow";
}  // namespace

struct Window::Handles {
  SDL_Window* window = nullptr;
  SDL_GLContext context = nullptr;
};

void buildFrame(Scene& scene, Renderer& list) { buildFrame(scene, list, Director::getInstance()->getWinSize()); }

void buildFrame(Scene& scene, Renderer& list, Size space) {
  const Size design = Director::getInstance()->getWinSize();
  list.begin(Rect({}, space));
  const Affine stretch{space.width / std::max(design.width, 1.f),   0, 0,
                       space.height / std::max(design.height, 1.f), 0, 0};
  scene.visit(list, stretch);
  list.joinRuns();
}

namespace {

/// The display the environment names, Wayland's first; "" when it names none.
std::string namedDisplay() {
  for (const char* variable : {"WAYLAND_DISPLAY", "DISPLAY"}) {
    if (const char* value = std::getenv(variable); value && *value) return value;
  }
  return {};
}

/// The one line said when no window can be opened.
void sayNoDisplay(const char* reason) {
  const std::string display = namedDisplay();
  if (display.empty()) {
    logLine("no display: set DISPLAY, or SDL_VIDEODRIVER=offscreen to run without a window");
  } else {
    logf("cannot open the display %s (%s)", display.c_str(), reason && *reason ? reason : "no window system answers");
  }
}

}  // namespace

std::unique_ptr<Window> Window::open(const WindowOptions& options, const std::function<void()>& displayFound) {
  if (options.offscreen) {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
  } else if (!std::getenv("SDL_VIDEODRIVER")) {
    // Probing a window system that is not there makes it complain on its own, so only the named one is tried.
    if (namedDisplay().empty()) return sayNoDisplay(nullptr), nullptr;
    if (!std::getenv("WAYLAND_DISPLAY")) SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
  }
  // A click that brings the window back from one of the host's (a page laid over the game) is a tap like any other.
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    sayNoDisplay(SDL_GetError());
    return nullptr;
  }
  // Without a display SDL quietly falls back to drawing nowhere; a window that nobody sees is only wanted when asked.
  const std::string_view driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
  if (!options.offscreen && (driver == "offscreen" || driver == "dummy")) {
    sayNoDisplay(nullptr);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return nullptr;
  }
  if (displayFound) displayFound();
  // An ES context needs both numbers: without the minor one X11 fails to find a frame buffer configuration.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | (options.offscreen ? SDL_WINDOW_HIDDEN : 0);
  auto handles = std::make_unique<Handles>();
  handles->window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                     options.width, options.height, flags);
  if (!handles->window) {
    sayNoDisplay(SDL_GetError());
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return nullptr;
  }
  handles->context = SDL_GL_CreateContext(handles->window);
  if (!handles->context) {
    logf("no OpenGL ES 2.0 context: %s", SDL_GetError());
    SDL_DestroyWindow(handles->window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return nullptr;
  }
  SDL_GL_SetSwapInterval(options.offscreen ? 0 : 1);
  SDL_StartTextInput();
  auto window = std::unique_ptr<Window>(new Window(std::move(handles)));
  Director::getInstance()->setFrameTarget(window.get());
  Director::getInstance()->requestRedraw();
  window->tellPlace();
  return window;
}

namespace {
/// The director's dispatchers, which hear the window unless a sink was set.
class DirectorInput final : public InputSink {
 public:
  void touchBegan(Vec2 point) override { touches().touchBegan(kMouse, point); }
  void touchMoved(Vec2 point) override { touches().touchMoved(kMouse, point); }
  void touchEnded(Vec2 point) override { touches().touchEnded(kMouse, point); }
  void scrolled(Vec2 point, float lines) override { touches().dispatchScroll(point, lines); }
  void backKey() override { keys().dispatchBack(); }
  void insertText(std::string_view text) override {
    if (text == "\n") {
      keys().dispatchReturn();
    } else {
      keys().dispatchText(text);
    }
  }
  void deleteBackward() override { keys().dispatchBackspace(); }
  void composeText(std::string_view text) override { keys().dispatchComposition(text); }

 private:
  static constexpr int kMouse = 0;
  static TouchDispatcher& touches() { return Director::getInstance()->getTouchDispatcher(); }
  static KeyDispatcher& keys() { return Director::getInstance()->getKeyDispatcher(); }
};
DirectorInput directorInput;
}  // namespace

Window::Window(std::unique_ptr<Handles> handles)
    : handles_(std::move(handles)), device_(makeGLDevice()), sink_(&directorInput) {}

Window::~Window() {
  Director::getInstance()->setFrameTarget(nullptr);
  layer_ = nullptr;
  device_.reset();
  SDL_GL_DeleteContext(handles_->context);
  SDL_DestroyWindow(handles_->window);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void Window::setInputSink(InputSink* sink) { sink_ = sink ? sink : &directorInput; }

void Window::setLifecycle(std::function<void()> background, std::function<void()> foreground) {
  background_ = std::move(background);
  foreground_ = std::move(foreground);
}

Size Window::pixelSize() const {
  int w = 0, h = 0;
  SDL_GL_GetDrawableSize(handles_->window, &w, &h);
  return {static_cast<float>(w), static_cast<float>(h)};
}

// The host lays its own windows (web pages, dialogs) over the drawing area, so it must hear where that lies.
void Window::tellPlace() {
  std::array<int, 4> place{};
  SDL_GetWindowPosition(handles_->window, &place[0], &place[1]);
  SDL_GetWindowSize(handles_->window, &place[2], &place[3]);
  if (place == toldPlace_) return;
  toldPlace_ = place;
  JavaBridge::current().call(kHostWindow, "place", place[0], place[1], place[2], place[3]);
}

Vec2 Window::toDesign(int x, int y) const {
  int w = 1, h = 1;
  SDL_GetWindowSize(handles_->window, &w, &h);
  const Size design = Director::getInstance()->getWinSize();
  return {static_cast<float>(x) * design.width / static_cast<float>(std::max(w, 1)),
          static_cast<float>(h - y) * design.height / static_cast<float>(std::max(h, 1))};
}

bool Window::pollEvents() {
  SDL_Event event;
  while (SDL_PollEvent(&event)) handle(event);
  placeTextInput();
  return open_;
}

void Window::handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT: open_ = false; break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEMOTION:
    case SDL_MOUSEBUTTONUP:
    case SDL_MOUSEWHEEL: handleMouse(event); break;
    case SDL_KEYDOWN: handleKey(event); break;
    case SDL_TEXTINPUT: sink_->insertText(event.text.text); break;
    case SDL_TEXTEDITING: sink_->composeText(event.edit.text); break;
    case SDL_WINDOWEVENT: handleWindowEvent(event); break;
    default: break;
  }
}

// The left button is the finger; the wheel scrolls what is under the pointer.
void Window::handleMouse(const SDL_Event& event) {
  const bool left = event.button.button == SDL_BUTTON_LEFT;
  if (event.type == SDL_MOUSEBUTTONDOWN && left) {
    pressed_ = true;
    sink_->touchBegan(toDesign(event.button.x, event.button.y));
  } else if (event.type == SDL_MOUSEMOTION && pressed_) {
    sink_->touchMoved(toDesign(event.motion.x, event.motion.y));
  } else if (event.type == SDL_MOUSEBUTTONUP && left && pressed_) {
    pressed_ = false;
    sink_->touchEnded(toDesign(event.button.x, event.button.y));
  } else if (event.type == SDL_MOUSEWHEEL) {
    int x = 0, y = 0;
    SDL_GetMouseState(&x, &y);
    const float lines = event.wheel.preciseY * (event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.f : 1.f);
    sink_->scrolled(toDesign(x, y), lines);
  }
}

// Esc is the back key; typed characters come as text input.
void Window::handleKey(const SDL_Event& event) {
  switch (event.key.keysym.sym) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK:
      if (!event.key.repeat) sink_->backKey();
      break;
    case SDLK_BACKSPACE: sink_->deleteBackward(); break;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: sink_->insertText("\n"); break;
    default: break;
  }
}

// Minimising is going to the background; the host hears every move of the drawing area.
void Window::handleWindowEvent(const SDL_Event& event) {
  switch (event.window.event) {
    case SDL_WINDOWEVENT_MINIMIZED:
      if (!minimised_) {
        minimised_ = true;
        if (background_) background_();
      }
      break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_SHOWN:
      if (minimised_) {
        minimised_ = false;
        if (foreground_) foreground_();
      }
      Director::getInstance()->requestRedraw();
      tellPlace();
      break;
    case SDL_WINDOWEVENT_MOVED: tellPlace(); break;
    case SDL_WINDOWEVENT_SIZE_CHANGED:
      tellPlace();
      Director::getInstance()->requestRedraw();
      break;
    case SDL_WINDOWEVENT_EXPOSED: Director::getInstance()->requestRedraw(); break;
    default: break;
  }
}

std::array<int, 2> Window::toWindow(Vec2 point) const {
  int w = 1, h = 1;
  SDL_GetWindowSize(handles_->window, &w, &h);
  const Size design = Director::getInstance()->getWinSize();
  return {static_cast<int>(point.x * static_cast<float>(w) / std::max(design.width, 1.f)),
          static_cast<int>((design.height - point.y) * static_cast<float>(h) / std::max(design.height, 1.f))};
}

void Window::placeTextInput() {
  Node* field = Director::getInstance()->getKeyDispatcher().getTextFocus();
  if (!field) return;
  const Affine toWorld = field->nodeToWorldTransform();
  const Size size = field->getContentSize();
  const auto corner = toWindow(toWorld.apply({0, 0}));
  const auto opposite = toWindow(toWorld.apply({size.width, size.height}));
  const std::array<int, 4> place{std::min(corner[0], opposite[0]), std::min(corner[1], opposite[1]),
                                 std::abs(opposite[0] - corner[0]), std::abs(opposite[1] - corner[1])};
  if (place == textInputPlace_) return;
  textInputPlace_ = place;
  SDL_Rect rect{place[0], place[1], place[2], place[3]};
  SDL_SetTextInputRect(&rect);
}

void Window::drawFrame(Scene& scene) {
  layer_ = nullptr;
  Renderer list;
  buildFrame(scene, list);
  present(list, list.drawCalls());
}

void Window::drawTransition(const TransitionFrame& frame) {
  const Size pixels = pixelSize();
  Renderer list;
  const std::size_t drawCalls =
      buildTransition(frame, list, static_cast<int>(pixels.width), static_cast<int>(pixels.height));
  present(list, drawCalls);
}

void Window::present(const Renderer& list, std::size_t drawCalls) {
  device_->drawFrame(list, Director::getInstance()->getWinSize(), pixelSize());
  lastDrawCalls_ = drawCalls;
  SDL_GL_SwapWindow(handles_->window);
}

// A scene faded as a whole must not show its own layers through each other, so one shown at part opacity is drawn
// into a texture first and that is faded; at full opacity its own list is drawn over the scene below as it stands. The
// veil is a single quad. A fade's frame thus costs one full-window quad more than its scene, a cross-fade's one
// full-window pass and quad more than its two scenes.
std::size_t Window::buildTransition(const TransitionFrame& frame, Renderer& list, int width, int height) {
  const Size design = Director::getInstance()->getWinSize();
  if (frame.below) {
    buildFrame(*frame.below, list);
  } else {
    list.begin(Rect({}, design));
  }
  std::size_t drawCalls = 0;
  const auto opacity = static_cast<uint8_t>(std::lround(std::clamp(frame.aboveOpacity, 0.f, 1.f) * 255));
  if (frame.above && opacity == 255) {
    frame.above->visit(list, Affine::identity());
    list.joinRuns();
  } else if (frame.above && opacity > 0) {
    if (!layer_ || layer_->width() != width || layer_->height() != height) {
      layer_ = Texture::createTarget(width, height);
    }
    // A drawable of no size (a minimised window) has no texture to fade through: the scene below is shown alone.
    if (layer_) {
      Renderer above;
      buildFrame(*frame.above, above, layer_->size());
      device_->drawToTexture(*layer_, above, Color4F{0, 0, 0, 0});
      drawCalls = above.drawCalls();
      list.addQuad(makeQuad(Affine::identity(), Rect({}, design), {}, {opacity, opacity, opacity, opacity}),
                   layer_.get());
    }
  }
  if (frame.veil.a > 0) {
    list.addQuad(makeQuad(Affine::identity(), Rect({}, design), {}, vertexColor(frame.veil, 255)), nullptr);
  }
  return drawCalls + list.drawCalls();
}

std::vector<uint8_t> Window::readFrame(int width, int height) {
  const Size design = Director::getInstance()->getWinSize();
  Renderer list;
  if (TransitionScene* transition = Director::getInstance()->getTransition()) {
    buildTransition(transition->frame(), list, width, height);
  } else if (Scene* scene = Director::getInstance()->getRunningScene()) {
    buildFrame(*scene, list);
  } else {
    list.begin(Rect({}, design));
  }
  return device_->renderToPixels(list, design, width, height);
}

bool Window::shot(const std::string& path) {
  constexpr int kWidth = 1280, kHeight = 720;
  std::vector<uint8_t> pixels = readFrame(kWidth, kHeight);
  if (pixels.empty()) {
    logf("%s: the frame cannot be read", path.c_str());
    return false;
  }
  // The frame is opaque: the window shows black behind everything.
  for (std::size_t i = 3; i < pixels.size(); i += 4) pixels[i] = 255;
  return writePng(path, kWidth, kHeight, pixels);
}

}  // namespace engine
