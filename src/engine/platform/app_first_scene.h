#pragma once

#include <string_view>

/// Asks for the scene template "template/<name>", or for an empty scene with only a camera when there is none. It
/// becomes active at the end of the next frame.
void ShowFirstScene(std::string_view name);
