/*
 * Keeps the enabled listeners in the order they were enabled, so the last one gives the position
 * and disabling it falls back to the one before.
 */
#include "engine/audio/audio_listener.h"

#include <vector>

REGISTER_COMPONENT(AudioListener);

namespace {

std::vector<Ref<AudioListener>> g_awake;

}  // namespace

Vec2 AudioListener::Where() {
  // Drops listeners that no longer exist, so `back` can be dereferenced.
  std::erase_if(g_awake, [](const Ref<AudioListener>& listener) { return !listener; });
  return g_awake.empty() ? Vec2{} : g_awake.back()->Position();
}

void AudioListener::OnEnable() { g_awake.emplace_back(this); }

void AudioListener::OnDisable() {
  std::erase_if(g_awake, [this](const Ref<AudioListener>& listener) { return listener.Get() == this; });
}
