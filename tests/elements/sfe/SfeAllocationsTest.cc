// The SFE shells allocate nothing per integration point once warm: a warm residual,
// tangent, commit or roll back allocates as much on a kind of 2 thickness points as on
// one of 12, and nothing at all for the element loops. Counted by the global operator new
// that this folder's test program replaces (CompteurAllocations.cc).

#include <gtest/gtest.h>

#include <functional>

#include "SfeElemEssai.h"
#include "enums/Enum_calcul_masse.h"

#include "NombreAllocations.h"

using kvtest::AllocationsAChaud;
using namespace sfeessai;

namespace {

Coordonnee Deformation_patch(const Coordonnee& X)
{
  const double x = X(1), y = X(2), z = X(3);
  return Coordonnee(1.02 * x + 0.01 * y * y, y - 0.01 * x * y, z + 0.03 * x * x - 0.02 * x * y);
}

template <class C>
void Compte(const char* nom, long& boucles, long& masse)
{
  SCOPED_TRACE(nom);
  Patch<C> p(Positions(3, Surface{0.4, -0.3, 0.2}), 0.05);
  BlocGen b = Bloc("masse_volumique", 2.);
  p.el->Complete(b, nullptr);
  p.Deforme(Deformation_patch);
  boucles = AllocationsAChaud([&] {
    p.el->Calcul_implicit(p.pa);
    p.el->CalculResidu_tdt(p.pa);
    p.el->CalculResidu_t(p.pa);
    p.el->TdtversT();
    p.el->Calcul_implicit(p.pa);
    p.el->TversTdt();
  });
  masse = AllocationsAChaud([&] { p.el->CalculMatriceMasse(MASSE_DIAG_COEF_VAR); });
}

}  // namespace

TEST(SfeAllocations, NothingPerIntegrationPointOnceWarm)
{
  long b2 = -1, m2 = -1, b12 = -1, m12 = -1, b15 = -1, m15 = -1;
  Compte<TriaSfe3>("TriaSfe3", b2, m2);
  Compte<TriaSfe3_cm12pti>("TriaSfe3_cm12pti", b12, m12);
  Compte<TriaSfe3_3D>("TriaSfe3_3D", b15, m15);
  EXPECT_EQ(b2, 0);
  EXPECT_EQ(b12, 0);
  EXPECT_EQ(b15, 0);
  EXPECT_EQ(m2, m12);
}
