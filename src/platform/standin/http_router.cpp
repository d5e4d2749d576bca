/*
 * Settles who answers a request: offline failure comes first, then a matching in-process server,
 * then failure for placeholder hosts, and the network last. Answers made here wait in a queue
 * until `poll`, so `done` is not called inside `send`, just as a caller expects of a network.
 */
#include "platform/standin/http_router.hpp"

#include <algorithm>

namespace platform::standin {
namespace {

/// Placeholder addresses lie in a domain that is reserved for ever, and no name server needs to hear of them.
bool isPlaceholder(std::string_view url) {
  const auto scheme = url.find("://");
  // Ends the host at the first delimiter after the scheme, so a port or path does not hide the
  // suffix, and a path that ends in it does not count.
  return scheme != url.npos && url.substr(0, url.find_first_of("/:?#", scheme + 3)).ends_with(".invalid");
}

}  // namespace

void HttpRouter::serve(std::string_view prefix, Server server) { servers_.emplace_front(prefix, std::move(server)); }

void HttpRouter::send(HttpRequest request, std::function<void(const HttpReply&)> done) {
  calls_.record("http", request.method, {request.url, request.body});
  const auto server = std::ranges::find_if(servers_, [&](auto& entry) { return request.url.starts_with(entry.first); });
  if (!device_.isOnline()) {
    answers_.emplace_back(std::move(done), HttpReply::failed("The device is offline"));
  } else if (server != servers_.end()) {
    // The server runs now, inside `send`; its answer alone waits.
    answers_.emplace_back(std::move(done), server->second(request));
  } else if (isPlaceholder(request.url)) {
    answers_.emplace_back(std::move(done), HttpReply::failed("There is no such host"));
  } else {
    network_.send(std::move(request), std::move(done));
  }
}

void HttpRouter::poll() {
  // Requests that these answers send wait for the next poll.
  for (auto left = answers_.size(); left > 0; --left) {
    // Taken out of the queue before the call, because `done` may send again and so append to it.
    const auto [done, reply] = std::move(answers_.front());
    answers_.pop_front();
    if (done) done(reply);
  }
  network_.poll();
}

std::string queryParameter(std::string_view url, std::string_view name) {
  for (auto mark = url.find('?'); mark != url.npos; mark = url.find('&', mark + 1)) {
    const std::string_view rest = url.substr(mark + 1);
    const std::string_view pair = rest.substr(0, rest.find('&'));
    // The `=` must follow the name directly: in `?ab=1&a=2`, looking for `a` passes over `ab` and
    // gives 2.
    if (pair.starts_with(name) && pair.substr(name.size()).starts_with('=')) {
      return percentDecode(pair.substr(name.size() + 1));
    }
  }
  return {};
}

}  // namespace platform::standin
