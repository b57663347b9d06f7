/*
 * Checks that a QmCharLookDefault built from another ICharLook keeps its own copy of what that
 * look answered. Two small looks act as sources, one giving identity values and one giving skins,
 * dyes and flags. Each test takes a snapshot, then changes its source, so a snapshot that still
 * referred to the source would show the new value. Looks built from just a kind and an id cover
 * the defaults.
 */
#include <gtest/gtest.h>

#include "characters/qm_characters.h"
#include "context/character/cd_char.h"

namespace {

// A look of some other kind of record, as the player state's looks are.
class PetRecordLook : public ICharLook {
 public:
  eQmCharKind GetCharKind() const override { return eQmCharKind::Pet; }
  int32_t GetCharID() const override { return id; }
  // Too large for 32 bits, so a key narrowed on its way into the snapshot would not compare equal.
  int64_t GetCharUniqueKey() const override { return 9000000000123; }
  int32_t GetCharEolutionLv() const override { return 4; }
  int32_t id = 31;
};

// A default look has unique key 0 and evolution 0 unless given; a snapshot keeps what the look
// said when it was taken.
TEST(CharLookTest, DefaultLooksAndSnapshotsOfOtherLooks) {
  const QmCharLookDefault npc(eQmCharKind::Npc, 7);
  EXPECT_EQ(npc.GetCharKind(), eQmCharKind::Npc);
  EXPECT_EQ(npc.GetCharID(), 7);
  EXPECT_EQ(npc.GetCharUniqueKey(), 0);
  EXPECT_EQ(npc.GetCharEolutionLv(), 0);

  PetRecordLook pet;
  const QmCharLookDefault snapshot(pet);
  pet.id = 32;
  EXPECT_EQ(snapshot.GetCharKind(), eQmCharKind::Pet);
  EXPECT_EQ(snapshot.GetCharID(), 31);
  EXPECT_EQ(snapshot.GetCharUniqueKey(), 9000000000123);
  EXPECT_EQ(snapshot.GetCharEolutionLv(), 4);
}

}  // namespace

namespace {

// A dressed, dyed look of another kind of record.
class DressedLook : public ICharLook {
 public:
  eQmCharKind GetCharKind() const override { return eQmCharKind::Player; }
  int32_t GetCharID() const override { return 2; }
  // Hands out pointers into this object's own strings, which later changes show through; a
  // snapshot has to copy the text, not the pointer.
  const std::string* GetSkinName(eSkinPart part) const override {
    if (part == eSkinPart::hair) return &hair;
    if (part == eSkinPart::accessory4) return &acc;
    return nullptr;
  }
  std::array<QmDyeingPartsInfo, 14> GetDyeingPartsInfos() const override {
    // The braces zero all 14 entries, so just the two set below differ from the defaults.
    std::array<QmDyeingPartsInfo, 14> parts{};
    parts[static_cast<size_t>(eDyeingPartKind::Hair)].customIndex = 12;
    parts[static_cast<size_t>(eDyeingPartKind::Hair_Acc)].isDirty = true;
    return parts;
  }
  bool UseDyeingColor() const override { return true; }
  bool UsePartsSkin() const override { return true; }
  std::string hair = "hair_07", acc = "acc_ribbon";
};

TEST(CharLookTest, ASnapshotKeepsPartSkinsDyesAndFlagsWhileAPlainLookNamesNone) {
  const QmCharLookDefault plain(eQmCharKind::Npc, 7);
  for (int part = 0; part <= static_cast<int>(eSkinPart::accessory4); ++part)
    EXPECT_EQ(plain.GetSkinName(static_cast<eSkinPart>(part)), nullptr) << part;
  EXPECT_FALSE(plain.UseDyeingColor());
  EXPECT_FALSE(plain.UsePartsSkin());
  EXPECT_EQ(plain.GetDyeingPartsInfos()[1].customIndex, 0);

  DressedLook dressed;
  const QmCharLookDefault snapshot(dressed);
  dressed.hair = "changed later";
  ASSERT_NE(snapshot.GetSkinName(eSkinPart::hair), nullptr);
  EXPECT_EQ(*snapshot.GetSkinName(eSkinPart::hair), "hair_07");
  ASSERT_NE(snapshot.GetSkinName(eSkinPart::accessory4), nullptr);
  EXPECT_EQ(*snapshot.GetSkinName(eSkinPart::accessory4), "acc_ribbon");
  EXPECT_EQ(snapshot.GetSkinName(eSkinPart::clothes), nullptr);  // named nowhere: still none
  // The source does not override GetSkinItemID, so a named skin still comes with item id 0.
  EXPECT_EQ(snapshot.GetSkinItemID(eSkinPart::hair), 0);
  EXPECT_TRUE(snapshot.UseDyeingColor());
  EXPECT_TRUE(snapshot.UsePartsSkin());
  EXPECT_EQ(snapshot.GetDyeingPartsInfos()[static_cast<size_t>(eDyeingPartKind::Hair)].customIndex, 12);
  EXPECT_TRUE(snapshot.GetDyeingPartsInfos()[static_cast<size_t>(eDyeingPartKind::Hair_Acc)].isDirty);
  // Overload resolution prefers the copy constructor here to the one taking an ICharLook, so this
  // covers a second way of copying.
  const QmCharLookDefault again(snapshot);  // a snapshot of a snapshot keeps the same
  EXPECT_EQ(*again.GetSkinName(eSkinPart::hair), "hair_07");
}

}  // namespace
