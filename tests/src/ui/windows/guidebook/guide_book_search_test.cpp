// The guide book's search tab from the window's template: part of a name finds the shown book
// items by sort index; a search that finds something keeps its keyword in front of the recent
// ones on the device (a search without a match, or an empty one, keeps nothing); the keyword
// buttons show while no results do, and a keyword button searches again through the wiring.

#include <memory>
#include <string>
#include <vector>

#include "../../../framework_fixture.h"
#include "context/client_data.h"
#include "context/quest/cd_tutorial.h"
#include "context/commerce/qm_trade_local_files.h"
#include "context/user/cd_user.h"
#include "flow/managers/qm_global_local_db_mgr.h"
#include "foundation/util/qm_util_resources.h"
#include "gamedata/items/book_tables.h"
#include "gamedata/items/item_data.h"
#include "gamedata/tables/game_string.h"
#include "gamedata/world/npc_data.h"
#include "runtime/engine/application.h"
#include "runtime/ui/controls/ui_button.h"
#include "runtime/ui/controls/ui_input.h"
#include "runtime/ui/widgets/ui_label.h"
#include "ui_base/framework/handlers/qm_ui_tab_handlers.h"
#include "ui/slots/economy/qm_ui_layout_search_item_slot.h"
#include "ui/windows/guidebook/book_keyword_local_info.h"
#include "ui/windows/guidebook/qm_collection_search_manager.h"
#include "ui/windows/guidebook/qm_ui_window_guide_book_main.h"
#include "temp_dir.h"

namespace framework_test {
namespace {

using Quenmar::GameData::DBC_ItemData;
using Search = QmCollectionSearchManager;

// Book items: "Blue chair" (sort 3), "Red chair" (sort 1), "Chair leg" (capital C), a hidden
// "Gold chair", a test row "Test chair" and a book-hidden "Old chair"; a name in kana.
const char* kItems = R"(
INSERT INTO GameString (String_ID, Name_Kor, Name_Eng, Name_Jpn) VALUES
  (1074, 'k', 'e', 'Type a name'), (1075, 'k', 'e', 'Nothing found');
INSERT INTO ItemData (ItemId, ItemType, IsUnique, MaxStack, Name_Jpn, BookIsShow, IsShow, IsTestData, SortIndex) VALUES
  (1, 0, 0, 99, 'Blue chair', 1, 1, 0, 3), (2, 0, 0, 99, 'Red chair', 1, 1, 0, 1), (3, 0, 0, 99, 'Chair leg', 1, 1, 0, 2),
  (4, 0, 0, 99, 'Gold chair', 1, 0, 0, 0), (5, 0, 0, 99, 'Test chair', 1, 1, 1, 0), (6, 0, 0, 99, 'Old chair', 0, 1, 0, 0),
  (7, 0, 0, 99, 'あおいいす', 1, 1, 0, 5);
)";

class GuideBookSearchTest : public FrameworkTest {
 protected:
  GuideBookSearchTest() {
    QmGlobalLocalDBMgr::ResetForTests();
    QmUtil::ResetDocumentsPath();
    rt::Application::SetRoot(dir_.File("root"));
    QmGlobalLocalDBMgr::InstallTradeLocalFiles();
    ClientData::SetCurrent(std::make_shared<ClientData>());
    gamedata_test::UseTextImage({DBC_CreateTableSql(DBC_GameString::TableInfo()),
                                 DBC_CreateTableSql(DBC_MessageBox::TableInfo()),
                                 DBC_CreateTableSql(Quenmar::GameData::DBC_NpcData::TableInfo()),
                                 DBC_CreateTableSql(Quenmar::GameData::DBC_BookData::TableInfo()),
                                 DBC_CreateTableSql(Quenmar::GameData::DBC_BookCollection::TableInfo()),
                                 DBC_CreateTableSql(DBC_ItemData::TableInfo()), kItems});
    EXPECT_TRUE(UseSampleBundleFiles());
    QmWireWindowsQuest();
  }
  ~GuideBookSearchTest() override {
    QmUIGlobalWindowMgr::Reset();
    ForgetBuildInfo();
    ClientData::SetCurrent(nullptr);
    BookKeywordLocalInfo::Reset();
    QmTradeLocalFiles::Reset();
    QmGlobalLocalDBMgr::ResetForTests();
    QmUtil::ResetDocumentsPath();
    rt::Application::Reset();
  }
  // The guide book on its search tab.
  Search* OpenSearch() {
    QmUIWindowGuideBookMain* book = QmUIMode::WindowGuideBookMain();
    EXPECT_NE(book, nullptr) << rt::TemplateData::LastError();
    if (!book) return nullptr;
    QmUIWindow::ShowWindow(book);
    h.Step(5);
    book->OnClickTab_Search();
    h.Step(2);
    EXPECT_TRUE(book->GetGameObject()->FindChild("SearchPage")->ActiveSelf());
    EXPECT_FALSE(book->GetGameObject()->FindChild("NPCPage")->ActiveSelf());
    Search* search = Search::Get();
    EXPECT_NE(search, nullptr);
    return search;
  }
  void Submit(Search& s, const std::string& text) {
    s.InputBox_itemsearch->SetValue(text);
    s.OnSubmit();
    h.Step(2);
  }
  static std::vector<int32_t> Found(const Search& s) {
    std::vector<int32_t> ids;
    for (const auto& r : s.SearchItemDatas)
      if (auto row = std::dynamic_pointer_cast<QmUILayoutSearchItemSlot::ItemData>(r)) ids.push_back(row->ItemId);
    return ids;
  }
  static std::vector<std::string> Stored() {
    const auto& list = BookKeywordLocalInfo::BookKeywordLocal().CurrentKeywordList;
    return list ? *list : std::vector<std::string>{};
  }
  std::vector<std::string> ShownKeywords(const Search& s) {
    std::vector<std::string> shown;
    for (const auto& k : s.m_KeywordList)
      if (k && k->GetGameObject()->ActiveSelf()) shown.push_back(k->KeywordLabel->text());
    return shown;
  }
  testing_support::TempDir dir_;
};

TEST_F(GuideBookSearchTest, ANameFindsTheShownBookItemsBySortIndexAndKeepsItsKeyword) {
  Search* s = OpenSearch();
  ASSERT_NE(s, nullptr);
  CDGuidebookMain& info = *CDGuidebookMain::Get();
  EXPECT_EQ(info.SeachInfoMessage().value_or(""), "Type a name");
  EXPECT_FALSE(info.IsShowKeywordWidget()) << "nothing stored yet";

  Submit(*s, "chair");
  EXPECT_EQ(Found(*s), (std::vector<int32_t>{2, 1})) << "case-sensitive, shown and book items only, by sort index";
  EXPECT_FALSE(info.IsShowSearchInfo());
  EXPECT_EQ(Stored(), std::vector<std::string>{"chair"});
  EXPECT_FALSE(info.IsShowKeywordWidget()) << "keywords hide while results show";

  Submit(*s, "いす");
  EXPECT_EQ(Found(*s), std::vector<int32_t>{7}) << "a part of a non-Latin name";

  // No match: the failure text, nothing kept; an empty text changes nothing.
  Submit(*s, "sofa");
  EXPECT_TRUE(Found(*s).empty());
  EXPECT_EQ(info.SeachInfoMessage().value_or(""), "Nothing found");
  Submit(*s, "");
  EXPECT_EQ(Stored(), (std::vector<std::string>{"いす", "chair"}));

  // Emptying the input brings the keyword buttons back, newest first.
  s->InputBox_itemsearch->SetValue("x");
  s->InputBox_itemsearch->SetValue("");
  h.Step(2);
  EXPECT_TRUE(info.IsShowKeywordWidget());
  EXPECT_EQ(info.SeachInfoMessage().value_or(""), "Type a name");
  EXPECT_EQ(ShownKeywords(*s), (std::vector<std::string>{"いす", "chair"}));

  // A keyword button searches again (through the wiring) and moves its keyword to the front,
  // in the file too.
  rt::ui::UIButton* second = s->m_KeywordList[1]->GetGameObject()->GetComponent<rt::ui::UIButton>();
  ASSERT_NE(second, nullptr);
  ASSERT_EQ(second->onClick.size(), 1u);
  EXPECT_TRUE(second->onClick[0].Execute());
  h.Step(2);
  EXPECT_EQ(s->InputBox_itemsearch->value(), "chair");
  EXPECT_EQ(Found(*s), (std::vector<int32_t>{2, 1}));
  BookKeywordLocalInfo::Reset();  // as a new run reads the file
  EXPECT_EQ(Stored(), (std::vector<std::string>{"chair", "いす"}));
}

TEST_F(GuideBookSearchTest, MoreKeywordsThanButtonsShowOnlyAsManyAsThereAreButtons) {
  Search* s = OpenSearch();
  ASSERT_NE(s, nullptr);
  const size_t buttons = s->m_KeywordList.size();
  ASSERT_GT(buttons, 2u);
  s->m_KeywordList.resize(2);  // a tab with two buttons
  for (const char* w : {"a", "b", "c"}) BookKeywordLocalInfo::BookKeywordLocal().AddKeyword(w);
  s->init();
  EXPECT_TRUE(CDGuidebookMain::Get()->IsShowKeywordWidget());
  EXPECT_EQ(ShownKeywords(*s), (std::vector<std::string>{"c", "b"}));
  EXPECT_FALSE(ClientData::MyUser()->GuideBookNewIconShow()) << "opening the tab clears the book's new mark";
}

}  // namespace
}  // namespace framework_test
