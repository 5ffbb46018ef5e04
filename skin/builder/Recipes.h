#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "skin/builder/Expression.h"
#include "skin/builder/Source.h"

namespace skin {

/// One picture drawn from a template: a file of its own or a frame of a sheet.
struct PictureRecipe {
  std::string path;  // output path, or frame name inside a sheet
  int width = 0;
  int height = 0;
  std::string templateName;
  std::map<std::string, std::string> arguments;
  Line origin;
};

struct SheetRecipe {
  std::string path;  // the .plist
  std::vector<PictureRecipe> frames;
  Line origin;
  std::string texture;  // beside it: the same name with .png, unless the recipe names another
  /// Its frames are pictures that the library loads by file name, named by their paths; no file is written for
  /// them, and the engine finds them through the index of such sheets.
  bool files = false;
  /// The frames are drawn at this fraction of their size, so that more fit one texture.
  double scale = 1;
};

struct FontRecipe {
  std::string path;  // the .fnt; its texture takes the same name with .png
  std::string characters;
  std::string face = "Smiley Sans";
  int size = 40;
  std::vector<std::string> fill;  // gradient colours from top to bottom
  std::string outline = "#3a1c0c";
  double outlineWidth = 3;
  std::string weight = "normal";
  /// Pairs of characters: the glyph of the first is drawn as the second ("x:" puts a colon under 'x').
  std::string drawnAs;
  Line origin;
};

/// A synthesised sound: notes of one wave, each `step` seconds after the last, with an exponential decay.
struct CueRecipe {
  std::string name;
  std::string wave = "sine";  // sine, square, triangle, saw, noise
  std::vector<double> notes;  // Hz
  double step = 0.1;
  double length = 0.2;
  double attack = 0.005;
  double decay = 10;  // per second
  double glide = 1;   // pitch ratio from a note's start to its end
  double volume = 0.5;
  double total = 0;   // seconds; 0 = as long as the notes need
  bool loop = false;  // the tail wraps round to the start, so the sound repeats without a seam
  Line origin;
};

struct SoundRecipe {
  std::string path;
  std::string cue;
  Line origin;
};

/// Everything that the recipe files of the skin ask for.
struct Recipes {
  std::vector<PictureRecipe> pictures;
  std::vector<SheetRecipe> sheets;
  std::vector<FontRecipe> fonts;
  std::map<std::string, CueRecipe> cues;
  std::vector<SoundRecipe> sounds;
};

/// Reads one `.recipes` file into `recipes`. Throws SourceError naming the file and line of a fault.
void readRecipes(const std::filesystem::path& file, const std::string& shown, Recipes& recipes);

}  // namespace skin
