/*
 * Carries out web requests with libcurl on a thread of its own, so that a sender does not wait for
 * the network. A request is queued as a Transfer under the mutex, and the thread is woken to begin
 * it and move it to its own list of running ones. When libcurl reports a transfer ended, its reply
 * is handed to the WebCall that the sender holds. A Transfer destroyed before that finishes its
 * call as cancelled, which is how shutdown and a library that fails to load answer the requests
 * still open.
 */
#include <list>
#include <mutex>
#include <thread>

#include <curl/curl.h>
#include <fmt/format.h>

#include "engine/core/log.h"
#include "platform/late_library.h"
#include "platform/owned.h"
#include "platform/platform.h"

// clang-format off
#define PELORA_CURL_FUNCTIONS(F) \
  F(curl_easy_cleanup) F(curl_easy_getinfo) F(curl_easy_init) F(curl_easy_setopt) \
  F(curl_easy_strerror) F(curl_global_init) F(curl_multi_add_handle) F(curl_multi_cleanup) \
  F(curl_multi_info_read) F(curl_multi_init) F(curl_multi_perform) F(curl_multi_poll) \
  F(curl_multi_remove_handle) F(curl_multi_wakeup) F(curl_slist_append) F(curl_slist_free_all)
// clang-format on

namespace pelora {
namespace {

struct LibCurl : LateLibrary {
  LibCurl() : LateLibrary("libcurl.so.4") { curl_global_init(CURL_GLOBAL_DEFAULT); }
  PELORA_CURL_FUNCTIONS(PELORA_DECLARE_FUNCTION)
};

// First called by StartLibrary on the serving thread, so a sender does not pay for the loading. If
// the constructor throws, the static stays unmade.
const LibCurl& Curl() {
  static const LibCurl curl;
  return curl;
}

// Owned takes its deleter as a template argument, fixed at compile time, while libcurl's functions
// are only found once the library is loaded.
void FreeList(curl_slist* list) { Curl().curl_slist_free_all(list); }
void FreeEasy(CURL* easy) { Curl().curl_easy_cleanup(easy); }
void FreeMulti(CURLM* multi) { Curl().curl_multi_cleanup(multi); }

constexpr const char* kProtocols = "http,https";
constexpr long kMostRedirects = 5;

/// One request on its way. It stays where it is, because libcurl holds its address.
class Transfer {
 public:
  Transfer(WebRequest request, std::shared_ptr<WebCall> call)
      : request(std::move(request)), call(std::move(call)) {}
  Transfer(const Transfer&) = delete;
  ~Transfer() {
    // A handle has to leave the multi handle before it is freed, and the members are freed after
    // this body. `multi` is null when the transfer was not begun.
    if (multi) Curl().curl_multi_remove_handle(multi, Handle());
    if (!call->IsDone()) call->Finish({.error = "The request was cancelled"});
  }

  CURL* Handle() const { return easy.get(); }

  void Begin(CURLM* carrier) {
    easy.reset(Curl().curl_easy_init());
    Set(CURLOPT_URL, request.url.c_str());
    Set(CURLOPT_PROTOCOLS_STR, kProtocols);
    Set(CURLOPT_REDIR_PROTOCOLS_STR, kProtocols);
    Set(CURLOPT_FOLLOWLOCATION, 1L);
    Set(CURLOPT_MAXREDIRS, kMostRedirects);
    // To libcurl 0 means no limit at all, so 0 seconds becomes 1 ms.
    Set(CURLOPT_TIMEOUT_MS, std::max(1L, long(request.timeoutSeconds * 1000)));
    Set(CURLOPT_NOSIGNAL, 1L);
    Set(CURLOPT_QUICK_EXIT, 1L);  // Never wait for a name lookup that hangs.
    Set(CURLOPT_WRITEFUNCTION, &Receive);
    Set(CURLOPT_WRITEDATA, this);
    if (request.body) {
      headers.reset(Curl().curl_slist_append(nullptr, ("Content-Type: " + request.contentType).c_str()));
      Set(CURLOPT_HTTPHEADER, headers.get());
      // With the size given, the body may contain zero bytes. libcurl does not copy it, so
      // `request` must keep it unchanged until the transfer is over.
      Set(CURLOPT_POSTFIELDSIZE, long(request.body->size()));
      Set(CURLOPT_POSTFIELDS, request.body->data());
    }
    multi = carrier;
    Curl().curl_multi_add_handle(multi, Handle());
  }

  // A 404 keeps the body that came with it beside the error, while a transfer that broke off loses
  // its partial body, even if its status was already 200.
  void End(CURLcode result) {
    long status = 0;
    Curl().curl_easy_getinfo(Handle(), CURLINFO_RESPONSE_CODE, &status);
    reply.status = int(status);
    if (result != CURLE_OK) {
      // Receive causes this result by refusing bytes.
      reply.error =
          result == CURLE_WRITE_ERROR ? "The reply is too large" : Curl().curl_easy_strerror(result);
      reply.body.clear();
    } else if (status / 100 != 2) {
      reply.error = fmt::format("HTTP status {}", status);
    }
    call->Finish(std::move(reply));
  }

 private:
  void Set(CURLoption option, auto value) { Curl().curl_easy_setopt(Handle(), option, value); }

  static size_t Receive(char* bytes, size_t, size_t size, void* receiver) {
    Transfer& self = *static_cast<Transfer*>(receiver);
    // Taking fewer bytes than offered makes libcurl abort. With a limit of 1000 and 900 held, 100
    // more are taken and 101 are refused.
    if (self.reply.body.size() + size > self.request.maxReplyBytes) return 0;
    self.reply.body.append(bytes, size);
    return size;
  }

  WebRequest request;
  std::shared_ptr<WebCall> call;
  WebReply reply;
  // Declared before `easy` and so destroyed after it: libcurl uses the list for as long as the
  // handle lives.
  Owned<curl_slist, FreeList> headers;
  Owned<CURL, FreeEasy> easy;
  CURLM* multi = nullptr;
};

/// One thread carries all requests side by side. It starts with the first, and so does libcurl.
class CurlWeb final : public Web {
 public:
  WebCallPtr Send(WebRequest request) override {
    const auto call = std::make_shared<WebCall>();
    const std::scoped_lock lock(mutex);
    waiting.emplace_back(std::move(request), call);
    // Destroying the new Transfer finishes its call, so the sender gets an answer here too.
    if (broken) waiting.clear();
    // A wakeup that comes while the thread is not polling ends its next poll at once, so a request
    // queued just before the poll does not sit out the idle time.
    if (multi) Curl().curl_multi_wakeup(multi.get());
    // The thread stays joinable after Serve has returned, so a library that failed to load is not
    // tried again.
    if (!thread.joinable()) thread = std::jthread([this](std::stop_token stop) { Serve(stop); });
    return call;
  }

 private:
  void Serve(const std::stop_token& stop) {
    constexpr int kIdleMilliseconds = 60'000;
    if (!StartLibrary()) return;
    // Made only after StartLibrary, because it needs `multi`. If the stop was already requested,
    // it runs right here.
    const std::stop_callback wake(stop, [this] { Curl().curl_multi_wakeup(multi.get()); });
    std::list<Transfer> running;
    while (!stop.stop_requested()) {
      BeginWaiting(running);
      int count = 0;
      Curl().curl_multi_perform(multi.get(), &count);
      while (const CURLMsg* ended = Curl().curl_multi_info_read(multi.get(), &count)) {
        // The search finds its transfer, because BeginWaiting adds handles and moves their owners
        // into `running` before anything is performed.
        const auto transfer = std::ranges::find(running, ended->easy_handle, &Transfer::Handle);
        transfer->End(ended->data.result);
        // Removes the handle from `multi`, which makes `ended` invalid, so the result has to be
        // read before this.
        running.erase(transfer);
      }
      Curl().curl_multi_poll(multi.get(), nullptr, 0, kIdleMilliseconds, nullptr);
    }
  }

  /// Without the library, every request is cancelled.
  bool StartLibrary() {
    CURLM* started = nullptr;
    try {
      // Loads the library outside the lock, so that Send is not held up meanwhile.
      started = Curl().curl_multi_init();
    } catch (const std::runtime_error& error) {
      EngineLog::Error("The web cannot be reached: {}", error.what());
    }
    const std::scoped_lock lock(mutex);
    multi.reset(started);
    // Set under the same lock as the clearing below: a request is either in the list by now and
    // cleared, or its Send sees `broken`.
    broken = !started;
    if (broken) waiting.clear();
    return !broken;
  }

  void BeginWaiting(std::list<Transfer>& running) {
    const std::scoped_lock lock(mutex);
    for (Transfer& transfer : waiting) transfer.Begin(multi.get());
    // Splicing relinks the list nodes without moving the transfers, so the address given as
    // CURLOPT_WRITEDATA stays good.
    running.splice(running.end(), waiting);
  }

  std::mutex mutex;
  Owned<CURLM, FreeMulti> multi;
  std::list<Transfer> waiting;
  bool broken = false;
  // Last, so that it is stopped and joined first, while the members that Serve uses still exist.
  std::jthread thread;
};

}  // namespace

std::shared_ptr<Web> MakeWeb() { return std::make_shared<CurlWeb>(); }

}  // namespace pelora
