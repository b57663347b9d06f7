// The loopback's kept profiles: a profile write's members of the right kinds are kept for that
// player alone, and a reply's "{nickname}" texts, also inside a JSON text, read the name whatever
// it holds.

#include <gtest/gtest.h>

#include <string>

#include "tools/loopback_platform_server/player_profiles.h"

using loopback::PlayerProfiles;
using Json = PlayerProfiles::Json;

// Feeds one player three writes, then checks what a scripted login looks like once filled, what
// another player gets, and that replies without a profile object come back unchanged.
TEST(PlayerProfilesTest, OnlyAWritesMembersOfTheirKindsAreKeptAndOnlyForThatPlayer) {
  PlayerProfiles profiles;
  // Of these five members only gender reaches the login below: titleId is a text, todayWords a
  // number and showBirthDay a number, and a nickname is not taken from this request.
  profiles.Remember("p", PlayerProfiles::kSetUri,
                    Json::parse(R"({"titleId": "7", "todayWords": 3, "gender": 2, "showBirthDay": 1, "nickname": "Zed"})"));
  // An empty name does not count as a rename: the name read back later is the login's Mira.
  profiles.Remember("p", PlayerProfiles::kRenameUri, Json::parse(R"({"nickname": ""})"));
  // A body that is an array is passed over whole, so titleId stays 0 and not 9.
  profiles.Remember("p", PlayerProfiles::kSetUri, Json::parse(R"([{"titleId": 9}])"));
  Json login = Json::parse(R"({"data": {"userInfo": {"profile": {"nickname": "Mira", "titleId": 0, "todayWord": "Hi"},
                                                     "guildMember": {"profile": {"nickname": "Mira"}}}}})");
  // Filling works both ways: the reply gains the kept gender, and the records learn the player's
  // name from it, which Nickname returns below.
  profiles.Fill("p", PlayerProfiles::kLoginUri, Json::object(), login);
  EXPECT_EQ(login["data"]["userInfo"]["profile"],
            Json::parse(R"({"nickname": "Mira", "titleId": 0, "todayWord": "Hi", "gender": 2})"))
      << "a write does not rename, and members of other kinds are left out";
  EXPECT_EQ(login["data"]["userInfo"]["guildMember"]["profile"]["nickname"], "Mira");
  EXPECT_EQ(profiles.Nickname("p"), std::optional<std::string>("Mira"));
  EXPECT_EQ(profiles.Nickname("q"), std::nullopt) << "no login named that player";
  Json other = Json::parse(R"({"data": {"profile": {"nickname": "Mira", "titleId": 0}}})");
  profiles.Fill("q", PlayerProfiles::kSetUri, Json::object(), other);
  EXPECT_EQ(other["data"]["profile"]["titleId"], 0);
  // No data object, data that is a number, and a profile that is a text: each must pass through
  // without an exception or a change.
  for (const char* shape : {R"([])", R"({"data": 3})", R"({"data": {"userInfo": {"profile": "Mira"}}})"}) {
    SCOPED_TRACE(shape);
    Json content = Json::parse(shape);
    profiles.Fill("p", PlayerProfiles::kLoginUri, Json::object(), content);
    EXPECT_EQ(content, Json::parse(shape));
  }
}

TEST(PlayerProfilesTest, TheNicknameTextsReadTheNameAsItStandsAlsoInsideAJsonText) {
  // The content member is JSON dumped into a text, so its quotes are already escaped once when the
  // whole reply is dumped. A name put there needs one more level of escaping than the plain
  // nickname member.
  const Json reply = {{"nickname", "{nickname}"},
                      {"content", Json{{"nickName", "{nickname}"}, {"level", 12}}.dump()},
                      {"plain", "{nickname}'s"},
                      {"list", {"{nickname}", "x"}}};
  // A plain name, one with quotes and a backslash that breaks the JSON if escaped at the wrong
  // depth, and an empty one.
  for (const char* name : {"Tove", "Ro \"Ro\" \\ ok", ""}) {
    SCOPED_TRACE(name);
    const Json filled = Json::parse(loopback::FillNickname(reply.dump(), name));
    EXPECT_EQ(filled["nickname"], name);
    EXPECT_EQ(Json::parse(filled["content"].get<std::string>())["nickName"], name);
    EXPECT_EQ(filled["plain"], "{nickname}'s") << "only a whole text is the name";
    EXPECT_EQ(filled["list"], Json::array({name, "x"}));
  }
}
