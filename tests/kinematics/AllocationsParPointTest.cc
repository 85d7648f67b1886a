// The metric and strain drivers allocate nothing per integration point once warm, on
// distorted 8-node and 20-node hexahedra, Almansi and logarithmic. Counted by the global
// operator new that this folder's test program replaces (CompteurAllocations.cc).

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "Resolin/Mat_pleine.h"
#include "containers/Tableau.h"
#include "control/ParaAlgoControle.h"
#include "enums/Enum_type_deformation.h"
#include "enums/Enum_variable_metrique.h"
#include "frame/ParaGlob.h"
#include "geometry/Coordonnee.h"
#include "geometry/Vecteur.h"
#include "kinematics/Deformation.h"
#include "kinematics/DeformationSfe1.h"
#include "kinematics/Met_Sfe1.h"
#include "kinematics/Met_abstraite.h"
#include "nodes/Ddl.h"
#include "nodes/DdlElement.h"
#include "nodes/Noeud.h"
#include "reference_elements/ElemGeomC0.h"
#include "reference_elements/GeomHexaQuad.h"
#include "reference_elements/GeomHexalin.h"
#include "reference_elements/GeomSeg.h"
#include "reference_elements/GeomTriangle.h"
#include "tensors/ordre2/NevezTenseur.h"
#include "tensors/ordre2/TenseurBB.h"

#include "DefFixture.h"
#include "MetOutilsTest.h"
#include "NombreAllocations.h"

using kvtest::nb_allocations;

namespace {

// Stretch, shear and a little rotation from the distorted initial shape, s = 0.5 at t and
// 1 at t+dt, so that the three states differ.
Coordonnee MouvementHexa(const Coordonnee& p, double s)
{
  // The argument is the point before distortion. With s = 0 the added terms vanish and the
  // distorted point comes back unchanged, so positions at 0, t and t+dt made from one p belong to
  // one continuous motion.
  const Coordonnee X = deftest::Distordu(p);
  return Coordonnee(X(1) + s * (0.25 * X(1) + 0.1 * X(2) - 0.05 * X(3) * X(3)),
                    X(2) + s * (-0.08 * X(1) + 0.12 * X(2) + 0.04 * X(1) * X(3)),
                    X(3) + s * (0.06 * X(1) - 0.1 * X(3) + 0.03 * X(2)));
}

// Selects which of the three strain drivers a pass runs. The shell test prints it in its failure
// message as a plain number: 0 is the implicit driver, 1 explicit at t+dt, 2 explicit at t.
enum PiloteMetrique { EN_IMPLICITE, EN_EXPLICITE_TDT, EN_EXPLICITE_T };

// An element with its nodes at 0, t and t+dt, its metric, its strain object, one saved
// record per point and the result tensors of one point.
struct ElementHexaChaud
{
  // Filled only when no ParaGlob exists yet, so an instance made elsewhere is reused. It is
  // declared first because members are built in declaration order and destroyed in reverse: the
  // other members are built after it and go before it.
  std::unique_ptr<ParaGlob> para;
  ParaAlgoControle pa;
  std::unique_ptr<ElemGeomC0> el;
  // Owns the nodes, while tab holds plain pointers to them. Each node has its own heap block, so
  // growth of the vector during construction moves the owners and not the nodes, and the addresses
  // already stored in tab stay valid.
  std::vector<std::unique_ptr<Noeud>> noeuds;
  Tableau<Noeud*> tab;
  std::unique_ptr<Met_abstraite> met;
  std::unique_ptr<Deformation> def;
  std::vector<std::unique_ptr<Deformation::SaveDefResul>> save;
  std::unique_ptr<TenseurBB> eps, Deps, delta;
  // Owning raw pointers, one tensor per position dof of the metric. The constructor allocates them
  // and the destructor deletes them, so a change of size in between would have to deal with the
  // tensors already there.
  Tableau<TenseurBB*> d_eps;
  Tableau<double> def_equi_t, def_equi;

  // The number of nodes is read from el and not from the parameter e, which is empty after the
  // move. This works only because el is declared before tab, and so is initialised first.
  ElementHexaChaud(std::unique_ptr<ElemGeomC0> e, Enum_type_deformation type)
    : para(ParaGlob::param == nullptr ? std::make_unique<ParaGlob>(3) : nullptr), el(std::move(e)),
      tab(el->Nbne()), def_equi_t(4, 0.), def_equi(4, 0.)
  {
    pa.Modif_temps(1., 0.1);
    const int nbne = el->Nbne();
    for (int r = 1; r <= nbne; r++)
    {
      const Coordonnee& p = el->PtelemRef()(r);
      const Coordonnee X0 = deftest::Distordu(p);
      Tableau<Ddl> ddl(3);
      for (int i = 1; i <= 3; i++) ddl(i) = Ddl(static_cast<Enum_ddl>(X1 + i - 1), X0(i), LIBRE);
      // Counts on X1, X2 and X3 being consecutive enumerators: i = 1 gives X1, i = 2 gives X2, i =
      // 3 gives X3.
      noeuds.push_back(std::make_unique<Noeud>(r, X0, MouvementHexa(p, 0.5), MouvementHexa(p, 1.), ddl, 1));
      tab(r) = noeuds.back().get();
    }
    met = std::make_unique<Met_abstraite>(3, 3, mettest::Disposition(nbne, 3), mettest::ListeComplete(), nbne);
    def = std::make_unique<Deformation>(*met, tab, el->TaDphi(), el->TaPhi(), type);
    // One record per integration point, because the drivers are run on each point several times
    // and each point must find its own saved state again. Point p uses save[p - 1].
    for (int p = 1; p <= el->Nbi(); p++) save.emplace_back(def->New_et_Initialise());
    eps.reset(NevezTenseurBB(3));
    Deps.reset(NevezTenseurBB(3));
    delta.reset(NevezTenseurBB(3));
    // The size comes from the metric, so met must exist before this line.
    d_eps.Change_taille(met->Nbddl_x());
    for (int i = 1; i <= d_eps.Taille(); i++) d_eps(i) = NevezTenseurBB(3);
  }
  // The tensors of d_eps have no other owner. The other heap objects are held by unique_ptr and go
  // by themselves after this body.
  ~ElementHexaChaud()
  {
    pa.Modif_temps(0., 0.);
    for (int i = 1; i <= d_eps.Taille(); i++) delete d_eps(i);
  }
  // A copy would share the raw pointers of d_eps and delete them twice. Declaring the copy
  // operations also keeps the compiler from generating a move.
  ElementHexaChaud(const ElementHexaChaud&) = delete;
  ElementHexaChaud& operator=(const ElementHexaChaud&) = delete;

  // One computation at every point, as an element's loop over its points does.
  void Passe(PiloteMetrique pilote, bool premier)
  {
    for (int p = 1; p <= el->Nbi(); p++)
    {
      // Both calls come before the driver: the first selects the point, the second hands over the
      // record of that same point. Points count from 1 and the vector from 0, hence p - 1.
      def->ChangeNumInteg(p);
      def->Mise_a_jour_data_specif(save[p - 1].get());
      switch (pilote)
      {
        case EN_IMPLICITE: def->Cal_implicit(def_equi_t, *eps, d_eps, def_equi, *Deps, *delta, premier); break;
        case EN_EXPLICITE_TDT: def->Cal_explicit_tdt(def_equi_t, *eps, d_eps, def_equi, *Deps, *delta, premier); break;
        case EN_EXPLICITE_T: def->Cal_explicit_t(def_equi_t, *eps, d_eps, def_equi, *Deps, *delta, premier); break;
      }
    }
  }
  // Allocations of one pass once warm: the first computation of the element, then one
  // pass of the same kind.
  long AllocationsAChaud(PiloteMetrique pilote, bool premier)
  {
    // The opening implicit pass runs whatever the driver under test, so an explicit driver is
    // never the first computation on a new element. The second pass lets storage particular to
    // this driver or to this value of premier reach its size before the count.
    Passe(EN_IMPLICITE, true);
    Passe(pilote, premier);
    // The counter is never reset, so only the difference between two readings means something.
    // Nothing but the measured pass may stand between them.
    const long avant = nb_allocations;
    Passe(pilote, premier);
    return nb_allocations - avant;
  }
};

struct CasHexa
{
  int nbne;
  Enum_type_deformation type;
};
// The order matters to one test: TheMetricDriversAlone takes entry 3, the 20-node logarithmic
// case.
const CasHexa cas_hexa[] = {{8, DEFORMATION_STANDART}, {8, DEFORMATION_LOGARITHMIQUE},
                       {20, DEFORMATION_STANDART}, {20, DEFORMATION_LOGARITHMIQUE}};

std::unique_ptr<ElementHexaChaud> ConstruitHexa(const CasHexa& c)
{
  std::unique_ptr<ElemGeomC0> el;
  // The constructor argument is the number of integration points, so 27 goes with the 20-node
  // element. A node count other than 8 falls into the quadratic branch, and the check below then
  // fails unless it is 20.
  if (c.nbne == 8) el = std::make_unique<GeomHexalin>(8);
  else el = std::make_unique<GeomHexaQuad>(27);
  EXPECT_EQ(el->Nbne(), c.nbne);
  return std::make_unique<ElementHexaChaud>(std::move(el), c.type);
}

std::string NomHexa(const CasHexa& c) { return std::to_string(c.nbne) + " noeuds, " + Nom_type_deformation(c.type); }

// Gives the zero counts of the other tests their meaning: if the counter missed what the library
// allocates, those tests would pass whatever the drivers did.
TEST(AllocationsParPoint, TheCountSeesTheLibrarysAllocations)
{
  // the replaced operator new is the one the library uses: a record made by the strain
  // object is counted, and so is the eigen work storage of the logarithmic measure, sized by
  // the first computation of a cold element
  for (const CasHexa& c : cas_hexa)
  {
    std::unique_ptr<ElementHexaChaud> e = ConstruitHexa(c);
    long avant = nb_allocations;
    std::unique_ptr<Deformation::SaveDefResul> record(e->def->New_et_Initialise());
    // Read into a constant before the assertion, so that nothing the assertion does can enter the
    // count.
    const long apres_record = nb_allocations;
    EXPECT_GT(apres_record, avant) << NomHexa(c);
    // For the standard measure nothing is claimed about the first computation, so only the record
    // is checked there.
    if (c.type != DEFORMATION_LOGARITHMIQUE) continue;
    avant = nb_allocations;
    // This must be the first pass on e. ConstruitHexa runs no computation, so the work storage is
    // still unsized here; after any earlier pass the count could be zero and the test would fail.
    e->Passe(EN_IMPLICITE, true);
    const long apres_calcul = nb_allocations;
    EXPECT_GT(apres_calcul, avant) << NomHexa(c);
  }
}

TEST(AllocationsParPoint, NoneOnceWarm)
{
  struct Mode
  {
    PiloteMetrique pilote;
    bool premier;
    const char* nom;
  };
  // Each driver is taken with both values of premier, so a branch entered only on a first
  // computation is counted too. With the four elements this makes 24 checks.
  const Mode modes[] = {{EN_IMPLICITE, false, "Cal_implicit"},
                        {EN_IMPLICITE, true, "Cal_implicit premier calcul"},
                        {EN_EXPLICITE_TDT, false, "Cal_explicit_tdt"},
                        {EN_EXPLICITE_TDT, true, "Cal_explicit_tdt premier calcul"},
                        {EN_EXPLICITE_T, false, "Cal_explicit_t"},
                        {EN_EXPLICITE_T, true, "Cal_explicit_t premier calcul"}};
  for (const CasHexa& c : cas_hexa)
  {
    // One element serves all six modes in turn. Each call warms up again for its own mode, so a
    // mode does not depend on the one before it.
    std::unique_ptr<ElementHexaChaud> e = ConstruitHexa(c);
    for (const Mode& m : modes) EXPECT_EQ(e->AllocationsAChaud(m.pilote, m.premier), 0) << NomHexa(c) << ", " << m.nom;
  }
}

TEST(AllocationsParPoint, TheMetricDriversAlone)
{
  std::unique_ptr<ElementHexaChaud> e = ConstruitHexa(cas_hexa[3]);
  ElementHexaChaud& E = *e;
  const int nbne = E.el->Nbne();
  // Calls the metric directly, without the strain object, so an allocation found here belongs to
  // the metric. The three drivers follow each other at every point and share its internal storage,
  // which also shows that switching between them resizes nothing.
  auto passe = [&](bool premier) {
    for (int p = 1; p <= E.el->Nbi(); p++)
    {
      const Mat_pleine& dphi = E.el->TaDphi()(p);
      const Vecteur& phi = E.el->TaPhi()(p);
      E.met->Cal_implicit(E.tab, false, dphi, nbne, phi, premier, true);
      E.met->Cal_explicit_tdt(E.tab, false, dphi, nbne, phi, premier);
      E.met->Cal_explicit_t(E.tab, false, dphi, nbne, phi, premier);
    }
  };
  // The only warm-up. The loop below measures premier = false first, with no pass of that kind
  // before it, so this one pass has to size everything both kinds use.
  passe(true);
  for (bool premier : {false, true})
  {
    const long avant = nb_allocations;
    passe(premier);
    EXPECT_EQ(nb_allocations - avant, 0) << premier;
  }
}

TEST(AllocationsParPoint, TheNodeReadsItsCoordinatesAtTInPlace)
{
  const std::unique_ptr<ParaGlob> para(ParaGlob::param == nullptr ? std::make_unique<ParaGlob>(3) : nullptr);
  Tableau<Ddl> ddl(3);
  for (int i = 1; i <= 3; i++) ddl(i) = Ddl(static_cast<Enum_ddl>(X1 + i - 1), 0., LIBRE);
  Noeud n(1, Coordonnee(1., 2., 3.), Coordonnee(4., 5., 6.), Coordonnee(7., 8., 9.), ddl, 1);
  // A copy by value, taken before the count starts. It keeps the old coordinates when the node
  // changes below, and its own allocation, if it makes one, stays outside the measured part.
  const Coordonnee c1 = n.Coord1();
  const long avant = nb_allocations;
  // A plain array, so that storing the values costs no allocation of its own. It ends as 4, 5, 6,
  // -5: three coordinates read before the change, then the second one read again after it.
  double x[4];
  for (int i = 1; i <= 3; i++) x[i - 1] = n.Coord1(i);
  n.Change_val_t(X2, -5.);  // read through the link to the value at t
  x[3] = n.Coord1(2);
  EXPECT_EQ(nb_allocations, avant);
  // The comparisons wait until the count is closed.
  for (int i = 1; i <= 3; i++) EXPECT_EQ(x[i - 1], c1(i));
  EXPECT_EQ(x[3], -5.);
  EXPECT_EQ(n.Coord1()(2), -5.);
}

// An SFE shell triangle: six patch nodes (a bent patch at 0, t and t+dt), three surface
// points times two thickness points, walked as its element walks them.
struct ElementSfeChaud
{
  std::unique_ptr<ParaGlob> para;
  ParaAlgoControle pa;
  GeomTriangle tri{3, 3};
  GeomSeg seg{2, 2, PTI_GAUSS};
  std::vector<std::unique_ptr<Noeud>> noeuds;
  // Six entries for the six patch nodes; the surface interpolation objects above concern the
  // central triangle only.
  Tableau<Noeud*> tab{6};
  std::unique_ptr<Met_Sfe1> met;
  Tableau<EnuTypeCL> typeCL{3, RIEN_TYPE_CL};
  Tableau<Coordonnee3> vplan{3};
  // Declared after the metric, the nodes, the interpolation objects and the edge conditions it is
  // given, so it is destroyed before them.
  std::unique_ptr<DeformationSfe1> def;
  std::vector<std::unique_ptr<Deformation::SaveDefResul>> save;
  std::unique_ptr<TenseurBB> eps, Deps, delta;
  Tableau<TenseurBB*> d_eps;
  Tableau<double> def_equi_t{4, 0.}, def_equi{4, 0.};

  // Stretches x, shortens y and adds a quadratic deflection computed from the initial x and y, so
  // the curvature changes with s. Node 2 at s = 1: x = 1.1 + 0.11 = 1.21, y = 0.1 - 0.005 = 0.095,
  // z = -0.03 + 0.242 - 0.001 + 0.0055 = 0.2165.
  static Coordonnee Position(int r, double s)
  {
    const double xy[6][3] = {{0., 0., 0.02}, {1.1, 0.1, -0.03}, {0.2, 0.9, 0.01},
                             {1.2, 1.1, 0.15}, {-0.7, 0.6, -0.1}, {0.8, -0.7, 0.12}};
    const double x = xy[r - 1][0], y = xy[r - 1][1], z = xy[r - 1][2];
    return Coordonnee(x + s * 0.1 * x, y - s * 0.05 * y, z + s * (0.2 * x * x - 0.1 * y * y + 0.05 * x * y));
  }
  explicit ElementSfeChaud(Enum_interpol interpol)
    : para(ParaGlob::param == nullptr ? std::make_unique<ParaGlob>(3) : nullptr)
  {
    pa.Modif_temps(1., 0.1);
    for (int r = 1; r <= 6; r++)
    {
      Tableau<Ddl> ddl(3);
      for (int i = 1; i <= 3; i++) ddl(i) = Ddl(static_cast<Enum_ddl>(X1 + i - 1), Position(r, 0.)(i), LIBRE);
      noeuds.push_back(std::make_unique<Noeud>(r, Position(r, 0.), Position(r, 0.5), Position(r, 1.), ddl, 1));
      tab(r) = noeuds.back().get();
    }
    met = std::make_unique<Met_Sfe1>(mettest::Disposition(6, 3), 2, mettest::ListeComplete(), interpol, 3);
    def = std::make_unique<DeformationSfe1>(*met, tab, tri.TaDphi(), tri.TaPhi(), seg.TaDphi(), seg.TaPhi());
    def->RenseigneCondLim(typeCL, vplan);
    def->Change_epaisseur(Epai(0.2, 0.2, 0.2));
    // Three surface points times two thickness points give six records, stored in the order in
    // which Passe meets the points.
    for (int p = 1; p <= tri.Nbi() * seg.Nbi(); p++) save.emplace_back(def->New_et_Initialise());
    // Order 2 here, against 3 for the hexahedra: the shell strain lives in the tangent plane.
    eps.reset(NevezTenseurBB(2));
    Deps.reset(NevezTenseurBB(2));
    delta.reset(NevezTenseurBB(2));
    d_eps.Change_taille(met->Nbddl_x());
    for (int i = 1; i <= d_eps.Taille(); i++) d_eps(i) = NevezTenseurBB(2);
  }
  ~ElementSfeChaud()
  {
    pa.Modif_temps(0., 0.);
    for (int i = 1; i <= d_eps.Taille(); i++) delete d_eps(i);
  }
  ElementSfeChaud(const ElementSfeChaud&) = delete;
  ElementSfeChaud& operator=(const ElementSfeChaud&) = delete;

  void Passe(PiloteMetrique pilote, bool premier)
  {
    int p = 0;
    // DernierPtInteg is the condition to go on, so the loop runs as long as it returns true. The
    // strain object holds the current point itself; p only follows it to pick the record, with no
    // bound check, so save must cover every point visited.
    for (def->PremierPtInteg(); def->DernierPtInteg(); def->NevezPtInteg())
    {
      def->Mise_a_jour_data_specif(save[p++].get());
      switch (pilote)
      {
        case EN_IMPLICITE: def->Cal_implicit(def_equi_t, *eps, d_eps, def_equi, *Deps, *delta, premier); break;
        case EN_EXPLICITE_TDT: def->Cal_explicit_tdt(def_equi_t, *eps, d_eps, def_equi, *Deps, *delta, premier); break;
        case EN_EXPLICITE_T: def->Cal_explicit_t(def_equi_t, *eps, d_eps, def_equi, *Deps, *delta, premier); break;
      }
    }
  }
};

TEST(AllocationsParPoint, NoneOnceWarmForTheShellStrain)
{
  for (Enum_interpol interpol : {SFE1, SFE2, SFE3})
  {
    // A new element for each interpolation, warmed once; each of the six modes then gets its own
    // uncounted pass before the measured one.
    ElementSfeChaud e(interpol);
    e.Passe(EN_IMPLICITE, true);
    for (PiloteMetrique pilote : {EN_IMPLICITE, EN_EXPLICITE_TDT, EN_EXPLICITE_T})
      for (bool premier : {false, true})
      {
        e.Passe(pilote, premier);
        const long avant = nb_allocations;
        e.Passe(pilote, premier);
        EXPECT_EQ(nb_allocations - avant, 0) << Nom_interpol(interpol) << " pilote " << pilote << " premier " << premier;
      }
  }
}

// ---- SFE metric: its drivers on a curved patch, for each curvature variant, with the
// thickness of the element and as nodal dof.
TEST(AllocationsParPoint, TheSfeMetricDrivers)
{
  const std::unique_ptr<ParaGlob> para(ParaGlob::param == nullptr ? std::make_unique<ParaGlob>(3) : nullptr);
  const Coordonnee X[6] = {Coordonnee(0., 0., 0.),     Coordonnee(1., 0.1, 0.05),  Coordonnee(0.2, 0.9, -0.03),
                           Coordonnee(0.95, 0.9, 0.12), Coordonnee(-0.6, 0.45, 0.08), Coordonnee(0.55, -0.7, 0.1)};
  Vecteur phi(3), phiH(2);
  Mat_pleine dphi(2, 3), dphiH(1, 2);
  // Linear triangle at (0.3, 0.3): the functions are 1 - x - y = 0.4, x = 0.3 and y = 0.3, with
  // sum 1. Their derivatives are constant and sum to zero in each row.
  phi(1) = 0.4; phi(2) = 0.3; phi(3) = 0.3;
  dphi(1, 1) = -1.; dphi(1, 2) = 1.; dphi(2, 1) = -1.; dphi(2, 3) = 1.;
  // The same three values are given to the nodes in the nodal case: 0.1 at the start, 0.11 at t,
  // 0.12 at t+dt.
  const Epai epai(0.1, 0.11, 0.12);
  Tableau<EnuTypeCL> cl(3, RIEN_TYPE_CL);
  Tableau<Coordonnee3> vplan(3);
  Tableau<Enum_variable_metrique> liste(25);
  const Enum_variable_metrique q[25] = {iM0, iMt, iMtdt, igiB_0, igiB_t, igiB_tdt, igiH_0, igiH_t, igiH_tdt,
                                        igijBB_0, igijBB_t, igijBB_tdt, igijHH_0, igijHH_t, igijHH_tdt, id_giB_t,
                                        id_giB_tdt, id_giH_t, id_giH_tdt, id_gijBB_t, id_gijBB_tdt, id_gijHH_t,
                                        id_gijHH_tdt, id_jacobien_t, id_jacobien_tdt};
  // The size of liste, that of q and this bound must change together when a quantity is added.
  for (int k = 1; k <= 25; k++) liste(k) = q[k - 1];
  for (Enum_interpol interpol : {SFE1, SFE2, SFE3})
    for (bool nodale : {false, true})
    {
      std::vector<std::unique_ptr<Noeud>> noeuds;
      Tableau<Noeud*> tab(6);
      Tableau<int> m(6, 3);
      // Only the three vertices of the central triangle carry a thickness dof. The nodal case
      // therefore has 3 x 4 + 3 x 3 = 21 dofs, against 18 otherwise.
      for (int r = 1; r <= 3; r++) m(r) = nodale ? 4 : 3;
      DdlElement disp(6, m);
      for (int r = 1; r <= 6; r++)
      {
        Tableau<Ddl> ddl(m(r));
        for (int i = 1; i <= 3; i++)
        {
          disp.Change_Enum(r, i, static_cast<Enum_ddl>(X1 + i - 1));
          ddl(i) = Ddl(static_cast<Enum_ddl>(X1 + i - 1), X[r - 1](i), LIBRE);
        }
        if (m(r) == 4)
        {
          disp.Change_Enum(r, 4, EPAIS);
          ddl(4) = Ddl(EPAIS, 0.1, LIBRE);
        }
        noeuds.push_back(std::make_unique<Noeud>(r, X[r - 1], MouvementHexa(X[r - 1], 0.5), MouvementHexa(X[r - 1], 1.), ddl, 1));
        tab(r) = noeuds.back().get();
        if (m(r) == 4)
        {
          // The node constructor receives positions for t and t+dt but no thickness, so those two
          // values are set afterwards.
          tab(r)->Change_val_t(EPAIS, 0.11);
          tab(r)->Change_val_tdt(EPAIS, 0.12);
        }
      }
      Met_Sfe1 met(disp, nodale ? 3 : 2, liste, interpol, 3);
      // A null pointer goes with thickness held by the nodes; otherwise the element's own
      // thickness is passed.
      const Epai* pe = nodale ? nullptr : &epai;
      auto passe = [&](bool premier) {
        for (double z : {-0.5, 0.5})
        {
          // Linear functions through the thickness: z = -0.5 gives 0.75 and 0.25, z = 0.5 gives
          // 0.25 and 0.75.
          phiH(1) = 0.5 * (1. - z); phiH(2) = 0.5 * (1. + z);
          met.CalSfe1_implicit(tab, false, dphi, 3, phi, premier, dphiH, phiH, pe, cl, vplan);
          // The simple variants always receive false where the full ones receive premier, so they
          // run alike in every pass.
          met.CalSfe1_implicit_simple(tab, false, dphi, 3, phi, false, dphiH, phiH, pe);
          met.CalSfe1_explicit_tdt(tab, false, dphi, 3, phi, premier, dphiH, phiH, pe, cl, vplan);
          met.CalSfe1_explicit_simple_tdt(tab, false, dphi, 3, phi, false, dphiH, phiH, pe);
          met.CalSfe1_explicit_t(tab, false, dphi, 3, phi, premier, dphiH, phiH, pe, cl, vplan);
          met.CalSfe1_explicit_simple_t(tab, false, dphi, 3, phi, false, dphiH, phiH, pe);
          met.Cal_pourMatMass(tab, dphi, 3, phi);
        }
      };
      passe(true);
      for (bool premier : {false, true})
      {
        const long avant = nb_allocations;
        passe(premier);
        EXPECT_EQ(nb_allocations - avant, 0) << Nom_interpol(interpol) << (nodale ? " nodal" : "") << " " << premier;
      }
    }
}

}  // namespace
