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
#include <variant>
#include <vector>

// One field of a request.
class OruHttpModel {
public:
    using Value = std::variant<std::string, int, bool>;
    using Writer = rapidjson::PrettyWriter<rapidjson::StringBuffer, rapidjson::UTF8<char>,
                                           rapidjson::UTF8<char>, rapidjson::CrtAllocator, 0>;

    void setData(std::string name, Value value);
    void converJson(Writer& writer) const;

private:
    std::string key;
    Value value_;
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
