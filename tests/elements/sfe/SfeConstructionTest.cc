// Construction of the SFE kinds: counts table, prototypes, shared data, the patch's
// degree-of-freedom layout and computation order, thickness segments, copies.

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>

#include "SfeElemEssai.h"
#include "points/LesPtIntegMecaInterne.h"

using namespace sfeessai;

namespace {

// Builds shell elements on small node patches and compares what their constructors set up with
// expected values written by hand. Each row of the table pairs a creation function with the counts
// and flags of one element class, and one test walks the whole table while the others probe single
// classes. A node holder supplies the patch and owns its nodes, the elements receiving plain
// pointers to them. Tests that build elements call Prototypes() first. The checks separate data
// shared by elements of one class, compared by address, from what each element holds itself, such
// as its thickness record and edge condition tables.
struct LigneGenre
{
  const char* nom;
  std::function<Element*(const Tableau<Noeud*>&)> cree;  // a complete element on the patch
  // Rows are filled by position, so this order must match the columns of genres and the arrays lu
  // and attendu in the counts test. In each row nbneAs is nbne + 3: 6 for the 3-node facets, 9 for
  // the 6-node ones. Stiffness points number nbis * nbie, so TriaSfe3_3D has 3 * 5 = 15.
  int nbne, nbneAs, nbneA, nbis, nbie, nbisEr, nbieEr, nbisS, nbiA, nbisMas, nbieMas;
  bool lobatto;       // thickness rule of the stiffness set
  // When true, EPAIS is a degree of freedom of the facet's own nodes and the element has no
  // thickness record; the test then also expects 3D tensors instead of 2D.
  bool nodale;        // nodal thickness
  Enum_interpol interpol;
  const char* variante;
};

// Turns a class into a uniform creation function, so that constructors with different signatures
// fit one table column. The caller owns the returned element.
template <class C>
std::function<Element*(const Tableau<Noeud*>&)> Cree()
{
  return [](const Tableau<Noeud*>& tab) -> Element* {
    // TriaSfe3_3D takes no thickness argument. The choice must be made at compile time, because
    // with a plain if both constructor calls would have to compile for each class.
    if constexpr (std::is_same_v<C, TriaSfe3_3D>)
      return new C(1, 7, tab);
    else
      return new C(0.1, 1, 7, tab);
  };
}

const LigneGenre genres[] = {
    {"TriaSfe1", Cree<TriaSfe1>(), 3, 6, 2, 1, 2, 3, 2, 3, 1, 3, 2, false, false, SFE1, ""},
    {"TriaSfe1_cm5pti", Cree<TriaSfe1_cm5pti>(), 3, 6, 2, 1, 5, 3, 5, 3, 1, 3, 5, true, false, SFE1, "_cm5pti"},
    {"TriaSfe2", Cree<TriaSfe2>(), 3, 6, 2, 1, 2, 3, 2, 3, 1, 3, 2, false, false, SFE2, ""},
    {"TriaSfe3", Cree<TriaSfe3>(), 3, 6, 2, 1, 2, 3, 2, 3, 1, 3, 2, false, false, SFE3, ""},
    {"TriaSfe3_3D", Cree<TriaSfe3_3D>(), 3, 6, 2, 3, 5, 3, 2, 3, 1, 3, 2, true, true, SFE3_3D, ""},
    {"TriaSfe3C", Cree<TriaSfe3C>(), 3, 6, 2, 1, 2, 3, 2, 3, 1, 3, 2, false, false, SFE3C, ""},
    {"TriaSfe3_cm3pti", Cree<TriaSfe3_cm3pti>(), 3, 6, 2, 1, 3, 3, 2, 3, 1, 3, 4, true, false, SFE3, "_cm3pti"},
    {"TriaSfe3_cm4pti", Cree<TriaSfe3_cm4pti>(), 3, 6, 2, 1, 4, 3, 2, 3, 1, 3, 4, false, false, SFE3, "_cm4pti"},
    {"TriaSfe3_cm5pti", Cree<TriaSfe3_cm5pti>(), 3, 6, 2, 1, 5, 3, 2, 3, 1, 3, 4, true, false, SFE3, "_cm5pti"},
    {"TriaSfe3_cm6pti", Cree<TriaSfe3_cm6pti>(), 3, 6, 2, 1, 6, 3, 2, 3, 1, 3, 4, false, false, SFE3, "_cm6pti"},
    {"TriaSfe3_cm7pti", Cree<TriaSfe3_cm7pti>(), 3, 6, 2, 1, 7, 3, 2, 3, 1, 3, 4, true, false, SFE3, "_cm7pti"},
    {"TriaSfe3_cm12pti", Cree<TriaSfe3_cm12pti>(), 3, 6, 2, 1, 12, 3, 2, 3, 1, 3, 4, false, false, SFE3, "_cm12pti"},
    {"TriaSfe3_cm13pti", Cree<TriaSfe3_cm13pti>(), 3, 6, 2, 1, 13, 3, 2, 3, 1, 3, 4, true, false, SFE3, "_cm13pti"},
    {"TriaQSfe1", Cree<TriaQSfe1>(), 6, 9, 3, 3, 2, 6, 2, 3, 2, 6, 2, false, false, QSFE1, ""},
    {"TriaQSfe3", Cree<TriaQSfe3>(), 6, 9, 3, 3, 2, 6, 2, 3, 2, 6, 2, false, false, QSFE3, ""},
};

// Owns the nodes of one patch and exposes them as the pointer table the constructors take. Holding
// them through unique_ptr keeps their addresses fixed while n grows, so the entries of tab stay
// valid for the lifetime of this object.
struct Noeuds
{
  std::vector<std::unique_ptr<Noeud>> n;
  Tableau<Noeud*> tab;
  explicit Noeuds(int nbne)
  {
    const std::vector<Coordonnee> X = Positions(nbne);
    tab.Change_taille(static_cast<int>(X.size()));
    for (size_t k = 0; k < X.size(); k++) {
      Tableau<Ddl> ddl(3);
      // Relies on X1, X2 and X3 being consecutive enumerators: i = 3 gives X1 + 2, that is X3.
      for (int i = 1; i <= 3; i++) ddl(i) = Ddl(Enum_ddl(X1 + i - 1), X[k](i), LIBRE);
      n.push_back(std::make_unique<Noeud>(static_cast<int>(k) + 1, X[k], X[k], X[k], ddl, 1));
      tab(static_cast<int>(k) + 1) = n.back().get();
    }
  }
};

}  // namespace

TEST(SfeConstruction, CountsLayoutAndSharedDataOfEveryKind)
{
  Prototypes();
  for (const LigneGenre& g : genres) {
    SCOPED_TRACE(g.nom);
    // Declared before the element, hence destroyed after it at the end of each turn.
    Noeuds nd(g.nbne);
    std::unique_ptr<Element> e(g.cree(nd.tab));
    SfeMembT& el = dynamic_cast<SfeMembT&>(*e);
    // Fatal check, since the counts are dereferenced just below.
    ASSERT_TRUE(el.A_donnees_communes());
    const SfeMembT::NombresConstruire& n = *el.Nombres();
    const int lu[] = {n.nbne, n.nbneAs, n.nbneA, n.nbis, n.nbie, n.nbisEr, n.nbieEr, n.nbisS, n.nbiA, n.nbisMas, n.nbieMas};
    const int attendu[] = {g.nbne, g.nbneAs, g.nbneA, g.nbis, g.nbie, g.nbisEr, g.nbieEr, g.nbisS, g.nbiA, g.nbisMas,
                           g.nbieMas};
    for (int k = 0; k < 11; k++) EXPECT_EQ(lu[k], attendu[k]) << "count " << k + 1;
    EXPECT_EQ(el.Id_interpolation(), g.interpol);
    EXPECT_EQ(el.Id_geometrie(), TRIANGLE);
    EXPECT_EQ(el.Infos_annexe(), g.variante);
    EXPECT_EQ(el.Nombre_noeud(), g.nbneAs);
    EXPECT_EQ(el.Pt_integ_meca().NbPti(), g.nbis * g.nbie);
    EXPECT_EQ(el.Pt_integ_meca().DimTens(), g.nodale ? 3 : 2);
    // Both sides are booleans: the record must be absent exactly when the thickness is nodal.
    EXPECT_EQ(el.Donnees_specif().epais == nullptr, g.nodale);
    EXPECT_EQ(el.Tab_noeud_facette().Taille(), g.nbne);
    // patch layout: X1 X2 X3 on every node, EPAIS fourth on the own nodes when nodal
    const DdlElement& t = el.TableauDdl();
    EXPECT_EQ(t.NbNoeud(), g.nbneAs);
    // TriaSfe3_3D gives 3 * 6 + 3 = 21, the other 3-node facets 18, and the 6-node ones 3 * 9 =
    // 27.
    EXPECT_EQ(t.NbDdl(), 3 * g.nbneAs + (g.nodale ? g.nbne : 0));
    for (int j = 1; j <= g.nbneAs; j++) {
      ASSERT_EQ(t.NbDdl(j), (g.nodale && j <= g.nbne) ? 4 : 3);
      for (int k = 1; k <= 3; k++) EXPECT_EQ(t(j, k), Enum_ddl(X1 + k - 1));
      if (t.NbDdl(j) == 4) {
        EXPECT_EQ(t(j, 4), EPAIS);
      }
    }
    // the nodes carry their positions (and EPAIS on the own nodes when nodal)
    for (int j = 1; j <= g.nbneAs; j++) {
      EXPECT_TRUE(nd.tab(j)->Existe_ici(X3));
      EXPECT_EQ(nd.tab(j)->Existe_ici(EPAIS), g.nodale && j <= g.nbne);
    }
    // thickness segment of the stiffness set: Lobatto rules include both faces
    SfeMembT::DonnComSfe& d = el.DoCo();
    EXPECT_EQ(d.segEpais.Nbi(), g.nbie);
    // The exact comparison is intended: a Lobatto rule has its end points at -1 and 1, while Gauss
    // points lie strictly inside.
    EXPECT_EQ(std::fabs(el.KSI(1)) == 1., g.lobatto);
    EXPECT_NEAR(el.KSI(1), -el.KSI(g.nbie), 1e-14);
    EXPECT_EQ(d.facette->Nbi(), g.nbis);
    EXPECT_EQ(d.facetteEr->Nbi(), g.nbisEr);
    EXPECT_EQ(d.facetteS->Nbi(), g.nbisS);
    EXPECT_EQ(d.facetteMas->Nbi(), g.nbisMas);
    EXPECT_EQ(d.segArete.Nbi(), g.nbiA);
    EXPECT_EQ(d.met_sfe.Nbvec_des_bases(), g.nodale ? 3 : 2);
    EXPECT_EQ(d.residu.Taille(), t.NbDdl());
    EXPECT_EQ(d.raideur.Nb_ligne(), t.NbDdl());
    EXPECT_EQ(d.matrice_masse.Nb_ligne(), 1);
    // The surface load residual covers the facet's own nodes without the outer ones: 9 terms for
    // TriaSfe1, 3 * 3 + 3 = 12 for TriaSfe3_3D.
    EXPECT_EQ(d.res_extS(1)->Taille(), 3 * g.nbne + (g.nodale ? g.nbne : 0));
    // An edge residual counts the nbneA nodes of the edge, with four unknowns each when the
    // thickness is nodal: 4 * 2 = 8 for TriaSfe3_3D.
    EXPECT_EQ(d.res_extA(2)->Taille(), (g.nodale ? 4 : 3) * g.nbneA);
    EXPECT_EQ(d.d2_epsBB.Taille(), g.nbis * g.nbie);
    EXPECT_EQ(d.tab_ddl_sig.NbDdl(), 6 * g.nbne);
    EXPECT_TRUE(el.CondLim_partagees());
    // the point weights of the stiffness set sum to the reference area (1/2)
    double somme = 0.;
    for (int i = 1; i <= d.poids_pti.Taille(); i++) somme += d.poids_pti(i);
    EXPECT_NEAR(somme, 0.5, 1e-13);
  }
}

TEST(SfeConstruction, OrderOfTheDegreesOfFreedom)
{
  Prototypes();
  {
    Noeuds nd(3);
    TriaSfe1 el(0.1, 1, 1, nd.tab);
    const Tableau<int>& o = el.DoCo().ordreDdl;
    ASSERT_EQ(o.Taille(), 18);
    // Without nodal thickness the computation order equals the storage order.
    for (int c = 1; c <= 18; c++) EXPECT_EQ(o(c), c);
  }
  {
    Noeuds nd(3);
    TriaSfe3_3D el(1, 1, nd.tab);
    const Tableau<int>& o = el.DoCo().ordreDdl;
    // Storage interleaves EPAIS, so own nodes take 1-4, 5-8 and 9-12 and outer nodes 13-21.
    // Computation puts the positions first and the thicknesses last: o(4) = 5 is X1 of node 2, and
    // o(19) = 4 is EPAIS of node 1.
    const int attendu[] = {1, 2, 3, 5, 6, 7, 9, 10, 11, 13, 14, 15, 16, 17, 18, 19, 20, 21, 4, 8, 12};
    ASSERT_EQ(o.Taille(), 21);
    for (int c = 1; c <= 21; c++) EXPECT_EQ(o(c), attendu[c - 1]) << "c = " << c;
  }
}

TEST(SfeConstruction, ThicknessAbscissaeAndSecondElementSharesTheKind)
{
  Prototypes();
  Noeuds n1(3), n2(3);
  TriaSfe1 a(0.1, 1, 1, n1.tab);
  TriaSfe1 b(0.2, 1, 2, n2.tab);
  // Two-point Gauss abscissae, plus and minus 1/sqrt(3).
  EXPECT_DOUBLE_EQ(a.KSI(1), -0.5773502691896258);
  EXPECT_DOUBLE_EQ(a.KSI(2), 0.5773502691896258);
  // Same address: the common data belongs to the class, while the thicknesses 0.1 and 0.2 stay
  // with their elements.
  EXPECT_EQ(&a.DoCo(), &b.DoCo());
  EXPECT_EQ(a.Donnees_specif().epais->epaisseur_t, 0.1);
  EXPECT_EQ(b.Donnees_specif().epais->epaisseur_tdt, 0.2);
  TriaSfe3_cm3pti c(0.1, 1, 3, Noeuds(3).tab);
  EXPECT_DOUBLE_EQ(c.KSI(1), -1.);
  // An absolute tolerance is used because a relative comparison against zero would reject the
  // slightest rounding.
  EXPECT_NEAR(c.KSI(2), 0., 1e-15);
  EXPECT_DOUBLE_EQ(c.KSI(3), 1.);
}

TEST(SfeConstruction, FactoryElementWithoutNodesAndDefaultThickness)
{
  Prototypes();
  std::unique_ptr<Element> e(Element::Choix_element(1, 5, TRIANGLE, SFE3, MECA_SOLIDE_DEFORMABLE, "_cm6pti"));
  ASSERT_NE(e, nullptr);
  SfeMembT& el = dynamic_cast<SfeMembT&>(*e);
  EXPECT_NE(dynamic_cast<TriaSfe3_cm6pti*>(e.get()), nullptr);
  ASSERT_EQ(el.Nombre_noeud(), 6);
  // The node table already has its full size, but its entries stay null until nodes are attached.
  for (int j = 1; j <= 6; j++) EXPECT_EQ(el.Tab_noeud()(j), nullptr);
  EXPECT_EQ(el.Donnees_specif().epais->epaisseur0, Element::epaisseur_defaut);
  EXPECT_EQ(el.Pt_integ_meca().NbPti(), 6);
  std::unique_ptr<Element> e3(Element::Choix_element(1, 6, TRIANGLE, SFE3_3D, MECA_SOLIDE_DEFORMABLE, ""));
  ASSERT_NE(e3, nullptr);
  EXPECT_EQ(dynamic_cast<SfeMembT&>(*e3).Donnees_specif().epais, nullptr);
  EXPECT_EQ(dynamic_cast<SfeMembT&>(*e3).Pt_integ_meca().NbPti(), 15);
}

TEST(SfeConstruction, WrongNodeTableStops)
{
  Prototypes();
  Noeuds nd(3);
  // One entry short of the six that TriaSfe1 needs; the entries themselves are valid nodes, so the
  // size alone triggers the stop.
  Tableau<Noeud*> cinq(5);
  for (int j = 1; j <= 5; j++) cinq(j) = nd.tab(j);
  KV_EXPECT_STOP(TriaSfe1(0.1, 1, 7, cinq), "\n erreur de dimensionnement du tableau de noeud \n TriaSfe1::TriaSfe1 (double epaiss");
}

TEST(SfeConstruction, CopiesShareTheKindAndOwnTheirEdgeTables)
{
  Prototypes();
  Noeuds nd(3);
  TriaSfe3 a(0.1, 1, 1, nd.tab);
  std::unique_ptr<Element> c(a.Nevez_copie());
  SfeMembT& copie = dynamic_cast<SfeMembT&>(*c);
  EXPECT_EQ(&copie.DoCo(), &a.DoCo());
  EXPECT_TRUE(copie.CondLim_partagees());
  EXPECT_EQ(copie.Donnees_specif().epais->epaisseur0, 0.1);
  // The copy has an equal thickness in a record of its own, unlike the common data.
  EXPECT_NE(copie.Donnees_specif().epais, a.Donnees_specif().epais);

  // Setting a condition on edge 2 ends the sharing of the default tables; copies made from here on
  // must duplicate the element's own tables.
  a.DefCondLim(TANGENTE_CL, Coordonnee3(0., 0., 1.), 2);
  EXPECT_FALSE(a.CondLim_partagees());
  {
    // The inner scope destroys this copy before the source is read again, which would expose
    // tables owned by both.
    std::unique_ptr<Element> c2(a.Nevez_copie());
    SfeMembT& copie2 = dynamic_cast<SfeMembT&>(*c2);
    EXPECT_FALSE(copie2.CondLim_partagees());
    EXPECT_NE(&copie2.TabTypeCL(), &a.TabTypeCL());
    EXPECT_EQ(copie2.TabTypeCL()(2), TANGENTE_CL);
    EXPECT_EQ(copie2.Vplan()(2)(3), 1.);
  }
  // the source keeps its own tables after the copy is gone
  EXPECT_EQ(a.TabTypeCL()(2), TANGENTE_CL);
  EXPECT_EQ(a.Vplan()(2)(3), 1.);
}

TEST(SfeConstruction, DonneeSpecifAssignment)
{
  SfeMembT::Donnee_specif avec(0.3);
  // The cast selects the constructor taking a pointer; null yields a record without thickness.
  SfeMembT::Donnee_specif sans(static_cast<const Epai*>(nullptr));
  EXPECT_EQ(sans.epais, nullptr);
  SfeMembT::Donnee_specif defaut;
  EXPECT_EQ(defaut.epais->epaisseur_tdt, Element::epaisseur_defaut);
  // Remembered to tell a copy into the existing record from a replacement by a new one.
  Epai* ancien = defaut.epais;
  defaut = avec;
  EXPECT_EQ(defaut.epais, ancien);  // values copied into the existing record
  EXPECT_EQ(defaut.epais->epaisseur0, 0.3);
  // Assigning from an object without thickness clears the target's pointer.
  defaut = sans;
  EXPECT_EQ(defaut.epais, nullptr);
  // The opposite case: the target has no record, so assignment must create one before copying the
  // values.
  sans = avec;
  ASSERT_NE(sans.epais, nullptr);
  EXPECT_EQ(sans.epais->epaisseur_t, 0.3);
}

TEST(SfeConstruction, ResultBannerThenThePointsOnceTheKindHasComputed)
{
  Prototypes();
  Patch<TriaSfe1> p(Positions(3), 0.1);
  // The computation comes first because the points are printed once the class has computed.
  p.el->Calcul_implicit(p.pa);
  Tableau<std::string> tab;
  std::ostringstream sort;
  p.el->AfficheVarDual(sort, tab);
  const std::string regle = "\n" + std::string(86, '*');
  const std::string banniere =
      regle + "\n Element TriaSfe1 (triangle SFE1 2 pt d'integration dans l'epaisseur et 1 de surface) " + regle;
  EXPECT_EQ(sort.str().substr(0, banniere.size()), banniere);
  // One surface point times two thickness points: number 2 must appear and number 3 must not.
  EXPECT_NE(sort.str().find("Point d'integration [[[ 2 ]]]"), std::string::npos);
  EXPECT_EQ(sort.str().find("Point d'integration [[[ 3 ]]]"), std::string::npos);
  Noeuds nd3(3);
  TriaSfe3_cm3pti b(0.1, 1, 2, nd3.tab);
  std::ostringstream sort3;
  b.AfficheVarDual(sort3, tab);
  // The rule's length depends on the class: here 94 characters are a newline and 93 stars, against
  // 86 stars for TriaSfe1.
  EXPECT_EQ(sort3.str().substr(0, 94), "\n" + std::string(93, '*'));
}
