/*
 * Runs the HTTP client against a small server on the loopback interface, and once against a TLS
 * server started from the openssl tool. Answer picks the reply from the requested path, and Await
 * drives the request to its end before reading the response. Transport failures are expected in
 * the response's error text rather than as exceptions, with status 0 when no answer arrived. The
 * last test instead runs frames by hand, to show coroutines resuming and starting further
 * requests.
 */
#include "platform/device/http.h"

#include <fmt/format.h>

#include "support/engine_test.h"
#include "support/loopback_server.h"

namespace {

using namespace std::chrono_literals;
using namespace testing;

// The path must start right after the first space: in "GET /moved HTTP/1.1" that space is at 3, so
// "/moved" has to be found at 4. This compares a prefix, so a longer path with the same start
// matches too.
std::string Answer(const std::string& request) {
  const auto asks = [&](const char* path) { return request.find(path) == request.find(' ') + 1; };
  if (asks("/silent")) return {};
  if (asks("/missing")) return LoopbackServer::Response(404, "gone");
  if (asks("/moved")) return LoopbackServer::Response(302, "", "Location: /here\r\n");
  if (asks("/local")) return LoopbackServer::Response(302, "", "Location: file:///etc/passwd\r\n");
  // 17 << 20 is 17 MiB, a body that the client is expected to refuse with an error.
  if (asks("/huge")) return LoopbackServer::Response(200, std::string(17 << 20, 'x'));
  return LoopbackServer::Response(200, "hello");
}

class HttpTest : public EngineTest {
 protected:
  // The requests must be finished first, since the result is read straight afterwards.
  static HttpResponse Await(const Task<HttpResponse>& task) {
    FinishHttpRequests();
    return task.Result();
  }
  HttpResponse Get(const std::string& path) {
    return Await(Http::Get(server.Address() + path, 60s));
  }

  LoopbackServer server{Answer};
};

TEST_F(HttpTest, SendsHeadersAndBodyAndFollowsRedirects) {
  // The explicit length keeps the zero byte; built from the literal alone, the string would end
  // after "a".
  const std::string body("a\0b", 3);
  const HttpHeaders headers{{"Content-Type", "application/json"}, {"X-Empty", ""}};
  EXPECT_THAT(Await(Http::Post(server.Address(), body, 60s, headers)), FieldsAre(200, "hello", ""));
  // A header with an empty value must still be sent, and the body must follow the blank line byte
  // for byte.
  EXPECT_THAT(server.Requests().at(0),
              AllOf(StartsWith("POST / "), HasSubstr("Content-Type: application/json\r\n"),
                    HasSubstr("X-Empty:\r\n"), EndsWith("\r\n\r\n" + body)));

  EXPECT_THAT(Get("/moved"), FieldsAre(200, "hello", ""));
  EXPECT_THAT(server.Requests().back(), StartsWith("GET /here "));
}

TEST_F(HttpTest, FailuresComeBackInTheResponse) {
  EXPECT_THAT(Get("/missing"), FieldsAre(404, "gone", HasSubstr("404")));
  EXPECT_NE(Get("/huge").error, "");
  EXPECT_THAT(Await(Http::Get(server.Address() + "/silent", 30ms)),
              FieldsAre(0, "", HasSubstr("Timeout")));

  // The temporary server is gone by the end of this statement, so the address leads to a port
  // where it no longer listens.
  const std::string closed = LoopbackServer(Answer).Address();
  EXPECT_THAT(Await(Http::Get(closed, 60s)), FieldsAre(0, "", Not("")));
}

TEST_F(HttpTest, ReadsNoLocalFilesAndSmugglesNoHeaders) {
  EXPECT_THAT(Await(Http::Get("file:///etc/passwd", 60s)), FieldsAre(0, "", Not("")));
  // The redirect to a file is not followed: the 302 itself comes back, together with an error.
  EXPECT_THAT(Get("/local"), FieldsAre(302, "", Not("")));
  // A line break in a value would start a header of its own, so the call throws at once instead of
  // reporting through the response.
  EXPECT_THROW(Http::Get(server.Address(), 60s, {{"A", "b\r\nC: d"}}), std::invalid_argument);
}

TEST_F(HttpTest, RefusesACertificateThatNobodyVouchesFor) {
  const std::string command = fmt::format(
      "cd '{}' && openssl req -x509 -newkey ed25519 -nodes -keyout server.pem -out server.pem "
      "-subj /CN=127.0.0.1 -addext subjectAltName=IP:127.0.0.1 2>&1 && "
      "timeout 60 openssl s_server -www -naccept 1 -accept 127.0.0.1:0 2>&1",
      folder.Path().string());
  const std::unique_ptr<FILE, int (*)(FILE*)> output(popen(command.c_str(), "r"), pclose);
  int port = 0;
  // The port is tested before the next read, as another fgets could block once the server is
  // waiting for its connection.
  for (char line[200]; !port && std::fgets(line, sizeof line, output.get());) {
    std::sscanf(line, "ACCEPT 127.0.0.1:%d", &port);
  }
  ASSERT_NE(port, 0);
  EXPECT_THAT(Await(Http::Get(fmt::format("https://127.0.0.1:{}", port), 60s)),
              FieldsAre(0, "", HasSubstr("certificate")));
}

// The address is taken by value so that it lives in the coroutine's frame; a reference could
// dangle after the first co_await.
Task<std::string> GetTwice(std::string address) {
  const Task<HttpResponse> first = Http::Get(address, 60s);
  co_await first;
  const Task<HttpResponse> second = Http::Get(address + "/missing", 60s);
  co_await second;
  co_return first.Result().body + ' ' + second.Result().body;
}

TEST_F(HttpTest, FramesCompleteRequestsWhichMayStartOthers) {
  // Both coroutines start before a frame runs, so their requests overlap and each must get its own
  // answers.
  const Task<std::string> one = GetTwice(server.Address());
  const Task<std::string> other = GetTwice(server.Address());
  while (!Http::IsIdle()) RunFrames();
  EXPECT_EQ(one.Result(), "hello gone");
  EXPECT_EQ(other.Result(), "hello gone");
}

}  // namespace
