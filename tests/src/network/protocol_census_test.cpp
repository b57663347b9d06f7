// The protocol catalogue against its checked-in census (tests/src/network/protocol_census.txt),
// and the rules every class of the census keeps: made by its own name, requests with distinct
// endpoints, each request answered by a response class, and a round trip through its
// declaration on both reply paths.
//
// A change to the catalogue fails the first test with the lines that differ. Review them, then
// write the new census with
//   QM_UPDATE_CENSUS=1 build/debug/test_src --gtest_filter='ProtocolCensus.*'
// and commit it with the change.

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "build_paths.h"
#include "group_b_checks.h"
#include "protocol_census.h"
#include "../round_trip_check.h"
#include "runtime/base/file_io.h"
#include "runtime/base/members.h"

namespace {

const std::string kCensusFile = std::string(QM_SOURCE_DIR) + "/tests/src/network/protocol_census.txt";

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// The lines only one side has, marked "-" (checked in) and "+" (generated), in file order.
std::string Difference(const std::string& want, const std::string& got) {
  const std::vector<std::string> a = Lines(want), b = Lines(got);
  const std::multiset<std::string> inA(a.begin(), a.end()), inB(b.begin(), b.end());
  std::string out;
  int shown = 0;
  for (const std::string& l : a)
    if (!inB.count(l) && shown++ < 60) out += "- " + l + "\n";
  for (const std::string& l : b)
    if (!inA.count(l) && shown++ < 120) out += "+ " + l + "\n";
  if (out.empty()) out = "(the same lines in another order)\n";
  return out;
}

TEST(ProtocolCensus, TheCatalogueMatchesTheCheckedInCensus) {
  const std::string generated = protocol_census::Text();
  if (std::getenv("QM_UPDATE_CENSUS") != nullptr) {
    rt::FileError error = rt::WriteAllText(kCensusFile, generated);
    ASSERT_FALSE(error) << kCensusFile << ": " << error.message;
  }
  std::optional<std::string> stored = rt::ReadAllText(kCensusFile);
  ASSERT_TRUE(stored) << kCensusFile << " is missing";
  EXPECT_TRUE(*stored == generated)
      << "the catalogue differs from " << kCensusFile << ":\n"
      << Difference(*stored, generated)
      << "regenerate with QM_UPDATE_CENSUS=1 test_src --gtest_filter='ProtocolCensus.*'";
}

// Template records (a delta of a keyed record) are described per use and have no name to be
// made by.
bool IsTemplateRecord(const protocol_census::CensusClass& c) {
  return c.kind == "record" && c.name.find('<') != std::string::npos;
}

TEST(ProtocolCensus, EveryClassIsMadeByItsOwnName) {
  for (const protocol_census::CensusClass& c : protocol_census::Classes()) {
    if (IsTemplateRecord(c)) {
      EXPECT_EQ(rt::FindType(c.name), nullptr) << c.name;
      continue;
    }
    const rt::TypeInfo* type = rt::FindType(c.name);
    ASSERT_NE(type, nullptr) << c.name << " is not registered";
    EXPECT_EQ(type->Name(), c.name);
    rt::Boxed made = rt::CreateInstance(c.name);
    EXPECT_TRUE(made && made.type == type) << c.name;
  }
}

// No two requests share an endpoint; only three have none; every request is answered by the
// response of its name, but for the few whose response is named otherwise.
TEST(ProtocolCensus, EndpointsAreDistinctAndEveryRequestHasItsResponse) {
  const std::map<std::string, std::string> otherwiseAnswered = {
      {"UnblockedReq", "UnBlockedRes"},
      {"CheckInGamePopupPromotionReq", "CheckInGamePoupPromotionRes"},
      {"CompleteQuestRewardextraReq", "CompleteQuestRewardExtraRes"},
      {"SetPresentAllowTypeReq", "Res_Orvik"},
      {"DiscardGuestBookReq", "Res_Orvik"},
      {"ReportGuestBookReq", "Res_Orvik"},
      {"DiscardCommentReq", "Res_Orvik"},
  };
  std::map<std::string, std::string> owner;
  std::set<std::string> withoutUrl, responses, answered, unanswered;
  std::vector<std::string> requests;
  for (const protocol_census::CensusClass& c : protocol_census::Classes()) {
    if (c.kind == "response" && c.name != "Res_Orvik") responses.insert(c.name);
    if (c.kind != "request" || c.name == "Req_Orvik") continue;
    requests.push_back(c.name);
    if (c.url.empty()) {
      withoutUrl.insert(c.name);
      continue;
    }
    auto [it, fresh] = owner.emplace(c.url, c.name);
    EXPECT_TRUE(fresh) << c.url << " is the endpoint of " << it->second << " and " << c.name;
  }
  EXPECT_EQ(withoutUrl,
            (std::set<std::string>{"ChangeFieldReq", "CompleteTutorialReq", "RewardTutorialReq"}));
  for (const std::string& request : requests) {
    auto it = otherwiseAnswered.find(request);
    const std::string response =
        it != otherwiseAnswered.end() ? it->second : request.substr(0, request.size() - 3) + "Res";
    if (response == "Res_Orvik") continue;
    if (responses.count(response)) {
      EXPECT_TRUE(answered.insert(response).second) << response << " answers two requests";
    } else {
      unanswered.insert(request);
    }
  }
  // Every response but one is named by its request; that one answers the live comment discard.
  std::set<std::string> notNamed;
  for (const std::string& r : responses)
    if (!answered.count(r)) notNamed.insert(r);
  EXPECT_EQ(notNamed, std::set<std::string>{"DiscardCommentRes"});
  EXPECT_EQ(unanswered, std::set<std::string>{}) << "requests without their response";
}

// Each class, filled through its description, is written, read back on both reply paths and
// written again to the same text, and made by its name it reads back from its JSON text and its
// body dictionary.
TEST(ProtocolCensus, EveryClassRoundTripsThroughItsDeclaration) {
  for (const protocol_census::CensusClass& c : protocol_census::Classes()) {
    if (IsTemplateRecord(c)) continue;
    ExpectRoundTrip(c.name.c_str());
    EXPECT_TRUE(group_b::RoundTripsByName(c.name));
  }
}

}  // namespace
