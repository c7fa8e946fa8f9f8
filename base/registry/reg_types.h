#pragma once
// The registry's names as the settings code uses them: key handles, the two roots, value types
// and access rights, over the settings store of platform/registry. Rectangles are dw::RectL
// (base/app/value_holder.h), sizes dw::SIZE (platform/device/gdi_types.h).
#include <cstdint>

#include "base/app/value_holder.h"
#include "platform/device/gdi_types.h"
#include "platform/registry/registry.h"

using HKEY = dw::platform::registry::Key;

// The two roots; always open, never closed by their users.
#define HKEY_CURRENT_USER (::dw::platform::registry::CurrentUser())
#define HKEY_LOCAL_MACHINE (::dw::platform::registry::LocalMachine())

constexpr uint32_t REG_NONE = dw::platform::registry::kTypeNone;
constexpr uint32_t REG_SZ = dw::platform::registry::kTypeString;
constexpr uint32_t REG_EXPAND_SZ = dw::platform::registry::kTypeExpandString;
constexpr uint32_t REG_BINARY = dw::platform::registry::kTypeBinary;
constexpr uint32_t REG_DWORD = dw::platform::registry::kTypeDword;
constexpr uint32_t REG_MULTI_SZ = dw::platform::registry::kTypeMultiString;
constexpr uint32_t REG_QWORD = dw::platform::registry::kTypeQword;

constexpr uint32_t KEY_QUERY_VALUE = dw::platform::registry::kQueryValue;
constexpr uint32_t KEY_SET_VALUE = dw::platform::registry::kSetValue;
constexpr uint32_t KEY_CREATE_SUB_KEY = dw::platform::registry::kCreateSubKey;
constexpr uint32_t KEY_ENUMERATE_SUB_KEYS = dw::platform::registry::kEnumerateSubKeys;
constexpr uint32_t KEY_READ = dw::platform::registry::kRead;
constexpr uint32_t KEY_WRITE = dw::platform::registry::kWrite;
constexpr uint32_t KEY_ALL_ACCESS = dw::platform::registry::kAllAccess;

// Answers of CRegistry::Open about the key it opened.
constexpr uint32_t REG_CREATED_NEW_KEY = 1;
constexpr uint32_t REG_OPENED_EXISTING_KEY = 2;
