#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "game/combat/object_base.h"
#include "game/core/hubs/challenge_controller.h"

/// One wave of an arena: the enemies placed beneath it. Once all of them are dead the game slows for a moment, then
/// the camera looks at the way on; the last wave opens the arena's exit instead.
///
/// A map cannot nest objects, so the wave's enemies may also be named in `m_members`: they are moved beneath the
/// wave when the arena starts.
///
/// A death counts against the wave the dead enemy belongs to, whichever wave is being fought: a monster of a later
/// wave shot early is no longer waited for when its turn comes.
class WaveChallenge : public Component, public ChallengeWave {
 public:
  static constexpr float kSlowMotionSeconds = 2;  // real seconds
  static constexpr float kPanSeconds = 2;

  void Describe(Fields& f) override;

  void OnUpdateMonsterInWave(int wave);
  void OnAddMonsterToCurrentWave(Object* owner, const std::vector<Object*>& clones);
  void OnUpdateTargetCamera(Vec2 position);

  int Wave() const { return m_wave; }
  /// The members still alive.
  std::size_t Left() const { return m_maxObjectBase.size(); }
  bool Cleared() const { return m_cleared; }
  const std::vector<Ref<ObjectBase>>& Members() const { return m_maxObjectBase; }

  /// Whether a member has died: one that never came into play has no hit points yet, but is not dead.
  static bool HasDied(const Ref<ObjectBase>& member);

 private:
  void OnCreate() override;
  void OnStart() override;
  void Clear();
  Routine IPan(Vec2 position);

  int m_wave = 1;
  bool m_isEndWave = false;
  std::string m_keyDoorHome;
  Ref<Object> m_outDoorNextWave;
  Ref<Object> m_virtualCamera;
  std::vector<Ref<Object>> m_members;
  std::vector<Ref<ObjectBase>> m_maxObjectBase;
  bool m_listed = false;
  bool m_cleared = false;
};
