#pragma once
// QmNetFunction: the network core's object mapping over the member descriptions.
//  - MakeChildObjectDic: a request as the body dictionary the platform session sends (every
//    field, then every read-write property; nested records, lists and maps as trees; enums as
//    numbers; null as null).
//  - ToObjectByDic: a reply's "data" dictionary as a typed response, strictly: a value that does
//    not convert (a number above 32 bits for an int, a whole number for a float, a number for a
//    text, a map key that is not a number) fails the whole object, which is then none; the
//    failure goes to the crash log and the crash reporter.
//  - ToObject(dictionary): the lenient form for the sub-info and pushes: widening, texts from
//    numbers, JSON text inside strings; a failure stops the filling and is logged.
//  - ToJson / ToObject(text): the JSON object mapper (network/json/json_mapper.h).
//  - CopyTo, deep copies and the structural compare (network/json/qm_deep_copy.h).

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "network/json/json_mapper.h"
#include "platform/ov_value.h"
#include "runtime/base/members.h"

namespace Quenmar::Network {

class QmNetFunction {
 public:
  static constexpr int MAX_PACKET_SIZE = 1638400;

  // Sinks; none of them is required. LogError lines (the game prints none of them);
  // crash log lines; crash reports (name, reason), which also receive the mapper's critical
  // lines as ("LitJson Critical", text).
  using LogSink = std::function<void(const std::string&)>;
  using CrashReporter = std::function<void(const std::string& name, const std::string& reason)>;
  static void SetErrorLog(LogSink sink);
  static void SetCrashLog(LogSink sink);
  static void SetCrashReporter(CrashReporter reporter);

  // Hooks the mapper's logs and adds the int-to-long and float-to-double importers; once.
  static void InitLitJson();
  // JSON integers fill 64-bit members anywhere (registering again replaces it).
  static void RegisterIntToLongImporter();

  // ---- Dictionaries of plain values (the platform value tree) ----
  static OVDictionaryPtr MakeChildObjectDic(rt::ConstRef src);
  template <class T>
  static OVDictionaryPtr MakeChildObjectDic(const T& src) {
    return MakeChildObjectDic(rt::RefOf(src));
  }

  // None on failure, or when value is neither a dictionary nor (for a list type) one; `why` then
  // names the member that failed and the kind of value it met, never the value
  // ("Res.items[].count (Int32): received a text").
  static rt::Boxed ToObjectByDic(const rt::TypeInfo& type, const OVValue& value, std::string* why = nullptr);
  // Why a JSON text does not map to `type` by the object mapper, in the same words (read again:
  // for a text already refused).
  static std::string WhyNotMapped(const rt::TypeInfo& type, std::string_view text);
  template <class T>
  static std::shared_ptr<T> ToObjectByDic(const OVValue& value);

  // One value converted into *out (an object of type); false when it does not convert (the
  // failure is reported as ToObjectByDic reports it).
  static bool ReadValueByObject(const rt::TypeInfo& type, std::string_view valueName,
                                const OVValue& value, void* out);

  // The lenient record filling: out keeps what was filled before a failure, which answers false
  // (with `why` as ToObjectByDic gives it).
  static bool ToObject(rt::TypedRef out, const OVDictionary& dictionary, std::string* why = nullptr);
  template <class T>
  static T ToObject(const OVDictionary& dictionary) {
    T out{};
    ToObject(rt::TypedRef{&out, &rt::TypeOf<T>()}, dictionary);
    return out;
  }

  // ---- JSON text ----
  static std::optional<std::string> ToJson(rt::ConstRef obj, std::string* error = nullptr);
  template <class T>
  static std::optional<std::string> ToJson(const T& obj, std::string* error = nullptr) {
    return ToJson(rt::RefOf(obj), error);
  }
  static rt::Boxed ToObject(const rt::TypeInfo& type, std::string_view text,
                            std::string* error = nullptr);
  template <class T>
  static std::optional<T> ToObject(std::string_view text, std::string* error = nullptr) {
    InitLitJson();
    return LitJsonDovrel::JsonMapper::ToObject<T>(text, error);
  }

  // ---- Members ----
  // Same-named members of exactly the same type, src into dest (records and texts are shared
  // through their pointers; lists and maps are copied). Returns the number copied.
  static int CopyTo(rt::TypedRef dest, rt::ConstRef src);
  static std::vector<const rt::MemberInfo*> GetFields(const rt::TypeInfo& type);
  static std::vector<const rt::MemberInfo*> GetProperties(const rt::TypeInfo& type);
  static const rt::MemberInfo* GetField(const rt::TypeInfo& type, std::string_view name);
  static const rt::MemberInfo* GetProperty(const rt::TypeInfo& type, std::string_view name);

  // The device registration of the SDK's server side: the client registers nothing and
  // turns notifications off; true. Nothing calls it.
  static bool RegisterDevice(const std::string& userId, const std::string& gameId,
                             const std::string& gameVer, const std::string& os,
                             const std::string& osVer, const std::string& deviceToken,
                             bool& notification);
  // The request authority check of the SDK's server side. The client holds nothing to check a
  // request with, so it grants nothing: 401 and false. Nothing calls it.
  static bool CheckAuth(const std::string& requestURI, const std::string& requestBody,
                        int& resultCode);

  static void LogError(const std::string& text);
  static void CrashLog(const std::string& text);
  static void CrashReport(const std::string& name, const std::string& reason);
};

template <class T>
std::shared_ptr<T> QmNetFunction::ToObjectByDic(const OVValue& value) {
  rt::Boxed boxed = ToObjectByDic(rt::TypeOf<T>(), value);
  if (!boxed || boxed.type != &rt::TypeOf<T>()) return nullptr;
  return std::shared_ptr<T>(boxed.object, static_cast<T*>(boxed.object.get()));
}

}  // namespace Quenmar::Network
