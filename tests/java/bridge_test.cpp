/*
 * Sends values, objects and messages between C++ and the Java classes probe.Sample and
 * probe.Phone, and checks that they arrive whole and that whatever fails in between surfaces as a
 * JavaFailure. Each test has a new bridge from ConnectToJava, while the Java machine beneath it
 * stays the same throughout.
 */
#include <gmock/gmock.h>

#include "java/java_machine.h"

namespace engine {
namespace {

using namespace std::string_literals;
using testing::HasSubstr;
using testing::ThrowsMessage;

constexpr const char* kSample = "probe.Sample";

class Bridge : public testing::Test {
protected:
    // The type T decides which overload of twice Java runs and which kind of value must come back.
    // The doubled value is passed in because its meaning differs by type: true gives false, and a
    // string is repeated.
    template <class T>
    void ExpectRoundTrips(const T& value, const T& doubled) {
        EXPECT_EQ(JavaAs<T>(java->CallStatic(kSample, "twice", {value})), doubled);
        EXPECT_EQ(JavaAs<T>(java->CallStatic(kSample, "same", {value})), value);
    }

    std::shared_ptr<JavaBridge> java = ConnectToJava();
};

TEST_F(Bridge, EachKindOfValueChoosesItsOverloadAndComesBackWhole) {
    ExpectRoundTrips(true, false);
    ExpectRoundTrips(-21, -42);
    ExpectRoundTrips(int64_t{1} << 40, int64_t{1} << 41);
    ExpectRoundTrips(0.25f, 0.5f);
    ExpectRoundTrips(1e100, 2e100);
    // A zero byte and a character beyond 16 bits are the two cases that JNI's own form of UTF-8
    // writes differently from the standard one.
    ExpectRoundTrips("鹿\0🦌"s, "鹿\0🦌鹿\0🦌"s);
    ExpectRoundTrips(""s, ""s);
    ExpectRoundTrips(JavaBytes{255, 0, 7}, JavaBytes{255, 255});
    // Index 0 is the empty alternative of a JavaValue, which stands for null in both directions.
    EXPECT_EQ(java->CallStatic(kSample, "same", {JavaValue()}).index(), 0u);
}

TEST_F(Bridge, ObjectsOutliveACollectionAndShowTheirFields) {
    const JavaObject sample = java->New(kSample, {"🦌鹿"s});
    // Only the C++ side holds the object now, so its handle must keep the collector from taking
    // it.
    java->CallStatic("java.lang.System", "gc", {});
    EXPECT_EQ(JavaAs<int>(java->Call(sample, "firstCodePoint", {})), 0x1F98C);
    EXPECT_TRUE(JavaAs<bool>(java->Call(sample, "equals", {sample})));
    EXPECT_EQ(JavaAs<std::string>(java->Get(sample, "label")), "🦌鹿");
    EXPECT_EQ(JavaAs<int>(java->Get(sample, "small")), -7);
    EXPECT_EQ(JavaAs<int64_t>(java->GetStatic(kSample, "BIG")), int64_t{1} << 40);
    EXPECT_EQ(java->GetStatic(kSample, "nothing").index(), 0u);
}

TEST_F(Bridge, WhateverGoesWrongIsAFailureAndTheBridgeGoesOn) {
    const JavaObject sample = java->New(kSample, {"坏了"s});
    // The words must appear in the failure's message. The last cases include an instance method
    // called as a static one, an instance field read as a static one, and a call on no object.
    const std::pair<const char*, std::function<void()>> cases[] = {
        {"IllegalStateException: 坏了", [&] { java->Call(sample, "fail", {}); }},
        {"probe/Missing", [&] { java->New("probe.Missing", {}); }},
        {"probe.Sample", [&] { java->New(kSample, {1}); }},
        {"thrice", [&] { java->CallStatic(kSample, "thrice", {1}); }},
        {"twice", [&] { java->CallStatic(kSample, "twice", {sample}); }},
        {"fail", [&] { java->CallStatic(kSample, "fail", {}); }},
        {"label", [&] { java->GetStatic(kSample, "label"); }},
        {"colour", [&] { java->Get(sample, "colour"); }},
        {"null", [&] { java->Call({}, "fail", {}); }}};
    for (const auto& [words, call] : cases) EXPECT_THAT(call, ThrowsMessage<JavaFailure>(HasSubstr(words)));
    // JNI forbids most calls while a Java exception is pending, so a good call now shows that none
    // was left behind.
    EXPECT_EQ(JavaAs<int>(java->CallStatic(kSample, "twice", {2})), 4);
}

TEST_F(Bridge, AMessageAfterItsBridgeHasGoneIsDropped) {
    const JavaArguments message{"门"s, "Open"s, JavaValue()};
    java->CallStatic("probe.Phone", "send", message);
    const std::vector<JavaMessage> received = java->TakeMessages();
    ASSERT_EQ(received.size(), 1u);
    // The null argument arrives as an empty string, so the three parts join to just the first two.
    EXPECT_EQ(received[0].object + received[0].action + received[0].argument, "门Open");

    // The new bridge is not kept, so it is gone by the end of this line. A message sent afterwards
    // does not fall back to the older bridge.
    ConnectToJava();
    java->CallStatic("probe.Phone", "send", message);
    EXPECT_TRUE(java->TakeMessages().empty());
}

}  // namespace
}  // namespace engine
