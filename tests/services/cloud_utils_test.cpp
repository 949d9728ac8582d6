/*
 * Checks the lookup of the player's country and region, and the plain web requests beneath it,
 * against a server on this machine. Serve gives that server one fixed response and points the
 * lookup at it, and Finish waits for the request and takes the task's result. A good answer is
 * kept for later questions, and a failed one must leave no country in the preferences.
 */
#include "services/geo/cloud_utils.h"

#include "platform/device/preferences.h"
#include "services_test.h"
#include "support/loopback_server.h"

namespace {

class GeoLocation : public ServicesTest {
 protected:
  /// An empty response never comes.
  void Serve(std::string response) {
    // Replaces the server of an earlier call, so the address is set anew and the list of requests
    // starts empty.
    server.emplace([response](const std::string&) { return response; });
    oCloudUtils::geolocationUrl = server->Address();
  }

  template <class T>
  static T Finish(const Task<T>& task) {
    FinishHttpRequests();
    // Result throws what the task failed with, and the test of malformed answers relies on that.
    return task.Result();
  }

  std::optional<LoopbackServer> server;
};

constexpr auto virginia = R"({"country": "US", "region": "Virginia"})";

TEST_F(GeoLocation, OneLookupServesBothQuestionsForGood) {
  Serve(LoopbackServer::Response(200, virginia));
  EXPECT_EQ(Finish(oCloudUtils::GetCountry()), "US");
  // Neither this question nor the next waits for a request: the first answer brought both values,
  // and the server has seen one request in all.
  EXPECT_EQ(oCloudUtils::GetState().Result(), "Virginia");
  EXPECT_EQ(oCloudUtils::GetCountry().Result(), "US");
  EXPECT_THAT(server->Requests(), ElementsAre(StartsWith("GET /json ")));
}

TEST_F(GeoLocation, WithoutAnAnswerThePlaceIsUnknownAndNotStored) {
  oCloudUtils::geolocationUrl.clear();
  EXPECT_EQ(oCloudUtils::GetCountry().Result(), "Unknown");
  // The 429 comes with a perfectly good body, so it is the status that makes the place unknown.
  for (const std::string& response : {LoopbackServer::Response(429, virginia), std::string()}) {
    Serve(response);
    EXPECT_EQ(Finish(oCloudUtils::GetCountry()), "Unknown");
    EXPECT_THAT(server->Requests(), SizeIs(1));
    EXPECT_FALSE(Preferences::HasKey("country"));
  }
}

TEST_F(GeoLocation, AMalformedAnswerFailsTheTaskAndStoresNothing) {
  // One body is no JSON, one is no object and one lacks the region. The last does name a country,
  // which must not be stored on its own.
  for (const char* body : {"<html>", "[]", R"({"country": "US"})"}) {
    Serve(LoopbackServer::Response(200, body));
    EXPECT_THROW(Finish(oCloudUtils::GetCountry()), JsonError) << body;
    EXPECT_FALSE(Preferences::HasKey("country"));
  }
}

TEST_F(GeoLocation, RequestsAnswerWithARecordWhateverHappens) {
  Serve(LoopbackServer::Response(404, "gone"));
  // An empty Json goes out as the text null, which is the body that the server receives.
  const auto posted = Finish(oCloudUtils::PostRequest(server->Address(), "scores", Json(), 5));
  EXPECT_EQ(posted.responseCode, 404);
  EXPECT_EQ(posted.text, "gone");
  EXPECT_NE(posted.error, "");
  EXPECT_THAT(server->Requests(),
              ElementsAre(testing::AllOf(StartsWith("POST /scores "),
                                         HasSubstr("Content-Type: application/json"),
                                         testing::EndsWith("\r\n\r\nnull"))));

  // The line break makes the header invalid. The caller still gets a record and no exception, with
  // code 0, an error and no text at all rather than an empty one.
  const auto refused = Finish(oCloudUtils::GetRequest(server->Address(), 5, {{"Bad", "a\r\nb"}}));
  EXPECT_EQ(refused.responseCode, 0);
  EXPECT_EQ(refused.text, std::nullopt);
  EXPECT_NE(refused.error, "");
}

}  // namespace
