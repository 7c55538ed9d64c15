/*
 * Parses a data file into a JSON document and hands the entries of a named list, one by one, to a
 * callback that says whether it could use them. An entry that is refused is reported and skipped,
 * so it doesn't cost the rest of its list. The three readers fill a local container from within
 * that callback and return it. The costume reader parses its file once and goes through six lists
 * of it, so the catalogue keeps the order of the list table.
 */
#include "Classes/rules/DataFiles.h"

#include "Classes/Json.h"
#include "Classes/OruUtils.h"
#include "engine/Log.h"
#include "engine/Resources.h"

#include <utility>

namespace DataFiles {
namespace {

// The list's name alone tells the part of its costumes, as the entries don't carry it.
constexpr std::pair<std::string_view, E_COSTUME> kCostumeLists[] = {
    {"body", COSTUME_BODY}, {"head", COSTUME_HEAD}, {"hand", COSTUME_HAND},
    {"foot", COSTUME_FOOT}, {"cape", COSTUME_CAPE}, {"jewel", COSTUME_JEWEL},
};

// A JSON object whose members are lists of entries.
class DataFile {
public:
    // A file that can't be read is parsed as an empty text, so it needs no error path of its own
    // here.
    explicit DataFile(std::string_view path)
        : path_(path), document_(json::parse(engine::resources().read(path).value_or("")))
    {}

    // `take` says whether it could use the entry.
    void readList(std::string_view name, const std::function<bool(const json::Value&)>& take) const
    {
        // A list that is present but empty can't be told from an absent one, and is reported as
        // well.
        const auto entries = json::elements(document_, name);
        if (entries.empty())
            report("no readable list", name);
        for (const json::Value& entry : entries) {
            if (!take(entry))
                report("a malformed entry in", name);
        }
    }

private:
    void report(std::string_view fault, std::string_view list) const
    {
        engine::log(OruUtils::format("%s: %s \"%s\"", path_, fault, list));
        engine::resources().reportMissing(path_);
    }

    // A view, not a copy: the path must outlive the object, as the string literals passed below
    // do.
    std::string_view path_;
    json::Document document_;
};

std::optional<Model::CostumeInfo> costumeFrom(const json::Value& entry, E_COSTUME part)
{
    const int number = json::integer(entry, "_idx").value_or(0);
    const auto price = json::text(entry, "_price");
    const auto title = json::text(entry, "_title");
    const auto description = json::text(entry, "_text");
    // The range is checked before the cast, since the number later serves as an index. A text may
    // be empty, but it must be there.
    if (number < COSTUME_IDX_FIRST || number > COSTUME_IDX_LAST || !price || !title || !description)
        return std::nullopt;
    // The values go in by position, so they must follow the order of the fields in `CostumeInfo`.
    return {{part, static_cast<E_COSTUME_IDX>(number), *price, *title, *description}};
}

} // namespace

Translations readTranslations()
{
    Translations table;
    DataFile("Data/trans.txt").readList("text", [&](const json::Value& entry) {
        const auto korean = json::text(entry, "_ko");
        const auto japanese = json::text(entry, "_ja");
        if (korean && japanese)
            table[*korean] = {*korean, *japanese};
        return korean && japanese;
    });
    return table;
}

std::vector<std::string> readTalkLines()
{
    std::vector<std::string> lines;
    DataFile("Data/dialog.txt").readList("dialog", [&](const json::Value& entry) {
        const auto line = json::text(entry, "_d");
        if (line)
            lines.push_back(*line);
        return line.has_value();
    });
    return lines;
}

std::vector<Model::CostumeInfo> readCostumes()
{
    const DataFile file("Data/data.txt");
    std::vector<Model::CostumeInfo> catalogue;
    for (const auto& [name, part] : kCostumeLists) {
        file.readList(name, [&catalogue, listPart = part](const json::Value& entry) {
            const auto costume = costumeFrom(entry, listPart);
            if (costume)
                catalogue.push_back(*costume);
            return costume.has_value();
        });
    }
    return catalogue;
}

} // namespace DataFiles
