/*
 * Makes sound effects from numbers: `synthesise` adds the notes of a cue into one buffer of
 * doubles and turns it into 16-bit samples, and `encodeMp3` packs such samples into MP3 bytes in
 * memory. Both work at `kSampleRate` in mono, so the output of the first can go straight into the
 * second. The encoder's set-up runs under a lock shared by all calls.
 */
#include "skin/builder/Sound.h"

#include <lame/lame.h>

#include <algorithm>
#include <cmath>
#include <mutex>
#include <numbers>
#include <random>
#include <stdexcept>

namespace skin {

namespace {

// `phase` counts cycles, not radians, and just its fraction matters. The triangle starts at its
// peak: 1 at 0, -1 at 0.5. A kind that is none of the four named here gives noise, which ignores
// the phase.
double wave(const std::string& kind, double phase, std::minstd_rand& noise) {
  double cycle = phase - std::floor(phase);
  if (kind == "sine") return std::sin(2 * std::numbers::pi * cycle);
  if (kind == "square") return cycle < 0.5 ? 0.6 : -0.6;  // quieter, since its harmonics carry far
  if (kind == "triangle") return 4 * std::fabs(cycle - 0.5) - 1;
  if (kind == "saw") return 0.7 * (2 * cycle - 1);
  return std::uniform_real_distribution<double>(-1, 1)(noise);
}

}  // namespace

// The cue needs at least one note, since `size() - 1` would wrap round on an empty list; `readCue`
// sees to that. Three notes with step 0.1 and length 0.2 last 0.4 s, or 17640 samples.
std::vector<int16_t> synthesise(const CueRecipe& cue) {
  double natural = cue.step * double(cue.notes.size() - 1) + cue.length;
  double seconds = cue.total > 0 ? cue.total : natural;
  size_t count = static_cast<size_t>(seconds * kSampleRate);
  std::vector<double> mix(count, 0.0);
  // The fixed seed makes a cue come out the same on each build, and sharing the generator gives
  // successive notes different noise.
  std::minstd_rand noise(7);
  for (size_t n = 0; n < cue.notes.size(); ++n) {
    size_t start = static_cast<size_t>(cue.step * double(n) * kSampleRate);
    size_t length = static_cast<size_t>(cue.length * kSampleRate);
    double phase = 0, low = 0;
    for (size_t i = 0; i < length; ++i) {
      double t = double(i) / kSampleRate;
      double progress = double(i) / double(length);
      // The pitch slides by equal ratios: with a glide of 2 it is 1.41 times the note halfway
      // through and nears an octave up at the end.
      double frequency = cue.notes[n] * std::pow(cue.glide, progress);
      // Summing small steps keeps the wave continuous while the frequency changes.
      phase += frequency / kSampleRate;
      // A linear rise multiplied by a decay that runs from the note's start. The lower bound of
      // 1e-4 prevents a division by zero when the attack is 0.
      double envelope = std::min(1.0, t / std::max(cue.attack, 1e-4)) * std::exp(-cue.decay * t);
      // The last few milliseconds fade out, so that no note ends in a click.
      envelope *= std::min(1.0, double(length - i) / (0.004 * kSampleRate));
      double sample = wave(cue.wave, phase, noise);
      if (cue.wave == "noise") {
        // A one-pole low pass whose corner follows the note, so noise notes differ in colour.
        double alpha = std::min(1.0, frequency / kSampleRate * 2 * std::numbers::pi);
        // From about 7019 Hz upwards `alpha` is 1 and the noise passes unfiltered.
        low += alpha * (sample - low);
        sample = low * 1.5;
      }
      size_t at = start + i;
      if (at >= count) {
        if (!cue.loop) break;
        // With 44100 samples, position 44600 lands on 500 and is added to what is already there.
        at %= count;
      }
      mix[at] += sample * envelope * cue.volume;
    }
  }
  std::vector<int16_t> samples(count);
  for (size_t i = 0; i < count; ++i) {
    double soft = std::tanh(mix[i]);  // soft clipping keeps chords from cracking
    // `tanh` stays within -1 and 1, so the result is at most 32000 and fits 16 bits.
    samples[i] = static_cast<int16_t>(std::lround(soft * 32000));
  }
  return samples;
}

std::string encodeMp3(const std::vector<int16_t>& samples) {
  lame_t lame = lame_init();
  if (!lame) throw std::runtime_error("cannot start the MP3 encoder");
  lame_set_num_channels(lame, 1);
  lame_set_in_samplerate(lame, kSampleRate);
  lame_set_out_samplerate(lame, kSampleRate);
  lame_set_mode(lame, MONO);
  lame_set_brate(lame, 96);
  lame_set_quality(lame, 5);
  // That frame would have to be filled in after the flush, which this single pass does not do.
  lame_set_bWriteVbrTag(lame, 0);
  static std::mutex setUp;  // the encoder fills shared tables while it sets up
  std::unique_lock lock(setUp);
  if (lame_init_params(lame) < 0) {
    lame_close(lame);
    throw std::runtime_error("MP3 encoder refused its settings");
  }
  // Encoding itself uses this call's own handle, so several threads can encode at once.
  lock.unlock();
  // 1.25 bytes per sample plus 7200 is LAME's worst case for one call; the rest leaves room for
  // the flush, which writes behind the encoded bytes.
  std::vector<unsigned char> buffer(samples.size() * 5 / 4 + 7200 + 16384);
  std::vector<int16_t> input = samples;
  int written = lame_encode_buffer(lame, input.data(), input.data(), static_cast<int>(input.size()), buffer.data(),
                                   static_cast<int>(buffer.size()));
  if (written < 0) {
    lame_close(lame);
    throw std::runtime_error("MP3 encoding failed");
  }
  int flushed = lame_encode_flush(lame, buffer.data() + written, static_cast<int>(buffer.size()) - written);
  // Closed before the result is checked, so a failed flush releases the encoder too.
  lame_close(lame);
  if (flushed < 0) throw std::runtime_error("MP3 encoding failed");
  return std::string(reinterpret_cast<char*>(buffer.data()), static_cast<size_t>(written + flushed));
}

}  // namespace skin
