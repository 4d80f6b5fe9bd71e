/*
 * Gives the current thread's JNI environment a frame for local references and converts values
 * between C++ and Java. Most calls that can throw go through `Checked`, because JNI allows hardly
 * any call while an exception is pending; `Check` clears it and throws a `JavaFailure` instead.
 * `ToJava` and `FromJava` are the two directions of conversion, and objects without a C++
 * counterpart travel as global references.
 */
#include "engine/jni/jni_scope.h"

#include <algorithm>
#include <utility>

namespace engine {
namespace {

constexpr int kLocalReferences = 64;
// Java converts the texts itself, because JNI's own narrow form is not UTF-8 for NUL or beyond U+FFFF.
constexpr const char* kEncoding = "UTF-8";

JNIEnv* EnvOfThisThread(JavaVM& machine) {
    void* env = nullptr;
    machine.GetEnv(&env, JNI_VERSION_1_6);
    return static_cast<JNIEnv*>(env);
}

}  // namespace

JniScope::JniScope(JavaVM& machine) : machine(machine), env(EnvOfThisThread(machine)) {
    if (!env) throw JavaFailure("this thread is not attached to Java");
    // If the frame cannot be pushed this throws, and the destructor, which would pop it, does not
    // run.
    Checked(env->PushLocalFrame(kLocalReferences));
}

void JniScope::Check() {
    if (!env->ExceptionCheck()) return;
    const jthrowable thrown = env->ExceptionOccurred();
    env->ExceptionClear();
    // Asking for the text calls back into `Check`. If `toString` throws too, the flag is already
    // set and the fixed message ends the recursion. The flag stays set, so one scope describes at
    // most one exception.
    if (std::exchange(describingFailure, true))
        throw JavaFailure("a Java exception that cannot describe itself");
    throw JavaFailure(Text(Ask(thrown, "toString", "()Ljava/lang/String;")));
}

void JniScope::Reserve(int count) {
    // The base amount is added again: a `count` of 160 asks for room for 224.
    Checked(env->EnsureLocalCapacity(kLocalReferences + count));
}

jclass JniScope::Class(std::string dottedName) {
    // JNI wants `java/lang/String`. An array name such as `[B` has no dots and passes unchanged.
    std::ranges::replace(dottedName, '.', '/');
    return Checked(env->FindClass(dottedName.c_str()));
}

jmethodID JniScope::Method(jobject object, const char* name, const char* signature) {
    const jclass type = env->GetObjectClass(object);
    const jmethodID method = env->GetMethodID(type, name, signature);
    // Released at once, so that repeated lookups do not fill the frame. JNI permits this call even
    // while a failed lookup's exception is pending, so the check can wait.
    env->DeleteLocalRef(type);
    return Checked(method);
}

std::string JniScope::Text(jobject string) {
    if (!string) return {};
    const JavaBytes bytes =
        Bytes(Ask(string, "getBytes", "(Ljava/lang/String;)[B", Checked(env->NewStringUTF(kEncoding))));
    return {bytes.begin(), bytes.end()};
}

JavaBytes JniScope::Bytes(jobject array) {
    const auto source = static_cast<jbyteArray>(array);
    JavaBytes bytes(env->GetArrayLength(source));
    env->GetByteArrayRegion(source, 0, static_cast<jsize>(bytes.size()),
                            reinterpret_cast<jbyte*>(bytes.data()));
    return bytes;
}

jobject JniScope::NewBytes(const JavaBytes& bytes) {
    const auto size = static_cast<jsize>(bytes.size());
    const jbyteArray array = Checked(env->NewByteArray(size));
    env->SetByteArrayRegion(array, 0, size, reinterpret_cast<const jbyte*>(bytes.data()));
    return array;
}

jobject JniScope::NewText(const std::string& text) {
    const jclass type = Class("java.lang.String");
    const jmethodID decode = Checked(env->GetMethodID(type, "<init>", "([BLjava/lang/String;)V"));
    const jobject bytes = NewBytes({text.begin(), text.end()});
    return Checked(env->NewObject(type, decode, bytes, Checked(env->NewStringUTF(kEncoding))));
}

jobject JniScope::Box(const char* className, const char* signature, jvalue value) {
    const jclass type = Class(className);
    // `value` serves as an argument array of one, so the member set in the union must be the one
    // that `signature` names.
    return Checked(env->NewObjectA(type, Checked(env->GetMethodID(type, "<init>", signature)), &value));
}

jobject JniScope::ToJava(const JavaValue& value) {
    using std::get_if;
    if (const auto* flag = get_if<bool>(&value)) return Box("java.lang.Boolean", "(Z)V", {.z = *flag});
    if (const auto* number = get_if<int>(&value)) return Box("java.lang.Integer", "(I)V", {.i = *number});
    if (const auto* number = get_if<int64_t>(&value)) return Box("java.lang.Long", "(J)V", {.j = *number});
    if (const auto* number = get_if<float>(&value)) return Box("java.lang.Float", "(F)V", {.f = *number});
    if (const auto* number = get_if<double>(&value)) return Box("java.lang.Double", "(D)V", {.d = *number});
    if (const auto* text = get_if<std::string>(&value)) return NewText(*text);
    if (const auto* bytes = get_if<JavaBytes>(&value)) return NewBytes(*bytes);
    // This is the global reference that the `JavaObject` owns, not a new local one, so it is valid
    // only as long as that handle.
    if (const auto* object = get_if<JavaObject>(&value)) return static_cast<jobject>(object->handle.get());
    return nullptr;
}

JavaValue JniScope::FromJava(jobject object) {
    if (!object) return {};
    const auto is = [&](const char* className) { return env->IsInstanceOf(object, Class(className)); };
    const auto open = [&](auto call, const char* name, const char* signature) {
        return Checked((env->*call)(object, Method(object, name, signature), nullptr));
    };
    if (is("java.lang.String")) return Text(object);
    if (is("[B")) return Bytes(object);
    // `jboolean` is an unsigned char; the comparison makes it a real `bool`.
    if (is("java.lang.Boolean")) return open(&JNIEnv::CallBooleanMethodA, "booleanValue", "()Z") != 0;
    if (is("java.lang.Integer")) return open(&JNIEnv::CallIntMethodA, "intValue", "()I");
    if (is("java.lang.Long")) return open(&JNIEnv::CallLongMethodA, "longValue", "()J");
    if (is("java.lang.Float")) return open(&JNIEnv::CallFloatMethodA, "floatValue", "()F");
    if (is("java.lang.Double")) return open(&JNIEnv::CallDoubleMethodA, "doubleValue", "()D");
    // Boxes of `Short`, `Byte` and `Character` end up here as well and stay objects.
    return Keep(object);
}

JavaObject JniScope::Keep(jobject object) {
    const auto release = [owner = &machine](jobject kept) {
        // The last copy may go long after this scope and on another thread, where `env` would be
        // invalid, so the environment is looked up afresh. On a thread that is not attached,
        // nothing is deleted.
        if (JNIEnv* here = EnvOfThisThread(*owner)) here->DeleteGlobalRef(kept);
    };
    return {std::shared_ptr<void>(env->NewGlobalRef(object), release)};
}

}  // namespace engine
