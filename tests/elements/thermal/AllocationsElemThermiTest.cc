// The conduction loop of the thermal element base allocates nothing once warm, nor does
// its capacity matrix.

#include <gtest/gtest.h>

#include <memory>

#include "ElemThermiEssai.h"
#include "NombreAllocations.h"
#include "enums/Enum_calcul_masse.h"

using kvtest::AllocationsAChaud;
using thermitest::BarreThermiEssai;
using thermitest::DeuxNoeuds;
using thermitest::LoiConductionEssai;

// Builds one two-node bar per value of nbi on shared nodes and one shared law, then requires a
// zero allocation count for the implicit computation and for each of three kinds of mass matrix.
TEST(AllocationsElemThermi, BoucleImpliciteEtCapacite)
{
  // Created only when no global ParaGlob exists yet; this pointer then owns it until the test
  // ends.
  auto para = ParaGlob::param == nullptr ? std::make_unique<ParaGlob>(3) : nullptr;
  ParaAlgoControle pa;
  pa.Modif_temps(1., 0.1);
  DeuxNoeuds n(Coordonnee(0., 0., 0.), Coordonnee(1.2, -0.5, 0.9));
  n.Temperatures(10., 20., 9., 18.);
  LoiConductionEssai loi;
  loi.beta = 0.01;
  for (int nbi : {1, 3})
  {
    // Names the nbi value in any failure below.
    SCOPED_TRACE(nbi);
    BarreThermiEssai el(n.tab, &loi, nbi);
    EXPECT_EQ(AllocationsAChaud([&] { el.Calcul_implicit(pa); }), 0);
    EXPECT_EQ(AllocationsAChaud([&] { el.CalculMatriceMasse(MASSE_CONSISTANTE); }), 0);
    EXPECT_EQ(AllocationsAChaud([&] { el.CalculMatriceMasse(MASSE_DIAG_COEF_EGAUX); }), 0);
    EXPECT_EQ(AllocationsAChaud([&] { el.CalculMatriceMasse(MASSE_DIAG_COEF_VAR); }), 0);
  }
}
