#include "data_icons.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <cstdio>
#include <set>

#include "gamedata/items/avatar_rules.h"
#include "gamedata/items/buff_tables.h"
#include "gamedata/items/char_tables.h"
#include "gamedata/items/crafting_tables.h"
#include "gamedata/items/item_data.h"
#include "gamedata/pets_shops/lb_capsule_type.h"
#include "gamedata/pets_shops/leader_position.h"
#include "gamedata/pets_shops/lucky_box_info.h"
#include "gamedata/pets_shops/member_position.h"
#include "gamedata/pets_shops/pet_data.h"
#include "gamedata/pets_shops/voy_grade_desc.h"
#include "gamedata/tables/icon_tag_ui_link.h"
#include "gamedata/tables/price_reward_type.h"
#include "gamedata/world/balloon_icon_type.h"
#include "gamedata/world/farm_data.h"
#include "gamedata/world/gather_ui_type.h"
#include "gamedata/world/npc_data.h"
#include "gamedata/world/zone_rules.h"

namespace atlas_icons {

using namespace Quenmar::GameData;
using rt::Color32;

namespace {

// Shapes are laid out on a 48-unit square and drawn at the 40 pixels of the slots' icons.
constexpr int kSize = 40;
constexpr float kDesign = 48;

// A colour of the icon's own, from its name.
Color32 Hue(const std::string& name, float light = 0.62f) {
  uint32_t h = 2166136261u;
  for (unsigned char c : name) h = (h ^ c) * 16777619u;
  // Names that differ in one digit still land far apart.
  h ^= h >> 16;
  h *= 0x7feb352du;
  h ^= h >> 15;
  h *= 0x846ca68bu;
  h ^= h >> 16;
  const float hue = static_cast<float>(h % 360) / 60.0f;
  const float x = 1 - std::fabs(std::fmod(hue, 2.0f) - 1);
  float r = 0, g = 0, b = 0;
  switch (static_cast<int>(hue)) {
    case 0: r = 1, g = x; break;
    case 1: r = x, g = 1; break;
    case 2: g = 1, b = x; break;
    case 3: g = x, b = 1; break;
    case 4: r = x, b = 1; break;
    default: r = 1, b = x; break;
  }
  auto ch = [light](float v) { return static_cast<uint8_t>(std::clamp((v * 0.7f + 0.3f) * light * 255, 0.0f, 255.0f)); };
  return {ch(r), ch(g), ch(b), 255};
}

Color32 Shade(Color32 c, float k) {
  auto s = [k](uint8_t v) { return static_cast<uint8_t>(std::clamp(v * k, 0.0f, 255.0f)); };
  return {s(c.r), s(c.g), s(c.b), c.a};
}

uint8_t Cover(float d) { return static_cast<uint8_t>(std::clamp(0.5f - d, 0.0f, 1.0f) * 255.0f); }

float Box(float x, float y, float cx, float cy, float hx, float hy, float r = 0) {
  const float qx = std::fabs(x - cx) - (hx - r), qy = std::fabs(y - cy) - (hy - r);
  return std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f)) + std::min(std::max(qx, qy), 0.0f) - r;
}
float Circle(float x, float y, float cx, float cy, float r) { return std::hypot(x - cx, y - cy) - r; }
// A rhombus of half width hx and half height hy: a floor tile as the field draws it.
float Diamond(float x, float y, float cx, float cy, float hx, float hy) {
  const float ax = std::fabs(x - cx), ay = std::fabs(y - cy);
  // Past a corner the distance to the edges' lines is short of the distance to the corner.
  return std::max({(ax / hx + ay / hy - 1) * hx * hy / std::hypot(hx, hy), ax - hx, ay - hy});
}

// Layers painted back to front: each a distance function (negative inside) and its colour.
struct Layer {
  std::function<float(float, float)> d;
  Color32 c;
  bool rim = true;  // drawn with the dark rim (patterns on a shape go without)
  bool erase = false;  // clears what lies under it (a dye layer's parts that keep their colour)
};

rt::PixelImage Draw(const std::vector<Layer>& layers) {
  rt::PixelImage img;
  img.width = img.height = kSize;
  img.pixels.resize(static_cast<size_t>(kSize) * kSize);
  for (int y = 0; y < kSize; ++y)
    for (int x = 0; x < kSize; ++x) {
      const float scale = kDesign / kSize;
      const float px = (static_cast<float>(x) + 0.5f) * scale, py = (static_cast<float>(y) + 0.5f) * scale;
      Color32 out(0, 0, 0, 0);
      for (const Layer& layer : layers) {
        const uint8_t a = Cover(layer.d(px, py) / scale);
        if (a == 0) continue;
        const float t = a / 255.0f;
        if (layer.erase) {
          out.a = static_cast<uint8_t>(out.a * (1 - t));
          continue;
        }
        auto mix = [t](uint8_t under, uint8_t over) { return static_cast<uint8_t>(under + (over - under) * t); };
        out = {mix(out.r, layer.c.r), mix(out.g, layer.c.g), mix(out.b, layer.c.b),
               static_cast<uint8_t>(std::max<int>(out.a, a))};
      }
      // Rows run from the bottom of the texture up.
      img.pixels[static_cast<size_t>(kSize - 1 - y) * kSize + x] = out;
    }
  return img;
}

// A dark rim around every shape, so icons read on light and dark rows alike.
std::vector<Layer> Outlined(std::vector<Layer> shapes) {
  std::vector<Layer> out;
  for (const Layer& s : shapes)
    if (s.rim) out.push_back({[d = s.d](float x, float y) { return d(x, y) - 1.5f; }, {50, 40, 40, 255}});
  for (Layer& s : shapes) out.push_back(std::move(s));
  return out;
}

void Add(std::vector<DataIcon>& icons, std::set<std::string>& seen, const std::string& name, Shape shape,
         const std::string& hueOf = {}) {
  if (name.empty() || !seen.insert(name).second) return;
  icons.push_back({name, shape, hueOf, std::nullopt, false});
}

Color32 ToColor32(const QmColor& c) {
  auto byte = [](float v) { return static_cast<uint8_t>(std::clamp(v * 255.0f + 0.5f, 0.0f, 255.0f)); };
  return {byte(c.r), byte(c.g), byte(c.b), 255};
}

// A colour part's swatch shows the colour that choosing the part gives the avatar, and a shirt
// part the colour its shirt is worn in.
std::optional<Color32> PartColor(const DBC_CharPartData& row) {
  int32_t id = 0;
  switch (row.CharPartType) {
    case Type_CharPartType::CLOTHESSKIN: id = row.DefaultClothSkinColorAId(); break;
    case Type_CharPartType::EYECOLOR: id = row.DefaultEyeColorId(); break;
    case Type_CharPartType::HAIRCOLOR: id = row.DefaultHairColorId(); break;
    case Type_CharPartType::BODYCOLOR: id = row.DefaultBodyColorId(); break;
    default: return std::nullopt;
  }
  return ToColor32(QmColorRules::ColorById(id, 0));
}

Shape ItemShape(const DBC_ItemData& row, const std::set<int32_t>& crops) {
  switch (row.ItemType) {
    case Ref_ItemType::MATERIALITEM: return crops.count(row.ItemId()) ? Shape::Crop : Shape::Material;
    case Ref_ItemType::USEITEM:
      switch (row.UseAloneType) {
        case Type_ItemUseAloneType::RECIPE:
        case Type_ItemUseAloneType::TICKET: return Shape::Scroll;
        case Type_ItemUseAloneType::BOXITEM: return Shape::Chest;
        case Type_ItemUseAloneType::AMPLEPOTION: return Shape::Vial;
        case Type_ItemUseAloneType::PETFOOD: return Shape::Treat;
        case Type_ItemUseAloneType::USETOME: return Shape::Bottle;
        case Type_ItemUseAloneType::COLORPOTION: return Shape::Droplet;
        default: return Shape::Food;
      }
    case Ref_ItemType::PLACEITEM:
      if (row.PlaceType == Type_ItemPlaceType::PRODUCETYPE)
        return row.MakeType == Type_MakeType::TREE || row.FarmId() == 2 ? Shape::Sapling : Shape::Plot;
      if (row.PlaceType == Type_ItemPlaceType::SKINTYPE) return Shape::Skin;
      if (row.PlaceLocate == Type_ItemPlaceLocateType::WALLTYPE) return Shape::WallItem;
      return row.ResId() == "obj_066" ? Shape::Balloon : Shape::Furniture;
    case Ref_ItemType::CLOTHITEM:
      if (row.SkinType == Type_ItemCharSkinType::HAIR) return Shape::Hair;
      if (row.SkinType == Type_ItemCharSkinType::CLOTHES) return Shape::Clothes;
      return Shape::Accessory;
    // A money item shows the currency it pays out: hearts, cash (paid or free), else gold.
    case Ref_ItemType::MONEYITEM:
      if (row.GetHeartValue() > 0) return Shape::Heart;
      if (row.GetPayCashValue() > 0 || row.GetFreeCashValue() > 0) return Shape::Gem;
      return Shape::Coin;
    case Ref_ItemType::GETCASHITEM: return Shape::Gem;
    case Ref_ItemType::GETHEARTITEM: return Shape::Heart;
    default: return Shape::Coin;
  }
}

Shape PartShape(const DBC_CharPartData& row) {
  switch (row.CharPartType) {
    case Type_CharPartType::HAIRSKIN: return Shape::Hair;
    case Type_CharPartType::CLOTHESSKIN: return Shape::Clothes;
    case Type_CharPartType::FACESKIN:
    case Type_CharPartType::BODYTYPE: return Shape::Face;
    default: return Shape::Swatch;
  }
}

Shape PriceShape(Ref_PriceType type) {
  switch (type) {
    case Ref_PriceType::CASH: return Shape::Gem;
    case Ref_PriceType::HEART: return Shape::Heart;
    // M-points are no gold: the star the rewards show for points.
    case Ref_PriceType::MPOINT: return Shape::Grade;
    default: return Shape::Coin;
  }
}

}  // namespace

std::vector<DataIcon> CollectDataIcons() {
  std::vector<DataIcon> icons;
  std::set<std::string> seen;
  std::set<int32_t> crops;
  if (const auto* farms = DBC_FarmData::GetAll())
    for (const DBC_FarmData* farm : *farms)
      for (int32_t item : farm->GetItemIdArray) crops.insert(item);
  if (const auto* items = DBC_ItemData::GetAll())
    for (const DBC_ItemData* row : *items) {
      Add(icons, seen, row->IconId(), ItemShape(*row, crops));
      // A dye's bottle shows the first colour it dyes.
      if (row->ItemType == Ref_ItemType::USEITEM && row->UseAloneType == Type_ItemUseAloneType::COLORPOTION &&
          !row->DyeColorIdListArray.empty() && !icons.empty() && icons.back().name == row->IconId())
        icons.back().color = ToColor32(QmColorRules::ColorById(row->DyeColorIdListArray.front(), 0));
      // A dye layer of clothes is the item's own picture, so the tint colours the shape it dyes.
      const bool cloth = row->ItemType == Ref_ItemType::CLOTHITEM;
      for (const std::string* layer : {&row->IconId_ColorA(), &row->IconId_ColorB()}) {
        Add(icons, seen, *layer, cloth ? ItemShape(*row, crops) : Shape::Swatch, cloth ? row->IconId() : std::string());
        if (cloth && !icons.empty() && icons.back().name == *layer) icons.back().overlay = true;
      }
    }
  // A farm's own icon is its ripe crop (the balloon over a ready plot shows it); a gathering
  // tool's is the tool the player drags over the crops.
  if (const auto* farms = DBC_FarmData::GetAll())
    for (const DBC_FarmData* farm : *farms) Add(icons, seen, farm->IconId(), Shape::Crop);
  if (const auto* tools = DBC_GatherUIType::GetAll())
    for (const DBC_GatherUIType* tool : *tools) Add(icons, seen, tool->IconSpriteName(), Shape::Tool);
  // A lucky box's picture in the list is a chest; its ticket's small icon a scroll.
  if (const auto* boxes = DBC_LuckyBoxInfo::GetAll())
    for (const DBC_LuckyBoxInfo* box : *boxes) {
      Add(icons, seen, box->LBIcon(), Shape::Chest);
      Add(icons, seen, box->LBTicketSmallIcon(), Shape::Scroll);
    }
  // The capsule a draw opens, by its grade: a round shell.
  if (const auto* capsules = DBC_LBCapsuleType::GetAll())
    for (const DBC_LBCapsuleType* row : *capsules)
      for (const std::string* name : {&row->SmallIcon(), &row->MediumIcon(), &row->LargeIcon(), &row->XLargeIcon()})
        Add(icons, seen, *name, Shape::Balloon);
  // A villager's own icon (where a villager stands among players: a food's eaters, mail, rewards,
  // timeline cards); its guide-book page shows the villager met ("_open") or still to meet ("_lock").
  if (const auto* npcs = DBC_NpcData::GetAll())
    for (const DBC_NpcData* row : *npcs) {
      Add(icons, seen, row->NpcIcon(), Shape::Face);
      if (!row->NpcObjName().empty())
        for (const char* page : {"_open", "_lock"}) Add(icons, seen, row->NpcObjName() + page, Shape::Face);
    }
  if (const auto* parts = DBC_CharPartData::GetAll())
    for (const DBC_CharPartData* row : *parts) {
      Add(icons, seen, row->IconId(), PartShape(*row));
      if (!icons.empty() && icons.back().name == row->IconId()) icons.back().color = PartColor(*row);
      Add(icons, seen, row->IconId_ColorA(), Shape::Swatch);
      Add(icons, seen, row->IconId_ColorB(), Shape::Swatch);
    }
  if (const auto* pets = DBC_PetData::GetAll())
    for (const DBC_PetData* row : *pets) {
      char grade[32];
      std::snprintf(grade, sizeof grade, "icon_pet_grade_%02d", row->PetGrade());
      Add(icons, seen, grade, Shape::Grade);
    }
  // The guild positions' marks, the master's and the members'.
  if (const auto* leaders = DBC_LeaderPosition::GetAll())
    for (const DBC_LeaderPosition* row : *leaders) Add(icons, seen, row->Icon(), Shape::Grade);
  if (const auto* members = DBC_MemberPosition::GetAll())
    for (const DBC_MemberPosition* row : *members) Add(icons, seen, row->Icon(), Shape::Grade);
  // A pet's liking for its owner: glad or sad.
  Add(icons, seen, "icon_property_NPClike", Shape::Heart);
  Add(icons, seen, "icon_property_NPClike_01", Shape::Heart);
  if (const auto* prices = DBC_PriceType::GetAll())
    for (const DBC_PriceType* row : *prices)
      for (const std::string* name : {&row->SmallIcon(), &row->MediumIcon(), &row->LargeIcon(), &row->XLargeIcon()})
        Add(icons, seen, *name, PriceShape(static_cast<Ref_PriceType>(row->Value())));
  // A balloon over an object shows what waits there: a heart, food, money, mail, a tool, a face.
  if (const auto* balloons = DBC_BalloonIconType::GetAll())
    for (const DBC_BalloonIconType* row : *balloons) {
      const std::string& n = row->MediumIcon();
      const Shape shape = n.find("heart") != std::string::npos    ? Shape::Heart
                          : n.find("food") != std::string::npos   ? Shape::Food
                          // goods still on sale: a listing, not the coin of a sale to collect
                          : n.find("market_sale") != std::string::npos ? Shape::Scroll
                          : n.find("market") != std::string::npos ? Shape::Coin
                          : n.find("mail") != std::string::npos   ? Shape::Envelope
                          : n.find("upgrade") != std::string::npos || n.find("zone") != std::string::npos
                              ? Shape::Tool
                          : n.find("npc") != std::string::npos ? Shape::Face
                                                               : Shape::Grade;
      Add(icons, seen, n, shape);
    }
  // The balloon over an object that opens a window (a UI link) or crafts shows the window's or
  // the craft's icon.
  if (const auto* links = DBC_UiLinkType::GetAll())
    for (const DBC_UiLinkType* row : *links) {
      const std::string& n = row->BalloonIconName();
      // Mail is an envelope, so the mailbox's balloon never reads as the request board's scroll.
      // The stall's own balloon is the chest of its goods: the coin over it is a sold lot's gold.
      const Shape shape = n.find("mail") != std::string::npos                                         ? Shape::Envelope
                          : n.find("request") != std::string::npos                                     ? Shape::Scroll
                          : n.find("wardrobe") != std::string::npos                                    ? Shape::Clothes
                                                                                                       : Shape::Chest;
      Add(icons, seen, n, shape);
    }
  // A buff shows its own icon where it is listed (the ampoules, the pets' and the presets' buffs).
  if (const auto* buffs = DBC_BuffDesc::GetAll())
    for (const DBC_BuffDesc* row : *buffs) Add(icons, seen, row->BuffIconSpriteName(), Shape::Grade);
  if (const auto* crafts = DBC_CraftType::GetAll())
    for (const DBC_CraftType* row : *crafts) Add(icons, seen, row->BalloonIconName(), Shape::Tool);
  // Rewards show the currency they pay, or a star for the rest (experience, items, points).
  if (const auto* rewards = DBC_RewardType::GetAll())
    for (const DBC_RewardType* row : *rewards)
      for (const std::string* name : {&row->SmallIcon(), &row->MediumIcon(), &row->LargeIcon(), &row->XLargeIcon()}) {
        const std::string& n = *name;
        const Shape shape = n.find("gold") != std::string::npos   ? Shape::Coin
                            : n.find("cash") != std::string::npos  ? Shape::Gem
                            : n.find("heart") != std::string::npos ? Shape::Heart
                                                                   : Shape::Grade;
        Add(icons, seen, n, shape);
      }
  // A zone's icon (a quest's reward that opens it, the zone's row) is a plot of land; its mark in
  // the edit mode shows unselected and, in the same colour, selected (every "Off" made "On").
  if (const auto* zones = DBC_ZoneList::GetAll())
    for (const DBC_ZoneList* row : *zones) Add(icons, seen, row->IconId(), Shape::Zone);
  if (const auto* marks = DBC_ZoneIconType::GetAll())
    for (const DBC_ZoneIconType* row : *marks) {
      Add(icons, seen, row->IconSpriteName(), Shape::ZoneMark);
      Add(icons, seen, QmZoneSelectedSprite(*row), Shape::ZoneMarkSelected, row->IconSpriteName());
    }
  // A voyage ranking badge is a medal in the metal its name says (its own colour otherwise).
  if (const auto* grades = DBC_VoyGradeDesc::GetAll())
    for (const DBC_VoyGradeDesc* row : *grades) {
      const std::string& n = row->IconId();
      Add(icons, seen, n, Shape::Badge);
      if (icons.empty() || icons.back().name != n) continue;
      if (n.find("gold") != std::string::npos) icons.back().color = Color32(245, 200, 60, 255);
      else if (n.find("silver") != std::string::npos) icons.back().color = Color32(205, 210, 220, 255);
      else if (n.find("bronze") != std::string::npos) icons.back().color = Color32(205, 130, 70, 255);
    }
  return icons;
}

rt::PixelImage PaintDataIcon(const DataIcon& icon) {
  const Color32 main = icon.color ? *icon.color : Hue(icon.hueOf.empty() ? icon.name : icon.hueOf), dark = Shade(main, 0.7f), light = Shade(main, 1.3f);
  const Color32 white(250, 248, 240, 255), wood(150, 100, 55, 255), soil(120, 80, 45, 255), green(70, 160, 70, 255);
  std::vector<Layer> s;
  switch (icon.shape) {
    case Shape::Material:  // a block with a lit top
      s = {{[](float x, float y) { return Box(x, y, 24, 27, 15, 13, 3); }, dark},
           {[](float x, float y) { return Box(x, y, 24, 17, 15, 5, 3); }, light}};
      break;
    case Shape::Crop:  // a round fruit with a leaf
      s = {{[](float x, float y) { return Circle(x, y, 24, 28, 14); }, main},
           {[](float x, float y) { return Circle(x, y, 19, 23, 4); }, light},
           {[](float x, float y) { return std::max(Circle(x, y, 29, 11, 7), Circle(x, y, 23, 15, 7)); }, green}};
      break;
    case Shape::Scroll:
      s = {{[](float x, float y) { return Box(x, y, 24, 24, 14, 17, 2); }, white},
           {[](float x, float y) { return Box(x, y, 24, 8, 17, 4, 3); }, main},
           {[](float x, float y) { return Box(x, y, 24, 40, 17, 4, 3); }, main},
           {[](float x, float y) { return std::min(Box(x, y, 24, 20, 9, 1), Box(x, y, 24, 28, 9, 1)); }, dark}};
      break;
    case Shape::Envelope:  // a letter with its flap closed over it
      s = {{[](float x, float y) { return Box(x, y, 24, 26, 19, 13, 2); }, white},
           {[](float x, float y) {
              // The flap: a triangle from the top edge down to the middle.
              return std::max({14 - y, y - (14 + 13 * (1 - std::fabs(x - 24) / 19)), std::fabs(x - 24) - 19});
            },
            main}};
      break;
    case Shape::Chest:
      s = {{[](float x, float y) { return Box(x, y, 24, 30, 18, 11, 2); }, wood},
           {[](float x, float y) { return Box(x, y, 24, 15, 18, 6, 5); }, main},
           {[](float x, float y) { return Box(x, y, 24, 22, 4, 5, 1); }, {250, 210, 70, 255}}};
      break;
    case Shape::Vial:
      s = {{[](float x, float y) { return Box(x, y, 24, 30, 9, 13, 8); }, main},
           {[](float x, float y) { return Box(x, y, 24, 12, 5, 6, 1); }, white},
           {[](float x, float y) { return Box(x, y, 24, 6, 6, 2, 1); }, wood}};
      break;
    case Shape::Treat:  // a bone
      s = {{[](float x, float y) {
              return std::min({Box(x, y, 24, 24, 12, 4), Circle(x, y, 11, 20, 5), Circle(x, y, 11, 28, 5),
                               Circle(x, y, 37, 20, 5), Circle(x, y, 37, 28, 5)});
            },
            Shade(white, 0.95f)}};
      break;
    case Shape::Food:  // a bowl with its dish
      s = {{[](float x, float y) { return std::max(Circle(x, y, 24, 20, 18), 22 - y); }, white},
           {[](float x, float y) { return Circle(x, y, 24, 24, 13) ; }, main},
           {[](float x, float y) { return Box(x, y, 24, 36, 20, 3, 2); }, dark}};
      break;
    case Shape::Furniture:  // a chair-like piece: back, seat, legs
      s = {{[](float x, float y) { return Box(x, y, 24, 14, 13, 9, 2); }, light},
           {[](float x, float y) { return Box(x, y, 24, 27, 16, 4, 1); }, main},
           {[](float x, float y) { return std::min(Box(x, y, 12, 37, 2.5f, 7), Box(x, y, 36, 37, 2.5f, 7)); }, dark}};
      break;
    case Shape::Plot:  // tilled soil with sprouts
      s = {{[](float x, float y) { return Box(x, y, 24, 32, 20, 10, 3); }, soil},
           {[](float x, float y) {
              return std::min({Circle(x, y, 14, 20, 4), Circle(x, y, 24, 18, 4), Circle(x, y, 34, 20, 4)});
            },
            main}};
      break;
    case Shape::Sapling:
      s = {{[](float x, float y) { return Box(x, y, 24, 38, 3, 8); }, wood},
           {[](float x, float y) { return Circle(x, y, 24, 20, 14); }, green},
           {[](float x, float y) { return std::min(Circle(x, y, 18, 18, 3), Circle(x, y, 29, 24, 3)); }, main}};
      break;
    case Shape::Skin:  // a tiled square
      s = {{[](float x, float y) { return Box(x, y, 24, 24, 19, 19, 2); }, main},
           {[](float x, float y) {
              const bool check = (static_cast<int>(x) / 10 + static_cast<int>(y) / 10) % 2 == 0;
              return check ? Box(x, y, 24, 24, 18, 18) : 1.0f;
            },
            light, false}};
      break;
    case Shape::WallItem:  // a round clock
      s = {{[](float x, float y) { return Circle(x, y, 24, 24, 18); }, main},
           {[](float x, float y) { return Circle(x, y, 24, 24, 14); }, white},
           {[](float x, float y) { return std::min(Box(x, y, 24, 18, 1.5f, 7), Box(x, y, 29, 24, 6, 1.5f)); }, dark}};
      break;
    case Shape::Hair:
      s = {{[](float x, float y) { return Circle(x, y, 24, 22, 16); }, main},
           {[](float x, float y) { return std::max(Circle(x, y, 24, 30, 11), 22 - y); }, {240, 200, 160, 255}}};
      break;
    case Shape::Clothes:  // a shirt
      s = {{[](float x, float y) {
              return std::min({Box(x, y, 24, 28, 12, 14, 2), Box(x, y, 11, 18, 6, 5, 2), Box(x, y, 37, 18, 6, 5, 2)});
            },
            main},
           {[](float x, float y) { return Circle(x, y, 24, 13, 5); }, light}};
      break;
    case Shape::Accessory:  // a hat
      s = {{[](float x, float y) { return Box(x, y, 24, 32, 20, 4, 4); }, dark},
           {[](float x, float y) { return Box(x, y, 24, 22, 11, 10, 5); }, main},
           {[](float x, float y) { return Box(x, y, 24, 27, 11, 2); }, light}};
      break;
    case Shape::Coin:
      s = {{[](float x, float y) { return Circle(x, y, 24, 24, 18); }, {230, 180, 40, 255}},
           {[](float x, float y) { return Circle(x, y, 24, 24, 12); }, {250, 215, 80, 255}}};
      break;
    case Shape::Bottle:  // a perfume flask
      s = {{[](float x, float y) { return Circle(x, y, 24, 30, 13); }, main},
           {[](float x, float y) { return Box(x, y, 24, 14, 4, 5); }, light},
           {[](float x, float y) { return Circle(x, y, 24, 8, 5); }, {250, 215, 80, 255}}};
      break;
    case Shape::Droplet:
      s = {{[](float x, float y) { return std::min(Circle(x, y, 24, 30, 13), std::max(std::fabs(x - 24) - (y - 6) * 0.55f, y - 30)); }, main},
           {[](float x, float y) { return Circle(x, y, 19, 30, 3); }, light}};
      break;
    case Shape::Face:
      s = {{[](float x, float y) { return Circle(x, y, 24, 24, 17); }, {240, 200, 160, 255}},
           {[](float x, float y) { return std::max(Circle(x, y, 24, 20, 18), y - 14); }, main},
           {[](float x, float y) { return std::min(Circle(x, y, 18, 26, 2), Circle(x, y, 30, 26, 2)); }, {50, 40, 40, 255}}};
      break;
    case Shape::Swatch:
      s = {{[](float x, float y) { return Circle(x, y, 24, 24, 17); }, main},
           {[](float x, float y) { return Circle(x, y, 19, 19, 5); }, light}};
      break;
    case Shape::Badge:  // a medal on two ribbons, a star struck in it
      s = {{[](float x, float y) { return std::max(std::fabs((x - 17) + (y - 14) * 0.4f) - 4, std::max(2 - y, y - 24)); },
            {200, 60, 70, 255}},
           {[](float x, float y) { return std::max(std::fabs((x - 31) - (y - 14) * 0.4f) - 4, std::max(2 - y, y - 24)); },
            {60, 90, 190, 255}},
           {[](float x, float y) { return Circle(x, y, 24, 30, 14); }, main},
           {[](float x, float y) {
              const float a = std::atan2(y - 30, x - 24), r = std::hypot(x - 24, y - 30);
              return r - (6 + 3 * std::cos(5 * (a + 1.5708f)));
            },
            light, false}};
      break;
    case Shape::Grade:  // a star
      s = {{[](float x, float y) {
              const float a = std::atan2(y - 25, x - 24), r = std::hypot(x - 24, y - 25);
              const float star = 11 + 8 * std::cos(5 * (a + 1.5708f));
              return r - star;
            },
            {250, 200, 60, 255}}};
      break;
    case Shape::Heart:
      s = {{[](float x, float y) {
              const float lobes = std::min(Circle(x, y, 17, 19, 9), Circle(x, y, 31, 19, 9));
              const float tip = std::max(std::fabs(x - 24) - (41 - y) * 0.95f, 19 - y);
              return std::min(lobes, tip);
            },
            icon.name.find("_01") != std::string::npos ? Color32(140, 140, 170, 255) : Color32(225, 60, 90, 255)}};
      break;
    case Shape::Gem:
      s = {{[](float x, float y) { return std::fabs(x - 24) + std::fabs(y - 24) * 0.8f - 17; }, {90, 200, 230, 255}},
           {[](float x, float y) { return std::fabs(x - 20) + std::fabs(y - 19) - 5; }, {200, 240, 250, 255}}};
      break;
    case Shape::Balloon:
      s = {{[](float x, float y) { return Circle(x, y, 24, 18, 14); }, main},
           {[](float x, float y) { return Box(x, y, 24, 40, 5, 4, 1); }, wood}};
      break;
    case Shape::Tool:  // a slanted handle with its blade
      s = {{[](float x, float y) {
              return std::fabs(x + y - 48) * 0.7071f - 2.5f + std::max(0.0f, std::fabs(x - y) * 0.7071f - 20);
            },
            wood},
           {[](float x, float y) { return Box(x, y, 33, 10, 11, 5, 2); }, main}};
      break;
    case Shape::Zone:  // a plot of land, its edge below, with a flag on it
      s = {{[](float x, float y) { return Diamond(x, y, 24, 33, 19, 9.5f); }, dark},
           {[](float x, float y) { return Diamond(x, y, 24, 29, 19, 9.5f); }, main},
           {[](float x, float y) { return Diamond(x, y, 24, 29, 10, 5); }, light, false},
           {[](float x, float y) { return Box(x, y, 29, 18, 1, 9); }, wood},
           {[](float x, float y) { return Box(x, y, 34, 12, 5, 3.5f, 1); }, {230, 80, 70, 255}}};
      break;
    case Shape::ZoneMark:  // the zone's badge: dimmed, or lit inside a gold ring once selected
    case Shape::ZoneMarkSelected: {
      const bool on = icon.shape == Shape::ZoneMarkSelected;
      if (on) s.push_back({[](float x, float y) { return Circle(x, y, 24, 24, 21); }, {250, 210, 70, 255}});
      s.push_back({[](float x, float y) { return Circle(x, y, 24, 24, 16); }, on ? main : Shade(main, 0.6f)});
      s.push_back({[](float x, float y) { return Diamond(x, y, 24, 25, 11, 5.5f); }, on ? white : Shade(white, 0.7f), false});
      break;
    }
  }
  if (icon.overlay) {
    // Only the parts in the icon's own colours are dyed: white under the tint, shading kept grey.
    for (Layer& layer : s) {
      const auto is = [&layer](Color32 c) { return layer.c.r == c.r && layer.c.g == c.g && layer.c.b == c.b; };
      if (is(main) || is(light)) layer.c = Color32(255, 255, 255, 255);
      else if (is(dark)) layer.c = Color32(180, 180, 180, 255);
      else layer.erase = true;
    }
    return Draw(s);
  }
  return Draw(Outlined(std::move(s)));
}

}  // namespace atlas_icons
