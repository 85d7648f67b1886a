#ifndef DONNCOMSOLIDE_H
#define DONNCOMSOLIDE_H

// The records of a volume-element kind, the same in the hexahedron, tetrahedron and
// pentahedron families: the counts of a kind (NombresConstruire, which each family's record
// of counts extends with its faces' and edges'), what else tells a kind from the others
// (TextesGenre, Constantes), its first-time flags and live count (UneFois), and the part of
// its shared data common to the families (DonnComSolide): reference elements of the main,
// error, mass and hourglass rules, degree-of-freedom layouts, metric, strain and stress
// variation tensors, result and load storage. Each family's shared data (DonnComHexa,
// DonnComTetra, DonnComPenta) derives from DonnComSolide and adds its face and edge
// reference elements, which it gives the faces and edges by number (Frontieres).

#include <memory>

#include "Resolin/Mat_pleine.h"
#include "containers/Tableau.h"
#include "containers/Tableau2.h"
#include "enums/Enum_interpol.h"
#include "geometry/Vecteur.h"
#include "kinematics/Met_abstraite.h"
#include "nodes/DdlElement.h"
#include "reference_elements/ElemGeomC0.h"

class TenseurBB;
class TenseurHH;

namespace solide {

// The counts every kind has, all 0 until the kind's own record sets them.
struct NombresConstruire
{
  int nbne = 0;     // nodes of the element
  int nbi = 0;      // points of the main rule (residual, tangent, point states)
  int nbiEr = 0;    // points of the stress-smoothing and error rule
  int nbiMas = 0;   // points of the mass rule
  int nbiHour = 0;  // points of the hourglass rule (0: none)

  constexpr NombresConstruire() = default;
  constexpr NombresConstruire(int ne, int i, int iEr, int iMas, int iHour)
    : nbne(ne), nbi(i), nbiEr(iEr), nbiMas(iMas), nbiHour(iHour)
  {
  }
};

// The counts of a family with one form of face and one form of edge (hexahedra,
// tetrahedra), given in the order nbne nbneS nbneA nbi nbiEr nbiS nbiA nbiMas nbiHour.
struct NombresFaceArete : NombresConstruire
{
  int nbneS = 0;  // nodes of one face
  int nbneA = 0;  // nodes of one edge
  int nbiS = 0;   // points of the face rule
  int nbiA = 0;   // points of the edge rule

  constexpr NombresFaceArete() = default;
  constexpr NombresFaceArete(int ne, int neS, int neA, int i, int iEr, int iS, int iA, int iMas, int iHour)
    : NombresConstruire(ne, i, iEr, iMas, iHour), nbneS(neS), nbneA(neA), nbiS(iS), nbiA(iA)
  {
  }
};

// What tells a kind from the others besides its counts.
struct TextesGenre
{
  const char* nom;               // class name, as printed: "Hexa", "TetraQ_15pti", ...
  Enum_interpol interpol;        // LINEAIRE, QUADRATIQUE or QUADRACOMPL
  const char* variante;          // variant string of the kind ("" or "_cm<n>pti")
  bool avec_hourglass;           // builds a hourglass reference element (nbiHour points)
  bool garde_premiere_instance;  // first object is data-less; copy refused while alone
  const char* texte_dual;        // banner text after the name, before the point count
  const char* texte_dual_fin;    // and after it
  int etoiles;                   // asterisks of the banner's lines
  const char* texte_dimension;   // warning of a default construction outside 3D
  const char* texte_tableau;     // second line of the node-table size error
};

// The constants of a kind whose family counts are N.
template <class N>
struct Constantes : TextesGenre
{
  N nombres;
};

// Flags of one form of face load, one per face number: empty until the kind's shared data
// is built, then sized to the faces, each entry 0 until its first use. A literal type, so
// that UneFois stays constant-initialised.
class DrapeauxFaces
{
 public:
  static constexpr int nb_max = 6;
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
  int v[nb_max] = {0, 0, 0, 0, 0, 0};
};

class DonnComSolide;

// First-time flags and live count of a kind; all zero at program start (constant
// initialisation, so no static-order question). The flags record which metric quantities
// the kind's metrics have been given; they go back to 0 only with the shared data itself.
// The face-load flags are per face number, since faces of different forms have the
// metrics of different boundary classes.
struct UneFois
{
  DonnComSolide* doCoMemb = nullptr;  // the kind's shared data (owned), null until built
  int CalResPrem_t = 0;               // explicit residual at t declared its quantities
  int CalResPrem_tdt = 0;             // explicit residual at t+dt declared its quantities
  int CalimpPrem = 0;                 // implicit computation declared its quantities
  int dualSort = 0;                   // output calls made for the kind
  int CalSMlin_t = 0, CalSMlin_tdt = 0, CalSMRlin = 0;  // edge loads
  DrapeauxFaces CalSMsurf_t, CalSMsurf_tdt, CalSMRsurf;  // face loads, per face number
  int CalSMvol_t = 0, CalSMvol_tdt = 0;                 // volume loads
  int CalDynamique = 0;               // mass matrix declared its quantities
  int CalPt_0_t_tdt = 0;              // physical-point evaluation declared its quantities
  int nbelem_in_Prog = 0;             // live instances holding the shared data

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

class DonnComSolide
{
 public:
  DonnComSolide(const DonnComSolide&) = delete;
  DonnComSolide& operator=(const DonnComSolide&) = delete;
  virtual ~DonnComSolide();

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
  // ---- linear buckling: geometric and initial stiffness of the last element computed
  // (sized at first use)
  Mat_pleine matGeom;
  Mat_pleine matInit;

  // Reference element of face num and of edge num (as the family gave them out).
  const ElemGeomC0& Face(int num) const { return *geomFaces(num); }
  const ElemGeomC0& Arete(int num) const { return *geomAretes(num); }

 protected:
  // Builds the common part for nbne nodes in dimension dim; takes ownership of the four
  // reference elements (hourglass may be null). The metric is built with the fifteen
  // base quantities, followed when avec_implicite by the nine of the implicit computation.
  // The edge and face load tables are sized to the main element's edges and faces, all
  // entries null until the family gives the faces and edges out (Frontieres).
  DonnComSolide(ElemGeomC0* main, ElemGeomC0* erreur, ElemGeomC0* masse, ElemGeomC0* hourglass, int nbne,
                int dim, bool avec_implicite);
  // The faces (face true) or edges num with choix(num) true (all when choix is null)
  // integrate with g (owned by the family's record) and share one load vector of
  // g.Nbne() x dim and one square matrix of that size.
  void Frontieres(bool face, bool (*choix)(int), const ElemGeomC0& g, int dim);

 private:
  // The entries i of res and raid with choix(i) true (all when choix is null) point to one
  // new vector of size taille and one square matrix of that size (nothing is created when
  // none is chosen).
  static void Partage(bool (*choix)(int), int taille, Tableau<Vecteur*>& res, Tableau<Mat_pleine*>& raid);

  Tableau<const ElemGeomC0*> geomFaces;   // per face number
  Tableau<const ElemGeomC0*> geomAretes;  // per edge number
};

}  // namespace solide

#endif
