#include <list>
#include <mutex>
#include <thread>

#include <curl/curl.h>
#include <fmt/format.h>

#include "platform/owned.h"
#include "platform/platform.h"

namespace pelora {
namespace {

constexpr const char* kProtocols = "http,https";
constexpr long kMostRedirects = 5;

/// One request on its way. It stays where it is, because libcurl holds its address.
class Transfer {
 public:
  Transfer(WebRequest request, std::shared_ptr<WebCall> call)
      : request(std::move(request)), call(std::move(call)) {}
  Transfer(const Transfer&) = delete;
  ~Transfer() {
    if (multi) curl_multi_remove_handle(multi, Handle());
    if (!call->IsDone()) call->Finish({.error = "The request was cancelled"});
  }

  CURL* Handle() const { return easy.get(); }

  void Begin(CURLM* carrier) {
    easy.reset(curl_easy_init());
    Set(CURLOPT_URL, request.url.c_str());
    Set(CURLOPT_PROTOCOLS_STR, kProtocols);
    Set(CURLOPT_REDIR_PROTOCOLS_STR, kProtocols);
    Set(CURLOPT_FOLLOWLOCATION, 1L);
    Set(CURLOPT_MAXREDIRS, kMostRedirects);
    Set(CURLOPT_TIMEOUT_MS, std::max(1L, long(request.timeoutSeconds * 1000)));
    Set(CURLOPT_NOSIGNAL, 1L);
    Set(CURLOPT_QUICK_EXIT, 1L);  // Never wait for a name lookup that hangs.
    Set(CURLOPT_WRITEFUNCTION, &Receive);
    Set(CURLOPT_WRITEDATA, this);
    if (request.body) {
      headers.reset(curl_slist_append(nullptr, ("Content-Type: " + request.contentType).c_str()));
      Set(CURLOPT_HTTPHEADER, headers.get());
      Set(CURLOPT_POSTFIELDSIZE, long(request.body->size()));
      Set(CURLOPT_POSTFIELDS, request.body->data());
    }
    multi = carrier;
    curl_multi_add_handle(multi, Handle());
  }

  void End(CURLcode result) {
    long status = 0;
    curl_easy_getinfo(Handle(), CURLINFO_RESPONSE_CODE, &status);
    reply.status = int(status);
    if (result != CURLE_OK) {
      reply.error = result == CURLE_WRITE_ERROR ? "The reply is too large" : curl_easy_strerror(result);
      reply.body.clear();
    } else if (status / 100 != 2) {
      reply.error = fmt::format("HTTP status {}", status);
    }
    call->Finish(std::move(reply));
  }

 private:
  void Set(CURLoption option, auto value) { curl_easy_setopt(Handle(), option, value); }

  static size_t Receive(char* bytes, size_t, size_t size, void* receiver) {
    Transfer& self = *static_cast<Transfer*>(receiver);
    if (self.reply.body.size() + size > self.request.maxReplyBytes) return 0;
    self.reply.body.append(bytes, size);
    return size;
  }

  WebRequest request;
  std::shared_ptr<WebCall> call;
  WebReply reply;
  Owned<curl_slist, curl_slist_free_all> headers;
  Owned<CURL, curl_easy_cleanup> easy;
  CURLM* multi = nullptr;
};

/// One thread carries all requests side by side. It starts with the first, and so does libcurl.
class CurlWeb final : public Web {
 public:
  WebCallPtr Send(WebRequest request) override {
    const auto call = std::make_shared<WebCall>();
    const std::scoped_lock lock(mutex);
    waiting.emplace_back(std::move(request), call);
    if (multi) curl_multi_wakeup(multi.get());
    if (!thread.joinable()) thread = std::jthread([this](std::stop_token stop) { Serve(stop); });
    return call;
  }

 private:
  void Serve(const std::stop_token& stop) {
    constexpr int kIdleMilliseconds = 60'000;
    StartLibrary();
    const std::stop_callback wake(stop, [this] { curl_multi_wakeup(multi.get()); });
    std::list<Transfer> running;
    while (!stop.stop_requested()) {
      BeginWaiting(running);
      int count = 0;
      curl_multi_perform(multi.get(), &count);
      while (const CURLMsg* ended = curl_multi_info_read(multi.get(), &count)) {
        const auto transfer = std::ranges::find(running, ended->easy_handle, &Transfer::Handle);
        transfer->End(ended->data.result);
        running.erase(transfer);
      }
      curl_multi_poll(multi.get(), nullptr, 0, kIdleMilliseconds, nullptr);
    }
  }

  void StartLibrary() {
    [[maybe_unused]] static const CURLcode started = curl_global_init(CURL_GLOBAL_DEFAULT);
    const std::scoped_lock lock(mutex);
    multi.reset(curl_multi_init());
  }

  void BeginWaiting(std::list<Transfer>& running) {
    const std::scoped_lock lock(mutex);
    for (Transfer& transfer : waiting) transfer.Begin(multi.get());
    running.splice(running.end(), waiting);
  }

  std::mutex mutex;
  Owned<CURLM, curl_multi_cleanup> multi;
  std::list<Transfer> waiting;
  std::jthread thread;
};

}  // namespace

std::shared_ptr<Web> MakeWeb() { return std::make_shared<CurlWeb>(); }

}  // namespace pelora
