// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <unknwn.h>

#include <atomic>

// The reference count and QueryInterface of a test object, a fake or one of
// the test endpoint's, that implements the interfaces given; IUnknown is the
// first of them. Created with one reference, its creator's.
template <class First, class... Others>
class TestComObject : public First, public Others... {
public:
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** object) override {
        if (!object) return E_POINTER;
        *object = nullptr;
        if (iid == __uuidof(IUnknown))
            *object = static_cast<First*>(this);
        else if (!(Offer<First>(iid, object) || ... || Offer<Others>(iid, object)))
            return E_NOINTERFACE;
        AddRef();
        return S_OK;
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return ++references_; }
    ULONG STDMETHODCALLTYPE Release() override {
        const ULONG left = --references_;
        if (left == 0) delete this;
        return left;
    }

protected:
    TestComObject() = default;
    virtual ~TestComObject() = default;

private:
    template <class Interface>
    bool Offer(REFIID iid, void** object) {
        if (iid != __uuidof(Interface)) return false;
        *object = static_cast<Interface*>(this);
        return true;
    }

    std::atomic<ULONG> references_{1};
};

// Hands a new object's first reference to `*out` as `iid`, or releases it.
template <class Object>
HRESULT HandOver(Object* object, REFIID iid, void** out) {
    const HRESULT result = object->QueryInterface(iid, out);
    object->Release();
    return result;
}
