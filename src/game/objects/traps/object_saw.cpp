/*
 * Places the blade on the first point of its path and lets an endless tween carry it on, with a
 * looping sound parented to it. ObjectSawChild takes the blade's contacts and asks the ObjectSaw
 * it refers to for the damage.
 */
#include "engine/anim/ease.h"
#include "engine/audio/audio_clip.h"
#include "game/core/sound_manager.h"
#include "game/objects/traps/trap_contact.h"

/// A saw blade that runs along its path for ever, lap after lap on a closed path or back and forth on an open one,
/// its whine following it.
class ObjectSaw : public Component {
 public:
  void Describe(Fields& f) override {
    f("m_path", m_path)("m_isLoop", m_isLoop)("m_moveTime", m_moveTime)("m_healthReduce", m_healthReduce)("m_distance",
                                                                                                          m_distance)
        .Required("m_saw", m_saw)("m_audioSaw", m_audioSaw);
  }

  int GetDamage() const { return m_healthReduce; }
  const std::vector<Vec2>& GetPath() const { return m_path; }
  // An index outside the path is ignored. OnStart hands the tween a copy of the points, so a
  // change after that does not alter the running course.
  void UpdatePath(Vec2 value, int index) {
    if (index >= 0 && index < static_cast<int>(m_path.size())) m_path[static_cast<std::size_t>(index)] = value;
  }

 private:
  void OnStart() override {
    if (m_audioSaw) {
      m_sound = SoundManager::PlaySound3D(m_audioSaw, m_distance, true, m_saw->Position());
      if (m_sound) {
        m_sound->SetParent(m_saw.Get(), Keep::Local);
        m_sound->SetLocalPosition({});
      }
    }
    // The sound is already playing here, so a saw with no path, or with a single point to stand
    // on, still whines.
    if (m_path.empty()) return;
    m_saw->SetPosition(m_path.front());
    if (m_path.size() < 2) return;
    std::vector<Vec2> points = m_path;
    if (m_isLoop) {
      // Points A, B, C become A, B, C, A, so each new lap starts where the last one ended instead
      // of jumping.
      points.push_back(m_path.front());
      m_tween = Animate(m_saw).FollowPath(points, m_moveTime).SetEase(Ease::Linear).SetLoops(Tween::kForever);
    } else {
      m_tween =
          Animate(m_saw).FollowPath(points, m_moveTime).SetEase(Ease::Linear).SetLoops(Tween::kForever, LoopType::Yoyo);
    }
  }

  void OnDestroy() override {
    // Neither the looping sound nor the endless tween would finish by itself.
    if (m_sound) m_sound->Destroy();
    m_tween.Kill();
  }

  std::vector<Vec2> m_path;
  bool m_isLoop = false;
  float m_moveTime = 4;
  int m_healthReduce = 20;
  float m_distance = 10;
  Ref<Object> m_saw;
  AudioClipPtr m_audioSaw;
  Ref<Object> m_sound;
  Tween m_tween;
};
REGISTER_COMPONENT(ObjectSaw);

/// The blade's own trigger: it hurts the player by its saw's damage.
class ObjectSawChild : public Component {
 public:
  void Describe(Fields& f) override { f.Required("m_object", m_object); }

 private:
  void OnTriggerEnter(Collider& other) override {
    // Passing true also counts a collider whose direct parent carries the player's tag.
    if (IsPlayerPart(other, true)) HurtPlayer(m_object->GetDamage());
  }

  Ref<ObjectSaw> m_object;
};
REGISTER_COMPONENT(ObjectSawChild);
