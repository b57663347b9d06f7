#pragma once
// Push dispatch of the game server's messages (...Gsm) and the chat push (ChatCsm): the class is
// the last segment of the push key (split at '.', '/' and ':'), the body becomes that class and
// goes to its handler at once, or, for the state the server sends right after login, is parked
// (SaveValue) until play starts and ExecuteLater runs it. A newer parked push of a class
// replaces the older one.
//
// The table of classes is fixed here; what each push does to the player state and the windows
// belongs to the layers above, which install their handlers with SetHandler at start-up. The
// kick push is handled here. Logs carry the class name and size of a push, never its body.

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ov_value.h"
#include "runtime/base/seam.h"
#include "runtime/base/members_decl.h"

enum class eGSMExecuteKind : int32_t { Immediate = 0, SaveValue = 1 };

template <class T>
using GSMHandler = std::function<void(const T& message)>;

class IGSMDelegate {
 public:
  virtual ~IGSMDelegate() = default;
  virtual void RecvMessage(const OVDictionaryPtr& value) = 0;
  virtual void Execute(const std::string& json) = 0;
  virtual bool ExecuteLater(bool clear, bool kindChange, eGSMExecuteKind nextKind) = 0;
  virtual void SetExecuteKind(eGSMExecuteKind kind) = 0;
  virtual bool IsHaveValue() const = 0;
};

class GSMDelegateBase : public IGSMDelegate {
 public:
  explicit GSMDelegateBase(std::string name) : m_GSMName(std::move(name)) {}
  void RecvMessage(const OVDictionaryPtr& value) override;
  bool ExecuteLater(bool clear, bool kindChange, eGSMExecuteKind nextKind) override;
  void SetExecuteKind(eGSMExecuteKind kind) override { m_ExecuteKind = kind; }
  bool IsHaveValue() const override { return m_JsonValue.has_value(); }
  eGSMExecuteKind ExecuteKind() const { return m_ExecuteKind; }

 protected:
  std::string m_GSMName;
  eGSMExecuteKind m_ExecuteKind = eGSMExecuteKind::Immediate;
  std::optional<std::string> m_JsonValue;
};

template <class T>
class GSMDelegate final : public GSMDelegateBase {
 public:
  explicit GSMDelegate(std::string name) : GSMDelegateBase(std::move(name)) {}
  void Execute(const std::string& json) override;
  void SetFunction(GSMHandler<T> handler) { m_Function = std::move(handler); }

 private:
  GSMHandler<T> m_Function;
};

// Run before the kick's message box opens (the game flow turns its simple notices off there;
// the wiring installs it).
using QmBeforeKickNotice = std::function<void()>;
rt::Seam<QmBeforeKickNotice>& BeforeKickNoticeSeam();

class QmGameServerMessage {
 public:
  // The single instance, its table filled at once; none after application quit.
  static QmGameServerMessage* Get();
  static bool IsInstancing();
  // The instance dropped and creation allowed again, for tests.
  static void ResetForTests();

  // The push listener: (push key, body).
  void RecvBody(const std::string& key, const OVDictionaryPtr& body);

  // The layers above install what a class's push does; a class outside the table is refused.
  template <class T>
  bool SetHandler(GSMHandler<T> handler);
  template <class T>
  void SetExecuteKind(eGSMExecuteKind kind);
  template <class T>
  bool IsHaveValue() const;
  template <class T>
  bool ExecuteLater(bool clear, bool kindChange, eGSMExecuteKind nextKind);

  // The push classes that login parks until play starts, in their order.
  static const std::vector<std::string>& LoginPushClassNames();
  // Parks every login push class (the login response's handler calls it).
  void ParkLoginPushes();
  // At play start: runs every parked login push in order and switches each class to Immediate.
  void ExecuteParkedLoginPushes();
  // The login push classes that the start of play waits for (all but GuestBookInfoGsm) that have
  // not arrived, in order.
  std::vector<std::string> MissingLoginPushes() const;

  IGSMDelegate* Find(std::string_view className) const;
  IGSMDelegate* FindType(const rt::TypeInfo& type) const;


  // The class name of a push key: its last segment after '.', '/' and ':'.
  static std::string ClassNameOf(std::string_view key);

 private:
  QmGameServerMessage();
  template <class T>
  void RegisterFunc();

  std::map<std::string, std::unique_ptr<IGSMDelegate>, std::less<>> m_funcMap;
};

// ---- Templates ----

namespace gsm_detail {
// The JSON text mapped to T (lenient, as the text mapper reads); none when it does not read.
bool MapText(std::string_view json, void* out, const rt::TypeInfo& type);
}  // namespace gsm_detail

template <class T>
void GSMDelegate<T>::Execute(const std::string& json) {
  T message{};
  if (!gsm_detail::MapText(json, &message, T::StaticTypeInfo())) return;
  if (m_Function) m_Function(message);
}

template <class T>
bool QmGameServerMessage::SetHandler(GSMHandler<T> handler) {
  auto* delegate = dynamic_cast<GSMDelegate<T>*>(FindType(T::StaticTypeInfo()));
  if (!delegate) return false;
  delegate->SetFunction(std::move(handler));
  return true;
}

template <class T>
void QmGameServerMessage::SetExecuteKind(eGSMExecuteKind kind) {
  if (IGSMDelegate* delegate = FindType(T::StaticTypeInfo())) delegate->SetExecuteKind(kind);
}

template <class T>
bool QmGameServerMessage::IsHaveValue() const {
  IGSMDelegate* delegate = FindType(T::StaticTypeInfo());
  return delegate && delegate->IsHaveValue();
}

template <class T>
bool QmGameServerMessage::ExecuteLater(bool clear, bool kindChange, eGSMExecuteKind nextKind) {
  IGSMDelegate* delegate = FindType(T::StaticTypeInfo());
  return delegate && delegate->ExecuteLater(clear, kindChange, nextKind);
}
