// SPDX-License-Identifier: GPL-3.0-or-later
// The test server's entry points: the class objects of the device
// enumerator and of the policy-configuration object.
#include "audio/tests/windows/test-endpoint/DeviceEnumerator.h"
#include "audio/tests/windows/test-endpoint/TestPolicyConfig.h"

#include <mmdeviceapi.h>
#include <objbase.h>

namespace {

template <class Object>
class ClassFactory final : public ComObject<IClassFactory> {
public:
    HRESULT STDMETHODCALLTYPE CreateInstance(IUnknown* outer, REFIID iid, void** object) override {
        if (!object) return E_POINTER;
        *object = nullptr;
        if (outer) return CLASS_E_NOAGGREGATION;
        return HandOver(new Object, iid, object);
    }
    HRESULT STDMETHODCALLTYPE LockServer(BOOL) override { return S_OK; }
};

}  // namespace

extern "C" HRESULT STDAPICALLTYPE DllGetClassObject(REFCLSID clsid, REFIID iid, void** object) {
    if (!object) return E_POINTER;
    *object = nullptr;
    if (clsid == __uuidof(MMDeviceEnumerator)) return HandOver(new ClassFactory<DeviceEnumerator>, iid, object);
    if (clsid == __uuidof(PolicyConfigClient)) return HandOver(new ClassFactory<TestPolicyConfig>, iid, object);
    return CLASS_E_CLASSNOTAVAILABLE;
}

// Never unloaded: the notification thread runs until the process ends.
extern "C" HRESULT STDAPICALLTYPE DllCanUnloadNow() {
    return S_FALSE;
}
