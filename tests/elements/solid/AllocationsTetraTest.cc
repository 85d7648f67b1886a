// The tetrahedra allocate nothing per integration point once warm: the element loops
// (implicit, explicit at t and t+dt, commit and roll-back) allocate nothing at all, with
// hourglass control too; a warm load or mass call allocates as much on the one-point kind
// as on the fifteen-point one, at most one small vector for the calls returning into the
// kind's storage. Counted by the global operator new that this folder's test program
// replaces (CompteurAllocations.cc), each test in a process of its own.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "KvTestSupport.h"
#include "TetraEssai.h"
#include "blocks/Bloc.h"

#include "NombreAllocations.h"

using kvtest::AllocationsAChaud;

namespace {

const tetratest::M3 F_tetra = {{{1.02, 0.03, 0.}, {0.05, 0.99, 0.01}, {0., 0.02, 1.01}}};

}  // namespace

TEST(AllocationsTetra, BouclesSansAllocationUneFoisChaud)
{
  for (const tetratest::Genre& g : tetratest::Genres()) {
    for (bool hourglass : {false, true}) {
      if (hourglass && std::string(g.variante) != "_cm1pti") continue;
      SCOPED_TRACE(std::string(g.nom) + (hourglass ? " with hourglass control" : ""));
      tetratest::Element1 e(g, tetratest::Distordu);
      ASSERT_TRUE(e.el);
      if (hourglass) {
        BlocGen b(1, 1);
        b.Change_nom(1, "STABHOURGLASS_PAR_COMPORTEMENT");
        b.Change_val(1, 0.05);
        e.el->Complet_Hourglass(&e.loi, b);
        ASSERT_EQ(e.el->Type_stabHourglass(), STABHOURGLASS_PAR_COMPORTEMENT);
      }
      e.Deforme(F_tetra);
      const long n = AllocationsAChaud([&] {
        e.el->Calcul_implicit(e.pa);
        e.el->CalculResidu_tdt(e.pa);
        e.el->CalculResidu_t(e.pa);
        e.el->TdtversT();
        e.el->Calcul_implicit(e.pa);
        e.el->TversTdt();
      });
      EXPECT_EQ(n, 0);
    }
  }
}

TEST(AllocationsTetra, ChargesEtMasseIndependantesDuNombreDePoints)
{
  const auto& genres = tetratest::Genres();
  long compte[2][5];
  int k = 0;
  for (int i : {2, 3}) {  // TetraQ_cm1pti (1 point), TetraQ_15pti (15 points)
    tetratest::Element1 e(genres[i], tetratest::Distordu);
    ASSERT_TRUE(e.el);
    BlocGen b(1, 1);
    b.Change_nom(1, "masse_volumique");
    b.Change_val(1, 2.);
    e.el->Complete(b, nullptr);
    e.Deforme(F_tetra);
    const Coordonnee F0(1., -2., 0.5);
    compte[k][0] = AllocationsAChaud([&] { e.el->SMR_charge_pression_I(2., nullptr, 1, e.pa); });
    compte[k][1] = AllocationsAChaud([&] { e.el->SMR_charge_lineique_I(F0, nullptr, 3, e.pa); });
    compte[k][2] = AllocationsAChaud([&] { e.el->SMR_charge_volumique_I(F0, nullptr, e.pa, true); });
    compte[k][3] = AllocationsAChaud([&] { e.el->SM_charge_volumique_E_tdt(F0, nullptr, e.pa, true); });
    compte[k][4] = AllocationsAChaud([&] { e.el->CalculMatriceMasse(MASSE_CONSISTANTE); });
    k++;
  }
  for (int c = 0; c < 5; c++) {
    EXPECT_EQ(compte[0][c], compte[1][c]) << "call " << c;
    // the explicit load returns its vector by value
    if (c != 3) {
      EXPECT_LE(compte[1][c], 1) << "call " << c;
    }
  }
}
