#ifndef DONNCOMMEMB2D_H
#define DONNCOMMEMB2D_H

// Per-kind records of the 2D element families (plane/membrane triangles and quadrangles,
// axisymmetric triangles and quadrangles): the fixed counts of a kind (NombresConstruire),
// its first-pass flags and live count (UneFois), the data every element of the kind
// shares (DonnCom: reference elements, degree-of-freedom layouts, metric, strain and stress
// variation tensors, result and load buffers), and the constants that tell a family
// (Famille) and a kind (ConstantesGenre) from the others. Each family base nests these
// under its own names (TriaMemb::UneFois, TriaMemb::DonnComTria, ...).

#include <memory>

#include "Resolin/Mat_pleine.h"
#include "containers/Tableau.h"
#include "containers/Tableau2.h"
#include "enums/Enum_geom.h"
#include "enums/Enum_interpol.h"
#include "geometry/Vecteur.h"
#include "kinematics/Met_abstraite.h"
#include "nodes/DdlElement.h"
#include "reference_elements/ElemGeomC0.h"
#include "reference_elements/GeomSeg.h"

class TenseurBB;
class TenseurHH;

namespace memb2d {

// The fixed counts of a kind, all 0 until the kind sets them.
struct NombresConstruire
{
  int nbne = 0;        // nodes of the element
  int nbne_arete = 0;  // nodes of one edge
  int nbi = 0;         // points of the main rule (residual, tangent, point states)
  int nbi_err = 0;     // points of the nodal-stress smoothing and error rule
  int nbi_surf = 0;    // points of the surface-load rule
  int nbi_arete = 0;   // Gauss points along an edge (edge loads)
  int nbi_masse = 0;   // points of the mass rule
  int nbi_hourg = 0;   // points of the hourglass rule; 0: the kind has none

  constexpr NombresConstruire() = default;
  constexpr NombresConstruire(int ne, int neA, int i, int iErr, int iSurf, int iArete, int iMasse, int iHourg)
    : nbne(ne), nbne_arete(neA), nbi(i), nbi_err(iErr), nbi_surf(iSurf), nbi_arete(iArete), nbi_masse(iMasse),
      nbi_hourg(iHourg)
  {
  }
};

class DonnCom;

// First-pass flags and live count of a kind; all zero at program start (constant
// initialisation). A flag is raised by the first call of its operation on any element of
// the kind, which then declares to the kind's metric the quantities it needs; the flags are
// never lowered during a run.
struct UneFois
{
  DonnCom* don_com = nullptr;  // the kind's shared data (owned), null until the first real element
  int ExpliPrem_t = 0;         // explicit residual at t (also smoothing, error, stress reading)
  int ExpliPrem_tdt = 0;       // explicit residual at t+dt (and the implicit volume load)
  int CalimpPrem = 0;          // implicit computation
  union {                      // first output of values done (triangles / quadrangles)
    int dualSortTria = 0;
    int dualSortQuad;
  };
  int AreteExpliPrem_t = 0;    // explicit edge loads at t
  int AreteExpliPrem_tdt = 0;  // explicit edge loads at t+dt
  int AreteImpliPrem = 0;      // implicit edge loads
  int SurfExpliPrem_t = 0;     // explicit surface loads at t
  int SurfExpliPrem_tdt = 0;   // explicit surface loads at t+dt
  int SurfImpliPrem = 0;       // implicit surface loads
  int VolExpliPrem_t = 0;      // explicit volume loads at t
  int VolExpliPrem_tdt = 0;    // explicit volume loads at t+dt
  int VolReserve = 0;          // spare
  int MassePrem = 0;           // mass matrix
  int PointPrem = 0;           // Point_physique
  int nb_instances = 0;        // attached elements of the kind, plus 1 for the prototype

  constexpr UneFois() {}
  UneFois(const UneFois&) = delete;
  UneFois& operator=(const UneFois&) = delete;
  // Deletes the shared data still held at program end.
  ~UneFois();
};

// What tells a family from the others.
struct Famille
{
  const char* classe;    // "TriaMemb", "QuadraMemb", "TriaAxiMemb", "QuadAxiMemb"
  const char* element;   // "triangulaire" or "quadrangulaire", in messages
  int nb_aretes;         // 3 or 4
  bool triangle;         // triangle family (rule multipliers)
  bool axi;              // axisymmetric family (no thickness, 3D tensors, dimension 3 only)
};

// What tells a kind from the others besides its family.
struct ConstantesGenre
{
  const char* nom;             // class name, as printed: "TriaMembL1", "QuadQCom_cm4pti", ...
  Enum_geom geom;              // TRIANGLE, QUADRANGLE (or their axisymmetric forms)
  Enum_interpol interpol;      // LINEAIRE, QUADRATIQUE, QUADRACOMPL, CUBIQUE
  const char* variante;        // variant string: "" or "_cm<n>pti"
  NombresConstruire nombres;   // counts of the kind
  int regle_princ;             // rule multipliers of the main, error, surface and mass
  int regle_erreur;            // triangles (0 except for the "hors arretes" kinds)
  int regle_surf;
  int regle_masse;
  bool epaisseur_non_donnee;   // without a thickness, one record of Element::epaisseur_defaut per point
  int etoiles;                 // asterisks of the banner's lines
  const char* titre;           // banner: words after the class name
  const char* titre_fin;       // banner: words after the point count
  const char* texte_dimension; // tail of the warning in a space of the wrong dimension
  int dimension;               // 0: any space of dimension 2 or 3; 3: only dimension 3
};

// The constants of kind k integrated at its hourglass rule (the main rule takes the
// hourglass rule's points; no hourglass rule of its own), named nom, of variant variante:
// the kind of the internal element of k's hourglass control.
constexpr ConstantesGenre Integre_a_la_regle_hourglass(const ConstantesGenre& k, const char* nom,
                                                       const char* variante)
{
  ConstantesGenre c = k;
  c.nom = nom;
  c.variante = variante;
  c.nombres.nbi = k.nombres.nbi_hourg;
  c.nombres.nbi_hourg = 0;
  return c;
}

// Shared data of a kind. NbDdl = nbne x (dim, or 2 in the axisymmetric families); nbComp
// = the stress components of ddl_contraintes. Everything here is owned by the record; the
// per-node, edge and surface tables each point all their entries at one vector and one
// matrix, so that a load computation overwrites what the previous one left there.
class DonnCom
{
 public:
  // The record of a kind of counts n: the reference elements (princ: main rule, erreur,
  // masse, surf: their rules; hourg: hourglass rule or null, taken over), the metric, the
  // position layout, nbComp stress components per node, work tensors of dimension dimTens,
  // nbAretes edges, per-node buffers of size dimNoeud.
  DonnCom(const NombresConstruire& n, std::unique_ptr<ElemGeomC0> princ, std::unique_ptr<ElemGeomC0> erreur,
          std::unique_ptr<ElemGeomC0> masse, std::unique_ptr<ElemGeomC0> surf, ElemGeomC0* hourg,
          std::unique_ptr<Met_abstraite> met, const DdlElement& positions, int nbComp, int dimTens, int nbAretes,
          int dimNoeud);
  DonnCom(const DonnCom&) = delete;
  DonnCom& operator=(const DonnCom&) = delete;
  virtual ~DonnCom();

  std::unique_ptr<ElemGeomC0> geom_princ;        // main rule (nbi points, nbne nodes)
  DdlElement ddl_positions;                      // X1..Xdim (axisymmetric: X1, X2) per node
  std::unique_ptr<Met_abstraite> metrique;       // Met_abstraite or MetAxisymetrique3D of the kind
  Tableau<TenseurBB*> var_epsBB;                 // strain variation per dof (owned)
  Tableau<TenseurHH*> var_sigHH;                 // stress variation per dof (owned)
  Tableau<Tableau2<TenseurBB*> > var2_epsBB;     // per point, NbDdl x NbDdl second variations (owned)
  std::unique_ptr<ElemGeomC0> geom_surf;         // surface-load rule (nbi_surf points)
  GeomSeg geom_arete;                            // edge rule (nbi_arete Gauss points, nbne_arete nodes)
  DdlElement ddl_contraintes;                    // stress dof per node (nbComp of them)
  DdlElement ddl_sig11;                          // SIG11 alone per node
  Tableau<Vecteur*> resid_contraintes;           // nbComp second members of the smoothing (owned)
  Mat_pleine raid_contraintes;                   // smoothing matrix, nbne x nbne
  std::unique_ptr<ElemGeomC0> geom_erreur;       // error rule (nbi_err points)
  Vecteur residu_com;                            // element residual (NbDdl)
  Mat_pleine raideur_com;                        // element stiffness (NbDdl^2)
  Tableau<Vecteur*> resids_noeuds;               // nbne entries, one vector of size dim (owned once)
  Tableau<Mat_pleine*> raids_noeuds;             // nbne entries, one dim x dim matrix (owned once)
  Tableau<Vecteur*> resids_aretes;               // one entry per edge, one vector nbne_arete x dim (owned once)
  Tableau<Mat_pleine*> raids_aretes;             // one entry per edge, one square matrix (owned once)
  Tableau<Vecteur*> resids_surf;                 // one entry, a vector of NbDdl (owned)
  Tableau<Mat_pleine*> raids_surf;               // one entry, an NbDdl x NbDdl matrix (owned)
  Mat_pleine masse_com;                          // 1 x NbDdl; NbDdl^2 once a consistent mass is asked
  std::unique_ptr<ElemGeomC0> geom_masse;        // mass rule (nbi_masse points)
  ElemGeomC0* geom_hourg = nullptr;              // hourglass rule (nbi_hourg points) or null (owned)
  // True once one implicit loop of the kind ran to its end with the second strain
  // variations computed (they depend only on the shape functions): later loops reuse them.
  bool var2_epsBB_complet = false;
  // Plane-stress tangent: sums over the points of the variations of the Jacobian and of the
  // stress trace, then the thickness's variation, one entry per ddl (sized on first use).
  Vecteur somme_d_jacobien;
  Vecteur somme_d_trace_sig;
  Vecteur somme_d_epaisseur;  // sum of h0 d(h/h0) of the points whose law gives its ratio
  Vecteur trace_sig_pti;      // work of that sum
  Vecteur d_epaisseur;
};

}  // namespace memb2d

#endif
