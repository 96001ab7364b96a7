// Weak stand-ins for the input and store calls that the program makes, so that it links and runs while
// those parts are being written. The real definitions replace them at link time; delete this file once all are in.

#include <string>

#include "engine/platform/input.h"
#include "engine/platform/store.h"

#define STAND_IN __attribute__((weak))

namespace {

std::string g_folder;

}  // namespace

STAND_IN void Input::KeyDown(std::string_view) {}
STAND_IN void Input::KeyUp(std::string_view) {}
STAND_IN void Input::FingerDown(int, Vec2) {}
STAND_IN void Input::FingerMove(int, Vec2) {}
STAND_IN void Input::FingerUp(int, Vec2) {}
STAND_IN void Input::MouseMove(Vec2) {}
STAND_IN void Input::ReleaseAll() {}
STAND_IN void Input::BeginFrame() {}

STAND_IN std::optional<std::string> Store::Open(std::string folder) {
  g_folder = std::move(folder);
  return std::nullopt;
}
STAND_IN void Store::Close() {}
STAND_IN const std::string& Store::Folder() { return g_folder; }
STAND_IN void Store::SetInt(std::string_view, long) {}
STAND_IN void Store::SetText(std::string_view, std::string_view) {}
STAND_IN void Store::Flush() {}
