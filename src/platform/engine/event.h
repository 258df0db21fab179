#pragma once
// engine::Event<Args...>: a list of handlers, optionally owned by an engine object whose
// destruction drops the subscription by itself.

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "platform/engine/bind.h"
#include "platform/engine/life.h"

namespace engine {

using EventToken = std::uint64_t;

template <class... Args>
class Event {
 public:
  using Handler = std::function<void(Args...)>;

  // Subscribes with an owner; the handler is dropped once the owner is destroyed.
  EventToken Subscribe(const Lifetime& owner, Handler handler) {
    return Add(&owner, owner.Token(), std::move(handler));
  }
  // Subscribes a method of the owner: Subscribe(*this, &T::OnChanged). Arguments the method
  // does not take are dropped.
  template <class T, class M>
    requires std::is_member_function_pointer_v<M> && std::is_base_of_v<Lifetime, T>
  EventToken Subscribe(T& owner, M method) {
    return Add(&owner, owner.Token(), Bind(&owner, method));
  }
  // Subscribes without an owner: it stays until unsubscribed by token.
  EventToken Subscribe(Handler handler) { return Add(nullptr, {}, std::move(handler)); }
  // `+=` reads like the delegates the game code was first written with.
  EventToken operator+=(Handler handler) { return Subscribe(std::move(handler)); }

  void Unsubscribe(EventToken token) {
    for (auto& e : entries_) if (e.token == token) e.handler = nullptr;
  }
  void Unsubscribe(const Lifetime& owner) {
    for (auto& e : entries_) if (e.owner == &owner) e.handler = nullptr;
  }
  void Clear() { for (auto& e : entries_) e.handler = nullptr; }
  bool Empty() const {
    for (const auto& e : entries_) if (Live(e)) return false;
    return true;
  }

  // Handlers added while invoking wait for the next invocation; removed ones do not run.
  void Invoke(Args... args) {
    ++depth_;
    const std::size_t count = entries_.size();
    for (std::size_t i = 0; i < count; ++i) {
      if (!Live(entries_[i])) continue;
      Handler h = entries_[i].handler;  // copy: the handler may unsubscribe itself
      h(args...);
    }
    if (--depth_ == 0) Compact();
  }
  void operator()(Args... args) { Invoke(args...); }

 private:
  struct Entry {
    EventToken token;
    const Lifetime* owner;
    LifeToken life;
    bool owned;
    Handler handler;
  };
  static bool Live(const Entry& e) { return e.handler && (!e.owned || !e.life.expired()); }
  EventToken Add(const Lifetime* owner, LifeToken life, Handler handler) {
    if (depth_ == 0) Compact();
    entries_.push_back({++next_, owner, std::move(life), owner != nullptr, std::move(handler)});
    return next_;
  }
  void Compact() {
    std::erase_if(entries_, [](const Entry& e) { return !Live(e); });
  }

  std::vector<Entry> entries_;
  EventToken next_ = 0;
  int depth_ = 0;
};

}  // namespace engine
