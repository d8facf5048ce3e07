// Operations a behaviour lets the engine reach by their text: timed calls ("SetTurn" after 0.5 s) and
// animation events ("ExecuteJump"). Each behaviour class lists its callable operations once, in a table.
#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <unordered_map>

namespace engine {

class Behaviour;

class CallTable {
 public:
  template <class T>
  struct Entry {
    Entry(std::string_view name, void (T::*operation)())
        : name(name), call([operation](T& self, const std::string&) { (self.*operation)(); }) {}
    Entry(std::string_view name, void (T::*operation)(std::string))
        : name(name), call([operation](T& self, const std::string& arg) { (self.*operation)(arg); }) {}
    std::string_view name;
    std::function<void(T&, const std::string&)> call;
  };

  CallTable() = default;

  template <class T>
  static CallTable of(std::initializer_list<Entry<T>> entries) {
    CallTable table;
    for (const auto& entry : entries) {
      table.calls_.emplace(std::string(entry.name),
                           [call = entry.call](Behaviour& self, const std::string& arg) {
                             call(static_cast<T&>(self), arg);
                           });
    }
    return table;
  }

  bool has(std::string_view name) const { return calls_.contains(std::string(name)); }

  // Calls the named operation; false when the table has no such name.
  bool call(Behaviour& self, std::string_view name, const std::string& arg = {}) const {
    auto it = calls_.find(std::string(name));
    if (it == calls_.end()) return false;
    it->second(self, arg);
    return true;
  }

 private:
  std::unordered_map<std::string, std::function<void(Behaviour&, const std::string&)>> calls_;
};

}  // namespace engine
