/*
 * Builds the whole state a promotion window test needs in its constructor and takes the
 * process-wide parts down in its destructor. Game rows go in as SQL text, then the client data and
 * the player's money, then the window wiring, the host lists and the banner's cache entry. Tests
 * derive from the class, open windows themselves and use the helpers to tap buttons, read message
 * boxes and count banner uses. Much of this state sits in singletons and statics shared by the
 * process, so a new piece of setup generally needs its matching reset in the destructor.
 */
#pragma once
// The world the promotion windows' tests share: one rose item bought with gold, the offers'
// boxes, a player with 500 gold, the shop windows wired, a fixed clock, and the banner already in
// the picture cache (held by another widget, so the cache keeps it between offers).

#include <memory>
#include <string>
#include <vector>

#include "../../../framework_fixture.h"
#include "context/client_data.h"
#include "context/profile/cd_profile.h"
#include "context/user/cd_user.h"
#include "flow/wiring/qm_client_wiring.h"
#include "foundation/ui_services/qm_ui_services.h"
#include "foundation/util/qm_open_url_gate.h"
#include "foundation/util/qm_util_friends.h"
#include "foundation/util/qm_util_resources.h"
#include "gamedata/derived/qm_net_game_data.h"
#include "gamedata/tables/dbc_table_list.h"
#include "network/messages/shared_records.h"
#include "runtime/base/clock.h"
#include "runtime/engine/application.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/render/texture.h"
#include "runtime/ui/controls/ui_button.h"
#include "ui_base/framework/common/qm_ui_message_box.h"
#include "ui_base/shared/qm_url_image_load_manager.h"
#include "temp_dir.h"

namespace framework_test {

class PromotionWindowsFixture : public FrameworkTest {
 protected:
  static constexpr const char* kBanner = "https://img.example.org/banner.png";

  // The members declared at the bottom are built before this body runs, so the temporary directory
  // exists and the manual clock is already in force here.
  PromotionWindowsFixture() {
    using namespace Quenmar::GameData;
    rt::Application::SetRoot(dir_.File("app"));
    QmUtil::ResetDocumentsPath();
    std::vector<std::string> sql;
    for (const DBC_TableInfo* info : DBC_AllTables()) sql.push_back(DBC_CreateTableSql(*info));
    // The rose's price type 0 points at the gold row: at 40 each, the player's 500 gold covers
    // twelve (480) and leaves 20.
    sql.push_back(
        "INSERT INTO ItemData (ItemId, IsShow, SortIndex, BuyPriceType, BuyPriceValue, MaxStack, UseSlot, Name_Kor,"
        " Name_Eng, Name_Jpn) VALUES (51, 1, 1, 0, 40, 99, 1, 'r', 'r', 'Rose');"
        "INSERT INTO PriceType (Value, SmallIcon, MediumIcon, Name_Jpn) VALUES (0, 'gold_s', 'gold_m', 'gold');"
        "INSERT INTO GameString (String_ID, Name_Kor, Name_Eng, Name_Jpn) VALUES (1068, 'Ended', 'Ended', 'Ended');"
        "INSERT INTO MessageBox (String_ID, MessageBoxKind, IgnoreBackButton, IsTestData, Name_Kor, Name_Eng, Name_Jpn,"
        " TextOkYes_Jpn, TextNo_Jpn, TextCancel_Jpn) VALUES (7221, 1, 0, 0, 'k', 'e', 'The offer has ended.', '', '', ''),"
        " (7236, 1, 0, 0, 'k', 'e', 'Sold out.', '', '', ''), (7254, 1, 0, 0, 'k', 'e', 'Bought {0}.', '', '', '');");
    // Emptied before the new image goes in, so rows from an earlier test cannot mix with these.
    for (const DBC_TableInfo* info : DBC_AllTables()) info->clear();
    gamedata_test::UseTextImage(sql);
    EXPECT_TRUE(UseSampleBundleFiles());
    QmNetGameData::Get()->InitGameData();
    // Must come before the money is set, which goes through the current client data's user.
    ClientData::SetCurrent(std::make_shared<ClientData>());
    UserMoney money;
    money.gold = 500;
    ClientData::MyUser()->Profile->SetByDB(&money);
    QmWireWindowsShop();
    QmImageUrlSettings::SetAllowedHosts({"img.example.org"});
    QmOpenUrlGate::SetAllowedHosts({"news.example.org"});
    rt::Application::ClearOpenedURLs();
    // The entry is stored as already complete with a small texture, under the same URL the offers
    // use as key.
    auto info = std::make_shared<QmImageUrlLoadInfo>(kBanner);
    info->ImageTex = std::make_shared<rt::Texture2D>(8, 4);
    info->SetCurrentState(QmImageUrlLoadInfo::eState::Complete);
    info->RefCount = 1;
    QmUrlImageLoadManager::Get()->LoadInfoDic.Set(kBanner, info);
  }
  // The body runs before the members are destroyed, so these resets still happen under the manual
  // clock.
  ~PromotionWindowsFixture() override {
    QmUrlImageLoadManager::ResetForTests();
    QmImageUrlSettings::Reset();
    QmOpenUrlGate::Reset();
    rt::Application::ClearOpenedURLs();
    QmUIGlobalWindowMgr::Reset();
    QmUIGlobalCommon::Reset();
    for (const Quenmar::GameData::DBC_TableInfo* info : Quenmar::GameData::DBC_AllTables()) info->clear();
    QmNetGameData::Clear();
    ClientData::SetCurrent(nullptr);
    QmUtil::ResetDocumentsPath();
  }

  // Looks at the object's own flag only, so an active object under an inactive parent still
  // counts; null gives false.
  static bool Active(const rt::Ref<rt::GameObject>& o) { return o && o->ActiveSelf(); }
  // Taps the button of that name under root, through its click handler.
  static void Press(rt::GameObject* root, const std::string& name) {
    for (rt::ui::UIButton* button : root->GetComponentsInChildren<rt::ui::UIButton>(true))
      if (button->GetGameObject()->Name() == name) {
        // A failed assertion here leaves Press, not the calling test, which carries on.
        ASSERT_EQ(button->onClick.size(), 1u);
        EXPECT_TRUE(button->onClick[0].Execute()) << name << " reaches its handler";
        return;
      }
    ADD_FAILURE() << "no button " << name;
  }
  std::vector<std::string> Boxes() {
    std::vector<std::string> out;
    for (QmUIMessageBox* box : Common()->GetMsgBox()) out.push_back(box->MessageText());
    return out;
  }
  // The uses of the banner beyond the other widget's.
  int BannerUses() const {
    // With only the preset use the count is 1 - 1 = 0, one more holder gives 1, and -1 means the
    // entry has left the cache.
    const auto* info = QmUrlImageLoadManager::Get()->LoadInfoDic.Find(kBanner);
    return info ? (*info)->RefCount - 1 : -1;
  }

  testing_support::TempDir dir_;
  std::shared_ptr<rt::ManualClock> clock_ =
      std::make_shared<rt::ManualClock>(rt::DateTime(2026, 5, 1, 12, 0, 0, rt::DateTimeKind::Utc));
  // Declared after clock_ because it is initialised from it; tests move time through clock_.
  rt::ScopedClock scopedClock_{clock_};
};

}  // namespace framework_test
