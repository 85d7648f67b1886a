#ifndef DONNCOMHEXA_H
#define DONNCOMHEXA_H

// Per-kind records of the hexahedron family: the counts of a kind (NombresConstruire:
// one form of face, one form of edge) and the data every element of the kind shares
// (DonnComHexa: the common part, then the quadrangle of the faces and the segment of the
// edges); the first-time flags (UneFois) are those of every volume element. They are
// nested in HexaMemb under the names HexaMemb::NombresConstruire, HexaMemb::UneFois,
// HexaMemb::DonnComHexa.

#include "elements/solid/DonnComSolide.h"
#include "reference_elements/GeomQuadrangle.h"
#include "reference_elements/GeomSeg.h"

namespace hexa {

using NombresConstruire = solide::NombresFaceArete;
using UneFois = solide::UneFois;

// Shared data of a kind (nddl = nbne x dimension): the common part (DonnComSolide), then
// the family's face and edge reference elements. Everything here is owned by the record.
class DonnComHexa : public solide::DonnComSolide
{
 public:
  // Builds the whole record for the counts n in dimension dim; takes ownership of the four
  // reference elements (hourglass may be null) and gives the faces and edges theirs.
  DonnComHexa(ElemGeomC0* main, ElemGeomC0* erreur, ElemGeomC0* masse, ElemGeomC0* hourglass,
              const NombresConstruire& n, int dim);
  DonnComHexa(const DonnComHexa&) = delete;
  DonnComHexa& operator=(const DonnComHexa&) = delete;
  ~DonnComHexa() override = default;

  GeomQuadrangle faceQuad;  // face reference element (nbiS points)
  GeomSeg arete;            // edge reference element (nbiA points)
};

}  // namespace hexa

#endif
