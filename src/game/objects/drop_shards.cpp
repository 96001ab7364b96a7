#include "engine/physics/collider.h"
#include "game/core/game_constant.h"
#include "game/core/hubs/main_controller.h"
#include "game/objects/collect_effects.h"
#include "game/objects/object_pet.h"

/// A shard the chest throws: taken by the player or a magnet pet, or collected by itself after a set time.
class DropShards : public Component {
 public:
  void Describe(Fields& f) override {
    f.Required("m_effect", m_effect)
        .Required("m_text", m_text)("m_quantity", m_quantity)
        .Action("SetTime", &DropShards::SetTime);
  }

  void SetTime(float time) {
    After(time, [this] { Collect(); });
  }

 private:
  static constexpr float kTextRise = 2.5f;  // units

  void OnTriggerEnter(Collider& other) override { Touch(other.object()); }
  void OnCollisionEnter(const Collision& hit) override { Touch(hit.other->object()); }

  void Touch(Object& other) {
    const auto* pet = other.HasTag(GameConstant::TAG_PET) ? other.GetInParents<ObjectPet>() : nullptr;
    if (other.HasTag(GameConstant::TAG_PLAYER) || (pet && pet->isMagnet())) Collect();
  }

  void Collect() {
    if (m_collected) return;
    m_collected = true;
    if (auto* box = Get<Collider>()) box->SetEnabled(false);
    PlayCollectSparkle(m_effect.Get(), object(), Position());
    PlayCollectText(m_text.Get(), object(), "+" + std::to_string(m_quantity), Position().y + kTextRise);
    MainController::UpdateShard(m_quantity, Position());
    object().Destroy();
  }

  Ref<Object> m_effect;
  Ref<Object> m_text;
  int m_quantity = 1;
  bool m_collected = false;  // contacts and the timer may both arrive in one frame
};
REGISTER_COMPONENT(DropShards);
