/*
 * Forwards each call to the asset or audio part when that part's header is found at compile time,
 * and otherwise compiles to an empty body, so that callers need no conditions of their own.
 */
#include "engine/platform/app_parts.h"

#if __has_include("engine/assets/assets.h")
#include "engine/assets/assets.h"
#define BRASS_HAS_ASSETS 1
#endif
#if __has_include("engine/audio/audio.h")
#include "engine/audio/audio.h"
#define BRASS_HAS_AUDIO 1
#endif

void AppParts::MountBundles() {
#ifdef BRASS_HAS_ASSETS
  Assets::MountAll();
#endif
}

void AppParts::OpenAudio() {
#ifdef BRASS_HAS_AUDIO
  Audio::Open();
#endif
}

void AppParts::CloseAudio() {
#ifdef BRASS_HAS_AUDIO
  Audio::Close();
#endif
}

std::vector<std::string_view> AppParts::Missing() {
  std::vector<std::string_view> missing;
#ifndef BRASS_HAS_ASSETS
  missing.push_back("assets");
#endif
#ifndef BRASS_HAS_AUDIO
  missing.push_back("audio");
#endif
  return missing;
}
