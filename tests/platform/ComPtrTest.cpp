/*
 * Checks that ComPtr keeps a COM reference count balanced, using a stack object whose AddRef and
 * Release only move a counter. The count starts at 1 for the test's own reference and is read
 * after every step, so an AddRef or Release too many or too few shows at the step that caused it.
 */
#include <gtest/gtest.h>

#include "platform/ComPtr.h"

using namespace vell::platform;

namespace {

// A fake that counts references and says which interfaces it has.
struct Counted final : IDispatch {
    // Release never deletes, so the object can live on the stack and its count can be read after
    // every ComPtr is gone.
    int refs = 1;
    int queries = 0;
    HRESULT QueryInterface(const GUID& iid, void** out) noexcept override {
        ++queries;
        // Only IUnknown and IDispatch are answered, each with an AddRef, so a successful query
        // adds one reference; any other interface gets null and E_NOINTERFACE.
        if (iid == IUnknown::iid || iid == IDispatch::iid) {
            *out = static_cast<IDispatch*>(this);
            AddRef();
            return S_OK;
        }
        *out = nullptr;
        return E_NOINTERFACE;
    }
    uint32_t AddRef() noexcept override { return ++refs; }
    uint32_t Release() noexcept override { return --refs; }
    HRESULT GetTypeInfoCount(uint32_t*) noexcept override { return E_NOTIMPL; }
    HRESULT GetTypeInfo(uint32_t, LCID, void**) noexcept override { return E_NOTIMPL; }
    HRESULT GetIDsOfNames(const GUID&, const char**, uint32_t, LCID, DISPID*) noexcept override { return E_NOTIMPL; }
    HRESULT Invoke(DISPID, const GUID&, LCID, uint16_t, DISPPARAMS*, VARIANT*, EXCEPINFO*,
                   uint32_t*) noexcept override {
        return E_NOTIMPL;
    }
};

}  // namespace

TEST(PlatformComPtr, CopyMoveAttachDetachAndQueryBalanceReferences) {
    Counted object;
    {
        ComPtr<IDispatch> a(&object);
        EXPECT_EQ(object.refs, 2);
        ComPtr<IDispatch> b = a;
        EXPECT_EQ(object.refs, 3);
        // A move hands the reference over, so b becomes empty and the count stays at 3.
        ComPtr<IDispatch> c = std::move(b);
        EXPECT_FALSE(b);
        EXPECT_EQ(object.refs, 3);
        ComPtr<IUnknown> unknown = a.query<IUnknown>();
        EXPECT_EQ(object.refs, 4);
        HRESULT hr = S_OK;
        EXPECT_FALSE(a.query<IEnumVARIANT>(&hr));
        EXPECT_EQ(hr, E_NOINTERFACE);
        EXPECT_TRUE(SameObject(a.get(), unknown.get()));
        // Detach and Attach pass a reference out and back in without changing the count; clearing
        // adopted then releases it, 4 to 3.
        IDispatch* raw = c.Detach();
        EXPECT_EQ(object.refs, 4);
        auto adopted = ComPtr<IDispatch>::Attach(raw);
        EXPECT_EQ(object.refs, 4);
        adopted = nullptr;
        EXPECT_EQ(object.refs, 3);
    }
    // Leaving the scope releases a and unknown, the two references still held, so 3 returns to 1.
    EXPECT_EQ(object.refs, 1);
}

TEST(PlatformComPtr, CopyToHandsOutANewReferenceAndKeepsItsOwn) {
    Counted object;
    ComPtr<IDispatch> held(&object);
    IUnknown* copy = nullptr;
    // CopyTo hands out an added reference as IUnknown while held keeps its own, making 3: the
    // creator's, held's and copy's.
    held.CopyTo(&copy);
    EXPECT_EQ(copy, static_cast<IUnknown*>(&object));
    EXPECT_EQ(object.refs, 3);
    EXPECT_EQ(held.get(), &object);
    copy->Release();
    IDispatch* none = &object;
    // An empty ComPtr writes null over none without releasing the object none pointed to, so the
    // count stays at 2.
    ComPtr<IDispatch>().CopyTo(&none);
    EXPECT_EQ(none, nullptr);
    EXPECT_EQ(object.refs, 2);
}
