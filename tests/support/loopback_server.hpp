#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace test {

/// A real HTTP server on a free port of this computer.
class LoopbackServer {
 public:
  struct Request {
    std::string method;
    std::string target;  ///< The path and the query, as they were sent.
    std::string body;
    std::string contentType;
  };

  struct Reply {
    int status = 200;
    std::string body;
    std::map<std::string, std::string> headers;
    bool hang = false;  ///< Stays silent for as long as the server lives.
    bool breakOff = false;  ///< Promises more than the body, and hangs up after it.
  };

  /// Runs on the server's threads, one call at a time.
  using Handler = std::function<Reply(const Request&)>;

  explicit LoopbackServer(Handler handler);
  ~LoopbackServer();

  /// "http://127.0.0.1:port" followed by `path`.
  std::string url(const std::string& path = {}) const;
  void setHandler(Handler handler);
  std::vector<Request> requests() const;

  /// An address at which connections are refused.
  static std::string deadUrl() { return "http://127.0.0.1:1"; }

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace test
