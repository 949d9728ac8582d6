#pragma once

#include <chrono>
#include <map>
#include <string>

#include "platform/core/task.h"

using HttpHeaders = std::map<std::string, std::string>;

struct HttpResponse {
  int status = 0;  ///< 0 when no response arrived
  std::string body;
  std::string error;  ///< empty on success; also set for a status of 400 or more
};

/// Requests to http and https addresses, with certificates checked. A failed transfer completes
/// its task with an `error`; only a request that cannot be made at all (a header with a line break
/// in it, no HTTP library) throws, at once. A time-out is in real time, and zero means none.
namespace Http {

Task<HttpResponse> Get(const std::string& url, std::chrono::milliseconds timeout,
                       const HttpHeaders& headers = {});

Task<HttpResponse> Post(const std::string& url, const std::string& body,
                        std::chrono::milliseconds timeout, const HttpHeaders& headers = {});

/// Moves the transfers on and completes the finished ones. The engine calls it every frame.
void Poll();

/// Whether no request is under way.
bool IsIdle();

}  // namespace Http
