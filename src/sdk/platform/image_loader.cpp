/*
 * Downloads pictures, caches them as files and hands them to callbacks as textures or sprites.
 * Requests wait in listLoad and are taken in order: loadNext answers from the cache or starts a
 * download with fetch, and the reply goes to receive, which stores the picture and calls loadNext
 * again. The isloading flag is set while a download runs and keeps a second one from starting.
 * SaveTexture and the LoadSprite that takes only a name work on PNG files in the data folder and
 * bypass the queue.
 */
#include "sdk/platform/image_loader.hpp"

#include "engine/engine.hpp"
#include "platform/files.hpp"
#include "platform/text.hpp"
#include "sdk/platform/download_util.hpp"

namespace zuvizi::sdk {
namespace {

namespace fs = std::filesystem;

constexpr const char* kProfilePictures = "https://pictures.social.invalid/{0}/picture?width={1}&height={2}";

/// Base64, with '_' where it would have '/'.
std::string encodeForFileName(std::string_view bytes) {
  constexpr std::string_view kDigits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+_";
  std::string encoded;
  for (std::size_t at = 0; at < bytes.size(); at += 3) {
    const std::string_view group = bytes.substr(at, 3);
    std::uint32_t bits = 0;
    // Missing bytes of a short last group count as 0, which keeps the shifts below the same for
    // every group. The cast stops a byte above 0x7f from being widened as a negative number.
    for (std::size_t i = 0; i < 3; ++i) bits = bits << 8 | (i < group.size() ? std::uint8_t(group[i]) : 0);
    // A group of n bytes gives n + 1 digits and then padding. The single byte "A" makes bits
    // 0x410000, whose first two digits are 16 and 16, so the result is "QQ==".
    for (std::size_t i = 0; i < 4; ++i) encoded += i <= group.size() ? kDigits[bits >> (18 - 6 * i) & 63] : '=';
  }
  return encoded;
}

/// Empty for a name that would lead out of the folder.
fs::path fileIn(const fs::path& folder, const std::string& name) {
  return platform::isPlainFileName(name) ? folder / name : fs::path();
}

fs::path cacheFile(const std::string& name) { return fileIn(DownLoadUtil::pathCache(), name); }

fs::path storedPicture(const std::string& name) { return fileIn(engine::host().device.dataFolder(), name + ".png"); }

engine::TexturePtr readPicture(const fs::path& file) {
  return engine::decodeTexture(platform::readFile(file).value_or(""));
}

void writePicture(const engine::TexturePtr& texture, const fs::path& file, std::string_view operation) {
  if (!texture) return;
  // A name that fileIn refused arrives as an empty path, and is logged like a failed write.
  if (file.empty() || !platform::writeFile(file, engine::encodePng(*texture))) {
    engine::logError("didaz: ImageLoader-{} err=cannot write {}", operation, file.string());
  }
}

onLoadImageTexture asSprite(onLoadImageSprite cb) {
  // A null texture is passed on as a null sprite, so the caller still gets its answer.
  return engine::unowned([cb](engine::TexturePtr texture) { cb(ImageLoader::CreateSprite(std::move(texture))); });
}

}  // namespace

void ImageLoader::onCreate() {
  if (!Instance) Instance = this;
}

std::string ImageLoader::url2nameData(std::string_view url, int typeData) {
  const std::size_t dot = url.rfind('.');
  const std::size_t letters = dot == url.npos ? 0 : url.size() - dot - 1;
  // Only 2 to 4 characters after the last dot count as an extension: "a.png" becomes "YQ==.png".
  // With no dot, or a longer tail such as ".com/pic", the whole address is encoded and the suffix
  // comes from typeData.
  if (letters < 2 || letters > 4) {
    return encodeForFileName(url) + (typeData == kPictureData ? ".jpg" : typeData == kTextData ? ".txt" : ".dat");
  }
  std::string extension(url.substr(dot));
  // The extension is not encoded, so separators and control characters in it must be replaced to
  // keep the result a single file name: ".a/b" becomes ".a_b".
  std::ranges::replace_if(
      extension, [](unsigned char c) { return c == '/' || c == '\\' || c < ' ' || c == 0x7f; }, '_');
  return encodeForFileName(url.substr(0, dot)) + extension;
}

void ImageLoader::loadImageTexture(const std::string& url, int w, int h, onLoadImageTexture cb) {
  // Instance is used untested, so a loader must have been created before the first request.
  Instance->_loadimageTexture(url, w, h, std::move(cb));
}

void ImageLoader::_loadimageTexture(const std::string& url, int /*w*/, int /*h*/, onLoadImageTexture cb) {
  listLoad.push_back({url, std::move(cb)});
  // During a download the request only waits; receive calls loadNext when the reply is in.
  if (!isloading) loadNext();
}

// Only a download holds the queue up; what is cached is answered as soon as its turn comes.
void ImageLoader::loadNext() {
  isloading = false;
  while (!isloading && !listLoad.empty()) {
    // The request is moved out first because pop_front destroys the element.
    const Object4Imageloadder request = std::move(listLoad.front());
    listLoad.pop_front();
    const std::string name = url2nameData(request.url, kPictureData);
    // The cache is checked when the turn comes, not when the request is queued. Of two waiting
    // requests for one address, the second therefore finds the file that the first has stored.
    if (FileHandler::isExist(cacheFile(name))) {
      loadTexttureFromCache(name, kIconSize, kIconSize, request.cbTT);
    } else {
      fetch(request, name);
    }
  }
}

void ImageLoader::fetch(const Object4Imageloadder& request, const std::string& name) {
  isloading = true;
  engine::host().http.send({.url = request.url}, owned([this, request, name](const platform::HttpReply& reply) {
                             receive(reply, name, request.cbTT);
                           }));
}

void ImageLoader::receive(const platform::HttpReply& reply, const std::string& name, const onLoadImageTexture& cb) {
  if (const engine::TexturePtr texture = reply.ok() ? engine::decodeTexture(reply.body) : nullptr) {
    // The callback runs while isloading is still true, so a request made inside it is only queued,
    // and the loadNext at the end picks it up.
    engine::guarded([&] { cb(texture); });
    saveTextturetocache(texture, name);
  }
  // This must run after a failure too, or isloading would stay true and the queue would stand
  // still.
  loadNext();
}

void ImageLoader::loadImageFB(const std::string& fbId, onLoadImageSprite s, int w, int h) {
  loadImageTexture(fmt::format(kProfilePictures, platform::percentEncode(fbId), w, h), w, h, asSprite(std::move(s)));
}

void ImageLoader::loadTexttureFromCache(const std::string& name, int /*w*/, int /*h*/, onLoadImageTexture cbLoad) {
  if (!cbLoad) return;
  const fs::path file = cacheFile(name);
  if (!FileHandler::isExist(file)) return cbLoad(nullptr);
  // Reading in a posted task lets loadNext go through its queue without running callbacks inside
  // its loop.
  engine::postToMainThread(owned([file, cbLoad] { cbLoad(readPicture(file)); }));
}

void ImageLoader::saveTextturetocache(const engine::TexturePtr& texture, const std::string& name) {
  writePicture(texture, cacheFile(name), "saveTextturetocache");
}

void ImageLoader::LoadSprite(const std::string& name, int /*width*/, int /*height*/, const onLoadImageSprite& action) {
  const fs::path file = storedPicture(name);
  if (action && FileHandler::isExist(file)) action(CreateSprite(readPicture(file)));
}

void ImageLoader::LoadSprite(const std::string& name, const std::string& path, int width, int height,
                             onLoadImageSprite action) {
  if (!name.empty()) return LoadSprite(name, width, height, action);
  // The lower-case copy serves only the tests. The request keeps the address as given, since the
  // path of a web address can depend on case.
  const std::string address = platform::lowerCase(path);
  const auto has = [&](std::string_view sign) { return address.find(sign) != address.npos; };
  if (has("http://") || has("https://")) return loadImageTexture(path, width, height, asSprite(std::move(action)));
  if (has("www")) loadImageTexture("https://" + path, width, height, asSprite(std::move(action)));
}

void ImageLoader::SaveTexture(const engine::TexturePtr& texture, const std::string& name) {
  writePicture(texture, storedPicture(name), "SaveTexture");
}

}  // namespace zuvizi::sdk
