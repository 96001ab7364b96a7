#pragma once

#include "engine/scene/component.h"
#include "game/core/enums.h"

/// A home-panel button that opens one kind of popup: it stays hidden while the game has no such popup.
class PopupButton : public Component {
 public:
  void Describe(Fields& f) override { f("type", type); }

  PopupType type = PopupType::Store;

 private:
  void OnStart() override;
};
