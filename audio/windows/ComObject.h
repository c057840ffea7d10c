// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <unknwn.h>
#include <wrl/client.h>

#include <atomic>
#include <utility>

// The reference count and QueryInterface of one of our own COM objects, which
// implements the interfaces given; IUnknown is reached through the first of
// them. Created with one reference, its creator's; the last Release deletes it.
template <class First, class... Others>
class ComObject : public First, public Others... {
public:
    ComObject(const ComObject&) = delete;
    ComObject& operator=(const ComObject&) = delete;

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
    ComObject() = default;
    virtual ~ComObject() = default;

private:
    template <class Interface>
    bool Offer(REFIID iid, void** object) {
        if (iid != __uuidof(Interface)) return false;
        *object = static_cast<Interface*>(this);
        return true;
    }

    std::atomic<ULONG> references_{1};
};

// Creates one of our own COM objects and hands its first reference to the
// returned pointer. Not through Attach: the MinGW headers' Attach adds a
// reference of its own, and the object would never be released.
template <class Object, class... Arguments>
Microsoft::WRL::ComPtr<Object> MakeComObject(Arguments&&... arguments) {
    Microsoft::WRL::ComPtr<Object> object;
    *object.ReleaseAndGetAddressOf() = new Object(std::forward<Arguments>(arguments)...);
    return object;
}

// Hands a new object's first reference to `*out` as `iid`, or releases it.
template <class Object>
HRESULT HandOver(Object* object, REFIID iid, void** out) {
    const HRESULT result = object->QueryInterface(iid, out);
    object->Release();
    return result;
}
