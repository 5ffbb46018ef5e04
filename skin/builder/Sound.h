#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "skin/builder/Recipes.h"

namespace skin {

constexpr int kSampleRate = 44100;

/// The cue as mono 16-bit samples.
std::vector<int16_t> synthesise(const CueRecipe& cue);

/// MP3 bytes of mono 16-bit samples at kSampleRate.
std::string encodeMp3(const std::vector<int16_t>& samples);

}  // namespace skin
