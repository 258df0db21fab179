#pragma once
// engine::Bind(owner, &T::Method): a callback that calls the method on its owner while the
// owner lives and does nothing once it is destroyed, so no callback needs a hand-written
// liveness check. Extra arguments the method does not take are dropped, so a method with
// no parameters can answer an event that carries some.
//
//   button.onClick.Subscribe(controller, &ResultController::NextLevel);
//   sequence.AppendCallback(engine::Bind(this, &WinScreenManager::ShowResult));
//   engine::Bind(this, [](Panel& self, int n) { self.Show(n); })   // a lambda on the owner

#include <functional>
#include <type_traits>
#include <utility>

#include "platform/engine/life.h"

namespace engine {

namespace detail {

template <class R>
R Nothing() {
  if constexpr (!std::is_void_v<R>) return R{};
}

template <class T, class F, class... A>
decltype(auto) CallOnOwner(T* owner, F& f, A&&... args) {
  if constexpr (std::is_member_function_pointer_v<F>) {
    if constexpr (std::is_invocable_v<F&, T*, A...>)
      return std::invoke(f, owner, std::forward<A>(args)...);
    else
      return std::invoke(f, owner);
  } else {
    if constexpr (std::is_invocable_v<F&, T&, A...>)
      return std::invoke(f, *owner, std::forward<A>(args)...);
    else
      return std::invoke(f, *owner);
  }
}

}  // namespace detail

template <class T, class F>
  requires std::is_base_of_v<Lifetime, T>
auto Bind(T* owner, F f) {
  LifeToken life = owner ? owner->Token() : LifeToken{};
  return [owner, life = std::move(life), f = std::move(f)](auto&&... args) mutable {
    using R = std::remove_cvref_t<decltype(detail::CallOnOwner(owner, f, std::forward<decltype(args)>(args)...))>;
    if (life.expired()) return detail::Nothing<R>();
    return detail::CallOnOwner(owner, f, std::forward<decltype(args)>(args)...);
  };
}

template <class T, class F>
  requires std::is_base_of_v<Lifetime, T>
auto Bind(T& owner, F f) {
  return Bind(&owner, std::move(f));
}

}  // namespace engine
