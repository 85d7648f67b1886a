#ifndef ERRINVERSESINGULIERE_H
#define ERRINVERSESINGULIERE_H

// A tensor or a small matrix whose determinant is null (or not finite) has no inverse: the
// state that produced it cannot be computed (recoverable: the iteration fails and the
// algorithm reduces its step). Thrown after the message of the operation.
class ErrInverseSinguliere {};

#endif
