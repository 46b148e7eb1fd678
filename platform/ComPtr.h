// ComPtr<I>: the one owner of an interface reference on the client and server side alike.
#pragma once

#include <type_traits>
#include <utility>

#include "platform/Abi.h"

namespace vell::platform {

template <typename I>
class ComPtr {
public:
    ComPtr() noexcept = default;
    ComPtr(std::nullptr_t) noexcept {}
    /// Takes a new reference to p.
    explicit ComPtr(I* p) noexcept : p_(p) {
        if (p_) p_->AddRef();
    }
    ComPtr(const ComPtr& other) noexcept : ComPtr(other.p_) {}
    ComPtr(ComPtr&& other) noexcept : p_(std::exchange(other.p_, nullptr)) {}
    template <typename J>
    requires std::is_convertible_v<J*, I*> ComPtr(ComPtr<J> other)
    noexcept : p_(other.Detach()) {}
    ComPtr& operator=(ComPtr other) noexcept {
        std::swap(p_, other.p_);
        return *this;
    }
    ~ComPtr() {
        if (p_) p_->Release();
    }

    /// Adopts a reference the caller already owns.
    static ComPtr Attach(I* p) noexcept {
        ComPtr out;
        out.p_ = p;
        return out;
    }
    /// Gives up the reference without releasing it.
    [[nodiscard]] I* Detach() noexcept { return std::exchange(p_, nullptr); }
    /// Hands a new reference to *out (an out parameter), keeping this one.
    template <typename U>
    requires std::is_convertible_v<I*, U*>
    void CopyTo(U** out) const noexcept {
        *out = p_;
        if (p_) p_->AddRef();
    }

    I* get() const noexcept { return p_; }
    I* operator->() const noexcept { return p_; }
    explicit operator bool() const noexcept { return p_ != nullptr; }
    /// Releases the held reference and hands out the slot for a callee to fill.
    I** put() noexcept {
        *this = nullptr;
        return &p_;
    }
    void** put_void() noexcept { return reinterpret_cast<void**>(put()); }

    /// Another interface of the same object, or null (with hr, when given, set) if it has none.
    template <typename J>
    ComPtr<J> query(HRESULT* hr = nullptr) const noexcept {
        ComPtr<J> out;
        HRESULT result = p_ ? p_->QueryInterface(IidOf<J>(), out.put_void()) : E_POINTER;
        if (hr) *hr = result;
        return out;
    }

    friend bool operator==(const ComPtr& a, const ComPtr& b) noexcept { return a.p_ == b.p_; }
    friend bool operator==(const ComPtr& a, std::nullptr_t) noexcept { return a.p_ == nullptr; }

private:
    I* p_ = nullptr;
};

/// Whether a and b are the same object (their IUnknown references are equal).
template <typename A, typename B>
bool SameObject(A* a, B* b) noexcept {
    if (!a || !b) return a == nullptr && b == nullptr;
    return ComPtr<A>(a).template query<IUnknown>() == ComPtr<B>(b).template query<IUnknown>();
}

}  // namespace vell::platform
