#ifndef QUANTITEMISES_H
#define QUANTITEMISES_H

// A scalar quantity of the mesh tests: the von Mises stress of value x.

#include "quantities/Grandeur_scalaire.h"
#include "quantities/TypeQuelconque.h"

inline TypeQuelconque Mises(double x) { return TypeQuelconque(CONTRAINTE_MISES, NU_DDL, Grandeur_scalaire_double(x)); }

#endif
