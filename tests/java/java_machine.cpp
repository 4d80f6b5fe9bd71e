#include "java/java_machine.h"

#include <jni.h>

#include <cstdio>
#include <cstdlib>

#include "engine/jni/jni_bridge.h"
#include "engine/platform/files.h"

#ifdef __SANITIZE_ADDRESS__
// A Java machine runs until the process ends, and keeps pointers where the leak check cannot see them.
// It also faults on purpose, and must be the one to handle that.
extern "C" const char* __lsan_default_options() {
    return "handle_segv=0:handle_sigbus=0:handle_sigfpe=0:suppressions=" JAVA_LEAKS_FILE;
}
#endif

namespace {

/// The machine prints only to complain of how JNI is being used.
jint JNICALL FailOnComplaint(FILE*, const char* format, va_list arguments) {
    std::vfprintf(stderr, format, arguments);
    std::abort();
}

JavaVM& StartMachine() {
    std::string texts[] = {"vfprintf", "-Djava.class.path=" + engine::InstallFolder() + "/java_classes",
                           "-Xcheck:jni",
                           // Or its watch on the signal handlers raises a false alarm as the process exits.
                           "-XX:+AllowUserSignalHandlers", "-Xint", "-Xrs", "-Xmx64m", "-Xss8m",
                           "-XX:+UseSerialGC", "-XX:-UsePerfData"};
    std::vector<JavaVMOption> options;
    for (std::string& text : texts) options.push_back({text.data(), nullptr});
    options.front().extraInfo = reinterpret_cast<void*>(&FailOnComplaint);
    JavaVMInitArgs arguments{JNI_VERSION_1_8, static_cast<jint>(options.size()), options.data(), JNI_FALSE};
    JavaVM* machine = nullptr;
    void* env = nullptr;
    if (JNI_CreateJavaVM(&machine, &env, &arguments) != JNI_OK)
        throw std::runtime_error("Java did not start");
    return *machine;
}

}  // namespace

std::shared_ptr<engine::JavaBridge> ConnectToJava() {
    static JavaVM& machine = StartMachine();
    return engine::MakeJniBridge(machine);
}
