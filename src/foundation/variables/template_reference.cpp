/*
 * Brings the short forms of a reference field into the full map that the codec reads.
 */
#include "foundation/variables/template_reference.h"

namespace nightjar::inline Zantric {

Node VariableReference::FullForm(const Node& written)
{
    Node full = written;
    // A quoted "a/b" stays a constant, and a map keeps the mode it gives.
    if (!written.IsMap()) {
        const bool namesVariable = !written.quoted && written.text.find('/') != std::string::npos;
        full = Node::MakeMap(written.where);
        full.Set(namesVariable ? "variable" : "constantValue", written);
    }
    if (!full.Find("useMode")) {
        const UseMode mode = full.Find("variable") ? UseMode::useVariable : UseMode::useConstant;
        full.Set("useMode", Node::Scalar(std::string(NameOf(mode)), written.where));
    }
    return full;
}

}  // namespace nightjar::inline Zantric
