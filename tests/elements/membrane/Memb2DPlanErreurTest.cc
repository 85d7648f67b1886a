// The error estimate of the plane elements in a plane workspace (each test in a process
// of its own): point stresses nil against nodal stresses SIG11 = 1, so the element's
// error (the root-mean-square of the difference) is 1 whatever the thickness; the
// right-hand side of the nodal error carries the thickness.

#include <gtest/gtest.h>

#include "Memb2DSuiteEssai.h"
#include "RemonteeUniformeEssai.h"
#include "Resolin/Mat_pleine.h"
#include "elements/membrane/QuadranglesMemb.h"
#include "geometry/Vecteur.h"

namespace {

using namespace memb2dsuite;

struct Resultat
{
  double err, errRel, num, den;
  Vecteur second_membre;
};

Resultat Erreur(double h, int num)
{
  Element2D e = Element2D::Nouveau<QuadQCom>(
      {Coordonnee(0., 0.), Coordonnee(2., 0.), Coordonnee(2., 1.5), Coordonnee(0., 1.5), Coordonnee(1., 0.),
       Coordonnee(2., 0.75), Coordonnee(1., 1.5), Coordonnee(0., 0.75), Coordonnee(1., 0.75)},
      h, num);
  e.el->Plus_ddl_Sigma();
  for (auto& n : e.noeuds) n->Change_val_t(SIG11, 1.);
  Resultat r;
  e.el->ErreurElement(1, r.errRel, r.num, r.den);
  r.err = e.el->Erreur();
  r.second_membre = *(*e.el->ErreurAuNoeud_ResRaid().resErr)(1);
  return r;
}

TEST(ErreurPlan, EpaisseurDansLeSecondMembre)
{
  Espace2D();
  const Resultat a = Erreur(1., 1);
  const Resultat b = Erreur(0.25, 2);
  EXPECT_NEAR(a.err, 1., 1e-12);
  EXPECT_EQ(b.err, a.err);
  ASSERT_EQ(a.second_membre.Taille(), 9);
  double total = 0.;
  for (int i = 1; i <= 9; i++) {
    EXPECT_NEAR(b.second_membre(i), 0.25 * a.second_membre(i), 1e-14) << i;
    total += a.second_membre(i);
  }
  EXPECT_GT(total, 0.);
}

TEST(ErreurPlan, RemonteeDUnEtatUniforme)
{
  Espace2D();
  Remontee_uniforme_plans({1.5, -0.25, 0.5});
}

}  // namespace
