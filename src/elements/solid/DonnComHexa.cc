/*
 * Completes the common volume-element record with one segment given to every edge and one
 * quadrangle given to every face, each form sharing its load storage.
 */
#include "elements/solid/DonnComHexa.h"

#include "enums/Enum_type_pt_integ.h"

namespace hexa {

DonnComHexa::DonnComHexa(ElemGeomC0* main, ElemGeomC0* erreur, ElemGeomC0* masse, ElemGeomC0* hourglass,
                         const NombresConstruire& n, int dim)
  : DonnComSolide(main, erreur, masse, hourglass, n.nbne, dim, false),
    faceQuad(n.nbiS, n.nbneS, 0),
    arete(n.nbiA, n.nbneA, PTI_GAUSS)
{
  Frontieres(false, nullptr, arete, dim);
  Frontieres(true, nullptr, faceQuad, dim);
}

}  // namespace hexa
