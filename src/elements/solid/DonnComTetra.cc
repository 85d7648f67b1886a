/*
 * Builds the data shared by one kind of tetrahedron: the base part from the node count and
 * reference elements, then the edges and the triangular faces.
 */
#include "elements/solid/DonnComTetra.h"

#include "enums/Enum_type_pt_integ.h"

namespace tetra {

DonnComTetra::DonnComTetra(ElemGeomC0* main, ElemGeomC0* erreur, ElemGeomC0* masse, ElemGeomC0* hourglass,
                           const NombresConstruire& n, int dim)
  : DonnComSolide(main, erreur, masse, hourglass, n.nbne, dim, true),
    faceTria(n.nbiS, n.nbneS),
    arete(n.nbiA, n.nbneA, PTI_GAUSS)
{
  Frontieres(false, nullptr, arete, dim);
  Frontieres(true, nullptr, faceTria, dim);
}

}  // namespace tetra
