/*
 * Fetches addresses into files over HTTP, one request at a time. The static entry points settle
 * the target path and pass the request to `doDownloadData`, which queues it in `listLoad` and
 * starts `fetchNext` only when nothing is running. Each reply reaches `finish`, which stores the
 * body, reports the outcome and moves on to the next request. `isloading` guards this chain, so
 * that a second one cannot start beside it.
 */
#include "sdk/platform/download_util.hpp"

#include "engine/engine.hpp"
#include "platform/files.hpp"
#include "sdk/platform/image_loader.hpp"

namespace zuvizi::sdk {
namespace {

// A path of fewer than three characters, the empty one included, counts as not given: "ab" is
// replaced by the place in the caches folder.
constexpr std::size_t kShortestPath = 3;

void download(const std::string& url, std::string path, int typeData, onDownloadFile cb) {
  if (!DownLoadUtil::Instance) return;
  if (path.size() < kShortestPath) {
    path = DownLoadUtil::cachedFile(url, typeData);
    // The callback runs here before the caller gets control back, and no request is queued. A path
    // given by the caller skips this test, so its file is fetched again even if it exists.
    if (FileHandler::isExist(path)) return cb(kDownloaded);
  }
  DownLoadUtil::Instance->doDownloadData(url, path, typeData, std::move(cb));
}

bool store(const Object4DownloadUtil& request, const platform::HttpReply& reply) {
  if (!reply.ok()) {
    engine::log("didaz: DownLoadUtil err={}", reply.error);
    return false;
  }
  // Only the caches folder is created, whatever folder `request.path` names. A failure here is
  // just logged, and the write below decides the result.
  DownLoadUtil::checkDirecCache();
  if (!platform::writeFile(request.path, reply.body)) {
    engine::log("didaz: DownLoadUtil err write file err={}", request.typeData);
    engine::log("didaz: DownLoadUtil err write file err=cannot write {}", request.path);
    return false;
  }
  engine::log("didaz: DownLoadUtil done 1");
  return true;
}

}  // namespace

void DownLoadUtil::onCreate() {
  // The first component created keeps the place; a later one leaves `Instance` as it is.
  if (!Instance) Instance = this;
}

void DownLoadUtil::downloadText(const std::string& url, const std::string& path, onDownloadFile cb) {
  engine::log("didaz: downloadText={}", url);
  download(url, path, kTextData, std::move(cb));
}

void DownLoadUtil::downloadImg(const std::string& url, const std::string& path, onDownloadFile cb) {
  engine::log("didaz: downloadImg={}", url);
  download(url, path, kPictureData, std::move(cb));
}

void DownLoadUtil::downloadData(const std::string& url, const std::string& path, onDownloadFile cb) {
  engine::log("didaz: downloadData={}", url);
  download(url, path, kOtherData, std::move(cb));
}

std::string DownLoadUtil::pathCache() { return (engine::host().device.dataFolder() / "caches").string(); }

std::string DownLoadUtil::cachedFile(const std::string& url, int typeData) {
  return pathCache() + "/" + ImageLoader::url2nameData(url, typeData);
}

void DownLoadUtil::checkDirecCache() {
  std::error_code error;
  // A folder that already exists is not an error for this call, so repeating it for every download
  // does no harm.
  std::filesystem::create_directories(pathCache(), error);
  if (error) engine::log("didaz: ex={}", error.message());
}

void DownLoadUtil::doDownloadData(const std::string& url, const std::string& path, int typeData, onDownloadFile cb) {
  // Queued before the test, so a busy queue gets it as well: with A running, B and C wait here and
  // `finish` starts them in turn.
  listLoad.push_back({url, path, typeData, std::move(cb)});
  if (isloading) return engine::log("didaz: DownLoadUtil-doDownloadData: pending");
  fetchNext();
}

void DownLoadUtil::fetchNext() {
  // Turning false on an empty queue is what lets the next `doDownloadData` start the chain again.
  isloading = !listLoad.empty();
  if (!isloading) return;
  // Taken out of the queue before sending; the reply handler keeps its own copy, so later changes
  // to `listLoad` cannot touch it.
  const Object4DownloadUtil request = std::move(listLoad.front());
  listLoad.pop_front();
  engine::log("didaz: DownLoadUtil={}, type={}", request.url, request.typeData);
  engine::host().http.send({.url = request.url},
                           owned([this, request](const platform::HttpReply& reply) { finish(request, reply); }));
}

// The queue stays busy through the callback, so that what the callback asks for takes its place at the end.
void DownLoadUtil::finish(const Object4DownloadUtil& request, const platform::HttpReply& reply) {
  const int state = store(request, reply) ? kDownloaded : kDownloadFailed;
  engine::guarded([&] { request.cb(state); });
  fetchNext();
}

void FileHandler::writeBytes(const std::string& path, std::string_view data) {
  engine::log("didaz: writeBytes path={}", path);
  if (!platform::writeFile(path, data)) throw std::runtime_error("cannot write " + path);
}

std::string FileHandler::readBytes(const std::string& path) {
  engine::log("didaz: readBytes path={}", path);
  std::optional<std::string> bytes = platform::readFile(path);
  if (!bytes) throw std::runtime_error("cannot read " + path);
  return std::move(*bytes);
}

bool FileHandler::isExist(const std::string& path) {
  std::error_code unreachable;
  // With the error code nothing is thrown for a path that cannot be examined. That path, like a
  // folder, reads as no file.
  return std::filesystem::is_regular_file(path, unreachable);
}

// A missing file is no error; other failures throw `std::filesystem::filesystem_error`.
void FileHandler::Delete(const std::string& path) { std::filesystem::remove(path); }

}  // namespace zuvizi::sdk
