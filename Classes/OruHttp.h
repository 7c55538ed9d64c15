// Builds and sends the game's requests to its server: `SetHeader`, any number of `SetData`, `Send`.
// The fields travel as one form field, "_data", whose value is their pretty-printed JSON object.
//
// All requests share one callback, so an answer reaches the latest one given. The callers keep
// their requests apart with the loading overlay.
#pragma once

#include "Classes/Service.h"
#include "engine/Http.h"

#include <rapidjson/fwd.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

// One field of a request.
class OruHttpModel {
public:
    using Writer = rapidjson::PrettyWriter<rapidjson::StringBuffer, rapidjson::UTF8<char>,
                                           rapidjson::UTF8<char>, rapidjson::CrtAllocator, 0>;

    void setData(std::string name, std::string text);
    void setData(std::string name, int number);
    void setData(std::string name, bool flag);
    void setData(std::string name, const char* text) = delete; // it would pass for a flag
    void converJson(Writer& writer) const;

private:
    enum class Type { Text = 1, Int, Bool };

    Type valueType = Type::Text;
    std::string key;
    std::string textValue;
    int numberValue = 0; // also a flag, as 0 or 1
};

class OruHttp : public Service<OruHttp> {
public:
    // `text` is the body up to its first NUL byte, and empty unless the response `isOk()`.
    using Callback =
        std::function<void(const engine::HttpResponse& response, const std::string& text)>;

    // Begins a request, giving up one that was not sent. A POST starts with the field "_platform".
    static void SetHeader(engine::HttpMethod method, std::string url);
    static void SetData(std::string key, std::string text);
    static void SetData(std::string key, int number);
    // An empty callback leaves the stored one in place.
    static void Send(Callback callback);

private:
    static void OnResponse(const engine::HttpResponse& response);
    std::string formBody() const;

    std::optional<engine::HttpRequest> pendingRequest;
    std::vector<OruHttpModel> fields;
    Callback responseCallback;
};
