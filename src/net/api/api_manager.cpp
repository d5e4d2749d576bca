/*
 * Sends requests through the engine's HTTP host and brings each answer back to its callback. The
 * request methods build an `HttpRequest` and pass it to `startRequest`, which answers from the
 * cache or goes on to `send`. There a routine on the registered client polls for the reply frame
 * by frame, so it ends with that client. Failures found before sending go through `failLater`, so
 * callers get them by the same callback rather than inside their own call. `getTimeOnline` goes
 * straight to `send`, past the cache and the request options.
 */
#include "net/api/api_manager.hpp"

#include <optional>

#include "engine/engine.hpp"
#include "net/api/reply_headers.hpp"
#include "platform/files.hpp"
#include "sdk/platform/download_util.hpp"

namespace Myapi {
namespace {

using platform::HttpReply;
using platform::HttpRequest;
using zuvizi::sdk::DownLoadUtil;
using ReplyHandler = std::function<void(const HttpReply&)>;

constexpr std::size_t kShortestCachedText = 6;
constexpr float kCachedAnswerSeconds = 0.2f;

// A redirect status such as 302 passes; 0 and 404 both fail.
bool succeeded(const HttpReply& reply) { return reply.status > 0 && reply.status < 400; }

std::string cacheFile(const std::string& url) { return DownLoadUtil::cachedFile(url, zuvizi::sdk::kTextData); }

ApiManager* client() {
  ApiManager* registered = ApiManager::Instance.get();
  return registered && registered->object().activeInHierarchy() ? registered : nullptr;
}

void failLater(std::string error, ReplyHandler handle) {
  engine::postToMainThread(engine::unowned([=] { handle(HttpReply::failed(error)); }));
}

engine::Routine transfer(HttpRequest request, ReplyHandler handle) {
  // Shared with the HTTP callback, so that a reply which comes after the routine has ended still
  // has a place to land.
  const auto reply = std::make_shared<std::optional<HttpReply>>();
  engine::host().http.send(std::move(request), [reply](const HttpReply& arrived) { *reply = arrived; });
  while (!*reply) co_await engine::nextFrame();
  handle(**reply);
}

engine::Routine answerFromCache(std::string text, RequestCallback cb) {
  co_await engine::seconds(kCachedAnswerSeconds);
  cb(true, text);
}

void send(HttpRequest request, ReplyHandler handle) {
  if (!client()) return failLater("There is no web client", std::move(handle));
  client()->start(transfer(std::move(request), std::move(handle)));
}

void startRequest(HttpRequest request, RequestCallback cb, RequestOptions options) {
  // Copied because `request` is moved away before the reply handler needs the address as its cache
  // key.
  const std::string url = request.url;
  if (options.isgetCache && client() && engine::host().device.isOnline()) {
    // `getCache` gives an empty text for a miss, so the length test covers that too: a text of 5
    // bytes goes to the network, one of 6 is served.
    if (std::string cached = ApiManager::getCache(url); cached.size() >= kShortestCachedText) {
      client()->start(answerFromCache(std::move(cached), std::move(cb)));
      return;
    }
  }
  // The default of -1 becomes 0, which sets no limit.
  request.timeoutSeconds = std::max(options.timeout, 0);
  send(std::move(request), [=](const HttpReply& reply) {
    if (!succeeded(reply)) return cb(false, reply.error);
    const std::string text = bodyAsUtf8(reply);
    cb(true, text);
    // Saved after the callback has been called, with the text already converted to UTF-8, so a
    // later cached answer needs no conversion.
    if (options.isCache) ApiManager::saveCache(url, text);
  });
}

}  // namespace

void ApiManager::onCreate() {
  if (!Instance) Instance = this;
}

void ApiManager::getRequest(const std::string& urlget, RequestCallback cb, RequestOptions options) {
  startRequest({.url = urlget}, std::move(cb), options);
}

void ApiManager::postRequest(const std::string& urlpost, RequestCallback cb, RequestOptions options) {
  postRequest(urlpost, std::string(), std::move(cb), options);
}

void ApiManager::postRequest(const std::string& urlpost, const std::string& data, RequestCallback cb,
                             RequestOptions options) {
  startRequest(textFormPost(urlpost, data), std::move(cb), options);
}

void ApiManager::postRequest(const std::string& urlpost, const Bytes& bytes, RequestCallback cb,
                             RequestOptions options) {
  startRequest(jsonPost(urlpost, bytes), std::move(cb), options);
}

void ApiManager::postRequest(const std::string& urlpost, const FormFields& field, const FormFields& dicfiles,
                             RequestCallback cb, RequestOptions options) {
  if (auto request = formPost(urlpost, field, dicfiles)) return startRequest(std::move(*request), cb, options);
  failLater("A file of the form cannot be read", [cb](const HttpReply& reply) { cb(false, reply.error); });
}

void ApiManager::getTimeOnline(ClockCallback cb) {
  const ReplyHandler readDate = [cb](const HttpReply& reply) {
    // A reply without a readable date fails just as a bad status does, and the callback then gets
    // -1.
    const auto utc = succeeded(reply) ? parseHttpDate(reply.date) : std::nullopt;
    // The offset of the server's moment, which daylight saving may set apart from the offset of now.
    cb(utc.has_value(), utc ? *utc + engine::host().clock.zoneOffsetMillis(*utc) : -1);
  };
  const std::string url = engine::host().settings.text("time_url");
  if (url.empty()) return failLater("No time server is set", readDate);
  send({.url = url}, readDate);
}

std::string ApiManager::getCache(const std::string& url) {
  const std::string file = cacheFile(url);
  if (auto text = platform::readFile(file)) return *text;
  // The error code keeps `exists` from throwing. A plain miss stays silent; a file that is there
  // but cannot be read is logged.
  std::error_code ignored;
  if (std::filesystem::exists(file, ignored)) engine::log("didaz: ApiManager-getCache err=cannot read {}", file);
  return {};
}

void ApiManager::saveCache(const std::string& url, const std::string& dataurl) {
  // `startRequest` would pass over a cached text under 6 bytes, so storing one would gain it
  // nothing.
  if (url.size() < kShortestCachedText || dataurl.size() < kShortestCachedText) return;
  const std::string file = cacheFile(url);
  if (!platform::writeFile(file, dataurl)) engine::log("didaz: ApiManager-saveCache err=cannot write {}", file);
}

}  // namespace Myapi
