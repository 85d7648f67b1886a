/*
 * Compiles the SolideType members for the tetrahedron kinds, which the header declares extern, and
 * enters each kind's static builder in the element factory. A new kind needs both an instantiation
 * and a registration call here.
 */
#include "elements/solid/Tetraedres.h"

// ---------------------------------------------------------------------------------------
// Instantiations and registration
// ---------------------------------------------------------------------------------------

template class SolideType<Tetra, TetraMemb, tetra::K_Tetra>;
template class SolideType<TetraQ, TetraMemb, tetra::K_TetraQ>;
template class SolideType<TetraQ_cm1pti, TetraMemb, tetra::K_TetraQ_cm1pti>;
template class SolideType<TetraQ_15pti, TetraMemb, tetra::K_TetraQ_15pti>;

void Enregistre_tetraedres()
{
  Tetra::cons.Enregistre();
  TetraQ::cons.Enregistre();
  TetraQ_cm1pti::cons.Enregistre();
  TetraQ_15pti::cons.Enregistre();
}
