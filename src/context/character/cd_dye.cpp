/*
 * Supplies the display state of the dyeing screens. One part turns an item row into an icon with
 * two tinted layers, the other turns one or two colour ids into names and colour values. The dye
 * contexts are singletons, so each fill overwrites what the previous one showed.
 */
#include "context/character/cd_dye.h"

#include "context/context_singleton.h"
#include "context/util/qm_util_look.h"
#include "context/util/qm_util_widget_kit.h"
#include "gamedata/items/colour_tables.h"
#include "gamedata/items/item_data.h"
#include "runtime/base/members.h"

using namespace Quenmar::GameData;

RT_RECORD(CDDye, rt::binding::Context, QM_BIND_FIELD(DyeItemName), QM_BIND_FIELD(DyeItemIcon),
          QM_BIND_FIELD(DyeItemIconA), QM_BIND_FIELD(DyeItemIconB), QM_BIND_FIELD(IsShowDyeReadyIconB),
          QM_BIND_FIELD(IsDyeItemNull), QM_BIND_FIELD(TargetItemName), QM_BIND_FIELD(IsTargetItemNull),
          QM_BIND_FIELD(MsgWarning), QM_BIND_FIELD(IsColorPartIVisible), QM_BIND_FIELD(IsColorA),
          QM_BIND_FIELD(IsColorB), QM_BIND_FIELD(IsResultColorChange), QM_BIND_FIELD(ReadyColorA),
          QM_BIND_FIELD(ReadyColorB), QM_BIND_FIELD(ResultItemName),
          QM_BIND_FIELD(ResultColorName), QM_BIND_FIELD(IsCustomColor), QM_BIND_FIELD(IsBtnShare),
          QM_BIND_FIELD(IsEquipItem))
RT_RECORD(CDDyePreview, rt::binding::Context, QM_BIND_FIELD(DyeItemName), QM_BIND_FIELD(IsDyeingHair),
          QM_BIND_FIELD(IsDyeingHairAcc), QM_BIND_FIELD(IsDyeingCloth_01), QM_BIND_FIELD(IsDyeingCloth_02),
          QM_BIND_FIELD(IsSelectHair), QM_BIND_FIELD(IsSelectHairAcc), QM_BIND_FIELD(IsSelectCloth_01),
          QM_BIND_FIELD(IsSelectCloth_02), QM_BIND_FIELD(IsTwoToneHair), QM_BIND_FIELD(ItemIconName),
          QM_BIND_FIELD(ItemSkinA_AtlasType), QM_BIND_FIELD(ItemSkinB_AtlasType), QM_BIND_FIELD(ItemSkinA_SpriteName),
          QM_BIND_FIELD(ItemSkinB_SpriteName), QM_BIND_FIELD(ItemSkinA_IsShow), QM_BIND_FIELD(ItemSkinB_IsShow),
          QM_BIND_FIELD(ItemSkinColorAId), QM_BIND_FIELD(ItemSkinColorBId))
RT_RECORD(CDPopupColorInfo, rt::binding::Context, QM_BIND_FIELD(ColorName), QM_BIND_FIELD(ColorValue),
          QM_BIND_FIELD(IsShowColorB), QM_BIND_FIELD(ColorNameB), QM_BIND_FIELD(ColorValueB), QM_BIND_FIELD(IsShowNumberIcon))

CDDye* CDDye::Get() { return QmContextSingleton<CDDye>::Get(); }
// The static is built on the first call and shared by every later one; callers get a reference and
// must not treat it as their own.
QmWindowAsk<QmColorInfoAsk>& QmColorInfoAsks() {
  static QmWindowAsk<QmColorInfoAsk> ask(eQmWindowType::popup_color_info);
  return ask;
}
CDDyePreview* CDDyePreview::Get() { return QmContextSingleton<CDDyePreview>::Get(); }

void CDDyePreview::SetDyeSkinItem(const DBC_ItemData* row) {
  if (!row) return;
  // An icon the atlas does not hold is replaced by the placeholder sprite. The layer sprites below
  // are passed on without this check.
  SetItemIconName(QmUtil::HasAtlasSprite(row->AtlasType, row->IconId()) ? row->IconId()
                                                                          : std::string(QmUtil::kMissingSpriteName));
  SetItemSkinA_AtlasType(row->AtlasType);
  SetItemSkinB_AtlasType(row->AtlasType);
  SetItemSkinA_SpriteName(row->IconId_ColorA());
  SetItemSkinB_SpriteName(row->IconId_ColorB());
  // Start hidden and white, so flags and colours are defined even for a layer the helper leaves
  // alone.
  bool showA = false, showB = false;
  rt::Color a = rt::Color::White(), b = rt::Color::White();
  QmUtil::SetIconSkinColorBGLayer(row, row->SkinColorAId(), row->SkinColorBId(), showA, showB, a, b);
  SetItemSkinA_IsShow(showA);
  SetItemSkinB_IsShow(showB);
  // Plain fields, unlike the bindables above: assigning them goes through no setter.
  ItemSkinColorA = a;
  ItemSkinColorB = b;
}

void CDPopupColorInfo::SetPopupColorInfo(int32_t colorIdA, int32_t colorIdB) {
  if (colorIdA != 0) {
    if (const DBC_ColorListData* row = DBC_ColorListData::GetData(colorIdA, false)) {
      SetColorName(row->Name());
      SetColorValue(QmUtil::GetColorById(colorIdA, 0));
    }
  }
  // Hidden first and shown again only when the second colour has a row, so a B left over from an
  // earlier call does not stay visible.
  SetIsShowColorB(false);
  if (colorIdB != 0) {
    if (const DBC_ColorListData* row = DBC_ColorListData::GetData(colorIdB, false)) {
      SetColorNameB(row->Name());
      SetColorValueB(QmUtil::GetColorById(colorIdB, 0));
      // Set after the name and value, so B is not shown before its new contents are in place.
      SetIsShowColorB(true);
    }
  }
  // Depends on the id alone, while IsShowColorB also needs a row. Ids 12 and 0 show one colour
  // without number icons; 12 and 30, both with rows, show two colours with them.
  SetIsShowNumberIcon(colorIdB != 0);
}
