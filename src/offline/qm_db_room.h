#pragma once
// The local user's room table: the room fields by field unique key. A plain record (no version).

#include <cstdint>
#include <map>
#include <memory>

#include "runtime/base/members_decl.h"

struct QmDBField;

struct QmDBRoom {
  RT_DESCRIBED(QmDBRoom);
  std::map<int32_t, std::shared_ptr<QmDBField>> RoomDic;

  // Adds the field under its unique key unless the key is taken.
  void AddRoom(const std::shared_ptr<QmDBField>& field);
  std::shared_ptr<QmDBField> GetRoom(int32_t fieldUniqueKey) const;
  bool GetFieldByUniqueKey(int32_t fieldUniqueKey, std::shared_ptr<QmDBField>& field) const;
};
