#include "reach.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <deque>
#include <map>
#include <set>

#include "reach_layout.h"

namespace {

using reach::Device;
using reach::Layout;

constexpr float kPlaceGrid = 0.25f;  // units between the places told apart along a surface
constexpr float kHeightGrid = 1.0f / 64;
constexpr int kMostReports = 3;  // trapped places named per level; one region is enough to mend

// Jumps are tried with the direction held from one of these steps to the end, and from the start to one of these.
constexpr std::array kJumpSteps = {0, 6, 12, 18, 24, 30, 36};

/// Every move tried from a place: walks both ways (holding on over an edge, or letting go), a jump straight up, and
/// jumps that steer one way late or stop steering early.
std::vector<HeroMove> Moves() {
  std::vector<HeroMove> moves;
  for (const int direction : {-1, 1}) {
    moves.push_back({.direction = direction, .to = kLongestMove});
    for (const int from : kJumpSteps) {
      moves.push_back({.jump = true, .direction = direction, .from = from, .to = kLongestMove});
    }
    for (const int to : kJumpSteps) {
      if (to > 0) moves.push_back({.jump = true, .direction = direction, .to = to});
    }
  }
  moves.push_back({.jump = true});
  return moves;
}

struct Place {
  Vec2 feet;
  unsigned keys = 0;
  const Block* ground = nullptr;
};

std::pair<long, long> Cell(Vec2 feet) { return {std::lround(feet.x / kPlaceGrid), std::lround(feet.y / kHeightGrid)}; }

}  // namespace

void CheckReach(const std::string& name, const Data& level, const Data& hero, const std::string& file,
                Problems& problems) {
  Layout layout = reach::Lay(level);
  if (!layout.start) return;  // a level the hero does not walk: he flies or rides
  const std::optional<HeroMotion> motion = HeroMotion::Of(hero);
  if (!motion) return problems.Add(file, name, "the player template lacks what the hero moves by");
  if (layout.exits.empty()) return problems.Add(file, name, "the hero walks this level, but it has no exit");

  // Every place the hero can stand with the keys he holds, from where he lands at the start on.
  const std::vector<HeroMove> moves = Moves();
  std::map<std::tuple<long, long, unsigned>, int> known;
  std::vector<Place> places;
  std::vector<std::vector<int>> cameFrom;
  std::deque<int> pending;
  auto visit = [&](const HeroLanding& landing, unsigned keys) {
    Vec2 feet = landing.feet;
    // Places along a surface are told apart on a grid; a place stays over the ground it stands on.
    feet.x = std::clamp(std::round(feet.x / kPlaceGrid) * kPlaceGrid, landing.ground->bounds.min.x,
                        landing.ground->bounds.max.x);
    const auto [x, y] = Cell(feet);
    const auto [found, added] = known.try_emplace({x, y, keys | landing.keys}, static_cast<int>(places.size()));
    if (added) {
      places.push_back({feet, keys | landing.keys, landing.ground});
      cameFrom.emplace_back();
      pending.push_back(found->second);
    }
    return found->second;
  };
  const auto first = MoveHero(layout.terrain, *motion, *layout.start, {}, 0, layout.keys);
  if (!first) return problems.Add(file, "player", "the hero never lands from where he starts");
  visit(*first, 0);
  while (!pending.empty()) {
    const int from = pending.front();
    pending.pop_front();
    const Place place = places[static_cast<std::size_t>(from)];
    auto go = [&](Vec2 feet, const HeroMove& move) {
      const auto landing = MoveHero(layout.terrain, *motion, feet, move, place.keys, layout.keys);
      if (!landing) return;
      const int to = visit(*landing, place.keys);
      if (to != from) cameFrom[static_cast<std::size_t>(to)].push_back(from);
    };
    for (const HeroMove& move : moves) go(place.feet, move);
    const Bounds body = BodyAt(*motion, place.feet);
    for (const Device& device : layout.devices) {
      if (!Touch(body, device.area)) continue;
      switch (device.kind) {
        case Device::Kind::Portal:
          for (const Device& exit : layout.devices) {
            if (exit.kind == Device::Kind::Portal && exit.type == device.type && exit.label == device.sends) {
              go(exit.out, {});
            }
          }
          break;
        case Device::Kind::Spring:
        case Device::Kind::Updraft:
          for (HeroMove move : moves) {
            if (!move.jump) continue;
            if (device.kind == Device::Kind::Spring) {
              move.launch = device.launch / motion->mass;
              go(place.feet, move);
              continue;
            }
            // The column lifts the hero harder the deeper he is in it, from its lift times his weight at the
            // foot to nothing at its surface: he passes the surface at the speed that gave him, and rises on before
            // he falls back.
            const float depth = device.out.y - place.feet.y;
            move.launch = std::sqrt(motion->gravity * device.launch * std::max(depth, 0.0f));
            go({place.feet.x, device.out.y}, move);
          }
          break;
      }
    }
    // Riding a carrier to each other place its deck stops at.
    if (place.ground && place.ground->carrier >= 0) {
      const auto& stations = layout.carriers[static_cast<std::size_t>(place.ground->carrier)].stations;
      const Vec2 here = stations[static_cast<std::size_t>(place.ground->station)];
      for (const Vec2 there : stations) go(place.feet + there - here + Vec2{0, kSkin}, {});
    }
  }

  // Back from the exits: the places that can still finish; and back from them and from what kills: the places whose
  // trouble ends, at the exit or in a death that sends the hero back to his last checkpoint.
  const auto kills = [&](const Place& place) {
    const Bounds body = BodyAt(*motion, place.feet);
    return std::ranges::any_of(layout.hazards, [&](const Bounds& hazard) { return Touch(body, hazard); });
  };
  const auto finish = [&](const Place& place) {
    const Bounds body = BodyAt(*motion, place.feet);
    return std::ranges::any_of(layout.exits, [&](const auto& exit) {
      return Touch(body, exit.first) && (exit.second < 0 || (place.keys >> exit.second & 1) != 0);
    });
  };
  const auto back = [&](auto&& from) {
    std::vector<bool> reached(places.size(), false);
    for (std::size_t index = 0; index < places.size(); ++index) {
      if (!from(places[index])) continue;
      reached[index] = true;
      pending.push_back(static_cast<int>(index));
    }
    while (!pending.empty()) {
      const int at = pending.front();
      pending.pop_front();
      for (const int before : cameFrom[static_cast<std::size_t>(at)]) {
        if (reached[static_cast<std::size_t>(before)]) continue;
        reached[static_cast<std::size_t>(before)] = true;
        pending.push_back(before);
      }
    }
    return reached;
  };
  const std::vector<bool> finishes = back(finish);
  const std::vector<bool> ends = back([&](const Place& place) { return finish(place) || kills(place); });

  if (!finishes[0]) {
    // Name the place nearest the exit that he does get to, where the way on is missing.
    const Vec2 exit = layout.exits.front().first.Center();
    const Place* nearest = &places.front();
    for (const Place& place : places) {
      if (Distance(place.feet, exit) < Distance(nearest->feet, exit)) nearest = &place;
    }
    return problems.Add(file, fmt::format("place ({:g}, {:g})", nearest->feet.x, nearest->feet.y),
                        "the hero gets no nearer the exit than here: from the start he cannot finish");
  }
  std::vector<const Place*> trapped;
  for (std::size_t index = 0; index < places.size(); ++index) {
    if (!ends[index]) trapped.push_back(&places[index]);
  }
  std::ranges::sort(trapped, {}, [](const Place* place) { return std::pair{place->feet.x, place->feet.y}; });
  int reported = 0;
  std::set<long> named;  // a trap is named once, by its leftmost place on each height
  for (const Place* trap : trapped) {
    const Place& place = *trap;
    if (reported == kMostReports || !named.insert(Cell(place.feet).second).second) continue;
    std::string held;
    for (std::size_t key = 0; key < layout.keyNames.size(); ++key) {
      held += fmt::format("{} {}", held.empty() ? " with" : ",", layout.keyNames[key]);
      if ((place.keys >> key & 1) == 0) held.insert(held.size() - layout.keyNames[key].size(), "no ");
    }
    problems.Add(file, fmt::format("place ({:g}, {:g})", place.feet.x, place.feet.y),
                 fmt::format("the hero can get here{} and then never to the exit, nor die", held));
    ++reported;
  }
}
