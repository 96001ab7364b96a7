/*
 * Turns the authored parameters and layers into a state machine and steps it on each OnAnimate.
 * Build resolves names to indexes: a condition points into m_values, a transition into its layer's
 * states. Parameters are built before layers, because ReadCondition looks names up in m_values.
 * Setters only store values; the next OnAnimate tests them through Holds and changes a layer's
 * state through Enter, which OnStart and Play also use. A layer's index doubles as the number of
 * the skeleton track it plays on.
 */
#include "engine/anim/animator.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>

REGISTER_COMPONENT(Animator);

namespace {

// Written as a transition's "from" to let it leave any state.
constexpr std::string_view kAnyState = "*";
constexpr std::string_view kTrigger = "trigger";
constexpr std::string_view kInt = "int";

constexpr std::string_view KindName(Animator::Kind kind) {
  switch (kind) {
    case Animator::Kind::Float:
      return "float";
    case Animator::Kind::Int:
      return "int";
    case Animator::Kind::Bool:
      return "bool";
    case Animator::Kind::Trigger:
      return "trigger";
  }
  return "";
}

// Strips spaces only, not tabs. Text made of spaces gives an empty view, since substr from npos
// would throw.
std::string_view Trim(std::string_view text) {
  const std::size_t start = text.find_first_not_of(' ');
  if (start == std::string_view::npos) return {};
  return text.substr(start, text.find_last_not_of(' ') - start + 1);
}

}  // namespace

void Animator::Describe(Fields& f) { f("skeleton", skeleton)("parameters", m_parameters)("layers", m_layerData); }

// Runs the same Build as OnCreate, so it replaces the parameters and layers, and no layer has a
// current state afterwards.
void Animator::Verify(FieldReader& report) { Build(report); }

void Animator::OnCreate() {
  FieldReader report(object().Path() + ": Animator");
  Build(report);
  if (!skeleton) skeleton = Get<SkeletonAnimation>();
}

void Animator::Build(FieldReader& report) {
  // Both lists start over together, because the indexes stored in conditions and transitions mean
  // nothing for any other pair of lists.
  m_values.clear();
  m_layers.clear();
  {
    // The inner block closes this scope before the one for the layers opens, so that the two do
    // not nest.
    const FieldReader::Scope scope(report, "parameters");
    for (const auto& [name, value] : m_parameters.Members()) {
      Parameter parameter{.name = name};
      if (value.IsBool()) {
        parameter.kind = Kind::Bool;
        parameter.value = value.Bool() ? 1 : 0;
      } else if (value.IsNumber()) {
        // A plain number makes a Float, the kind a Parameter starts with, even if written whole: 3
        // is a Float, {"int": 3} an Int.
        parameter.value = value.Number();
      } else if (value.IsText() && value.Text() == kTrigger) {
        parameter.kind = Kind::Trigger;
      } else if (value.IsMap() && value.Has(kInt)) {
        parameter.kind = Kind::Int;
        parameter.value = value[kInt].Int();
      } else {
        const FieldReader::Scope named(report, name);
        report.Fail(R"(a number, true or false, "trigger", or {"int": N})");
      }
      // Added even after a failure, as a Float of 0, so that a comparison naming it is not
      // reported as an unknown parameter too.
      m_values.push_back(std::move(parameter));
    }
  }
  const FieldReader::Scope scope(report, "layers");
  if (!m_layerData.IsList()) return report.Fail("a list of layers");
  // Enter passes the layer's index to the skeleton as the track, so there can be no more layers
  // than tracks.
  if (m_layerData.Items().size() > static_cast<std::size_t>(SkeletonTracks::kTracks)) {
    report.Fail(fmt::format("at most {} layers, one per track", SkeletonTracks::kTracks));
  }
  for (const Data& data : m_layerData.Items()) {
    const FieldReader::Scope item(report, std::to_string(m_layers.size()));
    // The reference stays valid for the whole pass, because m_layers grows only here, once per
    // layer.
    Layer& layer = m_layers.emplace_back();
    layer.name = data["name"].Text();
    for (const auto& [name, state] : data["states"].Members()) {
      const FieldReader::Scope named(report, "states." + name);
      AnimatorState& added = layer.states.emplace_back();
      added.name = name;
      // The layer is already in the list, so the first layer's states get 1 - 1 = 0.
      added.layer = static_cast<int>(m_layers.size()) - 1;
      added.clip = state["clip"].Text();
      added.loop = state["loop"].Bool(true);
      if (state.Has("mix")) added.mix = state["mix"].Float();
      if (state.Has("empty")) added.empty = state["empty"].Float();
      // Reports misspelled keys, which the reads above would pass over without a word.
      for (const auto& [key, value] : state.Members()) {
        const bool known = key == "clip" || key == "loop" || key == "mix" || key == "empty";
        if (!known) report.Fail(fmt::format("unknown setting \"{}\"", key));
      }
    }
    // Index of the first state with this name in the layer being built, or -1.
    const auto stateIndex = [&layer](std::string_view name) {
      const auto found = std::find_if(layer.states.begin(), layer.states.end(),
                                      [name](const AnimatorState& state) { return state.name == name; });
      return found == layer.states.end() ? -1 : static_cast<int>(found - layer.states.begin());
    };
    if (layer.states.empty()) report.Fail("a layer needs states");
    // A missing or unknown start falls back to state 0. Only one that was written and does not
    // match is reported.
    layer.start = std::max(stateIndex(data["start"].Text()), 0);
    if (data.Has("start") && stateIndex(data["start"].Text()) < 0) report.Fail("its start is not one of its states");
    for (const Data& entry : data["transitions"].Items()) {
      const FieldReader::Scope numbered(report, "transitions." + std::to_string(layer.transitions.size()));
      Transition transition;
      const std::string& from = entry["from"].Text();
      // -1 means any state here but also a name that was not found, so the check below looks at
      // the text as well.
      transition.from = from == kAnyState ? -1 : stateIndex(from);
      transition.to = stateIndex(entry["to"].Text());
      if (from != kAnyState && transition.from < 0) report.Fail(fmt::format("no state \"{}\" to leave", from));
      if (transition.to < 0) report.Fail(fmt::format("no state \"{}\" to enter", entry["to"].Text()));
      transition.atEnd = entry["atEnd"].Bool();
      if (entry.Has("mix")) transition.mix = entry["mix"].Float();
      for (const Data& condition : entry["when"].Items()) {
        if (std::optional<Condition> read = ReadCondition(condition.Text(), report)) {
          transition.conditions.push_back(*read);
        }
      }
      // Enter indexes the states with this value unchecked, so a transition without a valid target
      // is never stored.
      if (transition.to >= 0) layer.transitions.push_back(std::move(transition));
    }
  }
}

// Reads "name", "!name" or "name OP number". For "speed >= 2.5" the symbol splits the text into
// "speed" and "2.5", and the result holds the index of speed, AtLeast and 2.5. Gives none after
// reporting a problem, and the caller then leaves that condition out.
std::optional<Animator::Condition> Animator::ReadCondition(std::string_view text, FieldReader& report) const {
  // Two-character symbols come first: with ">" ahead of ">=", "speed >= 2" would split into
  // "speed" and "= 2", which is no number.
  static constexpr std::pair<std::string_view, Condition::Test> kTests[] = {
      {">=", Condition::Test::AtLeast},  {"<=", Condition::Test::AtMost}, {"==", Condition::Test::Equal},
      {"!=", Condition::Test::NotEqual}, {">", Condition::Test::Greater}, {"<", Condition::Test::Less}};
  Condition condition;
  std::string_view name = Trim(text);
  for (const auto& [symbol, test] : kTests) {
    const std::size_t at = text.find(symbol);
    if (at == std::string_view::npos) continue;
    name = Trim(text.substr(0, at));
    const std::string_view number = Trim(text.substr(at + symbol.size()));
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), condition.value);
    // The number has to use up all the text, so "2x" is refused although from_chars reads the 2.
    if (error != std::errc() || end != number.data() + number.size()) {
      report.Fail(fmt::format("condition \"{}\" does not compare with a number", text));
      return std::nullopt;
    }
    condition.test = test;
    break;
  }
  const bool compares = condition.test != Condition::Test::Set;
  // Looked at only without a comparison.
  if (!compares && name.starts_with('!')) {
    condition.test = Condition::Test::Unset;
    name = Trim(name.substr(1));
  }
  const auto found = std::find_if(m_values.begin(), m_values.end(),
                                  [name](const Parameter& parameter) { return parameter.name == name; });
  if (found == m_values.end()) {
    report.Fail(fmt::format("condition \"{}\" names no parameter", text));
    return std::nullopt;
  }
  const bool numeric = found->kind == Kind::Float || found->kind == Kind::Int;
  // Numbers need a comparison, while bools and triggers allow none. A trigger cannot be negated
  // either; it can only be waited for.
  if (compares != numeric || (found->kind == Kind::Trigger && condition.test == Condition::Test::Unset)) {
    report.Fail(fmt::format("condition \"{}\" does not suit a {} parameter", text, KindName(found->kind)));
    return std::nullopt;
  }
  condition.parameter = static_cast<int>(found - m_values.begin());
  return condition;
}

Animator::Parameter* Animator::Find(std::string_view name, Kind kind) {
  // Shares the const lookup. Casting const away is allowed because this overload is reached only
  // through a non-const Animator.
  return const_cast<Parameter*>(static_cast<const Animator*>(this)->Find(name, kind));
}

const Animator::Parameter* Animator::Find(std::string_view name, Kind kind) const {
  const auto found = std::find_if(m_values.begin(), m_values.end(),
                                  [name](const Parameter& parameter) { return parameter.name == name; });
  if (found == m_values.end()) {
    Log::Error("{}: the animator has no parameter \"{}\"", object().Path(), name);
    return nullptr;
  }
  if (found->kind != kind) {
    Log::Error("{}: parameter \"{}\" is a {}, not a {}", object().Path(), name, KindName(found->kind), KindName(kind));
    return nullptr;
  }
  // Points into m_values, so it must not be kept across a Build.
  return &*found;
}

void Animator::SetFloat(std::string_view name, float value) {
  if (Parameter* parameter = Find(name, Kind::Float)) parameter->value = value;
}
void Animator::SetInt(std::string_view name, int value) {
  if (Parameter* parameter = Find(name, Kind::Int)) parameter->value = value;
}
void Animator::SetBool(std::string_view name, bool value) {
  if (Parameter* parameter = Find(name, Kind::Bool)) parameter->value = value ? 1 : 0;
}
void Animator::SetTrigger(std::string_view name) {
  if (Parameter* parameter = Find(name, Kind::Trigger)) parameter->value = 1;
}
void Animator::ResetTrigger(std::string_view name) {
  if (Parameter* parameter = Find(name, Kind::Trigger)) parameter->value = 0;
}

float Animator::GetFloat(std::string_view name) const {
  const Parameter* parameter = Find(name, Kind::Float);
  return parameter ? static_cast<float>(parameter->value) : 0;
}
int Animator::GetInt(std::string_view name) const {
  const Parameter* parameter = Find(name, Kind::Int);
  return parameter ? static_cast<int>(parameter->value) : 0;
}
bool Animator::GetBool(std::string_view name) const {
  const Parameter* parameter = Find(name, Kind::Bool);
  return parameter && parameter->value != 0;
}
bool Animator::GetTrigger(std::string_view name) const {
  const Parameter* parameter = Find(name, Kind::Trigger);
  return parameter && parameter->value != 0;
}

const AnimatorState* Animator::CurrentState(int layer) const {
  // A current of -1 means that nothing has been entered yet.
  if (layer < 0 || layer >= LayerCount() || m_layers[layer].current < 0) return nullptr;
  return &m_layers[layer].states[m_layers[layer].current];
}

void Animator::Play(std::string_view state, int layer) {
  if (layer < 0 || layer >= LayerCount()) return Log::Error("{}: the animator has no layer {}", object().Path(), layer);
  const std::vector<AnimatorState>& states = m_layers[layer].states;
  const auto found =
      std::find_if(states.begin(), states.end(), [state](const AnimatorState& known) { return known.name == state; });
  if (found == states.end()) return Log::Error("{}: layer {} has no state \"{}\"", object().Path(), layer, state);
  // Passes no mix, so the state's own applies.
  Enter(layer, static_cast<int>(found - states.begin()), std::nullopt);
}

void Animator::OnStart() {
  for (int layer = 0; layer < LayerCount(); ++layer) {
    // A layer already put in a state by Play keeps it. The others start with a mix of 0 in place
    // of the state's own.
    if (m_layers[layer].current < 0 && !m_layers[layer].states.empty()) Enter(layer, m_layers[layer].start, 0.0f);
  }
}

// Whether the transition may be taken now: it leaves the current state or any state, all its
// conditions hold, and with atEnd the playing entry is complete. With no conditions and no atEnd
// it is taken at the first chance.
bool Animator::Holds(const Layer& layer, const Transition& transition) const {
  if (transition.from >= 0 && transition.from != layer.current) return false;
  bool triggered = false;
  for (const Condition& condition : transition.conditions) {
    const Parameter& parameter = m_values[condition.parameter];
    const double value = parameter.value;
    bool holds = false;
    switch (condition.test) {
      case Condition::Test::Set:
        holds = value != 0;
        // This may be set for a trigger that is not raised, but then the function returns false
        // below, before the flag is read.
        triggered = triggered || parameter.kind == Kind::Trigger;
        break;
      case Condition::Test::Unset:
        holds = value == 0;
        break;
      case Condition::Test::Greater:
        holds = value > condition.value;
        break;
      case Condition::Test::Less:
        holds = value < condition.value;
        break;
      case Condition::Test::AtLeast:
        holds = value >= condition.value;
        break;
      case Condition::Test::AtMost:
        holds = value <= condition.value;
        break;
      case Condition::Test::Equal:
        holds = value == condition.value;
        break;
      case Condition::Test::NotEqual:
        holds = value != condition.value;
        break;
    }
    if (!holds) return false;
  }
  // From any state, a transition into the state it is in would restart it every frame; a trigger asks for it once.
  if (transition.from < 0 && transition.to == layer.current && !triggered) return false;
  if (transition.atEnd) {
    // Asks the entry that Enter started. If there is none, as when a listener plays the clip, it
    // asks for whatever the layer's track is playing, and if that is nothing either, atEnd does
    // not hold the transition back. Each state stores its layer's index, so the first one serves
    // to find the track.
    const TrackEntry* entry =
        layer.entry ? layer.entry.Get() : (skeleton ? skeleton->Current(layer.states[0].layer) : nullptr);
    if (entry && !entry->IsComplete()) return false;
  }
  return true;
}

void Animator::OnAnimate() {
  for (int index = 0; index < LayerCount(); ++index) {
    Layer& layer = m_layers[index];
    // The order in the data is the priority: the first transition that holds wins, and a layer
    // takes at most one per call.
    for (const Transition& transition : layer.transitions) {
      if (!Holds(layer, transition)) continue;
      // Used up before Enter, so that a trigger set again by an onStateEntered listener survives.
      // Parameters are shared by the layers, so a later layer no longer sees a trigger taken by an
      // earlier one.
      for (const Condition& condition : transition.conditions) {
        if (m_values[condition.parameter].kind == Kind::Trigger) m_values[condition.parameter].value = 0;
      }
      Enter(index, transition.to, transition.mix);
      break;
    }
  }
}

// Both indexes must be valid; callers check them. A given mix takes precedence over the state's
// own.
void Animator::Enter(int index, int stateIndex, std::optional<float> mix) {
  Layer& layer = m_layers[index];
  layer.current = stateIndex;
  const AnimatorState state = layer.states[stateIndex];  // a listener may rebuild nothing, but may re-enter
  // A state that sets no clip must not leave the previous state's entry behind for atEnd to wait
  // on.
  layer.entry = nullptr;
  if (skeleton) {
    if (state.empty) {
      skeleton->SetEmptyAnimation(index, *state.empty);
    } else if (!state.clip.empty()) {
      layer.entry = skeleton->SetAnimation(index, state.clip, state.loop, mix ? mix : state.mix);
    }
  }
  // Raised last, so that a listener calling Play finds this state complete and its own choice is
  // not overwritten afterwards.
  onStateEntered.Raise(state, index);
}
