// The timeline write window made from its template over the loopback server: the cards' tags
// and values, writing a card once, the user article, the close question, the share view and
// the field picture with its upload.

#include <gtest/gtest.h>
#include <unistd.h>

#include <functional>
#include <thread>

#include "../../../social_requests_fixture.h"
#include "../../../timeline_windows_fake.h"
#include "../windows_stage.h"
#include "src/ui/slots/common/photo_placeholder_check.h"
#include "context/social/cd_timeline_write.h"
#include "context/trade/cd_market.h"
#include "../../../gamedata_support.h"
#include "foundation/neighbour_services.h"
#include "gamedata/access/qm_game_string_source.h"
#include "gamedata/framework/qm_sqlite_db_mgr.h"
#include "gamedata/framework/qm_sqlite_image_builder.h"
#include "gamedata/tables/game_string.h"
#include "gamedata/tables/message_box.h"
#include "gamedata/tables/ui_string.h"
#include "gamedata/items/colour_tables.h"
#include "gamedata/items/item_data.h"
#include "gamedata/pets_shops/game_feed.h"
#include "gamedata/tables/ref_ui_string.h"
#include "gamedata/world/zone_list.h"
#include "integration/qm_resize_texture_thread.h"
#include "network/messages/shared_records.h"
#include "network/messages/social_records.h"
#include "requests/qm_aws_mgr.h"
#include "runtime/base/file_io.h"
#include "runtime/engine/render/texture.h"
#include "runtime/engine/transform.h"
#include "runtime/ui/controls/ui_input.h"
#include "runtime/ui/controls/ui_toggle.h"
#include "runtime/ui/widgets/ui_label.h"
#include "runtime/ui/widgets/ui_widget.h"
#include "foundation/util/qm_util_resources.h"
#include "foundation/util/qm_util_friends.h"
#include "runtime/ui/text/markup.h"
#include "runtime/ui/sprites/ui_sprite.h"
#include "ui/slots/social/qm_game_feed_payloads.h"
#include "ui/windows/timeline/qm_ui_window_timeline_write.h"
#include "ui_base/kit/displays/qm_ui_small_item_displays.h"

namespace {

using namespace Quenmar::GameData;

constexpr const char* kWriteUri = "dovrel_game://v1/timeline/writeGameFeedArticle";
constexpr const char* kUserUri = "dovrel_game://v1/timeline/writeUserArticle";
constexpr const char* kAddressUri = "dovrel_game://v1/game/getImageUploadUrl";

const char* kRows = R"(
INSERT INTO ItemData (ItemId, ItemType, PlaceType, IconId, Grade, Name_Kor, Name_Eng, Name_Jpn) VALUES
  (1, 0, 0, 'apple', 0, 'Apple', 'Apple', 'Apple'),
  (2, 0, 0, 'pear', 0, '[FF0000]Red Pear[-]', '[FF0000]Red Pear[-]', '[FF0000]Red Pear[-]'),
  (3, 0, 0, 'shirt', 4, 'Shirt', 'Shirt', 'Shirt');
INSERT INTO ZoneList (ZoneId, FieldId, ZoneGroupId, Name_Kor, Name_Eng, Name_Jpn) VALUES
  (21, 1, 1, 'Lake', 'Lake', 'Lake'), (22, 1, 2, 'Lake', 'Lake', 'Lake');
INSERT INTO GameFeed (Value, Desc_Kor, Desc_Eng, Desc_Jpn, SharePriceType, SharePriceValue, Tag) VALUES
  (1, 'Level {0}!', 'Level {0}!', 'Level {0}!', 2, 5, '#Lv {0}|#{0}'),
  (4, 'Made {0}', 'Made {0}', 'Made {0}', 0, 0, '#Made {0}|#{0}'),
  (7, 'Sells {0}', 'Sells {0}', 'Sells {0}', 0, 0, '#Market|#{0}'),
  (10, 'Home', 'Home', 'Home', 0, 0, '#Home'),
  (12, 'Shared', 'Shared', 'Shared', 0, 0, '#Share'),
  (15, 'Plaza {0}', 'Plaza {0}', 'Plaza {0}', 0, 0, '#a|#{0}|#c|#d|#e');
INSERT INTO UIString (String_ID, Name_Kor, Name_Eng, Name_Jpn) VALUES (1171, 'k', 'e', 'Say something');
INSERT INTO GameString (String_ID, Name_Kor, Name_Eng, Name_Jpn) VALUES (1041, 'k', 'e', 'What is new?');
INSERT INTO ColorListData (ColorId, ColorR, ColorG, ColorB, ColorA, CustomColorsCnt, CustomColorsRList,
  CustomColorsGList, CustomColorsBList, CustomColorsAList, Name_Kor, Name_Eng, Name_Jpn) VALUES
  (11, 220, 60, 60, 255, 0, NULL, NULL, NULL, NULL, 'Red', 'Red', 'Red'),
  (12, 255, 255, 255, 255, 2, '255|0', '0|255', '0|0', '255|255', 'Duo', 'Duo', 'Duo');
)";

class TimelineWriteWindowTest : public SocialRequestsTest {
 protected:
  void SetUp() override {
    SocialRequestsTest::SetUp();
    std::string script;
    for (const auto* info : {&DBC_ItemData::TableInfo(), &DBC_ZoneList::TableInfo(), &DBC_GameFeed::TableInfo(),
                             &DBC_UIString::TableInfo(), &DBC_MessageBox::TableInfo(), &DBC_GameString::TableInfo(),
                             &DBC_ColorListData::TableInfo()})
      script += DBC_CreateTableSql(*info);
    script += kRows;
    ASSERT_TRUE(QmSqliteDBMgr::Instance()->MakeDefaultDBFile(false, gamedata_test::MakeImage(script)));
    timeline_->Install();
    timeline_->Show(eQmWindowType::TimeLine_Write);
    stage_ = std::make_unique<windows_test::WindowStage>();
    w_ = stage_->Make<QmUIWindowTimelineWrite>("UI/TimeLine_Write");
    ASSERT_NE(w_, nullptr);
    Frames(2);
  }
  void TearDown() override {
    stage_.reset();
    SocialRequestsTest::TearDown();
  }
  CDTimelineWrite& Write() { return *CDTimelineWrite::Get(); }
  void TapNamed(const char* name) {
    rt::GameObject* go = w_->GetGameObject()->FindChild(name);
    ASSERT_NE(go, nullptr) << name;
    stage_->TapObject(harness_, go);
  }
  void Type(rt::ui::UIInput* input, const std::string& text) {
    ASSERT_NE(input, nullptr);
    input->SetValue(text);
    Frames(1);
  }
  bool Sent(const char* uri, size_t count) {
    return Pump([&] { return Bodies(uri).size() >= count; });
  }
  // The window closed and opened again by `open`, settled: whether it shows.
  bool OpenAfresh(const std::function<void()>& open) {
    QmUIWindow::ForceCloseWindow(w_);
    Frames(3);
    open();
    Frames(5);
    return w_->IsShowWindow();
  }

  std::shared_ptr<RecordingTimelineWindows> timeline_ = std::make_shared<RecordingTimelineWindows>();
  std::unique_ptr<windows_test::WindowStage> stage_;
  QmUIWindowTimelineWrite* w_ = nullptr;
};

TEST(TimelineWriteTags, MarkupAndSpacesLeaveEachTag) {
  struct Case {
    const char* in;
    const char* out;
  };
  const Case cases[] = {
      {"#Red Pear", "RedPear"},
      {"[FF0000]Red Pear[-]", "RedPear"},
      {"a]b[c]d", "a]bd"},         // a "]" before any "[" stays; the loop still ends
      {"x]y", "x]y"},
      {"open[only", "open[only"},  // no closing bracket: nothing removed
      {"[][]##  ", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(QmUIWindowTimelineWrite::CleanTag(c.in), c.out) << c.in;
}

// The article's tags and second value for each prepared card.
TEST_F(TimelineWriteWindowTest, EachCardCarriesItsTagsAndValues) {
  // A level that opened nothing still sends an empty content list.
  w_->SetGameFeedWrite_Levelup(7);
  EXPECT_EQ(w_->GetTag(), "Lv7");
  EXPECT_EQ(w_->GetGameFeedValue(), std::optional<std::string>(R"({"ContentInfoList":[]})"));
  EXPECT_EQ(Write().Price(), 5);
  EXPECT_EQ(Write().Desc(), std::optional<std::string>("Level 7!"));

  // Two items of one name give one tag, two zones of one name give two; colour codes go.
  w_->SetGameFeedWrite_Craft(2, {{1, Ref_OpenContentType::ITEM},
                                 {1, Ref_OpenContentType::CRAFTING},
                                 {21, Ref_OpenContentType::ZONEOPEN},
                                 {22, Ref_OpenContentType::ZONEOPEN},
                                 {5, Ref_OpenContentType::FARM}});
  EXPECT_EQ(w_->GetTag(), "MadeRedPear,Apple,Lake,Lake");
  EXPECT_TRUE(Write().IsOpenContentMore());

  // A market total past 32 bits is kept whole in the card and its payload.
  UserMarketSale sale;
  sale.itemId = 3;
  sale.itemCount = 3000;
  sale.itemPrice = 1000000;
  sale.dressroomItemId = 9000000001;
  w_->SetGameFeedWrite_Market_Orvik(sale);
  EXPECT_EQ(Write().MarketItemPrice(), 3000000000LL);
  auto market = QmGameFeedPayload::Market(w_->GetGameFeedValue());
  ASSERT_TRUE(market);
  EXPECT_EQ(market->ItemPrictValue, 3000000000LL);
  EXPECT_EQ(w_->Value1, std::optional<std::string>("9000000001"));
  EXPECT_EQ(w_->GetTag(), "Market,Shirt");

  // A channel row with five templates gives no tags.
  w_->SetGameFeedWrite_Square_Orvik(42);
  EXPECT_EQ(w_->GetTag(), "");
  EXPECT_EQ(w_->Value1, std::optional<std::string>("42"));
}

// A shared article: the card shows the source's own contents, and the article carries only the
// source's id.
TEST_F(TimelineWriteWindowTest, AShareShowsTheSourceAndCarriesOnlyItsId) {
  auto source = std::make_shared<Article>();
  source->articleId = "art-3";
  source->authorId = "you";
  source->nickname = "[FF0000]You";
  source->content = "look";
  source->level = 9;
  source->gameFeed = std::make_shared<GameFeed>();
  source->gameFeed->type = static_cast<int32_t>(Ref_GameFeed::LEVELUP);
  source->gameFeed->value1 = "9";
  source->gameFeed->value2 = R"({"ContentInfoList":[{"ID":1,"Type":0},{"ID":3,"Type":0}]})";
  w_->SetGameFeedWrite_Share(source, nullptr);
  EXPECT_EQ(Write().GameFeed(), static_cast<int32_t>(Ref_GameFeed::SHARE));
  EXPECT_TRUE(Write().IsGameFeedShare());
  EXPECT_EQ(Write().Levelup(), 9);
  EXPECT_EQ(w_->OpenContents, (std::vector<ContentInfo>{{1, Ref_OpenContentType::ITEM}, {3, Ref_OpenContentType::ITEM}}));
  EXPECT_EQ(Write().ShareNickName(), std::optional<std::string>(rt::ui::UIText::EscapeSymbols("[FF0000]You")));
  EXPECT_EQ(w_->GetTag(), "");
  EXPECT_EQ(w_->GetGameFeedValue(), std::nullopt);
  EXPECT_EQ(w_->Value1, std::optional<std::string>("art-3"));
  // Its author has no photo: the author's picture shows the placeholder.
  slots_test_support::ExpectThePlaceholderShows(w_->ShareUserPhoto.Get());
}

// What each kind of article shows: a plain post only its free text; a card its card and its
// own line, the price only when it costs something; a share the card with the free text; the
// preview only where there is a picture to preview.
TEST_F(TimelineWriteWindowTest, EachModeShowsOnlyItsParts) {
  auto shared = [](Ref_GameFeed kind) {
    auto a = std::make_shared<Article>();
    a->articleId = "art-5";
    a->authorId = "you";
    a->gameFeed = std::make_shared<GameFeed>();
    a->gameFeed->type = static_cast<int32_t>(kind);
    a->gameFeed->value1 = "3";
    return a;
  };
  struct Case {
    const char* name;
    std::function<void()> open;
    bool card, freeText, cardText, price, preview;
  };
  const Case cases[] = {
      {"a plain post", [&] { w_->SetWriteUserArticle(); }, false, true, false, false, false},
      {"a card that costs hearts", [&] { w_->SetGameFeedWrite_Levelup(7); }, true, false, true, true, false},
      {"a free card", [&] { w_->SetGameFeedWrite_Craft(1, {}); }, true, false, true, false, false},
      {"a shared card", [&] { w_->SetGameFeedWrite_Share(shared(Ref_GameFeed::LEVELUP), nullptr); }, true, true, false,
       false, false},
      {"a shared home picture", [&] { w_->SetGameFeedWrite_Share(shared(Ref_GameFeed::FIELD), nullptr); }, true, true,
       false, false, true},
  };
  auto drawn = [&](const char* name) {
    rt::GameObject* go = w_->GetGameObject()->FindChild(name);
    EXPECT_NE(go, nullptr) << name;
    auto* widget = go ? go->GetComponent<rt::ui::UIWidget>() : nullptr;
    if (!go || !go->ActiveInHierarchy()) return false;
    return !widget || widget->IsActiveAndEnabled();
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(OpenAfresh(c.open));
    EXPECT_EQ(drawn("ScrollView/WidgetGameFeed"), c.card);
    EXPECT_EQ(drawn("InputContent"), c.freeText);
    EXPECT_EQ(drawn("InputGameFeedContent"), c.cardText);
    EXPECT_EQ(drawn("Price"), c.price);
    EXPECT_EQ(drawn("Btn_Preview"), c.preview);
  }
}

// The window opens with its input focused and the hint on it, at the first opening of each input
// as at every later one.
TEST_F(TimelineWriteWindowTest, TheFocusedInputShowsTheHintFromItsFirstOpening) {
  GameStringSeam().Install(MakeQmGameStringSource());
  struct Case {
    const char* name;
    std::function<void()> open;
    const char* input;
  };
  const Case cases[] = {{"a plain post", [&] { w_->SetWriteUserArticle(); }, "InputContent"},
                        {"a card", [&] { w_->SetGameFeedWrite_Levelup(7); }, "InputGameFeedContent"},
                        {"a plain post again", [&] { w_->SetWriteUserArticle(); }, "InputContent"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(OpenAfresh(c.open));
    rt::GameObject* go = w_->GetGameObject()->FindChild(c.input);
    auto* input = go ? go->GetComponent<rt::ui::UIInput>() : nullptr;
    ASSERT_TRUE(input && input->label);
    EXPECT_TRUE(input->isSelected());
    EXPECT_EQ(input->label->text(), "What is new?");
  }
}

// A card's price is in hearts: the heart stands before the number; a free card shows neither.
TEST_F(TimelineWriteWindowTest, ACardsPriceShowsTheHeartBeforeIt) {
  struct Case {
    const char* name;
    std::function<void()> open;
    bool price;
  };
  const Case cases[] = {{"a card that costs hearts", [&] { w_->SetGameFeedWrite_Levelup(7); }, true},
                        {"a free card", [&] { w_->SetGameFeedWrite_Craft(1, {}); }, false}};
  auto drawn = [&](const char* name) -> rt::ui::UIWidget* {
    rt::GameObject* go = w_->GetGameObject()->FindChild(name);
    auto* widget = go ? go->GetComponent<rt::ui::UIWidget>() : nullptr;
    return widget && go->ActiveInHierarchy() && widget->IsActiveAndEnabled() ? widget : nullptr;
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(OpenAfresh(c.open));
    rt::ui::UIWidget* price = drawn("Price");
    rt::ui::UIWidget* heart = drawn("PriceIcon");
    ASSERT_EQ(price != nullptr, c.price);
    ASSERT_EQ(heart != nullptr, c.price);
    if (!c.price) continue;
    auto* sprite = dynamic_cast<rt::ui::UISprite*>(heart);
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->spriteName(), "icon_heart_s");
    EXPECT_LT(heart->GetTransform()->Position().x, price->GetTransform()->Position().x);
  }
}

// A dye card shows a band of each colour of a multi-colour dye; a plain dye's card shows none.
TEST_F(TimelineWriteWindowTest, ADyeCardShowsTheBandsOfAMultiColourDye) {
  struct Case {
    const char* name;
    int32_t colour;
    std::vector<rt::Color> bands;
  };
  const Case cases[] = {{"two-colour dye", 12, {rt::Color(1, 0, 0, 1), rt::Color(0, 1, 0, 1)}}, {"plain dye", 11, {}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameFeed_DyeColor dye;
    dye.SkinColorAId = c.colour;
    dye.ColorId = c.colour;
    ASSERT_TRUE(OpenAfresh([&] { w_->SetGameFeedWrite_Dye(3, dye, false); }));
    rt::GameObject* card = w_->GetGameObject()->FindChild("ScrollView/WidgetGameFeed/m_CustomColor");
    QmUICustomColorInfo* swatch = card ? card->GetComponent<QmUICustomColorInfo>() : nullptr;
    ASSERT_NE(swatch, nullptr) << "the card has no swatch";
    EXPECT_EQ(swatch->GetGameObject()->ActiveInHierarchy(), !c.bands.empty());
    const std::vector<rt::Ref<rt::ui::UISprite>>* lists[] = {&swatch->ApplyColorAList, &swatch->ApplyColorBList};
    for (size_t i = 0; i < c.bands.size(); ++i) {
      int shown = 0;
      for (const auto& band : *lists[i])
        if (band && band->GetGameObject()->ActiveInHierarchy()) {
          ++shown;
          EXPECT_TRUE(band->color() == c.bands[i]) << "band " << i;
        }
      EXPECT_EQ(shown, 1) << "band " << i;
    }
  }
}

// Two quick presses send one card; the stored card closes its window.
TEST_F(TimelineWriteWindowTest, TwoPressesSendOneCard) {
  w_->SetGameFeedWrite_Levelup(7);
  Frames(5);
  ASSERT_TRUE(w_->IsShowWindow());
  Type(w_->InputGameFeedContent.Get(), "Yay");
  w_->OnClickWriteGameFeedArticle();
  w_->OnClickWriteGameFeedArticle();
  ASSERT_TRUE(Sent(kWriteUri, 1));
  // The stored card closes its window.
  ASSERT_TRUE(Pump([&] {
    return std::find(timeline_->calls.begin(), timeline_->calls.end(), "CloseWrite") != timeline_->calls.end();
  }));
  Frames(10);
  const auto bodies = Bodies(kWriteUri);
  ASSERT_EQ(bodies.size(), 1u);
  EXPECT_EQ(Text(bodies[0], "content"), "Yay");
  EXPECT_EQ(Text(bodies[0], "gameFeedTags"), "Lv7");
  EXPECT_EQ(Text(bodies[0], "gameFeedValue1"), "7");
  EXPECT_EQ(Int64(bodies[0], "gameFeedType"), 1);
  EXPECT_EQ(Int64(bodies[0], "openLevel"), 0);
}

// A user article: the timeline's write button prepares the window, which shows; nothing typed
// sends nothing and the button works again; a text is queued and the window closes at once.
TEST_F(TimelineWriteWindowTest, AUserArticleIsQueuedAndClosesAtOnce) {
  w_->SetWriteUserArticle();
  Frames(5);
  ASSERT_TRUE(w_->IsShowWindow());
  for (const char* blank : {"", "   ", "Say something"}) {
    Type(w_->InputContent.Get(), blank);
    w_->OnClickWriteGameFeedArticle();
    EXPECT_TRUE(w_->bWriteEnable) << "'" << blank << "'";
    EXPECT_TRUE(w_->IsShowWindow());
  }
  Type(w_->InputContent.Get(), "line one\nline two");
  EXPECT_EQ(w_->InputContent->value(), "line one line two");
  if (w_->Toggleopenlevel) w_->Toggleopenlevel->Set(true, true);
  w_->OnClickWriteGameFeedArticle();
  Frames(5);
  EXPECT_FALSE(w_->IsShowWindow());
  ASSERT_TRUE(Sent(kUserUri, 1));
  const auto body = Bodies(kUserUri).back();
  EXPECT_EQ(Text(body, "content"), "line one line two");
  EXPECT_EQ(Int64(body, "openLevel"), 2);
  EXPECT_EQ(Text(body, "lang"), "ko");
}

// Closing asks only when something is still typed.
TEST_F(TimelineWriteWindowTest, CloseAsksOnlyWhileTextIsTyped) {
  w_->SetWriteUserArticle();
  QmUIWindow::ShowWindow(w_);
  Frames(5);
  Type(w_->InputContent.Get(), "draft");
  const size_t before = Ui().Shown().size();
  w_->OnClickClose();
  ASSERT_EQ(Ui().Shown().size(), before + 1);
  EXPECT_EQ(Ui().Shown().back()->Spec().textId, static_cast<int32_t>(Ref_MessageBox::Timeline_Close_Ask));
  Ui().Shown().back()->Close(QmMsgBoxAnswer::Cancel);
  Frames(3);
  EXPECT_TRUE(w_->IsShowWindow());
  Type(w_->InputContent.Get(), "");
  w_->OnClickClose();
  Frames(5);
  EXPECT_EQ(Ui().Shown().size(), before + 1) << "no second question";
  EXPECT_FALSE(w_->IsShowWindow());
}

// The field picture: scaled to 1024 high, a centre-cut thumbnail, both named .jpg; a failed
// upload sends no article, a stored one sends the article with the file names.
TEST_F(TimelineWriteWindowTest, AFieldPictureIsUploadedBeforeItsArticle) {
  QmNetwork::Kind = eQmNetworkKind::Orvik;
  QmImageUrlSettings::SetAllowedHosts({"127.0.0.1"});
  Replies(std::string(R"({"replies": {")") + kAddressUri + R"(": {"data": {"uploadUrl": ")" + server_.HttpUrl() +
          R"(/up/image.jpg", "uploadThumbUrl": ")" + server_.HttpUrl() + R"(/up/thumb.jpg"}}}})");
  loopback::HttpAnswer refused;
  refused.status = 500;
  server_.SetHttpAnswer("PUT /up/image.jpg", refused);
  // The desktop keeps documents beside the program, shared by the cases running in parallel.
  const std::string shot = QmUtil::pathForDocumentsFile("shot_" + std::to_string(::getpid()) + ".png");
  rt::Texture2D picture(2048, 1536, rt::TextureFormat::RGB24, false);
  const std::vector<uint8_t> png = picture.EncodeToPNG();
  ASSERT_FALSE(rt::WriteAllBytes(shot, png.data(), png.size()));

  w_->SetGameFeedWrite_Field(shot, 2048, 1536);
  // The resizes run on a worker thread: the frames wait for each one, so the capture's frames
  // are the same however fast the machine is.
  ASSERT_TRUE(Pump([&] {
    while (QmResizeTextureThread::RunningWorkers() > 0) std::this_thread::yield();
    return !w_->IsCapturing();
  }));
  ASSERT_TRUE(w_->FieldCaptureTexture2d && w_->FieldCropTexture2d);
  EXPECT_EQ(w_->FieldCaptureTexture2d->Width(), 1365);
  EXPECT_EQ(w_->FieldCaptureTexture2d->Height(), 1024);
  EXPECT_EQ(w_->FieldCropTexture2d->Width(), 384);
  EXPECT_EQ(w_->FieldCropTexture2d->Height(), 384);
  EXPECT_TRUE(Write().IsFieldImage());
  EXPECT_EQ(w_->SaveThumbnailFileName.substr(w_->SaveThumbnailFileName.size() - 10), "_thumb.jpg");
  EXPECT_TRUE(rt::FileExists(w_->SavePath));
  EXPECT_TRUE(rt::FileExists(w_->SaveThumbnailPath));

  w_->OnClickWriteGameFeedArticle();
  ASSERT_TRUE(Pump([&] { return w_->bWriteEnable; })) << "the failed upload lets the button work again";
  ASSERT_TRUE(QueueIdle());
  EXPECT_TRUE(Bodies(kWriteUri).empty()) << "no article for a picture never stored";
  EXPECT_EQ(Ui().Shown().back()->Spec().textId, static_cast<int32_t>(Ref_MessageBox::Timeline_Write_Failed));

  loopback::HttpAnswer stored;
  stored.status = 200;
  server_.SetHttpAnswer("PUT /up/image.jpg", stored);
  server_.SetHttpAnswer("PUT /up/thumb.jpg", stored);
  w_->OnClickWriteGameFeedArticle();
  ASSERT_TRUE(Sent(kWriteUri, 1));
  const auto body = Bodies(kWriteUri).back();
  EXPECT_EQ(Text(body, "imageUrl"), w_->SaveFileName);
  EXPECT_EQ(Text(body, "thumbnailUrl"), w_->SaveThumbnailFileName);

  // Hiding deletes both files.
  const std::string full = w_->SavePath, thumb = w_->SaveThumbnailPath;
  QmUIWindow::ForceCloseWindow(w_);
  Frames(5);
  EXPECT_FALSE(rt::FileExists(full));
  EXPECT_FALSE(rt::FileExists(thumb));
  rt::DeleteFile(shot);
}

}  // namespace
