#include "engine/platform/window_offscreen.h"

#include <SDL.h>
#include <SDL_image.h>

#include "engine/platform/app_parts.h"
#include "engine/render/camera.h"

std::string OffscreenWindow::Open() {
  if (s_renderer) return {};
  s_surface = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_RGBA32);
  if (!s_surface) return std::string("cannot make a picture: ") + SDL_GetError();
  s_renderer = SDL_CreateSoftwareRenderer(s_surface);
  if (!s_renderer) {
    const std::string error = std::string("cannot draw offscreen: ") + SDL_GetError();
    Close();
    return error;
  }
  Screen::SetSize({kWidth, kHeight});
  AppParts::OpenRenderer(s_renderer);
  return {};
}

bool OffscreenWindow::IsOpen() { return s_renderer != nullptr; }

void OffscreenWindow::Close() {
  if (s_renderer) {
    AppParts::CloseRenderer();
    SDL_DestroyRenderer(s_renderer);
  }
  SDL_FreeSurface(s_surface);
  s_renderer = nullptr;
  s_surface = nullptr;
}

void OffscreenWindow::Draw() {
  if (!s_renderer) return;
  AppParts::DrawFrame(s_renderer);
  SDL_RenderPresent(s_renderer);
}

std::string OffscreenWindow::Save(const std::string& file) {
  if (const std::string error = Open(); !error.empty()) return error;
  Draw();
  if (IMG_SavePNG(s_surface, file.c_str()) != 0) return "cannot write " + file + ": " + IMG_GetError();
  return {};
}
