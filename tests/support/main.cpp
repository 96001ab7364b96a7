#include "engine/engine.h"
#include "support/harness.h"

int main(int argc, char** argv) {
  testing::InitGoogleMock(&argc, argv);
  Log::Redirect([](Log::Level level, const std::string& line) {
    if (level == Log::Level::Error) ADD_FAILURE() << "error in the log: " << line;
    if (level == Log::Level::Warning) std::printf("warning: %s\n", line.c_str());
  });
  const int result = RUN_ALL_TESTS();
  // Whatever a test leaves in the scene has to come down cleanly too.
  const int errors = Log::ErrorCount();
  Engine::Shutdown();
  return result != 0 || Log::ErrorCount() != errors;
}
