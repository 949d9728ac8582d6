/*
 * Wraps HTTP calls so that a failure comes back as a record with an error text, and uses them to
 * find the player's country and region. The answer is kept in the preferences, which the getters
 * read first, so a device that has it makes no further request. Failed lookups store nothing and
 * are tried again at the next call.
 */
#include "services/geo/cloud_utils.h"

#include <functional>

#include "foundation/build_settings.h"
#include "platform/core/log.h"
#include "platform/device/device.h"
#include "platform/device/preferences.h"

namespace {

using HTTPResponse = oCloudUtils::HTTPResponse;
using std::chrono::seconds;

constexpr int lookupTimeoutSec = 5;

/// `start` is called at once, and so may refer to its caller's locals.
Task<HTTPResponse> Send(std::function<Task<HttpResponse>()> start) {
  HTTPResponse record;
  try {
    const Task<HttpResponse> transfer = start();
    // Waits for the end without taking the outcome. `Result` below then throws for a failed
    // transfer, and the catch turns that into an error text with status 0.
    const Task<> ended = oCloudUtils::GetAwaiter(transfer);
    co_await ended;
    HttpResponse response = transfer.Result();
    record = {std::move(response.error), response.status, std::move(response.body)};
  } catch (...) {
    record.error = Log::MessageOf(std::current_exception());
  }
  co_return record;
}

}  // namespace

std::string oCloudUtils::geolocationUrl(BuildSettings::geolocationUrl);

Task<std::string> oCloudUtils::GetLocation(std::string key) {
  // One fetch stores both keys, so asking for the country and then the region costs one request.
  // After a fetch that stored nothing, the caller gets "Unknown".
  if (!Preferences::HasKey(key)) co_await FetchCountryAndRegion();
  co_return Preferences::GetString(key, "Unknown");
}

Task<> oCloudUtils::FetchCountryAndRegion() {
  if (geolocationUrl.empty()) co_return;
  const Task<HTTPResponse> request = GetRequest(geolocationUrl, "json", lookupTimeoutSec);
  const HTTPResponse response = co_await request;
  if (response.responseCode != 200 || !response.error.empty()) co_return;

  const Json reply = Json::Parse(*response.text);
  // Both values are read before either is stored. A reply without a region throws here and leaves
  // no country behind, so the next call fetches both again.
  const std::string& country = reply.At("country").AsString();
  const std::string& region = reply.At("region").AsString();
  Preferences::SetString("country", country);
  Preferences::SetString("region", region);
}

Task<HTTPResponse> oCloudUtils::GetRequest(const std::string& serverURI,
                                           const std::string& endpoint, int timeoutSec) {
  return GetRequest(serverURI + "/" + endpoint, timeoutSec);
}

Task<HTTPResponse> oCloudUtils::GetRequest(const std::string& uri, int timeoutSec,
                                           const HttpHeaders& headers) {
  return Send([&] { return Http::Get(uri, seconds(timeoutSec), headers); });
}

Task<HTTPResponse> oCloudUtils::PostRequest(const std::string& serverURI,
                                            const std::string& endpoint,
                                            const std::optional<std::string>& payload,
                                            int timeoutSec) {
  HttpHeaders headers;
  // Without a payload the body is an empty string, and no content type is claimed for it.
  if (payload) headers["Content-Type"] = "application/json";
  return Send([&] {
    return Http::Post(serverURI + "/" + endpoint, payload.value_or(""), seconds(timeoutSec),
                      headers);
  });
}

bool oCloudUtils::IsWifiOrDataOn() { return Device::IsNetworkReachable(); }

Task<> oCloudUtils::GetAwaiter(AnyTask asyncOp) {
  // `WhenAny` yields the index of the operation that ended, so a failure stays in `asyncOp` for
  // its owner to read.
  const Task<std::size_t> ended = WhenAny({asyncOp});
  co_await ended;
}
