/*
 * Checks how a country lookup decides whether the player is asked for consent and whether AdMob
 * may start. LoopbackServer gives the lookup a fixed answer, StartAgainst points the settings at
 * it and starts the networks, and the tests then look at the form, at AdMob and at the stored
 * preferences. The server is made first because its address depends on the port it was given.
 */
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <thread>

#include "monetization/ad_network_admob.h"
#include "monetization/ads_test.h"

namespace Tillory::Quornfield {
namespace {

// Answers every request on a free loopback port. With status 0 it takes the request and says nothing.
class LoopbackServer {
 public:
  LoopbackServer(int status, const std::string& body) {
    setenv("no_proxy", "127.0.0.1", 1);
    socklen_t size = sizeof address;
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    EXPECT_EQ(bind(listener, generic, size), 0);
    listen(listener, 1);
    // The port was left at 0, so bind picked a free one. This writes it into the address member,
    // where Url reads it.
    getsockname(listener, generic, &size);
    const std::string reply = fmt::format("HTTP/1.1 {} -\r\nContent-Length: {}\r\n\r\n{}", status, body.size(), body);
    thread = std::thread(&LoopbackServer::Serve, this, status == 0 ? "" : reply);
  }
  ~LoopbackServer() {
    // The shutdown makes the blocked accept fail, which ends the loop in Serve. Without it the
    // join would wait forever.
    shutdown(listener, SHUT_RDWR);
    thread.join();
    close(listener);
  }

  std::string Url() const { return fmt::format("http://127.0.0.1:{}/country", ntohs(address.sin_port)); }

  std::atomic<int> requests = 0;

 private:
  void Serve(const std::string& reply) {
    for (int client; (client = accept(listener, nullptr, nullptr)) >= 0; close(client)) {
      ++requests;
      char request[1024];
      // MSG_NOSIGNAL keeps a client that has already gone from ending the test process with
      // SIGPIPE. For status 0 the reply is empty and the client is left waiting until it gives up.
      if (read(client, request, sizeof request) > 0) send(client, reply.data(), reply.size(), MSG_NOSIGNAL);
      while (read(client, request, sizeof request) > 0) continue;
    }
  }

  int listener = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
  std::thread thread;
};

class ConsentTest : public AdsTest {
 protected:
  void StartAgainst(const LoopbackServer& server) {
    Setting().showConsentMsg = true;
    Setting().apiUrl = server.Url();
    StartNetworks();
  }
};

enum class Outcome { Asked, NotAsked, StaysOff };

struct Lookup {
  const char* name;
  int status;
  std::string body;
  Outcome outcome;
};

class CountryLookup : public ConsentTest, public testing::WithParamInterface<Lookup> {};

TEST_P(CountryLookup, DecidesWhetherThePlayerIsAsked) {
  const Lookup& lookup = GetParam();
  const LoopbackServer server(lookup.status, lookup.body);
  // The silent server ends only with the timeout, so it is cut to fit well inside the 2.5 seconds
  // of StartNetworks.
  if (lookup.status == 0) Setting().lookupTimeoutSeconds = 0.3f;
  StartAgainst(server);

  ASSERT_EQ(driver.CanTap("ConsentContinue"), lookup.outcome == Outcome::Asked);
  if (lookup.outcome == Outcome::Asked) {
    EXPECT_FALSE(Ads().admob->isInitialized);
    Play("text-fits\n tap ConsentContinue\n wait 1");
  }
  EXPECT_EQ(Ads().admob->isInitialized, lookup.outcome != Outcome::StaysOff);
  EXPECT_EQ(Preferences::HasKey("AlwaysInitializeAdmob"), lookup.outcome != Outcome::StaysOff);
  EXPECT_EQ(Preferences::HasKey("IsNotEuorup"), lookup.outcome == Outcome::NotAsked);
  // Even while AdMob stays off, the other network has to serve ads.
  EXPECT_TRUE(Ads().RewardedAdAvailable());
}

// Line ends are ignored but case counts: de is a valid answer that is not on the list.
INSTANTIATE_TEST_SUITE_P(Consent, CountryLookup,
                         testing::Values(Lookup{"Listed", 200, "DE\n", Outcome::Asked},
                                         Lookup{"ListedInLowerCase", 200, "de\r\n", Outcome::NotAsked},
                                         Lookup{"Unlisted", 200, "US", Outcome::NotAsked},
                                         Lookup{"SignInPage", 200, "<html>Wi-Fi</html>", Outcome::StaysOff},
                                         Lookup{"Empty", 200, "", Outcome::StaysOff},
                                         Lookup{"ServerError", 500, "US", Outcome::StaysOff},
                                         Lookup{"NoAnswer", 0, "", Outcome::StaysOff}),
                         [](const auto& row) { return row.param.name; });

TEST_F(ConsentTest, AFailedFormIsTriedAgainAtTheNextLaunchAndAnAnsweredOneNever) {
  const LoopbackServer server(200, "FR");
  for (const ServiceFault fault :
       {ServiceFault::ConsentUpdate, ServiceFault::ConsentFormLoad, ServiceFault::ConsentFormShow}) {
    StandIns().failing = {fault};
    StartAgainst(server);
    EXPECT_FALSE(Ads().admob->isInitialized);
    driver.Restart();
  }
  EXPECT_THAT(log.TakeErrors(), testing::ElementsAre("ConsentFormShow failed"));

  StartAgainst(server);
  Play("tap ConsentContinue\n restart");
  StartAgainst(server);
  EXPECT_TRUE(Ads().admob->isInitialized);
  // Three launches with a failed form and the first good one make 3 + 1 = 4 requests. The launch
  // after the answer makes none.
  EXPECT_EQ(server.requests, 4);
}

}  // namespace
}  // namespace Tillory::Quornfield
