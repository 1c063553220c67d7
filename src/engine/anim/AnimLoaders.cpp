/*
 * Turns JSON files into animation clips and animator controllers. Each loader parses the document,
 * makes the asset, and hands the parts of the document to a reader that checks their shape,
 * reports problems through a shared ReadContext and adds what it could read. A loader gives
 * nullptr when the file cannot be loaded or its root is not an object; after other problems the
 * asset is still returned without the faulty parts. Property names are looked up in
 * AnimatedProperties, so those have to be registered before a clip is loaded.
 */
#include "engine/anim/AnimLoaders.h"

#include <cmath>

#include "engine/anim/AnimatedProperty.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/serial/FieldTraits.h"
#include "engine/serial/Json.h"

namespace engine {
namespace {

// Diagnostics name the file and the place in it: "Animations/Door.anim: curves[1].keys: ...".
class Place {
public:
    // Sets the place that errors are reported at until the end of the scope. Two of these must not
    // be nested: the inner one blanks the place when it ends and does not bring back the outer
    // one.
    Place(ReadContext& ctx, std::string component, std::string field = {}) : m_Ctx(ctx) {
        m_Ctx.SetComponent(std::move(component));
        m_Ctx.SetField(std::move(field));
    }
    ~Place() {
        m_Ctx.SetComponent("");
        m_Ctx.SetField("");
    }
    Place(const Place&) = delete;
    Place& operator=(const Place&) = delete;

private:
    ReadContext& m_Ctx;
};

// An unknown key, such as a misspelled one, is reported but does not stop the reading.
void CheckKeys(const Json& node, std::initializer_list<std::string_view> keys, ReadContext& ctx) {
    for (const auto& [key, value] : node.items()) {
        bool known = false;
        for (std::string_view k : keys) known |= k == key;
        if (!known) ctx.Error(Str("unknown key \"", key, "\""));
    }
}

// Accepts a number or one of four words for an infinite slope, since JSON has no literal for
// infinity. On failure out is left as it was.
bool ReadTangent(const Json& j, float& out) {
    if (auto value = NumberAs<float>(j)) {
        out = *value;
        return true;
    }
    if (j.is_string() && (j == "inf" || j == "infinity")) {
        out = kInfiniteTangent;
        return true;
    }
    if (j.is_string() && (j == "-inf" || j == "-infinity")) {
        out = -kInfiniteTangent;
        return true;
    }
    return false;
}

// Reads the keys, sorts them by time, fills in missing tangents and applies the wrap mode. One bad
// key rejects the whole curve, because leaving it out would change the shape between its
// neighbours. A false result means the error was already reported and the caller should drop the
// curve.
bool ReadCurve(const Json& node, AnimationCurve& curve, ReadContext& ctx) {
    const Json& keys = node["keys"];
    if (!keys.is_array() || keys.empty()) {
        ctx.Error("\"keys\" is a non-empty array of [time, value] or [time, value, inTangent, outTangent]");
        return false;
    }
    // Remembers whether the file gave tangents, which cannot be told from the Keyframe afterwards.
    struct Read {
        Keyframe key;
        bool tangents;
    };
    std::vector<Read> read;
    for (const Json& key : keys) {
        Keyframe k;
        // The size test comes first, so that key[0] and key[1] exist when they are read.
        const bool numbers = key.is_array() && key.size() >= 2 && NumberAs<float>(key[0]) && NumberAs<float>(key[1]);
        const bool shortForm = numbers && key.size() == 2;
        // Exactly two or four entries are allowed: [0, 1, 2] has an in tangent but no out tangent
        // and is refused.
        const bool longForm = numbers && key.size() == 4 && ReadTangent(key[2], k.inTangent) && ReadTangent(key[3], k.outTangent);
        if (!shortForm && !longForm) {
            ctx.Error(Str("a key is [time, value] or [time, value, inTangent, outTangent] (\"inf\" for a step) with numbers "
                          "within the range of a float, found ", key.dump()));
            return false;
        }
        k.time = *NumberAs<float>(key[0]);
        k.value = *NumberAs<float>(key[1]);
        read.push_back({k, longForm});
    }
    // The keys may stand in any order in the file. The sort is stable, so two keys at the same
    // time keep the order of the file, and it has to come before the slopes, which look at
    // neighbours by index.
    std::stable_sort(read.begin(), read.end(), [](const Read& a, const Read& b) { return a.key.time < b.key.time; });
    // Keys without tangents run straight to their neighbours.
    auto slope = [&](std::size_t a, std::size_t b) {
        const float dt = read[b].key.time - read[a].key.time;
        // Two keys at the same time would divide by zero, so their slope is 0.
        return dt > 0 ? (read[b].key.value - read[a].key.value) / dt : 0.0f;
    };
    const bool constant = node.contains("constant") && node["constant"] == true;
    std::vector<Keyframe> out;
    for (std::size_t i = 0; i < read.size(); ++i) {
        Keyframe k = read[i].key;
        // A constant curve holds each value until the next key. This replaces tangents given in
        // the file too.
        if (constant) {
            k.inTangent = k.outTangent = kInfiniteTangent;
        } else if (!read[i].tangents) {
            // For the keys [0, 0], [2, 10], [3, 10] the middle one gets the in tangent (10 - 0) /
            // 2 = 5 and the out tangent 0. The outer sides of the first and last key have no
            // neighbour and stay flat.
            k.inTangent = i > 0 ? slope(i - 1, i) : 0.0f;
            k.outTangent = i + 1 < read.size() ? slope(i, i + 1) : 0.0f;
        }
        out.push_back(k);
    }
    curve.SetKeys(std::move(out));
    if (auto wrap = node.find("wrap"); wrap != node.end()) {
        static const std::vector<std::pair<std::string, CurveWrap>> names = {
            {"clamp", CurveWrap::Clamp}, {"loop", CurveWrap::Loop}, {"pingpong", CurveWrap::PingPong}};
        CurveWrap mode = CurveWrap::Clamp;
        // An unknown wrap name leaves the curve with the mode it had; the keys are kept.
        if (ReadEnum(mode, *wrap, ctx, names)) curve.SetWrap(mode);
    }
    return true;
}

// Adds one float curve for each valid entry of "curves". A faulty entry is reported under its
// index and skipped, and the entries after it are still read.
void ReadFloatCurves(AnimationClip& clip, const Json& list, ReadContext& ctx) {
    for (std::size_t i = 0; i < list.size(); ++i) {
        const Place place(ctx, Str("curves[", i, "]"));
        const Json& node = list[i];
        if (!node.is_object() || !node.contains("property") || !node["property"].is_string()) {
            ctx.Error("a curve is {\"path\", \"property\", \"keys\"}");
            continue;
        }
        CheckKeys(node, {"path", "property", "keys", "constant", "wrap"}, ctx);
        const std::string property = node["property"].get<std::string>();
        const AnimatedProperty* animated = AnimatedProperties::Find(property);
        // A property that exists but has no float setter is refused as well; it may belong in
        // "objectCurves" instead.
        if (!animated || !animated->setFloat) {
            ctx.Error(Str("unknown animated property '", property, "'"));
            continue;
        }
        const std::string path = node.contains("path") && node["path"].is_string() ? node["path"].get<std::string>() : "";
        AnimationCurve curve;
        if (ReadCurve(node, curve, ctx)) clip.AddCurve(path, property, std::move(curve));
    }
}

// Reads curves whose keys switch an object, such as a resource, at given times. Unlike in
// ReadCurve a bad key is skipped alone: these keys have no slopes that depend on their neighbours.
void ReadObjectCurves(AnimationClip& clip, const Json& list, ReadContext& ctx) {
    for (std::size_t i = 0; i < list.size(); ++i) {
        const Place place(ctx, Str("objectCurves[", i, "]"));
        const Json& node = list[i];
        if (!node.is_object() || !node.contains("property") || !node["property"].is_string() || !node.contains("keys") ||
            !node["keys"].is_array()) {
            ctx.Error("an object curve is {\"path\", \"property\", \"keys\": [[time, resource path or null], ...]}");
            continue;
        }
        CheckKeys(node, {"path", "property", "keys"}, ctx);
        const std::string property = node["property"].get<std::string>();
        const AnimatedProperty* animated = AnimatedProperties::Find(property);
        if (!animated || !animated->setObject) {
            ctx.Error(Str("unknown animated object property '", property, "'"));
            continue;
        }
        ObjectCurveBinding binding;
        binding.path = node.contains("path") && node["path"].is_string() ? node["path"].get<std::string>() : "";
        binding.property = property;
        for (const Json& key : node["keys"]) {
            if (!key.is_array() || key.size() != 2 || !NumberAs<float>(key[0]) || !(key[1].is_string() || key[1].is_null())) {
                ctx.Error(Str("a key is [time, resource path or null], found ", key.dump()));
                continue;
            }
            ObjectCurveBinding::Key k;
            k.time = *NumberAs<float>(key[0]);
            if (key[1].is_string()) {
                // The file gives just a path; the category to load it from comes from the
                // property. A property without a category cannot load anything, so its string keys
                // are reported here.
                Asset* asset = animated->objectCategory ? Resources::LoadAsset(animated->objectCategory, key[1].get<std::string>()) : nullptr;
                // The key is kept with an empty reference, so at its time the clip sets nothing
                // instead of holding on to the previous object.
                if (!asset) ctx.Error(Str("the resource '", key[1].get<std::string>(), "' could not be loaded"));
                k.value = Ref<Object>(asset);
            }
            binding.keys.push_back(k);
        }
        clip.AddObjectCurve(std::move(binding));
    }
}

// Reads the calls a clip makes at given times. Each event carries at most one parameter, and an
// event whose parameter cannot be read is still added without it.
void ReadEvents(AnimationClip& clip, const Json& list, ReadContext& ctx) {
    for (std::size_t i = 0; i < list.size(); ++i) {
        const Place place(ctx, Str("events[", i, "]"));
        const Json& node = list[i];
        if (!node.is_object() || !node.contains("time") || !NumberAs<float>(node["time"]) || !node.contains("function") ||
            !node["function"].is_string()) {
            ctx.Error("an event is {\"time\": seconds, \"function\": name} with one of \"int\", \"float\", \"string\", \"bool\"");
            continue;
        }
        CheckKeys(node, {"time", "function", "int", "float", "string", "bool"}, ctx);
        AnimationEvent event;
        event.time = *NumberAs<float>(node["time"]);
        event.functionName = node["function"].get<std::string>();
        // The first parameter given counts; one of the wrong type is reported.
        auto parameter = [&](const char* key, auto value) {
            auto it = node.find(key);
            if (it == node.end()) return false;
            ctx.SetField(key);
            // The type of the default value passed in picks the reader, so 0 reads an int and 0.0f
            // a float.
            if (FieldTraits<decltype(value)>::Read(value, *it, ctx)) event.parameter = std::move(value);
            ctx.SetField("");
            return true;
        };
        // The order here decides, not the order in the file: {"bool": true, "int": 3} passes 3.
        // The chain stops at the first key that is present even when its value is wrong, so a bad
        // "int" does not fall through to "float".
        parameter("int", 0) || parameter("float", 0.0f) || parameter("string", std::string()) || parameter("bool", false);
        clip.AddEvent(std::move(event));
    }
}

// Resource paths have no extension; diagnostics add the real one, so "Animations/Door" is shown as
// "Animations/Door.anim".
std::string SourceOf(const std::filesystem::path& file, const std::string& path) { return path + file.extension().string(); }

}  // namespace

// All sections are optional, so an empty object gives a clip without curves or events.
std::unique_ptr<Asset> LoadAnimationClip(const std::filesystem::path& file, const std::string& path) {
    auto document = LoadJsonFile(file);
    if (!document) return nullptr;
    ReadContext ctx(SourceOf(file, path));
    if (!document->is_object()) {
        ctx.Error("an animation clip is a JSON object");
        return nullptr;
    }
    CheckKeys(*document, {"length", "curves", "objectCurves", "events"}, ctx);
    auto clip = std::make_unique<AnimationClip>();
    // Runs a reader on a section if it is there. A section that is not an array is reported and
    // skipped, which lets the readers index their list without checking it.
    auto list = [&](const char* key, auto read) {
        auto it = document->find(key);
        if (it == document->end()) return;
        if (!it->is_array()) {
            ctx.Error(Str("\"", key, "\" is an array"));
            return;
        }
        read(*clip, *it, ctx);
    };
    list("curves", ReadFloatCurves);
    list("objectCurves", ReadObjectCurves);
    list("events", ReadEvents);
    // Measured after all sections are read, and before "length", so that a length given in the
    // file has the last word.
    clip->MeasureLength();
    if (auto length = document->find("length"); length != document->end()) {
        const auto seconds = NumberAs<float>(*length);
        // Zero is allowed. A negative or non-numeric length is reported and the measured one
        // stays.
        if (seconds && *seconds >= 0) clip->SetLength(*seconds);
        else ctx.Error("\"length\" is a number of seconds");
    }
    ctx.ResolveReferences();
    return clip;
}

// Two forms are accepted: a root with "layers", or a root that is itself the single layer with
// "states" and "defaultState".
std::unique_ptr<Asset> LoadAnimatorController(const std::filesystem::path& file, const std::string& path) {
    auto document = LoadJsonFile(file);
    if (!document) return nullptr;
    ReadContext ctx(SourceOf(file, path));
    if (!document->is_object()) {
        ctx.Error("an animator controller is a JSON object");
        return nullptr;
    }
    auto controller = std::make_unique<AnimatorController>();
    // Adds a layer and fills it from node. The layer is added before its states are checked, so a
    // faulty one still takes its place in the controller, just without states.
    auto readLayer = [&](const Json& node, const std::string& where, std::string name) {
        AnimatorLayerDef& layer = controller->AddLayer(std::move(name));
        // Missing states become a null value, which then fails the array test and is reported like
        // any other wrong type.
        const Json& states = node.contains("states") ? node["states"] : Json();
        if (!states.is_array()) {
            const Place place(ctx, where, "states");
            ctx.Error("\"states\" is an array of {\"name\", \"clip\", \"speed\", \"loop\"}");
            return;
        }
        for (std::size_t i = 0; i < states.size(); ++i) {
            // In the single-layer form where is empty and the place reads "states[0]"; otherwise
            // it reads like "layers[1].states[0]".
            const Place place(ctx, Str(where, where.empty() ? "" : ".", "states[", i, "]"));
            const Json& state = states[i];
            if (!state.is_object() || !state.contains("name") || !state["name"].is_string()) {
                ctx.Error("a state is {\"name\", \"clip\", \"speed\", \"loop\"}");
                continue;
            }
            CheckKeys(state, {"name", "clip", "speed", "loop"}, ctx);
            AnimatorStateDef def;
            def.name = state["name"].get<std::string>();
            // States are found by name, so names must be unique within a layer. The first
            // declaration wins.
            if (layer.FindState(def.name) >= 0) {
                ctx.Error(Str("the state '", def.name, "' is declared twice"));
                continue;
            }
            if (auto clip = state.find("clip"); clip != state.end() && !clip->is_null()) {
                // The field set here stays until the next SetField or the end of the Place, so the
                // checks that concern the whole state come before it.
                ctx.SetField("clip");
                FieldTraits<Ref<AnimationClip>>::Read(def.clip, *clip, ctx);
            }
            if (auto speed = state.find("speed"); speed != state.end()) {
                ctx.SetField("speed");
                FieldTraits<float>::Read(def.speed, *speed, ctx);
            }
            if (auto loop = state.find("loop"); loop != state.end()) {
                ctx.SetField("loop");
                FieldTraits<bool>::Read(def.loop, *loop, ctx);
            }
            layer.states.push_back(std::move(def));
        }
        // The first state that was read is the default, and -1 marks a layer without states. This
        // waits until the loop is done because skipped entries shift the indices.
        layer.defaultState = layer.states.empty() ? -1 : 0;
        if (auto initial = node.find("defaultState"); initial != node.end()) {
            // The default is given by name: a number such as 1 is reported, and the first state
            // stays the default.
            const int index = initial->is_string() ? layer.FindState(initial->get<std::string>()) : -1;
            if (index >= 0) {
                layer.defaultState = index;
            } else {
                const Place place(ctx, where, "defaultState");
                ctx.Error(Str("the default state ", initial->dump(), " is not a state of the layer"));
            }
        }
    };
    if (document->contains("layers")) {
        // With "layers" present, "states" at the root is reported as unknown and not read.
        CheckKeys(*document, {"layers"}, ctx);
        const Json& layers = (*document)["layers"];
        if (!layers.is_array()) {
            ctx.Error("\"layers\" is an array");
            return controller;
        }
        for (std::size_t i = 0; i < layers.size(); ++i) {
            const Json& layer = layers[i];
            const std::string where = Str("layers[", i, "]");
            if (!layer.is_object()) {
                const Place place(ctx, where);
                ctx.Error("a layer is {\"name\", \"states\", \"defaultState\"}");
                continue;
            }
            {
                // This Place has its own block so that it ends before readLayer makes others.
                const Place place(ctx, where);
                CheckKeys(layer, {"name", "states", "defaultState"}, ctx);
            }
            // The fallback name uses the position in the file, counting skipped entries: an
            // unnamed third layer is "Layer 2".
            readLayer(layer, where, layer.contains("name") && layer["name"].is_string() ? layer["name"].get<std::string>() : Str("Layer ", i));
        }
    } else {
        CheckKeys(*document, {"states", "defaultState"}, ctx);
        readLayer(*document, "", "Base Layer");
    }
    return controller;
}

}  // namespace engine
