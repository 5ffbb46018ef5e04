#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "tests/fuzz/Script.h"

namespace harness {
class Player;
}

/// What every fuzzer of the library stands on: one world a process (the harness, with the practice server on the
/// stepped clock, and its player), the screen a fuzzer plays against, and the recording of real traffic.
namespace fuzz {

harness::Player& player();
/// Lets frames pass; a failure of the harness (a wait that never ends) aborts, as a hang would.
void frames(int count);
/// Brings up the screen or dialog of the screen table by that name unless it shows; false when it cannot be
/// opened (the input that led there is then not played).
bool showing(std::string_view screen);
/// An alert that an input raised waits for the user, and a room may read nothing until it is answered (a refused
/// login stops the reading for good) nor a login end (an expired session's alert waits on the first scene): it is
/// answered as the user would, so that the next input is played, not kept behind the alert.
void answerAlert();
/// Closes an input: the fake Java side forgets the calls it recorded. No fuzzer reads them, and kept they grow by
/// every call the library makes (a device fact a request, a Wi-Fi look an avatar), so the memory of a long run
/// would climb without bound.
void endInput();
/// Ends the world, for a replay that ends in order.
void endWorld();

/// Where a recording run writes its seeds: the folder of CARDHALL_FUZZ_RECORD, or empty for a fuzzing run.
std::filesystem::path recordFolder();
/// Writes the lines as seeds of at most `perSeed` lines each, PREFIX-1, PREFIX-2 and so on; the number written.
int writeSeeds(const std::filesystem::path& folder, const std::string& prefix, const std::vector<std::string>& lines,
               std::size_t perSeed);

}  // namespace fuzz
