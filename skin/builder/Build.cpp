#include "skin/builder/Build.h"

#include <json/json.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <mutex>
#include <ostream>
#include <set>
#include <sstream>

#include "skin/builder/BitmapFont.h"
#include "skin/builder/Icons.h"
#include "skin/builder/JsonText.h"
#include "skin/builder/Layout.h"
#include "skin/builder/Motion.h"
#include "skin/builder/Packer.h"
#include "skin/builder/Picture.h"
#include "skin/builder/Recipes.h"
#include "skin/builder/Sound.h"
#include "skin/builder/Template.h"
#include "skin/builder/ThreadPool.h"

namespace fs = std::filesystem;

namespace skin {

namespace {

/// One step of the build: the files it writes, the files it reads, and how. `prepare` does what can fail on the
/// sources (instantiating templates) and runs for every output before anything is written; `make` writes.
struct Output {
  std::vector<std::string> targets;
  std::vector<fs::path> inputs;
  std::function<void(Output&)> prepare;
  std::function<void(Output&)> make;
  std::string origin;
  std::vector<std::string> documents;  // what `prepare` made for `make`: the SVG of each picture
};

// The outputs of the last build are listed in the resource folder, so that a file that no recipe builds any more
// is removed, and a file that the skin did not write is never touched.
constexpr const char* kManifest = ".skin-outputs";
// The engine reads this name at the resource root to find pictures that sheets hold in place of their files.
constexpr const char* kPictureIndex = "picture_sheets.json";

bool staysInside(const std::string& target) {
  return !target.empty() && !target.starts_with("/") && target.find("..") == std::string::npos;
}

/// Removes the outputs of the last build that are no longer built, with the folders that they leave empty.
int removeStale(const fs::path& out, const std::vector<std::string>& outputs, std::ostream* log) {
  std::error_code error;
  const std::set<std::string> current(outputs.begin(), outputs.end());
  std::string listed;
  for (const std::string& target : outputs) listed += target + "\n";
  std::ifstream file(out / kManifest);
  const std::string before{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
  if (before == listed) return 0;
  std::istringstream manifest(before);
  int removed = 0;
  for (std::string target; std::getline(manifest, target);) {
    if (current.count(target) || !staysInside(target)) continue;
    fs::path path = out / target;
    const auto kind = fs::symlink_status(path, error).type();
    if (kind != fs::file_type::regular && kind != fs::file_type::symlink) continue;
    if (!fs::remove(path, error)) continue;
    ++removed;
    if (log) *log << "removed " << target << "\n";
    for (path = path.parent_path(); path != out && fs::is_empty(path, error); path = path.parent_path()) {
      fs::remove(path, error);
    }
  }
  writeFileAtomically(out / kManifest, listed);
  return removed;
}

std::string replaceExtension(const std::string& path, const std::string& extension) {
  return fs::path(path).replace_extension(extension).string();
}

std::string fileName(const std::string& path) { return fs::path(path).filename().string(); }

bool upToDate(const fs::path& out, const Output& output) {
  std::error_code error;
  fs::file_time_type newestInput = fs::file_time_type::min();
  for (const fs::path& input : output.inputs) {
    auto time = fs::last_write_time(input, error);
    if (error) return false;
    newestInput = std::max(newestInput, time);
  }
  for (const std::string& target : output.targets) {
    auto time = fs::last_write_time(out / target, error);
    if (error || time < newestInput) return false;  // equal counts as built: file times are coarse
  }
  return true;
}

class Builder {
 public:
  explicit Builder(const BuildOptions& options) : options_(options), icons_(options.icons) {}

  BuildResult run() {
    BuildResult result;
    try {
      plan();
    } catch (const std::exception& e) {
      result.errors.push_back(e.what());
      return result;
    }
    std::vector<Output*> due;
    for (Output& output : outputs_) {
      result.outputs.insert(result.outputs.end(), output.targets.begin(), output.targets.end());
      if (!options_.force && upToDate(options_.out, output)) {
        ++result.upToDate;
      } else {
        due.push_back(&output);
      }
    }
    runStep(due, &Output::prepare, result);
    if (result.errors.empty()) runStep(due, &Output::make, result);
    if (result.errors.empty()) result.removed = removeStale(options_.out, result.outputs, options_.log);
    std::sort(result.errors.begin(), result.errors.end());
    return result;
  }

 private:
  /// Runs one step of every output on the pool; a fault is told with the line of the output's recipe.
  void runStep(const std::vector<Output*>& due, std::function<void(Output&)> Output::*step, BuildResult& result) {
    std::vector<std::function<void()>> tasks;
    std::mutex mutex;
    const bool making = step == &Output::make;
    for (Output* output : due) {
      if (!(output->*step)) continue;
      tasks.push_back([&, output] {
        try {
          (output->*step)(*output);
          if (!making) return;
          std::lock_guard lock(mutex);
          ++result.written;
          if (options_.log) *options_.log << "wrote " << output->targets.front() << "\n";
        } catch (const std::exception& e) {
          std::lock_guard lock(mutex);
          result.errors.push_back(output->origin + ": " + e.what());
        }
      });
    }
    pool_.runAll(std::move(tasks));
  }

  std::string shown(const fs::path& path) const { return fs::relative(path, options_.skin).string(); }
  std::string where(const Line& line) const { return line.file + ":" + std::to_string(line.number); }

  void plan() {
    std::vector<fs::path> recipeFiles, layoutFiles, motionFiles, dataFiles;
    for (auto& entry : fs::recursive_directory_iterator(options_.skin)) {
      auto extension = entry.path().extension();
      if (entry.is_regular_file() && !dataPath(entry.path()).empty())
        dataFiles.push_back(entry.path());
      else if (extension == ".recipes")
        recipeFiles.push_back(entry.path());
      else if (extension == ".layout")
        layoutFiles.push_back(entry.path());
      else if (extension == ".motion")
        motionFiles.push_back(entry.path());
    }
    std::sort(recipeFiles.begin(), recipeFiles.end());
    std::sort(layoutFiles.begin(), layoutFiles.end());
    std::sort(motionFiles.begin(), motionFiles.end());
    std::sort(dataFiles.begin(), dataFiles.end());
    for (auto& file : dataFiles) addData(file);
    templates_.load(options_.skin);
    for (auto& file : recipeFiles) readRecipes(file, shown(file), recipes_);

    for (auto& picture : recipes_.pictures) checkPicture(picture);
    for (auto& sheet : recipes_.sheets) {
      std::set<std::string> names;
      for (auto& frame : sheet.frames) {
        checkPicture(frame);
        if (!names.insert(frame.path).second) frame.origin.fail("frame '" + frame.path + "' twice in one sheet");
        if (sheet.files) continue;
        frames_.insert(frame.path);
        sheetFrames_[sheet.path].push_back(frame.path);
      }
      if (sheet.frames.empty()) sheet.origin.fail("sheet has no frames");
    }
    for (auto& sound : recipes_.sounds) {
      if (!recipes_.cues.count(sound.cue)) sound.origin.fail("no cue named '" + sound.cue + "'");
    }

    for (auto& picture : recipes_.pictures) addPicture(picture);
    for (auto& sheet : recipes_.sheets) addSheet(sheet);
    addPictureIndex();
    for (auto& font : recipes_.fonts) addFont(font);
    for (auto& sound : recipes_.sounds) addSound(sound);

    Layouts layouts;
    for (auto& file : layoutFiles) layouts.read(file, shown(file));
    auto pictureExists = [&](const std::string& name, bool frame) {
      return frame ? frames_.count(name) > 0 : claimed_.count(name) > 0;
    };
    for (CompiledLayout& layout : layouts.compile(pictureExists)) {
      addText(layout.path, layout.json, layout.inputs, layout.origin);
    }
    auto sheetFrames = [&](const std::string& path, std::vector<std::string>& names) {
      auto it = sheetFrames_.find(path);
      if (it == sheetFrames_.end()) return false;
      names = it->second;
      return true;
    };
    for (auto& file : motionFiles) {
      CompiledMotion motion = compileMotion(file, shown(file), sheetFrames);
      addText(motion.path, motion.json, {file}, motion.origin);
    }
  }

  // A file under an area's data/ folder is copied as it is, to the same path below the resource root: the texts
  // and settings files that the program reads.
  std::string dataPath(const fs::path& file) const {
    fs::path relative = fs::relative(file, options_.skin);
    auto part = relative.begin();
    if (part == relative.end() || ++part == relative.end() || *part != "data") return {};
    fs::path target;
    for (++part; part != relative.end(); ++part) target /= *part;
    return target.string();
  }

  void addData(const fs::path& file) {
    std::string target = dataPath(file);
    Line origin{shown(file), 1};
    claim(target, origin);
    outputs_.push_back({{target},
                        {file, options_.program},
                        {},
                        [this, file, target](Output&) { writeFileAtomically(options_.out / target, readFile(file)); },
                        where(origin)});
  }

  void checkPicture(const PictureRecipe& recipe) {
    const Template* tpl = templates_.find(recipe.templateName);
    if (!tpl) recipe.origin.fail("no template named '" + recipe.templateName + "'");
    std::set<std::string> declared{"w", "h"};
    for (auto& [name, fallback] : tpl->parameters) {
      declared.insert(name);
      if (!fallback && !recipe.arguments.count(name)) {
        recipe.origin.fail("template '" + tpl->name + "' needs the parameter '" + name + "'");
      }
    }
    for (auto& [name, value] : recipe.arguments) {
      if (!declared.count(name)) recipe.origin.fail("template '" + tpl->name + "' has no parameter '" + name + "'");
    }
  }

  void claim(const std::string& target, const Line& origin) {
    if (!staysInside(target)) {
      origin.fail("output path '" + target + "' must stay inside the resource root");
    }
    auto [it, fresh] = claimed_.insert({target, where(origin)});
    if (!fresh) origin.fail("'" + target + "' is built already by " + it->second);
  }

  std::vector<fs::path> pictureInputs(const PictureRecipe& recipe) const {
    const Template* tpl = templates_.find(recipe.templateName);
    std::vector<fs::path> inputs = tpl->inputs;
    inputs.push_back(options_.skin / recipe.origin.file);
    inputs.push_back(options_.program);
    if (tpl->usesIcons) inputs.push_back(options_.icons);
    return inputs;
  }

  // The SVG of a recipe; a fault in its template is told with the recipe's line as well. librsvg reads it here, so
  // that a document it cannot parse stops the build before anything is written.
  std::string document(const PictureRecipe& recipe) {
    const Template* tpl = templates_.find(recipe.templateName);
    Scope scope;
    for (auto& [name, fallback] : tpl->parameters) {
      if (fallback) scope.values[name] = *fallback;
    }
    for (auto& [name, value] : recipe.arguments) scope.values[name] = value;
    scope.values["w"] = std::to_string(recipe.width);
    scope.values["h"] = std::to_string(recipe.height);
    std::string svg;
    try {
      svg = templates_.instantiate(*tpl, scope, &icons_);
    } catch (const std::exception& e) {
      throw std::runtime_error(std::string("in ") + e.what());
    }
    try {
      checkSvg(svg);
    } catch (const std::exception& e) {
      throw std::runtime_error(tpl->shown + ": " + e.what());
    }
    return svg;
  }

  Picture draw(const PictureRecipe& recipe, const std::string& svg) const {
    try {
      return renderSvg(svg, recipe.width, recipe.height);
    } catch (const std::exception& e) {
      throw std::runtime_error(templates_.find(recipe.templateName)->shown + ": " + e.what());
    }
  }

  void addPicture(const PictureRecipe& recipe) {
    claim(recipe.path, recipe.origin);
    outputs_.push_back({{recipe.path},
                        pictureInputs(recipe),
                        [this, &recipe](Output& output) { output.documents = {document(recipe)}; },
                        [this, &recipe](Output& output) {
                          Picture picture = draw(recipe, output.documents.front());
                          writeFileAtomically(options_.out / recipe.path, encodePng(picture));
                        },
                        where(recipe.origin)});
  }

  void addSheet(const SheetRecipe& sheet) {
    const std::string texture = sheet.texture;
    claim(sheet.path, sheet.origin);
    claim(texture, sheet.origin);
    // The pictures of a files sheet are the library's file names: no other line may build them.
    if (sheet.files) {
      for (auto& frame : sheet.frames) claim(frame.path, frame.origin);
    }
    std::vector<fs::path> inputs;
    for (auto& frame : sheet.frames) {
      for (auto& input : pictureInputs(frame)) {
        if (std::find(inputs.begin(), inputs.end(), input) == inputs.end()) inputs.push_back(input);
      }
    }
    auto prepare = [this, &sheet](Output& output) {
      output.documents.clear();
      for (const PictureRecipe& frame : sheet.frames) {
        try {
          output.documents.push_back(document(frame));
        } catch (const std::exception& e) {
          throw std::runtime_error(where(frame.origin) + ": " + e.what());
        }
      }
    };
    auto make = [this, &sheet, texture](Output& output) { makeSheet(sheet, texture, output.documents); };
    outputs_.push_back({{sheet.path, texture}, inputs, prepare, make, where(sheet.origin)});
  }

  /// Draws the frames of a sheet on the pool and packs them into its texture.
  void makeSheet(const SheetRecipe& sheet, const std::string& texture, const std::vector<std::string>& documents) {
    std::vector<Picture> pictures(sheet.frames.size());
    std::vector<std::string> errors(sheet.frames.size());
    std::vector<std::function<void()>> tasks;
    for (size_t i = 0; i < sheet.frames.size(); ++i) {
      tasks.push_back([&, i] {
        try {
          PictureRecipe drawn = sheet.frames[i];
          drawn.width = std::max(1, static_cast<int>(std::lround(drawn.width * sheet.scale)));
          drawn.height = std::max(1, static_cast<int>(std::lround(drawn.height * sheet.scale)));
          pictures[i] = draw(drawn, documents[i]);
        } catch (const std::exception& e) {
          errors[i] = where(sheet.frames[i].origin) + ": " + e.what();
        }
      });
    }
    pool_.runAll(std::move(tasks));
    for (auto& error : errors) {
      if (!error.empty()) throw std::runtime_error(error);
    }
    std::vector<std::pair<std::string, const Picture*>> named;
    for (size_t i = 0; i < pictures.size(); ++i) named.push_back({sheet.frames[i].path, &pictures[i]});
    Atlas atlas = packPictures(named);
    writeFileAtomically(options_.out / texture, encodePng(atlas.texture));
    writeFileAtomically(options_.out / sheet.path, sheetJson(atlas, fileName(texture), sheet.scale));
  }

  static std::string sheetJson(const Atlas& atlas, const std::string& texture, double scale) {
    Json::Value document;
    document["texture"] = texture;
    if (scale != 1) document["scale"] = scale;
    document["size"].append(atlas.texture.width);
    document["size"].append(atlas.texture.height);
    Json::Value& frames = document["frames"];
    frames = Json::Value(Json::objectValue);
    for (const Placement& at : atlas.placements) {
      Json::Value& frame = frames[at.name];
      frame["x"] = at.x;
      frame["y"] = at.y;
      frame["w"] = at.width;
      frame["h"] = at.height;
    }
    return compactJson(document);
  }

  /// The index of the sheets that hold pictures in place of their files, each with the file names it holds.
  void addPictureIndex() {
    Json::Value document;
    Json::Value& sheets = document["sheets"];
    sheets = Json::Value(Json::objectValue);
    std::vector<fs::path> inputs;
    const Line* origin = nullptr;
    for (const SheetRecipe& sheet : recipes_.sheets) {
      if (!sheet.files) continue;
      if (!origin) origin = &sheet.origin;
      Json::Value& pictures = sheets[sheet.path];
      pictures = Json::Value(Json::arrayValue);
      for (const PictureRecipe& frame : sheet.frames) pictures.append(frame.path);
      fs::path recipe = options_.skin / sheet.origin.file;
      if (std::find(inputs.begin(), inputs.end(), recipe) == inputs.end()) inputs.push_back(recipe);
    }
    if (origin) addText(kPictureIndex, compactJson(document), inputs, *origin);
  }

  void addFont(const FontRecipe& font) {
    std::string texture = replaceExtension(font.path, ".png");
    claim(font.path, font.origin);
    claim(texture, font.origin);
    outputs_.push_back({{font.path, texture},
                        {options_.skin / font.origin.file, options_.program},
                        {},
                        [this, &font, texture](Output&) {
                          BitmapFont built = renderBitmapFont(font, fileName(texture));
                          writeFileAtomically(options_.out / texture, encodePng(built.texture));
                          writeFileAtomically(options_.out / font.path, built.description);
                        },
                        where(font.origin)});
  }

  void addSound(const SoundRecipe& sound) {
    claim(sound.path, sound.origin);
    const CueRecipe& cue = recipes_.cues.at(sound.cue);
    outputs_.push_back(
        {{sound.path},
         {options_.skin / sound.origin.file, options_.skin / cue.origin.file, options_.program},
         {},
         [this, &sound, &cue](Output&) { writeFileAtomically(options_.out / sound.path, encodeMp3(synthesise(cue))); },
         where(sound.origin)});
  }

  void addText(const std::string& path, std::string text, std::vector<fs::path> inputs, const Line& origin) {
    claim(path, origin);
    inputs.push_back(options_.program);
    outputs_.push_back(
        {{path},
         inputs,
         {},
         [this, path, text = std::move(text)](Output&) { writeFileAtomically(options_.out / path, text); },
         where(origin)});
  }

  const BuildOptions& options_;
  Icons icons_;
  Templates templates_;
  Recipes recipes_;
  std::map<std::string, std::string> claimed_;  // output path -> the line that builds it
  std::set<std::string> frames_;
  std::map<std::string, std::vector<std::string>> sheetFrames_;
  std::vector<Output> outputs_;
  ThreadPool pool_{options_.jobs};
};

}  // namespace

BuildResult buildSkin(const BuildOptions& options) { return Builder(options).run(); }

}  // namespace skin
