#pragma once
// The social rows' stage: the display stage of the widget kit with the game tables the rows
// read, game texts, a server clock at a fixed instant, the own player "me", recorders for the
// message boxes and the windows the rows ask for, the handlers the rows' windows give them, and
// a soft-clipped list hosting rows of one row template from data/ui/slots/social.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "build_paths.h"
#include "context/chat/qm_shared_spaces.h"
#include "context/profile/cd_profile.h"
#include "foundation/util/qm_util_friends.h"
#include "foundation/ui_services/qm_ui_services.h"
#include "foundation/util/qm_util_time.h"
#include "gamedata/pets_shops/game_feed.h"
#include "gamedata/pets_shops/lb_capsule_type.h"
#include "gamedata/pets_shops/lb_goods.h"
#include "gamedata/pets_shops/lucky_box_info.h"
#include "gamedata/pets_shops/mail_box.h"
#include "gamedata/world/npc_data.h"
#include "runtime/base/file_io.h"
#include "runtime/engine/templates/template_data.h"
#include "src/foundation_fixture.h"
#include "src/displays_fixture.h"
#include "src/ui/slots/common/photo_placeholder_check.h"
#include "ui_base/kit/qm_ui_layout_scroll_view.h"
#include "context/condition/qm_util_open.h"
#include "ui_base/shared/qm_ui_url_image_loader.h"
#include "ui/slots/social/qm_timeline_row_owner.h"

namespace social_rows_test {

using namespace Quenmar::GameData;

struct BoxRecorder : IQmUiPresenter {
  std::vector<std::shared_ptr<QmMsgBox>> boxes;
  // The windows asked for by type (none is made).
  std::vector<eQmWindowType> windows;
  void ShowMsgBox(const std::shared_ptr<QmMsgBox>& box) override { boxes.push_back(box); }
  rt::Component* GetWindow(eQmWindowType type) override {
    windows.push_back(type);
    return nullptr;
  }
  void SetPacketWaitShown(bool) override {}
  void SetInputLocked(bool) override {}
  std::vector<int32_t> Ids() const {
    std::vector<int32_t> ids;
    for (const auto& b : boxes) ids.push_back(b->Spec().textId);
    return ids;
  }
};

// The handlers a window gives the timeline and guest-book rows it lists, recording what the rows
// ask of it.
struct RecordingTimelineRows {
  std::map<std::string, std::shared_ptr<Article>> shareCache;
  std::vector<std::string> calls;
  std::vector<ContentInfo> itemList;
  std::vector<int32_t> luckyBoxList;
  std::vector<std::string> tagList;
  std::shared_ptr<Article> opened;
  bool myGuestBook = false;
  bool activityShown = false;
  std::vector<QmGuestBookSettingAsk> settings;
  static rt::Color NormalColor() { return rt::Color(1, 1, 1, 1); }
  static rt::Color SecretColor() { return rt::Color(0.9f, 0.8f, 1, 1); }

  std::shared_ptr<const QmTimelineRowOwner> Owner() {
    auto o = std::make_shared<QmTimelineRowOwner>();
    o->shareArticle = [this](const std::string& id) -> std::shared_ptr<Article> {
      auto it = shareCache.find(id);
      return it == shareCache.end() ? nullptr : it->second;
    };
    o->dropAuthor = [this](const std::string& id) { calls.push_back("Block:" + id); };
    o->mirrorLove = [this](const Article& a) {
      calls.push_back("MainLove:" + a.articleId.value_or("") + ":" + std::to_string(a.loveCount) + ":" +
                      std::to_string(static_cast<int>(a.preferenceType)));
    };
    o->openPost = [this](const std::shared_ptr<Article>& a) {
      opened = a;
      calls.push_back("OpenPost:" + a->articleId.value_or(""));
    };
    o->openLovers = [this](const std::string& id) { calls.push_back("Lovers:" + id); };
    o->openSharers = [this](const std::string& id) { calls.push_back("Sharers:" + id); };
    o->share = [this](const std::shared_ptr<Article>& a, const std::shared_ptr<rt::Texture2D>&) {
      calls.push_back("Share:" + a->articleId.value_or(""));
    };
    o->openTag = [this](const std::string& tag) { calls.push_back("Tag:" + tag); };
    o->openTags = [this](const std::vector<std::string>& tags) { tagList = tags; };
    o->openItems = [this](const std::vector<ContentInfo>& c) { itemList = c; };
    o->openLuckyBoxItems = [this](const std::vector<int32_t>& ids) { luckyBoxList = ids; };
    return o;
  }
  std::shared_ptr<const QmGuestBookRowOwner> Book() {
    auto o = std::make_shared<QmGuestBookRowOwner>();
    o->isMyBook = [this] { return myGuestBook; };
    o->activityShown = [this] { return activityShown; };
    o->normal = NormalColor();
    o->secret = SecretColor();
    o->openSetting = [this](const QmGuestBookSettingAsk& ask) { settings.push_back(ask); };
    return o;
  }
};

struct RecordingSpaces : QmNoSharedSpaces {
  std::vector<std::string> outsideJoins;
  std::vector<int64_t> directJoins;
  bool JoinPlazaFromOutside(const std::string& text) override {
    outsideJoins.push_back(text);
    return false;
  }
  void ChannelJoin(FieldType, int64_t channel, bool) override { directJoins.push_back(channel); }
};

#define QM_SOCIAL_ROW_TABLES(X)                                                                        \
  X(ItemData) X(PriceType) X(RewardType) X(ColorListData) X(BuffDesc) X(ValueFormatType) X(FarmData) \
  X(ZoneList) X(OpenData) X(ReformItemData) X(AchieveInfoTable) X(GameFeed) X(NpcData) X(LBGoods)    \
  X(LuckyBoxInfo) X(LBCapsuleType) X(MailBox)

class SocialRowsTest : public kit_test::DisplayTest {
 public:
  // 2026-06-01 00:00:00 UTC, the server's clock (no offset).
  static constexpr int64_t kNowMs = 1780272000000;

 protected:
  SocialRowsTest() {
    device_clock::Install(rt::DateTime(2026, 6, 1, 0, 0, 0, rt::DateTimeKind::Utc));
    QmUtil::ResetTimeState();
    GameStringSeam().Install<QmGameStringSource>([this](int row) {
      auto it = strings.find(row);
      return it == strings.end() ? std::string("?") : it->second;
    });
    UiPresenterSeam().Install(screen);
    SharedSpacesSeam().Install(spaces);
    User().Profile->SetUserID(std::string("me"));
    User().Profile->SetNickName(std::string("Me"));
  }
  ~SocialRowsTest() override {
    QmUtil::ResetTimeState();
    device_clock::Uninstall();
  }
  // A row's picture of a player without a photo: the case fills its row's list and names the
  // picture, which shows the placeholder; each list goes before the next case.
  struct PictureCase {
    const char* what;
    std::function<QmUIUrlImageLoader*()> show;
  };
  void ExpectEachShowsThePlaceholder(const std::vector<PictureCase>& cases) {
    for (const PictureCase& c : cases) {
      SCOPED_TRACE(c.what);
      QmUIUrlImageLoader* picture = c.show();
      if (picture) {
        EXPECT_TRUE(picture->GetGameObject()->ActiveInHierarchy());
      }
      slots_test_support::ExpectThePlaceholderShows(picture);
      if (list) rt::Object::Destroy(list->GetGameObject());
      list = nullptr;
      sv = nullptr;
    }
  }
  // The picture on the first row's object of that name.
  template <class Row>
  QmUIUrlImageLoader* PictureOf(const char* holder) {
    std::vector<Row*> rows = Rows<Row>();
    if (rows.empty()) return nullptr;
    for (QmUIUrlImageLoader* loader : rows.front()->GetGameObject()->template GetComponentsInChildren<QmUIUrlImageLoader>(true))
      if (loader->GetGameObject()->Name() == holder) return loader;
    return nullptr;
  }
  void OpenTables(const std::string& inserts) {
    std::string script;
#define QM_SCHEMA_(T) script += DBC_CreateTableSql(DBC_##T::TableInfo());
    QM_SOCIAL_ROW_TABLES(QM_SCHEMA_)
#undef QM_SCHEMA_
    script += inserts;
    ASSERT_TRUE(QmSqliteDBMgr::Instance()->MakeDefaultDBFile(false, gamedata_test::MakeImage(script)));
  }

  // A 620 x 700 soft-clipped list with a scroll view whose only row template is `file`.
  template <class Row>
  Row* MakeList(const std::string& file) {
    list = Panel(rootObject, "list", 2);
    list->SetClipping(rt::ui::UIPanel::Clipping::SoftClip);
    list->SetBaseClipRegion({0, 0, 620, 700});
    list->SetClipSoftness({0, 0});
    sv = list->GetGameObject()->AddComponent<QmUILayoutScrollView>();
    return AddTemplate<Row>(file);
  }
  // One more row template of the list.
  template <class Row>
  Row* AddTemplate(const std::string& file) {
    const auto text = rt::ReadAllText(std::string(QM_SOURCE_DIR) + "/data/ui/slots/social/" + file);
    EXPECT_TRUE(text) << file;
    if (!text) return nullptr;
    std::string error;
    auto compiled = rt::TemplateData::Compile(file, *text, nullptr, &error);
    EXPECT_TRUE(compiled) << error;
    if (!compiled) return nullptr;
    templates.push_back(compiled);
    rt::GameObject* tpl = compiled->Instantiate(rootObject);
    tpl->SetActive(false);
    for (auto* s : tpl->GetComponentsInChildren<rt::ui::UISprite>(true)) s->SetAtlas(atlas.get());
    Row* row = tpl->GetComponent<Row>();
    EXPECT_TRUE(row) << "the template's root carries the row";
    sv->m_LayoutBasePrefab.push_back({row, 0, 0, 0});
    sv->InitBasePrefab(true);
    return row;
  }

  // Lays the records out as one column and shows the top.
  template <class Row, class Rec>
  void Fill(const std::vector<std::shared_ptr<Rec>>& records) {
    sv->BeginLayoutScroll(eQmLayoutDir::Vertical, true);
    sv->BeginVertical("rows");
    for (const auto& r : records) sv->AddItem(&typeid(Row), r);
    sv->EndVertical();
    sv->EndLayoutScroll();
    sv->RefreshScrollView(true, false);
    sv->SetShowPosition({0, 0}, {}, true, false);
    h.Step();
  }
  // A real tap on the object of a component (the touch helpers' coordinates).
  void TapOn(const rt::Component* c) {
    const rt::Vector3 p = rootObject->GetTransform()->InverseTransformPoint(c->GetTransform()->Position());
    Tap(p.x, p.y);
  }
  template <class Row>
  std::vector<Row*> Rows() {
    return sv ? sv->FindDrawItems<Row>(true, false) : std::vector<Row*>{};
  }

  std::map<int, std::string> strings = {
      {1010, "d"}, {1011, "h"}, {1012, "m"}, {1013, "s"}, {1014, "M"}, {1015, "Y"}, {1038, "Left"},
      {1092, "{0}s ago"}, {1093, "{0}m ago"}, {1094, "{0}h ago"}, {1124, "Expired"}};
  std::shared_ptr<BoxRecorder> screen = std::make_shared<BoxRecorder>();
  std::shared_ptr<RecordingTimelineRows> timeline = std::make_shared<RecordingTimelineRows>();
  std::shared_ptr<RecordingSpaces> spaces = std::make_shared<RecordingSpaces>();
  std::vector<std::shared_ptr<const rt::TemplateData>> templates;
  rt::ui::UIPanel* list = nullptr;
  QmUILayoutScrollView* sv = nullptr;
};

}  // namespace social_rows_test
