#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/content.h"
#include "engine/scene/scene.h"
#include "engine/scene/templates.h"

// What every test may use. A test fails if the log gets an error that no `CapturedLog` was there to take.

void RunFrames(int count = 1);
/// Real seconds at 60 frames a second.
void RunSeconds(float seconds);
/// Runs frames until `done`, for at most `seconds`; says whether it came true.
bool RunUntil(const std::function<bool()>& done, float seconds = 10);
/// The same in wall time, a millisecond apart: for answers from another thread or process.
bool Settle(const std::function<bool()>& done, double seconds = 5);

Data Json(std::string_view text);
/// A mono 16-bit WAV of silence: the decoder takes it like the game's OGG entries, and its length is exact.
std::string Wav(float seconds);
/// Builds an object's definition into the scene.
Object& Make(std::string_view definition, Object* parent = nullptr);

/// An entry that stands over the mounted ones for as long as it lives, such as a test's own layer table.
class ScopedEntry {
 public:
  ScopedEntry(std::string name, std::string bytes) : m_source(Content::Add(std::move(name), std::move(bytes))) {}
  ~ScopedEntry() { Content::Unmount(m_source); }
  ScopedEntry(const ScopedEntry&) = delete;
  ScopedEntry& operator=(const ScopedEntry&) = delete;

 private:
  const ContentSource* m_source;
};

/// Takes the log's lines for as long as it lives.
class CapturedLog {
 public:
  CapturedLog();
  ~CapturedLog();

  std::vector<std::string> lines;
  std::vector<std::string> errors;

 private:
  Log::Sink m_previous;
};

inline void PrintTo(Vec2 v, std::ostream* out) { *out << '(' << v.x << ", " << v.y << ')'; }

testing::Matcher<Vec2> IsNear(Vec2 expected, float tolerance = 1e-3f);
