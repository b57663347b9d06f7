#pragma once
// The local path's handler registry: one handler per local request type, reached by the type's
// full name with the request as JSON text.

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "network/json/qm_net_function.h"
#include "network/local/qm_local_mode.h"

template <class T>
using QmHandler = std::function<QmCmdResult(const T& request)>;

class IQmDelegate {
 public:
  virtual ~IQmDelegate() = default;
  virtual QmCmdResult Execute(const std::string& json) = 0;
};

template <class T>
class QmDelegate final : public IQmDelegate {
 public:
  explicit QmDelegate(QmHandler<T> handler) : m_func(std::move(handler)) {}
  // A text that is no T never reaches the handler: the caller hears an invalid parameter.
  QmCmdResult Execute(const std::string& json) override {
    std::optional<T> request = Quenmar::Network::QmNetFunction::ToObject<T>(json);
    if (!request || !m_func)
      return QmCmdResult(Quenmar::GameData::Ref_CmdResult::ORVIK_INVALIDPARAMETER,
                         {T::StaticTypeInfo().Name()});
    return m_func(*request);
  }

 private:
  QmHandler<T> m_func;
};
