#pragma once

#include <deque>
#include <string>

#include "engine/assets/sprite.hpp"
#include "engine/scene/component.hpp"

namespace platform {
struct HttpReply;
}

namespace zuvizi::sdk {

/// The texture is null when the cached file turns out to be no picture.
using onLoadImageTexture = engine::Callback<engine::TexturePtr>;
using onLoadImageSprite = engine::Callback<engine::SpritePtr>;

struct Object4Imageloadder {
  std::string url;
  onLoadImageTexture cbTT;
};

/// Turns picture addresses into textures, one at a time, fetching each at most once. Widths and heights are only
/// hints: a picture always keeps its own size.
class ImageLoader : public engine::Component {
 public:
  static inline engine::Ref<ImageLoader> Instance;
  static constexpr int kIconSize = 100;

  /// Answers in a later frame. A download that fails, or brings no picture, never answers.
  static void loadImageTexture(const std::string& url, int w = kIconSize, int h = kIconSize,
                               onLoadImageTexture cb = {});
  void _loadimageTexture(const std::string& url, int w, int h, onLoadImageTexture cb);
  /// A player's picture on the social network.
  static void loadImageFB(const std::string& fbId, onLoadImageSprite s, int w, int h);

  /// `name` is a file of the caches folder. A missing one answers null at once.
  void loadTexttureFromCache(const std::string& name, int w, int h, onLoadImageTexture cbLoad);
  void saveTextturetocache(const engine::TexturePtr& texture, const std::string& name);

  /// Reads `name` + ".png" from the data folder at once. A missing file never answers.
  static void LoadSprite(const std::string& name, int width, int height, const onLoadImageSprite& action);
  /// The same, or with no name the picture at the web address `path`, through the cache.
  static void LoadSprite(const std::string& name, const std::string& path, int width, int height,
                         onLoadImageSprite action);
  static void SaveTexture(const engine::TexturePtr& texture, const std::string& name);

  /// Null for a null texture.
  static engine::SpritePtr CreateSprite(engine::TexturePtr texture) { return engine::makeSprite(std::move(texture)); }
  /// The name under which an address is cached: always a bare file name.
  static std::string url2nameData(std::string_view url, int typeData);

  void onCreate() override;

 private:
  void loadNext();
  void fetch(const Object4Imageloadder& request, const std::string& name);
  void receive(const platform::HttpReply& reply, const std::string& name, const onLoadImageTexture& cb);

  bool isloading = false;
  std::deque<Object4Imageloadder> listLoad;
};

}  // namespace zuvizi::sdk
