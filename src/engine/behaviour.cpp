// Behaviours: enabling, names for the log, and the doors to the world's timed calls and routines.
#include "engine/behaviour.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

#include "engine/world.h"

namespace engine {

// Keeps the enabled flag and passes timed calls and routines on to the world that owns the object,
// with this behaviour as their key. The flag is stored before the world refreshes the object's
// life cycle, so the refresh sees the new value; setting the same value again does nothing.
void Behaviour::setEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  gameObject().world().refreshLifeCycle(gameObject());
}

bool Behaviour::isActiveAndEnabled() const { return enabled_ && gameObject().activeInHierarchy(); }

const CallTable& Behaviour::calls() const {
  // One empty table shared by every behaviour that doesn't override this; being static, it
  // outlives the returned reference.
  static const CallTable none;
  return none;
}

std::string Behaviour::className() const {
  const char* mangled = typeid(*this).name();
  int status = 0;
  // The demangler returns a malloc'd buffer, hence std::free as the deleter. If it fails, the raw
  // type name is used.
  std::unique_ptr<char, decltype(&std::free)> demangled(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                        &std::free);
  std::string name = status == 0 && demangled ? demangled.get() : mangled;
  const auto colons = name.rfind("::");
  // Keeps what follows the last "::", so "game::Door" becomes "Door".
  return colons == std::string::npos ? name : name.substr(colons + 2);
}

void Behaviour::Invoke(std::string_view operation, float delay) { gameObject().world().invoke(*this, operation, delay); }

void Behaviour::CancelInvoke(std::string_view operation) { gameObject().world().cancelInvoke(*this, operation); }

void Behaviour::CancelInvoke() { gameObject().world().cancelInvoke(*this, {}); }

bool Behaviour::IsInvoking(std::string_view operation) const {
  return gameObject().world().isInvoking(*this, operation);
}

void Behaviour::StartCoroutine(Routine routine) { gameObject().world().startRoutine(*this, std::move(routine)); }

void Behaviour::StopAllCoroutines() { gameObject().world().stopRoutines(*this); }

}  // namespace engine
