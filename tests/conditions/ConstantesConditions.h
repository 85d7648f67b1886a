#ifndef CONSTANTESCONDITIONS_H
#define CONSTANTESCONDITIONS_H

// Constants of the condition tests: the position unknowns, and the upper bound of the
// time window of a condition given none.

#include "enums/Enum_ddl.h"
#include "frame/ConstMath.h"

const Enum_ddl xi[3] = {X1, X2, X3};

const double G = ConstMath::tresgrand;

#endif
