#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform {

struct HttpRequest {
  std::string method = "GET";  ///< "GET" or "POST".
  std::string url;
  std::string body;
  std::vector<std::pair<std::string, std::string>> headers;
  int timeoutSeconds = 0;  ///< 0 sets no limit of the caller's.
};

struct HttpReply {
  int status = 0;  ///< 0 when no whole reply came.
  std::string body;
  std::string error;              ///< Says what failed; empty exactly when the status is 2xx.
  std::string date, contentType;  ///< The headers of these names.

  bool ok() const { return error.empty(); }

  static HttpReply answered(int status, std::string body);
  static HttpReply failed(std::string error) { return {.error = std::move(error)}; }
};

/// Speaks http and https only, and never blocks a frame. Main thread only.
class Http {
 public:
  virtual ~Http() = default;

  /// `done` runs exactly once, from a later `poll`.
  virtual void send(HttpRequest request, std::function<void(const HttpReply&)> done) = 0;
  /// Moves the transfers on and answers the finished ones. The loop calls it each frame.
  virtual void poll() = 0;
};

/// Escapes everything but the unreserved characters of an address.
std::string percentEncode(std::string_view text);
/// The reverse of `percentEncode`. A malformed escape stays as it is.
std::string percentDecode(std::string_view text);

}  // namespace platform
