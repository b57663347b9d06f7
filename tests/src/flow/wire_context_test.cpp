// The contexts' section of the client's wiring: every seam of src/context whose answer exists
// is filled, and the filled seams reach the real answer.

#include <gtest/gtest.h>

#include <string>

#include "context/guild/cd_guild_office.h"
#include "context/quest/qm_quest_neighbours.h"
#include "context/social/cd_popup_profile.h"
#include "context/commerce/qm_trade_local_files.h"
#include "context/util/qm_util_widget_kit.h"
#include "flow/wiring/qm_client_wiring.h"
#include "runtime/base/seam.h"

namespace {

TEST(WireContextTest, TheSeamsWhoseAnswerExistsAreFilled) {
  const rt::SeamBase* seams[] = {&GuildMarkUrlSeam(), &UtilWidgetKitSeam(), &TradeLocalFilesSeam(),
                                 &TutorialCompleteTrackingSeam()};
  // All four seams must be empty on entry; otherwise the check after QmWireContext would pass
  // without showing that the wiring filled them. A seam that still names something it waits for
  // fails here too.
  for (const rt::SeamBase* seam : seams) {
    EXPECT_STREQ(seam->WaitsFor(), "") << seam->Name();
    EXPECT_FALSE(seam->Has()) << seam->Name() << " filled before the wiring";
  }
  QmWireContext();
  for (const rt::SeamBase* seam : seams) EXPECT_TRUE(seam->Has()) << seam->Name();
}

TEST(WireContextTest, TheProfilePopupsGuildSlotShowsTheGuildOfficesMark) {
  CDPopupProfile& popup = *CDPopupProfile::Get();
  // The mark is set before either lookup, so the empty first answer comes from the unfilled seam
  // and not from a guild without a mark.
  CDGuildOffince::Get()->SetGuildMarkURL(std::string("mark.png"));
  popup.SetCurrentSlotIdx(6);
  EXPECT_EQ(popup.GetUrlByCurrentSlotIdx(), "") << "without the wiring the pop-up knows no guild";
  QmWireContext();
  // Slot 6 is not selected again and the mark is unchanged, so only the wiring can turn the answer
  // from empty to "mark.png".
  EXPECT_EQ(popup.GetUrlByCurrentSlotIdx(), "mark.png");
}

}  // namespace
