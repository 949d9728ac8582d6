#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/codec/json.h"
#include "platform/device/http.h"

/// Requests that answer with a record instead of failing, and the lookup of where the player is.
class oCloudUtils {
 public:
  struct HTTPResponse {
    std::string error;              ///< empty when the transfer succeeded
    std::int64_t responseCode = 0;  ///< 0 when no response arrived
    std::optional<std::string> text;
  };

  /// The base address of the geo-location service. While it is empty, nothing is looked up.
  static std::string geolocationUrl;

  /// A country code such as "US", or "Unknown". The first answer is kept for good.
  static Task<std::string> GetCountry() { return GetLocation("country"); }
  /// A region's name such as "California", likewise.
  static Task<std::string> GetState() { return GetLocation("region"); }
  /// Fails with `JsonError` for a malformed answer; any other mishap only stores nothing.
  static Task<> FetchCountryAndRegion();

  static Task<HTTPResponse> GetRequest(const std::string& serverURI, const std::string& endpoint,
                                       int timeoutSec);
  static Task<HTTPResponse> GetRequest(const std::string& uri, int timeoutSec,
                                       const HttpHeaders& headers = {});
  /// The payload, if there is one, goes as JSON text.
  static Task<HTTPResponse> PostRequest(const std::string& serverURI, const std::string& endpoint,
                                        const std::optional<std::string>& payload, int timeoutSec);
  static Task<HTTPResponse> PostRequest(const std::string& serverURI, const std::string& endpoint,
                                        const std::same_as<Json> auto& data, int timeoutSec) {
    return PostRequest(serverURI, endpoint, data.Dump(), timeoutSec);
  }

  static bool IsWifiOrDataOn();
  /// Completes when the operation has ended, however that was.
  static Task<> GetAwaiter(AnyTask asyncOp);

 private:
  static Task<std::string> GetLocation(std::string key);
};
