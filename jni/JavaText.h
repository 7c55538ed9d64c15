// Texts to and from Java. JNI's own "UTF" functions speak a dialect of UTF-8 that mangles four-byte
// characters and aborts on bad bytes, so Java's real UTF-8 codec does the work.
#pragma once

#include <jni.h>

#include <string>
#include <string_view>

namespace jni {

// Releases the local references made while it lives, and drops an exception that is left pending.
class LocalFrame {
public:
    explicit LocalFrame(JNIEnv& env);
    LocalFrame(const LocalFrame&) = delete;
    LocalFrame& operator=(const LocalFrame&) = delete;
    ~LocalFrame();

    // True once an exception is pending; no further call into Java may then be made.
    bool failed() const { return env_.ExceptionCheck() == JNI_TRUE; }

private:
    JNIEnv& env_;
    bool pushed_;
};

// Makes local references in the caller's frame. Null, with an exception pending, when it fails.
jstring toJava(JNIEnv& env, std::string_view text);
// Leaves nothing behind. A null string, like a failure, reads as the empty text.
std::string fromJava(JNIEnv& env, jstring text);

} // namespace jni
