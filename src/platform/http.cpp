/*
 * Makes one blocking GET with a curl handle of its own and gathers the answer in a string through
 * Append, so simultaneous calls share only curl's one-time set-up.
 */
#include "platform/http.h"

#include <curl/curl.h>

#include <memory>

namespace Tillory {
namespace {

constexpr size_t kLargestBody = 64 * 1024;
constexpr long kMostRedirects = 3;
constexpr long kHttpOk = 200;

// Taking fewer bytes than were offered makes curl give up.
size_t Append(char* bytes, size_t /*size*/, size_t count, void* target) {
  auto& body = *static_cast<std::string*>(target);
  // With 65,000 bytes held, a piece of 600 would make 65,600, over the limit of 65,536. The
  // transfer then fails, so the caller gets nothing rather than a cut-off text.
  if (body.size() + count > kLargestBody) return 0;
  body.append(bytes, count);
  return count;
}

}  // namespace

std::optional<std::string> HttpGetText(const std::string& url, std::chrono::milliseconds timeout) {
  // Runs once, at the first call. If it fails, that result is kept, and every later call returns
  // nothing.
  static const bool ready = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
  const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> request(ready ? curl_easy_init() : nullptr,
                                                                    curl_easy_cleanup);
  if (!request) return std::nullopt;

  std::string body;
  CURL* curl = request.get();
  curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
  curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(curl, CURLOPT_MAXREDIRS, kMostRedirects);
  // To curl, 0 means no limit.
  curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, std::max(1L, static_cast<long>(timeout.count())));
  // Keeps curl's time-outs from using signals, which do not mix with calls from pool threads.
  curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, Append);
  curl_easy_setopt(curl, CURLOPT_WRITEDATA, &body);
  if (curl_easy_perform(curl) != CURLE_OK) return std::nullopt;

  long status = 0;
  curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
  // To curl, a 404 page is a transfer that went well, so the status needs its own check.
  if (status != kHttpOk) return std::nullopt;
  return body;
}

}  // namespace Tillory
