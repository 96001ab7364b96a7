#include "engine/platform/app_parts.h"

#include <SDL.h>

#if __has_include("engine/assets/assets.h")
#include "engine/assets/assets.h"
#define BRASS_HAS_ASSETS 1
#endif
#if __has_include("engine/render/renderer.h")
#include "engine/render/renderer.h"
#define BRASS_HAS_RENDERER 1
#endif
#if __has_include("engine/audio/audio.h")
#include "engine/audio/audio.h"
#define BRASS_HAS_AUDIO 1
#endif

namespace {

/// Ink, the colour behind everything, for a frame that nothing draws yet.
constexpr SDL_Color kInk{0x1d, 0x1a, 0x2e, 0xff};

}  // namespace

void AppParts::MountBundles() {
#ifdef BRASS_HAS_ASSETS
  Assets::MountAll();
#endif
}

void AppParts::OpenRenderer([[maybe_unused]] SDL_Renderer* renderer) {
#ifdef BRASS_HAS_RENDERER
  Renderer::Open(renderer);
#endif
}

void AppParts::DrawFrame(SDL_Renderer* renderer) {
#ifdef BRASS_HAS_RENDERER
  (void)renderer;
  Renderer::DrawFrame();
#else
  SDL_SetRenderDrawColor(renderer, kInk.r, kInk.g, kInk.b, kInk.a);
  SDL_RenderClear(renderer);
#endif
}

void AppParts::CloseRenderer() {
#ifdef BRASS_HAS_RENDERER
  Renderer::Close();
#endif
}

// The renderer's count of batches is not wired in yet.
int AppParts::DrawCalls() { return -1; }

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
#ifndef BRASS_HAS_RENDERER
  missing.push_back("renderer");
#endif
#ifndef BRASS_HAS_AUDIO
  missing.push_back("audio");
#endif
  return missing;
}
