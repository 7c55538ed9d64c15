/*
 * Sends posts straight to the activity, or prepares one in the shared draft. The FromLocal methods
 * fill in the text and link and then start a capture, whose completion reads the saved picture
 * into the same draft.
 */
#include "Classes/OruShareSNS.h"

#include "Classes/Activity.h"
#include "engine/Application.h"

#include <fstream>
#include <sstream>

using namespace engine;

void OruShareSNS::PostTwitter(std::string_view /*imageUrl*/, std::string_view text,
                              std::string_view link)
{
    Activity::call("PostTwitter", {text, link});
}

void OruShareSNS::PostFacebook(std::string_view first, std::string_view second,
                               std::string_view third)
{
    Activity::call("PostFacebook", {first, second, third});
}

void OruShareSNS::OpenFacebookPage(std::string_view pageId)
{
    Activity::call("OpenFacebookPage", {pageId});
}

void OruShareSNS::PostFacebookFromLocal(Size size, std::string text, std::string link)
{
    // Replaces the whole draft, which also empties the old picture. It must come before the
    // capture, or it would wipe the new one.
    getInstance().draft = {.toTwitter = false, .text = std::move(text), .link = std::move(link)};
    CaptureScreen(size);
}

void OruShareSNS::PostTwitterFromLocal(Vec2 position, Size size, std::string text, std::string link)
{
    getInstance().draft = {.toTwitter = true, .text = std::move(text), .link = std::move(link)};
    CaptureScreen(position, size);
}

void OruShareSNS::CaptureScreen(Size size)
{
    CaptureScreen({}, size);
}

void OruShareSNS::CaptureScreen(Vec2 /*position*/, Size /*size*/)
{
    captureScreen(kCaptureFile, AfterCaptured);
}

void OruShareSNS::AfterCaptured(bool succeeded, const std::string& path)
{
    // After a failed capture, the draft keeps its text and link but has no picture.
    if (succeeded)
        PostSNSAtferCapture(path);
}

void OruShareSNS::PostSNSAtferCapture(const std::string& /*path*/)
{
    std::ostringstream bytes;
    // Reads the capture file by its fixed name, not by the path given. Binary mode keeps the bytes
    // unchanged, and a file that can't be opened yields an empty picture.
    bytes << std::ifstream(writablePath(kCaptureFile), std::ios::binary).rdbuf();
    getInstance().draft.picture = bytes.str();
}

void OruShareSNS::PostSNSAtferCapture1(const Texture* /*rendered*/, const std::string& path)
{
    PostSNSAtferCapture(path);
}
