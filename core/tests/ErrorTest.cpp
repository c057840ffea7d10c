// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/Connect.h"
#include "core/Error.h"
#include "core/ErrorInfo.h"
#include "core/tests/AllocationCounter.h"

#include <boost/signals2/signal.hpp>
#include <boost/system/error_code.hpp>
#include <gtest/gtest.h>

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <new>
#include <string>
#include <vector>

namespace {

class Owner {
public:
    // The last argument is the base class: CreateError is an Owner::Error, which is a
    // Core::RuntimeError. The wrapping tests rely on this to catch a CreateError by its base.
    SONARI_ERROR(Owner, Error, Core::RuntimeError);
    SONARI_ERROR(Owner, CreateError, Error);
    // The leading :: picks the global ConnectError as the base, as this line declares a class of
    // the same name inside Owner. An Owner::ConnectError is therefore not declared as an
    // Owner::Error.
    SONARI_ERROR(Owner, ConnectError, ::ConnectError);
};

// A second family with no link to Owner below Core::RuntimeError, so a test can tell an outer
// error from its cause and a listed kind from an unlisted one.
class Application {
public:
    SONARI_ERROR(Application, Error, Core::RuntimeError);
    SONARI_ERROR(Application, CreateError, Error);
};

// Splits a details text into its blocks, without the newlines that end them. "A\nx\n\n\nB\n\n"
// gives "A\nx" and "B": the first search stops at index 3, and the next block starts at 6, past
// all three newlines. Text after the last blank line is not returned.
std::vector<std::string> Blocks(const Core::ErrorString& details) {
    std::vector<std::string> blocks;
    std::string text(details.View());
    // A block ends with a blank line; the diagnostic text inside it may end with a newline of its own.
    for (std::size_t start = 0, end; (end = text.find("\n\n", start)) != std::string::npos;) {
        blocks.push_back(text.substr(start, end - start));
        start = text.find_first_not_of('\n', end);
        if (start == std::string::npos) break;
    }
    return blocks;
}

TEST(ErrorTest, NestedErrorsAreNamedAfterTheirClass) {
    EXPECT_STREQ("Application::CreateError", Application::CreateError().what());
    EXPECT_STREQ("Owner::ConnectError", Owner::ConnectError().what());
    EXPECT_STREQ("Core::RuntimeError", Core::RuntimeError().what());
    EXPECT_STREQ("Core::UnknownError", Core::UnknownError().what());

    // Rethrow and Clone keep the most derived class.
    const Owner::CreateError error;
    // The static type is only Core::Error here. A plain throw of this reference would copy just
    // that base part, so Rethrow has to reach the real class itself.
    EXPECT_THROW(static_cast<const Core::Error&>(error).Rethrow(), Owner::CreateError);
    EXPECT_NE(nullptr, dynamic_cast<Owner::CreateError*>(error.Clone().get()));
}

TEST(ErrorTest, DetailsOfAChainListEveryErrorOutermostFirst) {
    Core::ErrorString details;
    try {
        try {
            // Builds a chain of three from the inside out: the out_of_range becomes the cause of
            // Owner::CreateError, which becomes the cause of Application::CreateError.
            try {
                throw std::out_of_range("index 7 is out of range");
            } catch (...) {
                Owner::CreateError inner;
                inner << SignalNameInfo("LevelChanged");
                // Has to run inside the handler, because it takes the cause from the exception
                // being handled.
                Core::SetCauseFromCurrentException(inner);
                throw inner;
            }
        } catch (...) {
            Application::CreateError outer;
            Core::SetCauseFromCurrentException(outer);
            throw outer;
        }
    } catch (const Core::Error& error) {
        details = Core::GetDetails(error);
    }

    const std::vector<std::string> blocks = Blocks(details);
    ASSERT_EQ(3u, blocks.size()) << details;
    // A find result of 0 means that the block starts with the name, so these checks fix the order
    // of the chain as well as its content.
    EXPECT_EQ(0u, blocks[0].find("Application::CreateError\n"));
    EXPECT_EQ(0u, blocks[1].find("Owner::CreateError\n"));
    EXPECT_NE(std::string::npos, blocks[1].find("LevelChanged"));
    EXPECT_EQ(0u, blocks[2].find("index 7 is out of range\n"));
    // The foreign exception's own message opens its block; the wrapper type that carries it is
    // named further down.
    EXPECT_NE(std::string::npos, blocks[2].find("ThirdPartyErrorWrapper<std::out_of_range>"));
    // The last block ends with a blank line too. Blocks depends on that, as it would drop an
    // unfinished one.
    EXPECT_EQ("\n\n", std::string(details.View()).substr(details.View().size() - 2));
}

// Throws a Thrown and expects the cause to be a wrapper made for Wrapped. The two differ only
// where the thrown type has no wrapper of its own. A failed ASSERT leaves just this helper, so the
// calling test goes on with the next type.
template <class Thrown, class Wrapped>
void ExpectWrappedAs(const Thrown& thrown) {
    Owner::CreateError error;
    try {
        throw thrown;
    } catch (...) {
        Core::SetCauseFromStdException(error);
    }
    ASSERT_TRUE(error.cause);
    EXPECT_NE(nullptr, dynamic_cast<Core::ThirdPartyErrorWrapper<Wrapped>*>(error.cause.get()))
        << typeid(Thrown).name();
}

TEST(ErrorTest, StandardExceptionsAreWrappedByTheirMostSpecificType) {
    // Known to no list of standard types, so only its base std::exception can match.
    struct Unlisted : std::exception {};
    // out_of_range is also a logic_error, and overflow_error also a runtime_error. Matching a base
    // before the derived type would give the wrong wrapper, and the cast in the helper would
    // return null.
    ExpectWrappedAs<std::out_of_range, std::out_of_range>(std::out_of_range("x"));
    ExpectWrappedAs<std::overflow_error, std::overflow_error>(std::overflow_error("x"));
    ExpectWrappedAs<std::runtime_error, std::runtime_error>(std::runtime_error("x"));
    ExpectWrappedAs<std::invalid_argument, std::invalid_argument>(std::invalid_argument("x"));
    ExpectWrappedAs<std::logic_error, std::logic_error>(std::logic_error("x"));
    ExpectWrappedAs<std::bad_alloc, std::bad_alloc>(std::bad_alloc());
    ExpectWrappedAs<std::bad_cast, std::bad_cast>(std::bad_cast());
    ExpectWrappedAs<Unlisted, std::exception>(Unlisted());
}

TEST(ErrorTest, WrappedOriginalCanBeThrownAgain) {
    Owner::Error error;
    try {
        throw std::out_of_range("too far");
    } catch (...) {
        Core::SetCauseFromCurrentException(error);
    }
    // ThirdPartyError gives access to the original's text and type without naming the wrapped type
    // in the cast.
    auto* wrapper = dynamic_cast<Core::ThirdPartyError*>(error.cause.get());
    ASSERT_NE(nullptr, wrapper);
    EXPECT_STREQ("too far", wrapper->what());
    EXPECT_EQ(typeid(std::out_of_range), wrapper->GetOriginalType());
    try {
        wrapper->RethrowOriginal();
        // Reached only if RethrowOriginal returns; without this line such a return would pass
        // unnoticed.
        FAIL() << "nothing thrown";
    } catch (const std::out_of_range& original) {
        EXPECT_STREQ("too far", original.what());
    }
}

TEST(ErrorTest, CurrentExceptionKeepsOwnErrorsAndNamesUnknownOnes) {
    try {
        // An int is no std::exception and has no text, so Core::UnknownError stands in for it both
        // as the wrapped type and as the message.
        throw 42;
    } catch (...) {
        Owner::Error error;
        Core::SetCauseFromCurrentException(error);
        ASSERT_NE(nullptr, dynamic_cast<Core::ThirdPartyErrorWrapper<Core::UnknownError>*>(error.cause.get()));
        EXPECT_STREQ("Core::UnknownError", error.cause->what());
        // Still inside the handler, so the int is the current exception that gets described.
        EXPECT_EQ(0u, Core::GetCurrentExceptionDetails().View().find("Core::UnknownError\n"));
    }

    try {
        Owner::CreateError thrown;
        // An error built with a text reports that text from what() instead of its class name,
        // which is why the second block below starts with "first failure".
        thrown.cause = std::make_shared<Core::RuntimeError>("first failure");
        throw thrown;
    } catch (const std::exception&) {
        // The holder does not appear; the caught error's own chain does.
        const std::vector<std::string> blocks = Blocks(Core::GetCurrentExceptionDetails());
        ASSERT_EQ(2u, blocks.size());
        EXPECT_EQ(0u, blocks[0].find("Owner::CreateError\n"));
        EXPECT_EQ(0u, blocks[1].find("first failure\n"));
    }
}

TEST(ErrorTest, CopiesOfErrorsCausesAndTextsDoNotAllocate) {
    Owner::CreateError error;
    // Everything that has to allocate is built before the count starts: the attached infos, the
    // cause and the text.
    error << SignalNameInfo("Pressed") << MessageInfo(786u);
    error.cause = std::make_shared<Core::RuntimeError>("cause");
    const Core::ErrorString text("some text");

    // The lambda becomes a std::function before counting begins, so that conversion is not
    // counted. All that runs in the body is, including the EXPECT_EQ, which must not allocate when
    // it succeeds.
    EXPECT_EQ(0, CountAllocations([&] {
        Owner::CreateError copy = error;
        std::shared_ptr<Core::Error> cause = copy.cause;
        Core::ErrorString textCopy = text;
        Core::ErrorString assigned;
        assigned = textCopy;
        EXPECT_EQ(error.cause.get(), cause.get());
    }));
    // A copy shares the details with its original.
    const Owner::CreateError copy = error;
    ASSERT_NE(nullptr, boost::get_error_info<SignalNameInfo>(copy));
    EXPECT_EQ("Pressed", boost::get_error_info<SignalNameInfo>(copy)->View());
}

TEST(ErrorTest, SystemErrorSpeaksTheSystemsLanguage) {
    const Core::SystemError error(ENOENT, boost::system::generic_category());
    // The expected text comes from strerror because the wording depends on the platform. Making
    // one side a std::string compares characters; two char pointers would be compared by address.
    EXPECT_EQ(std::string(std::strerror(ENOENT)), error.what());
    EXPECT_EQ(ENOENT, error.Code());
}

TEST(ErrorTest, WrapFailuresTurnsAnyFailureIntoTheGivenError) {
    EXPECT_NO_THROW(Core::WrapFailures<Application::CreateError>([] {}));
    // Hands out the cause as a shared_ptr, so it outlives the caught error. The result is null if
    // nothing was thrown, and the dynamic_casts below then fail the check. The return type is
    // spelled out because the two return statements have different types.
    const auto causeOf = [](auto throwing) -> std::shared_ptr<Core::Error> {
        try {
            Core::WrapFailures<Application::CreateError>(throwing);
        } catch (const Application::CreateError& error) {
            return error.cause;
        }
        return nullptr;
    };
    // One of our own errors is kept as the cause under its own type, with no third-party wrapper
    // around it.
    EXPECT_NE(nullptr, dynamic_cast<Owner::CreateError*>(causeOf([] { throw Owner::CreateError(); }).get()));
    EXPECT_NE(nullptr, dynamic_cast<Core::ThirdPartyErrorWrapper<std::bad_alloc>*>(
                           causeOf([] { throw std::bad_alloc(); }).get()));
    // Throws a const char*, which is handled like any other type that is not an exception class.
    EXPECT_NE(nullptr, dynamic_cast<Core::ThirdPartyErrorWrapper<Core::UnknownError>*>(
                           causeOf([] { throw "text"; }).get()));
}

// A handler whose copy fails, as a signal library running out of memory would.
struct FailingHandler {
    // Needed because declaring the copy constructor removes the implicit default one.
    FailingHandler() = default;
    // Declaring this also leaves the class without a move constructor, so moving a handler ends up
    // here and throws as well.
    FailingHandler(const FailingHandler&) { throw std::length_error("no room for the slot"); }
    void operator()() const {}
};

TEST(ErrorTest, FailedConnectBecomesTheOwnersConnectError) {
    boost::signals2::signal<void()> signal;
    FailingHandler handler;
    try {
        // The handler is an lvalue, so storing it in a slot needs the copy that throws. The name
        // given here comes back as the error's SignalNameInfo.
        Core::ConnectSignal<Owner::ConnectError>(signal, handler, "MenuRequested");
        FAIL() << "nothing thrown";
    } catch (const Owner::ConnectError& error) {
        ASSERT_NE(nullptr, boost::get_error_info<SignalNameInfo>(error));
        EXPECT_EQ("MenuRequested", boost::get_error_info<SignalNameInfo>(error)->View());
        ASSERT_NE(nullptr, dynamic_cast<Core::ThirdPartyErrorWrapper<std::length_error>*>(error.cause.get()));
        EXPECT_STREQ("no room for the slot", error.cause->what());
    }
    // The failed connect must leave no half-made slot behind.
    EXPECT_EQ(0u, signal.num_slots());
}


TEST(ErrorTest, WrapFailuresAttachesTheDetailsAndWrapsOnlyTheNamedKinds) {
    // Receives the new error before it is thrown, by non-const reference, so it can attach details
    // that the catching code then finds.
    const auto describe = [](Owner::CreateError& error) { error << NameInfo(Core::ErrorString("tray")); };
    try {
        Core::WrapFailures<Owner::CreateError>([] { throw std::runtime_error("gone"); }, describe);
        FAIL() << "nothing thrown";
    } catch (const Owner::CreateError& error) {
        ASSERT_NE(nullptr, boost::get_error_info<NameInfo>(error));
        EXPECT_EQ("tray", boost::get_error_info<NameInfo>(error)->View());
        EXPECT_NE(nullptr, dynamic_cast<Core::ThirdPartyErrorWrapper<std::runtime_error>*>(error.cause.get()));
    }

    // Named kinds are wrapped, our own errors keep their chain; anything else passes unchanged.
    const auto wrap = [&](auto throwing) {
        // The first type is the error to throw; the ones after it are the kinds to wrap.
        Core::WrapFailuresOf<Owner::CreateError, std::bad_alloc, Owner::Error>(throwing, describe);
    };
    EXPECT_THROW(wrap([] { throw std::bad_alloc(); }), Owner::CreateError);
    try {
        // Caught through its base Owner::Error. The thrown and the wrapping error have the same
        // class, so only the cause and the NameInfo show that wrapping took place.
        wrap([] { throw Owner::CreateError(); });
        FAIL() << "nothing thrown";
    } catch (const Owner::CreateError& error) {
        EXPECT_NE(nullptr, dynamic_cast<Owner::CreateError*>(error.cause.get()));
        EXPECT_NE(nullptr, boost::get_error_info<NameInfo>(error));
    }
    EXPECT_THROW(wrap([] { throw std::runtime_error("passes"); }), std::runtime_error);
    // Shares the base Core::RuntimeError with Owner::Error but is not one itself, so it passes.
    EXPECT_THROW(wrap([] { throw Application::CreateError(); }), Application::CreateError);
    EXPECT_THROW(wrap([] { throw 7; }), int);
    // Without a failure the callable's result is returned, and the describing function may be left
    // out. The extra parentheses keep the comma between the template arguments from splitting the
    // macro's arguments.
    EXPECT_EQ(5, (Core::WrapFailuresOf<Owner::CreateError, std::exception>([] { return 5; })));
}

}  // namespace
