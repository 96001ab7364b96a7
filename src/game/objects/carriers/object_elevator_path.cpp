/*
 * Runs one reusable path tween forwards or backwards as a key changes, and carries riders by
 * making them children of the platform. Trigger stays take on a rider that is free to board; the
 * exit hands it back to its former parent. Heroes and boxes know their own home, while a monster's
 * is kept in m_homes from boarding until it leaves.
 */
#include <map>
#include <string>
#include <vector>

#include "engine/physics/rigidbody.h"
#include "game/core/game_constant.h"
#include "game/core/hubs/game_controller.h"
#include "game/objects/carriers/carrying.h"
#include "game/objects/carriers/object_box.h"

/// A platform that travels along a path of world points when its key turns on, and back when it turns off. It carries
/// the hero, boxes and rolling monsters that stand in its trigger, but none that already rides something else.
class ObjectElevatorPath : public Component {
 public:
  void Describe(Fields& f) override {
    f.ListensFromCreation();
    f("m_key", m_key)("m_moveTime", m_moveTime)("m_path", m_path);
  }

  void Verify(FieldReader& report) override {
    if (m_path.size() < 2) report.Fail("a path lift needs at least two points");
  }

  void Move() {
    // The first call builds the tween and later ones resume it from wherever it stands, so a key
    // that flips halfway does not restart the path.
    if (m_tween.IsAlive()) {
      m_tween.PlayForward();
      return;
    }
    // The platform already stands on the first point, so three path points give two to travel to.
    // They are copied here, so UpdatePath no longer alters the route while this tween lives.
    // Verify's minimum of two keeps the range valid and non-empty.
    std::vector<Vec2> points(m_path.begin() + 1, m_path.end());
    m_tween = Animate().FollowPath(points, m_moveTime).SetEase(Ease::Linear).KeepAlive();
  }
  void MoveInvert() { m_tween.PlayBackwards(); }
  const std::vector<Vec2>& GetPath() const { return m_path; }
  void UpdatePath(Vec2 value, int index) {
    if (index >= 0 && static_cast<std::size_t>(index) < m_path.size()) m_path[index] = value;
  }

 private:
  static constexpr std::string_view kMonster = "ObjectMonsterFollow";

  void OnCreate() override {
    m_state = false;
    GameController::triggerEvent.Subscribe(this, &ObjectElevatorPath::OnTrigger);
  }

  void OnStart() override {
    if (!m_path.empty()) SetPosition(m_path[0]);
  }

  void OnDestroy() override {
    m_tween.Kill();
    KillTweens(object());
  }

  void OnTrigger(const std::string& key, bool state) {
    // The state starts as false, so a first "off" is ignored and MoveInvert is not reached from
    // here before Move has built the tween.
    if (key != m_key || state == m_state) return;
    m_state = state;
    if (state) {
      Move();
    } else {
      MoveInvert();
    }
  }

  void OnTriggerStay(Collider& other) override {
    Object& rider = other.object();
    if (rider.Parent() == &object()) return;
    if (rider.HasTag(GameConstant::TAG_PLAYER)) {
      Player* player = rider.Get<Player>();
      // A hero under any parent but its own is riding something else and is left there.
      if (!player || rider.Parent() != player->parent.Get()) return;
      Board(rider);
    } else if (rider.HasTag(GameConstant::TAG_OBJECT_BOX)) {
      ObjectBoxChild* box = rider.Get<ObjectBoxChild>();
      if (!box || rider.Parent() != box->parent.Get()) return;
      Board(rider);
    } else if (rider.HasTag(GameConstant::TAG_MONSTER_MOVE_GROUND) && Carrying::HasComponentNamed(rider, kMonster)) {
      // A rolling monster is taken from wherever it stands and put back there.
      if (!rider.Parent() || rider.Parent()->Get<ObjectElevatorPath>()) return;
      // Noted before Board, which overwrites the parent.
      m_homes[&rider] = rider.Parent();
      Board(rider);
    }
  }

  void OnTriggerExit(Collider& other) override {
    Object& rider = other.object();
    // A rider that has since moved to another parent is no longer this platform's to put back.
    if (rider.Parent() == &object()) PutBack(rider);
  }

  void Board(Object& rider) {
    rider.SetParent(&object());
    // Smoothing stays off during the ride; for a box, ObjectBoxChild::Reset turns it on again.
    if (Rigidbody* body = rider.Get<Rigidbody>()) body->SetInterpolates(false);
  }

  void PutBack(Object& rider) {
    if (Player* player = rider.Get<Player>()) {
      player->Reset();
    } else if (ObjectBoxChild* box = rider.Get<ObjectBoxChild>()) {
      box->Reset();
    } else {
      const auto home = m_homes.find(&rider);
      // Without a recorded home the rider ends up with no parent.
      rider.SetParent(home == m_homes.end() ? nullptr : home->second.Get());
      if (home != m_homes.end()) m_homes.erase(home);
      rider.Send("Reset");
    }
  }

  std::string m_key;
  float m_moveTime = 4;  // seconds for the whole path
  std::vector<Vec2> m_path;
  bool m_state = false;
  Tween m_tween;
  std::map<const Object*, Ref<Object>> m_homes;
};
REGISTER_COMPONENT(ObjectElevatorPath);
