#pragma once
// Deep copies of keyed and listed collections of records with reuse of the objects of an
// earlier copy, a deep copy through JSON text, and a structural compare.
//
// A record type takes part in the deep copies through two members of its own:
//   std::shared_ptr<T> Clone() const;   // a new object with the same content (cloneable)
//   void CopyTo(T& dest) const;         // its content into another object (list reuse)
// Collections hold records as std::shared_ptr<T>; any other element is copied as a value.
// The table-row export of the development tools is not part of this client.

#include <concepts>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "network/json/qm_net_function.h"

namespace Quenmar::Network {

namespace deep_copy_detail {
template <class T>
struct IsShared : std::false_type {};
template <class T>
struct IsShared<std::shared_ptr<T>> : std::true_type {
  using Target = T;
};
template <class T>
concept Cloneable = requires(const T& t) {
  { t.Clone() } -> std::convertible_to<std::shared_ptr<T>>;
};
template <class T>
concept QmCopyable = requires(const T& t, T& dest) { t.CopyTo(dest); };
template <class T>
concept Described = requires { T::StaticTypeInfo(); };

template <class T>
std::string TypeName() {
  if constexpr (Described<T>) {
    return rt::TypeOf<T>().Name();
  } else {
    return "class";
  }
}

template <class T>
void CopyContent(T& dest, const T& src) {
  if constexpr (Described<T>) {
    QmNetFunction::CopyTo(rt::RefOf(dest), rt::RefOf(src));
  } else {
    dest = src;
  }
}
}  // namespace deep_copy_detail

// A new map with the entries of src: record values cloned, or, when oldDic holds a value under
// the same key, that old object taken out of oldDic, given the source's members and reused.
// None for none, for record keys and for record values that cannot be cloned (logged).
// M: a map with find / erase / try_emplace (proto::Dictionary, std::map).
template <class M>
std::optional<M> DeepCopyDictionary(const std::optional<M>& src,
                                    std::type_identity_t<std::optional<M>>* oldDic) {
  using K = typename M::key_type;
  using V = typename M::mapped_type;
  using namespace deep_copy_detail;
  if (!src) return std::nullopt;
  if constexpr (IsShared<K>::value) {
    QmNetFunction::LogError("QmNetFunction.DeepCopyDictionary Error [ key type is class. " +
                            TypeName<K>() + "]");
    return std::nullopt;
  } else if constexpr (IsShared<V>::value) {
    using T = typename IsShared<V>::Target;
    if constexpr (!Cloneable<T>) {
      QmNetFunction::LogError(
          "QmNetFunction.DeepCopyDictionary Error [ value type is class and not IClonable. " +
          TypeName<T>() + "]");
      return std::nullopt;
    } else {
      M out;
      for (const auto& [key, value] : *src) {
        if (!value) {
          out.try_emplace(key, value);
          continue;
        }
        if (oldDic && *oldDic) {
          auto it = (*oldDic)->find(key);
          if (it != (*oldDic)->end() && it->second) {
            V old = it->second;
            (*oldDic)->erase(key);
            CopyContent(*old, *value);
            out.try_emplace(key, std::move(old));
            continue;
          }
        }
        out.try_emplace(key, value->Clone());
      }
      return out;
    }
  } else {
    return *src;
  }
}

// A new list: values copied; records reused from the front of oldItemList (source item copying
// itself into it) while it has items and the record can copy itself, else cloned. A none record
// in src gives none (logged), as does a record type that cannot be cloned.
template <class V>
std::optional<std::vector<V>> DeepCopyList(
    const std::optional<std::vector<V>>& src,
    std::type_identity_t<std::optional<std::vector<V>>>* oldItemList) {
  using namespace deep_copy_detail;
  if (!src) return std::nullopt;
  if constexpr (!IsShared<V>::value) {
    return *src;
  } else {
    using T = typename IsShared<V>::Target;
    const std::string refused =
        "QmNetFunction.DeepCopyList Error [ value type is class and not IClonable. " +
        TypeName<T>() + "]";
    if constexpr (!Cloneable<T>) {
      QmNetFunction::LogError(refused);
      return std::nullopt;
    } else {
      std::vector<V> out;
      out.reserve(src->size());
      for (const V& item : *src) {
        if (!item) {
          QmNetFunction::LogError(refused);
          return std::nullopt;
        }
        if constexpr (QmCopyable<T>) {
          if (oldItemList && *oldItemList && !(*oldItemList)->empty() &&
              (*oldItemList)->front()) {
            V old = (*oldItemList)->front();
            (*oldItemList)->erase((*oldItemList)->begin());
            item->CopyTo(*old);
            out.push_back(std::move(old));
            continue;
          }
        }
        out.push_back(item->Clone());
      }
      return out;
    }
  }
}

// ToObject<T>(ToJson(src)); none for none and on an error (logged with the text).
template <class T>
std::shared_ptr<T> DeepCopyByJson(const std::shared_ptr<T>& src) {
  if (!src) return nullptr;
  std::string error;
  auto json = QmNetFunction::ToJson(*src, &error);
  std::optional<T> copy;
  if (json) copy = QmNetFunction::ToObject<T>(*json, &error);
  if (!copy) {
    QmNetFunction::LogError("QmNetFunction.DeepCopybyJson jsonString = " + json.value_or(""));
    QmNetFunction::LogError("QmNetFunction.DeepCopybyJson " + error);
    return nullptr;
  }
  return std::make_shared<T>(std::move(*copy));
}

// Structural equality: same types; values by ==; lists by count and items in order; maps
// one-sided (every entry of src found in des with an equal value; extra keys of des not looked
// at); records member by member. Two nones are equal, a none and a value are not. The names
// and showLog only label the call.
bool CompareObject(rt::ConstRef src, rt::ConstRef des, std::string_view srcName = {},
                   std::string_view destName = {}, bool showLog = false,
                   std::string_view treeName = {});

}  // namespace Quenmar::Network
