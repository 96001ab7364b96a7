#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "output.h"

/// An ABC score played through the General MIDI soundfont, trimmed to loop, levelled, as OGG Vorbis.
std::optional<std::string> ConvertScore(const std::string& file, std::string_view abc, Problems& problems);
/// A sox recipe (docs/sound.md): each line a layer of `synth` and effects, mixed, levelled, as OGG Vorbis.
std::optional<std::string> ConvertRecipe(const std::string& file, std::string_view recipe, Problems& problems);

/// The General MIDI soundfont that scores are played with; empty if it is not installed.
std::string FindSoundfont();
