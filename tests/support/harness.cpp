/*
 * Drives the engine frame by frame for the tests and builds their inputs: parsed definitions,
 * scene objects and silent sound. The waiting helpers all go through `RunFrames` and differ in the
 * clock they watch.
 */
#include "support/harness.h"

#include <chrono>
#include <thread>

#include "engine/engine.h"

void RunFrames(int count) {
  for (int frame = 0; frame < count; ++frame) Engine::RunFrame(Clock::kPhysicsStep);
}

// Rounding absorbs the float error of the division: half a second at 60 frames a second is 30
// frames, not 29.
void RunSeconds(float seconds) { RunFrames(RoundToEven(seconds / Clock::kPhysicsStep)); }

bool RunUntil(const std::function<bool()>& done, float seconds) {
  // The condition is tested before the first frame, so one that already holds runs none.
  for (const double end = Clock::RealNow() + seconds; !done(); RunFrames()) {
    if (Clock::RealNow() >= end) return false;
  }
  return true;
}

bool Settle(const std::function<bool()>& done, double seconds) {
  using Wall = std::chrono::steady_clock;
  const auto end = Wall::now() + std::chrono::duration<double>(seconds);
  while (!done()) {
    if (Wall::now() > end) return false;
    RunFrames();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return true;
}

std::string Wav(float seconds) {
  constexpr int kRate = 22050;  // Hz
  const auto samples = static_cast<std::uint32_t>(seconds * kRate);
  const std::uint32_t bytes = samples * 2;
  std::string wav;
  const auto put = [&wav](std::uint32_t value, int size) {
    for (int i = 0; i < size; ++i) wav.push_back(static_cast<char>((value >> (8 * i)) & 0xff));
  };
  wav += "RIFF";
  // The size leaves out the first 8 of the header's 44 bytes. Half a second is 11025 samples or
  // 22050 bytes, so 22086 is written here.
  put(36 + bytes, 4);
  wav += "WAVEfmt ";
  put(16, 4);
  put(1, 2);  // integer samples
  put(1, 2);  // mono
  put(kRate, 4);
  put(kRate * 2, 4);
  put(2, 2);
  put(16, 2);
  wav += "data";
  put(bytes, 4);
  wav.append(bytes, '\0');
  return wav;
}

Data Json(std::string_view text) {
  std::string error;
  std::optional<Data> data = Data::Parse(text, &error);
  if (!data) ADD_FAILURE() << error;
  // The failure does not stop the test, so it goes on with an empty value.
  return data.value_or(Data());
}

Object& Make(std::string_view definition, Object* parent) { return Instantiate("test", Json(definition), parent); }

CapturedLog::CapturedLog() {
  m_previous = Log::Redirect([this](Log::Level level, const std::string& line) {
    lines.push_back(line);
    if (level == Log::Level::Error) errors.push_back(line);
  });
}

// Captures that overlap must end in reverse order, as each puts back the sink it found.
CapturedLog::~CapturedLog() { Log::Redirect(std::move(m_previous)); }

testing::Matcher<Vec2> IsNear(Vec2 expected, float tolerance) {
  return testing::AllOf(testing::Field("x", &Vec2::x, testing::FloatNear(expected.x, tolerance)),
                        testing::Field("y", &Vec2::y, testing::FloatNear(expected.y, tolerance)));
}
