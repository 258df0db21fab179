#pragma once
// The callbacks of tweens and sequences: a callable of no arguments, kept in place when it is
// small (a bound method, a lambda with a few captures), so making and dropping a tween with
// its callbacks allocates nothing for them. Larger callables go to the heap. Move-only.

#include <cstddef>
#include <functional>
#include <new>
#include <type_traits>
#include <utility>

namespace engine::detail {

class Callback {
 public:
  Callback() = default;
  Callback(std::nullptr_t) {}
  template <class F>
    requires(!std::is_same_v<std::remove_cvref_t<F>, Callback> && std::is_invocable_v<std::decay_t<F>&>)
  Callback(F&& f) {
    using D = std::decay_t<F>;
    // An empty function or a null pointer is no callback, as before.
    if constexpr (std::is_pointer_v<D> || std::is_member_pointer_v<D>) {
      if (!f) return;
    } else if constexpr (requires(const D& d) { d.target_type(); }) {
      if (!f) return;
    }
    if constexpr (Fits<D>) {
      ::new (static_cast<void*>(space_)) D(std::forward<F>(f));
      ops_ = &kInPlace<D>;
    } else {
      *reinterpret_cast<D**>(space_) = new D(std::forward<F>(f));
      ops_ = &kOnHeap<D>;
    }
  }
  Callback(Callback&& o) noexcept { Take(o); }
  Callback& operator=(Callback&& o) noexcept {
    if (this != &o) {
      Reset();
      Take(o);
    }
    return *this;
  }
  Callback& operator=(std::nullptr_t) {
    Reset();
    return *this;
  }
  Callback(const Callback&) = delete;
  Callback& operator=(const Callback&) = delete;
  ~Callback() { Reset(); }

  explicit operator bool() const { return ops_ != nullptr; }
  void operator()() { ops_->call(space_); }

 private:
  static constexpr std::size_t kSpace = 48;
  template <class D>
  static constexpr bool Fits = sizeof(D) <= kSpace && alignof(D) <= alignof(std::max_align_t) &&
                               std::is_nothrow_move_constructible_v<D>;

  struct Ops {
    void (*call)(void* space);
    void (*destroy)(void* space);
    void (*move)(void* from, void* to);  // into empty space; `from` is left empty
  };
  template <class D>
  static constexpr Ops kInPlace{
      [](void* s) { (*std::launder(static_cast<D*>(s)))(); },
      [](void* s) { std::launder(static_cast<D*>(s))->~D(); },
      [](void* from, void* to) {
        D* f = std::launder(static_cast<D*>(from));
        ::new (to) D(std::move(*f));
        f->~D();
      }};
  template <class D>
  static constexpr Ops kOnHeap{[](void* s) { (**static_cast<D**>(s))(); },
                               [](void* s) { delete *static_cast<D**>(s); },
                               [](void* from, void* to) { *static_cast<D**>(to) = *static_cast<D**>(from); }};

  void Reset() {
    if (!ops_) return;
    const Ops* ops = ops_;
    ops_ = nullptr;
    ops->destroy(space_);
  }
  void Take(Callback& o) {
    if (!o.ops_) return;
    o.ops_->move(o.space_, space_);
    ops_ = o.ops_;
    o.ops_ = nullptr;
  }

  alignas(std::max_align_t) unsigned char space_[kSpace];
  const Ops* ops_ = nullptr;
};

}  // namespace engine::detail
