/*
 * Parses clips from data at first use and applies them to the elements they name. `Play` drives a
 * clip with a linear tween over its time, while `Sample` puts it at a time given by the caller;
 * both go through `Apply`, which sets the tracks and then fires the events passed since the last
 * step. `m_current` and `m_time` remember the clip and where it stands, so each step knows where
 * the one before ended.
 */
#include "engine/ui/clip_player.h"

#include <algorithm>

#include "engine/core/enum_names.h"
#include "engine/ui/alpha_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"
#include "engine/ui/rect.h"

namespace {

constexpr float kOn = 0.5f;  // an "active" key at or above this shows the element

}  // namespace

void ClipPlayer::OnEnable() {
  if (!m_playOnEnable.empty()) Play(m_playOnEnable);
}

ClipPlayer::Clip ClipPlayer::Parse(const Data& definition) {
  FieldReader reader(fmt::format("{}: ClipPlayer", object().Path()), &object());
  Clip clip;
  float last = 0;
  for (const Data& item : definition["tracks"].Items()) {
    Track track;
    const std::string& path = item["path"].Text();
    // An empty path means the player's own object.
    track.target = path.empty() ? &object() : object().Find(path);
    reader.Expect(track.target, "a child at the track's path", item["path"]);
    ReadField(track.property, item["property"], reader);
    for (const Data& key : item["keys"].Items()) {
      const Data& value = key[1];
      Value numbers{};
      if (value.IsList()) {
        // A list that is too short leaves the remaining numbers at zero; extra ones are ignored.
        for (std::size_t i = 0; i < std::min(numbers.size(), value.Items().size()); ++i) numbers[i] = value[i].Float();
      } else if (value.IsText()) {
        Color color;
        ReadField(color, value, reader);
        numbers = {color.r, color.g, color.b, color.a};
      } else {
        // A single number fills all four places, so a "Scale" key of 1.1 scales both axes alike.
        numbers.fill(value.IsBool() ? (value.Bool() ? 1.0f : 0.0f) : value.Float());
      }
      track.keys.emplace_back(key[0].Float(), numbers);
      last = std::max(last, key[0].Float());
    }
    clip.tracks.push_back(std::move(track));
  }
  for (const Data& item : definition["events"].Items()) {
    Moment moment{item["time"].Float(), {}};
    ReadField(moment.action, item["action"], reader);
    last = std::max(last, moment.time);
    clip.events.push_back(std::move(moment));
  }
  // Without a "length", the clip lasts until its latest key or event.
  clip.length = definition["length"].Float(last);
  clip.loop = definition["loop"].Bool();
  return clip;
}

ClipPlayer::Clip* ClipPlayer::Find(const std::string& name) {
  if (auto known = m_clips.find(name); known != m_clips.end()) return &known->second;
  if (!m_definitions.Has(name)) {
    Log::Error("{}: no interface clip \"{}\"", object().Path(), name);
    return nullptr;
  }
  // Entries of the map do not move when others are added, so the pointer that a running tween
  // holds stays valid.
  return &m_clips.emplace(name, Parse(m_definitions[name])).first->second;
}

bool ClipPlayer::Has(const std::string& name) { return m_definitions.Has(name); }

float ClipPlayer::Length(const std::string& name) {
  const Clip* clip = Find(name);
  return clip ? clip->length : 0;
}

void ClipPlayer::Play(const std::string& name) { Play(name, realTime); }

void ClipPlayer::Play(const std::string& name, bool inRealTime) {
  Stop();
  Clip* clip = Find(name);
  if (!clip) return;
  m_current = name;
  m_time = 0;
  // Shows the first frame at once instead of waiting for the tween's first step. Starting from -1
  // lets events at time 0 fire, as `from` itself is left out.
  Apply(*clip, -1, 0);
  m_tween = TweenValue(0.0f, clip->length, clip->length, [this, clip](float time) {
              const float from = m_time;
              // A loop starts over: what lies before the wrap is applied first.
              if (time < from) {
                Apply(*clip, from, clip->length);
                Apply(*clip, -1, time);
              } else {
                Apply(*clip, from, time);
              }
            }).SetEase(Ease::Linear);
  if (clip->loop) m_tween.SetLoops(Tween::kForever);
  if (inRealTime) m_tween.InRealTime();
  if (!clip->loop) m_tween.OnComplete([this] { End(); });
}

void ClipPlayer::Stop() {
  m_tween.Kill();
  m_tween = {};
}

bool ClipPlayer::IsPlaying() const { return m_tween.IsAlive() && !m_tween.IsDone(); }

void ClipPlayer::Sample(const std::string& name, float time) {
  Stop();
  Clip* clip = Find(name);
  if (!clip) return;
  // Sampling the same clip again goes on from its last time, so events in between fire; another
  // clip starts before 0.
  const float from = m_current == name ? m_time : -1;
  m_current = name;
  // Going back from 0.3 to 0.1 makes `from` just less than 0.1, so the events passed over on the
  // way back do not fire.
  Apply(*clip, std::min(from, time - 1e-6f), std::clamp(time, 0.0f, clip->length));
  if (time >= clip->length && !clip->loop) End();
}

void ClipPlayer::End() { endedEvent.Raise(m_current); }

void ClipPlayer::Apply(Clip& clip, float from, float time) {
  m_time = time;
  for (Track& track : clip.tracks) {
    Object* target = track.target.Get();
    if (!target || track.keys.empty()) continue;
    // The first key later than `time`, which requires the keys to be in order of time. Before the
    // first key its value holds, after the last key the last one's.
    const auto after = std::ranges::upper_bound(track.keys, time, {}, &std::pair<float, Value>::first);
    Value value = after == track.keys.begin() ? after->second : std::prev(after)->second;
    if (after != track.keys.begin() && after != track.keys.end() && track.property != Property::Active) {
      const auto& [t0, v0] = *std::prev(after);
      const auto& [t1, v1] = *after;
      // Between the keys [0, 0] and [0.3, 1.1], time 0.15 gives a share of 0.5 and the value 0.55.
      const float share = t1 > t0 ? (time - t0) / (t1 - t0) : 1;
      for (std::size_t i = 0; i < value.size(); ++i) value[i] = Lerp(v0[i], v1[i], share);
    }
    const Vec2 pair{value[0], value[1]};
    auto* graphic = target->Get<Graphic>();
    switch (track.property) {
      case Property::Position:
        if (Rect* rect = target->Get<Rect>())
          rect->SetAnchoredPosition(pair);
        else
          target->SetLocalPosition(pair);
        break;
      case Property::Scale:
        target->SetLocalScale(pair);
        break;
      case Property::Rotation:
        target->SetLocalRotation(value[0]);
        break;
      case Property::Alpha:
        // A group takes precedence, so the graphic's own alpha is left alone when both are there.
        if (auto* group = target->Get<AlphaGroup>())
          group->alpha = value[0];
        else if (graphic)
          graphic->color.a = value[0];
        break;
      case Property::Color:
        if (graphic) graphic->color = {value[0], value[1], value[2], value[3]};
        break;
      case Property::Fill:
        if (auto* image = target->Get<Image>()) image->fillAmount = value[0];
        break;
      case Property::Active:
        target->SetActive(value[0] >= kOn);
        break;
    }
  }
  // Events come after the tracks, so an action finds the elements as they are at `time`. Leaving
  // out `from` and including `time` keeps an event on the border of two steps from firing twice.
  for (const Moment& moment : clip.events) {
    if (moment.time > from && moment.time <= time && moment.action) moment.action();
  }
}

REGISTER_COMPONENT(ClipPlayer);
