#include <gtest/gtest.h>

#include "characters/qm_characters.h"
#include "context/character/cd_char.h"

namespace {

// A look of some other kind of record, as the player state's looks are.
class PetRecordLook : public ICharLook {
 public:
  eQmCharKind GetCharKind() const override { return eQmCharKind::Pet; }
  int32_t GetCharID() const override { return id; }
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
