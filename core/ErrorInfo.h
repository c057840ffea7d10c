// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Detail tags of the errors whose values are plain types. Tags of module
// types (key sequences, hot-key ids, image types) live beside those types.

#include "core/ErrorString.h"

#include <boost/exception/get_error_info.hpp>
#include <boost/exception/info.hpp>

// Gives each named detail its own type, so that code can attach it to an error with `<<`, as
// ConnectSignal does with SignalNameInfo, and look it up by that type. The tags need no
// definition: they only keep details with the same value type apart, so NameInfo and ImageNameInfo
// can sit on one error together. Attaching the same detail twice keeps the later value.
struct SignalNameInfoTag;
struct MessageInfoTag;
struct CommandInfoTag;
struct AppNameInfoTag;
struct ComErrorInfoTag;
struct NameInfoTag;
struct ImageNameInfoTag;
struct ButtonNameInfoTag;
struct PageNameInfoTag;
struct LanguageIdInfoTag;
struct LanguageNameInfoTag;
// ValueInfo and CodeInfo hold an unsigned short; with 16 bits, 65537 would be kept as 1.
struct ValueInfoTag;
struct CodeInfoTag;

using SignalNameInfo = boost::error_info<SignalNameInfoTag, Core::ErrorString>;
using MessageInfo = boost::error_info<MessageInfoTag, unsigned int>;
using CommandInfo = boost::error_info<CommandInfoTag, Core::ErrorString>;
using AppNameInfo = boost::error_info<AppNameInfoTag, Core::ErrorString>;
using ComErrorInfo = boost::error_info<ComErrorInfoTag, Core::ErrorString>;
using NameInfo = boost::error_info<NameInfoTag, Core::ErrorString>;
using ImageNameInfo = boost::error_info<ImageNameInfoTag, Core::ErrorString>;
using ButtonNameInfo = boost::error_info<ButtonNameInfoTag, Core::ErrorString>;
using PageNameInfo = boost::error_info<PageNameInfoTag, Core::ErrorString>;
using LanguageIdInfo = boost::error_info<LanguageIdInfoTag, int>;
using LanguageNameInfo = boost::error_info<LanguageNameInfoTag, Core::ErrorString>;
using ValueInfo = boost::error_info<ValueInfoTag, unsigned short>;
using CodeInfo = boost::error_info<CodeInfoTag, unsigned short>;
