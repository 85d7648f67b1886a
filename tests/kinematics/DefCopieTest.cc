/*
 * Checks that a strain object can be copied, assigned and cloned for other nodes, and covers its
 * default constructors, its printed forms and its handling of quantity lists. The copy tests run a
 * Fixture's driver at one integration point, run the duplicate through the same or another state,
 * and compare tensors, saved metrics and work tensors. Resultats keeps the duplicate's output
 * apart from the fixture's, so both sets stay available for comparison. A driver works on the
 * current point and the attached saved data, so both are set before it runs. Where a mesh is
 * stretched along one axis, the expected strain is a closed form of the stretch.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <sstream>
#include <string>
#include <typeinfo>

#include "DefFixture.h"
#include "KvTestSupport.h"
#include "containers/List_io.h"
#include "quantities/Grandeur_scalaire.h"
#include "quantities/TypeQuelconque.h"
#include "reference_elements/GeomHexalin.h"
#include "reference_elements/GeomTetraL.h"

using namespace deftest;

namespace {

// Result tensors of one driver call, for a strain object other than the fixture's.
struct Resultats
{
  std::unique_ptr<TenseurBB> eps, Deps, delta;
  TabTenseurs<TenseurBB> d_eps;
  Tableau<double> def_equi_t, def_equi;
  // One strain variation is allocated per unknown, so nbddl has to match the element bound to the
  // strain object; the tests take it from the fixture's own d_eps. The four equivalent strains
  // start at zero, as does their value at t.
  explicit Resultats(int nbddl)
    : eps(NevezTenseurBB(3)), Deps(NevezTenseurBB(3)), delta(NevezTenseurBB(3)),
      d_eps(nbddl, NevezTenseurBB, 3), def_equi_t(4, 0.), def_equi(4, 0.)
  {
  }
  // Selects the point, attaches the saved data, then runs the implicit driver, which depends on
  // both. s may be null, which is how the copy test provokes the stop. The returned record is the
  // driver's own reference, not a copy held here.
  const Met_abstraite::Impli& Calcul(Deformation& d, Deformation::SaveDefResul* s, int p, bool premier)
  {
    d.ChangeNumInteg(p);
    d.Mise_a_jour_data_specif(s);
    return d.Cal_implicit(def_equi_t, *eps, d_eps.t, def_equi, *Deps, *delta, premier);
  }
};

// Compares all nine components, off-diagonal pairs included, and prints the indices of the one
// that differs.
void ExpectTenseursEgaux(const TenseurBB& a, const TenseurBB& b, double tol)
{
  for (int i = 1; i <= 3; i++)
    for (int j = 1; j <= 3; j++) EXPECT_NEAR(a(i, j), b(i, j), tol) << i << "," << j;
}

struct CasMesure
{
  const char* nom;
  Enum_type_deformation type;
};

class DefCopie : public ::testing::TestWithParam<CasMesure> {};

TEST_P(DefCopie, CopyComputesTheSourcesStrainAndOwnsItsData)
{
  Fixture f(std::make_unique<GeomHexalin>(8), Identite, Distordu, GetParam().type);
  const int p = 6;
  f.Calcul(p, true);

  Deformation copie(*f.def);
  EXPECT_EQ(copie.NumInteg(), p);
  EXPECT_EQ(copie.Type_de_deformation(), GetParam().type);
  Resultats r(f.d_eps.Taille());
  // the source's saved data is not taken: a driver stops until the copy gets its own
  KV_EXPECT_STOP(r.Calcul(copie, nullptr, p, true), "pas de donnees sauvegardees");
  // The saved data is created by the copy but owned by the test, so it is handed to the driver as
  // a raw pointer and freed at the end of the scope.
  std::unique_ptr<Deformation::SaveDefResul> save(copie.New_et_Initialise());
  r.Calcul(copie, save.get(), p, true);
  ExpectTenseursEgaux(*r.eps, *f.eps, 1e-14);
  ExpectTenseursEgaux(*r.delta, *f.delta, 1e-14);
  // The variations get a tolerance of 1e-13, ten times wider than that of the strains themselves.
  for (int i = 1; i <= f.d_eps.Taille(); i++) ExpectTenseursEgaux(*r.d_eps.t(i), *f.d_eps(i), 1e-13);
  EXPECT_NEAR(r.def_equi(2), f.def_equi(2), 1e-14);
  if (GetParam().type == DEFORMATION_LOGARITHMIQUE)
  {
    // the mixed work tensor is the copy's own
    ASSERT_NE(copie.B_BH_travail(), nullptr);
    EXPECT_NE(copie.B_BH_travail(), f.def->B_BH_travail());
  }

  // the copy working at another point writes only in its own saved data, and leaves the
  // source's point, measure and work tensor alone
  const Deformation::SaveDefResul avant(*f.save);
  std::unique_ptr<TenseurBH> B_source;
  // The work tensor is cloned because comparing the pointer alone would not reveal overwritten
  // contents. It may be null, as for a measure without spectral work, and the later comparison is
  // then skipped.
  if (f.def->B_BH_travail() != nullptr) B_source.reset(NevezTenseurBH(*f.def->B_BH_travail()));
  r.Calcul(copie, save.get(), 2, true);
  copie.Change_type_de_deformation(DEF_CUMUL_CORROTATIONNEL);
  EXPECT_EQ(f.def->NumInteg(), p);
  EXPECT_EQ(f.def->Type_de_deformation(), GetParam().type);
  // Shows that the copy really wrote a different metric: its record now holds point 2 while the
  // source's still holds point 6. Without this, the equalities below could pass even if nothing
  // had been computed.
  EXPECT_NE(save->Meti_tdt().GijBB(1, 2), f.save->Meti_tdt().GijBB(1, 2));
  const int n = avant.Meti_tdt().NbVecteur();
  for (int a = 1; a <= n; a++)
    for (int b = 1; b <= n; b++)
    {
      // Exact equality is meant here, since an untouched record cannot differ even in the last
      // bit.
      EXPECT_EQ(f.save->Meti_tdt().GijBB(a, b), avant.Meti_tdt().GijBB(a, b));
      EXPECT_EQ(f.save->Meti_00().GijBB(a, b), avant.Meti_00().GijBB(a, b));
    }
  if (B_source != nullptr)
  {
    for (int i = 1; i <= 3; i++)
      for (int j = 1; j <= 3; j++) EXPECT_EQ((*f.def->B_BH_travail())(i, j), (*B_source)(i, j));
  }

  // the copy outlives its source: the shared work tables stay alive
  const std::unique_ptr<TenseurBB> eps_source(NevezTenseurBB(*f.eps));
  f.def.reset();
  // The copy was switched to DEF_CUMUL_CORROTATIONNEL above, so the tested measure is put back
  // before the strain can be compared with the source's.
  copie.Change_type_de_deformation(GetParam().type);
  r.Calcul(copie, save.get(), p, true);
  ExpectTenseursEgaux(*r.eps, *eps_source, 1e-14);
}

INSTANTIATE_TEST_SUITE_P(Mesures, DefCopie,
                         ::testing::Values(CasMesure{"almansi", DEFORMATION_STANDART},
                                           CasMesure{"logarithmique", DEFORMATION_LOGARITHMIQUE}),
                         [](const auto& info) { return std::string(info.param.nom); });

// Stretches x1 by 1.25 and leaves x2 and x3 alone, so g11 goes from 1 to 1.25 * 1.25 = 1.5625 and
// the other metric components keep their values.
Coordonnee Allonge(const Coordonnee& p) { return Coordonnee(1.25 * p(1), p(2), p(3)); }

TEST(DefAffectation, TakesTheBindingsMeasurePointAndDataButKeepsThePreviousPoint)
{
  Fixture f(std::make_unique<GeomHexalin>(8), Identite, Allonge, DEFORMATION_LOGARITHMIQUE);
  Fixture g(std::make_unique<GeomTetraL>(4), Identite, Identite, DEFORMATION_STANDART);
  f.Calcul(5, true);
  // Two moves are needed to give the target a history: after them its current point is 3 and its
  // previous one 2.
  g.def->ChangeNumInteg(2);
  g.def->ChangeNumInteg(3);
  Deformation& cible = *g.def;
  cible = *f.def;
  EXPECT_EQ(cible.Type_de_deformation(), DEFORMATION_LOGARITHMIQUE);
  EXPECT_EQ(cible.NumInteg(), 5);
  // The target was bound to a 4-node tetrahedron, so 8 shows that it now uses the hexahedron's
  // shape functions.
  EXPECT_EQ(cible.Phi1_Taille(), 8);
  EXPECT_EQ(cible.Etat_dim_log(), f.def->Etat_dim_log());
  EXPECT_NE(cible.B_BH_travail(), f.def->B_BH_travail());
  // the point held before the assignment is the target's own (2), not the source's (1)
  cible.Retour_pti_precedant();
  EXPECT_EQ(cible.NumInteg(), 2);
  // the attached saved data is the source's: a driver runs without a new attachment and
  // writes there
  f.save->TversTdt();
  ASSERT_NEAR(f.save->Meti_tdt().GijBB(1, 1), 1., 1e-14);
  Resultats r(f.d_eps.Taille());
  cible.ChangeNumInteg(1);
  cible.Cal_implicit(r.def_equi_t, *r.eps, r.d_eps.t, r.def_equi, *r.Deps, *r.delta, true);
  EXPECT_NEAR(f.save->Meti_tdt().GijBB(1, 1), 1.5625, 1e-14);
  // stretch 1.25 along x1: eps11 = s^2 ln s
  EXPECT_NEAR((*r.eps)(1, 1), 1.5625 * std::log(1.25), 1e-14);
  EXPECT_NEAR((*r.eps)(2, 2), 0., 1e-14);
}

TEST(DefAffectation, SizingStateFollowsTheWorkData)
{
  // sized target, unsized source: the target must size again before a spectral computation
  Fixture f(std::make_unique<GeomHexalin>(8), Identite, Allonge, DEFORMATION_LOGARITHMIQUE);
  Fixture g(std::make_unique<GeomHexalin>(8), Identite, Allonge, DEFORMATION_STANDART);
  f.Calcul(1, true);
  ASSERT_EQ(f.def->Etat_dim_log(), 2);
  *f.def = *g.def;
  // The sizing state has to fall with the work tensor: a state left at 2 beside a null tensor
  // would claim storage that is no longer there.
  EXPECT_EQ(f.def->Etat_dim_log(), 0);
  EXPECT_EQ(f.def->B_BH_travail(), nullptr);
  f.def->Change_type_de_deformation(DEFORMATION_LOGARITHMIQUE);
  f.Calcul(4, true);
  // The right strain after the switch back to the logarithmic measure shows that the work data was
  // sized again on demand; the state then returns to 2.
  EXPECT_NEAR((*f.eps)(1, 1), 1.5625 * std::log(1.25), 1e-14);
  EXPECT_EQ(f.def->Etat_dim_log(), 2);

  // unsized target, sized source: the target's work tensor is its own copy
  Fixture h(std::make_unique<GeomHexalin>(8), Identite, Allonge, DEFORMATION_STANDART);
  *h.def = *f.def;
  EXPECT_EQ(h.def->Etat_dim_log(), 2);
  ASSERT_NE(h.def->B_BH_travail(), nullptr);
  EXPECT_NE(h.def->B_BH_travail(), f.def->B_BH_travail());
  // The driver runs on h's own nodes and saved data with the work tensor obtained by the
  // assignment.
  h.Calcul(7, true);
  EXPECT_NEAR((*h.eps)(1, 1), 1.5625 * std::log(1.25), 1e-14);
}

TEST(DefNevez, SameKindBoundToTheGivenNodes)
{
  Fixture f(std::make_unique<GeomHexalin>(8), Identite, Allonge, DEFORMATION_STANDART);
  // the same element stretched by 0.8 along x2 in another node table
  const Tableau<Coordonnee> X0 = Coordonnees(*f.el, Identite);
  const Tableau<Coordonnee> X = Coordonnees(*f.el, [](const Coordonnee& p) {
    return Coordonnee(p(1), 0.8 * p(2), p(3));
  });
  // Coordinates at 0 and t are the same, so the whole deformation lies in the step to t+dt.
  mettest::Noeuds autres(X0, X0, X);
  // The const reference makes the clone go through a call that cannot modify its source.
  const Deformation& source = *f.def;
  std::unique_ptr<Deformation> d(source.Nevez_deformation(autres.tab));
  EXPECT_EQ(typeid(*d), typeid(Deformation));
  std::unique_ptr<Deformation::SaveDefResul> save(d->New_et_Initialise());
  Resultats r(f.d_eps.Taille());
  r.Calcul(*d, save.get(), 3, true);
  // The stretch 0.8 gives g22 = 0.64 and a strain of -0.18. The zero on eps11 shows that the
  // source's x1 stretch did not come along.
  EXPECT_NEAR((*r.eps)(2, 2), 0.5 * (0.64 - 1.), 1e-14);
  EXPECT_NEAR((*r.eps)(1, 1), 0., 1e-14);
  // the source keeps its own nodes
  f.Calcul(3, true);
  // Here the source's own 1.25 along x1 gives 0.28125.
  EXPECT_NEAR((*f.eps)(1, 1), 0.5 * (1.5625 - 1.), 1e-14);
  EXPECT_NEAR((*f.eps)(2, 2), 0., 1e-14);

  Fixture tetra(std::make_unique<GeomTetraL>(1), Identite, Identite);
  // A node table of another size is refused: 4 nodes against the 8 of the source. The delete frees
  // the clone should the call return instead of stopping.
  KV_EXPECT_STOP(delete source.Nevez_deformation(tetra.noeuds.tab),
                 "\n erreur de re-affectation de tableau de noeud dans la deformation !  ancien nombre de noeud: 8"
                 " nouveau nombre: 4");
}

TEST(DefConstruction, DefaultConstructorsStop)
{
  KV_EXPECT_STOP(Deformation d,
                 "\nErreur : le constructeur par defaut ne doit pa etre utilise !\nDeformation::Deformation () \n");
  KV_EXPECT_STOP(Deformation::SaveDefResul s,
                 "\n **** erreur d'utilisation de constructeur \n Deformation::SaveDefResul::SaveDefResul()");
}

TEST(DefConstruction, CopiedSavedDataIsOfTheGeneralKind)
{
  Fixture f(std::make_unique<GeomTetraL>(1), Identite, Allonge);
  EXPECT_EQ(f.save->Type_stocke(), SAVEDEFRESUL_GENERAL);
  const Deformation::SaveDefResul copie(*f.save);
  EXPECT_EQ(copie.Type_stocke(), SAVEDEFRESUL_GENERAL);
}

TEST(DefAffichage, PrintedFormsOfTheStrainObjectAndOfThePointsData)
{
  Fixture f(std::make_unique<GeomTetraL>(1), Identite, Allonge);
  f.def->ChangeNumInteg(1);
  const std::string texte = kvtest::CaptureCout([&] { f.def->Affiche(); });
  // rfind with position 0 tests for a prefix, so the text has to open with this header and not
  // merely contain it.
  EXPECT_EQ(texte.rfind("\n -- deformation: --- \n nb noeud concerne = 4 numInteg= 1", 0), 0u) << texte;
  EXPECT_NE(texte.find("\n -- information concernant les noeuds: \n"), std::string::npos);
  EXPECT_NE(texte.find("\n -- information concernant la metrique actuelle au pti --"), std::string::npos);

  f.Calcul(1, true);
  std::ostringstream sort;
  f.def->AfficheDataSpecif(sort, f.save.get());
  EXPECT_EQ(sort.str().rfind("\n meti_00:  Stmet  ", 0), 0u) << sort.str();
  EXPECT_NE(sort.str().find(" D_BB_tdt= "), std::string::npos);
}

TEST(DefGrandeurs, StrainObjectOffersNoParticularQuantityAndLeavesTheListAlone)
{
  Fixture f(std::make_unique<GeomHexalin>(8), Identite, Allonge, DEFORMATION_STANDART);
  f.Calcul(2, true);
  for (bool absolue : {true, false})
  {
    List_io<TypeQuelconque> vide;
    f.def->ListeGrandeurs_particulieres(absolue, vide);
    EXPECT_TRUE(vide.empty());

    // a list filled by others (the element, the law) keeps its entries and their values
    List_io<TypeQuelconque> liste;
    // The entry carries a recognisable value, 2.5, so that both a removed entry and an overwritten
    // one are noticed.
    liste.push_back(TypeQuelconque(DEF_DUALE_MISES, EPS11, Grandeur_scalaire_double(2.5)));
    f.def->ListeGrandeurs_particulieres(absolue, liste);
    f.def->Grandeur_particuliere(absolue, liste);
    ASSERT_EQ(liste.size(), 1u);
    EXPECT_EQ(liste.front().EnuTypeQuelconque().EnumTQ(), DEF_DUALE_MISES);
    EXPECT_EQ(liste.front().GrandeurNumOrdre(1), 2.5);
  }
}

} // namespace
