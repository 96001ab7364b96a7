#pragma once

#include <filesystem>
#include <string>

#include "engine/scene/component.h"

/// A component that the pack tests' templates use, since the engine alone registers few.
class PackProbe : public Component {
 public:
  void Describe(Fields& f) override { f("m_speed", m_speed)("m_target", m_target); }
  void Verify(FieldReader& report) override {
    if (m_speed < 0) report.Fail("m_speed must not be negative");
  }

  float m_speed = 0;
  Ref<Object> m_target;
};

/// States what its template must give it: a door it needs, a light it can do without.
class PackProbeNeeds : public Component {
 public:
  void Describe(Fields& f) override { f.Required("m_door", m_door).Optional("m_light", m_light); }

  Ref<Object> m_door;
  Ref<Object> m_light;
};

/// Listens from its creation, so it must start active.
class PackProbeListener : public Component {
 public:
  void Describe(Fields& f) override { f.ListensFromCreation(); }
};

/// A manager that the scene "scene-probe" must place.
class PackProbeManager : public Component {
 public:
  void Describe(Fields& f) override { f.PlacedIn("scene-probe"); }
};

/// A fresh folder for one test, removed after it.
class TestFolder {
 public:
  TestFolder();
  ~TestFolder();
  const std::filesystem::path& Path() const { return m_path; }
  std::filesystem::path operator/(const std::string& name) const { return m_path / name; }

 private:
  std::filesystem::path m_path;
};

/// Under tests/fixtures/pack.
std::filesystem::path Fixture(const std::string& name);
