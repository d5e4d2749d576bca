#pragma once

#include <chrono>
#include <cstddef>
#include <memory>
#include <vector>

#include "platform/clock.hpp"
#include "platform/http.hpp"

namespace platform::desktop {

/// Certificates are verified, and a reply larger than `replyLimit` fails. A request's time limit runs on `clock`.
/// Transfers that are unfinished at destruction are dropped without an answer.
class CurlHttp final : public Http {
 public:
  static constexpr std::size_t kReplyLimit = 32 << 20;

  explicit CurlHttp(const Clock& clock, std::size_t replyLimit = kReplyLimit);
  ~CurlHttp() override;

  void send(HttpRequest request, std::function<void(const HttpReply&)> done) override;
  void poll() override;

  /// Blocks until each transfer has finished or has been on its way for `patience` of real time. Answers none.
  void settle(std::chrono::milliseconds patience);

 private:
  struct Transfer;

  void advance();

  const Clock& clock_;
  const std::size_t replyLimit_;
  void* multi_ = nullptr;  ///< Made for the first request: most runs send none.
  std::vector<std::unique_ptr<Transfer>> transfers_;
};

}  // namespace platform::desktop
