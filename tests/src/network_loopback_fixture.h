#pragma once
// The request engine on the wire: the loopback platform server answering game requests from
// reply scripts, a platform core connected to it as the game server, QmNetwork on the live path
// with the session ready, and the headless screen services.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "runtime/base/global_reset.h"
#include "platform_loopback_fixture.h"
#include "foundation/ui_services/qm_ui_services.h"
#include "gamedata/access/qm_game_data_mgr.h"
#include "gamedata/framework/qm_sqlite_image_builder.h"
#include "gamedata/tables/cmd_result.h"
#include "network/qm_network.h"
#include "platform/ov_json.h"
#include "runtime/base/clock.h"
#include "runtime/base/file_io.h"
#include "runtime/engine/application.h"

class NetworkLoopbackTest : public PlatformLoopbackTest {
 protected:
  static constexpr int64_t kNow = 1700000000000;

  NetworkLoopbackTest()
      : clock_(std::make_shared<rt::ManualClock>(rt::DateTime::FromUnixTimeMilliseconds(kNow))),
        scoped_(clock_) {}

  void SetUp() override {
    PlatformLoopbackTest::SetUp();
    OVCore::SetInstance(std::make_unique<OVCore>(Services()));
    int calls = 0;
    int32_t code = 0;
    OVCore::instance().ConnectGameServer("P1", "TOKEN-1", [&](const OVResult& r) {
      code = r.code();
      ++calls;
    });
    ASSERT_TRUE(PumpUntil([&] { return calls == 1; }));
    ASSERT_EQ(code, 200);
    QmNetwork::Kind = eQmNetworkKind::Orvik;
    QmNetwork::Get()->SetIsCanRequestOrvik(true);
  }

  void TearDown() override {
    rt::ResetGlobalState();  // the session goes before the server it talks to
    PlatformLoopbackTest::TearDown();
  }

  // CmdResult rows with their actions, as if the game data had loaded.
  void LoadCmdResults(const std::string& values) {
    auto built = Quenmar::GameData::QmBuildImage(
        {"CREATE TABLE CmdResult (Result_ID INTEGER, Name_Kor TEXT, ResultAction INTEGER, "
         "Name_Eng TEXT, Name_Jpn TEXT, IsTestData INTEGER);"
         "INSERT INTO CmdResult VALUES " + values + ";"},
        "");
    ASSERT_TRUE(built.bytes.has_value()) << built.error;
    Quenmar::GameData::DBC_CmdResult::LoadByEditor(
        Quenmar::GameData::MakeImageBytes(std::move(*built.bytes)));
    Quenmar::GameData::QmGameDataMgr::m_IsDBCLoadComplete = true;
  }
  void Replies(const std::string& json) {
    std::string error;
    ASSERT_TRUE(server_.LoadGameReplies(json, &error)) << error;
  }

  // The bodies of the frames the server received for one uri, in order.
  std::vector<OVDictionaryPtr> Bodies(const std::string& uri) const {
    std::vector<OVDictionaryPtr> bodies;
    for (const std::string& frame : server_.Frames()) {
      OVListPtr list = OVJson::JsonToList(frame);
      if (list && list->size() == 3 && (*list)[0].AsString() && *(*list)[0].AsString() == uri)
        bodies.push_back((*list)[2].AsDictionary());
    }
    return bodies;
  }

  static int64_t Int64(const OVDictionaryPtr& body, const char* key) {
    const OVValue* value = body ? body->Find(key) : nullptr;
    if (!value) return -1;
    if (const int64_t* wide = value->AsInt64()) return *wide;
    if (const int32_t* narrow = value->AsInt32()) return *narrow;
    return -1;
  }
  static bool Flag(const OVDictionaryPtr& body, const char* key) {
    const OVValue* value = body ? body->Find(key) : nullptr;
    return value && value->AsBool() && *value->AsBool();
  }

  std::shared_ptr<rt::ManualClock> clock_;
  rt::ScopedClock scoped_;
};
