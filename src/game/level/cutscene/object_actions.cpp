/*
 * Takes one cut scene through its states, from `None` to `Begin`, perhaps `BeginFinish`, and then
 * `Finish`. A contact, a key or the level becoming ready leads to `AskStart`, and `IStart` locks
 * the controls and asks for the opening transition. From there the hub's next-action event moves
 * things on, and `OnNextAction` reads it according to the state. The timeline's own signal calls
 * `OnFinish`, and the next-action event after that removes the object.
 */
#include "game/level/cutscene/object_actions.h"

#include "engine/physics/collider.h"
#include "game/core/game_constant.h"
#include "game/core/hubs/cut_scene_controller.h"
#include "game/core/hubs/game_controller.h"
#include "game/core/sound_manager.h"
#include "game/player/player.h"

REGISTER_COMPONENT(ObjectActions);

namespace {

constexpr std::string_view kFinishAction = "OnFinish";

}  // namespace

void ObjectActions::Verify(FieldReader& report) {
  // Looks for the timeline in the same order as `OnCreate`: the set reference first, then the
  // component on the same object.
  CutSceneTimeline* timeline = m_playable       ? m_playable.Get()
                               : report.Owner() ? report.Owner()->Get<CutSceneTimeline>()
                                                : nullptr;
  if (!report.Expect(timeline != nullptr, "a timeline beside it or in m_playable", Data("m_playable"))) return;
  // The tracks are private to the timeline, so they are read by name through its described fields.
  Fields fields(timeline);
  timeline->Describe(fields);
  bool ends = false;
  if (const auto* tracks = fields.Get<std::vector<TimelineTrack>>("tracks")) {
    for (const TimelineTrack& track : *tracks) {
      for (const TimelineTrack::Signal& signal : track.signals) ends = ends || signal.call.action == kFinishAction;
    }
  }
  report.Expect(ends, "a signal that calls OnFinish, or the cut scene never ends", Data("tracks"));
}

void ObjectActions::OnCreate() {
  // This can still leave `m_playable` null, which is why the handlers test it before use.
  if (!m_playable) m_playable = object().Get<CutSceneTimeline>();
  GameController::readyEvent.Subscribe(this, &ObjectActions::OnLevelReady);
}

void ObjectActions::OnStart() {
  GameController::triggerEvent.Subscribe(this, &ObjectActions::OnTrigger);
  CutSceneController::nextActionEvent.Subscribe(this, &ObjectActions::OnNextAction);
  CutSceneController::pauseEvent.Subscribe(this, &ObjectActions::OnPause);
  CutSceneController::activeGroupEvent.Subscribe(this, &ObjectActions::OnActiveGroups);
  CutSceneController::beginFinishEvent.Subscribe(this, &ObjectActions::OnBeginFinish);
  CutSceneController::updateSpeedEvent.Subscribe(this, &ObjectActions::OnUpdateSpeed);
}

void ObjectActions::OnLevelReady() {
  if (!m_waitingForLevel) return;
  // Cleared before asking again: if the level still does not count as opened, `AskStart` sets it
  // anew and the next ready event tries once more.
  m_waitingForLevel = false;
  AskStart();
}

void ObjectActions::OnTriggerEnter(Collider& other) {
  if (!other.object().HasTag(GameConstant::TAG_PLAYER) || !other.object().Get<Player>()) return;
  AskStart();
}

void ObjectActions::OnTrigger(const std::string& key, bool /*state*/) {
  // An empty `triggerKey` matches nothing, not even an event with an empty key. The event's state
  // is ignored, so the key starts the scene whether it is switched on or off.
  if (!triggerKey.empty() && key == triggerKey) AskStart();
}

void ObjectActions::AskStart() {
  // Once started, a cut scene runs to its end: neither a contact nor its key starts it over.
  if (m_state != State::None || m_starting) return;
  if (!GameController::IsOpened()) {
    m_waitingForLevel = true;
    return;
  }
  // Covers the frame in which `IStart` waits and `m_state` is still `None`; without it a second
  // contact in that time would run a second start.
  m_starting = true;
  Run(IStart());
}

Routine ObjectActions::IStart() {
  co_await Frames(1);
  // Set before the transition is asked for, because `OnNextAction` does nothing in `None` and the
  // timeline would not be played.
  m_state = State::Begin;
  if (Collider* trigger = object().Get<Collider>()) trigger->SetEnabled(false);
  GameController::ActiveInput(false);
  GameController::StopPlayer(false);
  CutSceneController::DoCutSceneTransition(activeBeginTransition, transitionDuration, false);
  if (stopMusic) SoundManager::MuteMusic(true, false);
}

void ObjectActions::OnNextAction() {
  switch (m_state) {
    case State::Begin:
      if (m_playable) m_playable->Play();
      break;
    case State::BeginFinish:
      // Lets the timeline that `OnBeginFinish` paused run on towards its `OnFinish` signal.
      CutSceneController::PauseCutScene(false);
      break;
    case State::Finish:
      object().Destroy();
      GameController::ActiveInput(true);
      GameController::ActiveUI(true);
      if (stopMusic) SoundManager::MuteMusic(false, false);
      break;
    case State::None:
      break;
  }
}

void ObjectActions::OnBeginFinish() {
  // Only a cut scene that is playing begins to end: one still waiting for the player is left as it is.
  if (m_state != State::Begin) return;
  // From here a next-action event resumes the timeline instead of playing it again.
  m_state = State::BeginFinish;
  CutSceneController::PauseCutScene(true);
  CutSceneController::DoCutSceneTransition(activeFinishTransition, transitionDuration, true);
}

void ObjectActions::OnFinish() {
  // Accepts both `Begin` and `BeginFinish`, so the closing transition may be left out; a second
  // call changes nothing.
  if (m_state == State::None || m_state == State::Finish) return;
  m_state = State::Finish;
  GameController::ActiveInput(true);
  GameController::ResumePlayer();
  CutSceneController::Finish();
}

void ObjectActions::OnPause(bool pause) {
  if (m_state == State::None || !m_playable) return;
  m_playable->SetPaused(pause);
}

void ObjectActions::OnUpdateSpeed(float value) {
  // The state is not tested here, unlike in `OnPause`: a timeline still waiting to start takes the
  // speed too.
  if (m_playable) m_playable->SetSpeed(value);
}

void ObjectActions::OnActiveGroups(bool active, const std::vector<std::string>& groups) {
  if (!m_playable) return;
  for (const std::string& group : groups) {
    // Muting is the reverse of active. Groups this timeline lacks are passed over, which spares it
    // a new pose of its tracks for nothing.
    if (m_playable->HasGroup(group)) m_playable->SetGroupMuted(group, !active);
  }
}
