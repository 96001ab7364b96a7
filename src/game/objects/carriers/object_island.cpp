#include <vector>

#include "game/objects/carriers/carrying.h"

/// A floating island that travels through its waypoints for ever, round a closed course or back and forth, carrying
/// the hero who stands on it.
class ObjectIsland : public Component {
 public:
  /// A waypoint: the travel that leaves it towards the next one (or comes back to it from there) lasts `moveTime`,
  /// after a wait of `idleTime`.
  struct MovePath {
    void Describe(Fields& f) { f("position", position)("moveTime", moveTime)("idleTime", idleTime); }
    Vec2 position;
    float moveTime = 1;  // seconds
    float idleTime = 0;  // seconds
  };

  void Describe(Fields& f) override { f("paths", paths)("isLoop", isLoop); }

  void Verify(FieldReader& report) override {
    if (!isLoop && paths.size() == 1) report.Fail("an island going back and forth needs two waypoints");
  }

  void StartPath() { Segment(); }
  void StartClosedPath() { Segment(); }
  void UpdatePath(Vec2 value, int index) {
    if (index >= 0 && static_cast<std::size_t>(index) < paths.size()) paths[index].position = value;
  }
  std::vector<Vec2> GetPaths() const {
    std::vector<Vec2> points;
    for (const MovePath& path : paths) points.push_back(path.position);
    return points;
  }

  std::vector<MovePath> paths;
  bool isLoop = false;

 private:
  void OnStart() override {
    if (paths.empty()) return;
    m_pathIndex = 0;
    m_forward = true;
    SetPosition(paths[0].position);
    if (isLoop) {
      StartClosedPath();
    } else {
      StartPath();
    }
  }

  void OnDestroy() override { KillTweens(object()); }

  /// From the waypoint the island stands at to the next one of its course.
  void Segment() {
    const int count = static_cast<int>(paths.size());
    if (count < 2) return;
    int to = 0;
    const MovePath* times = nullptr;
    if (isLoop) {
      to = (m_pathIndex + 1) % count;
      times = &paths[m_pathIndex];
    } else {
      to = m_forward ? m_pathIndex + 1 : m_pathIndex - 1;
      times = &paths[m_forward ? m_pathIndex : to];
    }
    Animate()
        .Move(paths[to].position, times->moveTime)
        .SetEase(Ease::Linear)
        .SetDelay(times->idleTime)
        .OnComplete([this, to, count] {
          m_pathIndex = to;
          if (!isLoop) {
            if (m_forward && to == count - 1) m_forward = false;
            if (!m_forward && to == 0) m_forward = true;
          }
          Segment();
        });
  }

  void OnTriggerStay(Collider& other) override {
    if (Player* player = Carrying::Rider(other)) Carrying::Board(*player, object());
  }
  void OnTriggerExit(Collider& other) override {
    Player* player = Carrying::Rider(other);
    if (player && player->object().Parent() == &object()) Carrying::Alight(*player);
  }

  int m_pathIndex = 0;
  bool m_forward = true;
};
REGISTER_COMPONENT(ObjectIsland);
