#ifndef DONNCOMBIEL_H
#define DONNCOMBIEL_H

// Per-kind records of the bar family: the fixed counts of a kind (NombresConstruire), its
// first-call flags and live count (UneFois) and the data every element of the kind shares
// (DonneeCommune: reference segments, degree-of-freedom layouts, metric, strain and stress
// variation tensors, result and load storage). Each bar class owns one of each as static
// members and nests them under these names (Biellette::DonneeCommune, ...).

#include <memory>

#include "Resolin/Mat_pleine.h"
#include "containers/Tableau.h"
#include "containers/Tableau2.h"
#include "geometry/Vecteur.h"
#include "kinematics/Met_abstraite.h"
#include "nodes/DdlElement.h"
#include "reference_elements/GeomPoint.h"
#include "reference_elements/GeomSeg.h"

class TenseurBB;
class TenseurHH;

namespace biel {

// The fixed counts of a kind.
struct NombresConstruire
{
  int nbNoeud = 0;         // nodes of the element
  int nbNoeudArete = 0;    // nodes of its only edge (the whole bar)
  int nbPtInteg = 0;       // points of the residual and tangent
  int nbPtIntegErr = 0;    // points of the nodal stress recovery and error estimate
  int nbPtIntegMasse = 0;  // points of the mass matrix
  int nbPtIntegHourg = 0;  // points of a hourglass segment (0: none, every bar kind)

  constexpr NombresConstruire() = default;
  constexpr NombresConstruire(int ne, int neA, int i, int iEr, int iMas, int iHour)
    : nbNoeud(ne), nbNoeudArete(neA), nbPtInteg(i), nbPtIntegErr(iEr), nbPtIntegMasse(iMas), nbPtIntegHourg(iHour)
  {
  }
};

class DonneeCommune;

// First-call flags and live count of a kind; all zero at program start (constant
// initialisation). A flag is raised by the first call of its operation on any element of
// the kind, which then adds the metric quantities it needs. The flags go back to 0 with the
// shared data itself (Libere_donnees).
struct UneFois
{
  DonneeCommune* ptDoCo = nullptr;  // the kind's shared data (owned), null until built
  int premResidu_t = 0;             // explicit residual at t (also stress reading, recovery)
  int premResidu_tdt = 0;           // explicit residual at t+dt
  int CalimpPrem = 0;               // implicit step or buckling matrices
  int dualSortbiel = 0;             // first output of point results done
  int premSMlin_t = 0, premSMlin_tdt = 0, premSMRlin = 0;     // line loads at t, t+dt, implicit
  int premSMsurf_t = 0, premSMsurf_tdt = 0, premSMRsurf = 0;  // swept-surface loads (axisymmetric kinds)
  int premSMvol_t = 0, premSMvol_tdt = 0;                     // volume loads at t, t+dt
  int premMasse = 0;                // mass matrix
  int premPtPhysique = 0;           // physical point from local coordinates
  int nbInstances = 0;              // counted instances of the kind alive

  constexpr UneFois() = default;
  UneFois(const UneFois&) = delete;
  UneFois& operator=(const UneFois&) = delete;
  // Releases the shared data still held at program end.
  ~UneFois();
  // Releases the shared data and lowers every flag: the kind starts afresh.
  void Libere_donnees();
};

// Shared data of a kind. NbDdl = nbNoeud x (dim, or dim - 1 for the axisymmetric kinds);
// nbc = stress components of tabDdlSig. Everything here is owned by the record.
class DonneeCommune
{
 public:
  // The whole record for the counts n in space dimension dim; axi: axisymmetric kind
  // (MetAxisymetrique2D, tensors of dimension 2, six stress components, swept-surface
  // reference segment and point).
  DonneeCommune(const NombresConstruire& n, int dim, bool axi);
  DonneeCommune(const DonneeCommune&) = delete;
  DonneeCommune& operator=(const DonneeCommune&) = delete;
  ~DonneeCommune();

  GeomSeg segGeom;                          // main segment (nbPtInteg points, nbNoeud nodes)
  DdlElement tabDdl;                        // X1.. per node
  std::unique_ptr<Met_abstraite> met;       // Met_biellette or MetAxisymetrique2D of the kind
  Mat_pleine matGeom;                       // geometric stiffness of linear buckling (NbDdl^2)
  Mat_pleine matInit;                       // initial stiffness of linear buckling (NbDdl^2)
  Tableau<TenseurBB*> d_epsBB;              // strain variation per dof (owned)
  Tableau<TenseurHH*> d_sigHH;              // stress variation per dof (owned)
  Tableau<Tableau2<TenseurBB*> > d2_epsBB;  // per point, NbDdl x NbDdl second variations (owned)
  std::unique_ptr<GeomSeg> segGeomSurf;     // swept-surface segment (axisymmetric kinds), else null
  std::unique_ptr<GeomPoint> ptGeom;        // reference point of the hydrodynamic loads (axi), else null
  DdlElement tabDdlSig;                     // stress dof per node (nbc of them)
  DdlElement tabDdlSig11;                   // SIG11 alone per node
  Tableau<Vecteur*> resProj;                // nbc right-hand sides of the nodal projection (owned)
  Mat_pleine raidProj;                      // nodal projection matrix (nbNoeud^2)
  GeomSeg segGeomErr;                       // nbPtIntegErr points
  Vecteur residuInterne;                    // element residual (NbDdl)
  Mat_pleine raideurInterne;                // element tangent (NbDdl^2)
  Vecteur d_scalaire;                       // the section's (thickness's) variation (NbDdl)
  Vecteur somme_d_jacobien;                 // sums of the implicit loop over the points, for
  Vecteur somme_d_trace_sig;                //   the bulk-modulus update's variation (NbDdl)
  Vecteur somme_d_epaisseur;                // the same for a law's thickness ratios (axi, NbDdl)
  Vecteur trace_sig_pti;                    // the loop's work for it (NbDdl)
  Tableau<Vecteur*> residusExtNoeud;        // 2 entries, one vector of dim (owned once)
  Tableau<Mat_pleine*> raideursExtNoeud;    // 2 entries, one dim x dim matrix (owned once)
  Tableau<Vecteur*> residusExtArete;        // 1 entry, nbNoeudArete x dim (owned)
  Tableau<Mat_pleine*> raideursExtArete;    // 1 entry, square of that size (owned)
  Mat_pleine matMasse;                      // 1 x NbDdl; NbDdl^2 once a consistent mass is asked
  GeomSeg segGeomMasse;                     // nbPtIntegMasse points
  GeomSeg* segGeomHourg = nullptr;          // hourglass segment: none for a bar (always null)
  // True once one implicit loop of the kind ran to its end with the second strain
  // variations computed (an interrupted loop leaves later points without them).
  bool d2_epsBB_complet = false;
};

}  // namespace biel

#endif
