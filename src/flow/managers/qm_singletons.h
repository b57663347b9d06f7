#pragma once
// Small generic pieces the managers stand on: the keyed record store behind the local user
// records (callers get copies; new keys enter only through RegisterData), and the scene
// singleton found by type among the loaded scenes.

#include <map>
#include <string>
#include <typeinfo>

#include "runtime/engine/log.h"
#include "runtime/engine/scene_queries.h"

template <class T>
class QmLocalFileDB {
 public:
  std::map<std::string, T> Datas;

  // False, keeping the old record, when the key exists.
  bool RegisterData(const std::string& key, const T& data) { return Datas.try_emplace(key, data).second; }
  // A copy of the record: changing it changes nothing stored until SetData.
  bool GetData(const std::string& key, T& data) const {
    auto it = Datas.find(key);
    if (it == Datas.end()) return false;
    data = it->second;
    return true;
  }
  // False, storing nothing, for a new key.
  bool SetData(const std::string& key, const T& data) {
    auto it = Datas.find(key);
    if (it == Datas.end()) return false;
    it->second = data;
    return true;
  }
  bool DelData(const std::string& key) { return Datas.erase(key) > 0; }
  std::map<std::string, T>& GetDataAll() { return Datas; }
};

// The first active component of type T in the loaded scenes, kept while it lives.
template <class T>
class SingletonMono {
 public:
  static T* Instance() {
    if (T* kept = instance_.Get()) return kept;
    auto found = rt::FindObjectsOfType<T>();
    if (found.empty()) {
      rt::Debug::LogError(std::string("Error :: Instance typeof ") + typeid(T).name() + " wasn't found");
      return nullptr;
    }
    instance_ = found.front();
    return found.front();
  }

 private:
  static inline rt::Ref<T> instance_;
};
