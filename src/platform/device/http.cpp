/*
 * Runs HTTP requests on one shared libcurl multi handle. Get and Post build a Transfer, add it to
 * that handle and to a list, and return its task without waiting. Poll moves the transfers on and
 * passes each finished one to Finish, which takes it off both and completes the task. The list
 * owns the transfers while they run, and nothing advances unless Poll is called.
 */
#include "platform/device/http.h"

#include <fmt/format.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "platform/core/immortal.h"
#include "platform/device/curl_library.h"

namespace {

// 16 times 1,048,576 is 16,777,216 bytes. A body of exactly that size is still accepted.
constexpr size_t maxBodySize = size_t{16} << 20;
constexpr long maxRedirects = 8;

// libcurl calls this for each piece of the body and takes any result other than the piece's size
// as a failure. The unnamed argument is the item size, which libcurl gives as 1, so the next one
// alone counts the bytes.
size_t Receive(char* data, size_t, size_t size, void* target) {
  auto& body = *static_cast<std::string*>(target);
  if (body.size() + size > maxBodySize) return 0;  // ends the transfer with an error
  body.append(data, size);
  return size;
}

/// One request, from its making until its response is taken.
class Transfer {
 public:
  Transfer(const std::string& url, std::chrono::milliseconds timeout, const HttpHeaders& headers) {
    // The member initializer has already run easy_init, so its failure shows here as null.
    if (!easy) throw std::runtime_error("cannot make an HTTP request");
    Set(CURLOPT_URL, url.c_str());
    Set(CURLOPT_PROTOCOLS_STR, "http,https");
    Set(CURLOPT_FOLLOWLOCATION, 1L);
    Set(CURLOPT_MAXREDIRS, maxRedirects);
    // A redirect must not lead a secure request onto an open line.
    Set(CURLOPT_REDIR_PROTOCOLS_STR, url.starts_with("http:") ? "http,https" : "https");
    Set(CURLOPT_SSL_VERIFYPEER, 1L);
    Set(CURLOPT_SSL_VERIFYHOST, 2L);
    Set(CURLOPT_TIMEOUT_MS, static_cast<long>(timeout.count()));
    Set(CURLOPT_QUICK_EXIT, 1L);  // or a time-out would hold the frame until a name look-up ends
    Set(CURLOPT_WRITEFUNCTION, Receive);
    // libcurl keeps this address for the whole transfer, so the object must not move. The list
    // holds it through a unique_ptr and can grow without moving it.
    Set(CURLOPT_WRITEDATA, &response.body);
    for (const auto& [name, value] : headers) AddHeader(name, value);
    // libcurl keeps the pointer and does not copy the list, so headerLines must live as long as
    // the request.
    Set(CURLOPT_HTTPHEADER, headerLines.get());
  }

  void SetPostBody(const std::string& body) {
    // The size goes first: COPYPOSTFIELDS copies that many bytes at once, and without a size it
    // would stop at the first zero byte.
    Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body.size()));
    Set(CURLOPT_COPYPOSTFIELDS, body.c_str());
  }

  void Finish(CURLcode result) {
    long status = 0;
    Curl().easy_getinfo(Handle(), CURLINFO_RESPONSE_CODE, &status);
    response.status = static_cast<int>(status);
    // A transfer error takes precedence over the status. A 404 that arrives whole keeps its status
    // and body and gets the error "HTTP status 404".
    if (result != CURLE_OK) {
      response.error = Curl().easy_strerror(result);
    } else if (status >= 400) {
      response.error = fmt::format("HTTP status {}", status);
    }
    done.Complete(std::move(response));
  }

  CURL* Handle() const { return easy.get(); }

  TaskSource<HttpResponse> done;

 private:
  void Set(CURLoption option, auto value) {
    if (const CURLcode result = Curl().easy_setopt(Handle(), option, value); result != CURLE_OK) {
      throw std::runtime_error(Curl().easy_strerror(result));
    }
  }

  void AddHeader(const std::string& name, const std::string& value) {
    // An empty header is written with a semicolon; with a colon it would be left out.
    const std::string line = value.empty() ? name + ';' : name + ": " + value;
    // A line break inside a name or value would start another header line in the request.
    if (line.find_first_of("\r\n") != std::string::npos) {
      throw std::invalid_argument("an HTTP header cannot hold a line break");
    }
    headerLines.reset(Curl().slist_append(headerLines.release(), line.c_str()));
  }

  HttpResponse response;
  // Declared before the handle and therefore destroyed after it, so the handle never outlives the
  // list it points to.
  std::unique_ptr<curl_slist, void (*)(curl_slist*)> headerLines{nullptr, Curl().slist_free_all};
  std::unique_ptr<CURL, void (*)(CURL*)> easy{Curl().easy_init(), Curl().easy_cleanup};
};

using Transfers = std::vector<std::unique_ptr<Transfer>>;

CURLM* Multi() {
  static CURLM* const multi = Curl().multi_init();
  return multi;
}

Task<HttpResponse> Start(std::unique_ptr<Transfer> transfer) {
  // Only an accepted transfer joins the list; a refused one is destroyed as the exception leaves.
  if (Curl().multi_add_handle(Multi(), transfer->Handle()) != CURLM_OK) {
    throw std::runtime_error("cannot start an HTTP request");
  }
  return Immortal<Transfers>().emplace_back(std::move(transfer))->done.GetTask();
}

void Finish(CURL* handle, CURLcode result) {
  Curl().multi_remove_handle(Multi(), handle);
  // Off the list first: whoever awaits it may start another request.
  Transfers& transfers = Immortal<Transfers>();
  const auto place = std::ranges::find(transfers, handle, &Transfer::Handle);
  // Held by a local from here on, so the transfer lives through its completion and is destroyed on
  // return.
  const std::unique_ptr<Transfer> transfer = std::move(*place);
  transfers.erase(place);
  transfer->Finish(result);
}

}  // namespace

Task<HttpResponse> Http::Get(const std::string& url, std::chrono::milliseconds timeout,
                             const HttpHeaders& headers) {
  return Start(std::make_unique<Transfer>(url, timeout, headers));
}

Task<HttpResponse> Http::Post(const std::string& url, const std::string& body,
                              std::chrono::milliseconds timeout, const HttpHeaders& headers) {
  auto transfer = std::make_unique<Transfer>(url, timeout, headers);
  transfer->SetPostBody(body);
  return Start(std::move(transfer));
}

void Http::Poll() {
  // Returning here leaves libcurl untouched, so polling alone does not load the library.
  if (IsIdle()) return;
  int count = 0;
  Curl().multi_perform(Multi(), &count);
  while (const CURLMsg* message = Curl().multi_info_read(Multi(), &count)) {
    // The result is copied into the argument before Finish removes the handle, since the message
    // does not outlast that removal.
    if (message->msg == CURLMSG_DONE) Finish(message->easy_handle, message->data.result);
  }
}

bool Http::IsIdle() { return Immortal<Transfers>().empty(); }
