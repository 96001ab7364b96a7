// The saved profile's values, whatever they became on disk: one line per key, "key=text" or "key=#number".

#include <charconv>

#include "engine/platform/store.h"
#include "fuzz/fuzz_support.h"

namespace {

constexpr char kLine = '\n';
constexpr char kValue = '=';
constexpr char kNumber = '#';

// Splits at the first "=", so a value may hold more of them but a key cannot. A line without one
// is skipped.
void Put(std::string_view line) {
  const std::size_t equals = line.find(kValue);
  if (equals == line.npos) return;
  const std::string_view key = line.substr(0, equals);
  const std::string_view value = line.substr(equals + 1);
  long number = 0;
  if (value.starts_with(kNumber)) {
    const auto [end, error] = std::from_chars(value.data() + 1, value.data() + value.size(), number);
    // The number counts only if it fits and uses up the whole value: "#800" is stored as 800,
    // while "#12x" or one too large for a long falls through and is stored as text, "#" included.
    if (error == std::errc() && end == value.data() + value.size()) return Store::SetInt(key, number);
  }
  Store::SetText(key, value);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::Start();
  // The previous input's run ended by saving the profile, so the store is closed before new keys
  // go in.
  Store::Close();
  std::string_view text = fuzz::Text(data, size);
  while (!text.empty()) {
    const std::size_t end = text.find(kLine);
    Put(text.substr(0, end));
    // The last line needs no line break: with none found, the rest was taken whole above and the
    // loop ends.
    text = end == text.npos ? std::string_view() : text.substr(end + 1);
  }
  fuzz::ReadProfile();
  return 0;
}
