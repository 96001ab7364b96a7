#include "gallery.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>

#include "driver.h"
#include "engine/anim/rig.h"
#include "engine/anim/skeleton_animation.h"
#include "engine/audio/audio.h"
#include "engine/core/content.h"
#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/platform/window_offscreen.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/render/tile_layer.h"
#include "engine/scene/scene.h"
#include "engine/scene/templates.h"
#include "engine/ui/text_renderer.h"
#include "script.h"

namespace {

constexpr float kCell = 3.5f;        // units between rigs on a sheet
constexpr int kPoses = 3;            // rows: each clip at the start, a third and two thirds in
constexpr float kSheetHeight = 12;   // units the sheet's camera shows
constexpr float kLevelHeight = 14;   // the level camera's view
constexpr int kMostMapColumns = 10;  // views across a level's picture, and down it, before the views grow
constexpr int kMostMapRows = 4;
constexpr float kLabelSize = 0.35f;   // units
constexpr float kRoomAround = 1.25f;  // a cell's size over the rig's
constexpr float kLabelRoom = 1.5f;    // units under the bottom row for the clips' names
constexpr float kFramesPerSecond = 60;

void Settle() { Engine::RunFrame(1 / kFramesPerSecond); }

/// Glues rows of frames, the first row at the top, each frame halved so that a whole level stays a picture one can
/// open.
Picture Grid(const std::vector<Picture>& frames, int columns) {
  Picture grid;
  if (frames.empty()) return grid;
  const int width = frames.front().width / 2;
  const int height = frames.front().height / 2;
  const int rows = (static_cast<int>(frames.size()) + columns - 1) / columns;
  grid.width = width * columns;
  grid.height = height * rows;
  grid.rgba.assign(static_cast<std::size_t>(grid.width) * grid.height, 0);
  for (std::size_t i = 0; i < frames.size(); ++i) {
    const Picture& frame = frames[i];
    const int left = static_cast<int>(i) % columns * width;
    const int top = static_cast<int>(i) / columns * height;
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x) {
        // The mean of the four pixels, channel by channel.
        std::uint32_t sum[4] = {0, 0, 0, 0};
        for (const auto& [dx, dy] : {std::pair{0, 0}, {1, 0}, {0, 1}, {1, 1}}) {
          const std::uint32_t pixel = frame.rgba[static_cast<std::size_t>(2 * y + dy) * frame.width + 2 * x + dx];
          for (int channel = 0; channel < 4; ++channel) sum[channel] += (pixel >> (8 * channel)) & 0xffu;
        }
        std::uint32_t mean = 0;
        for (int channel = 0; channel < 4; ++channel) mean |= (sum[channel] / 4) << (8 * channel);
        grid.rgba[static_cast<std::size_t>(top + y) * grid.width + left + x] = mean;
      }
    }
  }
  return grid;
}

Object& SceneWithCamera(Vec2 centre, float height) {
  Scene::Change("gallery", Data::Map({{"children", Data::Map()}}));
  Settle();
  Object& camera = Object::Create("camera");
  camera.SetPosition(centre);
  Camera& lens = camera.Add<Camera>();
  lens.height = height;
  lens.background = Color::Bytes(0x2b, 0x2a, 0x4a);
  return camera;
}

/// The size of the rig drawn in its first clip's first pose.
Vec2 RigSize(const std::string& name, const RigData& rig) {
  SceneWithCamera({0, 0}, kSheetHeight);
  Object& probe = Object::Create("probe");
  SkeletonAnimation& skeleton = probe.Add<SkeletonAnimation>([&](SkeletonAnimation& added) {
    FieldReader reader{"gallery"};
    Fields list(&added);
    added.Describe(list);
    list.Read(Data::Map({{"rig", name}}), reader);
  });
  skeleton.SetAnimation(0, rig.clips.front().name, true);
  Settle();
  return skeleton.DrawBounds().Size();
}

/// Every clip of the rig in a column, posed at three moments, with its name under it; the cells grow with the rig.
bool RigSheet(const std::string& name, const std::filesystem::path& file) {
  const std::shared_ptr<const RigData> rig = Rigs::Load(name);
  if (!rig || rig->clips.empty()) return false;
  const Vec2 size = RigSize(name, *rig);
  const float cell = std::max(kCell, size.y * kRoomAround);
  const float height = std::max(kSheetHeight, kPoses * cell + kLabelRoom);
  const auto columns = static_cast<float>(rig->clips.size());
  std::vector<Ref<TrackEntry>> entries;
  SceneWithCamera({(columns - 1) * cell / 2, height / 2 - 1}, std::max(height, columns * cell * 9 / 16));
  for (std::size_t clip = 0; clip < rig->clips.size(); ++clip) {
    const RigClip& shown = rig->clips[clip];
    for (int pose = 0; pose < kPoses; ++pose) {
      Object& posed = Object::Create(fmt::format("{}-{}", shown.name, pose));
      // Feet a quarter of a cell above the row's floor, rows from the top of the view down.
      posed.SetPosition({static_cast<float>(clip) * cell, height - 1 - (static_cast<float>(pose) + 0.75f) * cell});
      SkeletonAnimation& skeleton = posed.Add<SkeletonAnimation>([&](SkeletonAnimation& added) {
        Data fields = Data::Map({{"rig", name}});
        // A character is shown in its first look, holding its first gun if it has guns.
        Data skins = Data::List();
        const auto first = [&](auto test) {
          const auto found = std::ranges::find_if(rig->skins, test);
          if (found != rig->skins.end()) skins.Append(found->name);
        };
        first([](const RigSkin& skin) { return skin.name != "default" && !skin.name.starts_with("gun_"); });
        first([](const RigSkin& skin) { return skin.name.starts_with("gun_"); });
        if (!skins.Items().empty()) fields.Entry("skins") = skins;
        FieldReader reader{"gallery"};
        Fields list(&added);
        added.Describe(list);
        list.Read(fields, reader);
      });
      // One frame at this speed brings the clip to the pose's moment; then it holds there.
      skeleton.SetAnimation(0, shown.name, true)->timeScale =
          shown.length * static_cast<float>(pose) / kPoses * kFramesPerSecond;
      entries.push_back(skeleton.Current(0));
    }
    Object& label = Object::Create(shown.name + "-label");
    label.SetPosition({static_cast<float>(clip) * cell, height - 1 - kPoses * cell - kLabelRoom / 2});
    label.Add<TextRenderer>([&](TextRenderer& text) {
      text.text = shown.name;
      text.size = kLabelSize * 2;
    });
  }
  Settle();
  for (const Ref<TrackEntry>& entry : entries) {
    if (entry) entry->timeScale = 0;
  }
  Settle();
  return OffscreenWindow::Save(file.string()).empty();
}

/// The whole level, its terrain from end to end and top to bottom, a view at a time, as the level camera shows it
/// (views grow only when a level would need more than the most columns or rows).
bool LevelStrip(const std::string& name, const std::filesystem::path& file) {
  Object& camera = SceneWithCamera({0, kLevelHeight / 2}, kLevelHeight);
  Object& level = Instantiate(*Templates::Get(name));
  level.SetActive(true);
  Settle();
  std::optional<Bounds> extent;
  for (TileLayer* layer : level.GetAllInChildren<TileLayer>()) {
    const Bounds box = layer->DrawBounds();
    if (!extent) extent = box;
    extent->Include(box.min);
    extent->Include(box.max);
  }
  if (!extent) return false;
  const float aspect = static_cast<float>(OffscreenWindow::kWidth) / OffscreenWindow::kHeight;
  const float height =
      std::max({kLevelHeight, extent->Size().x / (kMostMapColumns * aspect), extent->Size().y / kMostMapRows});
  camera.Get<Camera>()->height = height;
  const float width = height * aspect;
  const int columns = std::max(1, static_cast<int>(std::ceil(extent->Size().x / width - 0.01f)));
  const int rows = std::max(1, static_cast<int>(std::ceil(extent->Size().y / height - 0.01f)));
  std::vector<Picture> pictures;
  for (int row = 0; row < rows; ++row) {
    for (int column = 0; column < columns; ++column) {
      camera.SetPosition({extent->min.x + width * (static_cast<float>(column) + 0.5f),
                          extent->max.y - height * (static_cast<float>(row) + 0.5f)});
      Settle();
      Renderer::DrawFrame();
      pictures.push_back(Renderer::Capture());
    }
  }
  return SavePng(Grid(pictures, columns), file.string());
}

}  // namespace

int Gallery(const std::string& folder, const std::string& screens, std::ostream& out) {
  std::filesystem::create_directories(folder);
  MountBundles();
  Audio::OpenSilent();
  if (const std::string error = OffscreenWindow::Open(); !error.empty()) {
    Log::Error("{}", error);
    return 1;
  }
  Sprites::Refresh();
  int failed = 0;
  const auto report = [&](bool drawn, const std::filesystem::path& file) {
    out << (drawn ? "" : "not drawn: ") << file.string() << std::endl;
    if (!drawn) ++failed;
  };
  for (const std::string& rig : Content::List("rig/")) {
    const std::filesystem::path file = std::filesystem::path(folder) / ("rig-" + rig + ".png");
    report(RigSheet(rig, file), file);
  }
  for (const std::string& name : Content::List("template/level-")) {
    // Levels are the templates made from maps: they hold terrain.
    const Data level = Content::ReadData("template/level-" + name);
    const auto& parts = level["children"].Members();
    if (std::ranges::none_of(parts, [](const Data::Member& part) { return part.second.Has("TileLayer"); })) continue;
    const std::filesystem::path file = std::filesystem::path(folder) / ("level-" + name + ".png");
    report(LevelStrip("level-" + name, file), file);
  }
  Engine::Shutdown();
  OffscreenWindow::Close();

  // The screens and popups, each reached by a script as a player reaches it.
  std::vector<std::filesystem::path> scripts;
  for (const auto& entry : std::filesystem::directory_iterator(screens)) {
    if (entry.path().extension() == ".txt") scripts.push_back(entry.path());
  }
  std::ranges::sort(scripts);
  for (const std::filesystem::path& source : scripts) {
    const std::filesystem::path file = std::filesystem::path(folder) / (source.stem().string() + ".png");
    std::ifstream in(source);
    std::stringstream steps;
    steps << in.rdbuf();
    const std::string text = steps.str() + "\nshot " + file.string() + "\n";
    std::string error;
    const std::optional<Script> script = ParseScript(text, source.string(), &error);
    std::ostringstream ignored;
    std::ostringstream log;
    const bool drawn = script && Playtest::Run(*script, {}, ignored, log) == 0;
    if (!script) out << error << std::endl;
    if (!drawn) out << log.str();
    report(drawn, file);
  }
  return failed == 0 ? 0 : 1;
}
