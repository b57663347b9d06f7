/*
 * Fills one guide-book entry from its table row, joining in the icon tag, the NPC's own row and
 * the player's affinity with that NPC. Type 1 takes collection texts and type 0 takes NPC details;
 * any other type gets just the common fields and the dates. The affinity values are copied once,
 * so a later change in the player's data shows only after another SetByDB.
 */
#include "ui/slots/activity/cd_guide_book_data.h"

#include "context/affinity/cd_gf_info.h"
#include "context/client_data.h"
#include "context/user/cd_user.h"
#include "field/grid/constants.h"
#include "foundation/util/qm_util_time.h"
#include "gamedata/items/book_tables.h"
#include "gamedata/tables/icon_tag_ui_link.h"
#include "gamedata/world/npc_data.h"

using namespace Quenmar::GameData;

namespace {

// An empty or unreadable text leaves the empty date, without a report.
rt::DateTime TableDate(const std::string& text) {
  if (text.empty()) return rt::DateTime::MinValue;
  return QmUtil::StringToDateTime(text, Constants::DBC_DATE_FORMAT).value_or(rt::DateTime::MinValue);
}

}  // namespace

const DBC_BookData* CDGuideBookData::BookData() const { return DBC_BookData::GetData(BookId, false); }

void CDGuideBookData::SetByDB(const DBC_BookData& row) {
  BookId = row.BookId();
  BookType = row.BookType();
  IconTag = row.IconTag;
  SortIndex = row.SortIndex();
  IsTestData = row.IsTestData();
  IsShow = row.IsShow();
  // Without a tag row, tag and colour keep the values they had.
  if (const DBC_IconTagType* tagRow = DBC_IconTagType::GetData(IconTag, false)) {
    tag = tagRow->Name();
    tagColorId = tagRow->ColorId();
  }
  if (BookType == 1) {
    Collection_ItemId = row.CollectionItemId();
    Collection_Name = row.CollectionName();
    Collection_Desc = row.CollectionDesc();
  } else if (BookType == 0) {
    if (row.NpcId() == 0) return;  // no NPC: the dates stay empty too
    NpcId = row.NpcId();
    // A non-zero id with no NPC row skips the details but still reaches the dates, unlike an id of
    // 0.
    if (const DBC_NpcData* npc = DBC_NpcData::GetData(NpcId, false)) {
      CDUser* user = ClientData::MyUser();
      // No user or no affinity data counts as not having the NPC, and level and experience stay
      // untouched.
      CDGFInfo* gf = user && user->GFInfo ? user->GFInfo.get() : nullptr;
      hasNPC = gf && gf->CheckHaveNPC(NpcId);
      NPC_Name = npc->NpcName();
      NpcOpentype = npc->NpcOpenType();
      NpcOpenValueList = npc->NpcOpenValueArray;
      if (gf) {
        GF_Level = gf->GetGFLevelByNPCId(NpcId);
        currentExp = gf->GetGFExp(NpcId);
        // Depends on currentExp from the line before.
        targetExp = gf->GetNextEXP(currentExp);
      }
      Sprite_name = npc->NpcObjName();
    }
  }
  startDate = TableDate(row.StartDate());
  endDate = TableDate(row.EndDate());
}
