#include "census_watch.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <unordered_map>
#include <utility>

#include "census_sight.h"
#include "engine/core/clock.h"
#include "engine/core/content.h"
#include "engine/core/data.h"
#include "engine/physics/one_way_platform.h"
#include "engine/physics/tile_collider.h"
#include "engine/render/camera.h"
#include "engine/render/camera_impulse.h"
#include "engine/render/tile_layer.h"
#include "engine/scene/layers.h"
#include "engine/scene/scene.h"
#include "game/bosses/object_boss.h"
#include "game/combat/object_base.h"
#include "game/core/game_constant.h"
#include "game/core/hubs/game_controller.h"
#include "game/core/main_model.h"
#include "game/level/level_manager.h"
#include "game/monsters/object_monster_follow.h"
#include "game/objects/coin_pickup.h"

namespace census {
namespace {

/// Game seconds that an enemy may hold one clip in one place while the hero is alive and within its reach.
constexpr double kLongestHold = 12;
/// The layer of the enemies' shots, and the hero's for a moment after a hurt, when nothing hurts him.
constexpr std::string_view kShotLayer = "enemy-shot";
constexpr std::string_view kUnhurtLayer = "ignore-hurt";
/// The layer of the level's solid terrain.
constexpr std::string_view kGroundLayer = "ground";
/// The layer of the trigger areas in which enemies notice the hero.
constexpr std::string_view kRangeLayer = "range";
constexpr std::string_view kGameScene = "Game";

/// One thing under watch, from the frame it was first seen active.
struct Watched {
  Ref<Object> object;
  Kind kind = Kind::Enemy;
  std::string name;  // its path under the level when first seen
  bool placed = false;
  Vec2 born;
  Vec2 last;
  Ref<Object> holder;  // its parent when first seen
  std::string holderName;
  std::string signature;
  bool acted = false;
  std::set<int> reported;
  // An enemy's hold: the state of its rig's tracks, where and since when.
  std::string clip;
  Vec2 anchor;
  double holdSince = 0;
  // A shot: the kind of enemy that fired it, whether the hero stood where it aimed, and whether it hurt him.
  std::string shooter;
  bool aimed = false;
  bool aimKnown = false;  // its way is known from its first move
  Vec2 heroAt;
  bool hit = false;
  std::optional<Bounds> bounds;
  Vec2 step;
  bool inView = false;  // a reward's middle was in the camera's view the frame before
};

/// Watches a level after every frame, as a player would see it: never changes what it looks at.
class Watch {
 public:
  explicit Watch(bool standing) : m_standing(standing) {
    // The placed things settle while the level sets itself up; what they do counts from the controls on.
    GameController::activeBossEvent.Subscribe(&m_listener, [this](const Sprite*, bool) { m_bossFight = true; });
    GameController::readyPlayEvent.Subscribe(&m_listener, [this] {
      m_ready = true;
      for (auto& [object, thing] : m_things) {
        if (thing.object) thing.signature = SignatureOf(*thing.object);
      }
    });
  }

  void AfterFrame() {
    auto* manager = Scene::Name() == kGameScene ? Scene::Find<LevelManager>() : nullptr;
    Object* level = manager ? manager->Level() : nullptr;
    if (level != m_level.Get() || !level) {
      m_things.clear();
      m_level = level;
      if (level) Begin(*level, manager->LevelFullName());
      return;
    }
    m_time = Clock::Now() - m_began;
    const Camera* camera = Camera::Main();
    if (!camera) return;
    const Bounds view = camera->View();
    // A shake may show a sliver past an edge for a moment; the steady view may not.
    const Vec2 shake = CameraImpulse::Displacement();
    const Bounds steady{view.min - shake, view.max - shake};
    // Past by less than a pixel shows nothing.
    const float pixel = view.Size().y / Screen::Size().y;
    const Bounds map{m_map.min - Vec2{pixel, pixel}, m_map.max + Vec2{pixel, pixel}};
    if (Outside(steady, map)) CameraPast(steady);
    Object* hero = Scene::FindTagged(GameConstant::TAG_PLAYER);
    const std::optional<Vec2> was = m_hero;
    m_hero = hero ? std::optional(hero->Position()) : std::nullopt;
    m_heroAlive = hero && MainModel::health > 0;
    m_heroStill = m_hero && was && (*m_hero - *was).Length() < kStill && hero->Layer() != m_unhurtLayer;
    m_heroBody = hero ? BodyBounds(*hero, m_rangeLayer) : std::nullopt;
    m_hurt = MainModel::health < m_lastHealth;
    m_heroFiring = !Scene::FindAllTagged(GameConstant::TAG_PLAYER_BULLET).empty();
    m_lastHealth = MainModel::health;

    for (auto at = m_things.begin(); at != m_things.end();) {
      Watched& thing = at->second;
      if (!thing.object) {
        Gone(thing, view);
        at = m_things.erase(at);
        continue;
      }
      Look(thing, view);
      ++at;
    }
    for (Object* top : Scene::TopObjects()) {
      EachActive(*top, [&](Object& each) {
        if (!m_things.contains(&each) && !m_ignored.contains(&each)) Meet(each, false, view);
      });
    }
    m_lastView = view;
    // Addresses are used again once an object has gone.
    std::erase_if(m_ignored, [](const auto& entry) { return !entry.second; });
  }

  const std::vector<Finding>& Findings() const { return m_findings; }
  const std::map<std::string, ShotTally>& Shots() const { return m_shots; }

 private:
  void Begin(Object& level, const std::string& levelTemplate) {
    m_began = Clock::Now();
    m_time = 0;
    m_ignored.clear();
    m_camera.reset();
    m_cameraPast = 0;
    m_cameraFrames = 0;
    m_ready = false;
    m_bossFight = false;
    m_rangeLayer = Layers::Find(kRangeLayer).value_or(-1);
    m_shotLayer = Layers::Find(kShotLayer).value_or(-1);
    m_unhurtLayer = Layers::Find(kUnhurtLayer).value_or(-1);
    m_lastHealth = MainModel::health;
    m_grounds.clear();
    const int groundLayer = Layers::Find(kGroundLayer).value_or(-1);
    std::optional<Bounds> map;
    std::optional<float> lowest;
    EachActive(level, [&](Object& each) {
      const auto* layer = each.Get<TileLayer>();
      if (!layer) return;
      const Bounds box = layer->DrawBounds();
      if (!map) map = box;
      map->Include(box.min);
      map->Include(box.max);
      if (auto* ground = each.Get<TileCollider>()) {
        // Ledges are stood on but passed through from below: only the solid ground counts.
        if (!ground->IsTrigger() && !each.Get<OneWayPlatform>() && each.Layer() == groundLayer) {
          m_grounds.emplace_back(ground);
        }
        for (int row = 0; row < static_cast<int>(layer->size.y) && !lowest; ++row) {
          for (int column = 0; column < static_cast<int>(layer->size.x); ++column) {
            if (!ground->IsSolid(column, row)) continue;
            lowest = each.Position().y + static_cast<float>(row) * layer->cellSize;
            break;
          }
        }
      }
    });
    m_map = map.value_or(Bounds{});
    // A level that lends the magnet may keep coins in seams inside its ground, for the magnet to draw out.
    m_magnetLent = false;
    if (const std::string entry = "template/" + levelTemplate; Content::Has(entry)) {
      const Data level = Content::ReadData(entry);
      for (const auto& [name, placed] : level["children"].Members()) {
        m_magnetLent = m_magnetLent || LendsMagnet(placed);
      }
    }
    m_lowest = lowest.value_or(m_map.min.y);
    const Bounds view = Camera::Main() ? Camera::Main()->View() : m_map;
    m_lastView = view;
    EachActive(level, [&](Object& each) { Meet(each, true, view); });
  }

  void Meet(Object& object, bool placed, const Bounds& view) {
    std::optional<Kind> kind = KindOf(object);
    if (!kind && !placed && object.Layer() == m_shotLayer && object.Get<Collider>()) kind = Kind::Shot;
    // A part of a thing already watched is watched as that thing.
    bool part = false;
    for (Object* up = object.Parent(); up && !part && (kind == Kind::Enemy || kind == Kind::Shot); up = up->Parent()) {
      part = m_things.contains(up) && m_things.at(up).kind == kind;
    }
    if (!kind || part) {
      m_ignored.emplace(&object, Ref<Object>(&object));
      return;
    }
    Watched thing{.object = &object,
                  .kind = *kind,
                  .name = NameOf(object) + " from " + Place(object.Position()),
                  .placed = placed,
                  .born = object.Position(),
                  .last = object.Position(),
                  .holder = object.Parent(),
                  .holderName = object.Parent() ? NameOf(*object.Parent()) : std::string(),
                  .signature = SignatureOf(object),
                  .anchor = object.Position(),
                  .holdSince = m_time};
    thing.clip = StateOf(object);
    const Vec2 middle = MiddleOf(object, m_rangeLayer);
    thing.inView = view.Contains(middle);
    if (*kind == Kind::Shot) {
      Fired(thing, view);
      m_things.emplace(&object, std::move(thing));
      return;
    }
    // Rule 5: nothing starts inside solid ground.
    const bool seam = m_magnetLent && object.Get<CoinPickup>();
    if (const std::optional<Bounds> body = BodyBounds(object, m_rangeLayer); body && *kind != Kind::Label && !seam) {
      for (const Ref<TileCollider>& ground : m_grounds) {
        if (ground && ground->OverlapPoint(body->Center())) {
          Flag(thing, 5, fmt::format("starts inside solid ground, its middle at {}", Place(body->Center())));
          break;
        }
      }
    }
    // Rule 3: a reward shown or given appears where the player sees it.
    if (!placed && (*kind == Kind::Label || *kind == Kind::Pickup) && !thing.inView) {
      Flag(thing, 3,
           fmt::format("appeared out of the camera's view ({} to {}) at {}", Place(view.min), Place(view.max),
                       Place(middle)));
    }
    m_things.emplace(&object, std::move(thing));
  }

  /// Rule 6: one finding a run, with the time the view spent past the level and how far past it went.
  void CameraPast(const Bounds& view) {
    const float past = std::max(
        {m_map.min.x - view.min.x, view.max.x - m_map.max.x, m_map.min.y - view.min.y, view.max.y - m_map.max.y});
    if (!m_camera) {
      m_camera = m_findings.size();
      m_firstView = view;
      Report({m_time, "camera", 6, {}});
    }
    if (past > m_cameraPast) {
      m_cameraPast = past;
      m_worstView = view;
    }
    ++m_cameraFrames;
    m_findings[*m_camera].what =
        fmt::format("showed past the level's bounds ({} to {}) for {:.2f} s: first as {} to {}, at worst {} to {}",
                    Place(m_map.min), Place(m_map.max), m_cameraFrames * Clock::kPhysicsStep, Place(m_firstView.min),
                    Place(m_firstView.max), Place(m_worstView.min), Place(m_worstView.max));
  }

  /// A shot is the nearest living enemy's; it is aimed at a hero who stands still and can be hurt.
  void Fired(Watched& shot, const Bounds& view) {
    std::optional<float> nearest;
    Object* shooter = nullptr;
    for (const auto& [object, thing] : m_things) {
      const auto* base = thing.object && thing.kind == Kind::Enemy ? thing.object->Get<ObjectBase>() : nullptr;
      if (!base || base->isDead()) continue;
      const float distance = (thing.object->Position() - shot.born).Length();
      if (nearest && distance >= *nearest) continue;
      nearest = distance;
      shot.shooter = std::string(base->TypeName());
      shooter = thing.object;
    }
    // Fired at a hero in its reach who stands still, can be hurt and fires nothing that could meet the shot.
    const std::optional<Bounds> reach = shooter ? ReachOf(*shooter, m_rangeLayer) : std::nullopt;
    const bool inReach = shooter && m_hero && (reach ? reach->Contains(*m_hero) : view.Contains(shooter->Position()));
    shot.aimed = inReach && m_heroAlive && m_heroStill && !m_heroFiring;
    if (m_hero) shot.heroAt = *m_hero;
    if (const auto* collider = shot.object->Get<Collider>()) shot.bounds = ShapeBounds(*collider);
  }

  /// A shot that touches the hero in the frame he is hurt hurt him.
  bool Hits(const Watched& shot) const {
    if (!m_hurt || !m_heroBody || !shot.bounds) return false;
    const Vec2 reach{std::abs(shot.step.x), std::abs(shot.step.y)};
    return Bounds{shot.bounds->min - reach, shot.bounds->max + reach}.Overlaps(*m_heroBody);
  }

  /// Every frame of a thing's life.
  void Look(Watched& thing, const Bounds& view) {
    Object& object = *thing.object;
    const Vec2 at = object.Position();
    thing.step = at - thing.last;
    thing.last = at;
    if (thing.kind == Kind::Shot) {
      if (const auto* collider = object.Get<Collider>()) thing.bounds = ShapeBounds(*collider);
      // Aimed at him: its first move heads for the hero's body.
      if (!thing.aimKnown && thing.step.Length() >= kStill) {
        thing.aimKnown = true;
        const Vec2 half = thing.bounds ? thing.bounds->Size() / 2 : Vec2{};
        thing.aimed = thing.aimed && m_heroBody &&
                      RayMeets(thing.born, thing.step, Bounds{m_heroBody->min - half, m_heroBody->max + half});
      }
      thing.aimed = thing.aimed && m_hero && (*m_hero - thing.heroAt).Length() < kStill && !m_heroFiring;
      thing.hit = thing.hit || Hits(thing);
      return;
    }
    if (!object.IsActive()) return;
    // Rule 1: the world ends below the lowest ground and at the level's two ends.
    if ((at.y < m_lowest - kSlack || at.x < m_map.min.x - kSlack || at.x > m_map.max.x + kSlack)) {
      Flag(thing, 1, fmt::format("left the world at {}", Place(at)));
    }
    // Rule 3: what play gives stays in view until it is taken. The camera moving on is no fault of the reward: it
    // left by itself only when its own move carried it past where the view stood the frame before.
    if (!thing.placed && (thing.kind == Kind::Pickup || thing.kind == Kind::Label)) {
      const Vec2 middle = MiddleOf(object, m_rangeLayer);
      if (thing.inView && !view.Contains(middle) && !m_lastView.Contains(middle)) {
        Flag(thing, 3,
             fmt::format("left the camera's view ({} to {}) by itself, at {} from {}", Place(view.min), Place(view.max),
                         Place(middle), Place(thing.born)));
      }
      thing.inView = view.Contains(middle);
    }
    const auto* base = object.Get<ObjectBase>();
    if (m_standing && m_ready && thing.placed && !thing.acted) {
      const bool acted = thing.kind == Kind::Enemy ? base && base->isDead()
                         : thing.kind == Kind::Pickup || thing.kind == Kind::Hero || thing.kind == Kind::Label
                             ? false
                             : SignatureOf(object) != thing.signature;
      if (acted) Acts(thing, view);
    }
    if (thing.kind == Kind::Enemy && !(base && base->isDead())) Hold(thing, view);
  }

  /// Rule 2: in the standing run nothing placed acts out of the hero's sight.
  void Acts(Watched& thing, const Bounds& view) {
    thing.acted = true;
    if (view.Contains(thing.last)) return;
    Flag(thing, 2,
         fmt::format("{} out of the camera's view, {:.1f} units from the hero", Acted(thing.kind),
                     m_hero ? (thing.last - *m_hero).Length() : 0.0f));
  }

  /// Rule 4: an enemy with the hero in its reach keeps acting.
  void Hold(Watched& thing, const Bounds& view) {
    Object& object = *thing.object;
    const std::string state = StateOf(object);
    const std::optional<Bounds> body = BodyBounds(object, m_rangeLayer);
    std::optional<Bounds> reach = ReachOf(object, m_rangeLayer);
    // A rolling brute in view notices only a hero level with its ball.
    const bool rolls = object.Get<ObjectMonsterFollow>() != nullptr;
    if (!reach && body && rolls) reach = Bounds{{view.min.x, body->min.y}, {view.max.x, body->max.y}};
    const bool seen = view.Contains(object.Position());
    // A boss starts once its intro has shown its bar.
    const bool waiting = object.Get<ObjectBoss>() && !m_bossFight;
    const bool inReach =
        m_heroAlive && m_hero && !waiting && (!rolls || seen) && (reach ? reach->Contains(*m_hero) : seen);
    const Vec2 size = body ? body->Size() : Vec2{};
    const Vec2 moved = object.Position() - thing.anchor;
    if (!inReach || state != thing.clip || std::abs(moved.x) > size.x || std::abs(moved.y) > size.y) {
      thing.clip = state;
      thing.anchor = object.Position();
      thing.holdSince = m_time;
      return;
    }
    if (m_time - thing.holdSince > kLongestHold) {
      Flag(thing, 4,
           fmt::format("held \"{}\" at {} for {:.0f} s with the hero in its reach at {}", ClipOf(object),
                       Place(thing.anchor), kLongestHold, Place(*m_hero)));
    }
  }

  /// A thing that went: collected, killed, timed out, or taken down with what held it.
  void Gone(Watched& thing, const Bounds& view) {
    if (thing.kind == Kind::Shot) {
      if (thing.shooter.empty()) return;
      ShotTally& tally = m_shots[thing.shooter];
      if (thing.aimed && thing.aimKnown && tally.aimed++ == 0) {
        tally.first = fmt::format("the first from {} at {:.1f} s, the hero at {}", Place(thing.born), m_time,
                                  Place(thing.heroAt));
      }
      tally.hits += thing.hit || Hits(thing) ? 1 : 0;
      return;
    }
    if (m_standing && m_ready && thing.placed && !thing.acted && thing.kind != Kind::Hero &&
        thing.kind != Kind::Label) {
      Acts(thing, view);
    }
    const bool reward = thing.kind == Kind::Pickup || thing.kind == Kind::Label;
    if (reward && !thing.placed && !thing.holder && !thing.holderName.empty()) {
      Flag(thing, 3, fmt::format("went with {}, which held it, at {}", thing.holderName, Place(thing.last)));
    }
  }

  void Flag(Watched& thing, int rule, std::string what) {
    if (!thing.reported.insert(rule).second) return;
    Report({m_time, thing.name, rule, std::move(what)});
  }

  void Report(Finding finding) { m_findings.push_back(std::move(finding)); }

  std::string NameOf(const Object& object) const {
    std::string path = object.Path();
    if (m_level) {
      const std::string levelPath = m_level->Path();
      if (path.starts_with(levelPath + "/")) path.erase(0, levelPath.size() + 1);
      if (path == levelPath) path = "the level";
    }
    return path;
  }

  bool m_standing;
  Tracked m_listener;
  bool m_ready = false;
  bool m_bossFight = false;
  Ref<Object> m_level;
  double m_began = 0;
  double m_time = 0;
  Bounds m_map;
  float m_lowest = 0;
  int m_rangeLayer = -1;
  std::vector<Ref<TileCollider>> m_grounds;
  std::unordered_map<const Object*, Watched> m_things;
  std::unordered_map<const Object*, Ref<Object>> m_ignored;
  std::optional<Vec2> m_hero;
  bool m_heroAlive = false;
  bool m_heroStill = false;
  std::optional<Bounds> m_heroBody;
  Bounds m_lastView;          // the camera's view the frame before
  bool m_hurt = false;        // the hero lost health this frame
  bool m_heroFiring = false;  // a shot of his is in the air
  int m_lastHealth = 0;
  int m_shotLayer = -1;
  int m_unhurtLayer = -1;
  std::map<std::string, ShotTally> m_shots;
  bool m_magnetLent = false;
  std::optional<std::size_t> m_camera;  // the camera's finding
  Bounds m_firstView;
  Bounds m_worstView;
  float m_cameraPast = 0;
  int m_cameraFrames = 0;
  std::vector<Finding> m_findings;
};

}  // namespace
}  // namespace census

class CensusWatch::Rules : public census::Watch {
 public:
  using census::Watch::Watch;
};

CensusWatch::CensusWatch(bool standing) : m_rules(std::make_unique<Rules>(standing)) {}
CensusWatch::~CensusWatch() = default;
void CensusWatch::AfterFrame() { m_rules->AfterFrame(); }
const std::vector<Finding>& CensusWatch::Findings() const { return m_rules->Findings(); }
const std::map<std::string, ShotTally>& CensusWatch::Shots() const { return m_rules->Shots(); }
