// The activity as the static methods of a Java class. Class and method are looked up on every call;
// whatever goes wrong gives the fallback and leaves neither an exception nor a reference behind.
#pragma once

#include "Classes/Activity.h"

#include <jni.h>

namespace jni {

class JavaActivity : public Activity {
public:
    // `className` is written with slashes.
    JavaActivity(JavaVM& vm, std::string className);

    // On a thread that is not Java's, every method is missing.
    Result invoke(std::string_view method, Arguments arguments, Result fallback) override;

private:
    JavaVM& vm_;
    std::string className_;
};

} // namespace jni
