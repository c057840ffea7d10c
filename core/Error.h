// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/ErrorString.h"

#include <boost/exception/exception.hpp>
#include <boost/exception/info.hpp>
#include <boost/system/error_code.hpp>

#include <exception>
#include <memory>
#include <new>
#include <stdexcept>
#include <typeinfo>

namespace Core {

// Root of every error the program raises. It carries its kind (the most
// derived class), a short text, named details (the boost::exception part) and
// optionally the error that caused it, so failures form a chain down to the
// first one.
class Error : public std::exception, public boost::exception {
public:
    ~Error() noexcept override = default;

    // A heap copy with the most derived class, sharing cause and details.
    virtual std::unique_ptr<Error> Clone() const = 0;
    // Throws a copy of this error as its most derived class.
    [[noreturn]] virtual void Rethrow() const = 0;

    std::shared_ptr<Error> cause;
};

// Implements Clone and Rethrow once for every concrete error class.
template <class Derived, class Base>
class ErrorImpl : public Base {
public:
    using Base::Base;

    std::unique_ptr<Error> Clone() const override {
        return std::make_unique<Derived>(static_cast<const Derived&>(*this));
    }
    [[noreturn]] void Rethrow() const override { throw static_cast<const Derived&>(*this); }
};

class RuntimeError : public ErrorImpl<RuntimeError, Error> {
public:
    RuntimeError() noexcept : text("Core::RuntimeError") {}
    explicit RuntimeError(ErrorString text) noexcept : text(std::move(text)) {}

    const char* what() const noexcept override { return text.c_str(); }

    ErrorString text;
};

// Marks a failure after which the failing facility is unusable for the rest of the run.
class FatalError : public ErrorImpl<FatalError, RuntimeError> {
public:
    FatalError() noexcept { text = "Core::FatalError"; }
};

// Stands for an exception of unknown type.
class UnknownError : public ErrorImpl<UnknownError, RuntimeError> {
public:
    UnknownError() noexcept { text = "Core::UnknownError"; }
};

// An exception from outside the family, kept as a cause.
class ThirdPartyError : public Error {
public:
    [[noreturn]] virtual void RethrowOriginal() const = 0;
    virtual const std::type_info& GetOriginalType() const noexcept = 0;
};

template <class T>
class ThirdPartyErrorWrapper : public ErrorImpl<ThirdPartyErrorWrapper<T>, ThirdPartyError> {
public:
    explicit ThirdPartyErrorWrapper(const T& original) : original_(original) {}

    const char* what() const noexcept override { return original_.what(); }
    [[noreturn]] void RethrowOriginal() const override { throw original_; }
    const std::type_info& GetOriginalType() const noexcept override { return typeid(T); }
    const T& Original() const noexcept { return original_; }

private:
    T original_;
};

// A failure the operating system or a system library reported with a code;
// its text is that system's own description of the code.
class SystemError : public ErrorImpl<SystemError, Error> {
public:
    SystemError(int code, const boost::system::error_category& category) noexcept;

    int Code() const noexcept { return code_; }
    const boost::system::error_category& Category() const noexcept { return *category_; }
    const char* what() const noexcept override { return message_.c_str(); }

private:
    int code_;
    const boost::system::error_category* category_;
    ErrorString message_;
};

// The cause of `error` becomes a copy of `cause`.
void SetCause(Error& error, const Error& cause) noexcept;
// Inside a handler of a standard exception: wraps it, most specific type first.
void SetCauseFromStdException(Error& error) noexcept;
// Inside any handler: our own errors are kept, standard ones wrapped, anything else is an UnknownError.
void SetCauseFromCurrentException(Error& error) noexcept;

// The details text of the chain starting at `error`: one block per error, outermost first.
ErrorString GetDetails(const Error& error) noexcept;
// Inside any handler: the details text of the exception being handled; null if nothing could be captured.
ErrorString GetCurrentExceptionDetails() noexcept;
// The chain in one line, outermost first: each error's text, separated by ": ";
// the innermost is usually the system's own message.
ErrorString GetChain(const Error& error) noexcept;

// Runs `work` and returns its result; whatever it throws leaves as
// `WrappingError` with the failure as its cause.
template <class WrappingError, class Work>
decltype(auto) WrapFailures(Work&& work) {
    try {
        return work();
    } catch (...) {
        WrappingError error;
        SetCauseFromCurrentException(error);
        throw error;
    }
}

}  // namespace Core

// Declares a nested error class whose text is its qualified name, e.g.
// SONARI_ERROR(VolumeControl, SetLevelError, Error) inside VolumeControl.
#define SONARI_ERROR(Owner, Name, Base)                                  \
    class Name : public ::Core::ErrorImpl<Name, Base> {                  \
    public:                                                              \
        Name() noexcept { this->text = #Owner "::" #Name; }              \
    }

// Base of every class's own ConnectError; never thrown itself.
class ConnectError : public Core::ErrorImpl<ConnectError, Core::RuntimeError> {
public:
    ConnectError() noexcept { text = "ConnectError"; }
};

// A failed toolkit operation; the thrower passes its description as the text.
class wxWidgetsError : public Core::ErrorImpl<wxWidgetsError, Core::RuntimeError> {
public:
    using ErrorImpl::ErrorImpl;
    wxWidgetsError() noexcept { text = "wxWidgetsError"; }
};

namespace Core {

namespace Detail {

// Inside a handler: whether the exception being handled is one of `Kinds`.
template <class First, class... Rest>
bool CurrentExceptionIsOneOf() noexcept {
    try {
        throw;
    } catch (const First&) {
        return true;
    } catch (...) {
        if constexpr (sizeof...(Rest) == 0) {
            return false;
        } else {
            return CurrentExceptionIsOneOf<Rest...>();
        }
    }
}

// Inside a handler: throws `WrappingError` with the exception being handled as
// its cause and the details `describe` attaches. Details that cannot be
// attached are left out rather than replacing the error.
template <class WrappingError, class Describe>
[[noreturn]] void ThrowWrapped(Describe& describe) {
    WrappingError error;
    SetCauseFromCurrentException(error);
    try {
        describe(error);
    } catch (...) {
    }
    throw error;
}

}  // namespace Detail

// As WrapFailures; `describe(error)` attaches the details that name what failed.
template <class WrappingError, class Work, class Describe>
decltype(auto) WrapFailures(Work&& work, Describe&& describe) {
    try {
        return work();
    } catch (...) {
        Detail::ThrowWrapped<WrappingError>(describe);
    }
}

// As WrapFailures, for failures of the listed kinds only; any other exception
// leaves unchanged. For example WrapFailuresOf<CreateError, std::bad_alloc>(build).
template <class WrappingError, class... Kinds, class Work, class Describe>
decltype(auto) WrapFailuresOf(Work&& work, Describe&& describe) {
    static_assert(sizeof...(Kinds) > 0, "name the kinds of failure to wrap");
    try {
        return work();
    } catch (...) {
        if (!Detail::CurrentExceptionIsOneOf<Kinds...>()) throw;
        Detail::ThrowWrapped<WrappingError>(describe);
    }
}

template <class WrappingError, class... Kinds, class Work>
decltype(auto) WrapFailuresOf(Work&& work) {
    return WrapFailuresOf<WrappingError, Kinds...>(std::forward<Work>(work), [](WrappingError&) {});
}

}  // namespace Core
