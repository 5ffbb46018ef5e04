#pragma once

#include "engine/base/Ref.h"

/// The effect ids of the shared table (core/sound/EffectTable.cpp), named after their files. Voices have a male and
/// a female recording; 63 and 64 play nothing.
namespace GameEffect {
enum : int {
  RaiseVoice = 0,
  AllInVoice = 1,
  CompareVoice = 2,
  CallVoice = 3,
  CallVoiceAgain = 4,
  CallVoiceThird = 5,
  FoldVoice = 6,
  ReadyVoice = 7,
  LookVoice = 8,
  Chip = 9,
  Alarm = 10,
  CompareAnimation = 11,
  CompareLost = 12,
  CompareFire = 13,
  CompareLight = 14,
  CompareWon = 15,
  Deal = 16,
  Egg = 17,
  Flop = 18,
  ChipsTaken = 19,
  Folded = 20,
  BestHand = 21,
  GiftReceived = 22,
  StaticGold = 23,
  Won = 24,
  PlainClick = 25,
  Close = 26,
  SlotMissed = 27,
  SlotRun = 28,
  Prize = 29,
  Fire = 30,
  BigWheel = 31,
  GoldReceived = 32,
  PlayHint = 33,
  NoOrderVoice = 34,
  ShowVoice = 35,
  CardClick = 36,
  ButtonClick = 37,
  GrabBanker = 38,
  RandomGameStart = 39,
  Click = 40,  // the button click of most screens
  TurnCard = 41,
  GameStart = 42,
  GameStop = 43,
  Timeout = 44,
  TimeoutLast = 45,
  LightCard = 46,
  Sit = 47,
  SitOut = 48,
  SlotFlyChips = 49,
  SlotWon = 50,
  MatchLost = 51,
  CollarGold = 52,
  Background = 53,
  PplDealThree = 54,
  PplPlace = 55,
  PplCompare = 56,
  PplWon = 57,
  PplLost = 58,
  PplHint = 59,
  PplBottomCards = 60,
  WheelSlow = 61,
  RouletteGifts = 62,
  DragonWins = 65,
  TigerWins = 66,
  DrawWins = 67,
  CardTap = 68,  // the NiuNiu cards' tap
  RouletteOpen = 69,
  RouletteSlows = 70,
  RouletteChange = 71,
  MagicWine = 72,
  MagicRose = 73,
  MagicBucket = 74,
  MagicTomato = 75,
  MagicBomb = 76,
  GrabVoice = 77,
};
}

/// The one way the game plays music and effects. Each call first asks the player's switches in the model (a switch
/// is on only when it is 1); music switched off later keeps playing until stopped. Effect ids come from one table
/// for all games. A missing file is silent. Made on first use and kept for the process; main thread only.
class RQ_Sound : public engine::Ref {
 public:
  static RQ_Sound* getInstance();

  /// Loops `file` as the background music when music is on.
  static void PlayBgRQ_Sound(const char* file);
  /// Stops the music and keeps its data loaded.
  static void StopBgRQ_Sound();
  /// The engine's effect id, or 0 when effects are off or nothing plays.
  static unsigned int playEffect(const char* file, bool loop);
  static unsigned int playEffect(const char* file);
  /// The hundred-player rooms' background loop, which goes with the music switch rather than the effects one.
  static void playBaozhuang();
  static void stopBaozhuang();
  /// 0 while the game has just come back from the background or is in quiet mode, else 1.
  static int canPlay();
  static void playerNiuNiuRQ_Sound(int number);
  static void playNiuNiuEffect(int sex, int type);
  /// Effect `id` of the shared table (a GameEffect); voices in the recording of `sex` (1 male).
  static void playGameEffect(int id, int sex);
  static void playPdkEffect(int value, int sex, int kind);

 protected:
  RQ_Sound() = default;
  ~RQ_Sound() override = default;

 private:
  unsigned int baozhuangId_ = 0;  // the loop that playBaozhuang started
};
