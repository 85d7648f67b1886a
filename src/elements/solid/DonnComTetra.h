#ifndef DONNCOMTETRA_H
#define DONNCOMTETRA_H

// Per-kind records of the tetrahedron family: the counts of a kind (NombresConstruire:
// one form of face, one form of edge) and the data every element of the kind shares
// (DonnComTetra: the common part, then the triangle of the faces and the segment of the
// edges); the first-time flags (UneFois) are those of every volume element. They are
// nested in TetraMemb under the names TetraMemb::NombresConstruire, TetraMemb::UneFois,
// TetraMemb::DonnComTetra.

#include "elements/solid/DonnComSolide.h"
#include "reference_elements/GeomSeg.h"
#include "reference_elements/GeomTriangle.h"

namespace tetra {

using NombresConstruire = solide::NombresFaceArete;
using UneFois = solide::UneFois;

// Shared data of a kind (nddl = nbne x dimension): the common part (DonnComSolide), then
// the family's face and edge reference elements. Everything here is owned by the record.
class DonnComTetra : public solide::DonnComSolide
{
 public:
  // Builds the whole record for the counts n in dimension dim; takes ownership of the four
  // reference elements (hourglass may be null) and gives the faces and edges theirs.
  DonnComTetra(ElemGeomC0* main, ElemGeomC0* erreur, ElemGeomC0* masse, ElemGeomC0* hourglass,
               const NombresConstruire& n, int dim);
  DonnComTetra(const DonnComTetra&) = delete;
  DonnComTetra& operator=(const DonnComTetra&) = delete;
  ~DonnComTetra() override = default;

  GeomTriangle faceTria;  // face reference element (nbiS points, nbneS nodes)
  GeomSeg arete;          // edge reference element (nbiA points)
};

}  // namespace tetra

#endif
