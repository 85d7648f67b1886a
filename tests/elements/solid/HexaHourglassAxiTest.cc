// Hourglass control of a hexahedron in an axisymmetric problem (in a process of its own:
// the axisymmetry flag stays up for the rest of the process). The hexahedron keeps its
// three components per node: its stored spring acts on them as in a 3D problem.

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>

#include "HexaEssai.h"
#include "KvTestSupport.h"
#include "blocks/Bloc.h"
#include "frame/ParaGlob.h"

namespace {

using namespace hexatest;

TEST(HexaHourglassAxi, LeRessortAgitSurLesTroisComposantesDesNoeuds)
{
  Prototypes();
  ParaGlob::Change_en_AxiSymetrie();
  ASSERT_EQ(ParaGlob::Dimension(), 3);
  const double c = 0.1;
  BlocGen bloc(1, 1);
  bloc.Change_nom(1, "STABHOURGLASS_PAR_COMPORTEMENT_REDUIT");
  bloc.Change_val(1, c);
  Element1 h(Genres()[1], Cube, DEFORMATION_STANDART, 3);  // Hexa_cm1pti
  ASSERT_TRUE(h.el);
  h.el->Complet_Hourglass(&h.loi, bloc);
  Element1 sans(Genres()[1], Cube);
  Element1 complet(Genres()[0], Cube);  // Hexa
  const Mat_pleine K0(*complet.el->Calcul_implicit(complet.pa).raid);
  h.el->Calcul_implicit(h.pa);  // the spring is stored at the first evaluation
  // node 3 moved along its third component: residual minus c K0 dX, energy c dX K0 dX / 2
  const double d = 0.01;
  h.Bouge(3, 3, d);
  sans.Bouge(3, 3, d);
  const Vecteur R(*h.el->Calcul_implicit(h.pa).res);
  const double E = h.el->Energie_Hourglass();
  const Vecteur Rs(*sans.el->Calcul_implicit(sans.pa).res);
  ASSERT_EQ(R.Taille(), 24);
  const int l = 3 * 2 + 3;
  for (int i = 1; i <= 24; i++) EXPECT_NEAR(R(i), Rs(i) - c * K0(i, l) * d, 1e-10) << i;
  EXPECT_NEAR(E, 0.5 * c * K0(l, l) * d * d, 1e-14);

  // the restart record carries the 24 X 24 spring, read back by a new element of the kind
  h.el->TdtversT();
  std::ostringstream s1, s2;
  h.el->Ecriture_base_info(s1, 1);
  h.el->Ecriture_base_info(s2, 2);
  EXPECT_NE(s2.str().find("\n hourglass_raideur: Mat_pleine 24 X 24 "), std::string::npos);
  Tableau<Noeud*> maillage(8);
  for (int r = 1; r <= 8; r++) maillage(r) = h.noeuds[r - 1].get();
  std::unique_ptr<Element> neuf(Element::Choix_element(1, 1, HEXAEDRE, LINEAIRE, MECA_SOLIDE_DEFORMABLE, "_cm1pti"));
  HexaMemb& relu = dynamic_cast<HexaMemb&>(*neuf);
  relu.DefLoi(&h.loi);
  relu.Complet_Hourglass(&h.loi, bloc);
  std::istringstream ent1(s1.str()), ent2(s2.str());
  relu.Lecture_base_info(ent1, &maillage, 1);
  relu.Lecture_base_info(ent2, &maillage, 2);
  EXPECT_FALSE(ent2.fail());
  relu.TversTdt();
  std::ostringstream relu2;
  relu.Ecriture_base_info(relu2, 2);
  EXPECT_EQ(relu2.str(), s2.str());
}

}  // namespace
