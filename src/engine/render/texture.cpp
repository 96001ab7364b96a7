/*
 * Owns the textures and keeps their renderer copies in step with the renderer being opened and
 * closed. A texture record outlives any one renderer: closing drops only the handles, and opening
 * uploads run-time pictures at once from their kept pixels. Atlas pages are read, decoded and
 * uploaded when their handle is first asked for. Callers hold const pointers, which are matched
 * against the owning list before a record is changed.
 */
#include "engine/render/texture.h"

#include <SDL2/SDL_image.h>

#include <algorithm>
#include <memory>
#include <stdexcept>

#include "engine/core/content.h"
#include "engine/core/log.h"

namespace {

constexpr int kBytesPerPixel = 4;

std::vector<std::unique_ptr<Texture>> g_textures;
SDL_Renderer* g_renderer = nullptr;

// Turns a caller's const pointer into the writable record by a linear search, and throws for a
// pointer that is not in the list, such as one already destroyed.
Texture& Own(const Texture* texture) {
  for (auto& owned : g_textures) {
    if (owned.get() == texture) return *owned;
  }
  throw std::invalid_argument("not a texture of the renderer");
}

/// Straight alpha: the blend the renderers use for plain alpha works on unpremultiplied colour.
void Prepare(SDL_Texture* handle) {
  SDL_SetTextureBlendMode(handle, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(handle, SDL_ScaleModeLinear);
}

SDL_Texture* LoadPage(const Texture& page) {
  const std::optional<std::string> bytes = Content::Read(page.image);
  if (!bytes) {
    Log::Error("{}: no such atlas page", page.image);
    return nullptr;
  }
  // The final 1 makes SDL_image close the stream. The stream reads straight from `bytes`, which
  // must therefore live until decoding ends.
  SDL_Surface* decoded = IMG_Load_RW(SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size())), 1);
  // The packer's pages decode as RGBA already: a copy of a whole page would only cost time and memory.
  SDL_Surface* rgba = decoded && decoded->format->format == SDL_PIXELFORMAT_RGBA32
                          ? decoded
                          : (decoded ? SDL_ConvertSurfaceFormat(decoded, SDL_PIXELFORMAT_RGBA32, 0) : nullptr);
  // After a conversion, even a failed one, the decoded surface is a separate object and is freed
  // here. Without one both names mean the same surface, which is freed once, after the upload.
  if (rgba != decoded) SDL_FreeSurface(decoded);
  if (!rgba) {
    Log::Error("{}: not a picture: {}", page.image, IMG_GetError());
    return nullptr;
  }
  if (rgba->w != page.width || rgba->h != page.height) {
    // A mismatch is only logged; the page is still uploaded at its real size.
    Log::Error("{}: {}x{} pixels where the atlas says {}x{}", page.image, rgba->w, rgba->h, page.width, page.height);
  }
  SDL_Texture* handle = SDL_CreateTextureFromSurface(g_renderer, rgba);
  SDL_FreeSurface(rgba);
  if (!handle) Log::Error("{}: the renderer refused the page: {}", page.image, SDL_GetError());
  return handle;
}

SDL_Texture* MakePicture(const Texture& picture) {
  SDL_Texture* handle =
      SDL_CreateTexture(g_renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, picture.width, picture.height);
  if (!handle) {
    Log::Error("the renderer refused a {}x{} picture: {}", picture.width, picture.height, SDL_GetError());
    return nullptr;
  }
  // The pitch is in bytes: a picture 100 pixels wide has rows of 400.
  SDL_UpdateTexture(handle, nullptr, picture.pixels.data(), picture.width * kBytesPerPixel);
  return handle;
}

void Upload(Texture& texture) {
  // Having no renderer does not count as a failure, so the texture can still be uploaded once one
  // opens.
  if (!g_renderer || texture.handle || texture.failed) return;
  texture.handle = texture.image.empty() ? MakePicture(texture) : LoadPage(texture);
  if (texture.handle) Prepare(texture.handle);
  texture.failed = !texture.handle;
}

/// Pictures made at run time are small and hold their pixels already; atlas pages wait until they are drawn from.
void UploadPicture(Texture& texture) {
  if (texture.image.empty()) Upload(texture);
}

}  // namespace

const Texture* CreateTexture(int width, int height, const std::uint32_t* rgba) {
  auto texture = std::make_unique<Texture>();
  texture->width = width;
  texture->height = height;
  texture->pixels.assign(rgba, rgba + static_cast<std::size_t>(width) * height);
  Upload(*texture);
  // The list owns through pointers, so the address handed out stays valid when the list grows.
  return g_textures.emplace_back(std::move(texture)).get();
}

void UpdateTexture(const Texture* texture, int x, int y, int w, int h, const std::uint32_t* rgba) {
  Texture& picture = Own(texture);
  if (x < 0 || y < 0 || w <= 0 || h <= 0 || x + w > picture.width || y + h > picture.height) {
    Log::Error("a {}x{} box at {}, {} is outside a {}x{} picture", w, h, x, y, picture.width, picture.height);
    return;
  }
  const int width = w;
  const int height = h;
  for (int row = 0; row < height; ++row) {
    // Source rows are `w` pixels apart, picture rows a whole picture width. In a picture 8 wide, a
    // box at (2, 3) starts at index 3 * 8 + 2 = 26 and its next row at 34.
    std::copy_n(rgba + static_cast<std::size_t>(row) * w, width,
                picture.pixels.begin() + static_cast<std::ptrdiff_t>(y + row) * picture.width + x);
  }
  // The kept pixels are changed with or without a handle, so a renderer opened later gets the
  // updated picture.
  if (picture.handle) {
    const SDL_Rect box{x, y, width, height};
    SDL_UpdateTexture(picture.handle, &box, rgba, w * kBytesPerPixel);
  }
}

void DestroyTexture(const Texture* texture) {
  Texture& picture = Own(texture);
  if (picture.handle) SDL_DestroyTexture(picture.handle);
  // This frees the record, so the caller's pointer must not be used afterwards.
  std::erase_if(g_textures, [&](const auto& owned) { return owned.get() == &picture; });
}

const Texture* Textures::AddPage(std::string image, int width, int height) {
  auto texture = std::make_unique<Texture>();
  texture->width = width;
  texture->height = height;
  texture->image = std::move(image);
  return g_textures.emplace_back(std::move(texture)).get();
}

void Textures::Open(SDL_Renderer* renderer) {
  // Handles belong to the renderer that made them, so the old ones go before the new renderer is
  // set.
  Close();
  g_renderer = renderer;
  for (auto& texture : g_textures) UploadPicture(*texture);
}

// Must run while the renderer still exists: SDL destroys a renderer's textures along with it, and
// the handles kept here would then dangle.
void Textures::Close() {
  for (auto& texture : g_textures) {
    if (texture->handle) SDL_DestroyTexture(texture->handle);
    texture->handle = nullptr;
    texture->failed = false;
  }
  g_renderer = nullptr;
}

SDL_Renderer* Textures::Renderer() { return g_renderer; }

SDL_Texture* Textures::Handle(const Texture* texture) {
  if (!texture) return nullptr;
  // Testing the handle and the failure flag first spares the search through all textures on the
  // usual call.
  if (!texture->handle && !texture->failed && g_renderer) Upload(Own(texture));
  return texture->handle;
}
