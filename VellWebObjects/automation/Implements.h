// implements<Derived, Interfaces...>: QueryInterface, AddRef and Release written once from the
// interface list; make<T>() is the only way to create an object. Every object and lock counts
// towards the module's lifetime, which DllCanUnloadNow reports.
#pragma once

#include <atomic>
#include <type_traits>
#include <utility>

#include "VellWebObjects/automation/PlatformNames.h"

namespace vell::automation {

/// Live objects (class factories included) and server locks of this module.
class ModuleLifetime {
public:
    // Counts publish nothing when they rise; a fall releases the object's work to whoever
    // then finds the module unused.
    static void ObjectCreated() noexcept { objects_.fetch_add(1, std::memory_order_relaxed); }
    static void ObjectDestroyed() noexcept { objects_.fetch_sub(1, std::memory_order_release); }
    static void Lock() noexcept { locks_.fetch_add(1, std::memory_order_relaxed); }
    static void Unlock() noexcept { locks_.fetch_sub(1, std::memory_order_release); }
    static long LiveObjects() noexcept { return objects_.load(std::memory_order_acquire); }
    static bool CanUnload() noexcept {
        return objects_.load(std::memory_order_acquire) == 0 && locks_.load(std::memory_order_acquire) == 0;
    }

private:
    static inline std::atomic<long> objects_{0};
    static inline std::atomic<long> locks_{0};
};

template <typename Derived, typename First, typename... Rest>
class implements : public First, public Rest... {
public:
    HRESULT QueryInterface(const GUID& iid, void** out) noexcept override {
        if (!out) return E_POINTER;
        *out = Find<First, Rest...>(iid);
        if (!*out) return E_NOINTERFACE;
        AddRef();
        return S_OK;
    }
    // A new reference comes from one already held, so it needs no ordering; the last release
    // has to see every write made through the other references before the object goes.
    uint32_t AddRef() noexcept override { return refs_.fetch_add(1, std::memory_order_relaxed) + 1; }
    uint32_t Release() noexcept override {
        uint32_t left = refs_.fetch_sub(1, std::memory_order_acq_rel) - 1;
        if (left == 0) DeleteFromHeap();
        return left;
    }

    implements(const implements&) = delete;
    implements& operator=(const implements&) = delete;

protected:
    implements() noexcept { ModuleLifetime::ObjectCreated(); }
    ~implements() { ModuleLifetime::ObjectDestroyed(); }

private:
    /// Only make<T>'s heap object implements this: until then a class is abstract, so neither a
    /// stack object nor a bare new compiles, and the last Release deletes exactly what make made.
    virtual void DeleteFromHeap() noexcept = 0;

    // Whether iid names I or one of the interfaces it extends.
    template <typename I>
    static constexpr bool Names(const GUID& iid) noexcept {
        if constexpr (std::is_void_v<I>)
            return false;
        else
            return iid == I::iid || Names<typename I::Base>(iid);
    }

    template <typename I, typename... More>
    void* Find(const GUID& iid) noexcept {
        if (Names<I>(iid)) return static_cast<I*>(this);
        if constexpr (sizeof...(More) > 0)
            return Find<More...>(iid);
        else
            return nullptr;
    }

    std::atomic<uint32_t> refs_{1};
};

namespace detail {

/// The object make<T> allocates: T completed with its deletion, and final, so nothing else is.
template <typename T>
class Heap final : public T {
public:
    template <typename... Args>
    explicit Heap(Args&&... args) : T(std::forward<Args>(args)...) {}

private:
    void DeleteFromHeap() noexcept override { delete this; }
};

}  // namespace detail

/// Creates an object holding its first reference.
template <typename T, typename... Args>
ComPtr<T> make(Args&&... args) {
    static_assert(!std::is_final_v<T>, "make<T> completes T in a class derived from it; T must not be final");
    return ComPtr<T>::Attach(new detail::Heap<T>(std::forward<Args>(args)...));
}

}  // namespace vell::automation
