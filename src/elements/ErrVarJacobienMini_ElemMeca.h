#ifndef ERRVARJACOBIENMINI_ELEMMECA_H
#define ERRVARJACOBIENMINI_ELEMMECA_H

// The Jacobian of a point changed beyond the allowed ratio from its initial value.
class ErrVarJacobienMini_ElemMeca {};

#endif
