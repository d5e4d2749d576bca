#pragma once

#include <deque>

#include "platform/device.hpp"
#include "platform/http.hpp"
#include "platform/standin/call_log.hpp"

namespace platform::standin {

/// Records every request, answers those for an in-process server itself, and passes the others on to the network. While
/// the device is offline they all fail.
class HttpRouter final : public Http {
 public:
  using Server = std::function<HttpReply(const HttpRequest&)>;

  HttpRouter(Http& network, const Device& device, CallLog& calls) : network_(network), device_(device), calls_(calls) {}

  /// `server` answers every address that begins with `prefix`. Of several that match, the last one added does.
  void serve(std::string_view prefix, Server server);

  void send(HttpRequest request, std::function<void(const HttpReply&)> done) override;
  void poll() override;

 private:
  Http& network_;
  const Device& device_;
  CallLog& calls_;
  std::deque<std::pair<std::string, Server>> servers_;
  std::deque<std::pair<std::function<void(const HttpReply&)>, HttpReply>> answers_;
};

/// The decoded value of a parameter in the address's query; empty when it has none of that name.
std::string queryParameter(std::string_view url, std::string_view name);

}  // namespace platform::standin
