/*
 * Serves HTTP on the loopback for tests of the client. The constructor opens the socket and starts
 * a thread, which takes one connection at a time, reads a whole request, records it and sends what
 * the handler returns. The test's thread reads the recorded requests under the mutex, and the
 * destructor ends the loop and joins the thread.
 */
#include "support/loopback_server.h"

#include <fmt/format.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdlib>
#include <system_error>

#include "platform/device/http.h"

namespace {

bool IsWhole(const std::string& request) {
  constexpr std::string_view lengthHeader = "Content-Length: ";
  const size_t headEnd = request.find("\r\n\r\n");
  if (headEnd == std::string::npos) return false;
  const size_t length = request.find(lengthHeader);
  if (length == std::string::npos) return true;
  // The 4 is the blank line's "\r\n\r\n". With a head of 100 bytes and a length of 20, the request
  // is whole at 124.
  return request.size() >= headEnd + 4 + std::stoul(request.substr(length + lengthHeader.size()));
}

bool ReadMore(int client, std::string& request) {
  char chunk[4096];
  const ssize_t count = read(client, chunk, sizeof chunk);
  if (count > 0) request.append(chunk, count);
  // False at the end of the stream or on an error, which ends the reading with whatever has
  // arrived.
  return count > 0;
}

}  // namespace

LoopbackServer::LoopbackServer(Handler handler)
    : listener(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
  // Keeps a proxy set in the environment from taking these requests.
  setenv("no_proxy", "127.0.0.1", true);
  // The port is left at 0, so the system picks a free one; getsockname then writes it back into
  // `place`.
  sockaddr_in place{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
  auto* generic = reinterpret_cast<sockaddr*>(&place);
  socklen_t size = sizeof place;
  if (bind(listener, generic, size) || listen(listener, 8) ||
      getsockname(listener, generic, &size)) {
    throw std::system_error(errno, std::generic_category(), "cannot listen on the loopback");
  }
  address = fmt::format("http://127.0.0.1:{}", ntohs(place.sin_port));
  // Started last, when the socket is listening and the address is known.
  thread = std::thread(&LoopbackServer::Serve, this, std::move(handler));
}

LoopbackServer::~LoopbackServer() {
  // Wakes the thread out of accept, which then fails and ends its loop. The socket is closed only
  // after the join, while nobody uses its number.
  shutdown(listener, SHUT_RDWR);
  thread.join();
  close(listener);
}

std::string LoopbackServer::Response(int status, std::string_view body, std::string_view headers) {
  return fmt::format("HTTP/1.1 {} Status\r\nConnection: close\r\nContent-Length: {}\r\n{}\r\n{}",
                     status, body.size(), headers, body);
}

std::vector<std::string> LoopbackServer::Requests() const {
  const std::lock_guard lock(mutex);
  return requests;
}

void LoopbackServer::Serve(const Handler& handler) {
  std::vector<int> leftWaiting;
  for (int client; (client = accept(listener, nullptr, nullptr)) >= 0;) {
    std::string request;
    while (!IsWhole(request) && ReadMore(client, request)) continue;
    {
      const std::lock_guard lock(mutex);
      // Recorded before the handler runs, so a request left without an answer is listed too.
      requests.push_back(request);
    }
    const std::string response = handler(request);
    if (response.empty()) {
      // Kept open, since closing it would tell the client that the answer is over.
      leftWaiting.push_back(client);
    } else {
      // Without the flag, a client that has already gone would end the test program with SIGPIPE.
      send(client, response.data(), response.size(), MSG_NOSIGNAL);
      close(client);
    }
  }
  for (const int client : leftWaiting) close(client);
}

void FinishHttpRequests() {
  for (Http::Poll(); !Http::IsIdle(); Http::Poll()) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
}
