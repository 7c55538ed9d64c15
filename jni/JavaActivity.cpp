/*
 * Calls a static Java method by name, with a JNI signature derived from the C++ types of the
 * arguments and of the fallback. The fallback so has two roles: its type selects the return type
 * and the JNI call, and its value is the answer when a step fails. The LocalFrame in invoke cleans
 * up on each return that follows it.
 */
#include "jni/JavaActivity.h"

#include "jni/JavaText.h"

#include <vector>

namespace jni {
namespace {

using Result = Activity::Result;

// A std::string result reaches the string_view overload by conversion, so one set of overloads
// serves arguments and results.
struct TypeCode {
    std::string_view operator()(std::monostate /*nothing*/) const { return "V"; }
    std::string_view operator()(std::string_view /*text*/) const { return "Ljava/lang/String;"; }
    std::string_view operator()(bool /*flag*/) const { return "Z"; }
    std::string_view operator()(int /*number*/) const { return "I"; }
};

// A text and a number with a bool fallback give "(Ljava/lang/String;I)Z".
std::string signatureOf(Activity::Arguments arguments, const Result& result)
{
    std::string signature = "(";
    for (const auto& argument : arguments)
        signature += std::visit(TypeCode{}, argument);
    signature += ')';
    signature += std::visit(TypeCode{}, result);
    return signature;
}

jvalue toJavaValue(JNIEnv& env, const Activity::Argument& argument)
{
    if (const auto* text = std::get_if<std::string_view>(&argument))
        return {.l = toJava(env, *text)};
    if (const auto* flag = std::get_if<bool>(&argument))
        return {.z = static_cast<jboolean>(*flag)};
    return {.i = std::get<int>(argument)};
}

// Calls a method whose result has the type of `like`. The result means nothing if it has thrown.
Result callStatic(JNIEnv& env, jclass owner, jmethodID method, const jvalue* values,
                  const Result& like)
{
    if (std::holds_alternative<bool>(like))
        return env.CallStaticBooleanMethodA(owner, method, values) != JNI_FALSE;
    if (std::holds_alternative<int>(like))
        return env.CallStaticIntMethodA(owner, method, values);
    if (std::holds_alternative<std::string>(like)) {
        auto* text = static_cast<jstring>(env.CallStaticObjectMethodA(owner, method, values));
        // The check must come before fromJava, whose own LocalFrame would clear the exception:
        // invoke would then see no failure and return an empty text instead of the fallback.
        return env.ExceptionCheck() == JNI_TRUE ? "" : fromJava(env, text);
    }
    env.CallStaticVoidMethodA(owner, method, values);
    return {};
}

} // namespace

JavaActivity::JavaActivity(JavaVM& vm, std::string className)
    : vm_(vm), className_(std::move(className))
{}

Result JavaActivity::invoke(std::string_view method, Arguments arguments, Result fallback)
{
    void* attached = nullptr;
    if (vm_.GetEnv(&attached, JNI_VERSION_1_6) != JNI_OK)
        return fallback;
    JNIEnv& env = *static_cast<JNIEnv*>(attached);
    const LocalFrame frame(env);

    jclass owner = frame.failed() ? nullptr : env.FindClass(className_.c_str());
    if (!owner)
        return fallback;
    jmethodID id = env.GetStaticMethodID(owner, std::string(method).c_str(),
                                         signatureOf(arguments, fallback).c_str());
    // A missing method leaves a NoSuchMethodError pending, which the frame clears on the way out.
    if (!id)
        return fallback;

    std::vector<jvalue> values;
    for (const Argument& argument : arguments) {
        values.push_back(toJavaValue(env, argument));
        // Checked after each argument, because converting the next one makes JNI calls that aren't
        // allowed while an exception is pending.
        if (frame.failed())
            return fallback;
    }
    Result result = callStatic(env, owner, id, values.data(), fallback);
    if (frame.failed())
        return fallback;
    return result;
}

} // namespace jni
