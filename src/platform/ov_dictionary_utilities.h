#pragma once
// Dictionary utilities of the SDK, kept for code that reads loose dictionaries: typed reads with
// the general value conversion (OVDictionaryExtensions), records over a dictionary or an array
// (OVMapObject, OVArrayObject), and a read-only dictionary view over a described object's
// public fields (OVObjectDictionary).
//
// The general value conversion: a number of any kind converts (floating point rounded to even,
// out of range fails), a text is parsed (invariant), a flag is 1 or 0, null is 0; anything else
// fails. A failed conversion is logged; the plain forms then give 0, the forms with an output
// return false and leave the output as it was.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/ov_value.h"
#include "runtime/base/members_decl.h"
#include "runtime/base/members_value.h"

namespace OVDictionaryExtensions {

using IntArray = std::vector<int32_t>;
using StringArray = std::vector<std::string>;
using DictionaryArray = std::vector<OVDictionaryPtr>;

// 0 without a dictionary or the key.
int32_t GetAsInt32(const OVDictionaryPtr& dic, const std::string& key);
int64_t GetAsLong(const OVDictionaryPtr& dic, const std::string& key);
float GetAsFloat(const OVDictionaryPtr& dic, const std::string& key);
double GetAsDouble(const OVDictionaryPtr& dic, const std::string& key);
// The value when it is of that kind (a list whose every element is), else none.
std::optional<std::string> GetAsString(const OVDictionaryPtr& dic, const std::string& key);
std::optional<IntArray> GetAsIntArray(const OVDictionaryPtr& dic, const std::string& key);
std::optional<StringArray> GetAsStringArray(const OVDictionaryPtr& dic, const std::string& key);
OVDictionaryPtr GetAsDictionary(const OVDictionaryPtr& dic, const std::string& key);
std::optional<DictionaryArray> GetAsArrDictionary(const OVDictionaryPtr& dic,
                                                  const std::string& key);

// False without a dictionary or the key. Numbers and texts then keep `value`; arrays and
// dictionaries are emptied (none) first.
bool GetAsInt32(const OVDictionaryPtr& dic, const std::string& key, int32_t& value);
bool GetAsLong(const OVDictionaryPtr& dic, const std::string& key, int64_t& value);
bool GetAsFloat(const OVDictionaryPtr& dic, const std::string& key, float& value);
bool GetAsDouble(const OVDictionaryPtr& dic, const std::string& key, double& value);
bool GetAsString(const OVDictionaryPtr& dic, const std::string& key,
                 std::optional<std::string>& value);
bool GetAsIntArray(const OVDictionaryPtr& dic, const std::string& key,
                   std::optional<IntArray>& value);
bool GetAsStringArray(const OVDictionaryPtr& dic, const std::string& key,
                      std::optional<StringArray>& value);
bool GetAsDictionary(const OVDictionaryPtr& dic, const std::string& key, OVDictionaryPtr& value);
bool GetAsArrDictionary(const OVDictionaryPtr& dic, const std::string& key,
                        std::optional<DictionaryArray>& value);

// The general type conversion to T: int32_t, int64_t, float, double, bool or std::string (a
// number's or flag's text; null is the empty text). The default T without the key.
template <class T>
T GetAs(const OVDictionaryPtr& dic, const std::string& key);
template <class T>
bool GetAs(const OVDictionaryPtr& dic, const std::string& key, T& value);

}  // namespace OVDictionaryExtensions

class OVMapObject {
 public:
  OVMapObject() = default;
  explicit OVMapObject(OVDictionaryPtr dic);  // null: a new one

  // The value, or null (logged) for a missing key.
  OVValue getAttribute(const std::string& key) const;
  // Whether the key is present; the value by the rules of OVDictionaryExtensions.
  bool getAttribute(const std::string& key, int32_t& value) const;
  bool getAttribute(const std::string& key, int64_t& value) const;
  bool getAttribute(const std::string& key, float& value) const;
  bool getAttribute(const std::string& key, double& value) const;
  bool getAttribute(const std::string& key, std::optional<std::string>& value) const;
  bool getAttribute(const std::string& key,
                    std::optional<OVDictionaryExtensions::IntArray>& value) const;
  bool getAttribute(const std::string& key,
                    std::optional<OVDictionaryExtensions::StringArray>& value) const;
  bool getAttribute(const std::string& key, OVDictionaryPtr& value) const;
  bool getAttribute(const std::string& key,
                    std::optional<OVDictionaryExtensions::DictionaryArray>& value) const;
  bool setAttribute(const std::string& key, OVValue value);
  // The JSON text of the dictionary.
  std::string ToString() const;

  OVDictionaryPtr m_dic = MakeOVDictionary();
};

class OVArrayObject {
 public:
  // Growth beyond this many elements is refused as a failed growth.
  static constexpr size_t kMaxLength = size_t{1} << 24;

  OVArrayObject() = default;
  explicit OVArrayObject(OVListPtr array);  // null: a new one

  // The element, or null outside 0 .. length - 1.
  OVValue getAttribute(int index) const;
  // False for a negative index or a failed growth (logged); grows with nulls up to the index.
  bool setAttribute(int index, OVValue value);
  std::string ToString() const;

  OVListPtr m_array = MakeOVList();
};

// What a member of the dictionary interface that the view does not carry out answers.
enum class OVObjectDictionaryFailure { None, InvalidOperation, NotImplemented };

// A read-only dictionary view over the public fields of the described class that derives from
// it (RT_DESCRIBED_VIRTUAL in the derived class, RT_RECORD(X, OVObjectDictionary, ...)).
class OVObjectDictionary {
 public:
  RT_DESCRIBED_VIRTUAL(OVObjectDictionary);
  virtual ~OVObjectDictionary() = default;

  struct Entry {
    std::string key;
    rt::Value value;
  };

  // A snapshot of the entries taken when it is made: Current() before the first MoveNext or
  // after the last one fails with InvalidOperation (and gives none).
  class Enumerator {
   public:
    explicit Enumerator(std::vector<Entry> entries) : entries_(std::move(entries)) {}
    bool MoveNext();
    std::optional<Entry> Current(OVObjectDictionaryFailure* failure = nullptr) const;
    void Reset() { index_ = -1; }

   private:
    std::vector<Entry> entries_;
    long index_ = -1;
  };

  // The value of the field named by the key; None for no such field.
  rt::Value Item(const std::string& key) const;
  std::vector<std::string> Keys() const;
  std::vector<rt::Value> Values() const;
  int Count() const;
  Enumerator GetEnumerator() const;

  // The writing members do nothing; Contains is always false.
  void Add(const std::string&, const rt::Value&) {}
  void Remove(const std::string&) {}
  void Clear() {}
  void SetItem(const std::string&, const rt::Value&) {}
  bool Contains(const std::string&) const { return false; }
  bool IsReadOnly() const { return false; }
  bool IsFixedSize() const { return false; }
  bool IsSynchronized() const { return false; }
  OVObjectDictionaryFailure SyncRoot() const { return OVObjectDictionaryFailure::NotImplemented; }
  OVObjectDictionaryFailure CopyTo(std::vector<Entry>&, int) const {
    return OVObjectDictionaryFailure::NotImplemented;
  }

 private:
  std::vector<const rt::MemberInfo*> Fields() const;
};
