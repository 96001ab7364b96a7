/*
 * Packs an assets folder into scrambled bundle files and a JSON catalog, redoing only work whose
 * inputs have changed. Run::Go sets the order: Collect classifies and digests the sources, the
 * converters run through Cached, and Add sorts their entries into bundles and refuses duplicate
 * names. Validation and writing need the complete set of entries, so they wait until everything is
 * converted. All steps report to one Problems list, and a single fault keeps the later stages from
 * starting.
 */
#include "packer.h"

#include <fmt/core.h>

#include <algorithm>
#include <map>
#include <set>

#include "art.h"
#include "audio.h"
#include "bundles.h"
#include "cache.h"
#include "game/flow/encrypted_bundle_utils.h"
#include "maps.h"
#include "validate.h"

namespace {

// Part of every digest: change it when a converter's output changes, and every source is converted again.
constexpr std::string_view kConverterVersion = "brass-pack 20";
constexpr std::string_view kBaseBundle = "base";
constexpr std::string_view kSoundBundle = "sounds";
constexpr std::string_view kFontBundle = "fonts";
constexpr std::string_view kRigBundle = "rigs";
constexpr std::string_view kCatalogFile = "catalog.json";
constexpr std::string_view kBundleExtension = ".bundle";
constexpr std::string_view kValidatedKey = "validated";
constexpr std::string_view kCatalogEntries = "entries";
constexpr std::string_view kCatalogBundles = "bundles";
constexpr std::string_view kDeploymentFile = "config/deployment.json";
// What the game may try for each bundle: attempts after the first, and real seconds without an answer.
constexpr double kRetries = 2;
constexpr double kTimeoutSeconds = 30;

// `name` becomes the entry "font/<name>", `file` is the file name to look for without its
// extension, and `package` is the folder under /usr/share/doc that holds the licence.
struct Font {
  std::string_view name;
  std::string_view file;
  std::string_view package;
};
constexpr std::array<Font, 2> kFonts = {{
    {"title", "CherryBomb-Regular", "fonts-cherrybomb"},
    {"text", "LeagueSpartan-Regular", "fonts-league-spartan"},
}};

// Decides which converter a source goes to. Sheets are handled together by ConvertArt, the other
// kinds one at a time by ConvertOne.
enum class Kind { Sheet, Score, Recipe, Map, Templates, Config, Rig };

struct Source {
  std::string file;  // under the assets folder, with forward slashes
  std::filesystem::path path;
  Kind kind;
  std::string bundle;
  std::string group;  // the atlas a sheet goes to
  std::string stem;   // the file's path under its folder, without the extension
  std::string digest;
};

/// A map's level name: the challenge arenas are asked for as "level-challenge-<name>", every other map as
/// "level-<name>".
std::string LevelName(const std::string& stem) {
  // The "arena-" prefix is kept: "arena-ice" gives "level-challenge-arena-ice", while "woods"
  // gives "level-woods". Both the bundle and the template entry take their name from here, so they
  // stay in step.
  return stem.starts_with("arena-") ? "level-challenge-" + stem : "level-" + stem;
}

// Sorts a file by its top folder and extension. Files directly in the assets folder, and pairs not
// listed here, give nothing and are not packed by themselves; a .tsx tileset still counts through
// the digests of the maps.
std::optional<Source> Classify(const std::filesystem::path& assets, const std::filesystem::path& path) {
  const std::string file = std::filesystem::relative(path, assets).generic_string();
  const std::size_t slash = file.find('/');
  if (slash == std::string::npos) return std::nullopt;
  const std::string folder = file.substr(0, slash);
  const std::string extension = path.extension().string();
  std::string stem = file.substr(slash + 1);
  // Cuts off only the last extension and keeps subfolders: "art/hero/walk.svg" has the stem
  // "hero/walk".
  stem = stem.substr(0, stem.size() - extension.size());
  // Starts as a config file in the base bundle. Templates and configs keep that bundle, and the
  // other kinds replace it.
  Source source{file, path, Kind::Config, std::string(kBaseBundle), {}, stem, {}};
  if (folder == "art" && extension == ".svg") {
    const std::size_t inner = stem.find('/');
    // The first folder under "art" names the atlas: "hero/walk" goes to group "hero" and bundle
    // "art-hero". A sheet directly in "art" goes to group "art" and bundle "art-art".
    source.group = inner == std::string::npos ? "art" : stem.substr(0, inner);
    source.kind = Kind::Sheet;
    source.bundle = "art-" + source.group;
  } else if (folder == "music" && extension == ".abc") {
    source.kind = Kind::Score;
    source.bundle = "music-" + stem;
  } else if (folder == "sounds" && extension == ".sox") {
    source.kind = Kind::Recipe;
    source.bundle = kSoundBundle;
  } else if (folder == "levels" && extension == ".tmx") {
    source.kind = Kind::Map;
    source.bundle = LevelName(stem);
  } else if ((folder == "templates" || folder == "screens") && extension == ".json") {
    source.kind = Kind::Templates;
  } else if (folder == "config" && extension == ".json") {
    source.kind = Kind::Config;
  } else if (folder == "rigs" && extension == ".rig") {
    // Read by the engine's rig loader, which its components' checks use.
    source.kind = Kind::Rig;
    source.bundle = kRigBundle;
  } else {
    return std::nullopt;
  }
  return source;
}

// Searches the folders in the order given and returns the first match, so an earlier folder takes
// precedence.
std::optional<std::filesystem::path> FindFont(const std::vector<std::filesystem::path>& folders,
                                              std::string_view stem) {
  for (const std::filesystem::path& folder : folders) {
    std::error_code error;
    // With the error argument, a folder that does not exist yields no items instead of throwing,
    // and the search moves on.
    for (const auto& item : std::filesystem::recursive_directory_iterator(folder, error)) {
      const std::string extension = item.path().extension().string();
      if (item.path().stem() == stem && (extension == ".ttf" || extension == ".otf")) return item.path();
    }
  }
  return std::nullopt;
}

/// Changes whenever this program is built again.
std::string ProgramIdentity() {
  std::error_code error;
  // This link is Linux's path to the running program. Where it cannot be read the identity is
  // empty, and only the content decides whether validation is repeated.
  const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error) return {};
  const auto size = std::filesystem::file_size(program, error);
  const auto time = std::filesystem::last_write_time(program, error).time_since_epoch().count();
  return fmt::format("{}:{}:{}", program.string(), size, time);
}

// One packing run. The result is moved out at the end of Go, so an object serves for a single
// call.
class Run {
 public:
  explicit Run(const PackOptions& options) : m_options(options), m_cache(options.cache) {}

  PackResult Go() {
    Collect();
    ConvertArt();
    for (const Source& source : m_sources) {
      // Sheets are skipped because ConvertArt has already packed them by group.
      if (source.kind != Kind::Sheet) ConvertOne(source);
    }
    ConvertFonts();
    // Conversion goes through all sources even after a fault, so one run reports as many as it
    // can. Checking an incomplete set would add complaints about entries that merely failed to
    // convert.
    if (m_problems.Empty()) ValidateAll();
    if (m_problems.Empty()) WriteAll();
    // Asked again because writing can fail too.
    if (m_problems.Empty()) {
      Entries all;
      for (const auto& [bundle, entries] : m_bundles) all.insert(all.end(), entries.begin(), entries.end());
      m_result.unused = UnusedComponents(all);
    }
    m_result.problems = m_problems.Lines();
    return std::move(m_result);
  }

 private:
  void Collect() {
    std::error_code error;
    std::vector<std::filesystem::path> paths;
    for (const auto& item : std::filesystem::recursive_directory_iterator(m_options.assets, error)) {
      if (item.is_regular_file()) paths.push_back(item.path());
    }
    if (error) m_problems.Add(m_options.assets.string(), "cannot be read: " + error.message());
    // Directory order is unspecified. Sorting keeps the combined digest the same from run to run,
    // and settles which of two sources making the same entry is blamed.
    std::ranges::sort(paths);
    // A map's digest covers the tilesets beside it, which it may use.
    std::string tilesets;
    // The text of every tileset goes into every map's digest, so editing one .tsx converts all the
    // maps again.
    for (const std::filesystem::path& path : paths) {
      if (path.extension() == ".tsx") tilesets += ReadFile(path).value_or("");
    }
    for (const std::filesystem::path& path : paths) {
      auto source = Classify(m_options.assets, path);
      if (!source) continue;
      const auto bytes = ReadFile(path);
      if (!bytes) {
        m_problems.Add(source->file, "cannot be read");
        continue;
      }
      source->digest = Digest(std::string(kConverterVersion) + "\n" + *bytes +
                              (source->kind == Kind::Map ? tilesets : std::string()));
      // Joined in sorted order, this stands for the whole content when ValidateAll decides whether
      // it can skip the check.
      m_everything += source->digest;
      m_sources.push_back(std::move(*source));
    }
  }

  /// The cached outputs of `key`, or those of `convert`, stored when it found nothing wrong.
  template <class Convert>
  Entries Cached(const std::string& key, const std::string& digest, const std::string& file, Convert convert) {
    if (auto cached = m_cache.Find(key, digest)) return std::move(*cached);
    // Earlier sources may have left faults, so only growth during this conversion counts against
    // it.
    const std::size_t before = m_problems.Count();
    Entries entries = convert();
    if (!file.empty()) m_result.converted.push_back(file);
    // A faulty conversion is not stored. The next run then converts the source again and repeats
    // the complaint, where a cached result would hide it.
    if (m_problems.Count() == before) m_cache.Store(key, digest, entries);
    return entries;
  }

  // The first source to make an entry keeps it. A later one is reported and its entry dropped,
  // since the catalog maps each name to one bundle.
  void Add(const std::string& file, const std::string& bundle, Entries entries) {
    for (Entry& entry : entries) {
      if (const auto other = m_fileOf.find(entry.name); other != m_fileOf.end()) {
        m_problems.Add(file, entry.name, "is also made by " + other->second);
        continue;
      }
      m_fileOf[entry.name] = file;
      m_bundles[bundle].push_back(std::move(entry));
    }
  }

  // Caches at two levels, the cut sheets and the packed pages. If one sheet of ten changes, the
  // group's digest no longer matches, nine sheets come from the cache, one is cut again, and all
  // ten are packed anew.
  void ConvertArt() {
    // Points into m_sources, which must not grow from here on. Only Collect adds to it.
    std::map<std::string, std::vector<const Source*>> groups;
    for (const Source& source : m_sources) {
      if (source.kind == Kind::Sheet) groups[source.group].push_back(&source);
    }
    for (const auto& [group, sheets] : groups) {
      std::string digest;
      // The file name counts as well as the content, so renaming a sheet packs its atlas again.
      for (const Source* sheet : sheets) digest += sheet->file + sheet->digest;
      const std::string folder = "art/" + group;
      // The pages are not counted as converted: the sheets that changed are.
      Entries pages = Cached("atlas:" + group, Digest(digest), {}, [&, &group = group, &sheets = sheets] {
        std::vector<Part> parts;
        for (const Source* sheet : sheets) {
          // This runs inside the conversion of the pages. A fault in a sheet therefore also raises
          // the count seen by the outer call, and neither the sheet nor the pages are stored.
          Entries saved = Cached("sheet:" + sheet->file, sheet->digest, sheet->file, [&] {
            const auto svg = ReadFile(sheet->path).value_or("");
            return SaveParts(CutSheet(sheet->file, sheet->stem, svg, m_problems));
          });
          for (Part& part : LoadParts(saved)) parts.push_back(std::move(part));
        }
        return PageEntries(PackAtlas(group, parts));
      });
      // Any sheet of the group would do, since the bundle's name is derived from the group.
      Add(folder, sheets.front()->bundle, std::move(pages));
    }
  }

  // On a cache miss it reads the file again and picks the converter by kind. A converter without a
  // result leaves the entries empty, so nothing is added to the bundle. "levels/woods.tmx", for
  // example, makes the entry "template/level-woods" in the bundle "level-woods".
  void ConvertOne(const Source& source) {
    Entries entries = Cached(source.file, source.digest, source.file, [&]() -> Entries {
      const std::string bytes = ReadFile(source.path).value_or("");
      switch (source.kind) {
        case Kind::Score:
          if (auto ogg = ConvertScore(source.file, bytes, m_problems)) return {{"music/" + source.stem, *ogg}};
          return {};
        case Kind::Recipe:
          if (auto ogg = ConvertRecipe(source.file, bytes, m_problems)) return {{"sound/" + source.stem, *ogg}};
          return {};
        case Kind::Map:
          if (auto level = ConvertMap(source.file, source.path, bytes, m_problems)) {
            return {{"template/" + LevelName(source.stem), level->ToJson()}};
          }
          return {};
        case Kind::Templates:
          return SplitTemplates(source.file, bytes, m_problems);
        case Kind::Config:
          return CheckConfig(source.file, "config/" + source.stem, bytes, m_problems);
        case Kind::Rig:
          return {{"rig/" + source.stem, bytes}};
        case Kind::Sheet:
          break;
      }
      return {};
    });
    Add(source.file, source.bundle, std::move(entries));
  }

  void ConvertFonts() {
    for (const Font& font : kFonts) {
      const std::string name = "font/" + std::string(font.name);
      const auto path = FindFont(m_options.fontFolders, font.file);
      // Debian packages keep their licence text at this path. It is packed beside the font, so a
      // font without one is refused.
      const auto licence = ReadFile(std::filesystem::path("/usr/share/doc") / font.package / "copyright");
      if (!path || !licence) {
        m_problems.Add(name, fmt::format("{} is not installed (package {})", font.file, font.package));
        continue;
      }
      const auto bytes = ReadFile(*path).value_or("");
      // Fonts come from the system and are not among the sources, so Collect has not counted them.
      // Without this line a changed font would be missing from the validation digest.
      m_everything += Digest(bytes);
      Entries entries = Cached(name, Digest(std::string(kConverterVersion) + bytes + *licence),
                               path->filename().string(), [&]() -> Entries {
                                 return {{name, bytes}, {"licence/" + std::string(font.name), *licence}};
                               });
      Add(name, std::string(kFontBundle), std::move(entries));
    }
  }

  void ValidateAll() {
    // Checking reads every template, so it is skipped when nothing at all has changed, this program included: new
    // code may find fault with old content.
    const std::string everything = Digest(m_everything + ProgramIdentity());
    // Both conditions are needed: no source was converted in this run, and a check of exactly this
    // content by this program has passed before.
    if (m_result.converted.empty() && m_cache.Find(std::string(kValidatedKey), everything)) return;
    // Copies the entries, because WriteAll still needs the bundles afterwards.
    Entries all;
    for (const auto& [bundle, entries] : m_bundles) all.insert(all.end(), entries.begin(), entries.end());
    Validate(all, m_fileOf, m_options.tags, m_problems);
    // The stored entry list is empty: finding the key with this digest is the whole message. After
    // a failed check nothing is stored, so the next run checks again.
    if (m_problems.Empty()) m_cache.Store(std::string(kValidatedKey), everything, {});
  }

  void WriteAll() {
    std::error_code error;
    std::filesystem::create_directories(m_options.bundles, error);
    Data catalog =
        Data::Map({{std::string(kCatalogEntries), Data::Map()}, {std::string(kCatalogBundles), Data::Map()}});
    for (auto& [bundle, entries] : m_bundles) {
      // A fixed order makes the bundle's digest depend on its entries and not on the order in
      // which they were converted.
      std::ranges::sort(entries, {}, &Entry::name);
      std::string digest;
      for (const Entry& entry : entries) {
        digest += entry.name + Digest(entry.bytes);
        catalog.Entry(kCatalogEntries).Entry(entry.name) = bundle;
      }
      // The key is part of the digest, so a new package id rewrites every bundle even when no
      // entry has changed.
      digest = Digest(digest + m_key);
      const std::filesystem::path path = m_options.bundles / (bundle + std::string(kBundleExtension));
      const std::string key = "scrambled-bundle:" + bundle;
      // The cache only remembers that a bundle was written. If the file itself has since been
      // deleted, it must be made again.
      if (!std::filesystem::exists(path) || !m_cache.Find(key, digest)) {
        if (const std::string failure = WriteScrambled(path, entries); !failure.empty()) {
          m_problems.Add(path.string(), failure);
          // Leaves the bundle out of the cache, so the next run tries it again.
          continue;
        }
        m_cache.Store(key, digest, {});
        m_result.written.push_back(bundle);
      }
      // Read back from the disk for each bundle, including those left untouched, because the
      // catalog is built from scratch each time. A double holds every 32-bit number exactly, so
      // the checksum survives the conversion.
      if (const auto crc = PlainCrc(path)) {
        catalog.Entry(kCatalogBundles).Entry(bundle) =
            Data::Map({{"crc", static_cast<double>(*crc)}, {"retries", kRetries}, {"timeout", kTimeoutSeconds}});
      } else {
        m_problems.Add(path.string(), "cannot read the bundle back");
      }
    }
    // Bundles of sources that are gone would otherwise be fetched by nothing and shipped all the same.
    for (const auto& item : std::filesystem::directory_iterator(m_options.bundles, error)) {
      const std::string stem = item.path().stem().string();
      // If a folder of sheets is deleted, its "art-" bundle is no longer in m_bundles and its old
      // file goes. Files with another extension, the catalog among them, are left alone.
      if (item.path().extension() == kBundleExtension && !m_bundles.contains(stem))
        std::filesystem::remove(item.path(), error);
    }
    const std::filesystem::path catalogPath = m_options.bundles / kCatalogFile;
    const std::string text = catalog.ToJson();
    // An unchanged catalog is not rewritten, which leaves its modification time as it was. A
    // missing one compares unequal and is written.
    if (ReadFile(catalogPath) != text) WriteFile(catalogPath, text);
  }

  /// Writes the bundle scrambled, as the game reads it.
  std::string WriteScrambled(const std::filesystem::path& path, const Entries& entries) const {
    if (std::string failure = WriteBundle(path, entries); !failure.empty()) return failure;
    std::optional<std::string> bytes = ReadFile(path);
    if (!bytes) return "cannot read the bundle back";
    // The same call scrambles here and restores the plain bytes in PlainCrc.
    EncryptedBundleUtils::DecryptXOR(*bytes, m_key);
    return WriteFile(path, *bytes) ? "" : "cannot write the scrambled bundle";
  }

  // The checksum is that of the bundle before scrambling, so the scrambling is undone in memory
  // first. The file is not changed.
  std::optional<std::uint32_t> PlainCrc(const std::filesystem::path& path) const {
    std::optional<std::string> bytes = ReadFile(path);
    if (!bytes) return std::nullopt;
    return EncryptedBundleUtils::Crc(EncryptedBundleUtils::DecryptXOR(*bytes, m_key));
  }

  /// The scrambling key, from the package id that the game is built with.
  static std::string ReadKey(const std::filesystem::path& assets) {
    const std::optional<std::string> text = ReadFile(assets / kDeploymentFile);
    const std::optional<Data> data = text ? Data::Parse(*text) : std::nullopt;
    return EncryptedBundleUtils::Key(data ? (*data)["packageId"].Text() : std::string());
  }

  // Declared ahead of m_key and m_cache, which are built from it. Members are initialised in the
  // order of declaration, so it has to stay first. It is a reference, and the options must outlive
  // the run.
  const PackOptions& m_options;
  const std::string m_key = ReadKey(m_options.assets);
  Cache m_cache;
  PackResult m_result;
  Problems m_problems;
  std::vector<Source> m_sources;
  std::string m_everything;
  // Ordered by name, so bundles are gathered and written in the same order on each run.
  std::map<std::string, Entries> m_bundles;
  std::map<std::string, std::string> m_fileOf;  // each entry's source, for complaints
};

}  // namespace

PackResult Pack(const PackOptions& options) { return Run(options).Go(); }
