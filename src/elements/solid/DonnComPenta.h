#ifndef DONNCOMPENTA_H
#define DONNCOMPENTA_H

// Per-kind records of the pentahedron (wedge) family: the counts of a kind
// (NombresConstruire) and the data every element of the kind shares (DonnComPenta); the
// first-time flags (UneFois) are those of every volume element. They are nested in
// PentaMemb under the names PentaMemb::NombresConstruire, PentaMemb::UneFois,
// PentaMemb::DonnComPenta.
//
// A wedge has two forms of faces (triangles 1 and 4, quadrangles 2, 3 and 5) and two forms
// of edges ("tri" edges 1, 2, 3, 7, 8, 9 on the triangles, "rec" edges 4, 5, 6 joining
// them): each form has its own reference element and its own load storage.

#include "elements/solid/DonnComSolide.h"
#include "reference_elements/GeomQuadrangle.h"
#include "reference_elements/GeomSeg.h"
#include "reference_elements/GeomTriangle.h"

namespace penta {

// The counts of a kind, all 0 until the kind's own record sets them; given in the order
// nbne nbneSrec nbneStri nbneArec nbneAtri nbi nbiEr nbiSrec nbiStri nbiArec nbiAtri nbiMas
// nbiHour.
struct NombresConstruire : solide::NombresConstruire
{
  int nbneSrec = 0;  // nodes of a quadrangular face (2, 3, 5)
  int nbneStri = 0;  // nodes of a triangular face (1, 4)
  int nbneArec = 0;  // nodes of an edge joining the triangles (4, 5, 6)
  int nbneAtri = 0;  // nodes of an edge of a triangle (1, 2, 3, 7, 8, 9)
  int nbiSrec = 0;   // points of the quadrangle face rule
  int nbiStri = 0;   // points of the triangle face rule
  int nbiArec = 0;   // points of the rule of the edges 4 to 6
  int nbiAtri = 0;   // points of the rule of the other edges

  constexpr NombresConstruire() = default;
  constexpr NombresConstruire(int ne, int neSrec, int neStri, int neArec, int neAtri, int i, int iEr, int iSrec,
                              int iStri, int iArec, int iAtri, int iMas, int iHour)
    : solide::NombresConstruire(ne, i, iEr, iMas, iHour),
      nbneSrec(neSrec),
      nbneStri(neStri),
      nbneArec(neArec),
      nbneAtri(neAtri),
      nbiSrec(iSrec),
      nbiStri(iStri),
      nbiArec(iArec),
      nbiAtri(iAtri)
  {
  }
};

using UneFois = solide::UneFois;

// Triangular face, rec edge: the selections of the family by face or edge number.
inline bool Face_triangulaire(int num) { return num == 1 || num == 4; }
inline bool Arete_rec(int num) { return num >= 4 && num <= 6; }

// Shared data of a kind (nddl = nbne x dimension): the common part (DonnComSolide), then
// the family's face and edge reference elements. Everything here is owned by the record.
class DonnComPenta : public solide::DonnComSolide
{
 public:
  // Builds the whole record for the counts n in dimension dim; takes ownership of the four
  // reference elements (hourglass may be null) and gives the faces and edges theirs.
  DonnComPenta(ElemGeomC0* main, ElemGeomC0* erreur, ElemGeomC0* masse, ElemGeomC0* hourglass,
               const NombresConstruire& n, int dim);
  DonnComPenta(const DonnComPenta&) = delete;
  DonnComPenta& operator=(const DonnComPenta&) = delete;
  ~DonnComPenta() override = default;

  GeomQuadrangle faceQuad;  // quadrangle face reference element (nbiSrec points)
  GeomTriangle faceTria;    // triangle face reference element (nbiStri points)
  GeomSeg areteRec;         // segment of the edges 4 to 6 (nbiArec points)
  GeomSeg areteTri;         // segment of the other edges (nbiAtri points)
};

}  // namespace penta

#endif
