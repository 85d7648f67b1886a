// The four abstract tensors share their bodies two by two (BB with HH, BH with HB): each
// must still name its own variance in the reports of those bodies.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "KvTestSupport.h"
#include "Resolin/Mat_pleine.h"
#include "geometry/CoordonneeB.h"
#include "geometry/CoordonneeH.h"
#include "tensors/ordre2/Tenseur2BB.h"
#include "tensors/ordre2/Tenseur2BH.h"
#include "tensors/ordre2/Tenseur2HB.h"
#include "tensors/ordre2/Tenseur2HH.h"
#include "tensors/ordre2/Tenseur3BB.h"
#include "tensors/ordre2/Tenseur3BH.h"
#include "tensors/ordre2/Tenseur3HB.h"
#include "tensors/ordre2/Tenseur3HH.h"

namespace abstraits_textes {

// One call that must stop, paired with a text that carries the variance. Deferring the call in a
// function lets the whole table be built before anything stops.
struct Cas {
  std::string texte;            // expected in the report
  std::function<void()> arret;  // stops the run
};

TEST(AbstraitsTextes, EachVarianceNamesItselfInTheSharedReports)
{
  // The values of these tensors play no part in the test: each call is stopped by its dimensions,
  // except Message, which reports directly. The lambdas hold them by reference, so they must
  // outlive the table.
  Tenseur3BB bb3;
  Tenseur2BB bb2;
  Tenseur3HH hh3;
  Tenseur2HH hh2;
  Tenseur3BH bh3;
  Tenseur2BH bh2;
  Tenseur3HB hb3;
  Tenseur2HB hb2;
  // Two components against 3D results make every tensor product below inconsistent.
  const CoordonneeB b2(1., 2.);
  const CoordonneeH h2(1., 2.);
  // The 3 x 3 matrix serves the 2D tensors, again to force a mismatch.
  const Mat_pleine m3(3, 3);
  // Somme, Difference and Multiplie take the result first and the operand second, with the object
  // itself as the left operand. The name reported is that of the object, not of the result: HH
  // times BB fills an HB tensor yet reports TenseurHH. In each of these calls the result has the
  // right dimension and only the operand is 2D.
  const std::vector<Cas> cas = {
      {" \n erreur de calcul sur les tenseurs BB *****  dimension de l'argument = 7\nx", [&] { bb3.Message(7, "x"); }},
      {" \n erreur de calcul sur les tenseurs HH *****  dimension de l'argument = 7\nx", [&] { hh3.Message(7, "x"); }},
      {" \n erreur de calcul sur les tenseurs BH *****  dimension de l'argument = 7\nx", [&] { bh3.Message(7, "x"); }},
      {" \n erreur de calcul sur les tenseurs HB *****  dimension de l'argument = 7\nx", [&] { hb3.Message(7, "x"); }},
      {"TenseurBB::Somme(res, B)", [&] { bb3.Somme(bb3, bb2); }},
      {"TenseurHH::Difference(res, B)", [&] { hh3.Difference(hh3, hh2); }},
      {"TenseurBH::Somme(res, B)", [&] { bh3.Somme(bh3, bh2); }},
      {"TenseurHB::Difference(res, B)", [&] { hb3.Difference(hb3, hb2); }},
      {"TenseurBB::Multiplie(res, B)", [&] { bb3.Multiplie(bb3, hb2); }},
      {"TenseurHH::Multiplie(res, B)", [&] { hh3.Multiplie(hb3, bb2); }},
      {"TenseurBH::Multiplie(res, B)", [&] { bh3.Multiplie(bh3, bh2); }},
      {"TenseurHB::Multiplie(res, B)", [&] { hb3.Multiplie(hh3, hh2); }},
      {"TenseurBB::Prod_tensoriel(res, a, b)", [&] { TenseurBB::Prod_tensoriel(bb3, b2, b2); }},
      {"TenseurHH::Prod_tensoriel(res, a, b)", [&] { TenseurHH::Prod_tensoriel(hh3, h2, h2); }},
      {"TenseurBH::Prod_tensoriel(res, a, b)", [&] { TenseurBH::Prod_tensoriel(bh3, b2, h2); }},
      {"TenseurHB::Prod_tensoriel(res, a, b)", [&] { TenseurHB::Prod_tensoriel(hb3, h2, b2); }},
      {" !\nTenseurBB::Affectation(const Mat_pleine& a)  \n", [&] { bb2.Affectation(m3); }},
      {" !\nTenseurHH::Affectation(const Mat_pleine& a)  \n", [&] { hh2.Affectation(m3); }},
      {" !\nTenseurBH::Affectation(const Mat_pleine& a)  \n", [&] { bh2.Affectation(m3); }},
      {" !\nTenseurHB::Affectation(const Mat_pleine& a)  \n", [&] { hb2.Affectation(m3); }},
      {"dimension 2 !\nTenseurBB::Var_tenseur_dans_nouvelle_base(..  \n",
       [&] { bb2.Var_tenseur_dans_nouvelle_base(m3, bb2, m3); }},
      {"dimension 2 !\nTenseurHH::Var_tenseur_dans_nouvelle_base(..  \n",
       [&] { hh2.Var_tenseur_dans_nouvelle_base(m3, hh2, m3); }},
  };
  // The same tensors serve several rows, so control has to come back here after each stop.
  for (const Cas& c : cas) KV_EXPECT_STOP(c.arret(), c.texte);
}

}  // namespace
