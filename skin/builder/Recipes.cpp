/*
 * Turns the lines of a recipe file into records for pictures, sheets, fonts, cues and sounds. A
 * line is split into words and its first word picks the reader; picture lines and the indented
 * frame lines of a sheet share one reader, which writes out a whole family of pictures when the
 * line ends in `each`. Results are appended to the caller's `Recipes`, so several files can be
 * read into the same one, while tables last for a single call. Expressions are expanded as soon as
 * their line is read, so a table must stand above the lines that use it. Faults are reported
 * through `Line::fail`, which throws with file and line.
 */
#include "skin/builder/Recipes.h"

#include <cmath>
#include <sstream>

namespace skin {

namespace {

// The values of one family variable: `1..13`, or `a,b,c`.
std::vector<std::string> rangeValues(const Line& line, const std::string& text) {
  // `1..4` gives 1, 2, 3, 4 and `3..3` gives just 3. The step is 1 from the first number, so
  // `1..2.5` stops at 2.
  std::vector<std::string> values;
  size_t dots = text.find("..");
  if (dots != std::string::npos) {
    double first, last;
    if (!readNumber(text.substr(0, dots), first) || !readNumber(text.substr(dots + 2), last) || last < first) {
      line.fail("bad range '" + text + "'");
    }
    for (double v = first; v <= last; ++v) values.push_back(formatNumber(v));
    return values;
  }
  // Without `..` the text is a comma list, quoted or not. `a,,b` keeps its empty middle value,
  // while an empty text gives no values at all.
  std::stringstream in(unquote(text));
  for (std::string value; std::getline(in, value, ',');) values.push_back(value);
  return values;
}

// Every combination of the family variables, the first one varying slowest.
std::vector<Scope> family(const Line& line, const std::vector<Word>& loops,
                          const std::map<std::string, Table>& tables) {
  // It starts with one scope that has no variables, so a line without `each` still yields exactly
  // one picture. With `i=1..2 c=a,b` the scopes grow from 1 to 2 to 4: 1a, 1b, 2a, 2b. The scopes
  // point to `tables` rather than copy it, so it must outlive them.
  std::vector<Scope> scopes(1);
  scopes[0].tables = &tables;
  for (const Word& loop : loops) {
    if (loop.key.empty()) line.fail("family variable '" + loop.value + "' needs a range, as i=1..4");
    std::vector<Scope> next;
    for (const Scope& scope : scopes) {
      for (const std::string& value : rangeValues(line, loop.value)) {
        next.push_back(scope);
        next.back().values[loop.key] = value;
      }
    }
    scopes = std::move(next);
  }
  return scopes;
}

// Adds the file and line to an error from `expand`, which is given neither. No return is needed
// after the catch, since `fail` does not return.
std::string expandOn(const Line& line, const std::string& text, const Scope& scope) {
  try {
    return expand(text, scope);
  } catch (const std::runtime_error& e) {
    line.fail(e.what());
  }
}

// Splits at the first `x`, so `240x80` gives 240 and 80. The limits of 1 to 4096 are tested before
// rounding, and fractions are accepted because a size may come out of an expression: 240.5 becomes
// 241.
void readSize(const Line& line, const std::string& text, int& width, int& height) {
  size_t x = text.find('x');
  double w, h;
  if (x == std::string::npos || !readNumber(text.substr(0, x), w) || !readNumber(text.substr(x + 1), h) || w < 1 ||
      h < 1 || w > 4096 || h > 4096) {
    line.fail("bad size '" + text + "', expected WIDTHxHEIGHT such as 240x80");
  }
  width = static_cast<int>(std::lround(w));
  height = static_cast<int>(std::lround(h));
}

// `picture PATH SIZE TEMPLATE key=value ... [each var=range ...]`, or a sheet's `frame` line of the same shape.
void readPictures(const Line& line, const std::vector<Word>& words, const std::map<std::string, Table>& tables,
                  std::vector<PictureRecipe>& into) {
  if (words.size() < 4 || !words[1].key.empty() || !words[2].key.empty() || !words[3].key.empty()) {
    line.fail(words[0].value + " needs a path, a size and a template: " + words[0].value + " a.png 240x80 button");
  }
  // `each` holds the index of the bare word `each`, or the word count when there is none. Words
  // from 4 up to it are arguments, and words after it are family variables.
  size_t each = words.size();
  for (size_t i = 4; i < words.size(); ++i) {
    if (words[i].key.empty() && words[i].value == "each") {
      each = i;
      break;
    }
    if (words[i].key.empty()) line.fail("'" + words[i].value + "' is not a key=value argument");
  }
  // Without an `each`, `each + 1` would point past the end of the words, so it is capped to give
  // an empty list.
  std::vector<Word> loops(words.begin() + static_cast<long>(std::min(each + 1, words.size())), words.end());
  if (each < words.size() && loops.empty()) line.fail("'each' needs at least one variable");
  for (const Scope& scope : family(line, loops, tables)) {
    PictureRecipe recipe;
    recipe.origin = line;
    recipe.path = expandOn(line, unquote(words[1].value), scope);
    // Path, size and argument values are expanded per scope, so they can differ within a family;
    // the template name is taken as written and is the same for all its pictures.
    readSize(line, expandOn(line, words[2].value, scope), recipe.width, recipe.height);
    recipe.templateName = words[3].value;
    for (size_t i = 4; i < each; ++i) {
      if (recipe.arguments.count(words[i].key)) line.fail("argument '" + words[i].key + "' given twice");
      recipe.arguments[words[i].key] = expandOn(line, unquote(words[i].value), scope);
    }
    into.push_back(std::move(recipe));
  }
}

// Quotes are removed first, so `size="40"` reads the same as `size=40`.
double numberOf(const Line& line, const Word& word) {
  double value;
  if (!readNumber(unquote(word.value), value)) line.fail(word.key + " must be a number, not '" + word.value + "'");
  return value;
}

// A note name such as A4, C#5 or Eb3, or a plain frequency in Hz.
double noteFrequency(const Line& line, const std::string& text) {
  double hz;
  if (readNumber(text, hz)) return hz;
  // Semitones are counted from the A of the same octave, and octaves change at C, which is why C
  // to G are negative.
  static const std::map<char, int> semitones{{'C', -9}, {'D', -7}, {'E', -5}, {'F', -4}, {'G', -2}, {'A', 0}, {'B', 2}};
  if (text.size() < 2 || !semitones.count(text[0])) line.fail("bad note '" + text + "'");
  // C#5 starts at -9, the sharp makes it -8, and octave 5 adds 12, so 440 * 2^(4/12) is about
  // 554.4 Hz. Eb3 is -6 - 12 = -18, about 155.6 Hz.
  int semitone = semitones.at(text[0]);
  size_t at = 1;
  if (text[at] == '#')
    ++semitone, ++at;
  else if (text[at] == 'b')
    --semitone, ++at;
  double octave;
  if (!readNumber(text.substr(at), octave)) line.fail("bad note '" + text + "'");
  return 440.0 * std::pow(2.0, (semitone + 12 * (octave - 4)) / 12.0);
}

void readFont(const Line& line, const std::vector<Word>& words, std::vector<FontRecipe>& into) {
  if (words.size() < 2 || !words[1].key.empty()) line.fail("font needs a path: font a/b.fnt chars=\"0123456789\"");
  FontRecipe font;
  font.origin = line;
  font.path = unquote(words[1].value);
  // The default gradient. A `fill=` setting replaces the whole list rather than adding to it.
  font.fill = {"#fffbe0", "#ffd95e", "#e8961c"};
  for (size_t i = 2; i < words.size(); ++i) {
    const Word& word = words[i];
    std::string value = unquote(word.value);
    if (word.key == "chars")
      font.characters = value;
    else if (word.key == "face")
      font.face = value;
    else if (word.key == "size")
      font.size = static_cast<int>(numberOf(line, word));
    else if (word.key == "fill")
      font.fill = rangeValues(line, value);
    else if (word.key == "outline")
      font.outline = value;
    else if (word.key == "stroke")
      font.outlineWidth = numberOf(line, word);
    else if (word.key == "weight")
      font.weight = value;
    else if (word.key == "drawn")
      font.drawnAs = value;
    else
      line.fail("font has no setting '" + (word.key.empty() ? word.value : word.key) + "'");
  }
  if (font.characters.empty()) line.fail("font needs chars=\"...\"");
  // Checked after all the settings, on the whole number that is stored: `size=16.9` is cut to 16
  // and refused.
  if (font.size < 17)
    line.fail("font size " + std::to_string(font.size) + " is below the 17 points that stay readable");
  into.push_back(std::move(font));
}

void readCue(const Line& line, const std::vector<Word>& words, std::map<std::string, CueRecipe>& into) {
  if (words.size() < 2 || !words[1].key.empty()) line.fail("cue needs a name: cue click wave=sine notes=A5");
  CueRecipe cue;
  cue.origin = line;
  cue.name = words[1].value;
  for (size_t i = 2; i < words.size(); ++i) {
    const Word& word = words[i];
    std::string value = unquote(word.value);
    if (word.key == "wave") {
      if (value != "sine" && value != "square" && value != "triangle" && value != "saw" && value != "noise") {
        line.fail("unknown wave '" + value + "'");
      }
      cue.wave = value;
    } else if (word.key == "notes") {
      // Notes are added to the list, so a second `notes=` on the line extends the first, whereas
      // the other settings overwrite.
      for (const std::string& note : rangeValues(line, value)) cue.notes.push_back(noteFrequency(line, note));
    } else if (word.key == "step")
      cue.step = numberOf(line, word);
    else if (word.key == "length")
      cue.length = numberOf(line, word);
    else if (word.key == "attack")
      cue.attack = numberOf(line, word);
    else if (word.key == "decay")
      cue.decay = numberOf(line, word);
    else if (word.key == "glide")
      cue.glide = numberOf(line, word);
    else if (word.key == "volume")
      cue.volume = numberOf(line, word);
    else if (word.key == "total")
      cue.total = numberOf(line, word);
    else if (word.key == "loop")
      cue.loop = value == "true";
    else
      line.fail("cue has no setting '" + (word.key.empty() ? word.value : word.key) + "'");
  }
  if (cue.notes.empty()) line.fail("cue needs notes=...");
  // A `total` of 0 passes because it stands for the natural length. The note length must be
  // positive, as `synthesise` divides by its sample count.
  if (cue.length <= 0 || cue.length > 30 || cue.total < 0 || cue.total > 60) line.fail("cue length out of range");
  // The map belongs to the caller's `Recipes`, so a name clash is also found between two files
  // read into the same one.
  if (into.count(cue.name)) line.fail("cue '" + cue.name + "' is defined twice");
  into[cue.name] = std::move(cue);
}

}  // namespace

void readRecipes(const std::filesystem::path& file, const std::string& shown, Recipes& recipes) {
  std::map<std::string, Table> tables;  // a table belongs to its file
  SheetRecipe* openSheet = nullptr;
  for (const Line& line : readLines(file, shown)) {
    std::vector<Word> words = splitWords(line);
    // There is a first word to look at, because `readLines` drops lines that are blank or hold
    // just a comment.
    const std::string& keyword = words[0].key.empty() ? words[0].value : words[0].key;
    if (line.indent > 0) {
      if (!openSheet || keyword != "frame") line.fail("only the frame lines of a sheet are indented");
      readPictures(line, words, tables, openSheet->frames);
      continue;
    }
    // An unindented line ends the sheet above it. Dropping the pointer here also matters for
    // memory: a later `push_back` on `recipes.sheets` may move the elements it pointed to.
    openSheet = nullptr;
    if (keyword == "picture") {
      readPictures(line, words, tables, recipes.pictures);
    } else if (keyword == "sheet") {
      if (words.size() < 2 || !words[1].key.empty() || !unquote(words[1].value).ends_with(".plist"))
        line.fail("sheet needs one path ending .plist");
      SheetRecipe sheet{unquote(words[1].value), {}, line};
      // `ui/a.plist` gets the texture `ui/a.png` unless a `texture=` word below replaces it.
      sheet.texture = sheet.path.substr(0, sheet.path.size() - std::string(".plist").size()) + ".png";
      for (size_t i = 2; i < words.size(); ++i) {
        const Word& word = words[i];
        // The given name is placed in the sheet's own folder: `ui/a.plist` with
        // `texture=b.pvr.ccz` gives `ui/b.pvr.ccz`. For a path without a slash, `npos + 1` wraps
        // to 0 and the folder part is empty.
        if (word.key == "texture") {
          // A name of the library's that ends otherwise (".pvr.ccz"); the file still holds a PNG.
          sheet.texture = sheet.path.substr(0, sheet.path.rfind('/') + 1) + unquote(word.value);
        } else if (word.key == "files" && (word.value == "true" || word.value == "false")) {
          sheet.files = word.value == "true";
        } else if (word.key == "scale") {
          sheet.scale = numberOf(line, word);
          // Written as a negated range so that a NaN would be refused too.
          if (!(sheet.scale > 0 && sheet.scale <= 1)) line.fail("a sheet's scale lies above 0 and at most 1");
        } else {
          line.fail("a sheet takes texture=PATH, files=true and scale=NUMBER");
        }
      }
      recipes.sheets.push_back(std::move(sheet));
      // Taken after the `push_back`, so it points to the stored sheet, and the frame lines that
      // follow fill that one.
      openSheet = &recipes.sheets.back();
    } else if (keyword == "table") {
      if (words.size() < 3 || !words[1].key.empty()) line.fail("table needs a name and rows: table name 1=A 2=B");
      // A second `table` line with the same name adds rows to the same table, so a long table can
      // be spread over several lines.
      Table& table = tables[words[1].value];
      for (size_t i = 2; i < words.size(); ++i) {
        if (words[i].key.empty()) line.fail("table row '" + words[i].value + "' needs key=value");
        table[words[i].key] = unquote(words[i].value);
      }
    } else if (keyword == "font") {
      readFont(line, words, recipes.fonts);
    } else if (keyword == "cue") {
      readCue(line, words, recipes.cues);
    } else if (keyword == "sound") {
      if (words.size() != 3) line.fail("sound needs a path and a cue: sound Sound/click.mp3 click");
      // The cue name is stored without a lookup, so a sound may stand above its cue.
      recipes.sounds.push_back({unquote(words[1].value), words[2].value, line});
    } else {
      line.fail("unknown recipe '" + keyword + "' (expected picture, sheet, frame, table, font, cue or sound)");
    }
  }
}

}  // namespace skin
