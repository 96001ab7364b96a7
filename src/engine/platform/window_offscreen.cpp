/*
 * Draws frames with no visible window, onto a surface in memory, and opens itself at the default
 * size when a picture is saved first.
 */
#include "engine/platform/window_offscreen.h"

#include <SDL.h>

#include "engine/render/camera.h"
#include "engine/render/renderer.h"

std::string OffscreenWindow::Open(int width, int height) {
  if (s_renderer) return {};
  s_surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
  if (!s_surface) return std::string("cannot make a picture: ") + SDL_GetError();
  s_renderer = SDL_CreateSoftwareRenderer(s_surface);
  if (!s_renderer) {
    const std::string error = std::string("cannot draw offscreen: ") + SDL_GetError();
    // The error text is copied first, as the cleanup calls SDL again; with no renderer, it frees
    // just the surface.
    Close();
    return error;
  }
  Screen::SetSize({static_cast<float>(width), static_cast<float>(height)});
  Renderer::Open(s_renderer);
  return {};
}

bool OffscreenWindow::IsOpen() { return s_renderer != nullptr; }

void OffscreenWindow::Close() {
  if (s_renderer) {
    // The engine lets go before the renderer is destroyed, and the surface it draws on goes last.
    Renderer::Close();
    SDL_DestroyRenderer(s_renderer);
  }
  SDL_FreeSurface(s_surface);
  s_renderer = nullptr;
  s_surface = nullptr;
}

std::string OffscreenWindow::Save(const std::string& file) {
  if (const std::string error = Open(); !error.empty()) return error;
  Renderer::DrawFrame();
  const bool saved = SavePng(Renderer::Capture(), file);
  // Follows the capture, since SDL does not promise the drawn pixels after presenting.
  SDL_RenderPresent(s_renderer);
  return saved ? std::string() : "cannot write " + file;
}
