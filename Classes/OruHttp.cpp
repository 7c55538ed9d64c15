/*
 * Collects a request and its fields in the shared instance, then sends them as one form-encoded
 * JSON object. SetHeader must come first, because it clears the fields, and Send takes the pending
 * request away, so each request goes out once. The answer comes back through OnResponse to the
 * stored callback.
 */
#include "Classes/OruHttp.h"

#include "Classes/OruAes256.h"

#include <rapidjson/prettywriter.h>
#include <rapidjson/stringbuffer.h>

using namespace engine;

namespace {

constexpr char kFormHeader[] = "Content-Type: application/x-www-form-urlencoded";

void writeText(OruHttpModel::Writer& writer, const std::string& text)
{
    // The explicit length keeps text whole even if it contains a NUL byte.
    writer.String(text.data(), static_cast<rapidjson::SizeType>(text.size()));
}

} // namespace

void OruHttpModel::setData(std::string name, std::string text)
{
    key = std::move(name);
    valueType = Type::Text;
    textValue = std::move(text);
}

void OruHttpModel::setData(std::string name, int number)
{
    key = std::move(name);
    valueType = Type::Int;
    numberValue = number;
}

void OruHttpModel::setData(std::string name, bool flag)
{
    // The int overload sets the type to Int, so the type must be corrected after it, not before.
    setData(std::move(name), flag ? 1 : 0);
    valueType = Type::Bool;
}

void OruHttpModel::converJson(Writer& writer) const
{
    writeText(writer, key);
    if (valueType == Type::Text)
        writeText(writer, textValue);
    else if (valueType == Type::Int)
        writer.Int(numberValue);
    else
        writer.Bool(numberValue != 0);
}

void OruHttp::SetHeader(HttpMethod method, std::string url)
{
    auto& self = getInstance();
    self.pendingRequest = {.method = method, .url = std::move(url), .headers = {kFormHeader}};
    self.fields.clear();
    if (method == HttpMethod::Post)
        SetData("_platform", "android");
}

void OruHttp::SetData(std::string key, std::string text)
{
    getInstance().fields.emplace_back().setData(std::move(key), std::move(text));
}

void OruHttp::SetData(std::string key, int number)
{
    getInstance().fields.emplace_back().setData(std::move(key), number);
}

void OruHttp::Send(Callback callback)
{
    auto& self = getInstance();
    // Leaves nothing pending, so a second Send without a new SetHeader returns below and doesn't
    // touch the stored callback.
    auto request = std::exchange(self.pendingRequest, std::nullopt);
    if (!request)
        return;
    if (callback)
        self.responseCallback = std::move(callback);
    // A GET without fields goes out with no body; a POST has at least "_platform".
    if (!self.fields.empty())
        request->body = self.formBody();
    http().send(std::move(*request), OnResponse);
}

void OruHttp::OnResponse(const HttpResponse& response)
{
    deliver(getInstance().responseCallback, response, response.isOk() ? response.text() : "");
}

std::string OruHttp::formBody() const
{
    rapidjson::StringBuffer object;
    OruHttpModel::Writer writer(object);
    writer.StartObject();
    for (const auto& field : fields)
        field.converJson(writer);
    writer.EndObject();
    // The JSON is encoded because characters such as '&' or '+' in a value would otherwise break
    // the form field.
    return "_data=" + OruAes256::URLEncode({object.GetString(), object.GetSize()});
}
