// The game-feed article's tags (from the kind's table templates) and its second value.

#include <algorithm>

#include "runtime/base/format.h"
#include "context/character/cd_char.h"
#include "context/client_data.h"
#include "context/social/cd_timeline_write.h"
#include "context/user/cd_user.h"
#include "gamedata/items/colour_tables.h"
#include "gamedata/items/item_data.h"
#include "gamedata/pets_shops/game_feed.h"
#include "gamedata/world/zone_list.h"
#include "network/json/qm_net_function.h"
#include "ui/windows/timeline/qm_ui_window_timeline_write.h"

using namespace Quenmar::GameData;

namespace {

// Id 0 and an id with no item row both give an empty name, so a template that takes the name is
// still added, with nothing in its placeholder.
std::string ItemName(int32_t id) {
  const DBC_ItemData* item = id != 0 ? DBC_ItemData::GetData(id, false) : nullptr;
  return item ? std::string(item->Name()) : std::string();
}

// Template t of the row with its placeholders filled; none when the row has no template t.
class Templates {
 public:
  explicit Templates(const DBC_GameFeed* row) : row_(row) {}
  size_t Count() const { return row_ ? row_->TagArray.size() : 0; }
  // An index past the end of the row's TagArray adds nothing, and a null row counts as zero
  // templates, so callers need no check of their own. Without args the pattern is pushed as it
  // stands and never goes through rt::Format.
  void Add(std::vector<std::string>& tags, size_t t, std::vector<rt::FormatArg> args = {}) const {
    if (t >= Count()) return;
    const std::string& pattern = row_->TagArray[t];
    tags.push_back(args.empty() ? pattern : rt::Format(pattern, args));
  }

 private:
  const DBC_GameFeed* row_;
};

// These kinds use only template 0 in the switch of GetArticleTags, which leaves template 1 free to
// be filled once for each opened content.
bool TakesContentTags(Ref_GameFeed kind) {
  return kind == Ref_GameFeed::LEVELUP || kind == Ref_GameFeed::UPGRADE || kind == Ref_GameFeed::CRAFT ||
         kind == Ref_GameFeed::LUCKYBOX || kind == Ref_GameFeed::BOX;
}

}  // namespace

// Spaces and '#' go first, wherever they stand, then the bracketed spans: "# Iron [Rare] Sword"
// becomes "Iron[Rare]Sword" and then "IronSword".
std::string QmUIWindowTimelineWrite::CleanTag(std::string tag) {
  tag.erase(std::remove_if(tag.begin(), tag.end(), [](char c) { return c == ' ' || c == '#'; }), tag.end());
  // Each "[...]" span in turn; a "]" with no "[" before it stays, so the loop always ends.
  for (;;) {
    // The span ends at the first ']' after the '[', so nesting is not followed: "[a[b]c]" loses
    // "[a[b]" and leaves "c]". A '[' that is never closed ends the loop and stays in the tag.
    const size_t open = tag.find('[');
    if (open == std::string::npos) break;
    const size_t close = tag.find(']', open);
    if (close == std::string::npos) break;
    tag.erase(open, close - open + 1);
  }
  return tag;
}

// Builds the tags in three steps: the kind's own templates, then those of the opened contents,
// then CleanTag on every tag. A kind without a case gives an empty list.
std::vector<std::string> QmUIWindowTimelineWrite::GetArticleTags() {
  std::vector<std::string> tags;
  const CDTimelineWrite& write = *CDTimelineWrite::Get();
  const auto kind = static_cast<Ref_GameFeed>(GameFeed);
  const Templates t(GameFeedData());
  switch (kind) {
    case Ref_GameFeed::LEVELUP: t.Add(tags, 0, {write.Levelup()}); break;
    case Ref_GameFeed::ZONEOPEN: {
      const DBC_ZoneList* zone = DBC_ZoneList::GetData(write.ZoneID(), false);
      t.Add(tags, 0);
      t.Add(tags, 1, {rt::FormatArg(zone ? std::string(zone->Name()) : std::string())});
      break;
    }
    case Ref_GameFeed::UPGRADE: {
      const DBC_ItemData* item = ItemData();
      // The grade falls back to 0 when ItemData() has no row.
      t.Add(tags, 0, {rt::FormatArg(ItemName(mItemID)), item ? item->Grade() : 0});
      break;
    }
    case Ref_GameFeed::CRAFT: t.Add(tags, 0, {rt::FormatArg(ItemName(mItemID))}); break;
    case Ref_GameFeed::DYE:
      t.Add(tags, 0, {rt::FormatArg(ItemName(mItemID))});
      t.Add(tags, 1, {rt::FormatArg(write.DyeColorName().value_or(""))});
      break;
    case Ref_GameFeed::REQUEST:
    case Ref_GameFeed::MARKET:
      t.Add(tags, 0);
      t.Add(tags, 1, {rt::FormatArg(ItemName(mItemID))});
      break;
    case Ref_GameFeed::ACHIEVEMENT: t.Add(tags, 0, {rt::FormatArg(write.AchieveTitle().value_or(""))}); break;
    case Ref_GameFeed::AVATAR: {
      t.Add(tags, 0);
      CDUser* me = ClientData::MyUser();
      // Without a user or character the article keeps just the fixed tag from template 0.
      if (!me || !me->Char) break;
      for (const auto& [slot, worn] : me->Char->EquipItems) {
        if (!worn) continue;
        const DBC_ItemData* item = DBC_ItemData::GetData(worn->Item_ID(), false);
        // The eye slot is named by the colour row behind SkinColorAId; other slots use the item's
        // own name.
        if (slot == eEquip::Eye) {
          const DBC_ColorListData* color = item ? DBC_ColorListData::GetData(item->SkinColorAId(), false) : nullptr;
          t.Add(tags, 1, {rt::FormatArg(color ? std::string(color->Name()) : std::string())});
        } else {
          t.Add(tags, 1, {rt::FormatArg(item ? std::string(item->Name()) : std::string())});
        }
      }
      break;
    }
    case Ref_GameFeed::FIELD:
    case Ref_GameFeed::LUCKYBOX:
    case Ref_GameFeed::BOX: t.Add(tags, 0); break;
    case Ref_GameFeed::FOOD:
      t.Add(tags, 0);
      t.Add(tags, 1, {rt::FormatArg(ItemName(mItemID))});
      t.Add(tags, 2, {ItemCount});
      break;
    case Ref_GameFeed::CHATCHANNEL:
      // A row with more than four templates adds no tags at all here; one with exactly four adds
      // them all.
      if (t.Count() > 4) break;
      t.Add(tags, 0);
      t.Add(tags, 1, {rt::FormatArg(Value1.value_or(""))});
      t.Add(tags, 2);
      t.Add(tags, 3);
      break;
    default: break;
  }
  if (TakesContentTags(kind)) {
    for (const ContentInfo& content : OpenContents) {
      if (content.Type == Ref_OpenContentType::ITEM || content.Type == Ref_OpenContentType::CRAFTING) {
        const DBC_ItemData* item = DBC_ItemData::GetData(content.ID, false);
        if (!item) continue;
        // A scratch list, so that the filled tag can be compared with those already in the list
        // before it is added. The comparison sees the text before CleanTag, and zone tags below
        // are added without it.
        std::vector<std::string> one;
        t.Add(one, 1, {rt::FormatArg(std::string(item->Name()))});
        for (std::string& tag : one)
          if (std::find(tags.begin(), tags.end(), tag) == tags.end()) tags.push_back(std::move(tag));
      } else if (content.Type == Ref_OpenContentType::ZONEOPEN) {
        const DBC_ZoneList* zone = DBC_ZoneList::GetData(content.ID, false);
        if (zone) t.Add(tags, 1, {rt::FormatArg(std::string(zone->Name()))});
      }
    }
  }
  // Cleaning comes last so that it also reaches the item, zone and colour names filled into the
  // templates.
  for (std::string& tag : tags) tag = CleanTag(std::move(tag));
  return tags;
}

std::string QmUIWindowTimelineWrite::GetTag() {
  std::string joined;
  // Tags "A" and "B" give "A,B". An empty tag at the front leaves no comma, since joined is still
  // empty when the next one comes.
  for (const std::string& tag : GetArticleTags()) joined = joined.empty() ? tag : joined + "," + tag;
  return joined;
}

// The kind is read from CDTimelineWrite here, while GetArticleTags reads the window's own
// GameFeed. Kinds without a case, such as FIELD and FOOD, have no second value.
std::optional<std::string> QmUIWindowTimelineWrite::GetGameFeedValue() const {
  const CDTimelineWrite& write = *CDTimelineWrite::Get();
  switch (static_cast<Ref_GameFeed>(write.GameFeed())) {
    case Ref_GameFeed::LEVELUP:
    case Ref_GameFeed::ZONEOPEN:
    case Ref_GameFeed::UPGRADE:
    case Ref_GameFeed::CRAFT: {
      GameFeed_OpenContent open;
      std::vector<proto::Obj<GameFeed_ContentInfo>> list;
      // Each opened content is copied into a wire record with its type as a plain int32; the list
      // is set even when nothing was opened.
      for (const ContentInfo& c : OpenContents) {
        auto info = std::make_shared<GameFeed_ContentInfo>();
        info->ID = c.ID;
        info->Type = static_cast<int32_t>(c.Type);
        list.push_back(std::move(info));
      }
      open.ContentInfoList = std::move(list);
      return Quenmar::Network::QmNetFunction::ToJson(open);
    }
    case Ref_GameFeed::REQUEST: {
      GameFeed_Request request;
      request.ItemID = mItemID;
      request.ItemCount = write.Request_Status();
      request.ItemPrictValue = write.Request_RewardValue();
      return Quenmar::Network::QmNetFunction::ToJson(request);
    }
    case Ref_GameFeed::DYE:
    case Ref_GameFeed::MARKET:
    case Ref_GameFeed::ACHIEVEMENT:
    case Ref_GameFeed::AVATAR:
    case Ref_GameFeed::LUCKYBOX:
    case Ref_GameFeed::CHATCHANNEL:
    // These kinds send the Value2 the window already holds, unchanged, so it can also be absent.
    case Ref_GameFeed::BOX: return Value2;
    default: return std::nullopt;
  }
}
