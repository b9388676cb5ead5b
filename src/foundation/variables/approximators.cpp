/*
 * Registers the float, colour and vector variables that blend between two references.
 */
#include "foundation/variables/approximators.h"

namespace nightjar::inline Zantric {

NIGHTJAR_CLASS(ApproximatorFloat);
NIGHTJAR_CLASS(ApproximatorColor);
NIGHTJAR_CLASS(ApproximatorVector3);

}  // namespace nightjar::inline Zantric
