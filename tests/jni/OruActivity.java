package com.oru.iab;

import java.lang.ref.WeakReference;
import java.util.ArrayList;
import java.util.Arrays;
import java.util.List;

/** The activity of the tests: it notes every call, and answers requests at once through the exports. */
public class OruActivity {
    private static final List<String> calls = new ArrayList<>();
    private static final List<WeakReference<String>> texts = new ArrayList<>();

    static {
        System.load(System.getProperty("rokuzane.library"));
    }

    private static native void NativeResultCB(int result, String first, String second);
    private static native void NativeSavedGameLoadCB(boolean ok, String data);
    private static native void NativeSavedGameUpdateCB(boolean ok);
    private static native void NativeFyberAdsCB(int result);
    private static native void NativeAdmobAdsCB(int result);
    private static native void NativeApplovinAdsCB(int result);
    private static native void NativeUnityAdsCB(int result);
    private static native void NativeVungleAdsCB(int result);
    private native void setTapjoyActivity();

    private static void note(Object... arguments) {
        String method = new Throwable().getStackTrace()[1].getMethodName();
        calls.add(method + (arguments.length == 0 ? "" : Arrays.toString(arguments)));
    }

    // For the tests themselves.
    static String TakeCalls() {
        String all = String.join("\n", calls);
        calls.clear();
        return all;
    }
    static String Echo(String text) {
        String copy = new String(text);
        texts.add(new WeakReference<>(text));
        texts.add(new WeakReference<>(copy));
        return copy;
    }
    static int CountTextsStillHeld() {
        System.gc();
        return (int) texts.stream().filter(text -> text.get() != null).count();
    }
    static String CodePoints(String text) {
        return Arrays.toString(text.codePoints().mapToObj(Integer::toHexString).toArray());
    }
    static String Greeting() { return "勇者 용사 😀"; }
    static String Null() { return null; }
    static String ThrowText(String text) { throw new IllegalStateException(Echo(text)); }
    static boolean ThrowBool() { throw new IllegalStateException(); }
    static int ThrowInt() { throw new IllegalStateException(); }
    static void Throw() { throw new IllegalStateException(); }

    // Questions.
    static String URLEncode(String text) { return "url " + text; }
    static String Encrypt(String text, String key) { return "sealed " + text + " " + key.length(); }
    static String Decrypt(String text, String key) { return "opened " + text + " " + key.length(); }
    static String GetGameVersion() { return "game"; }
    static String GetOSVersion() { return "system"; }
    static String GetDeviceModel() { return "model"; }
    static String GetEmailAdress() { return "mail"; }
    static String GetGameCenterId() { return "player"; }
    static boolean IsSignedIn() { note(); return true; }
    static boolean IsUnityAdsAvailable() { return true; }
    static boolean IsVungleAdsAvailable() { return true; }
    static int GetBannerSize() { return 100; }
    static int GetFrameSize() { return 667; }

    // Requests with an answer.
    static void Purchase(String product, String store) { note(product, store); NativeResultCB(1, null, ""); }
    static void SavedGamesSelect() { NativeSavedGameLoadCB(true, Greeting()); NativeSavedGameLoadCB(false, null); }
    static void SavedGamesUpdate(String data, boolean flag) { note(data); NativeSavedGameUpdateCB(flag); }
    static void FyberShowRewardVideo() { NativeFyberAdsCB(2); }
    static void ShowFullAds() { NativeAdmobAdsCB(3); }
    static void ShowApplovin() { NativeApplovinAdsCB(4); }
    static void ShowUnityAds(String zone) { note(zone); NativeUnityAdsCB(5); }
    static void ShowVungleAds() { NativeVungleAdsCB(6); }
    static void GetTapjoyActivity() { new OruActivity().setTapjoyActivity(); }

    // Commands.
    static void ShowUpdateAlert() { note(); }
    static void SetLocalAlarm() { note(); }
    static void SendEmail(String text) { note(text); }
    static void FacebookInit() { note(); }
    static void OpenLobiCommunity() { note(); }
    static void PostTwitter(String text, String link) { note(text, link); }
    static void OpenFacebookPage(String id) { note(id); }
    static void PostFacebook(String a, String b, String c) { note(a, b, c); }
    static void SetupGooglePlus() { note(); }
    static void LoginGooglePlus() { note(); }
    static void ReLoginGooglePlus() { note(); }
    static void ShowLeaderBoardAll() { note(); }
    static void ShowLeaderBoard(String id) { note(id); }
    static void UpdateLeaderBoardScore(String id, int score) { note(id, score); }
    static void ShowAchievements() { note(); }
    static void UnlockAchievement(String id) { note(id); }
    static void IncrementAchievement(String id, int steps) { note(id, steps); }
    static void FyberInitialize(String id, String token) { note(id, token); }
    static void AppsFlyerInitialize(String key, String id) { note(key, id); }
    static void AppsFlyerTrackEventPurchase(String id, String price, String currency) { note(id, price, currency); }
    static void SetTapjoyGcmSender(String id) { note(id); }
    static void ReadyFullAds(String a, String b) { note(a, b); }
    static void ShowAdsTop(String a, String b, boolean top) { note(a, b, top); }
    static void RemoveAds(boolean remove) { note(remove); }
    static void SetTrackerId(String id) { note(id); }
    static void SendTracking(String category, String action, String label, int value) { note(category, action, label, value); }
    static void InitApplovin() { note(); }
    static void StartWithGameId(String id) { note(id); }
    static void StartWithVungleAppId(String id) { note(id); }
}
