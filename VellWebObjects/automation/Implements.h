// implements<Derived, Interfaces...>: QueryInterface, AddRef and Release written once from the
// interface list; make<T>() is the only way to create an object. Every object and lock counts
// towards the module's lifetime, which DllCanUnloadNow reports.
#pragma once

#include <atomic>
#include <utility>

#include "VellWebObjects/automation/PlatformNames.h"

namespace vell::automation {

/// Live objects (class factories included) and server locks of this module.
class ModuleLifetime {
public:
    static void ObjectCreated() noexcept { objects_.fetch_add(1); }
    static void ObjectDestroyed() noexcept { objects_.fetch_sub(1); }
    static void Lock() noexcept { locks_.fetch_add(1); }
    static void Unlock() noexcept { locks_.fetch_sub(1); }
    static long LiveObjects() noexcept { return objects_.load(); }
    static bool CanUnload() noexcept { return objects_.load() == 0 && locks_.load() == 0; }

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
    uint32_t AddRef() noexcept override { return refs_.fetch_add(1) + 1; }
    uint32_t Release() noexcept override {
        uint32_t left = refs_.fetch_sub(1) - 1;
        if (left == 0) delete static_cast<Derived*>(this);
        return left;
    }

    implements(const implements&) = delete;
    implements& operator=(const implements&) = delete;

protected:
    implements() noexcept { ModuleLifetime::ObjectCreated(); }
    ~implements() { ModuleLifetime::ObjectDestroyed(); }

private:
    // Whether iid names I or one of the interfaces it extends.
    template <typename I>
    static constexpr bool Names(const GUID& iid) noexcept {
        if constexpr (std::is_void_v<I>) return false;
        else return iid == I::iid || Names<typename I::Base>(iid);
    }

    template <typename I, typename... More>
    void* Find(const GUID& iid) noexcept {
        if (Names<I>(iid)) return static_cast<I*>(this);
        if constexpr (sizeof...(More) > 0) return Find<More...>(iid);
        else return nullptr;
    }

    std::atomic<uint32_t> refs_{1};
};

/// Creates an object holding its first reference.
template <typename T, typename... Args>
ComPtr<T> make(Args&&... args) {
    return ComPtr<T>::Attach(new T(std::forward<Args>(args)...));
}

}  // namespace vell::automation
