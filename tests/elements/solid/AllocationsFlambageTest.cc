// The buckling stiffnesses of the hexahedra allocate nothing once warm, on the dense kernel
// as on the general loop. Counted by the global operator new that this folder's test
// program replaces (CompteurAllocations.cc).

#include <gtest/gtest.h>

#include <string>

#include "HexaEssai.h"
#include "KvTestSupport.h"

#include "NombreAllocations.h"

using kvtest::AllocationsAChaud;

TEST(AllocationsFlambage, MatricesGeometriqueEtInitialeSansAllocationUneFoisChaud)
{
  const hexatest::M3 F = {{{1.02, 0.03, 0.}, {0.05, 0.99, 0.01}, {0., 0.02, 1.01}}};
  const bool avant = ElemMeca::Noyau_dense();
  for (bool dense : {true, false})
    for (const hexatest::Genre& g : hexatest::Genres_constructibles())
    {
      SCOPED_TRACE(std::string(g.nom) + (dense ? " dense" : " general"));
      ElemMeca::Noyau_dense(dense);
      hexatest::Element1 e(g, hexatest::Distordu);
      ASSERT_TRUE(e.el);
      e.Deforme(F);
      const long n = AllocationsAChaud([&] { e.el->MatricesGeometrique_Et_Initiale(e.pa); });
      EXPECT_EQ(n, 0);
    }
  ElemMeca::Noyau_dense(avant);
}
