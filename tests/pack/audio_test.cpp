/*
 * Converts a sox recipe and an ABC score to Ogg and measures the results with sox itself, so
 * length and loudness are judged on the encoded sound. Measure needs the sox program on the
 * machine.
 */
#include "audio.h"

#include "files.h"
#include "support/harness.h"

namespace {

struct Stats {
  double seconds = 0;
  double rms = 0;
  double peak = 0;
};

/// What sox makes of the encoded sound.
Stats Measure(const std::string& ogg) {
  ScratchFolder scratch;
  WriteFile(scratch / "sound.ogg", ogg);
  std::string text;
  EXPECT_EQ(RunProgram({"sox", (scratch / "sound.ogg").string(), "-n", "stats"}, &text), 0);
  // Reads the first number behind a label: stod skips the blanks before it and stops at the next
  // column. The label must occur in the text exactly as sox prints it.
  auto after = [&](std::string_view label) { return std::stod(text.substr(text.find(label) + label.size())); };
  return {after("Length s"), after("RMS lev dB"), after("Pk lev dB")};
}

TEST(AudioTest, RecipesMixTheirLayersAndAreLevelled) {
  Problems problems;
  const auto ogg = ConvertRecipe("sounds/zap.sox", R"(# two layers
synth 0.2 sine 300 gain -20
synth 0.1 square 900 gain -24   # the shorter one
)",
                                 problems);
  ASSERT_TRUE(ogg) << testing::PrintToString(problems.Lines());
  EXPECT_TRUE(ogg->starts_with("OggS"));
  const Stats stats = Measure(*ogg);
  // The layers start together, so 0.2 and 0.1 s give 0.2 and not 0.3.
  EXPECT_NEAR(stats.seconds, 0.2, 0.01) << "as long as the longest layer";
  EXPECT_LT(stats.peak, -0.5);
  // A sine at gain -20 has an RMS near -23 dB, and the short square does not lift the mix above
  // -20, so it gets there only by levelling.
  EXPECT_GT(stats.rms, -20) << "quiet layers are brought up";
}

TEST(AudioTest, ScoresLoseFluidsynthsTail) {
  // Two bars of 4/4 at 120 crotchets a minute: four seconds.
  Problems problems;
  const auto ogg = ConvertScore("music/test.abc", R"(X:1
T:Test
M:4/4
L:1/4
Q:1/4=120
K:C
%%MIDI program 56
C E G c | G E C2 |
)",
                                problems);
  ASSERT_TRUE(ogg) << testing::PrintToString(problems.Lines());
  const Stats stats = Measure(*ogg);
  // Eight crotchets, with C2 counting as two, at half a second each. A synthesizer's fading tail
  // left on the end would go past the tolerance.
  EXPECT_NEAR(stats.seconds, 4, 0.1);
  EXPECT_LT(stats.peak, -0.5);

  // A header without a tune gives no sound, and the problem must start with the name of the score.
  EXPECT_FALSE(ConvertScore("music/bad.abc", "X:1\nK:C\n", problems)) << "no notes";
  EXPECT_THAT(problems.Lines().back(), testing::StartsWith("music/bad.abc: "));
}

}  // namespace
