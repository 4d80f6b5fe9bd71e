#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace engine {

/// An object on the Java side, which stays alive while this does. Only its bridge can look inside.
struct JavaObject {
    std::shared_ptr<void> handle;
};

using JavaBytes = std::vector<uint8_t>;
/// The first kind stands for both null and void. Texts are UTF-8.
using JavaValue =
    std::variant<std::monostate, bool, int, int64_t, float, double, std::string, JavaBytes, JavaObject>;
using JavaArguments = std::vector<JavaValue>;

/// A missing class or member, an exception on the Java side, or a result of another kind than was wanted.
class JavaFailure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Java's way of calling the game: an action, by name, of the scene object of that name.
struct JavaMessage {
    std::string object;
    std::string action;
    std::string argument;
};

/// Calls into Java by dotted class name and member name, on the main thread. Each may throw `JavaFailure`.
class JavaBridge {
public:
    virtual ~JavaBridge() = default;

    virtual JavaObject New(const std::string& className, const JavaArguments& arguments) = 0;
    virtual JavaValue GetStatic(const std::string& className, const std::string& field) = 0;
    virtual JavaValue Get(const JavaObject& object, const std::string& field) = 0;
    virtual JavaValue CallStatic(const std::string& className, const std::string& method,
                                 const JavaArguments& arguments) = 0;
    virtual JavaValue Call(const JavaObject& object, const std::string& method,
                           const JavaArguments& arguments) = 0;

    /// The class whose static field "currentActivity" is the running activity.
    static constexpr const char* kPlayerClass = "com.brambok.engine.Player";
    JavaObject CurrentActivity();

    /// From any thread. Messages wait, in order, until the main thread takes them.
    void Post(JavaMessage message) {
        const std::lock_guard lock(inboxLock);
        inbox.push_back(std::move(message));
    }
    std::vector<JavaMessage> TakeMessages() {
        const std::lock_guard lock(inboxLock);
        return std::exchange(inbox, {});
    }

private:
    std::mutex inboxLock;
    std::vector<JavaMessage> inbox;
};

template <class T>
T JavaAs(const JavaValue& value) {
    if (const T* held = std::get_if<T>(&value)) return *held;
    throw JavaFailure("a Java value is not of the expected kind");
}

inline JavaObject JavaBridge::CurrentActivity() {
    return JavaAs<JavaObject>(GetStatic(kPlayerClass, "currentActivity"));
}

}  // namespace engine
