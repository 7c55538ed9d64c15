// What the Java activity calls. Each export runs its callback at once, and the callbacks touch the
// scene, so the activity must call them on the game thread.
#include "Classes/OfferWall.h"
#include "Classes/OruAds.h"
#include "Classes/OruFyber.h"
#include "Classes/OruGooglePlay.h"
#include "Classes/OruUtils.h"
#include "Classes/OruVideoAds.h"
#include "engine/Log.h"
#include "jni/JavaActivity.h"
#include "jni/JavaText.h"

extern "C" {

// Being loaded by Java is what makes the Java activity the game's activity.
JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void* /*reserved*/)
{
    static jni::JavaActivity activity(*vm, "com/oru/iab/OruActivity");
    Activity::install(&activity);
    return JNI_VERSION_1_6;
}

JNIEXPORT void JNICALL Java_com_oru_iab_OruActivity_NativeResultCB(JNIEnv*, jobject, jint result,
                                                                   jstring, jstring)
{
    OruGooglePlay::CBReceiveAds(static_cast<OruGooglePlay::RESULT>(result));
}

JNIEXPORT void JNICALL Java_com_oru_iab_OruActivity_NativeSavedGameLoadCB(JNIEnv* env, jobject,
                                                                          jboolean ok, jstring data)
{
    OruGooglePlay::CBSavedGamesLoad(ok != JNI_FALSE, jni::fromJava(*env, data));
}

JNIEXPORT void JNICALL Java_com_oru_iab_OruActivity_NativeSavedGameUpdateCB(JNIEnv*, jobject,
                                                                            jboolean ok)
{
    OruGooglePlay::CBSavedGamesUpdate(ok != JNI_FALSE);
}

JNIEXPORT void JNICALL Java_com_oru_iab_OruActivity_NativeFyberAdsCB(JNIEnv*, jobject, jint result)
{
    OruFyber::CBReceiveRewardVideo(static_cast<OruFyber::RESULT>(result));
}

JNIEXPORT void JNICALL Java_com_oru_iab_OruActivity_NativeAdmobAdsCB(JNIEnv*, jobject, jint result)
{
    engine::log(OruUtils::format("NativeAdmobAdsCB : %d", result));
    OruAds::CBReceiveAds(static_cast<OruAds::RESULT>(result));
}

JNIEXPORT void JNICALL Java_com_oru_iab_OruActivity_NativeApplovinAdsCB(JNIEnv*, jobject,
                                                                        jint result)
{
    OruApplovin::CBReceiveAds(static_cast<OruApplovin::RESULT>(result));
}

JNIEXPORT void JNICALL Java_com_oru_iab_OruActivity_NativeUnityAdsCB(JNIEnv*, jobject, jint result)
{
    OruUnityAds::CBReceiveAds(static_cast<OruUnityAds::RESULT>(result));
}

JNIEXPORT void JNICALL Java_com_oru_iab_OruActivity_NativeVungleAdsCB(JNIEnv*, jobject, jint result)
{
    OruVungleAds::CBReceiveAds(static_cast<OruVungleAds::RESULT>(result));
}

// The first activity stays the offer wall's context for the life of the process.
JNIEXPORT void JNICALL Java_com_oru_iab_OruActivity_setTapjoyActivity(JNIEnv* env, jobject activity)
{
    static jobject context = env->NewGlobalRef(activity);
    if (auto* sdk = tapjoy::Tapjoy::current())
        sdk->setContext(context);
}

} // extern "C"
