/*
 * Writes a saved value, a screen or an error message as one JSON object through rapidjson. Each
 * answer function chains add calls on a temporary JsonObject and closes it with finish, which
 * gives the text. The C++ type of a field picks the write overload, and the items of a list come
 * back through add for their own fields.
 */
#include "tools/playtest/Answers.h"

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <cmath>

namespace playtest {
namespace {

class JsonObject {
public:
    JsonObject() { writer_.StartObject(); }

    template <class T>
    JsonObject& add(const char* key, const T& value)
    {
        writer_.Key(key);
        write(value);
        return *this;
    }

    // Closes the object that the constructor opened, so it comes last and once. The string
    // returned is a copy, which outlives the temporary and its buffer.
    std::string finish()
    {
        writer_.EndObject();
        return buffer_.GetString();
    }

private:
    void write(bool flag) { writer_.Bool(flag); }
    void write(int number) { writer_.Int(number); }
    void write(std::size_t count) { writer_.Uint64(count); }
    // To a hundredth of a point, which hides the noise of float arithmetic.
    void write(float points) { writer_.Double(std::round(points * 100.0) / 100); }

    void write(const std::string& text)
    {
        writer_.String(text.data(), static_cast<rapidjson::SizeType>(text.size()));
    }

    // An absent value becomes null, which keeps it apart from an empty string. Otherwise visit
    // picks the overload for the type held.
    void write(const std::optional<engine::Store::Value>& value)
    {
        if (value)
            std::visit([this](const auto& held) { this->write(held); }, *value);
        else
            writer_.Null();
    }

    void addFields(const ShownLabel& label)
    {
        add("text", label.text).add("x", label.centre.x).add("y", label.centre.y);
        add("width", label.size.width).add("height", label.size.height);
    }

    void addFields(const ShownButton& button)
    {
        add("name", button.name).add("image", button.image).add("enabled", button.enabled);
        add("x", button.centre.x).add("y", button.centre.y);
    }

    template <class T>
    void write(const std::vector<T>& items)
    {
        writer_.StartArray();
        for (const T& item : items) {
            writer_.StartObject();
            addFields(item);
            writer_.EndObject();
        }
        writer_.EndArray();
    }

    // Stands before writer_, which is bound to it on construction: members are built in the order
    // of their declaration.
    rapidjson::StringBuffer buffer_;
    rapidjson::Writer<rapidjson::StringBuffer> writer_{buffer_};
};

} // namespace

std::string valueAnswer(const std::optional<engine::Store::Value>& value)
{
    return JsonObject().add("value", value).finish();
}

std::string screenAnswer(const Screen& screen)
{
    return JsonObject()
        .add("scene", screen.scene)
        .add("backState", screen.backState)
        .add("nodes", screen.nodes)
        .add("labels", screen.labels)
        .add("buttons", screen.buttons)
        .finish();
}

std::string errorAnswer(const std::string& message)
{
    return JsonObject().add("error", message).finish();
}

} // namespace playtest
