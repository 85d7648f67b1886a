// Geometric typed quantities at a point whose metric the caller just computed (the form
// the load routines use at their own points).

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "ElemMecaEssai.h"
#include "KvTestSupport.h"
#include "quantities/Grandeur_geometrie.h"
#include "quantities/Grandeur_scalaire.h"
#include "quantities/Tab_Grandeur_proprietaire.h"

using elemtest::HexaEssai;
using elemtest::LoiElasEssai;

namespace {

using elemtest::F;
using elemtest::Homogene;

// Members are built in declaration order, and the order matters: the node positions need `ref`,
// and the element takes the node table and the address of the law. Destruction runs in reverse, so
// the element goes before the nodes and law it was given.
struct EssaiTensoriels
{
  // Stays null when a global `ParaGlob` is already in place, so a second one is not created.
  std::unique_ptr<ParaGlob> para = ParaGlob::param ? nullptr : std::make_unique<ParaGlob>(3);
  GeomHexalin ref{8};
  // The first two position sets are identical and only the last is deformed, so the whole
  // displacement at tdt is `Homogene(X) - X`.
  mettest::Noeuds noeuds{mettest::Positions(ref, mettest::Identite), mettest::Positions(ref, mettest::Identite),
                         mettest::Positions(ref, Homogene)};
  LoiElasEssai loi;
  HexaEssai el{noeuds.tab, &loi};
};

TEST(ElemMecaTensoriels, ValeursGeometriquesAvecLaMetriqueDonnee)
{
  EssaiTensoriels e;
  Deformation& def = *e.el.Def();
  // The point is chosen before the metric is computed; `Position_0()` further down relies on point
  // 2 still being the current one.
  def.ChangeNumInteg(2);
  const Met_abstraite::Impli& ex = def.Cal_implicit(true, false);
  List_io<TypeQuelconque> li;
  li.push_back(TypeQuelconque(POSITION_GEOMETRIQUE, SIG11, Grandeur_coordonnee(Coordonnee(3))));
  li.push_back(TypeQuelconque(DEPLACEMENT, SIG11, Grandeur_coordonnee(Coordonnee(3))));
  li.push_back(TypeQuelconque(NUM_ELEMENT, SIG11, Grandeur_scalaire_entier(0.)));
  li.push_back(TypeQuelconque(REPERE_LOCAL_B, EPS11, Tab_Grandeur_Coordonnee(Coordonnee(3), 3)));
  // Starts at 4 so that the 0 expected below can only come from a reset.
  li.push_back(TypeQuelconque(CONTRAINTE_MISES, SIG11, Grandeur_scalaire_double(4.)));
  std::string s;
  s = kvtest::CaptureCout([&] { e.el.Valeurs_Tensorielles_interpoler_ou_calculer(true, TEMPS_tdt, li, def, &ex, nullptr, nullptr); });
  // Results are read back in insertion order; a mismatched type would make the reference cast
  // throw.
  auto it = li.begin();
  const Coordonnee x = dynamic_cast<Grandeur_coordonnee&>(*(it++)->Grandeur_pointee()).ConteneurCoordonnee();
  const Coordonnee u = dynamic_cast<Grandeur_coordonnee&>(*(it++)->Grandeur_pointee()).ConteneurCoordonnee();
  const int num = *dynamic_cast<Grandeur_scalaire_entier&>(*(it++)->Grandeur_pointee()).ConteneurEntier();
  // A reference into the list entry, unlike the copies around it, so it is read before the list is
  // passed again.
  const Tab_Grandeur_Coordonnee& gB = dynamic_cast<Tab_Grandeur_Coordonnee&>(*(it++)->Grandeur_pointee());
  const double mises = *dynamic_cast<Grandeur_scalaire_double&>(*(it++)->Grandeur_pointee()).ConteneurDouble();
  const Coordonnee X = def.Position_0();
  const Coordonnee attendu = Homogene(X);
  // Coordinates count from 1 and `F` from 0: for i = 2, a = 3, component 2 of base vector 3 is
  // compared with `F[1][2]`.
  for (int i = 1; i <= 3; ++i) {
    EXPECT_NEAR(x(i), attendu(i), 1e-14);
    EXPECT_NEAR(u(i), attendu(i) - X(i), 1e-14);
    // the covariant base of x = F X on the reference cube is the columns of F
    for (int a = 1; a <= 3; ++a) EXPECT_NEAR(gB.Element(a).ConteneurCoordonnee_const()(i), F[i - 1][a - 1], 1e-14);
  }
  EXPECT_EQ(num, e.el.Num_elt_const());
  // a stress quantity is not handled here: reset, with the warning
  EXPECT_EQ(mises, 0.);
  EXPECT_NE(s.find("\nWarning : attention cas non traite: "), std::string::npos) << s;
  // The same list with all three metric pointers null must end in a stop, which the helper reports
  // as a result to check.
  const kvtest::ResultatArret r = kvtest::ExecuteJusquArret(
      [&] { e.el.Valeurs_Tensorielles_interpoler_ou_calculer(true, TEMPS_tdt, li, def, nullptr, nullptr, nullptr); });
  EXPECT_TRUE(r.arrete);
  EXPECT_NE(r.sortie.find("\n *** cas non prevu : aucune metrique transmise "), std::string::npos) << r.sortie;
}

}  // namespace
