#pragma once

#include <string>
#include <string_view>

/// The sound files behind the effect ids and voices of every game. Plain look-ups: "" where nothing is to play.
/// Sex 1 picks the male recording, any other value the female one.
namespace core::sound {

/// The file of effect `id` (0 to 77). Two voices have two takes; `firstTake` picks between them.
std::string_view gameEffectFile(int id, int sex, bool firstTake);
/// Whether the voice of `id` has two takes.
bool hasTwoTakes(int id);
/// The NiuNiu jingles 1 (start), 2 (win), 3 (lose) and 4 (banker draw).
std::string_view niuNiuJingle(int number);
/// The voice that calls a NiuNiu hand type.
std::string niuNiuHandVoice(int sex, int type);
/// The voices of the shedding game, kinds 1 to 16; `value` names the card of kinds 7 and 8.
std::string sheddingVoice(int value, int sex, int kind);

}  // namespace core::sound
