// The warm point loop of the thermal bar allocates nothing: its residual and tangent
// computed again, with a constant conductivity and with one given by a curve of
// temperature. Counted by the global operator new that this folder's test program
// replaces (CompteurAllocations.cc).

#include <gtest/gtest.h>

#include <memory>

#include "BielThermiEssai.h"
#include "NombreAllocations.h"

using namespace bielthermitest;

namespace {

TEST(BielThermiAllocations, CalculImpliciteAChaud)
{
  std::unique_ptr<ParaGlob> para;
  if (ParaGlob::param == nullptr) para = std::make_unique<ParaGlob>(3);
  Coordonnee e(3);
  e(1) = 0.6;
  e(3) = 0.8;
  for (double beta : {0., 0.01}) {
    SCOPED_TRACE(beta);
    LoiThermique loi(5., beta);
    Barreau b(1, 1.5, e, 0.2, 1., loi.loi);
    BielletteThermi& el = *b.barres[0];
    Vecteur T(2);
    T(1) = 15.;
    T(2) = 40.;
    b.Temperatures(T, true);
    EXPECT_EQ(kvtest::AllocationsAChaud([&] { el.Calcul_implicit(b.pa); }), 0);
    EXPECT_GT(std::fabs((*el.Calcul_implicit(b.pa).res)(1)), 0.);
  }
}

}  // namespace
