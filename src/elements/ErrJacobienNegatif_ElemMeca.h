#ifndef ERRJACOBIENNEGATIF_ELEMMECA_H
#define ERRJACOBIENNEGATIF_ELEMMECA_H

// The Jacobian of a point is not positive (or not finite) and the control parameters ask
// to stop the element's evaluation (recoverable: the algorithm reduces its step).
class ErrJacobienNegatif_ElemMeca {};

#endif
