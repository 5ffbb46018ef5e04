// A table's worst moment: 2,000 coins flying at once. Measures advancing them and building the frame's quads, and
// the same frame drawn by the GL back end in an offscreen context (Mesa's software renderer here).

#include <GLES2/gl2.h>
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

#include "engine/app/Window.h"
#include "engine/director/Director.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"

namespace {

using namespace engine;

constexpr int kCoins = 2000;

/// Moves every coin each frame on a small circle about its place, through the scheduler, so all stay in sight.
class Flight : public Node {
 public:
  static Flight* create(Texture* coin) {
    auto* flight = new Flight();
    for (int i = 0; i < kCoins; ++i) {
      Sprite* sprite = Sprite::createWithTexture(coin);
      sprite->setPosition(float(40 + (i * 37) % 1200), float(40 + (i * 53) % 640));
      flight->addChild(sprite);
      flight->coins_.push_back(sprite);
      flight->homes_.push_back(sprite->getPosition());
    }
    flight->scheduleUpdate();
    return static_cast<Flight*>(flight->autorelease());
  }
  void update(float dt) override {
    time_ += dt;
    for (std::size_t i = 0; i < coins_.size(); ++i) {
      const float phase = time_ * 3 + float(i);
      coins_[i]->setPosition(homes_[i] + Vec2{std::cos(phase), std::sin(phase)} * 30);
    }
  }

 private:
  std::vector<Sprite*> coins_;
  std::vector<Vec2> homes_;
  float time_ = 0;
};

/// Builds the quad list of each frame and keeps its figures, without GL.
struct ListOnly : FrameTarget {
  void drawFrame(Scene& scene) override { buildFrame(scene, list); }
  Renderer list;
};

Scene* flightScene() {
  Director::getInstance()->reset();
  Scene* scene = Scene::create();
  RefPtr<Texture> coin = Texture::createFromPixels(32, 32, std::vector<uint8_t>(32 * 32 * 4, 200));
  scene->addChild(Flight::create(coin.get()));
  Director::getInstance()->runWithScene(scene);
  return scene;
}

void MoveAndBuildQuads(benchmark::State& state) {
  ListOnly target;
  flightScene();
  Director::getInstance()->setFrameTarget(&target);
  // NOLINTNEXTLINE(clang-analyzer-deadcode.DeadStores): the benchmark's own loop
  for (auto _ : state) {
    Director::getInstance()->frame(1.f / 60);
    benchmark::DoNotOptimize(target.list.quads().data());
  }
  state.counters["draw_calls"] = double(target.list.drawCalls());
  state.counters["quads"] = double(target.list.quads().size());
  Director::getInstance()->setFrameTarget(nullptr);
  Director::getInstance()->reset();
}
BENCHMARK(MoveAndBuildQuads)->Unit(benchmark::kMillisecond);

void MoveBuildAndDrawOffscreen(benchmark::State& state) {
  auto window = Window::open({.offscreen = true});
  if (!window) {
    state.SkipWithError("no offscreen GL ES 2.0 context");
    return;
  }
  flightScene();
  Director::getInstance()->setFrameTarget(window.get());
  // NOLINTNEXTLINE(clang-analyzer-deadcode.DeadStores): the benchmark's own loop
  for (auto _ : state) {
    Director::getInstance()->frame(1.f / 60);
    glFinish();  // the software renderer works when asked to finish, so the frame is paid for here
  }
  state.counters["draw_calls"] = double(window->lastDrawCalls());
  Director::getInstance()->reset();
}
BENCHMARK(MoveBuildAndDrawOffscreen)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
