#pragma once
// Reuse of the tween library's blocks. Game flow makes and drops tweens and sequences by the
// hundred in one frame, more blocks of one size than malloc keeps at hand, so freed blocks
// wait here for the next tween instead. Tweens live on the main thread, as the manager does.

#include <cstddef>
#include <memory>
#include <new>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
#define ENGINE_TWEEN_POISON(p, n) ASAN_POISON_MEMORY_REGION(p, n)
#define ENGINE_TWEEN_UNPOISON(p, n) ASAN_UNPOISON_MEMORY_REGION(p, n)
#else
#define ENGINE_TWEEN_POISON(p, n) ((void)(p), (void)(n))
#define ENGINE_TWEEN_UNPOISON(p, n) ((void)(p), (void)(n))
#endif

namespace engine::detail {

// Free blocks of `Size` bytes, linked through their first bytes. Blocks still kept at exit
// stay reachable from here.
template <std::size_t Size>
class BlockPool {
  static_assert(Size >= sizeof(void*));

 public:
  static void* Take() {
    Link* b = head_;
    if (!b) return ::operator new(Size);
    ENGINE_TWEEN_UNPOISON(b, Size);
    head_ = b->next;
    --count_;
    return b;
  }
  static void Give(void* p) {
    if (count_ >= kKeep) {  // past a burst that large, the heap takes the rest back
      ::operator delete(p);
      return;
    }
    Link* b = ::new (p) Link{head_};
    head_ = b;
    ++count_;
    // A stale pointer into a kept block still trips the address sanitizer.
    ENGINE_TWEEN_POISON(static_cast<unsigned char*>(p) + sizeof(Link), Size - sizeof(Link));
  }

 private:
  struct Link {
    Link* next;
  };
  // Up to a megabyte of each size: some thousands of tweens, more than a busy screen starts.
  static constexpr std::size_t kKeep = (std::size_t{1} << 20) / Size;
  static inline Link* head_ = nullptr;
  static inline std::size_t count_ = 0;
};

// An allocator whose blocks of up to `MaxCount` elements (in powers of two) come from the
// pools; larger ones from the heap.
template <class T, std::size_t MaxCount = 1>
struct PoolAllocator {
  static_assert(alignof(T) <= __STDCPP_DEFAULT_NEW_ALIGNMENT__);
  using value_type = T;
  template <class U>
  struct rebind {
    using other = PoolAllocator<U, MaxCount>;
  };

  PoolAllocator() = default;
  template <class U>
  PoolAllocator(const PoolAllocator<U, MaxCount>&) noexcept {}  // NOLINT

  T* allocate(std::size_t n) { return static_cast<T*>(Pick<1>(n, nullptr)); }
  void deallocate(T* p, std::size_t n) noexcept { Pick<1>(n, p); }

  template <class U>
  bool operator==(const PoolAllocator<U, MaxCount>&) const noexcept {
    return true;
  }

 private:
  // Takes (p null) or gives back (p set) a block of n elements.
  template <std::size_t N>
  static void* Pick(std::size_t n, void* p) {
    if constexpr (N > MaxCount) {
      if (p) {
        ::operator delete(p);
        return nullptr;
      }
      return ::operator new(n * sizeof(T));
    } else {
      if (n != N) return Pick<N * 2>(n, p);
      using Pool = BlockPool<N * sizeof(T)>;
      if (p) {
        Pool::Give(p);
        return nullptr;
      }
      return Pool::Take();
    }
  }
};

}  // namespace engine::detail
