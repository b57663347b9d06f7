#pragma once
// The debug-log facade: two channel masks that decide which debug channels are written, the
// log family that writes "QmDebug ..." lines to the engine log, a bounded history of logged
// texts with a callback for an on-screen console, and the critical report of states that must
// never happen.

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "runtime/base/enum_names.h"
#include "runtime/base/format.h"

namespace rt {
class Object;
}

// Log levels (bits 0-4), switches (PopUp, Editor) and channels. Bits 41 to 44 are unused.
#define QM_DEBUG_MEMBERS(X)       \
  X(UnDefine, 1ull << 0)          \
  X(Normal, 1ull << 1)            \
  X(Warning, 1ull << 2)           \
  X(Error, 1ull << 3)             \
  X(Critical, 1ull << 4)          \
  X(PopUp, 1ull << 5)             \
  X(Editor, 1ull << 6)            \
  X(UILayout, 1ull << 7)          \
  X(Singleton, 1ull << 8)         \
  X(UIWindow, 1ull << 9)          \
  X(Task, 1ull << 10)             \
  X(ByTamsel, 1ull << 11)         \
  X(Network, 1ull << 12)          \
  X(GameData, 1ull << 13)         \
  X(Field, 1ull << 14)            \
  X(AnimObject, 1ull << 15)       \
  X(Billing, 1ull << 16)          \
  X(ByPellow, 1ull << 17)         \
  X(Binding, 1ull << 18)          \
  X(ContextData, 1ull << 19)      \
  X(UI, 1ull << 20)               \
  X(PathFinder, 1ull << 21)       \
  X(RoomDepth, 1ull << 22)        \
  X(FieldMgr, 1ull << 23)         \
  X(FieldObject, 1ull << 24)      \
  X(Patch, 1ull << 25)            \
  X(ByOriq, 1ull << 26)           \
  X(LitJson, 1ull << 27)          \
  X(Orvik, 1ull << 28)            \
  X(Tutorial, 1ull << 29)         \
  X(AWS, 1ull << 30)              \
  X(ByMiro, 1ull << 31)           \
  X(SpriteCollection, 1ull << 32) \
  X(Memory, 1ull << 33)           \
  X(Appsflyer, 1ull << 34)        \
  X(AtlasMaterial, 1ull << 35)    \
  X(ByQuasp, 1ull << 36)          \
  X(ByHesk, 1ull << 37)           \
  X(ByWilmarch, 1ull << 38)       \
  X(Room, 1ull << 39)             \
  X(FieldLoading, 1ull << 40)     \
  X(GameDesign, 1ull << 45)       \
  X(Max, ~0ull)
RT_ENUM(eQmDebug, uint64_t, QM_DEBUG_MEMBERS);

constexpr eQmDebug operator|(eQmDebug a, eQmDebug b) {
  return static_cast<eQmDebug>(static_cast<uint64_t>(a) | static_cast<uint64_t>(b));
}
constexpr eQmDebug operator&(eQmDebug a, eQmDebug b) {
  return static_cast<eQmDebug>(static_cast<uint64_t>(a) & static_cast<uint64_t>(b));
}
constexpr eQmDebug operator~(eQmDebug a) {
  return static_cast<eQmDebug>(~static_cast<uint64_t>(a));
}
constexpr bool HasAny(eQmDebug mask, eQmDebug bits) {
  return (static_cast<uint64_t>(mask) & static_cast<uint64_t>(bits)) != 0;
}

class QmMsgBox;
enum class QmMsgBoxAnswer : int32_t;

class QmDebug {
 public:
  // A message-box answer handler that does nothing (for boxes of critical reports).
  static void Res_CriticalPopUp(QmMsgBox&, QmMsgBoxAnswer) {}
  using _OnAddConsoleLog = std::function<void(eQmDebug, const std::string&)>;

  // The history keeps the latest kLogDictCapacity texts; keys keep counting in logging order.
  static constexpr size_t kLogDictCapacity = 1024;

  static eQmDebug BaseDrawMask();
  static void SetBaseDrawMask(eQmDebug mask);
  // Reads as Critical until something sets it.
  static eQmDebug ForceDrawMask();
  static void SetForceDrawMask(eQmDebug mask);
  static void InitForceDrawMask();

  // Editor never, Billing never in a release build; any bit of the force mask; else every bit
  // in the base mask.
  static bool IsDraw(eQmDebug mask);

  // The forms without a channel write nothing.
  template <class... A>
  static void Log(std::string_view, const A&...) {}
  template <class... A>
  static void Log(const rt::Object*, std::string_view, const A&...) {}
  template <class... A>
  static void LogWarning(std::string_view, const A&...) {}
  template <class... A>
  static void LogWarning(const rt::Object*, std::string_view, const A&...) {}
  template <class... A>
  static void LogError(std::string_view, const A&...) {}
  template <class... A>
  static void LogError(const rt::Object*, std::string_view, const A&...) {}

  template <class... A>
  static void Log(eQmDebug errType, std::string_view format, const A&... param) {
    if (ShouldWrite(Member::Log, errType))
      Write(Member::Log, errType, nullptr, format, Args(param...));
  }
  template <class... A>
  static void Log(eQmDebug errType, const rt::Object* context, std::string_view format,
                  const A&... param) {
    if (ShouldWrite(Member::LogContext, errType))
      Write(Member::LogContext, errType, context, format, Args(param...));
  }
  template <class... A>
  static void LogWarning(eQmDebug errType, std::string_view format, const A&... param) {
    if (ShouldWrite(Member::Warning, errType))
      Write(Member::Warning, errType, nullptr, format, Args(param...));
  }
  template <class... A>
  static void LogWarning(eQmDebug errType, const rt::Object* context, std::string_view format,
                         const A&... param) {
    if (ShouldWrite(Member::WarningContext, errType))
      Write(Member::WarningContext, errType, context, format, Args(param...));
  }
  template <class... A>
  static void LogError(eQmDebug errType, std::string_view format, const A&... param) {
    if (ShouldWrite(Member::Error, errType))
      Write(Member::Error, errType, nullptr, format, Args(param...));
  }
  template <class... A>
  static void LogError(eQmDebug errType, const rt::Object* context, std::string_view format,
                       const A&... param) {
    if (ShouldWrite(Member::ErrorContext, errType))
      Write(Member::ErrorContext, errType, context, format, Args(param...));
  }

  // A Critical text goes to the critical report; nothing else happens.
  static void ShowPopUp(eQmDebug errType, std::string_view printString,
                        const rt::Object* context = nullptr);

  // The critical report of a state that must never happen: to the crash log under the name
  // "QmDebug.Critical = <hash of the text>", once the game status manager has recorded that
  // the application is playing (dropped before).
  template <class... A>
  static void Fabric_Critical_Exception(std::string_view format, const A&... param) {
    CriticalReport(format, Args(param...));
  }

  // Warnings "BaseDrawMask = <name>" and "ForceDrawMask = <name>" for every value wholly
  // contained in each mask.
  static void OutputCurrentMask();

  // A mask as the names of the values wholly contained in it (declaration order), as the
  // debug-log option file keeps it, and back (unknown names are skipped).
  static std::vector<std::string> MaskNames(eQmDebug mask);
  static eQmDebug MaskFromNames(const std::vector<std::string>& names);

  static const std::map<int, std::string>& LogDict();
  static const _OnAddConsoleLog& OnAddConsoleLog();
  static void SetOnAddConsoleLog(_OnAddConsoleLog callback);

  // Masks, history and callback back to their start values.
  static void Reset();

 private:
  enum class Member { Log, LogContext, Warning, WarningContext, Error, ErrorContext };

  template <class... A>
  static std::array<rt::FormatArg, sizeof...(A)> Args(const A&... param) {
    return {rt::FormatArg(param)...};
  }
  // The level bit each member adds for its test, and whether it writes in development builds
  // only. The channel test comes before any argument is touched.
  static eQmDebug LevelOf(Member member);
  static bool IsDevelopmentOnly(Member member);
  static bool ShouldWrite(Member member, eQmDebug errType);
  static void Write(Member member, eQmDebug errType, const rt::Object* context,
                    std::string_view format, std::span<const rt::FormatArg> param);
  static void CriticalReport(std::string_view format, std::span<const rt::FormatArg> param);
};
