#include "engine/audio/AudioEngine.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <vector>

#include "engine/base/Log.h"
#include "engine/base/Missing.h"
#include "engine/platform/FileUtils.h"

namespace engine {

namespace {

constexpr int channelCount = 32;

int mixerVolume(float volume) { return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)); }

}  // namespace

struct AudioEngine::State {
  enum class Music { Stopped, Playing, Paused };

  bool device = false;
  Mix_Music* music = nullptr;
  std::string musicName;   // as the caller named it, for a restart
  std::string loadedPath;  // the file `music` was loaded from
  bool musicLoop = true;
  Music musicState = Music::Stopped;
  float musicVolume = 1;
  float effectsVolume = 1;
  std::map<std::string, Mix_Chunk*, std::less<>> chunks;  // by full path
  std::vector<unsigned> channelOwner = std::vector<unsigned>(channelCount, 0);
  unsigned lastId = 0;
  std::set<std::string, std::less<>> undecodable;

  // The full path of a sound, or "" after recording it as missing.
  static std::string locate(std::string_view name) {
    std::string path = FileUtils::shared().fullPath(name);
    if (path.empty()) Missing::record(Missing::Kind::Sound, name);
    return path;
  }

  void reportUndecodable(const std::string& path) {
    if (undecodable.insert(path).second) logf("cannot decode sound %s: %s", path.c_str(), Mix_GetError());
  }

  Mix_Chunk* chunk(const std::string& path) {
    if (auto it = chunks.find(path); it != chunks.end()) return it->second;
    Mix_Chunk* loaded = Mix_LoadWAV(path.c_str());
    if (!loaded) {
      reportUndecodable(path);
      return nullptr;
    }
    chunks.emplace(path, loaded);
    return loaded;
  }

  void freeMusic() {
    if (music) Mix_FreeMusic(music);
    music = nullptr;
    loadedPath.clear();
  }
};

AudioEngine& AudioEngine::shared() {
  static AudioEngine engine;
  return engine;
}

AudioEngine::AudioEngine() : state_(std::make_unique<State>()) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    logf("no audio device (%s); sound is off", SDL_GetError());
    return;
  }
  Mix_Init(MIX_INIT_OGG | MIX_INIT_MP3);
  if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
    logf("no audio device (%s); sound is off", Mix_GetError());
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return;
  }
  Mix_AllocateChannels(channelCount);
  state_->device = true;
}

AudioEngine::~AudioEngine() {
  if (!state_->device) return;
  Mix_HaltChannel(-1);
  Mix_HaltMusic();
  state_->freeMusic();
  for (auto& [path, chunk] : state_->chunks) Mix_FreeChunk(chunk);
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool AudioEngine::hasDevice() const { return state_->device; }

// A sound that is not there is recorded even when there is nothing to play it on.

void AudioEngine::playMusic(std::string_view name, bool loop) {
  std::string path = State::locate(name);
  if (!state_->device) return;
  Mix_HaltMusic();
  state_->musicState = State::Music::Stopped;
  state_->musicName = name;
  state_->musicLoop = loop;
  if (path.empty()) return;
  if (path != state_->loadedPath) {
    state_->freeMusic();
    state_->music = Mix_LoadMUS(path.c_str());
    if (!state_->music) return state_->reportUndecodable(path);
    state_->loadedPath = path;
  }
  Mix_VolumeMusic(mixerVolume(state_->musicVolume));
  if (Mix_PlayMusic(state_->music, loop ? -1 : 0) != 0) {
    logf("cannot play music %s: %s", path.c_str(), Mix_GetError());
    return;
  }
  state_->musicState = State::Music::Playing;
}

void AudioEngine::stopMusic(bool release) {
  if (!state_->device) return;
  Mix_HaltMusic();
  state_->musicState = State::Music::Stopped;
  if (release) state_->freeMusic();
}

void AudioEngine::pauseMusic() {
  if (!state_->device || state_->musicState != State::Music::Playing || !Mix_PlayingMusic()) return;
  Mix_PauseMusic();
  state_->musicState = State::Music::Paused;
}

void AudioEngine::resumeMusic() {
  if (!state_->device) return;
  switch (state_->musicState) {
    case State::Music::Paused:
      Mix_ResumeMusic();
      state_->musicState = State::Music::Playing;
      break;
    case State::Music::Stopped:
      // A track that was stopped on purpose (going to the background, say) comes back from its start.
      if (!state_->musicName.empty()) playMusic(std::string(state_->musicName), state_->musicLoop);
      break;
    case State::Music::Playing: break;  // playing, or ended by itself: a one-shot track is not repeated
  }
}

bool AudioEngine::isMusicPlaying() const {
  switch (state_->musicState) {
    case State::Music::Paused: return true;
    case State::Music::Playing: return Mix_PlayingMusic() != 0;
    case State::Music::Stopped: return false;
  }
  return false;
}

void AudioEngine::setMusicVolume(float volume) {
  state_->musicVolume = std::clamp(volume, 0.0f, 1.0f);
  if (state_->device) Mix_VolumeMusic(mixerVolume(volume));
}

float AudioEngine::musicVolume() const { return state_->musicVolume; }

unsigned AudioEngine::playEffect(std::string_view name, bool loop) {
  std::string path = State::locate(name);
  if (!state_->device || path.empty()) return 0;
  Mix_Chunk* chunk = state_->chunk(path);
  if (!chunk) return 0;
  int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
  if (channel < 0 || channel >= channelCount) return 0;
  Mix_Volume(channel, mixerVolume(state_->effectsVolume));
  if (++state_->lastId == 0) ++state_->lastId;
  state_->channelOwner[static_cast<std::size_t>(channel)] = state_->lastId;
  return state_->lastId;
}

void AudioEngine::stopEffect(unsigned id) {
  if (!state_->device || id == 0) return;
  auto& owners = state_->channelOwner;
  auto it = std::find(owners.begin(), owners.end(), id);
  if (it == owners.end()) return;
  *it = 0;
  int channel = static_cast<int>(it - owners.begin());
  if (Mix_Playing(channel)) Mix_HaltChannel(channel);
}

void AudioEngine::pauseAllEffects() {
  if (state_->device) Mix_Pause(-1);
}

void AudioEngine::resumeAllEffects() {
  if (state_->device) Mix_Resume(-1);
}

void AudioEngine::stopAllEffects() {
  if (!state_->device) return;
  Mix_HaltChannel(-1);
  std::fill(state_->channelOwner.begin(), state_->channelOwner.end(), 0);
}

void AudioEngine::setEffectsVolume(float volume) {
  state_->effectsVolume = std::clamp(volume, 0.0f, 1.0f);
  if (state_->device) Mix_Volume(-1, mixerVolume(volume));
}

float AudioEngine::effectsVolume() const { return state_->effectsVolume; }

void AudioEngine::preloadEffect(std::string_view name) {
  std::string path = State::locate(name);
  if (state_->device && !path.empty()) state_->chunk(path);
}

void AudioEngine::unloadEffect(std::string_view name) {
  if (!state_->device) return;
  std::string path = FileUtils::shared().fullPath(name);
  auto it = state_->chunks.find(path);
  if (it == state_->chunks.end()) return;
  for (int channel = 0; channel < channelCount; ++channel) {
    if (Mix_GetChunk(channel) == it->second) {
      Mix_HaltChannel(channel);
      state_->channelOwner[static_cast<std::size_t>(channel)] = 0;
    }
  }
  Mix_FreeChunk(it->second);
  state_->chunks.erase(it);
}

}  // namespace engine
