// Hourglass control adds no allocation to the element loops once warm: a one-point
// hexahedron with each kind of control, evaluated implicitly and explicitly, committed
// and rolled back. Counted by the global operator new that this folder's test program
// replaces (CompteurAllocations.cc), each test in a process of its own.

#include <gtest/gtest.h>

#include "HexaEssai.h"
#include "KvTestSupport.h"
#include "blocks/Bloc.h"

#include "NombreAllocations.h"

using kvtest::nb_allocations;

TEST(AllocationsHourglass, ControleSansAllocationUneFoisChaud)
{
  for (const char* genre : {"STABHOURGLASS_PAR_COMPORTEMENT", "STABHOURGLASS_PAR_COMPORTEMENT_REDUIT"}) {
    SCOPED_TRACE(genre);
    hexatest::Element1 e(hexatest::Genres()[1], hexatest::Distordu);
    ASSERT_TRUE(e.el);
    BlocGen b(1, 1);
    b.Change_nom(1, genre);
    b.Change_val(1, 0.05);
    e.el->Complet_Hourglass(&e.loi, b);
    hexatest::M3 F = hexatest::Identite();
    F[0][0] = 1.02;
    F[1][0] = 0.05;
    e.Deforme(F);
    auto passe = [&] {
      e.el->Calcul_implicit(e.pa);
      e.el->CalculResidu_tdt(e.pa);
      e.el->CalculResidu_t(e.pa);
      e.el->TdtversT();
      e.el->Calcul_implicit(e.pa);
      e.el->TversTdt();
    };
    for (int i = 0; i < 2; i++) passe();  // warm-up
    const long avant = nb_allocations;
    for (int i = 0; i < 3; i++) passe();
    EXPECT_EQ(nb_allocations - avant, 0);
    EXPECT_GT(e.el->Energie_Hourglass(), 0.);
  }
}
