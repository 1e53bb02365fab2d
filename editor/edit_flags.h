// What one call of the editor has changed, and so what it still has to do.
#pragma once

namespace editor {

struct EditFlags {
    bool edited = false;     // a change that needs no recomputation: number, remark, label...
    bool recompute = false;  // an orientation value, the volume or a moment component
    bool save = false;       // the specimen now differs from its file
};

}  // namespace editor
