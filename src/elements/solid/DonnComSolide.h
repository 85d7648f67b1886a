#ifndef DONNCOMSOLIDE_H
#define DONNCOMSOLIDE_H

// The part of a volume-element kind's shared data that is the same in the hexahedron,
// tetrahedron and pentahedron families: reference elements of the main, error, mass and
// hourglass rules, degree-of-freedom layouts, metric, strain and stress variation tensors,
// result and load storage. Each family's record (DonnComHexa, DonnComTetra, DonnComPenta)
// derives from it and adds its face and edge reference elements and shares out its face
// and edge load storage. Everything here is owned by the record.

#include <memory>

#include "Resolin/Mat_pleine.h"
#include "containers/Tableau.h"
#include "containers/Tableau2.h"
#include "geometry/Vecteur.h"
#include "kinematics/Met_abstraite.h"
#include "mesh/DdlElement.h"
#include "reference_elements/ElemGeomC0.h"

class TenseurBB;
class TenseurHH;

namespace solide {

class DonnComSolide
{
 public:
  DonnComSolide(const DonnComSolide&) = delete;
  DonnComSolide& operator=(const DonnComSolide&) = delete;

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
  Tableau<Vecteur*> resErr;                   // six right-hand sides of the nodal smoothing (owned)
  Mat_pleine raidErr;                         // matrix of the nodal smoothing
  std::unique_ptr<ElemGeomC0> elemGeomEr;     // reference element of the error rule
  Vecteur residu_interne;                     // element residual
  Mat_pleine raideur_interne;                 // element stiffness
  // Load storage: the entries of one table point to shared vectors and matrices (each
  // distinct one owned once). Nodes: one vector and matrix for all; edges and faces: as
  // the family shares them out (Partage).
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

 protected:
  // Builds the common part for nbne nodes in dimension dim; takes ownership of the four
  // reference elements (hourglass may be null). The metric is built with the fifteen
  // base quantities, followed when avec_implicite by the nine of the implicit computation.
  // The edge and face load tables are sized to the main element's edges and faces, all
  // entries null until the family shares them out.
  DonnComSolide(ElemGeomC0* main, ElemGeomC0* erreur, ElemGeomC0* masse, ElemGeomC0* hourglass, int nbne,
                int dim, bool avec_implicite);
  ~DonnComSolide();
  // The entries i of res and raid with choix(i) true (all when choix is null) point to one
  // new vector of size taille and one square matrix of that size (nothing is created when
  // none is chosen).
  static void Partage(bool (*choix)(int), int taille, Tableau<Vecteur*>& res, Tableau<Mat_pleine*>& raid);
};

}  // namespace solide

#endif
