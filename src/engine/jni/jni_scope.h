#pragma once

#include <jni.h>

#include "engine/platform/java_bridge.h"

namespace engine {

/// One trip into Java. The local references that it makes end with it, and whatever Java throws comes
/// out as a `JavaFailure`. Private to this module.
class JniScope {
public:
    explicit JniScope(JavaVM& machine);
    ~JniScope() { env->PopLocalFrame(nullptr); }
    JniScope(const JniScope&) = delete;
    JniScope& operator=(const JniScope&) = delete;

    JNIEnv* operator->() const { return env; }
    JNIEnv& Env() const { return *env; }

    void Check();
    template <class T>
    T Checked(T result) {
        Check();
        return result;
    }
    /// Makes room for that many more local references.
    void Reserve(int count);

    jclass Class(std::string dottedName);
    jmethodID Method(jobject object, const char* name, const char* signature);
    template <class... Args>
    jobject Ask(jobject object, const char* name, const char* signature, Args... args) {
        return Checked(env->CallObjectMethod(object, Method(object, name, signature), args...));
    }
    std::string NameOf(jobject classOrMember) {
        return Text(Ask(classOrMember, "getName", "()Ljava/lang/String;"));
    }

    /// Null gives "".
    std::string Text(jobject string);
    /// Flags and numbers are boxed.
    jobject ToJava(const JavaValue& value);
    /// Boxes are opened.
    JavaValue FromJava(jobject object);

private:
    jobject NewBytes(const JavaBytes& bytes);
    jobject NewText(const std::string& text);
    jobject Box(const char* className, const char* signature, jvalue value);
    JavaBytes Bytes(jobject array);
    JavaObject Keep(jobject object);

    JavaVM& machine;
    JNIEnv* env = nullptr;
    bool describingFailure = false;
};

}  // namespace engine
