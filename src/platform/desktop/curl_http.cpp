/*
 * Runs HTTP requests through one libcurl multi handle, moved forward only when the owner calls in.
 * `send` starts a `Transfer`, `advance` drives them all and sets `reply` on those that end, and
 * `poll` hands the replies to their callbacks. `settle` drives them too but leaves the replies for
 * the next `poll`. A set `reply` is what marks a transfer as finished, whether it was answered,
 * failed or timed out.
 */
#include "platform/desktop/curl_http.hpp"

#include <curl/curl.h>

#include <algorithm>
#include <limits>
#include <optional>

namespace platform::desktop {
namespace {

constexpr const char* kProtocols = "http,https";
constexpr long kMostRedirects = 8;
constexpr long kConnectSeconds = 30;
constexpr long kSilenceSeconds = 60;
constexpr int kSettlePollMillis = 10;

// The length 3 is given because the set itself holds a NUL, at which a plain literal would end. A
// line break would begin another header line, and a NUL would cut the text short where curl reads
// a C string.
bool hasLineBreak(std::string_view text) { return text.find_first_of(std::string_view("\r\n\0", 3)) != text.npos; }

bool isWellFormed(const HttpRequest& request) {
  return !hasLineBreak(request.url) && std::ranges::none_of(request.headers, [](const auto& header) {
    return hasLineBreak(header.first) || hasLineBreak(header.second);
  });
}

}  // namespace

// Lives on the heap because curl keeps its address, for `receive` and for `advance`, while the
// list that owns it may move its elements. The first four fields are filled by position in `send`,
// so their order matters.
struct CurlHttp::Transfer {
  CURLM* multi;
  std::function<void(const HttpReply&)> done;
  std::size_t replyLimit;
  double deadline;
  std::chrono::steady_clock::time_point sentAt = std::chrono::steady_clock::now();
  CURL* easy = curl_easy_init();
  curl_slist* headers = nullptr;
  std::string received;
  std::optional<HttpReply> reply;

  // The handle leaves the multi handle before it is freed. The header list goes last, since curl
  // uses it without copying.
  ~Transfer() {
    curl_multi_remove_handle(multi, easy);
    curl_easy_cleanup(easy);
    curl_slist_free_all(headers);
  }

  void begin(const HttpRequest& request) {
    curl_easy_setopt(easy, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, kProtocols);
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, kProtocols);
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, kMostRedirects);
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT, kConnectSeconds);
    // Together these two fail a transfer that stays below one byte a second for `kSilenceSeconds`,
    // while a slow but steady download may go on.
    curl_easy_setopt(easy, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(easy, CURLOPT_LOW_SPEED_TIME, kSilenceSeconds);
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);  // Giving up must not wait for a slow name lookup.
    curl_easy_setopt(easy, CURLOPT_PRIVATE, this);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Transfer::receive);
    if (request.method == "POST") {
      // The size has to come first: curl copies the body during the next call and would otherwise
      // measure it as a C string, stopping at a NUL. The copy is needed because `request` is gone
      // once `send` returns.
      curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
      curl_easy_setopt(easy, CURLOPT_COPYPOSTFIELDS, request.body.data());
    }
    for (const auto& [name, value] : request.headers)
      headers = curl_slist_append(headers, (name + ": " + value).c_str());
    // Unless the caller names a type none is sent; curl would make one up.
    const auto isType = [](const auto& header) { return header.first == "Content-Type"; };
    if (std::ranges::none_of(request.headers, isType)) headers = curl_slist_append(headers, "Content-Type:");
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headers);
    if (curl_multi_add_handle(multi, easy) != CURLM_OK) reply = HttpReply::failed("The request could not be started");
  }

  // Any return other than `count` aborts the transfer, and `finish` then sees `CURLE_WRITE_ERROR`.
  // With a limit of 10 and 8 bytes held, a piece of 2 is kept and a piece of 3 aborts.
  static std::size_t receive(char* bytes, std::size_t, std::size_t count, void* self) {
    auto& transfer = *static_cast<Transfer*>(self);
    if (transfer.received.size() + count > transfer.replyLimit) return CURL_WRITEFUNC_ERROR;
    transfer.received.append(bytes, count);
    return count;
  }

  std::string header(const char* name) const {
    curl_header* found = nullptr;
    // The -1 picks the last response, so after a redirect the headers are those of the final page.
    // A missing header reads as empty.
    return curl_easy_header(easy, name, 0, CURLH_HEADER, -1, &found) == CURLHE_OK ? found->value : "";
  }

  // An HTTP error such as 404 still counts as answered, with its status and body; only a transfer
  // that broke off is `failed`.
  void finish(CURLcode result) {
    long status = 0;
    curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
    if (result == CURLE_OK) {
      reply = HttpReply::answered(static_cast<int>(status), std::move(received));
      reply->date = header("Date");
      reply->contentType = header("Content-Type");
    } else {
      reply = HttpReply::failed(result == CURLE_WRITE_ERROR ? "The reply is too large" : curl_easy_strerror(result));
    }
  }
};

CurlHttp::CurlHttp(const Clock& clock, std::size_t replyLimit) : clock_(clock), replyLimit_(replyLimit) {}

CurlHttp::~CurlHttp() {
  // Each transfer's destructor uses `multi_`, so they must go before it is cleaned up.
  transfers_.clear();
  if (!multi_) return;
  curl_multi_cleanup(multi_);
  curl_global_cleanup();
}

void CurlHttp::send(HttpRequest request, std::function<void(const HttpReply&)> done) {
  if (!multi_) {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    multi_ = curl_multi_init();
  }
  // On `clock_`, in seconds: a limit of 5 sent at 100 expires at 105. Zero or less means no limit.
  const double deadline = request.timeoutSeconds > 0 ? clock_.steadySeconds() + request.timeoutSeconds
                                                     : std::numeric_limits<double>::infinity();
  Transfer& transfer = *transfers_.emplace_back(new Transfer{multi_, std::move(done), replyLimit_, deadline});
  if (isWellFormed(request)) {
    transfer.begin(request);
  } else {
    // Even a request that never starts is answered from `poll`, so `done` is not called inside
    // `send`.
    transfer.reply = HttpReply::failed("The request is malformed");
  }
}

void CurlHttp::poll() {
  advance();
  // One at a time, since an answer may send further requests; those wait for the next poll.
  const auto isFinished = [](const auto& transfer) { return transfer->reply.has_value(); };
  // Counted once beforehand, so a malformed request sent by a callback, which has its reply at
  // once, does not prolong this loop.
  for (auto left = std::ranges::count_if(transfers_, isFinished); left > 0; --left) {
    const auto first = std::ranges::find_if(transfers_, isFinished);
    // Taken off the list before its callback runs, since a `send` in there may reallocate
    // `transfers_`.
    const std::unique_ptr<Transfer> transfer = std::move(*first);
    transfers_.erase(first);
    if (transfer->done) transfer->done(*transfer->reply);
  }
}

void CurlHttp::settle(std::chrono::milliseconds patience) {
  const auto isAwaited = [patience](const auto& transfer) {
    return !transfer->reply && std::chrono::steady_clock::now() - transfer->sentAt < patience;
  };
  for (advance(); std::ranges::any_of(transfers_, isAwaited); advance()) {
    // Waits for network activity, 10 ms at most, rather than spinning. `multi_` is set here,
    // because a transfer exists.
    curl_multi_poll(multi_, nullptr, 0, kSettlePollMillis, nullptr);
  }
}

void CurlHttp::advance() {
  if (transfers_.empty()) return;
  int count = 0;
  curl_multi_perform(multi_, &count);
  while (const CURLMsg* message = curl_multi_info_read(multi_, &count)) {
    Transfer* transfer = nullptr;
    curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
    // A transfer that timed out stays with curl until `poll` removes it, and a late result must
    // not replace its reply.
    if (message->msg == CURLMSG_DONE && !transfer->reply) transfer->finish(message->data.result);
  }
  // Checked after curl's results are read, so a transfer that completes in this pass counts as
  // answered even if its deadline has just gone by.
  for (const auto& transfer : transfers_) {
    if (!transfer->reply && clock_.steadySeconds() >= transfer->deadline) transfer->finish(CURLE_OPERATION_TIMEDOUT);
  }
}

}  // namespace platform::desktop
