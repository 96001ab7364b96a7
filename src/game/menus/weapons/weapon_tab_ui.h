#pragma once

#include <string>

#include "engine/scene/component.h"
#include "engine/ui/image.h"

/// A class filter button of the weapon tab: lit while its filter is the one chosen. "all" lists every weapon.
class WeaponTabUI : public Component {
 public:
  void Describe(Fields& f) override {
    f("nameTab", nameTab)
        .Required("spriteOn", spriteOn)
        .Required("spriteOff", spriteOff)
        .Action("OnClick", &WeaponTabUI::OnClick);
  }

  void OnClick();
  void OnSelect(const std::string& name);
  bool Lit() const;

  std::string nameTab;
  const Sprite* spriteOn = nullptr;
  const Sprite* spriteOff = nullptr;

 private:
  void OnCreate() override;
  void OnDisable() override;

  Ref<Image> image;
};
