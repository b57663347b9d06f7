// The loopback's made accounts: the name and look of an account creation go into that player's
// later login profiles (the name into the guild membership's too), and nothing else of the login
// changes.

#include <gtest/gtest.h>

#include "tools/loopback_platform_server/created_accounts.h"

using loopback::CreatedAccounts;
using Json = CreatedAccounts::Json;

namespace {

// Parsed anew on each call, because FillLogin changes its argument in place; a fresh Login() also
// serves as the untouched copy to compare with.
Json Login() {
  return Json::parse(R"({"data": {"userInfo": {"profile": {"playerId": "p", "nickname": "Mira", "level": 12,
                                                          "characterId": 100, "hairSkinId": 2, "faceSkinId": 6},
                                              "gameData": {"gold": 5000},
                                              "guildMember": {"profile": {"playerId": "p", "nickname": "Mira", "level": 12},
                                                              "playerId": "p", "position": 3}}}})");
}

}  // namespace

TEST(CreatedAccountsTest, TheChosenNameAndLookReachThatPlayersLaterLogins) {
  CreatedAccounts created;
  // Mixes usable members with ones that must not pass: faceSkinId 0 counts as unset, and
  // eyeColorId is a string where a number is expected.
  created.Remember("p", Json::parse(R"({"nickname": "Tove", "characterId": 200, "hairSkinId": 12, "faceSkinId": 0,
                                        "gender": 1, "starTree": 3, "eyeColorId": "7"})"));
  EXPECT_TRUE(created.Knows("p"));
  EXPECT_FALSE(created.Knows("q"));

  Json login = Login();
  created.FillLogin("p", login);
  const Json& profile = login["data"]["userInfo"]["profile"];
  EXPECT_EQ(profile["nickname"], "Tove");
  EXPECT_EQ(profile["characterId"], 200);
  EXPECT_EQ(profile["hairSkinId"], 12);
  EXPECT_EQ(profile["faceSkinId"], 6) << "a part left unset keeps the login's";
  EXPECT_FALSE(profile.contains("eyeColorId")) << "a member of the wrong type is not taken";
  // The gender was sent as a proper number, yet it is not among the members carried into the
  // profile.
  EXPECT_FALSE(profile.contains("gender"));
  EXPECT_EQ(profile["level"], 12);
  EXPECT_EQ(login["data"]["userInfo"]["gameData"]["gold"], 5000);
  const Json& member = login["data"]["userInfo"]["guildMember"];
  EXPECT_EQ(member["profile"]["nickname"], "Tove") << "the guild knows the player by the chosen name";
  EXPECT_EQ(member["profile"]["level"], 12);
  EXPECT_FALSE(member["profile"].contains("characterId")) << "a brief profile carries no look";
  EXPECT_EQ(member["position"], 3);

  Json other = Login();
  created.FillLogin("q", other);
  EXPECT_EQ(other, Login()) << "another player's login is left alone";
}

TEST(CreatedAccountsTest, BodiesAndLoginsOfOtherShapesChangeNothing) {
  CreatedAccounts created;
  // An array, an empty name, a zero id and a bare string: none holds anything to keep, so the
  // player stays unknown.
  for (const char* body : {R"([])", R"({"nickname": ""})", R"({"characterId": 0})", R"("Tove")"}) {
    SCOPED_TRACE(body);
    created.Remember("p", Json::parse(body));
    EXPECT_FALSE(created.Knows("p"));
  }
  // From here on p is known with a name, so a login left unchanged below is due to its own shape
  // and not to an empty record.
  created.Remember("p", Json::parse(R"({"nickname": "Tove"})"));
  for (const char* content : {R"({})", R"({"data": []})", R"({"data": {"userInfo": 3}})", R"([1, 2])"}) {
    SCOPED_TRACE(content);
    Json login = Json::parse(content);
    created.FillLogin("p", login);
    EXPECT_EQ(login, Json::parse(content));
  }
  // An empty userInfo object is enough for a profile to be created, unlike the shapes above, where
  // userInfo is absent or not an object.
  Json bare = Json::parse(R"({"data": {"userInfo": {}}})");
  created.FillLogin("p", bare);
  EXPECT_EQ(bare["data"]["userInfo"]["profile"]["nickname"], "Tove") << "a login without a profile gets one";
  EXPECT_FALSE(bare["data"]["userInfo"].contains("guildMember")) << "nor is a player without a guild given one";
  // A membership gets the name only if it is an object whose profile is an object too. A number, a
  // membership without a profile and a profile that is a string each come back as they were.
  for (const char* member : {R"(3)", R"({"playerId": "p"})", R"({"profile": "Mira"})"}) {
    SCOPED_TRACE(member);
    // The member text is spliced in as raw JSON, and the three braces after it close userInfo,
    // data and the whole login.
    Json login = Json::parse(std::string(R"({"data": {"userInfo": {"guildMember": )") + member + "}}}");
    created.FillLogin("p", login);
    EXPECT_EQ(login["data"]["userInfo"]["guildMember"], Json::parse(member));
  }
  // Only a look chosen: the guild membership's name stays the login's.
  CreatedAccounts looks;
  // Needs a CreatedAccounts of its own, since the one above already remembers a name for p.
  looks.Remember("p", Json::parse(R"({"characterId": 200})"));
  Json login = Login();
  looks.FillLogin("p", login);
  EXPECT_EQ(login["data"]["userInfo"]["guildMember"], Login()["data"]["userInfo"]["guildMember"]);
}
