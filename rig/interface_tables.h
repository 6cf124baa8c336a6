// The method tables of the interfaces this build proxies, indexed by slot, and the
// interposed functions (Api::Function), indexed by their number.
#pragma once

#include <span>
#include <vector>

#include "rig/method_info.h"

namespace rig::inline RIG_VERSION_NAMESPACE {

// Empty when this build does not interpose that interface.
std::span<const MethodInfo> MethodsOf(Api api);
// Slot or function number of `name`; aborts naming the culprit when there is none, as a
// misspelt rule must never pass silently.
int RequireMethod(Api api, const char* name);
const MethodInfo& MethodAt(Api api, int index);

// Sorts a list by slot and checks it covers every slot from 0 without a gap.
std::vector<MethodInfo> BySlot(const char* interfaceName, std::vector<MethodInfo> methods);
std::vector<MethodInfo> InterfaceMethods(Api api);  // per version
std::span<const MethodInfo> FunctionMethods();      // in function_hooks

// IUnknown's three, the head of every table (its QueryInterface has a template overload).
#define RIG_UNKNOWN_METHODS                                                                          \
    DescribeMethod("QueryInterface",                                                                 \
                   static_cast<HRESULT (__stdcall IUnknown::*)(REFIID, void**)>(&IUnknown::QueryInterface)), \
        DescribeMethod("AddRef", &IUnknown::AddRef), DescribeMethod("Release", &IUnknown::Release)
#define RIG_METHOD(name) DescribeMethod(#name, &Interface::name)

}  // namespace rig
