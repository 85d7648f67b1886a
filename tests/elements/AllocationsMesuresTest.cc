// The measures a contact search calls for many elements allocate nothing once the box has
// its dimension: the box at each time, the point test, the node distances and the largest
// coordinate; and the smallest edge the critical step reads at every step. Counted by the
// global operator new that this folder's test program replaces (CompteurAllocations.cc).

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "ElementFactice.h"
#include "control/ParaAlgoControle.h"
#include "enums/Enum_dure.h"
#include "frame/ParaGlob.h"
#include "nodes/Ddl.h"

#include "NombreAllocations.h"

using kvtest::nb_allocations;

namespace {

// The smallest node distance, opened to the test.
class ElementAretesCompte : public ElementFactice
{
 public:
  using ElementFactice::ElementFactice;
  using Element::Longueur_arete_mini;
};

TEST(AllocationsMesures, BoiteEtDistancesSansAllocation)
{
  std::unique_ptr<ParaGlob> para;
  if (ParaGlob::param == nullptr) para = std::make_unique<ParaGlob>(3);
  ParaAlgoControle controle;
  ParaGlob::param->ChangeParaAlgoControleActifs(&controle);
  Tableau<Ddl> ddl(3);
  for (int i = 1; i <= 3; i++)
    ddl(i) = Ddl(static_cast<Enum_ddl>(X1 + i - 1));
  std::vector<std::unique_ptr<Noeud>> noeuds;
  ElementAretesCompte e(1, 1, LINEAIRE, HEXAEDRE, MECA_SOLIDE_DEFORMABLE, "");
  e.Tab_noeud().Change_taille(8);
  for (int k = 0; k < 8; k++)
  {
    const Coordonnee c((k & 1) ? 1. : 0., (k & 2) ? 1. : 0., (k & 4) ? 1. : 0.);
    noeuds.emplace_back(new Noeud(k + 1, c, c, c, ddl, 1));
    e.Tab_noeud()(k + 1) = noeuds.back().get();
  }
  e.Boite_encombre_element(TEMPS_0);
  const Coordonnee M(0.5, 0.5, 0.5);

  const long avant = nb_allocations;
  double somme = 0.;
  int dedans = 0;
  for (Enum_dure temps : {TEMPS_0, TEMPS_t, TEMPS_tdt})
  {
    e.Boite_encombre_element(temps);
    dedans += e.In_boite_emcombrement_elem(M, 0.) ? 1 : 0;
    dedans += e.In_boite_emcombrement_elem(M, -0.1) ? 1 : 0;
    somme += e.Maxi_xi_noeud(2, temps);
    somme += e.Longueur_arete_mini(temps, 0, "", "");
  }
  somme += e.LongueurGeometrique_mini(1) + e.LongueurGeometrique_caracteristique(1);
  EXPECT_EQ(nb_allocations - avant, 0);
  EXPECT_EQ(dedans, 6);
  EXPECT_GT(somme, 6.);
  ParaGlob::param->ChangeParaAlgoControleActifs(nullptr);
}

}  // namespace
