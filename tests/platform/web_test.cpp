/*
 * Sends real requests to a server on the loopback interface that the test itself plays. Send
 * returns while the call is still open, Answer then replies and hands back the request it got, and
 * Await waits for the call to finish. Answers must therefore follow Send in the order in which the
 * client asks.
 */
#include "machine_test.h"
#include "support/loopback_server.h"

namespace pelora {
namespace {

class WebTest : public MachineTest, protected LoopbackServer {
 protected:
  static WebReply Await(const WebCallPtr& call) {
    // Throws when the wait runs out, so a call that never ends cannot pass for one that failed.
    return Eventually([&] { return call->IsDone(); }) ? call->Reply() : throw std::runtime_error("no reply");
  }

  std::shared_ptr<Web> web = MakeWeb();
};

TEST_F(WebTest, GetsThroughARedirectAndPosts) {
  const WebCallPtr get = web->Send({.url = url + "/old"});
  EXPECT_TRUE(Answer("302 Found\r\nLocation: /new").starts_with("GET /old "));
  EXPECT_TRUE(Answer("200 OK", "hello").starts_with("GET /new "));
  EXPECT_TRUE(Await(get).Succeeded());
  EXPECT_EQ(get->Reply().body, "hello");

  const WebCallPtr post = web->Send({.url = url, .body = "{\"a\": 1}"});
  const std::string request = Answer("204 No Content", "", "1}");
  EXPECT_TRUE(request.starts_with("POST / "));
  EXPECT_NE(request.find("Content-Type: application/json"), request.npos);
  EXPECT_EQ(Await(post).status, 204);
}

TEST_F(WebTest, BadAnswersFail) {
  // The file exists, so a missing file cannot be why the calls for it fail.
  WriteFile(folder / "secret", "secret");
  const std::string secret = "file://" + (folder / "secret").string();
  // The second body is 101 bytes, one over the limit below. The third promises 50 and brings 9.
  const std::pair<std::string, std::string> answers[] = {
      {"404 Not Found", ""},
      {"200 OK", std::string(101, 'x')},
      {"200 OK\r\nContent-Length: 50", "cut short"},
      {"302 Found\r\nLocation: " + secret, ""},
  };
  for (const auto& [head, body] : answers) {
    const WebCallPtr call = web->Send({.url = url, .maxReplyBytes = 100});
    Answer(head, body);
    EXPECT_FALSE(Await(call).Succeeded()) << head;
    EXPECT_EQ(call->Reply().body, "") << head;
  }
  for (const std::string& address : {secret, std::string()}) {
    const WebReply reply = Await(web->Send({.url = address}));
    EXPECT_TRUE(!reply.Succeeded() && reply.body.empty()) << address;
  }
}

TEST_F(WebTest, ASilentServerHoldsUpNeitherOtherRequestsNorTheEnd) {
  const WebCallPtr patient = web->Send({.url = url, .timeoutSeconds = 3600});
  EXPECT_FALSE(Await(web->Send({.url = url, .timeoutSeconds = 0.05f})).Succeeded());
  EXPECT_FALSE(patient->IsDone());
  // The test still holds the call, which must end as failed although its hour is not up.
  web.reset();
  EXPECT_TRUE(patient->IsDone() && !patient->Reply().Succeeded());
}

}  // namespace
}  // namespace pelora
