/*
 * Gathers the descriptions of this group's tables into one array and returns a view of it. The
 * array is produced by expanding QM_DBC_PETSHOP_TABLES, so its contents and order are those of
 * that list. A table added to the list also needs its header included here, because the expansion
 * names its DBC_ class.
 */
#include "gamedata/framework/dbc_column.h"
#include "gamedata/pets_shops/pets_shops_tables.h"
#include "gamedata/pets_shops/pet_data.h"
#include "gamedata/pets_shops/pet_skin_info.h"
#include "gamedata/pets_shops/pet_default_action.h"
#include "gamedata/pets_shops/pet_evolution_info.h"
#include "gamedata/pets_shops/pet_lv_table.h"
#include "gamedata/pets_shops/pet_good_feeling_table.h"
#include "gamedata/pets_shops/pet_food_type.h"
#include "gamedata/pets_shops/pet_house_expend.h"
#include "gamedata/pets_shops/pet_buff_info.h"
#include "gamedata/pets_shops/pet_buff_preset_data.h"
#include "gamedata/pets_shops/shop_info.h"
#include "gamedata/pets_shops/shop_goods.h"
#include "gamedata/pets_shops/shop_script_data.h"
#include "gamedata/pets_shops/shop_set_info.h"
#include "gamedata/pets_shops/shop_set_item.h"
#include "gamedata/pets_shops/season_shop_set_info.h"
#include "gamedata/pets_shops/season_shop_set_item.h"
#include "gamedata/pets_shops/present_shop_info.h"
#include "gamedata/pets_shops/lucky_box_info.h"
#include "gamedata/pets_shops/lb_goods.h"
#include "gamedata/pets_shops/lucky_box_group.h"
#include "gamedata/pets_shops/lb_capsule_type.h"
#include "gamedata/pets_shops/cash_goods_info.h"
#include "gamedata/pets_shops/cash_promotion.h"
#include "gamedata/pets_shops/daily_reward.h"
#include "gamedata/pets_shops/monthly_reward.h"
#include "gamedata/pets_shops/dday_reward.h"
#include "gamedata/pets_shops/invite_reward.h"
#include "gamedata/pets_shops/guild_level_table.h"
#include "gamedata/pets_shops/guild_member_type.h"
#include "gamedata/pets_shops/guild_reward.h"
#include "gamedata/pets_shops/leader_position.h"
#include "gamedata/pets_shops/member_position.h"
#include "gamedata/pets_shops/hab_season_info.h"
#include "gamedata/pets_shops/hab_season_reward.h"
#include "gamedata/pets_shops/hab_reward_desc.h"
#include "gamedata/pets_shops/voy_season_info.h"
#include "gamedata/pets_shops/voy_season_reward.h"
#include "gamedata/pets_shops/voy_grade_desc.h"
#include "gamedata/pets_shops/user_emotion.h"
#include "gamedata/pets_shops/emotion_chat_data.h"
#include "gamedata/pets_shops/square_object_icon.h"
#include "gamedata/pets_shops/game_feed.h"
#include "gamedata/pets_shops/friend_script.h"
#include "gamedata/pets_shops/mail_box.h"
#include "gamedata/pets_shops/market_expand_data.h"
#include "gamedata/pets_shops/ng_word.h"
#include "gamedata/tables/dbc_table_list.h"

namespace Quenmar::GameData {

// The pet, shop, guild and season tables.
std::span<const DBC_TableInfo* const> DBC_PetShopTables() {
// For PetData this expands to &DBC_PetData::TableInfo(), with the comma included, and the trailing
// comma after the last entry is legal in an initializer. Taking the address needs TableInfo() to
// return a reference to an object that lives as long as the array is used.
#define QM_DBC_TABLE_INFO_(Table) &DBC_##Table::TableInfo(),
  // Static because the span returned below only points into the array; an automatic array would be
  // gone when the function returns.
  static const DBC_TableInfo* const tables[] = {QM_DBC_PETSHOP_TABLES(QM_DBC_TABLE_INFO_)};
#undef QM_DBC_TABLE_INFO_
  // The span takes its length from the array type, so no count has to be kept in step with the
  // list.
  return tables;
}

}  // namespace Quenmar::GameData
