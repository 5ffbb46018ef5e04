/*
 * Plays one music track and up to 32 effects at a time through SDL_mixer, which is loaded at run
 * time. State holds the library, the device, the loaded sounds and the volumes. The first call
 * that needs sound opens the device through ensureDevice; calls that merely stop, pause or adjust
 * do nothing to the mixer until then. If opening fails, the device counts as absent from then on
 * and play calls return quietly. Effects are handed out as ids, which channelOwner ties to mixer
 * channels.
 */
#include "engine/audio/AudioEngine.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <future>
#include <map>
#include <set>
#include <vector>

#include "engine/base/Log.h"
#include "engine/base/Missing.h"
#include "engine/base/SharedLibrary.h"
#include "engine/platform/FileUtils.h"

namespace engine {

namespace {

// Sizes both the mixer's channels and channelOwner, so a checked channel number can index the
// latter.
constexpr int channelCount = 32;

// Maps 0 to 1 onto SDL_mixer's range, where the maximum is 128: 0.5 gives 64, and 1.5 is held at
// 128. The clamp matters below zero too, since SDL_mixer takes a negative volume as a query and
// changes nothing.
int mixerVolume(float volume) { return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)); }

// The mixer and its codecs are many libraries, and nothing is heard before the first frame: they are loaded when
// a sound is first wanted.
struct Mixer {
  // The pointers take their types from the SDL_mixer header through decltype, but the names are
  // plain text, so each must match its pointer. They point into the library and are good only
  // while this object lives.
  explicit Mixer(const std::string& file) : library({file.c_str()}) {
    library.bind(init, "Mix_Init");
    library.bind(quit, "Mix_Quit");
    library.bind(openAudio, "Mix_OpenAudio");
    library.bind(closeAudio, "Mix_CloseAudio");
    library.bind(allocateChannels, "Mix_AllocateChannels");
    // Needs an SDL_mixer that has this as a real function and not as a macro.
    library.bind(loadWav, "Mix_LoadWAV");
    library.bind(freeChunk, "Mix_FreeChunk");
    library.bind(loadMusic, "Mix_LoadMUS");
    library.bind(freeMusic, "Mix_FreeMusic");
    library.bind(playMusic, "Mix_PlayMusic");
    library.bind(haltMusic, "Mix_HaltMusic");
    library.bind(pauseMusic, "Mix_PauseMusic");
    library.bind(resumeMusic, "Mix_ResumeMusic");
    library.bind(playingMusic, "Mix_PlayingMusic");
    library.bind(volumeMusic, "Mix_VolumeMusic");
    library.bind(playChannel, "Mix_PlayChannel");
    library.bind(haltChannel, "Mix_HaltChannel");
    library.bind(pause, "Mix_Pause");
    library.bind(resume, "Mix_Resume");
    library.bind(playing, "Mix_Playing");
    library.bind(volume, "Mix_Volume");
    library.bind(getChunk, "Mix_GetChunk");
  }

  SharedLibrary library;
  decltype(Mix_Init)* init = nullptr;
  decltype(Mix_Quit)* quit = nullptr;
  decltype(Mix_OpenAudio)* openAudio = nullptr;
  decltype(Mix_CloseAudio)* closeAudio = nullptr;
  decltype(Mix_AllocateChannels)* allocateChannels = nullptr;
  decltype(Mix_LoadWAV)* loadWav = nullptr;
  decltype(Mix_FreeChunk)* freeChunk = nullptr;
  decltype(Mix_LoadMUS)* loadMusic = nullptr;
  decltype(Mix_FreeMusic)* freeMusic = nullptr;
  decltype(Mix_PlayMusic)* playMusic = nullptr;
  decltype(Mix_HaltMusic)* haltMusic = nullptr;
  decltype(Mix_PauseMusic)* pauseMusic = nullptr;
  decltype(Mix_ResumeMusic)* resumeMusic = nullptr;
  decltype(Mix_PlayingMusic)* playingMusic = nullptr;
  decltype(Mix_VolumeMusic)* volumeMusic = nullptr;
  decltype(Mix_PlayChannel)* playChannel = nullptr;
  decltype(Mix_HaltChannel)* haltChannel = nullptr;
  decltype(Mix_Pause)* pause = nullptr;
  decltype(Mix_Resume)* resume = nullptr;
  decltype(Mix_Playing)* playing = nullptr;
  decltype(Mix_Volume)* volume = nullptr;
  decltype(Mix_GetChunk)* getChunk = nullptr;
};

}  // namespace

const char* const AudioEngine::kMixerLibrary = "libSDL2_mixer-2.0.so.0";

struct AudioEngine::State {
  enum class Music { Stopped, Playing, Paused };
  enum class Device { Unopened, Open, None };

  std::string mixerFile;
  std::unique_ptr<Mixer> mix;                   // while the device is open
  std::future<std::unique_ptr<Mixer>> loading;  // the library, when loaded ahead of the first sound
  Device device = Device::Unopened;
  Mix_Music* music = nullptr;
  std::string musicName;   // as the caller named it, for a restart
  std::string loadedPath;  // the file `music` was loaded from
  bool musicLoop = true;
  Music musicState = Music::Stopped;
  float musicVolume = 1;
  float effectsVolume = 1;
  std::map<std::string, Mix_Chunk*, std::less<>> chunks;  // by full path
  // The id of the effect last started on each channel, 0 for none. An entry stays after its sound
  // ends by itself, until the channel is used again or cleared.
  std::vector<unsigned> channelOwner = std::vector<unsigned>(channelCount, 0);
  unsigned lastId = 0;
  // Paths already reported, so that a sound that fails on each play is logged once.
  std::set<std::string, std::less<>> undecodable;

  // The mixer pointer may be used only while this is true.
  bool open() const { return device == Device::Open; }

  // Opens the device on the first call that would be heard; false, and sound off for good, when there is none.
  bool ensureDevice() {
    if (device != Device::Unopened) return open();
    // Set before anything can fail, so each early return below leaves sound off and later calls do
    // not try again.
    device = Device::None;
    // Waits for a load begun ahead, if there is one, else loads here.
    auto mixer = loading.valid() ? loading.get() : std::make_unique<Mixer>(mixerFile);
    if (!mixer->library.ok()) {
      logf("no sound mixer (%s); sound is off", mixer->library.error().c_str());
      return false;
    }
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
      logf("no audio device (%s); sound is off", SDL_GetError());
      return false;
    }
    mixer->init(MIX_INIT_OGG | MIX_INIT_MP3);
    if (mixer->openAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
      // Mix_GetError is a macro for SDL_GetError, which is why it is used without being bound.
      logf("no audio device (%s); sound is off", Mix_GetError());
      mixer->quit();
      SDL_QuitSubSystem(SDL_INIT_AUDIO);
      return false;
    }
    mixer->allocateChannels(channelCount);
    // Volumes set before the device existed were only remembered; they take effect here.
    mixer->volumeMusic(mixerVolume(musicVolume));
    mixer->volume(-1, mixerVolume(effectsVolume));
    mix = std::move(mixer);
    device = Device::Open;
    return true;
  }

  // The order matters: playback stops before the sounds are freed, they are freed before the mixer
  // closes, and the library goes last because the calls before it run inside it. Afterwards the
  // device counts as absent, so nothing reopens it.
  void close() {
    if (!open()) return;
    mix->haltChannel(-1);
    mix->haltMusic();
    freeMusic();
    for (auto& [path, chunk] : chunks) mix->freeChunk(chunk);
    chunks.clear();
    mix->closeAudio();
    mix->quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    mix.reset();
    device = Device::None;
  }

  // The full path of a sound, or "" after recording it as missing.
  static std::string locate(std::string_view name) {
    std::string path = FileUtils::shared().fullPath(name);
    if (path.empty()) Missing::record(Missing::Kind::Sound, name);
    return path;
  }

  void reportUndecodable(const std::string& path) {
    if (undecodable.insert(path).second) logf("cannot decode sound %s: %s", path.c_str(), Mix_GetError());
  }

  // Needs an open device. A decoded sound is kept until it is unloaded or the engine closes; a
  // failed one is not remembered here, so the next call tries the file again.
  Mix_Chunk* chunk(const std::string& path) {
    if (auto it = chunks.find(path); it != chunks.end()) return it->second;
    Mix_Chunk* loaded = mix->loadWav(path.c_str());
    if (!loaded) {
      reportUndecodable(path);
      return nullptr;
    }
    chunks.emplace(path, loaded);
    return loaded;
  }

  // Music and loadedPath are cleared together, so a path that matches loadedPath means the track
  // is in memory. musicName stays, which lets resumeMusic load it again.
  void freeMusic() {
    if (music) mix->freeMusic(music);
    music = nullptr;
    loadedPath.clear();
  }
};

AudioEngine& AudioEngine::shared() {
  static AudioEngine engine;
  return engine;
}

AudioEngine::AudioEngine(std::string mixerLibrary) : state_(std::make_unique<State>()) {
  state_->mixerFile = std::move(mixerLibrary);
}

AudioEngine::~AudioEngine() { state_->close(); }

void AudioEngine::loadMixerAhead() {
  if (state_->device != State::Device::Unopened || state_->loading.valid()) return;
  // Nothing else touches this library until the first sound takes it.
  state_->loading = loadAhead<Mixer>(state_->mixerFile);
}

// Although const, this opens the device if that has not been tried yet, with the loading time that
// takes.
bool AudioEngine::hasDevice() const { return state_->ensureDevice(); }

// A sound that is not there is recorded even when there is nothing to play it on.

void AudioEngine::playMusic(std::string_view name, bool loop) {
  std::string path = State::locate(name);
  if (!state_->ensureDevice()) return;
  Mixer& mix = *state_->mix;
  mix.haltMusic();
  // Stopped is set first and Playing only at the end, so a missing, undecodable or unplayable
  // track leaves the state at Stopped.
  state_->musicState = State::Music::Stopped;
  state_->musicName = name;
  state_->musicLoop = loop;
  if (path.empty()) return;
  // The same track played again is not reloaded, only started from the beginning. A new one
  // replaces the old, which was halted above before being freed.
  if (path != state_->loadedPath) {
    state_->freeMusic();
    state_->music = mix.loadMusic(path.c_str());
    if (!state_->music) return state_->reportUndecodable(path);
    state_->loadedPath = path;
  }
  mix.volumeMusic(mixerVolume(state_->musicVolume));
  if (mix.playMusic(state_->music, loop ? -1 : 0) != 0) {
    logf("cannot play music %s: %s", path.c_str(), Mix_GetError());
    return;
  }
  state_->musicState = State::Music::Playing;
}

// The name is kept even with release, so resumeMusic can start the track over; release only means
// that its file must be loaded again.
void AudioEngine::stopMusic(bool release) {
  if (!state_->open()) return;
  state_->mix->haltMusic();
  state_->musicState = State::Music::Stopped;
  if (release) state_->freeMusic();
}

void AudioEngine::pauseMusic() {
  // A one-shot track that has ended still has the state Playing. Without asking the mixer it would
  // be marked Paused, and isMusicPlaying would then report it as playing.
  if (!state_->open() || state_->musicState != State::Music::Playing || !state_->mix->playingMusic()) return;
  state_->mix->pauseMusic();
  state_->musicState = State::Music::Paused;
}

void AudioEngine::resumeMusic() {
  if (!state_->open()) return;
  switch (state_->musicState) {
    case State::Music::Paused:
      state_->mix->resumeMusic();
      state_->musicState = State::Music::Playing;
      break;
    // The name is passed as a copy because playMusic takes a view and assigns to musicName while
    // using it.
    case State::Music::Stopped:
      // A track that was stopped on purpose (going to the background, say) comes back from its start.
      if (!state_->musicName.empty()) playMusic(std::string(state_->musicName), state_->musicLoop);
      break;
    case State::Music::Playing: break;  // playing, or ended by itself: a one-shot track is not repeated
  }
}

// Paused music counts as playing. In the Playing state the mixer has the last word, since nothing
// updates the state when a track ends.
bool AudioEngine::isMusicPlaying() const {
  switch (state_->musicState) {
    case State::Music::Paused: return true;
    case State::Music::Playing: return state_->open() && state_->mix->playingMusic() != 0;
    case State::Music::Stopped: return false;
  }
  return false;
}

void AudioEngine::setMusicVolume(float volume) {
  // Remembered even without a device, for ensureDevice to apply.
  state_->musicVolume = std::clamp(volume, 0.0f, 1.0f);
  if (state_->open()) state_->mix->volumeMusic(mixerVolume(volume));
}

float AudioEngine::musicVolume() const { return state_->musicVolume; }

unsigned AudioEngine::playEffect(std::string_view name, bool loop) {
  std::string path = State::locate(name);
  if (!state_->ensureDevice() || path.empty()) return 0;
  Mix_Chunk* chunk = state_->chunk(path);
  if (!chunk) return 0;
  Mixer& mix = *state_->mix;
  // Channel -1 asks for a free one. When all 32 are busy the mixer returns -1, and the caller gets
  // 0, the id for no effect.
  int channel = mix.playChannel(-1, chunk, loop ? -1 : 0);
  if (channel < 0 || channel >= channelCount) return 0;
  mix.volume(channel, mixerVolume(state_->effectsVolume));
  // Skips 0 when the counter wraps round, because 0 stands for failure and for a channel without
  // an owner.
  if (++state_->lastId == 0) ++state_->lastId;
  // Taking over the entry is what makes the older id stale: if effect 5 ended on channel 3 and
  // effect 9 now plays there, stopEffect(5) finds no owner and leaves 9 alone.
  state_->channelOwner[static_cast<std::size_t>(channel)] = state_->lastId;
  return state_->lastId;
}

void AudioEngine::stopEffect(unsigned id) {
  if (!state_->open() || id == 0) return;
  auto& owners = state_->channelOwner;
  auto it = std::find(owners.begin(), owners.end(), id);
  if (it == owners.end()) return;
  *it = 0;
  int channel = static_cast<int>(it - owners.begin());
  // The owner entry may belong to a sound that has already ended, so the channel is asked first.
  if (state_->mix->playing(channel)) state_->mix->haltChannel(channel);
}

// Music is not one of the mixer's channels, so it goes on.
void AudioEngine::pauseAllEffects() {
  if (state_->open()) state_->mix->pause(-1);
}

void AudioEngine::resumeAllEffects() {
  if (state_->open()) state_->mix->resume(-1);
}

void AudioEngine::stopAllEffects() {
  if (!state_->open()) return;
  state_->mix->haltChannel(-1);
  // Ids given out earlier no longer match a channel, so stopping them later does nothing.
  std::fill(state_->channelOwner.begin(), state_->channelOwner.end(), 0);
}

void AudioEngine::setEffectsVolume(float volume) {
  state_->effectsVolume = std::clamp(volume, 0.0f, 1.0f);
  if (state_->open()) state_->mix->volume(-1, mixerVolume(volume));
}

float AudioEngine::effectsVolume() const { return state_->effectsVolume; }

// Decodes the sound into the cache that playEffect uses, opening the device if need be.
void AudioEngine::preloadEffect(std::string_view name) {
  std::string path = State::locate(name);
  if (state_->ensureDevice() && !path.empty()) state_->chunk(path);
}

void AudioEngine::unloadEffect(std::string_view name) {
  if (!state_->open()) return;
  // Looked up without locate, so unloading an unknown sound does not record it as missing.
  std::string path = FileUtils::shared().fullPath(name);
  auto it = state_->chunks.find(path);
  if (it == state_->chunks.end()) return;
  Mixer& mix = *state_->mix;
  // The same sound may be on several channels at once. Each channel that last held it is halted
  // before the chunk is freed, as the mixer would otherwise read freed memory.
  for (int channel = 0; channel < channelCount; ++channel) {
    if (mix.getChunk(channel) == it->second) {
      mix.haltChannel(channel);
      state_->channelOwner[static_cast<std::size_t>(channel)] = 0;
    }
  }
  mix.freeChunk(it->second);
  state_->chunks.erase(it);
}

}  // namespace engine
