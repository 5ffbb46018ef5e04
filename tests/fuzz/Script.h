#pragma once

#include <json/value.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

/// A fuzzer's input: one line per event, as a recording writes it and a person can read it. A line that holds a
/// JSON object is a message, a line that holds a bare number from 0 to `kMostFrames` lets that many frames pass,
/// and any other line is handed over as raw text, so the readers meet what is no JSON at all.
namespace fuzz {

inline constexpr int kMostFrames = 600;

struct Line {
  enum class Kind { Message, Frames, Raw };
  Kind kind = Kind::Raw;
  Json::Value message;  // a Message's object
  int frames = 0;       // a Frames line's count
  std::string text;     // the line as it stands
};

std::vector<Line> readScript(std::string_view input);
/// One line of compact JSON, with the bytes of texts as they stand (broken UTF-8 included).
std::string lineOf(const Json::Value& value);

/// What the mutator may put in: the commands of the target's handlers, so that a message of one kind can become
/// another that the recordings never held.
struct Vocabulary {
  std::vector<int> commands;
  /// The member that holds the command.
  const char* commandMember = "cmd";
  /// Member names worth adding to a message that lacks them.
  std::vector<std::string> members;
};

/// libFuzzer's custom mutator for scripts: most changes work on the JSON values (a wrong type, a member dropped or
/// added, a huge, negative or edge number, a list cut short or lengthened, a text with broken UTF-8, another
/// command), the rest on the lines (repeated, dropped, swapped, frames put in) or on the bytes of one line.
std::size_t mutateScript(uint8_t* data, std::size_t size, std::size_t maxSize, unsigned seed,
                         const Vocabulary& vocabulary);

}  // namespace fuzz
