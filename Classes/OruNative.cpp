/*
 * Asks the activity for facts about the device and hands it jobs such as mail and alarms; only
 * OpenUrl goes through the engine instead.
 */
#include "Classes/OruNative.h"

#include "Classes/Activity.h"
#include "engine/Application.h"

std::string OruNative::GetGameVersion()
{
    // The last argument is the fallback, so callers get a version text even without an answer.
    return Activity::askText("GetGameVersion", {}, "0");
}

std::string OruNative::GetOSVersion()
{
    return Activity::askText("GetOSVersion", {}, "0");
}

std::string OruNative::GetDeviceModel()
{
    return Activity::askText("GetDeviceModel");
}

std::string OruNative::GetEmailAdress()
{
    return Activity::askText("GetEmailAdress");
}

void OruNative::OpenUrl(std::string_view url)
{
    engine::openUrl(url);
}

void OruNative::ShowUpdateAlert(std::string_view /*link*/)
{
    Activity::call("ShowUpdateAlert");
}

void OruNative::SendEmail(std::string_view text)
{
    Activity::call("SendEmail", {text});
}

void OruNative::SetLocalAlarm()
{
    Activity::call("SetLocalAlarm");
}
