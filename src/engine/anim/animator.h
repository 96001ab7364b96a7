#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/skeleton_animation.h"

// A state machine over a skeleton's tracks: code sets parameters, transitions whose conditions hold change the state
// of a layer, and a state plays its clip on its layer's track. The format is in docs/rigs.md.

struct AnimatorState {
  std::string name;
  int layer = 0;
  /// Played on the layer's track when the state is entered; empty to leave that to a listener.
  std::string clip;
  bool loop = true;
  std::optional<float> mix;
  /// Fades the layer's track out over this many seconds instead of playing a clip.
  std::optional<float> empty;
};

/// Runs before the skeletons advance, so that a state's clip starts in the frame its condition came true.
class Animator : public Component {
 public:
  enum class Kind { Float, Int, Bool, Trigger };

  void Describe(Fields& f) override;
  void Verify(FieldReader& report) override;
  int Order() const override { return SkeletonAnimation::kOrder - 1; }

  // Parameters; an unknown name or the wrong kind is logged as an error.

  void SetFloat(std::string_view name, float value);
  void SetInt(std::string_view name, int value);
  void SetBool(std::string_view name, bool value);
  /// Stays set until a transition that tests it is taken, or `ResetTrigger`.
  void SetTrigger(std::string_view name);
  void ResetTrigger(std::string_view name);
  float GetFloat(std::string_view name) const;
  int GetInt(std::string_view name) const;
  bool GetBool(std::string_view name) const;
  bool GetTrigger(std::string_view name) const;

  /// None before the start, or for a layer that does not exist.
  const AnimatorState* CurrentState(int layer = 0) const;
  /// Enters a state at once, whatever the transitions say.
  void Play(std::string_view state, int layer = 0);
  int LayerCount() const { return static_cast<int>(m_layers.size()); }

  /// Each time a layer enters a state, after its clip has been set.
  Event<const AnimatorState&, int> onStateEntered;

  Ref<SkeletonAnimation> skeleton;

 private:
  struct Parameter {
    std::string name;
    Kind kind = Kind::Float;
    double value = 0;
  };
  struct Condition {
    enum class Test { Set, Unset, Greater, Less, AtLeast, AtMost, Equal, NotEqual };
    int parameter = 0;
    Test test = Test::Set;
    double value = 0;
  };
  struct Transition {
    int from = -1;  // -1 for any state
    int to = 0;
    std::vector<Condition> conditions;
    bool atEnd = false;
    std::optional<float> mix;
  };
  struct Layer {
    std::string name;
    std::vector<AnimatorState> states;
    std::vector<Transition> transitions;
    int start = 0;
    int current = -1;
    Ref<TrackEntry> entry;
  };

  void OnCreate() override;
  void OnStart() override;
  void OnAnimate() override;

  /// Reads `m_data` into the layers, telling `report` what is wrong.
  void Build(FieldReader& report);
  std::optional<Condition> ReadCondition(std::string_view text, FieldReader& report) const;
  Parameter* Find(std::string_view name, Kind kind);
  const Parameter* Find(std::string_view name, Kind kind) const;
  bool Holds(const Layer& layer, const Transition& transition) const;
  void Enter(int layer, int state, std::optional<float> mix);

  Data m_parameters;
  Data m_layerData;
  std::vector<Parameter> m_values;
  std::vector<Layer> m_layers;
};
