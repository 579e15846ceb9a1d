/*
 * Runs Web requests against small local servers and checks how they complete, fail, get cancelled
 * and are counted. Tests start a request with get, then alternate wait_for_news and poll as a
 * frame loop would, and read the outcome from the WebRequest they hold. Waiting loops carry a
 * ten-second deadline, so a stuck request fails a test instead of hanging it. The last test
 * destroys Web before its request to check the opposite order of lifetimes.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "platform/web/web.hpp"
#include "support/loopback_server.hpp"

namespace fl::test {
namespace {

using std::chrono::steady_clock;

struct WebTest : ::testing::Test {
  // Declared before web, so it is destroyed after it and the server outlives the client's
  // connections.
  LoopbackServer http;
  Web web;

  // Polls as the frames would until `request` is done; false after 10 s of waiting.
  bool finish(const WebRequest& request) {
    const auto give_up = steady_clock::now() + std::chrono::seconds(10);
    while (!request.done()) {
      if (steady_clock::now() > give_up) return false;
      web.wait_for_news(5);
      web.poll();
    }
    return true;
  }
};

TEST_F(WebTest, EveryFailureHasAnErrorTextAndNothingElseDoes) {
  RawServer reset(RawServer::Reply::reset);
  RawServer not_http(RawServer::Reply::not_http);
  const std::string refused = "http://127.0.0.1:" + std::to_string(refused_port()) + "/";
  struct Case {
    const char* what;
    std::string url;
    bool fails;
  };
  const std::vector<Case> cases = {
      {"200", http.url("/ok"), false},
      {"a redirect is an answer, not followed (its target is a 404)", http.url("/moved"), false},
      {"404", http.url("/missing"), true},
      {"500", http.url("/broken"), true},
      {"refused", refused, true},
      {"reset", reset.url(), true},
      {"an answer that is not HTTP", not_http.url(), true},
      {"not plain HTTP", "file:///etc/hostname", true},
      {"no address at all", "", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    WebRequest request = web.get(c.url);
    // Holds for the malformed addresses too: their failure is not visible straight after get, only
    // once polling has begun.
    EXPECT_FALSE(request.done());
    EXPECT_FALSE(request.error());  // nothing to tell while in flight
    ASSERT_TRUE(finish(request));
    EXPECT_EQ(request.error().has_value(), c.fails);
    if (request.error()) {
      EXPECT_FALSE(request.error()->empty());
    }
  }
  // All nine count as made, including the file address and the empty one.
  EXPECT_EQ(web.requests_made(), cases.size());
  EXPECT_EQ(web.in_flight(), 0U);
}

TEST_F(WebTest, AnUnansweredRequestWaitsWithoutLimitAndDestroyingItClosesItsConnection) {
  RawServer silent(RawServer::Reply::silent);
  // Optional, so that reset() can destroy the request in the middle of the test.
  std::optional<WebRequest> request = web.get(silent.url());
  const auto give_up = steady_clock::now() + std::chrono::seconds(10);
  while (silent.requests() == 0 && steady_clock::now() < give_up) {
    web.wait_for_news(5);
    web.poll();
  }
  ASSERT_EQ(silent.requests(), 1);
  // The server already has the request, so these extra rounds give one that ends wrongly time to
  // show it.
  for (int i = 0; i < 20; ++i) {
    web.wait_for_news(5);
    web.poll();
  }
  EXPECT_FALSE(request->done());
  EXPECT_EQ(web.in_flight(), 1U);
  EXPECT_FALSE(web.settled());

  request.reset();
  // The count drops at once, without a poll. The server notices the closed connection in its own
  // time, hence the loop below.
  EXPECT_EQ(web.in_flight(), 0U);
  EXPECT_TRUE(web.settled());
  while (silent.closed_by_client() == 0 && steady_clock::now() < give_up) {
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  EXPECT_EQ(silent.closed_by_client(), 1);
}

TEST_F(WebTest, CompletionsComeOnePerUpdateInTheOrderTheRequestsEnded) {
  // Started first, ends last.
  WebRequest slow = web.get(http.url("/slow/200/300"));
  std::vector<WebRequest> quick;
  for (int i = 0; i < 4; ++i) quick.push_back(web.get(http.url("/ok")));
  std::vector<int> order;  // -1 for the slow one
  const auto give_up = steady_clock::now() + std::chrono::seconds(10);
  std::vector<bool> seen(quick.size(), false);
  bool slow_seen = false;
  while (order.size() < quick.size() + 1 && steady_clock::now() < give_up) {
    web.wait_for_news(5);
    web.poll();
    // Counts what became done through this one poll; two quick answers arriving together must
    // still show up in separate polls.
    std::size_t now_done = 0;
    for (std::size_t i = 0; i < quick.size(); ++i) {
      if (quick[i].done() && !seen[i]) {
        seen[i] = true;
        order.push_back(static_cast<int>(i));
        ++now_done;
      }
    }
    if (slow.done() && !slow_seen) {
      slow_seen = true;
      order.push_back(-1);
      ++now_done;
    }
    EXPECT_LE(now_done, 1U);
    // Inside this loop the right side is always false: the poll that delivers the fifth completion
    // has now_done at 1, so settled() may not be true yet.
    EXPECT_EQ(web.settled(), order.size() == quick.size() + 1 && now_done == 0);
  }
  ASSERT_EQ(order.size(), quick.size() + 1);
  EXPECT_EQ(order.back(), -1);
}

TEST(WebPackage, ARequestThatOutlivesItsPackageEndsAsAFailure) {
  RawServer silent(RawServer::Reply::silent);
  // Declared outside the block so that it outlives web and can still be asked for its result.
  WebRequest request;
  {
    Web web;
    request = web.get(silent.url());
    web.poll();
  }
  EXPECT_TRUE(request.done());
  EXPECT_TRUE(request.error());
}

}  // namespace
}  // namespace fl::test
