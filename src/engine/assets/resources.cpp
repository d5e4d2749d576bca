/*
 * Finds sprites, textures, text and templates by path, and keeps all but the text in a Library
 * from perWorld. Textures are rasterised from sprites, either on demand or ahead of time on
 * workers. One begun by prepareTextures waits as a future until loadTexture moves it into the
 * cache, and releaseUnusedAssets drops what the cache alone still holds.
 */
#include "engine/assets/resources.hpp"

#include <fmt/format.h>

#include <future>
#include <map>
#include <memory>

#include "engine/assets/workers.hpp"
#include "engine/scene/world.hpp"
#include "platform/fatal_error.hpp"
#include "platform/files.hpp"

namespace engine {
namespace {

struct Library {
  std::map<std::string, SpritePtr, std::less<>> sprites;
  std::map<std::pair<std::string, bool>, TexturePtr> textures;
  std::map<std::pair<std::string, bool>, std::future<TexturePtr>> comingTextures;
  std::map<std::string, Template, std::less<>> templates;
  std::unique_ptr<Workers> workers;  // Last, so that no work outlives what it was for.
};

// Without a slash, rfind gives npos, which wraps to 0 when 1 is added, so the whole path is kept.
std::string lastPiece(std::string_view path) { return std::string(path.substr(path.rfind('/') + 1)); }

[[noreturn]] void throwMissing(std::string_view path) {
  throw platform::FatalError(fmt::format("missing or damaged asset: {}", (host().assetFolder / path).string()));
}

SpritePtr readSprite(std::string_view path) {
  // A PNG wins over an SVG: one that does not decode gives null, and the SVG is not tried.
  if (const auto png = findText(fmt::format("sprites/{}.png", path))) {
    return makeSprite(decodeTexture(*png), lastPiece(path));
  }
  try {
    const auto svg = findText(fmt::format("sprites/{}.svg", path));
    return svg ? makeSprite(lastPiece(path), *svg) : nullptr;
  } catch (const std::invalid_argument&) {
    return nullptr;
  }
}

}  // namespace

SpritePtr findSprite(std::string_view path) {
  auto& sprites = perWorld<Library>().sprites;
  const auto known = sprites.find(path);
  // A null result is stored too, so a missing sprite is not looked for on disk at every call.
  return known != sprites.end() ? known->second : sprites.emplace(path, readSprite(path)).first->second;
}

SpritePtr loadSprite(std::string_view path) {
  SpritePtr sprite = findSprite(path);
  if (!sprite) throwMissing(fmt::format("sprites/{}.svg", path));
  return sprite;
}

TexturePtr loadTexture(std::string_view spritePath, bool repeat) {
  Library& library = perWorld<Library>();
  const std::pair key(std::string(spritePath), repeat);
  TexturePtr& texture = library.textures[key];
  if (texture) return texture;
  // A future gives its result once, so it leaves the map here. If the worker threw, get throws
  // that again and the slot stays null, so a later call rasterises afresh.
  if (auto coming = library.comingTextures.extract(key)) {
    texture = coming.mapped().get();
  } else {
    texture = makeTexture(rasterize(*loadSprite(spritePath)), repeat);
  }
  return texture;
}

void prepareTextures(const std::vector<TextureWanted>& textures) {
  Library& library = perWorld<Library>();
  if (!library.workers) {
    prepareRasterizing();
    library.workers = std::make_unique<Workers>(Workers::spareCores(4));
  }
  for (const auto& [path, repeat] : textures) {
    const std::pair key(path, repeat);
    // A null slot is left by a load that threw, and does not count as loaded.
    if (library.comingTextures.contains(key) || (library.textures.contains(key) && library.textures[key])) continue;
    // The sprite is loaded on the calling thread, so the job never touches the library's maps; its
    // captured pointer keeps the sprite alive.
    library.comingTextures.emplace(key, library.workers->run([sprite = loadSprite(path), repeat] {
      return makeTexture(rasterize(*sprite), repeat);
    }));
  }
}

std::optional<std::string> findText(std::string_view path) { return platform::readFile(host().assetFolder / path); }

std::string loadText(std::string_view path) {
  std::optional<std::string> text = findText(path);
  if (!text) throwMissing(path);
  return std::move(*text);
}

void releaseUnusedAssets() {
  // A count of 1 is the map's own. Remembered misses count 0, so they go too and their files are
  // tried again.
  const auto unused = [](const auto& entry) { return entry.second.use_count() <= 1; };
  std::erase_if(perWorld<Library>().sprites, unused);
  std::erase_if(perWorld<Library>().textures, unused);
}

void registerTemplate(std::string path, std::function<void(Object&)> fill) {
  // Registering a path again replaces its template.
  perWorld<Library>().templates[path] = {lastPiece(path), std::move(fill)};
}

Template findTemplate(std::string_view path) {
  const auto& templates = perWorld<Library>().templates;
  const auto found = templates.find(path);
  return found != templates.end() ? found->second : Template{lastPiece(path), nullptr};
}

}  // namespace engine
