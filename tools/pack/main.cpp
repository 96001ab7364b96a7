/*
 * Runs the packer from the command line with three paths and all tags, then reports what it did.
 * Problems go to stderr with status 1, wrong usage gives 2, and success gives 0.
 */
#include <fmt/core.h>
#include <fmt/ranges.h>

#include <cstdio>

#include "packer.h"

// librsvg and fontconfig keep caches until the process ends; they are not leaks of ours.
extern "C" const char* __lsan_default_suppressions() {  // NOLINT(bugprone-reserved-identifier)
  // LeakSanitizer looks this function up by its unmangled name and reads one pattern to a line.
  return "leak:librsvg\nleak:libglib\nleak:libgobject\nleak:libfontconfig\nleak:libpango\nleak:libcairo\n";
}

int main(int argc, char** argv) {
  constexpr int kArguments = 4;
  if (argc != kArguments) {
    fmt::print(stderr, "usage: pack ASSETS BUNDLES CACHE\n");
    return 2;
  }
  PackOptions options{argv[1], argv[2], argv[3]};
  options.tags = TagName::All();
  const PackResult result = Pack(options);
  for (const std::string& problem : result.problems) fmt::print(stderr, "{}\n", problem);
  if (!result.problems.empty()) {
    fmt::print(stderr, "pack: {} problems; the bundles are unchanged\n", result.problems.size());
    return 1;
  }
  fmt::print("pack: {} sources converted, {} bundles written\n", result.converted.size(), result.written.size());
  // Unused components are only reported; the status stays 0.
  if (!result.unused.empty()) {
    fmt::print("pack: {} components in no shipped level or screen: {}\n", result.unused.size(),
               fmt::join(result.unused, ", "));
  }
  return 0;
}
