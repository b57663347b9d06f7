#pragma once
// Declares a table row class from one X-macro list of its columns in select order:
//
//   #define QM_DBC_COLUMNS_CmdResult(C)
//     C(INT, Result_ID, _) C(LOC, Name_Kor, Kor) C(ENUM, ResultAction, Type_CmdResultAction) ...
//   #define QM_DBC_GETTERS_CmdResult(G) G(LOC3, Name)
//   QM_DBC_DECLARE_TABLE(CmdResult, REF(Ref_CmdResult), QM_DBC_COLUMNS_CmdResult,
//                        QM_DBC_GETTERS_CmdResult);
//
// Column kinds (the third argument is the enum for ENUM kinds, the language for LOC kinds):
//   INT, INT64, FLOAT, BOOL, TEXT      property: getter Name(), setter SetName(v)
//   LOC (Kor|Eng|Jpn)                   a text property read only under its language
//   ENUM (E)                            public field Name of enum E
//   ENUM_PROP (E)                       property of enum E
//   LIST_INT, LIST_FLOAT, LIST_BOOL, LIST_TEXT, LIST_ENUM (E)   public field NameArray
//   LIST_ENUM_OPT (E)                   public field NameArray that starts absent
//   LOC_LIST (Kor|Eng|Jpn)              a text list field read only under its language
// Getters: LOC3 / LOC2 (stem text of three or two languages), LOC_LIST3 / LOC_LIST2 (stem
// array). Key kinds: INT, TEXT, REF(E) (an int key with overloads taking the Ref_ enum).
// The table's .cpp defines it with QM_DBC_DEFINE_TABLE (gamedata/framework/dbc_define.h).

#include <cstdint>
#include <memory>
#include <memory_resource>
#include <optional>
#include <string>
#include <vector>

#include "gamedata/framework/dbc_base.h"
#include "gamedata/framework/qm_image_bytes.h"
#include "gamedata/framework/qm_language.h"

namespace Quenmar::GameData {
class QmSqliteDataReader;
struct DBC_TableInfo;
struct DBC_ReadError;
}  // namespace Quenmar::GameData

#define QM_DBC_PROPERTY_(Type, Ret, name)                     \
 public:                                                      \
  Ret name() const { return name##_; }                        \
  void Set##name(Type value) { name##_ = std::move(value); }  \
                                                              \
 private:                                                     \
  Type name##_{};

#define QM_DBC_MEMBER_INT(name, extra) QM_DBC_PROPERTY_(int32_t, int32_t, name)
#define QM_DBC_MEMBER_INT64(name, extra) QM_DBC_PROPERTY_(int64_t, int64_t, name)
#define QM_DBC_MEMBER_FLOAT(name, extra) QM_DBC_PROPERTY_(float, float, name)
#define QM_DBC_MEMBER_BOOL(name, extra) QM_DBC_PROPERTY_(bool, bool, name)
#define QM_DBC_MEMBER_TEXT(name, extra) QM_DBC_PROPERTY_(std::string, const std::string&, name)
#define QM_DBC_MEMBER_LOC(name, lang) QM_DBC_PROPERTY_(std::string, const std::string&, name)
#define QM_DBC_MEMBER_ENUM_PROP(name, E) QM_DBC_PROPERTY_(E, E, name)
#define QM_DBC_MEMBER_ENUM(name, E) \
 public:                            \
  E name{};
#define QM_DBC_MEMBER_LIST_INT(name, extra) \
 public:                                    \
  std::vector<int32_t> name##Array;
#define QM_DBC_MEMBER_LIST_FLOAT(name, extra) \
 public:                                      \
  std::vector<float> name##Array;
#define QM_DBC_MEMBER_LIST_BOOL(name, extra) \
 public:                                     \
  std::vector<bool> name##Array;
#define QM_DBC_MEMBER_LIST_TEXT(name, extra) \
 public:                                     \
  std::vector<std::string> name##Array;
#define QM_DBC_MEMBER_LOC_LIST(name, lang) QM_DBC_MEMBER_LIST_TEXT(name, lang)
#define QM_DBC_MEMBER_LIST_ENUM(name, E) \
 public:                                 \
  std::vector<E> name##Array;
#define QM_DBC_MEMBER_LIST_ENUM_OPT(name, E) \
 public:                                     \
  std::optional<std::vector<E>> name##Array;
#define QM_DBC_MEMBER_(kind, name, extra) QM_DBC_MEMBER_##kind(name, extra)

#define QM_DBC_GETTER_LOC3(stem)                                      \
  const std::string& stem() const {                                   \
    return QmLanguage::Pick(stem##_Kor_, stem##_Eng_, stem##_Jpn_);   \
  }
#define QM_DBC_GETTER_LOC2(stem) \
  const std::string& stem() const { return QmLanguage::Pick(stem##_Kor_, stem##_Eng_); }
#define QM_DBC_GETTER_LOC_LIST3(stem)                                                  \
  const std::vector<std::string>& stem##Array() const {                                \
    return QmLanguage::Pick(stem##_Kor##Array, stem##_Eng##Array, stem##_Jpn##Array); \
  }
#define QM_DBC_GETTER_LOC_LIST2(stem)                                 \
  const std::vector<std::string>& stem##Array() const {               \
    return QmLanguage::Pick(stem##_Kor##Array, stem##_Eng##Array);    \
  }
#define QM_DBC_GETTER_(kind, stem) \
 public:                           \
  QM_DBC_GETTER_##kind(stem)

#define QM_DBC_KEYTYPE_INT \
  using Key = int32_t;     \
  using KeyArg = int32_t;
#define QM_DBC_KEYTYPE_TEXT \
  using Key = std::string;  \
  using KeyArg = const std::string&;
#define QM_DBC_KEYTYPE_REF(E) QM_DBC_KEYTYPE_INT
#define QM_DBC_KEYEXTRA_INT
#define QM_DBC_KEYEXTRA_TEXT
#define QM_DBC_KEYEXTRA_REF(E)                                                        \
  static const List* GetAll(E key) { return GetAll(static_cast<int32_t>(key)); }      \
  static const Self* GetData(E key, bool IsOutputLog = true) {                        \
    return GetData(static_cast<int32_t>(key), IsOutputLog);                           \
  }

#define QM_DBC_DECLARE_TABLE(Table, KEYSPEC, COLUMNS, GETTERS)                            \
  class DBC_##Table final : public ::Quenmar::GameData::DBC_Base {                        \
   public:                                                                                \
    using Self = DBC_##Table;                                                             \
    /* Rows in table order; the table's store provides the memory. */                     \
    using List = std::pmr::vector<const Self*>;                                           \
    QM_DBC_KEYTYPE_##KEYSPEC                                                              \
    /* The whole table, cached on first use; none without a database or when a row */   \
    /* cannot be read (LastError() then says where). Some readers sort it in place. */   \
    static List* GetAll();                                                                \
    /* The key's rows in table order, possibly empty; none without a database or when */ \
    /* a row cannot be read. */                                                           \
    static const List* GetAll(KeyArg key);                                                \
    static const Self* GetData(KeyArg key, bool IsOutputLog = true);                      \
    QM_DBC_KEYEXTRA_##KEYSPEC                                                             \
    static void InitDB();                                                                 \
    /* The first row of a reader, or none (logged); the reader is disposed. */            \
    static std::unique_ptr<Self> ConvertTo(                                               \
        std::unique_ptr<::Quenmar::GameData::QmSqliteDataReader> dataReader);               \
    static void Clear();                                                                  \
    static void LoadByEditor(::Quenmar::GameData::QmImageBytes bytes, bool force = true); \
    /* The failure of the table's last read, or none when it succeeded. */                \
    static const ::Quenmar::GameData::DBC_ReadError* LastError();                         \
    static const ::Quenmar::GameData::DBC_TableInfo& TableInfo();                         \
    static Key KeyOf(const Self& row);                                                    \
    std::string ToString() const override;                                                \
    COLUMNS(QM_DBC_MEMBER_)                                                               \
    GETTERS(QM_DBC_GETTER_)                                                               \
  }

#define QM_DBC_NO_GETTERS(G)
