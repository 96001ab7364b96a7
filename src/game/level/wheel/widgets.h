#pragma once

#include <string>
#include <string_view>

#include "engine/scene/object.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/core/game_constant.h"
#include "game/core/sound_manager.h"

/// Small null-safe steps that every popup takes on its widgets.
namespace Widgets {

inline void Show(Object* object, bool shown) {
  if (object) object->SetActive(shown);
}

inline bool Shown(Object* object) { return object && object->IsActiveSelf(); }

inline void SetText(Label* label, std::string text) {
  if (label) label->SetText(std::move(text));
}

/// The label on the object, or on the child at `path` below it.
inline Label* LabelAt(Object* object, std::string_view path = {}) {
  Object* at = object && !path.empty() ? object->Find(path) : object;
  return at ? at->Get<Label>() : nullptr;
}

inline Image* ImageAt(Object* object, std::string_view path = {}) {
  Object* at = object && !path.empty() ? object->Find(path) : object;
  return at ? at->Get<Image>() : nullptr;
}

inline void SetSprite(Image* image, const Sprite* sprite, bool nativeSize = false) {
  if (image) image->SetSprite(sprite, nativeSize);
}

/// Every button of the menus sounds the same first.
inline void Click() { SoundManager::PlaySound(GameConstant::AUDIO_CLICK, false); }

}  // namespace Widgets
