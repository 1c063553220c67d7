#pragma once
#include <string>

#include "engine/render/SortingLayer.h"
#include "engine/serial/FieldTraits.h"

namespace engine {

// The "sortingLayerName" field of renderers and canvases: a layer the project declares,
// else a diagnostic at load and the object keeps its layer.
template <class T>
void ReadSortingLayerName(T& object, const Json& value, ReadContext& ctx) {
    std::string name;
    if (!FieldTraits<std::string>::Read(name, value, ctx)) return;
    if (!SortingLayer::Exists(name)) {
        ctx.Error(Str("unknown sorting layer '", name, "'; drawing on Default"));
        return;
    }
    object.SetSortingLayerName(std::move(name));
}

template <class T>
Json WriteSortingLayerName(const T& object, const WriteContext&) {
    return object.GetSortingLayerName();
}

}  // namespace engine
