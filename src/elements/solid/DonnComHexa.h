#ifndef DONNCOMHEXA_H
#define DONNCOMHEXA_H

// Per-kind records of the hexahedron family: the counts of a kind (NombresConstruire),
// its first-time flags and live count (UneFois) and the data every element of the kind
// shares (DonnComHexa: reference elements, degree-of-freedom layouts, metric, strain and
// stress variation tensors, result storage). Each concrete kind owns one of each as
// static members; HexaMemb reaches them through pointers. They are nested in HexaMemb
// under the names HexaMemb::NombresConstruire, HexaMemb::UneFois, HexaMemb::DonnComHexa.

#include "elements/solid/DonnComSolide.h"
#include "reference_elements/GeomQuadrangle.h"
#include "reference_elements/GeomSeg.h"

namespace hexa {

// The counts of a kind, all 0 until the kind's own record sets them.
struct NombresConstruire
{
  int nbne = 0;     // nodes of the element
  int nbneS = 0;    // nodes of one face
  int nbneA = 0;    // nodes of one edge
  int nbi = 0;      // points of the main rule (residual, tangent, point states)
  int nbiEr = 0;    // points of the stress-smoothing and error rule
  int nbiS = 0;     // points of the face rule
  int nbiA = 0;     // points of the edge rule
  int nbiMas = 0;   // points of the mass rule
  int nbiHour = 0;  // points of the hourglass rule (0: none)

  constexpr NombresConstruire() = default;
  constexpr NombresConstruire(int ne, int neS, int neA, int i, int iEr, int iS, int iA, int iMas, int iHour)
    : nbne(ne), nbneS(neS), nbneA(neA), nbi(i), nbiEr(iEr), nbiS(iS), nbiA(iA), nbiMas(iMas), nbiHour(iHour)
  {
  }
};

class DonnComHexa;

// First-time flags and live count of a kind; all zero at program start (constant
// initialisation, so no static-order question). The flags record which metric quantities
// the kind's metric has been given; they go back to 0 only with the shared data itself.
struct UneFois
{
  DonnComHexa* doCoMemb = nullptr;  // the kind's shared data (owned), null until built
  int CalResPrem_t = 0;             // explicit residual at t declared its quantities
  int CalResPrem_tdt = 0;           // explicit residual at t+dt declared its quantities
  int CalimpPrem = 0;               // implicit computation declared its quantities
  int dualSortHexa = 0;             // output calls made for the kind
  int CalSMlin_t = 0, CalSMlin_tdt = 0, CalSMRlin = 0;     // edge loads
  int CalSMsurf_t = 0, CalSMsurf_tdt = 0, CalSMRsurf = 0;  // face loads
  int CalSMvol_t = 0, CalSMvol_tdt = 0;                    // volume loads
  int CalDynamique = 0;             // mass matrix declared its quantities
  int CalPt_0_t_tdt = 0;            // physical-point evaluation declared its quantities
  int nbelem_in_Prog = 0;           // live instances holding the shared data

  constexpr UneFois() = default;
  UneFois(const UneFois&) = delete;
  UneFois& operator=(const UneFois&) = delete;
  // Releases the shared data still held at program end.
  ~UneFois();
  // Releases the shared data and lowers every flag: the kind starts afresh.
  void Libere_donnees();
};

// Shared data of a kind (nddl = nbne x dimension): the common part (DonnComSolide), then
// the family's face and edge reference elements. Everything here is owned by the record.
class DonnComHexa : public solide::DonnComSolide
{
 public:
  // Builds the whole record for the counts n in dimension dim; takes ownership of the four
  // reference elements (hourglass may be null) and shares out the edge and face load storage.
  DonnComHexa(ElemGeomC0* main, ElemGeomC0* erreur, ElemGeomC0* masse, ElemGeomC0* hourglass,
              const NombresConstruire& n, int dim);
  DonnComHexa(const DonnComHexa&) = delete;
  DonnComHexa& operator=(const DonnComHexa&) = delete;
  ~DonnComHexa() = default;

  GeomQuadrangle faceQuad;                    // face reference element (nbiS points)
  GeomSeg arete;                              // edge reference element (nbiA points)
  // ---- linear buckling: geometric and initial stiffness of the last element computed
  // (sized at first use)
  Mat_pleine matGeom;
  Mat_pleine matInit;
};

}  // namespace hexa

#endif
