#pragma once
// Account creation in the middle of the prologue: the new player picks a star tree, shapes the
// avatar and chooses a nickname, which the server checks before the account is made. The
// window edits the look record the creation request sends (CDAccountCreate), which the avatar's
// character handler wears; the chosen star tree stands beside it as its field object's model.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "runtime/engine/math/vector3.h"

#include "ui_base/framework/qm_ui_window.h"
#include "ui/slots/economy/qm_ui_layout_char_part_slot.h"

class CDAccountCreate;
class QmObjectChar;
class QmUILayoutScrollView;
class QmUILayoutMain;
namespace rt::ui {
class UIInput;
}

class QmUIWindowAccountCreate : public QmUIWindow, public ICharPartSlotOwner {
 public:
  RT_DESCRIBED(QmUIWindowAccountCreate);
  // The star trees are items; 3099 stands for none chosen yet.
  static constexpr int32_t kDefaultStarTree = 3099;
  static constexpr int32_t kTreeRed = 3000, kTreeYellow = 3001, kTreeBlue = 3002, kTreeGreen = 3003;
  // The part list the window opens on: the body types.
  static constexpr int32_t kOpeningPartType = 6;

  // The avatar's facing: left or right, front or back; a new body faces left and front.
  struct Facing {
    bool left = true;
    bool back = false;
  };

  QmUIWindowAccountCreate();

  rt::Ref<QmUISubState> SubState;
  rt::Ref<rt::ui::UIInput> InputNickName;
  // The avatar being edited and the one of the completion view (character handlers).
  rt::Ref<rt::GameObject> CharHandler;
  rt::Ref<rt::GameObject> CharHandlerComplete;
  // The star tree in the editing view and in the completion view (object handlers).
  rt::Ref<rt::GameObject> TreeHandler;
  rt::Ref<rt::GameObject> TreeHandlerComplete;
  rt::Ref<rt::GameObject> TreeChangeEffect;
  float TreeChangeWaitSeconds = 1;
  // The eUnicodeValidOption bits a nickname's characters must fall in.
  int32_t m_unicodeValidOption = 0;

  // The look the request sends (the nickname, the star tree and the parts).
  CDAccountCreate& Look() const;
  bool ValidNickName() const { return m_validNickName; }
  // The animation the tree components play for the current tree.
  std::string TreeLookAnimation() const;

  void TreeChange(int32_t treeID);
  // Handlers bound on the template.
  void OnClickTreeSelectComplete();
  // A tap on the tree: the trees play their touch animation, the finished avatar its own.
  void OnClickObjectSelect();
  void OnClickCreateComplete();
  void OnClickCharRotCW() { Turn(true); }
  void OnClickCharRotCCW() { Turn(false); }
  void OnClickTreeRed() { TreeChange(kTreeRed); }
  void OnClickTreeYellow() { TreeChange(kTreeYellow); }
  void OnClickTreeBlue() { TreeChange(kTreeBlue); }
  void OnClickTreeGreen() { TreeChange(kTreeGreen); }

  // ---- The look's parts ----
  // Part types (Type_CharPartType): EYECOLOR 0, HAIRSKIN 1, HAIRCOLOR 2, CLOTHESSKIN 3,
  // BODYCOLOR 4, FACESKIN 5, BODYTYPE 6.
  int32_t CurListCharPartType = 0;
  std::vector<int32_t> CharPartBodyTypeList, CharPartBodyColorList, CharPartFaceSkinList, CharPartHairColorList,
      CharPartClothesSkinList;
  int32_t nSelectCharPartId = 0;
  // The part ids offered for the current body (rows made for creation; body types always).
  void UpdateCharEditItemList();
  void SelectPartType(int32_t type, bool force);
  // A chosen row: the look takes it (a body type brings that body's default parts), its name
  // shows in the string tooltip over `target`, the tapped row (the tooltip sits at its target).
  void SelectPartItem(int32_t charPartId, rt::Transform* target = nullptr);
  bool IsSelectedSlot(int32_t charPartId) const override { return charPartId == nSelectCharPartId; }
  const Quenmar::GameData::DBC_CharPartData* GetCurrentPartData(int32_t partType) const override;
  // The list of part choices: a scroll view made on waking from the template's "PartList/Row".
  QmUILayoutScrollView* CharacterEditSlotLayout = nullptr;
  // A tapped row (the layout's row click): the part is picked, its name shown, the rows redrawn.
  void OnClickPartRow(QmUILayoutCharPartSlot* row);
  // Redraws every visible part row (animated unless isSpawn).
  void UpdateVisibleSlots(bool isSpawn);
  // The list of a part type (none for the types the window does not edit).
  const std::vector<int32_t>* PartList(int32_t type) const;
  std::vector<int32_t>* PartList(int32_t type);
  // The look's current part id of a type.
  int32_t CurrentPartId(int32_t type) const;
  void OnClickRandomSelect();
  void OnClickItemPartBodyType() { SelectPartType(6, false); }
  void OnClickItemPartBodyColor() { SelectPartType(4, false); }
  void OnClickItemPartFaceSkin() { SelectPartType(5, false); }
  void OnClickItemPartHairColor() { SelectPartType(2, false); }
  void OnClickItemPartClothesSkin() { SelectPartType(3, false); }

  // The nickname rules on a text (UTF-8): 0 passes, else the message that refuses it.
  static int32_t CheckNickName(const std::string& text, int32_t validOption);

 protected:
  void OnAwakeUI() override;
  void OnShowAfter() override;
  void OnHideBefore() override;
  void OnShowActionFinish() override { UpdateVisibleSlots(false); }
  void OnUpdateUI() override;

 private:
  rt::Routine TreeChangeRoutine(int32_t treeID);
  void ApplyAvatarLook();
  // The avatar being edited (the turning acts on it only), none while it is not built.
  QmObjectChar* EditedBody() const;
  void Turn(bool clockwise);
  void SetPartId(int32_t type, int32_t id);
  void ApplyTreeLook();
  // Each tree's button says the tree's name, as the item data gives it in the game's language.
  void ShowTreeNames();
  void RebuildPartRows(const std::vector<int32_t>& ids);
  std::vector<std::shared_ptr<QmUILayoutItem::DrawData>> m_slotDatas;

  bool m_validNickName = false;
  bool m_sendLog = false;
  Facing m_facing;
};
