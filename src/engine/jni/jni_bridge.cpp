/*
 * Reads Java fields, calls methods and builds objects by name through Java's reflection, and
 * receives the messages that Java sends back. Each request opens its own `JniScope`, finds the
 * reflected member, turns it into a JNI id and, for fields and methods, lets `Evaluate` pick the
 * JNI function from the declared type. The way back runs through a static long in the player
 * class: `SetListening` stores the bridge's address there and `ReceiveMessage` reads it, both
 * under the class's monitor.
 */
#include "engine/jni/jni_bridge.h"

#include <optional>

#include "engine/jni/jni_scope.h"

namespace engine {
namespace {

constexpr int kStaticModifier = 8;
// References made while a candidate is examined live until the scope ends, rejected candidates
// included, so `Choose` reserves this many for each one.
constexpr int kReferencesPerMember = 16;

/// A field to read, or a method to call, on an object or else on its class.
struct Member {
    jclass type = nullptr;
    // Null means a static member; the choice between JNI's instance and static functions rests on
    // this alone.
    jobject object = nullptr;
    jfieldID field = nullptr;
    jmethodID method = nullptr;
    std::vector<jvalue> arguments{};
};

/// A reflected method or constructor, with arguments that fit it.
struct Overload {
    jobject reflected;
    std::vector<jvalue> arguments;
};

// Works for fields, methods and constructors alike, as each has `getModifiers`. A public static
// member gives 1 + 8 = 9, and 9 & 8 is not zero.
bool IsStatic(JniScope& java, jobject reflected) {
    return java.Checked(java->CallIntMethod(reflected, java.Method(reflected, "getModifiers", "()I"))) &
           kStaticModifier;
}

std::optional<jvalue> Fit(JniScope& java, const JavaValue& value, jclass parameter) {
    using std::get_if;
    const std::string name = java.NameOf(parameter);
    if (const auto* flag = get_if<bool>(&value); flag && name == "boolean") return jvalue{.z = *flag};
    if (const auto* number = get_if<int>(&value); number && name == "int") return jvalue{.i = *number};
    if (const auto* number = get_if<int64_t>(&value); number && name == "long") return jvalue{.j = *number};
    if (const auto* number = get_if<float>(&value); number && name == "float") return jvalue{.f = *number};
    if (const auto* number = get_if<double>(&value); number && name == "double") return jvalue{.d = *number};
    // Primitives must match exactly, without Java's widening: an `int` offered to a `long`
    // parameter matches no line above and is turned down here.
    if (java.Checked(java->CallBooleanMethod(parameter, java.Method(parameter, "isPrimitive", "()Z"))))
        return {};
    const jobject object = java.ToJava(value);
    // An `int` is boxed as an `Integer`, so it fits `Integer`, `Number` or `Object` but not
    // `Long`. A null reference fits every class, because JNI's `IsInstanceOf` says yes to null.
    if (!java->IsInstanceOf(object, parameter)) return {};
    return jvalue{.l = object};
}

std::optional<Overload> FitAll(JniScope& java, jobject reflected, const JavaArguments& arguments) {
    const auto parameters =
        static_cast<jobjectArray>(java.Ask(reflected, "getParameterTypes", "()[Ljava/lang/Class;"));
    // Checking the count first keeps the loop within the parameter array.
    if (java->GetArrayLength(parameters) != std::ssize(arguments)) return {};
    Overload overload{reflected, {}};
    for (jsize i = 0; i < std::ssize(arguments); ++i) {
        const auto fitted =
            Fit(java, arguments[i], static_cast<jclass>(java->GetObjectArrayElement(parameters, i)));
        if (!fitted) return {};
        overload.arguments.push_back(*fitted);
    }
    return overload;
}

// Takes the first candidate that fits, not the closest one. Java promises no order for its list,
// so where both `f(Object)` and `f(Integer)` exist, an `int` may reach either. A candidate whose
// name fits but which is static when an instance one is wanted, or the reverse, is passed over.
Overload Choose(JniScope& java, jobject candidates, const std::string& name, bool wantsStatic,
                const JavaArguments& arguments) {
    const auto list = static_cast<jobjectArray>(candidates);
    const jsize count = java->GetArrayLength(list);
    java.Reserve(count * kReferencesPerMember);
    for (jsize i = 0; i < count; ++i) {
        const jobject reflected = java->GetObjectArrayElement(list, i);
        if (java.NameOf(reflected) != name || IsStatic(java, reflected) != wantsStatic) continue;
        if (auto overload = FitAll(java, reflected, arguments)) return *std::move(overload);
    }
    throw JavaFailure("there is no " + name + " that takes these arguments");
}

/// JNI has four functions for each type of result.
template <class T>
T Reach(JniScope& java, const Member& member, T (JNIEnv::*get)(jobject, jfieldID),
        T (JNIEnv::*getStatic)(jclass, jfieldID), T (JNIEnv::*call)(jobject, jmethodID, const jvalue*),
        T (JNIEnv::*callStatic)(jclass, jmethodID, const jvalue*)) {
    const auto& [type, object, field, method, arguments] = member;
    JNIEnv& env = java.Env();
    if (field) return java.Checked(object ? (env.*get)(object, field) : (env.*getStatic)(type, field));
    return java.Checked(object ? (env.*call)(object, method, arguments.data())
                               : (env.*callStatic)(type, method, arguments.data()));
}

// Pastes the type into the four names, so `REACH(Int)` uses `GetIntField`, `GetStaticIntField`,
// `CallIntMethodA` and `CallStaticIntMethodA`. It needs `java` and `member` in scope.
#define REACH(Type)                                                                 \
    Reach(java, member, &JNIEnv::Get##Type##Field, &JNIEnv::GetStatic##Type##Field, \
          &JNIEnv::Call##Type##MethodA, &JNIEnv::CallStatic##Type##MethodA)

JavaValue Evaluate(JniScope& java, const Member& member, jobject resultType) {
    const std::string name = java.NameOf(resultType);
    if (name == "boolean") return REACH(Boolean) != 0;
    if (name == "byte") return int{REACH(Byte)};
    // A Java `char` comes back as its UTF-16 code, so 'A' gives 65; nothing marks it as a
    // character.
    if (name == "char") return int{REACH(Char)};
    if (name == "short") return int{REACH(Short)};
    if (name == "int") return REACH(Int);
    if (name == "long") return REACH(Long);
    if (name == "float") return REACH(Float);
    if (name == "double") return REACH(Double);
    if (name != "void") return java.FromJava(REACH(Object));
    // `void` has no result to pass through `Checked`, hence the separate `Check` below. The caller
    // gets the same empty value as for a null object.
    member.object ? java->CallVoidMethodA(member.object, member.method, member.arguments.data())
                  : java->CallStaticVoidMethodA(member.type, member.method, member.arguments.data());
    java.Check();
    return {};
}

JavaValue ReadField(JniScope& java, Member member, const std::string& name) {
    const jobject reflected =
        java.Ask(member.type, "getField", "(Ljava/lang/String;)Ljava/lang/reflect/Field;", java.ToJava(name));
    // Static must go with a missing object. A static field asked for through an object is refused
    // too, since `Reach` would hand its id to the instance function, which JNI does not allow.
    if (IsStatic(java, reflected) != !member.object) throw JavaFailure("there is no such field as " + name);
    member.field = java.Checked(java->FromReflectedField(reflected));
    return Evaluate(java, member, java.Ask(reflected, "getType", "()Ljava/lang/Class;"));
}

JavaValue CallMethod(JniScope& java, Member member, const std::string& name, const JavaArguments& arguments) {
    const jobject methods = java.Ask(member.type, "getMethods", "()[Ljava/lang/reflect/Method;");
    Overload overload = Choose(java, methods, name, !member.object, arguments);
    member.method = java.Checked(java->FromReflectedMethod(overload.reflected));
    member.arguments = std::move(overload.arguments);
    return Evaluate(java, member, java.Ask(overload.reflected, "getReturnType", "()Ljava/lang/Class;"));
}

Member MemberOf(JniScope& java, const JavaObject& owner) {
    const jobject object = java.ToJava(owner);
    // `GetObjectClass` must not be given null, so this check has to come first.
    if (!object) throw JavaFailure("the Java object is null");
    return {.type = java->GetObjectClass(object), .object = object};
}

jfieldID BridgeField(JniScope& java, jclass player) {
    return java.Checked(java->GetStaticFieldID(player, "bridge", "J"));
}

/// Runs on any of Java's threads, which holds the player class's monitor meanwhile.
void JNICALL ReceiveMessage(JNIEnv* env, jclass player, jstring object, jstring action, jstring argument) {
    JavaVM* machine = nullptr;
    env->GetJavaVM(&machine);
    try {
        JniScope java(*machine);
        // Java keeps the bridge's address in a long.
        auto* bridge = reinterpret_cast<JavaBridge*>(  // NOLINT(performance-no-int-to-ptr)
            java->GetStaticLongField(player, BridgeField(java, player)));
        // The address is zero once the listening bridge has gone, and the message is then dropped.
        if (bridge) bridge->Post({java.Text(object), java.Text(action), java.Text(argument)});
    } catch (const std::exception& failure) {
        // A C++ exception must not run through Java's frames, so it becomes a Java one. By now the
        // scope is gone, and `Check` has cleared any Java exception it reported, so JNI can be
        // called again.
        env->ThrowNew(env->FindClass("java/lang/IllegalStateException"), failure.what());
    }
}

class JniBridge final : public JavaBridge {
public:
    explicit JniBridge(JavaVM& machine) : machine(machine) {
        JniScope java(machine);
        char name[] = "sendMessage";
        char signature[] = "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V";
        const JNINativeMethod native{name, signature, reinterpret_cast<void*>(&ReceiveMessage)};
        java.Checked(java->RegisterNatives(java.Class(kPlayerClass), &native, 1));
        // Comes last because the destructor does not run when a constructor throws: a failed
        // registration thus leaves no address behind in Java.
        SetListening(true);
    }
    // Needs an attached thread as well: `JniScope` throws without one, and an exception that
    // leaves a destructor ends the program.
    ~JniBridge() override { SetListening(false); }

    JavaObject New(const std::string& className, const JavaArguments& arguments) override {
        JniScope java(machine);
        const jclass type = java.Class(className);
        const jobject constructors = java.Ask(type, "getConstructors", "()[Ljava/lang/reflect/Constructor;");
        // A reflected constructor's name is its class's name with dots, so `className` must be
        // written that way for the comparison in `Choose` to succeed.
        const Overload overload = Choose(java, constructors, className, false, arguments);
        const jmethodID constructor = java.Checked(java->FromReflectedMethod(overload.reflected));
        return JavaAs<JavaObject>(
            java.FromJava(java.Checked(java->NewObjectA(type, constructor, overload.arguments.data()))));
    }

    JavaValue GetStatic(const std::string& className, const std::string& field) override {
        JniScope java(machine);
        return ReadField(java, {.type = java.Class(className)}, field);
    }

    JavaValue Get(const JavaObject& object, const std::string& field) override {
        JniScope java(machine);
        return ReadField(java, MemberOf(java, object), field);
    }

    JavaValue CallStatic(const std::string& className, const std::string& method,
                         const JavaArguments& arguments) override {
        JniScope java(machine);
        return CallMethod(java, {.type = java.Class(className)}, method, arguments);
    }

    JavaValue Call(const JavaObject& object, const std::string& method,
                   const JavaArguments& arguments) override {
        JniScope java(machine);
        return CallMethod(java, MemberOf(java, object), method, arguments);
    }

private:
    /// The monitor keeps the bridge from going while a message is on its way in.
    void SetListening(bool listening) {
        JniScope java(machine);
        const jclass player = java.Class(kPlayerClass);
        const jfieldID field = BridgeField(java, player);
        // The cast to the base comes before the conversion to a number because `ReceiveMessage`
        // turns the number straight back into a `JavaBridge*`.
        const auto address = reinterpret_cast<jlong>(static_cast<JavaBridge*>(this));
        java->MonitorEnter(player);
        // With bridge A and then a newer B, A's end finds B's address and leaves it alone; B's end
        // writes 0, and A does not get its place back.
        if (listening || java->GetStaticLongField(player, field) == address)
            java->SetStaticLongField(player, field, listening ? address : 0);
        java->MonitorExit(player);
    }

    JavaVM& machine;
};

}  // namespace

std::shared_ptr<JavaBridge> MakeJniBridge(JavaVM& machine) {
    return std::make_shared<JniBridge>(machine);
}

}  // namespace engine
