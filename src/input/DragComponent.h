#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "input/IDrag.h"

namespace Nimbo {

// Placed on a drag source beside its IDrag implementation: startDrag asks the source for
// a new drag record and makes it the DragManager's active drag. When the drag starts is
// up to derived components (MSDragComponent) or to the source's own code.
class DragComponent : public engine::Component {
public:
    // Asks the IDrag of this object for a record and hands it to the manager. An object
    // without IDrag is a diagnostic; a source that declines (nullptr) starts nothing.
    virtual void startDrag();

    IDrag* GetIDrag() const { return m_IDrag.Get(); }

protected:
    // Finds the IDrag on this object.
    void Start() override;

    engine::Ref<IDrag> m_IDrag;
};

}  // namespace Nimbo
