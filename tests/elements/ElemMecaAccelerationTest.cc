// The acceleration containers a mechanical element asks of its metric when a dynamic
// algorithm adds the acceleration degrees of freedom.

#include <memory>

#include <gtest/gtest.h>

#include "ElemMecaEssai.h"
#include "MetOutilsTest.h"
#include "frame/ParaGlob.h"
#include "kinematics/Met_abstraite.h"

namespace {

// A bare element whose metric (not owned) is given by the test.
class HexaMetriqueDonnee : public elemtest::HexaEssai
{
 public:
  explicit HexaMetriqueDonnee(const Tableau<Noeud*>& tab) : HexaEssai(tab, nullptr) {}
  ~HexaMetriqueDonnee() override { metrique = nullptr; }
  void Donne_metrique(Met_abstraite* m) { metrique = m; }
};

TEST(ElemMecaAcceleration, LaMetriqueRecoitSesConteneursSeulementSiElleNeLesAPas)
{
  std::unique_ptr<ParaGlob> para(ParaGlob::param ? nullptr : new ParaGlob(3));
  Tableau<Noeud*> noeuds(8, nullptr);
  HexaMetriqueDonnee el(noeuds);
  // Without a metric there is nothing to do.
  el.Active_conteneurs_metrique_acceleration();

  Tableau<Enum_variable_metrique> liste(1);
  liste(1) = iM0;
  Met_abstraite met(3, 3, mettest::Disposition(8, 3), liste, 8);
  ASSERT_FALSE(met.Existe_conteneur_acceleration());
  el.Donne_metrique(&met);
  el.Active_conteneurs_metrique_acceleration();
  EXPECT_TRUE(met.Existe_conteneur_acceleration());
  const int n = met.Tab_var().Taille();
  EXPECT_EQ(n, 4);
  // A second request adds nothing.
  el.Active_conteneurs_metrique_acceleration();
  EXPECT_EQ(met.Tab_var().Taille(), n);
}

}  // namespace
