// Transverse stabilisation of a 3D surface element in an axisymmetric problem (in a
// process of its own: the axisymmetry flag stays up for the rest of the process). The
// element keeps its three components per node: the force and stiffness land on the same
// rows as in a 3D problem.

#include <memory>

#include <gtest/gtest.h>

#include "ElemMecaEssai.h"
#include "KvTestSupport.h"
#include "MetOutilsTest.h"
#include "StabilisationEssai.h"
#include "elements/ElemMeca_StabMembBiel.h"
#include "enums/Enum_GrandeurGlobale.h"
#include "frame/ParaGlob.h"
#include "geometry/BaseB.h"
#include "nodes/Noeud.h"
#include "quantities/Grandeur_geometrie.h"
#include "quantities/Grandeur_scalaire.h"

namespace {

using elemtest::HexaEssai;
using Stab = ElemMeca::StabMembBiel;

using elemtest::Cube;
using stabtest::Compteurs;
using stabtest::ElemStab;
using stabtest::Quantite;

TEST(StabilisationAxi, UnElement3DGardeSesTroisComposantes)
{
  ParaGlob para(3);
  ParaGlob::Change_en_AxiSymetrie();
  GeomHexalin ref(8);
  mettest::Noeuds noeuds(mettest::Positions(ref, Cube), mettest::Positions(ref, Cube), mettest::Positions(ref, Cube));
  Compteurs(1, 1);
  for (auto& n : noeuds.n)
  {
    Quantite(*n, NN_SURF_t, Coordonnee(0., 0., 1.));
    Quantite(*n, FORCE_GENE_EXT_t, Coordonnee(0., 0., 0.));
  }
  // a flat element in the plane (X1, X2)
  BaseB g(3, 2, 0.);
  g.CoordoB(1)(1) = 1.;
  g.CoordoB(2)(2) = 1.;
  Tableau<BaseB> dg(24, BaseB(3, 2, 0.));
  double J = 0.25;
  Vecteur dJ(24);
  Met_abstraite::Impli ex;
  ex.giB_tdt = &g;
  ex.d_giB_tdt = &dg;
  ex.jacobien_tdt = &J;
  ex.d_jacobien_tdt = &dJ;

  ElemStab e(noeuds.tab, QUADRANGLE);
  Stab* s = new Stab(0.5);
  s->Type_stabMembrane() = STABMEMBRANE_BIEL_PREMIER_ITER_NORMALE_AU_NOEUD;
  s->Change_nb_pti(8);
  e.Pose(s);
  noeuds.Bouge_tdt(2, 3, 0.1);
  e.R().Zero();
  e.K().Initialise(0.);
  e.K()(1, 1) = -8.;
  e.Volume(2.);
  e.Decide();
  ASSERT_TRUE(s->Aa_calculer());
  ASSERT_EQ(e.R().Taille(), 24);
  // alpha = (largest |K| = 8) / (volume 2) x gamma 0.5 = 2; node 2 moved by 0.1 along z:
  // its z row (6) gets -0.2, alpha n n on the z diagonal of each node
  e.Implicite(0, ex, 8, 2.);
  EXPECT_NEAR(e.R()(6), -0.2, 1e-14);
  for (int i = 1; i <= 24; ++i)
  {
    if (i != 6)
    {
      EXPECT_NEAR(e.R()(i), 0., 1e-14) << i;
    }
  }
  EXPECT_DOUBLE_EQ(e.K()(6, 6), 2.);
  EXPECT_DOUBLE_EQ(e.K()(3, 3), 2.);
  EXPECT_DOUBLE_EQ(e.K()(24, 24), 2.);
  EXPECT_DOUBLE_EQ(e.K()(4, 4), 0.);
}

}  // namespace
