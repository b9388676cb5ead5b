/*
 * Lists the private templates and the empty `Reconnect` by name in the class's type description;
 * neither does anything more here.
 */
#include "foundation/scene/authoring_marks.h"

namespace nightjar::inline Zantric {

NIGHTJAR_CLASS(TemplateConnectionRecovery);

void TemplateConnectionRecovery::Describe(Type<TemplateConnectionRecovery>& type)
{
    type.Field("possibleTemplates", &TemplateConnectionRecovery::possibleTemplates);
    type.Method("Reconnect", &TemplateConnectionRecovery::Reconnect);
}

}  // namespace nightjar::inline Zantric
