// The handlers a control calls when the player uses it: a button's press handlers, a toggle's or a
// drop-down's change handlers, a name field's end-of-edit handlers.
#pragma once

#include <functional>
#include <vector>

namespace engine {

template <class... Args>
class UiHandlers {
 public:
  using Handler = std::function<void(Args...)>;

  void add(Handler handler) { handlers_.push_back(std::move(handler)); }
  void clear() { handlers_.clear(); }
  bool empty() const { return handlers_.empty(); }
  size_t size() const { return handlers_.size(); }

  // Calls every handler in the order added. A handler may add or clear handlers: the change counts from
  // the next call on.
  void invoke(Args... args) const {
    const std::vector<Handler> calling = handlers_;
    for (const Handler& handler : calling) handler(args...);
  }

 private:
  std::vector<Handler> handlers_;
};

}  // namespace engine
