// The pentahedra allocate nothing per integration point once warm: one warm call
// allocates as much on a kind with one point (per volume, per face, per edge) as on a
// kind with six in the volume and four on the quadrangular faces, and as much with 3 as
// with 18 points for the 15-node wedges; the implicit forms, which return pointers into
// the kind's storage, allocate at most the one small vector of the call. Counted by the
// global operator new that this folder's test program replaces (CompteurAllocations.cc),
// each test in a process of its own.

#include <gtest/gtest.h>

#include <functional>

#include "KvTestSupport.h"
#include "PentaEssai.h"

#include "NombreAllocations.h"

using kvtest::AllocationsAChaud;

namespace {

struct ComptePenta
{
  long implicite, residu, pression_tri_I, pression_quad_I, ligne_rec_I, ligne_tri_I, volume_I, pression_E;
};

ComptePenta Compter(const char* nom)
{
  pentatest::Element1 e(pentatest::Genre_nom(nom), pentatest::Courbe);
  hexatest::M3 F = hexatest::Identite();
  F[0][1] = 0.1;
  e.Deforme(F);
  const Coordonnee F0(1., -2., 0.5);
  ComptePenta c{};
  c.implicite = AllocationsAChaud([&] { e.el->Calcul_implicit(e.pa); });
  c.residu = AllocationsAChaud([&] { e.el->CalculResidu_tdt(e.pa); });
  c.pression_tri_I = AllocationsAChaud([&] { e.el->SMR_charge_pression_I(2., nullptr, 4, e.pa); });
  c.pression_quad_I = AllocationsAChaud([&] { e.el->SMR_charge_pression_I(2., nullptr, 5, e.pa); });
  c.ligne_rec_I = AllocationsAChaud([&] { e.el->SMR_charge_lineique_I(F0, nullptr, 5, e.pa); });
  c.ligne_tri_I = AllocationsAChaud([&] { e.el->SMR_charge_lineique_I(F0, nullptr, 8, e.pa); });
  c.volume_I = AllocationsAChaud([&] { e.el->SMR_charge_volumique_I(F0, nullptr, e.pa, true); });
  c.pression_E = AllocationsAChaud([&] { e.el->SM_charge_pression_E_tdt(2., nullptr, 2, e.pa); });
  return c;
}

void Compare(const ComptePenta& a, const ComptePenta& b)
{
  EXPECT_EQ(a.implicite, b.implicite);
  EXPECT_EQ(a.residu, b.residu);
  EXPECT_EQ(a.pression_tri_I, b.pression_tri_I);
  EXPECT_EQ(a.pression_quad_I, b.pression_quad_I);
  EXPECT_EQ(a.ligne_rec_I, b.ligne_rec_I);
  EXPECT_EQ(a.ligne_tri_I, b.ligne_tri_I);
  EXPECT_EQ(a.volume_I, b.volume_I);
  EXPECT_EQ(a.pression_E, b.pression_E);
  for (long n : {b.implicite, b.pression_tri_I, b.pression_quad_I, b.ligne_rec_I, b.ligne_tri_I, b.volume_I})
    EXPECT_LE(n, 1);
}

TEST(PentaAllocations, RienParPointUneFoisChaud)
{
  {
    SCOPED_TRACE("lineaires");
    Compare(Compter("PentaL_cm1pti"), Compter("PentaL_cm6pti"));
  }
  {
    SCOPED_TRACE("quadratiques");
    Compare(Compter("PentaQ_cm3pti"), Compter("PentaQ_cm18pti"));
  }
}

}  // namespace
