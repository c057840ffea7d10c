// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/Error.h"

#include <boost/exception/diagnostic_information.hpp>

#include <string>

namespace Core {

// Copies exceptions into chains of errors and turns those chains into text. The exception being
// handled goes into the `cause` of another error, through Clone for the program's own classes and
// through a typed wrapper for standard ones; the text functions then walk from `cause` to `cause`.
// A failure on the way is swallowed, so the caller gets a shorter chain or a null text instead of
// a second exception.
SystemError::SystemError(int code, const boost::system::error_category& category) noexcept
    : code_(code), category_(&category) {
    try {
        message_ = ErrorString(category.message(code));
    } catch (...) {
        message_ = "Unknown error";
    }
}

// Clone shares the causes below the copied error, so copying one node attaches its whole chain.
void SetCause(Error& error, const Error& cause) noexcept {
    try {
        error.cause = cause.Clone();
    } catch (...) {
        // Keep the error as it is; it is thrown with what it could get.
    }
}

namespace {

template <class T>
void SetWrappedCause(Error& error, const T& original) noexcept {
    try {
        error.cause = std::make_shared<ThirdPartyErrorWrapper<T>>(original);
    } catch (...) {
    }
}

}  // namespace

// The bare rethrow needs an exception being handled; without one it ends the program. A class not
// listed is cut down to its nearest listed base: a std::system_error is stored as a
// std::runtime_error.
void SetCauseFromStdException(Error& error) noexcept {
    // The most specific standard type wins, so derived types come before their bases.
    try {
        throw;
    } catch (const std::overflow_error& e) {
        SetWrappedCause(error, e);
    } catch (const std::range_error& e) {
        SetWrappedCause(error, e);
    } catch (const std::underflow_error& e) {
        SetWrappedCause(error, e);
    } catch (const std::runtime_error& e) {
        SetWrappedCause(error, e);
    } catch (const std::domain_error& e) {
        SetWrappedCause(error, e);
    } catch (const std::invalid_argument& e) {
        SetWrappedCause(error, e);
    } catch (const std::length_error& e) {
        SetWrappedCause(error, e);
    } catch (const std::out_of_range& e) {
        SetWrappedCause(error, e);
    } catch (const std::logic_error& e) {
        SetWrappedCause(error, e);
    } catch (const std::bad_alloc& e) {
        SetWrappedCause(error, e);
    } catch (const std::bad_cast& e) {
        SetWrappedCause(error, e);
    } catch (const std::bad_typeid& e) {
        SetWrappedCause(error, e);
    } catch (const std::bad_exception& e) {
        SetWrappedCause(error, e);
    } catch (const std::exception& e) {
        SetWrappedCause(error, e);
    } catch (...) {
    }
}

// Error derives from std::exception, so it must be caught first; otherwise our own errors would be
// wrapped as foreign ones and lose their causes.
void SetCauseFromCurrentException(Error& error) noexcept {
    try {
        throw;
    } catch (const Error& e) {
        SetCause(error, e);
    } catch (const std::exception&) {
        SetCauseFromStdException(error);
    } catch (...) {
        SetWrappedCause(error, UnknownError());
    }
}

ErrorString GetDetails(const Error& error) noexcept {
    try {
        std::string details;
        for (const Error* node = &error; node; node = node->cause.get()) {
            try {
                details += node->what();
                details += '\n';
                details += boost::diagnostic_information(*node, true);
                details += "\n\n";
            } catch (...) {
                // This block stays as far as it got; the causes below still count.
            }
        }
        return ErrorString(details);
    } catch (...) {
        return {};
    }
}

// Running out of memory here drops the whole line, while GetDetails goes on with the next cause.
ErrorString GetChain(const Error& error) noexcept {
    try {
        std::string chain;
        for (const Error* node = &error; node; node = node->cause.get()) {
            if (!chain.empty()) chain += ": ";
            chain += node->what();
        }
        return ErrorString(chain);
    } catch (...) {
        return {};
    }
}

// `holder` only lends its `cause`; the text starts there, so the holder's own "Core::RuntimeError"
// does not appear.
ErrorString GetCurrentExceptionDetails() noexcept {
    RuntimeError holder;
    SetCauseFromCurrentException(holder);
    return holder.cause ? GetDetails(*holder.cause) : ErrorString();
}

}  // namespace Core
