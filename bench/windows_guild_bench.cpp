// The guild and timeline windows: the write window opened from its template and filled with a
// card, fifty game-feed cards turned into their tags and payloads, the guild search opened
// with a list of one hundred guilds, the member list opened with one hundred members, the guild
// office opened and filled, and five hundred guild chat lines arriving in one frame.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "bench_tables.h"
#include "bench_ui_scene.h"
#include "bench_world.h"
#include "build_paths.h"
#include "runtime/base/file_io.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/templates/template_data.h"
#include "context/client_data.h"
#include "context/guild/cd_guild.h"
#include "context/guild/cd_guild_office.h"
#include "network/messages/guild_messages.h"
#include "network/qm_network.h"
#include "ui_base/kit/qm_ui_layout_scroll_view.h"
#include "network/messages/chat_messages.h"
#include "social/qm_channel_space_mgr.h"
#include "ui/windows/guild/qm_ui_window_guild_chat.h"
#include "ui/windows/guild/qm_ui_window_guild_join.h"
#include "ui/windows/guild/qm_ui_window_guild_members.h"
#include "ui/windows/guild/qm_ui_window_guild_office.h"
#include "ui/windows/timeline/qm_ui_window_timeline_write.h"

namespace {

const char* kRows =
    "INSERT INTO ItemData (ItemId, ItemType, PlaceType, IconId, Grade, Name_Kor, Name_Eng, Name_Jpn) VALUES "
    "(1, 0, 0, 'a', 0, '[FF0000]Red Apple[-]', '[FF0000]Red Apple[-]', '[FF0000]Red Apple[-]'),"
    "(2, 0, 0, 'b', 0, 'Pear', 'Pear', 'Pear'), (3, 0, 0, 'c', 0, 'Plum', 'Plum', 'Plum');"
    "INSERT INTO ZoneList (ZoneId, FieldId, ZoneGroupId, Name_Kor, Name_Eng, Name_Jpn) VALUES (21, 1, 1, 'Lake', "
    "'Lake', 'Lake');"
    "INSERT INTO GameFeed (Value, Desc_Kor, Desc_Eng, Desc_Jpn, SharePriceType, SharePriceValue, Tag) VALUES "
    "(4, 'Made {0}', 'Made {0}', 'Made {0}', 0, 0, '#Made {0}|#{0}');"
    "INSERT INTO GuildLevelTable (GuildLevel, Member) VALUES (1, 10), (2, 20);";

std::shared_ptr<const rt::TemplateData> Template(const std::string& name) {
  auto text = rt::ReadAllText(std::string(QM_SOURCE_DIR) + "/data/ui/windows/UI/" + name + ".template");
  std::string error;
  return text ? rt::TemplateData::Compile(name, *text, nullptr, &error) : nullptr;
}

// A window template whose rows are nested templates of data/ui/slots/social.
std::shared_ptr<const rt::TemplateData> TemplateWithRows(const std::string& name) {
  rt::TemplateResolver rows = [&rows](std::string_view row, std::string* error) -> std::shared_ptr<const rt::TemplateData> {
    auto text = rt::ReadAllText(std::string(QM_SOURCE_DIR) + "/data/ui/slots/social/" + std::string(row) + ".template");
    return text ? rt::TemplateData::Compile(std::string(row), *text, rows, error) : nullptr;
  };
  auto text = rt::ReadAllText(std::string(QM_SOURCE_DIR) + "/data/ui/windows/UI/" + name + ".template");
  std::string error;
  return text ? rt::TemplateData::Compile(name, *text, rows, &error) : nullptr;
}

// A window template whose nested templates are rows of data/ui/slots/social or other window
// templates (the office nests the donation panel).
std::shared_ptr<const rt::TemplateData> TemplateWithNested(const std::string& name) {
  rt::TemplateResolver nested = [&nested](std::string_view part, std::string* error) -> std::shared_ptr<const rt::TemplateData> {
    for (const char* folder : {"/data/ui/slots/social/", "/data/ui/windows/UI/"})
      if (auto text = rt::ReadAllText(std::string(QM_SOURCE_DIR) + folder + std::string(part) + ".template"))
        return rt::TemplateData::Compile(std::string(part), *text, nested, error);
    return nullptr;
  };
  auto text = rt::ReadAllText(std::string(QM_SOURCE_DIR) + "/data/ui/windows/UI/" + name + ".template");
  std::string error;
  return text ? rt::TemplateData::Compile(name, *text, nested, &error) : nullptr;
}

class Screen {
 public:
  Screen() {
    bench_support::OpenTables(kRows);
    ClientData::SetCurrent(std::make_shared<ClientData>());
    scene_ = bench_support::MakeUiScene();
  }
  ~Screen() { ClientData::SetCurrent(nullptr); }
  template <class T>
  T* Make(const std::shared_ptr<const rt::TemplateData>& t) {
    rt::GameObject* go = t ? t->Instantiate(scene_.cameraObject) : nullptr;
    return go ? go->GetComponent<T>() : nullptr;
  }
  void Frame() { world_.Frame(); }

 private:
  bench_support::World world_;
  bench_support::UiScene scene_;
};

const std::vector<ContentInfo> kContents = {{1, Ref_OpenContentType::ITEM}, {2, Ref_OpenContentType::CRAFTING},
                                            {3, Ref_OpenContentType::ITEM}, {1, Ref_OpenContentType::ITEM},
                                            {21, Ref_OpenContentType::ZONEOPEN}};

// The write window made from its template, a card prepared and drawn for one frame.
void BM_TimelineWriteOpenAndFill(benchmark::State& state) {
  Screen screen;
  auto t = Template("TimeLine_Write");
  for (auto _ : state) {
    QmUIWindowTimelineWrite* w = screen.Make<QmUIWindowTimelineWrite>(t);
    w->SetGameFeedWrite_Craft(1, kContents);
    screen.Frame();
    state.PauseTiming();
    rt::GameObject::DestroyImmediate(w->GetGameObject());
    state.ResumeTiming();
  }
}
BENCHMARK(BM_TimelineWriteOpenAndFill)->Unit(benchmark::kMillisecond);

// Fifty crafted-item cards turned into their tag text and content payload.
void BM_TimelineWrite50CardsTagsAndPayloads(benchmark::State& state) {
  Screen screen;
  QmUIWindowTimelineWrite* w = screen.Make<QmUIWindowTimelineWrite>(Template("TimeLine_Write"));
  screen.Frame();
  for (auto _ : state) {
    for (int i = 0; i < 50; ++i) {
      w->SetGameFeedWrite_Craft(1 + i % 3, kContents);
      benchmark::DoNotOptimize(w->GetTag());
      benchmark::DoNotOptimize(w->GetGameFeedValue());
    }
  }
}
BENCHMARK(BM_TimelineWrite50CardsTagsAndPayloads)->Unit(benchmark::kMillisecond);

// The guild search made from its template with one hundred guilds laid out, drawn for a frame.
void BM_GuildJoinOpenWith100Guilds(benchmark::State& state) {
  Screen screen;
  auto t = Template("Guild_Join");
  std::vector<std::shared_ptr<GuildProfile>> guilds;
  for (int i = 0; i < 100; ++i) {
    auto g = std::make_shared<GuildProfile>();
    g->id = "g" + std::to_string(i);
    g->name = "Guild " + std::to_string(i);
    g->level = 1 + i % 2;
    g->memberCount = i % 12;
    guilds.push_back(g);
  }
  CDGuildJoin::Get()->m_guildList = guilds;
  for (auto _ : state) {
    QmUIWindowGuildJoin* w = screen.Make<QmUIWindowGuildJoin>(t);
    w->UpdateLayoutScrollView();
    screen.Frame();
    state.PauseTiming();
    rt::GameObject::DestroyImmediate(w->GetGameObject());
    state.ResumeTiming();
  }
}
BENCHMARK(BM_GuildJoinOpenWith100Guilds)->Unit(benchmark::kMillisecond);

// The member list made from its template, one hundred members sorted and laid out, drawn for a
// frame.
void BM_GuildMembersOpenWith100Members(benchmark::State& state) {
  Screen screen;
  const eQmNetworkKind kind = QmNetwork::Kind;
  QmNetwork::Kind = eQmNetworkKind::Orvik;  // the rows are built on the live path only
  auto t = TemplateWithRows("Guild_Member_Main");
  proto::List<proto::Obj<GuildMember>> members = std::vector<proto::Obj<GuildMember>>{};
  for (int i = 0; i < 100; ++i) {
    auto m = std::make_shared<GuildMember>();
    m->playerId = "p" + std::to_string(i);
    m->type = i == 7 ? 1 : 0;
    m->isTodayAttend = i % 3 == 0;
    m->lastVisitTime = 1000 + i * 37 % 101;
    m->profile = std::make_shared<UserBriefProfile>();
    m->profile->playerId = m->playerId;
    m->profile->nickname = "Member " + std::to_string(i);
    members->push_back(m);
  }
  CDGuild::Get()->SetGuildInfo(members);
  for (auto _ : state) {
    QmUIWindowGuild* w = screen.Make<QmUIWindowGuild>(t);
    w->ShowGuildWindow();
    screen.Frame();
    state.PauseTiming();
    rt::GameObject::DestroyImmediate(w->GetGameObject());
    state.ResumeTiming();
  }
  QmNetwork::Kind = kind;
}
BENCHMARK(BM_GuildMembersOpenWith100Members)->Unit(benchmark::kMillisecond);

// The guild office made from its template (with the nested donation panel), filled and drawn
// for a frame.
void BM_GuildOfficeOpenAndFill(benchmark::State& state) {
  Screen screen;
  auto t = TemplateWithNested("Guild_Office_Main");
  CDGuildOffince* office = CDGuildOffince::Get();
  office->SetGuildName(std::string("[FF0000]Meadow Club"));
  office->SetGuildDesc(std::string("Growing together"));
  office->SetMasterName(std::string("Juno"));
  office->SetGuildLevel(2);
  for (auto _ : state) {
    QmUIWindowGuildOffice* w = screen.Make<QmUIWindowGuildOffice>(t);
    w->UpdateGuildOfficeUI();
    screen.Frame();
    state.PauseTiming();
    rt::GameObject::DestroyImmediate(w->GetGameObject());
    state.ResumeTiming();
  }
}
BENCHMARK(BM_GuildOfficeOpenAndFill)->Unit(benchmark::kMillisecond);

// Five hundred messages reaching the guild chat in one frame, the list kept at its 100 rows.
void BM_GuildChat500LinesInOneFrame(benchmark::State& state) {
  Screen screen;
  auto t = TemplateWithNested("Guild_Chat");
  QmUIWindowGuildChat* w = screen.Make<QmUIWindowGuildChat>(t);
  AssociationPlayerInfo sender;
  sender._PlayerInfo.playerId = std::string("p1");
  sender._PlayerInfo.nickname = std::string("[FF0000]Juno");
  Message2Csm message;
  message.senderId = std::string("p1");
  message.message = std::string("Harvest party tonight!");
  int64_t id = 0;
  for (auto _ : state) {
    for (int i = 0; i < 500; ++i) {
      // Live ids in order: no gap to fetch.
      message.messageId = ++id;
      w->AddChatMessage_New(message, sender, false);
    }
    screen.Frame();
  }
  if (w->m_ItemDatas.size() != 100) state.SkipWithError("the list did not keep its 100 rows");
  rt::GameObject::DestroyImmediate(w->GetGameObject());
}
BENCHMARK(BM_GuildChat500LinesInOneFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
