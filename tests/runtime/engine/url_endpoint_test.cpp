/*
 * Checks how an address is split into server and target, and which addresses the transport policy
 * lets through. The first test runs a table through ParseUrlEndpoint. The second sets
 * TransportPolicy by static calls, asks it about a table of addresses with plain transport off and
 * then on, and puts the settings back before it ends.
 */
#include <gtest/gtest.h>

#include "runtime/engine/url_endpoint.h"

namespace {

// What every check and every connect reads as the server of an address. Anything two readers
// could take apart differently (a user part, an escape, a backslash, brackets around a name)
// names no server at all.
TEST(UrlEndpointTest, OneReadingOfTheServerPartAndTheTarget) {
  struct Case {
    const char* url;
    const char* endpoint;  // "" : refused
    const char* target;
  };
  const Case cases[] = {
      {"wss://Game.Example:23071/session?x=1#f", "wss://game.example:23071", "/session?x=1"},
      {"ws://127.0.0.1:9", "ws://127.0.0.1:9", "/"},
      {"https://a.example?q", "https://a.example:443", "/?q"},
      {"http://a_b.example/", "http://a_b.example:80", "/"},
      {"ws://[::1]:7/s", "ws://[::1]:7", "/s"},
      {"ws://[2001:db8::1]/s", "ws://[2001:db8::1]:80", "/s"},
      {"https://x.example/p@q", "https://x.example:443", "/p@q"},
      {"wss://[other.example]@allowed.example/session", "", ""},
      {"ws://[x]@127.0.0.1/", "", ""},
      {"ws://user@127.0.0.1/", "", ""},
      {"ws://user:pw@127.0.0.1/", "", ""},
      {"ws://[127.0.0.1]:9/s", "", ""},
      {"ws://[localhost]/s", "", ""},
      {"ws://[::1]x/s", "", ""},
      {"ws://[::1/s", "", ""},
      {"ws://[]/s", "", ""},
      {"https://allowed.example\\\\@other.example/x.png", "", ""},
      {"https://allowed.example%2f@other.example/", "", ""},
      {"https://a.example:/x", "", ""},
      {"https://a.example:0/x", "", ""},
      {"https://a.example:65536/x", "", ""},
      {"https://a.example:12a/x", "", ""},
      {"https://a.exa mple/x", "", ""},
      {"https://a.example/x y", "", ""},
      {"https:///x", "", ""},
      {"1ws://a.example/", "", ""},
      {"no-scheme", "", ""},
  };
  for (const Case& c : cases) {
    std::string error;
    std::optional<rt::UrlEndpoint> endpoint = rt::ParseUrlEndpoint(c.url, &error);
    // A refusal is turned into "" here to match the table; the target column of a refused row is
    // never compared.
    EXPECT_EQ(endpoint ? endpoint->ToString() : "", c.endpoint) << c.url;
    if (endpoint) {
      EXPECT_EQ(endpoint->target, c.target) << c.url;
    } else {
      EXPECT_FALSE(error.empty()) << c.url;
    }
  }
  std::string error;
  EXPECT_FALSE(rt::ParseUrlEndpoint("ws://user@127.0.0.1/", &error));
  EXPECT_EQ(error, "user info in the address");
}

TEST(UrlEndpointTest, PlainTransportReachesOnlyLoopbackOrNamedHostsWhileAllowed) {
  struct Case {
    const char* url;
    bool allowedWhileOff;
    bool allowedWhileOn;
  };
  const Case cases[] = {
      {"https://a.example/", true, true},    {"wss://a.example/s", true, true},
      {"http://127.0.0.1:8/", false, true},  {"ws://localhost:8/s", false, true},
      {"http://[::1]:8/", false, true},      {"http://dev.example/", false, true},
      {"http://a.example/", false, false},   {"ws://10.0.0.1/s", false, false},
      {"http://127.0.0.1@a.example/", false, false},
      {"https://a.example@b.example/", false, false},
      {"ftp://a.example/", false, false},
  };
  // Given in mixed case while the table asks for dev.example, so the match must ignore case. The
  // list is set before the pass with plain off, which shows that being listed is not enough alone.
  rt::TransportPolicy::SetPlainHosts({"Dev.Example"});
  for (bool on : {false, true}) {
    rt::TransportPolicy::SetAllowPlain(on);
    for (const Case& c : cases) {
      // An empty reason means the address is allowed.
      EXPECT_EQ(rt::TransportPolicy::RefusalReason(c.url).empty(),
                on ? c.allowedWhileOn : c.allowedWhileOff)
          << c.url << (on ? " (plain allowed)" : "");
    }
  }
  rt::TransportPolicy::SetAllowPlain(false);
  rt::TransportPolicy::SetPlainHosts({});
  for (const char* host : {"127.0.0.1", "127.1.2.3", "localhost", "::1", "LOCALHOST"})
    EXPECT_TRUE(rt::IsLoopbackHost(host)) << host;
  // Near misses: three or five parts, a part above 255, and localhost as a mere prefix.
  for (const char* host : {"128.0.0.1", "127.0.0", "127.0.0.1.5", "127.0.0.256", "localhost.evil", ""})
    EXPECT_FALSE(rt::IsLoopbackHost(host)) << host;
}

}  // namespace
