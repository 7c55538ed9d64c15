/*
 * Converts text by way of byte arrays, with String's byte constructor in one direction and
 * getBytes in the other. Both get their class, method and charset name from findCodec, where a
 * null charset stands for a failure at any step. fromJava cleans up with a LocalFrame of its own,
 * while toJava relies on its caller's.
 */
#include "jni/JavaText.h"

namespace jni {
namespace {

constexpr jint kFrameCapacity = 32;

// What it takes to call a method of String that is given the name of a charset.
struct Codec {
    jclass stringClass = nullptr;
    jmethodID method = nullptr;
    jstring charset = nullptr; // null when any step failed
};

Codec findCodec(JNIEnv& env, const char* method, const char* signature)
{
    Codec codec{env.FindClass("java/lang/String")};
    if (codec.stringClass)
        codec.method = env.GetMethodID(codec.stringClass, method, signature);
    if (codec.method)
        codec.charset = env.NewStringUTF("UTF-8");
    return codec;
}

} // namespace

LocalFrame::LocalFrame(JNIEnv& env)
    : env_(env), pushed_(env.PushLocalFrame(kFrameCapacity) == JNI_OK)
{}

LocalFrame::~LocalFrame()
{
    env_.ExceptionClear();
    // Popping a frame that was never pushed would release the caller's references instead.
    if (pushed_)
        env_.PopLocalFrame(nullptr);
}

jstring toJava(JNIEnv& env, std::string_view text)
{
    const auto size = static_cast<jsize>(text.size());
    const Codec codec = findCodec(env, "<init>", "([BLjava/lang/String;)V");
    jbyteArray bytes = codec.charset ? env.NewByteArray(size) : nullptr;
    if (!bytes)
        return nullptr;
    env.SetByteArrayRegion(bytes, 0, size, reinterpret_cast<const jbyte*>(text.data()));
    return static_cast<jstring>(
        env.NewObject(codec.stringClass, codec.method, bytes, codec.charset));
}

std::string fromJava(JNIEnv& env, jstring text)
{
    const LocalFrame frame(env);
    // An exception that was already pending on entry ends here too, and the frame drops it.
    if (!text || frame.failed())
        return {};
    const Codec codec = findCodec(env, "getBytes", "(Ljava/lang/String;)[B");
    if (!codec.charset)
        return {};
    auto* bytes = static_cast<jbyteArray>(env.CallObjectMethod(text, codec.method, codec.charset));
    if (frame.failed())
        return {};
    // The length counts bytes, not characters: a text of one "é" gives 2.
    const jsize size = env.GetArrayLength(bytes);
    std::string result(size, '\0');
    env.GetByteArrayRegion(bytes, 0, size, reinterpret_cast<jbyte*>(result.data()));
    return result;
}

} // namespace jni
