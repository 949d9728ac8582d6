#pragma once

#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

/// An HTTP server on 127.0.0.1 that answers as the test tells it to.
class LoopbackServer {
 public:
  /// Gives the whole response to a whole request, or nothing to leave the client waiting.
  /// It runs on the server's thread.
  using Handler = std::function<std::string(const std::string& request)>;

  explicit LoopbackServer(Handler handler);
  LoopbackServer(const LoopbackServer&) = delete;
  ~LoopbackServer();

  /// `headers` are whole lines, each ending in "\r\n".
  static std::string Response(int status, std::string_view body, std::string_view headers = {});

  /// "http://127.0.0.1:PORT"
  const std::string& Address() const { return address; }
  std::vector<std::string> Requests() const;

 private:
  void Serve(const Handler& handler);

  int listener;
  std::string address;
  mutable std::mutex mutex;
  std::vector<std::string> requests;
  std::thread thread;
};

/// Polls until every request under way has ended.
void FinishHttpRequests();
