#pragma once

#include <fmt/core.h>

#include <cstdint>
#include <cstdlib>
#include <string_view>

/// A fuzz target: `FUZZ_TARGET(save_file) { ... }`, a body that tries the bytes in `input`. Built for the
/// fuzzer, each file is a program of its own; otherwise every target joins `fuzz_replay`, which runs the
/// inputs kept in tests/fuzz/cases.
namespace fuzz {

using Body = void (*)(std::string_view input);

/// Runs one input with the log silenced, as both builds do.
void Run(Body body, std::string_view input);
/// For the replay program. Answers true, so that it can start a static.
bool Register(const char* name, Body body);

}  // namespace fuzz

#ifdef BRAMBOK_LIBFUZZER
#define FUZZ_TARGET(name)                                                     \
    static void FuzzBody(std::string_view input);                             \
    extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) { \
        fuzz::Run(&FuzzBody, {reinterpret_cast<const char*>(data), size});    \
        return 0;                                                             \
    }                                                                         \
    static void FuzzBody(std::string_view input)
#else
#define FUZZ_TARGET(name)                                                              \
    static void FuzzBody(std::string_view input);                                      \
    [[maybe_unused]] static const bool kRegistered = fuzz::Register(#name, &FuzzBody); \
    static void FuzzBody(std::string_view input)
#endif

/// A promise that the input broke: it counts as a find, as a crash does.
#define FUZZ_CHECK(condition)                                                                  \
    do {                                                                                       \
        if (!(condition)) {                                                                    \
            fmt::print(stderr, "{}:{}: broken promise: {}\n", __FILE__, __LINE__, #condition); \
            std::abort();                                                                      \
        }                                                                                      \
    } while (false)
