#pragma once

#include "engine/scene/component.h"
#include "engine/ui/button.h"
#include "engine/ui/toggle.h"

/// The pause panel: it holds the game while shown, and offers resume, restart, home, skipping the level by a
/// rewarded video, and the music and sound switches.
class PanelPause : public Component {
 public:
  void Describe(Fields& f) override {
    f.Required("m_music", m_music)
        .Required("m_sound", m_sound)
        .Required("m_vibration", m_vibration)
        .Required("m_buttonSkip", m_buttonSkip);
    f.Action("RestartOnclick", &PanelPause::RestartOnclick)
        .Action("HomeOnclick", &PanelPause::HomeOnclick)
        .Action("CloseOnclick", &PanelPause::CloseOnclick)
        .Action("SkipLevelOnclick", &PanelPause::SkipLevelOnclick)
        .Action("MusicOnclick", &PanelPause::MusicOnclick)
        .Action("SoundOnclick", &PanelPause::SoundOnclick)
        .Action("VibrationOnclick", &PanelPause::VibrationOnclick);
  }

  void RestartOnclick();
  void HomeOnclick();
  void CloseOnclick();
  void SkipLevelOnclick();
  void MusicOnclick();
  void SoundOnclick();
  void VibrationOnclick();

 private:
  /// Map levels whose replays are counted.
  static constexpr int kTrackedReplays[] = {27, 44};

  void OnEnable() override;
  void OnDisable() override;
  void Hide() { object().SetActive(false); }

  Ref<Toggle> m_music;
  Ref<Toggle> m_sound;
  Ref<Toggle> m_vibration;  // kept in the template format; the game does not use it
  Ref<Button> m_buttonSkip;
  bool m_shownBefore = false;
};
