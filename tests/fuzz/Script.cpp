/*
 * Turns fuzz input into a script of lines and back, and mutates it with regard to its structure.
 * mutateScript parses the bytes with readScript, then makes one kind of change: to the values of a
 * message, to its command, to the list of lines, or to the bytes of one line. It keeps the text of
 * the lines beside the parsed script, and a changed message returns to text through lineOf, so
 * untouched lines keep their exact bytes. The helpers share one generator by reference, so the
 * order of their draws shapes the result.
 */
#include "tests/fuzz/Script.h"

#include <json/writer.h>

#include <algorithm>
#include <charconv>
#include <limits>
#include <random>

#include "engine/base/Json.h"

// libFuzzer's own byte mutator; absent from the replay programs, which never mutate.
extern "C" __attribute__((weak)) size_t LLVMFuzzerMutate(uint8_t* data, size_t size, size_t maxSize);

namespace fuzz {

namespace {

using Random = std::mt19937;

// The views point into the input, which must outlive them. An empty line in the middle is kept,
// but a newline at the very end adds none: "a\n\nb\n" gives "a", "" and "b".
std::vector<std::string_view> splitLines(std::string_view input) {
  std::vector<std::string_view> lines;
  while (!input.empty()) {
    const std::size_t end = input.find('\n');
    lines.push_back(input.substr(0, end));
    if (end == std::string_view::npos) break;
    input.remove_prefix(end + 1);
  }
  return lines;
}

// The count must be at least 1: at 0 the unsigned count - 1 would wrap to the largest value, so
// callers rule out empty lists first.
std::size_t pick(Random& random, std::size_t count) {
  return std::uniform_int_distribution<std::size_t>(0, count - 1)(random);
}

bool chance(Random& random, int percent) { return static_cast<int>(pick(random, 100)) < percent; }

// Lists a value before its children, so the message itself is nodes[0]. The pointers reach into
// the tree and may dangle once it changes, which is why mutateValue collects afresh for each
// change.
void collect(Json::Value& value, std::vector<Json::Value*>& nodes) {
  nodes.push_back(&value);
  if (value.isObject()) {
    for (const std::string& name : value.getMemberNames()) collect(value[name], nodes);
  } else if (value.isArray()) {
    for (Json::ArrayIndex i = 0; i < value.size(); ++i) collect(value[i], nodes);
  }
}

Json::Value edgeNumber(Random& random, const Json::Value& old) {
  const Json::Value edges[] = {Json::Value(std::numeric_limits<Json::Int64>::max()),
                               Json::Value(std::numeric_limits<Json::Int64>::min()),
                               Json::Value(std::numeric_limits<Json::UInt64>::max()),
                               Json::Value(std::numeric_limits<int>::max()),
                               Json::Value(std::numeric_limits<int>::min()),
                               Json::Value(Json::Int64{std::numeric_limits<int>::max()} + 1),
                               Json::Value(-1),
                               Json::Value(0),
                               Json::Value(1),
                               Json::Value(-100000),
                               Json::Value(1e300),
                               Json::Value(-1e300),
                               Json::Value(0.5),
                               Json::Value(9),
                               Json::Value(10),
                               Json::Value(52),
                               Json::Value(255),
                               Json::Value(65536),
                               Json::Value(1000000)};
  if (old.isIntegral() && chance(random, 30)) {
    // An unsigned value past the Int64 range counts as 0 here, since asInt64 would throw on it.
    const Json::Int64 value = old.isInt64() ? old.asInt64() : 0;
    switch (pick(random, 4)) {
      // The extremes give 0 instead, because negating the minimum or stepping past either end
      // would overflow a signed integer.
      case 0: return value == std::numeric_limits<Json::Int64>::min() ? Json::Value(0) : Json::Value(-value);
      case 1: return value == std::numeric_limits<Json::Int64>::max() ? Json::Value(0) : Json::Value(value + 1);
      case 2: return value == std::numeric_limits<Json::Int64>::min() ? Json::Value(0) : Json::Value(value - 1);
      // The cast comes first, so the product is a double and cannot overflow as an integer: 9
      // becomes 9000000.0.
      default: return Json::Value(static_cast<double>(value) * 1e6);
    }
  }
  return edges[pick(random, std::size(edges))];
}

Json::Value oddText(Random& random, const Json::Value& old) {
  std::string text = old.isString() ? old.asString() : "牌";
  switch (pick(random, 8)) {
    case 0: return "\xff\xfe";
    case 1: {
      // A character cut in the middle.
      std::string cut = text + "\xe4\xb8";
      return cut;
    }
    case 2: text.insert(pick(random, text.size() + 1), "\xc0\x80\xed\xa0\x80"); return text;
    case 3: return "";
    case 4: {
      // Long, but within a frame: a body holds at most 64 KiB.
      const std::string unit = text.empty() ? "x" : text.substr(0, 64);
      // Whole units are added until this length is reached, so the text can overshoot: 16000 with
      // a 60-byte unit gives 16020 bytes.
      const std::size_t length = 1 + pick(random, 16'000);
      std::string long_text;
      while (long_text.size() < length) long_text += unit;
      return long_text;
    }
    case 5: return std::to_string(static_cast<long long>(pick(random, 100000)) - 50000);
    case 6: return "%s%n%x{}[]\\\"";
    // Cuts at a byte, not a character, so the text may end in broken UTF-8; a draw of the full
    // size returns it unchanged.
    default: return text.substr(0, pick(random, text.size() + 1));
  }
}

Json::Value wrongType(Random& random, const Json::Value& old) {
  switch (pick(random, 8)) {
    case 0: return Json::Value();
    case 1: return Json::Value(chance(random, 50));
    case 2: return edgeNumber(random, old);
    case 3: return oddText(random, old);
    case 4: return Json::Value(Json::arrayValue);
    case 5: return Json::Value(Json::objectValue);
    case 6: {
      Json::Value list(Json::arrayValue);
      list.append(old);
      return list;
    }
    default: return Json::Value(old.isNumeric() ? old.asString() : "12");
  }
}

void mutateList(Random& random, Json::Value& list) {
  const Json::ArrayIndex size = list.size();
  if (size > 0 && chance(random, 60)) {
    // Cut short: one gone, or all but a few.
    Json::Value shorter(Json::arrayValue);
    const Json::ArrayIndex keep = chance(random, 50) ? size - 1 : static_cast<Json::ArrayIndex>(pick(random, size));
    for (Json::ArrayIndex i = 0; i < keep; ++i) shorter.append(list[i]);
    list = shorter;
    return;
  }
  // A copy, so the element stays the same while the list grows. An empty list has nothing to
  // repeat and gets ones.
  const Json::Value element = size > 0 ? list[static_cast<Json::ArrayIndex>(pick(random, size))] : Json::Value(1);
  const std::size_t more = chance(random, 80) ? 1 + pick(random, 8) : 1 + pick(random, 2000);
  for (std::size_t i = 0; i < more; ++i) list.append(element);
}

void mutateObject(Random& random, Json::Value& object, const Vocabulary& vocabulary) {
  const std::vector<std::string> names = object.getMemberNames();
  // Without vocabulary members a member can only be removed; an object with no members goes on to
  // the adding below.
  if (!names.empty() && (vocabulary.members.empty() || chance(random, 60))) {
    std::string name = names[pick(random, names.size())];
    if (name == vocabulary.commandMember && names.size() > 1 && chance(random, 80))
      name = names[(pick(random, names.size() - 1) + 1)];
    object.removeMember(name);
    return;
  }
  if (vocabulary.members.empty()) return;
  const std::string& name = vocabulary.members[pick(random, vocabulary.members.size())];
  object[name] = wrongType(random, Json::Value(1));
}

void mutateValue(Random& random, Json::Value& message, const Vocabulary& vocabulary) {
  std::vector<Json::Value*> nodes;
  collect(message, nodes);
  // The message itself only as an object to change, never replaced whole.
  Json::Value& node = *nodes[nodes.size() > 1 ? 1 + pick(random, nodes.size() - 1) : 0];
  if (&node == &message) return mutateObject(random, node, vocabulary);
  if (node.isObject() && chance(random, 70)) return mutateObject(random, node, vocabulary);
  if (node.isArray() && chance(random, 70)) return mutateList(random, node);
  if (node.isNumeric() && chance(random, 70)) {
    node = edgeNumber(random, node);
    return;
  }
  if (node.isString() && chance(random, 70)) {
    node = oddText(random, node);
    return;
  }
  node = wrongType(random, node);
}

std::string joined(const std::vector<std::string>& lines) {
  std::string text;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (i > 0) text += '\n';
    text += lines[i];
  }
  return text;
}

}  // namespace

std::vector<Line> readScript(std::string_view input) {
  std::vector<Line> script;
  for (std::string_view text : splitLines(input)) {
    Line line;
    line.text = std::string(text);
    int frames = 0;
    // The number must fill the whole line: "60" is a frames line, while "60 " and "601" go on to
    // the JSON reader.
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), frames);
    if (!text.empty() && error == std::errc() && end == text.data() + text.size() && frames >= 0 &&
        frames <= kMostFrames) {
      line.kind = Line::Kind::Frames;
      line.frames = frames;
    } else if (std::optional<Json::Value> message = engine::parseJson(text)) {
      line.kind = Line::Kind::Message;
      line.message = std::move(*message);
    }
    // Each line yields one entry, even an empty one, so mutateScript can use one index for the
    // script and its lines.
    script.push_back(std::move(line));
  }
  return script;
}

std::string lineOf(const Json::Value& value) {
  Json::StreamWriterBuilder builder;
  // No indentation means no line breaks; a break would split the message in two when the script is
  // read again.
  builder["indentation"] = "";
  builder["emitUTF8"] = true;
  return Json::writeString(builder, value);
}

std::size_t mutateScript(uint8_t* data, std::size_t size, std::size_t maxSize, unsigned seed,
                         const Vocabulary& vocabulary) {
  Random random(seed);
  // The script holds copies, so data stays untouched until the final copy and can still serve the
  // fallback there.
  std::vector<Line> script = readScript({reinterpret_cast<const char*>(data), size});
  std::vector<std::string> lines;
  std::vector<std::size_t> messages;
  for (const Line& line : script) {
    if (line.kind == Line::Kind::Message) messages.push_back(lines.size());
    lines.push_back(line.text);
  }
  // One draw splits the changes: below 60 the values, 60 to 71 the command, 72 to 86 the lines,
  // from 87 the bytes. In a script without messages, draws below 72 fall through to the lines.
  const int choice = static_cast<int>(pick(random, 100));
  if (choice < 60 && !messages.empty()) {
    const std::size_t at = messages[pick(random, messages.size())];
    Json::Value& message = script[at].message;
    for (std::size_t times = 1 + pick(random, 3); times > 0; --times) mutateValue(random, message, vocabulary);
    lines[at] = lineOf(message);
  } else if (choice < 72 && !messages.empty() && !vocabulary.commands.empty()) {
    const std::size_t at = messages[pick(random, messages.size())];
    Json::Value& message = script[at].message;
    message[vocabulary.commandMember] = vocabulary.commands[pick(random, vocabulary.commands.size())];
    lines[at] = lineOf(message);
  } else if (choice < 87 || lines.empty()) {
    // An empty script can only gain a message, since repeating or dropping would draw from no
    // lines.
    switch (lines.empty() ? 0 : pick(random, 4)) {
      case 0: {
        Json::Value message(Json::objectValue);
        message[vocabulary.commandMember] =
            vocabulary.commands.empty() ? 0 : vocabulary.commands[pick(random, vocabulary.commands.size())];
        lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(pick(random, lines.size() + 1)), lineOf(message));
        break;
      }
      case 1: {
        const std::size_t from = pick(random, lines.size());
        lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(pick(random, lines.size() + 1)), lines[from]);
        break;
      }
      case 2: lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(pick(random, lines.size()))); break;
      default: {
        // The + 1 makes kMostFrames itself reachable; a larger number would no longer read as a
        // frames line.
        const std::size_t frames = chance(random, 80) ? pick(random, 60) : pick(random, kMostFrames + 1);
        lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(pick(random, lines.size() + 1)),
                     std::to_string(frames));
        break;
      }
    }
  } else if (LLVMFuzzerMutate) {
    // The bytes of one line, as libFuzzer changes them.
    std::string& line = lines[pick(random, lines.size())];
    const std::size_t room = std::max<std::size_t>(line.size() * 2, 64);
    std::string bytes = line;
    bytes.resize(room);
    const std::size_t length = LLVMFuzzerMutate(reinterpret_cast<uint8_t*>(bytes.data()), line.size(), room);
    bytes.resize(length);
    line = bytes;
  }
  std::string text = joined(lines);
  // A script too long for the buffer is discarded before anything is written; the original bytes
  // are mutated raw instead, or kept as they are where libFuzzer is absent.
  if (text.size() > maxSize) return LLVMFuzzerMutate ? LLVMFuzzerMutate(data, size, maxSize) : size;
  std::copy(text.begin(), text.end(), data);
  return text.size();
}

}  // namespace fuzz
