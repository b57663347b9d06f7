#pragma once
// The buff lists of a look (worn items, perfumes, the equipped pet) and the comparison of two
// such lists that the dress room and the perfume windows show.

#include <vector>

#include "context/util/qm_util_item.h"

class CDChar;
class CDPerfume;
class CDPet;

// How a buff of a comparison changed against the current state (BuffValueInfo's
// CurBuffValueStatus holds its number).
enum class eBuffValueStatus : int32_t { None = 0, Added = 1, Increased = 2, Decreased = 3, Removed = 4 };

namespace QmUtil {

// The equipped pet's buff (none while it is angry), merged into the list.
void AddBuffValueInfo(std::vector<BuffValueInfo>& buffValueInfos, const CDPet* cdPet);

// The buff's value is an item (value format ITEMNAME); false without a BuffDesc row.
bool UsedItemIdType(const BuffValueInfo& buff);
eBuffValueStatus CurBuffValueStatus(const BuffValueInfo& buff);
// None marks by the sign of ChangeValue; an item-valued buff reads Decreased as Removed and
// Increased as Added (other statuses leave it as it was); other buffs store the status given.
void UpdateStatus(BuffValueInfo& buff, eBuffValueStatus status);

// The buffs of `worn` with the given perfume rows (in slot order) and pet, merged by
// AddBuffValueInfo in that order; missing pieces add nothing.
std::vector<BuffValueInfo> GetBuffValueInfos(const CDChar* worn,
                                             const std::vector<const DBC_ItemData*>& perfumes,
                                             const CDPet* pet);
// The item rows of the filled perfume slots, in slot order.
std::vector<const DBC_ItemData*> GetPerfumeItemDatas(const CDPerfume* perfume);
// `worn` with the player's perfumes and equipped pet.
std::vector<BuffValueInfo> GetPlayerBuffValueInfos(const CDChar* worn);

// Whether a buff found in both lists is marked by its change (the dress room) or only buffs
// that appear or vanish are marked (the perfume change).
enum class eBuffCompareMarks { EveryChange, AppearOrVanish };

// Every buff of `before` with its value after (0 when gone), then the buffs only `after` has.
// Buffs match by BuffDesc, item-valued ones also by the item; the first match counts.
std::vector<BuffValueInfo> CompareBuffValueInfos(const std::vector<BuffValueInfo>& before,
                                                 const std::vector<BuffValueInfo>& after,
                                                 eBuffCompareMarks marks);
// Largest ChangeValue first; equal changes keep their order.
void SortBuffValueInfosByChange(std::vector<BuffValueInfo>& list);

}  // namespace QmUtil
