#ifndef DONNCOMPENTA_H
#define DONNCOMPENTA_H

// Per-kind records of the pentahedron (wedge) family: the counts of a kind
// (NombresConstruire), its first-time flags and live count (UneFois) and the data every
// element of the kind shares (DonnComPenta). Each concrete kind owns one of each as
// static members; PentaMemb reaches them through pointers, under the names
// PentaMemb::NombresConstruire, PentaMemb::UneFois, PentaMemb::DonnComPenta.
//
// A wedge has two kinds of faces (triangles 1 and 4, quadrangles 2, 3 and 5) and two kinds
// of edges ("tri" edges 1, 2, 3, 7, 8, 9 on the triangles, "rec" edges 4, 5, 6 joining
// them): each kind has its own reference element and its own load storage.

#include "elements/solid/DonnComSolide.h"
#include "reference_elements/GeomQuadrangle.h"
#include "reference_elements/GeomSeg.h"
#include "reference_elements/GeomTriangle.h"

namespace penta {

// The counts of a kind, all 0 until the kind's own record sets them.
struct NombresConstruire
{
  int nbne = 0;      // nodes of the element
  int nbneSrec = 0;  // nodes of a quadrangular face (2, 3, 5)
  int nbneStri = 0;  // nodes of a triangular face (1, 4)
  int nbneArec = 0;  // nodes of an edge joining the triangles (4, 5, 6)
  int nbneAtri = 0;  // nodes of an edge of a triangle (1, 2, 3, 7, 8, 9)
  int nbi = 0;       // points of the main rule (residual, tangent, point states)
  int nbiEr = 0;     // points of the stress-smoothing and error rule
  int nbiSrec = 0;   // points of the quadrangle face rule
  int nbiStri = 0;   // points of the triangle face rule
  int nbiArec = 0;   // points of the rule of the edges 4 to 6
  int nbiAtri = 0;   // points of the rule of the other edges
  int nbiMas = 0;    // points of the mass rule
  int nbiHour = 0;   // points of the hourglass rule (0: none)

  constexpr NombresConstruire() = default;
  constexpr NombresConstruire(int ne, int neSrec, int neStri, int neArec, int neAtri, int i, int iEr, int iSrec,
                              int iStri, int iArec, int iAtri, int iMas, int iHour)
    : nbne(ne), nbneSrec(neSrec), nbneStri(neStri), nbneArec(neArec), nbneAtri(neAtri), nbi(i), nbiEr(iEr),
      nbiSrec(iSrec), nbiStri(iStri), nbiArec(iArec), nbiAtri(iAtri), nbiMas(iMas), nbiHour(iHour)
  {
  }
};

// Triangular face, rec edge: the selections of the family by face or edge number.
inline bool Face_triangulaire(int num) { return num == 1 || num == 4; }
inline bool Arete_rec(int num) { return num >= 4 && num <= 6; }

class DonnComPenta;

// Flags of one form of face load, one per face number: empty until the kind's faces are
// first built, then sized to the faces (at most 5), each entry 0 until its first use. A
// literal type, so that UneFois stays constant-initialised like the hexahedra's.
class DrapeauxFaces
{
 public:
  static constexpr int nb_max = 5;
  constexpr DrapeauxFaces() = default;
  int Taille() const { return nb; }
  // Entry i, 1 <= i <= Taille() (checked: stops the run otherwise).
  int& operator()(int i);
  int operator()(int i) const { return const_cast<DrapeauxFaces&>(*this)(i); }
  // Grows to n entries (at most nb_max), the new ones 0; never shrinks.
  void Dimensionne(int n);
  // No entry.
  void Vide();

 private:
  int nb = 0;
  int v[nb_max] = {0, 0, 0, 0, 0};
};

// First-time flags and live count of a kind; all zero at program start (constant
// initialisation, so no static-order question). The face-load flags are kept per face
// number (one table per use), sized to the 5 faces the first time faces are built for an
// element of the kind. The flags record which metric
// quantities the kind's metrics have been given; they go back to 0 only with the shared
// data itself.
struct UneFois
{
  DonnComPenta* doCoMemb = nullptr;  // the kind's shared data (owned), null until built
  int CalResPrem_t = 0;              // explicit residual at t declared its quantities
  int CalResPrem_tdt = 0;            // explicit residual at t+dt declared its quantities
  int CalimpPrem = 0;                // implicit computation declared its quantities
  int dualSortPenta = 0;             // output calls made for the kind
  int CalSMlin_t = 0, CalSMlin_tdt = 0, CalSMRlin = 0;  // edge loads
  DrapeauxFaces CalSMsurf_t, CalSMsurf_tdt, CalSMRsurf;  // face loads, per face number
  int CalSMvol_t = 0, CalSMvol_tdt = 0;                 // volume loads
  int CalDynamique = 0;              // mass matrix declared its quantities
  int CalPt_0_t_tdt = 0;             // physical-point evaluation declared its quantities
  int nbelem_in_Prog = 0;            // live instances holding the shared data

  constexpr UneFois() = default;
  UneFois(const UneFois&) = delete;
  UneFois& operator=(const UneFois&) = delete;
  // Releases the shared data still held at program end.
  ~UneFois();
  // Sizes the three face-load flag tables to nb faces, keeping the entries there are.
  void Dimensionne_faces(int nb);
  // Releases the shared data and lowers every flag: the kind starts afresh.
  void Libere_donnees();
};

// Shared data of a kind (nddl = nbne x dimension): the common part (DonnComSolide), then
// the family's face and edge reference elements. Everything here is owned by the record.
class DonnComPenta : public solide::DonnComSolide
{
 public:
  // Builds the whole record for the counts n in dimension dim; takes ownership of the four
  // reference elements (hourglass may be null) and shares out the edge and face load storage.
  DonnComPenta(ElemGeomC0* main, ElemGeomC0* erreur, ElemGeomC0* masse, ElemGeomC0* hourglass,
               const NombresConstruire& n, int dim);
  DonnComPenta(const DonnComPenta&) = delete;
  DonnComPenta& operator=(const DonnComPenta&) = delete;
  ~DonnComPenta() = default;

  GeomQuadrangle faceQuad;                    // quadrangle face reference element (nbiSrec points)
  GeomTriangle faceTria;                      // triangle face reference element (nbiStri points)
  GeomSeg areteRec;                           // segment of the edges 4 to 6 (nbiArec points)
  GeomSeg areteTri;                           // segment of the other edges (nbiAtri points)

  // Reference element of face num (triangle or quadrangle) and of edge num.
  const ElemGeomC0& Face(int num) const
  {
    return Face_triangulaire(num) ? static_cast<const ElemGeomC0&>(faceTria) : static_cast<const ElemGeomC0&>(faceQuad);
  }
  const ElemGeomC0& Arete(int num) const { return Arete_rec(num) ? areteRec : areteTri; }
};

}  // namespace penta

#endif
