/*
 * Converts the saved state-machine records between PMSaveData and JSON text. Reading is tolerant
 * by level: a bad record costs that record, a bad list its key, and a bad dictionary all of them,
 * each with a warning. Only text that ParseObject turns down gives no result.
 */
#include "game/PMSaveDataJson.h"

#include "engine/core/Log.h"
#include "engine/serial/Json.h"
#include "game/QSaveJson.h"

namespace Qiro {
namespace {

using engine::Json;

void Skip(std::string_view source, std::string_view path, const Json& value, std::string_view expected) {
    engine::Log::Warning(engine::Str(source, ": ", path, " is ", engine::JsonTypeName(value), ", not ", expected, "; it is left out"));
}

void ReadList(const Json& array, PMSaveDataList& out, std::string_view source, const std::string& path) {
    for (std::size_t i = 0; i < array.size(); ++i) {
        const Json& element = array[i];
        const std::string where = engine::Str(path, "[", i, "]");
        if (!element.is_object()) {
            Skip(source, where, element, "a record");
            continue;
        }
        const auto objName = element.find("objName");
        const auto stateName = element.find("stateName");
        // The end tests come before the type tests because an end iterator must not be
        // dereferenced.
        if (objName == element.end() || !objName->is_string() || stateName == element.end() || !stateName->is_string()) {
            engine::Log::Warning(engine::Str(source, ": ", where, " needs the texts \"objName\" and \"stateName\"; it is left out"));
            continue;
        }
        out.push_back({objName->get<std::string>(), stateName->get<std::string>()});
    }
}

}  // namespace

std::string PMSaveDataJson::Write(const PMSaveData& data) {
    Json dic = Json::object();
    for (const auto& [key, list] : data.mPmDataDic) {
        Json array = Json::array();
        // Braces holding only pairs that start with a text become a JSON object, so each item is
        // one record with two keys.
        for (const PMSaveDataItem& item : list) array.push_back({{"objName", item.objName}, {"stateName", item.stateName}});
        engine::AppendMember(dic, key, std::move(array));
    }
    Json root = Json::object();
    root["mPmDataDic"] = std::move(dic);
    return QSaveJson::Dump(root);
}

std::optional<PMSaveData> PMSaveDataJson::Read(std::string_view text, std::string_view source) {
    const std::optional<Json> json = QSaveJson::ParseObject(text, source, "the saved states");
    if (!json) return std::nullopt;
    PMSaveData data;
    const auto dic = json->find("mPmDataDic");
    // A missing dictionary reads as nothing saved and draws no warning, unlike one of the wrong
    // type.
    if (dic == json->end()) return data;
    if (!dic->is_object()) {
        Skip(source, "mPmDataDic", *dic, "an object");
        return data;
    }
    for (const auto& [key, list] : dic->items()) {
        const std::string path = engine::Str("mPmDataDic.", key);
        if (!list.is_array()) {
            Skip(source, path, list, "an array");
            continue;
        }
        // The key is set before its records are read, so it stays with an empty list when none of
        // them fit; ReadList fills that list in place.
        ReadList(list, data.mPmDataDic.Set(key, {}), source, path);
    }
    return data;
}

}  // namespace Qiro
