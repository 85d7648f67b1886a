#ifndef DONNCOMHEXA_H
#define DONNCOMHEXA_H

// Per-kind records of the hexahedron family: the counts of a kind (NombresConstruire),
// its first-time flags and live count (UneFois) and the data every element of the kind
// shares (DonnComHexa: reference elements, degree-of-freedom layouts, metric, strain and
// stress variation tensors, result storage). Each concrete kind owns one of each as
// static members; HexaMemb reaches them through pointers. They are nested in HexaMemb
// under the names HexaMemb::NombresConstruire, HexaMemb::UneFois, HexaMemb::DonnComHexa.

#include <memory>

#include "Resolin/Mat_pleine.h"
#include "containers/Tableau.h"
#include "containers/Tableau2.h"
#include "geometry/Vecteur.h"
#include "kinematics/Met_abstraite.h"
#include "mesh/DdlElement.h"
#include "reference_elements/ElemGeomC0.h"
#include "reference_elements/GeomQuadrangle.h"
#include "reference_elements/GeomSeg.h"

class TenseurBB;
class TenseurHH;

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

// Shared data of a kind (nddl = nbne x dimension). Everything here is owned by the record.
class DonnComHexa
{
 public:
  // Builds the whole record for the counts n in dimension dim; takes ownership of the four
  // reference elements (hourglass may be null).
  DonnComHexa(ElemGeomC0* main, ElemGeomC0* erreur, ElemGeomC0* masse, ElemGeomC0* hourglass,
              const NombresConstruire& n, int dim);
  DonnComHexa(const DonnComHexa&) = delete;
  DonnComHexa& operator=(const DonnComHexa&) = delete;
  ~DonnComHexa();

  std::unique_ptr<ElemGeomC0> elemGeom;       // main reference element (nbi points)
  DdlElement tab_ddl;                         // X1..Xdim at each node
  DdlElement tab_ddlErr;                      // SIG11..SIG13 at each node
  DdlElement tab_Err1Sig11;                   // SIG11 alone at each node
  Met_abstraite met;                          // metric shared by the kind's elements
  Tableau<TenseurBB*> d_epsBB;                // nddl strain variations (owned)
  Tableau<TenseurHH*> d_sigHH;                // nddl stress variations (owned)
  // Per point, nddl x nddl second variations (owned): empty until the first implicit
  // computation of the kind sizes them (Dimensionne_d2_epsBB), so that the kinds a run
  // never computes implicitly (the prototypes above all) do not hold them.
  Tableau<Tableau2<TenseurBB*> > d2_epsBB;
  void Dimensionne_d2_epsBB();                // sizes d2_epsBB once (nothing when sized)
  GeomQuadrangle faceQuad;                    // face reference element (nbiS points)
  GeomSeg arete;                              // edge reference element (nbiA points)
  Tableau<Vecteur*> resErr;                   // six right-hand sides of the nodal smoothing (owned)
  Mat_pleine raidErr;                         // matrix of the nodal smoothing
  std::unique_ptr<ElemGeomC0> elemGeomEr;     // reference element of the error rule
  Vecteur residu_interne;                     // element residual
  Mat_pleine raideur_interne;                 // element stiffness
  // Load storage: every entry of one table points to the same vector and matrix (owned
  // through entry 1).
  Tableau<Vecteur*> residus_externeN;
  Tableau<Mat_pleine*> raideurs_externeN;
  Tableau<Vecteur*> residus_externeA;
  Tableau<Mat_pleine*> raideurs_externeA;
  Tableau<Vecteur*> residus_externeS;
  Tableau<Mat_pleine*> raideurs_externeS;
  Mat_pleine matrice_masse;                   // 1 x nddl (diagonal), or nddl x nddl
  std::unique_ptr<ElemGeomC0> elemGeomMas;    // reference element of the mass rule
  std::unique_ptr<ElemGeomC0> elemGeomHourglass;  // hourglass reference element, or null
  // True once one implicit loop of the kind ran to its end with the second strain
  // variations computed: until then every implicit computation computes them again, so
  // that a loop interrupted at a point does not leave later points without them.
  bool d2_epsBB_complet = false;
  // ---- linear buckling: geometric and initial stiffness of the last element computed
  // (sized at first use)
  Mat_pleine matGeom;
  Mat_pleine matInit;
};

}  // namespace hexa

#endif
