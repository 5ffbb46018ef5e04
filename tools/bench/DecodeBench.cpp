// Decoding pictures from the built resources: the largest sheets one by one, and every picture of the folder, into
// premultiplied RGBA as the texture cache asks, and into straight RGBA with the premultiplying pass after it.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/render/Image.h"
#include "engine/render/Texture.h"

namespace {

using namespace engine;

// Reads in binary mode, so the bytes reach the decoder unchanged; a file that cannot be opened
// yields an empty string.
std::string read(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// The folder is read once, on the first call, and the bytes stay in memory until exit, so both
// cases over every picture share them.
const std::vector<std::string>& everyPicture() {
  static const std::vector<std::string> pictures = [] {
    std::vector<std::string> found;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(CARDHALL_RESOURCES)) {
      // The match is case-sensitive: a file ending in ".PNG" is passed over.
      const std::string extension = entry.path().extension().string();
      if (extension == ".png" || extension == ".jpg") found.push_back(read(entry.path()));
    }
    return found;
  }();
  return pictures;
}

void decode(benchmark::State& state, const std::vector<std::string>& pictures, bool apart) {
  // Called ahead of the loop, so its cost stays out of the measured time.
  prepareDecoders();
  std::size_t pixels = 0;
  // NOLINTNEXTLINE(clang-analyzer-deadcode.DeadStores): the benchmark's own loop
  for (auto _ : state) {
    for (const std::string& bytes : pictures) {
      auto image = tryDecodeImage(bytes, apart ? Alpha::Straight : Alpha::Premultiplied);
      if (!image) {
        state.SkipWithError("a picture did not decode");
        return;
      }
      if (apart) premultiplyAlpha(image->rgba);
      // Four bytes make a pixel: a 64 by 64 picture has 16,384 bytes and adds 4,096.
      pixels += image->rgba.size() / 4;
      benchmark::DoNotOptimize(image->rgba.data());
    }
  }
  // The sum covers all iterations, and kIsRate divides it by the elapsed time.
  state.counters["Mpixels/s"] = benchmark::Counter(static_cast<double>(pixels) / 1e6, benchmark::Counter::kIsRate);
}

void registerAll() {
  const char* largest[] = {"zjh_room/poker1/poker1_P.png", "zjh_hall/nn_dh_dt_dn_ntr_p.png",
                           "longhuPk/nn_dh_lhd_lz_c.png", "zjh_room/zjh_room_bg.jpg"};
  for (const char* name : largest) {
    for (bool apart : {false, true}) {
      const std::string label = std::string(name) + (apart ? "/straight+premultiply" : "/premultiplied");
      // Captured by value, since the lambda runs after this function has returned; the pointer
      // stays good because it points to a string literal.
      benchmark::RegisterBenchmark(label.c_str(), [name, apart](benchmark::State& state) {
        // The file is read while the argument is built, before the timed loop starts.
        decode(state, {read(std::filesystem::path(CARDHALL_RESOURCES) / name)}, apart);
      })->Unit(benchmark::kMillisecond);
    }
  }
  for (bool apart : {false, true}) {
    // The folder is read only when one of these cases runs, so a filter that excludes both avoids
    // it.
    benchmark::RegisterBenchmark(apart ? "every picture/straight+premultiply" : "every picture/premultiplied",
                                 [apart](benchmark::State& state) { decode(state, everyPicture(), apart); })
        ->Unit(benchmark::kMillisecond);
  }
}

}  // namespace

int main(int argc, char** argv) {
  // Cases must be registered before the run below, which looks them up by the filter.
  registerAll();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
}
