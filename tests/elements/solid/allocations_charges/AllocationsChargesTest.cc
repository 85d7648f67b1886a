// The load integrators allocate nothing per integration point once warm: one warm call
// allocates as much on a kind with one point per face and per volume as on a kind with
// nine points per face and 27 in the volume; the implicit forms, which return pointers
// into the kind's storage, allocate at most the one small vector of the call. Counted in
// this program of its own (global operator new replaced).

#include <gtest/gtest.h>

#include <functional>

#include "HexaEssai.h"
#include "KvTestSupport.h"

#include "CompteurAllocations.h"

using kvtest::nb_allocations;

namespace {

// Allocations of one call of f, after two warm-up calls.
long Allocations(const std::function<void()>& f)
{
  f();
  f();
  const long avant = nb_allocations;
  f();
  return nb_allocations - avant;
}

struct Compte
{
  long pression_I, surface_I, ligne_I, volume_I, hydro_I, pression_E, volume_E;
};

Compte Compter(const hexatest::Genre& g)
{
  hexatest::Element1 e(g, hexatest::Distordu);
  hexatest::M3 F = hexatest::Identite();
  F[0][1] = 0.1;
  e.Deforme(F);
  const Coordonnee F0(1., -2., 0.5), N0(0., 0., 1.), A(0., 0., 2.);
  Compte c{};
  c.pression_I = Allocations([&] { e.el->SMR_charge_pression_I(2., nullptr, 1, e.pa); });
  c.surface_I = Allocations([&] { e.el->SMR_charge_surfacique_I(F0, nullptr, 2, e.pa); });
  c.ligne_I = Allocations([&] { e.el->SMR_charge_lineique_I(F0, nullptr, 3, e.pa); });
  c.volume_I = Allocations([&] { e.el->SMR_charge_volumique_I(F0, nullptr, e.pa, true); });
  c.hydro_I = Allocations([&] { e.el->SMR_charge_hydrostatique_I(N0, 10., 4, A, e.pa, false); });
  c.pression_E = Allocations([&] { e.el->SM_charge_pression_E_tdt(2., nullptr, 1, e.pa); });
  c.volume_E = Allocations([&] { e.el->SM_charge_volumique_E_tdt(F0, nullptr, e.pa, true); });
  return c;
}

TEST(AllocationsCharges, RienParPointUneFoisChaud)
{
  const auto& genres = hexatest::Genres();
  const Compte un = Compter(genres[1]);     // Hexa_cm1pti: 1 point per face, 1 in the volume
  const Compte plein = Compter(genres[2]);  // Hexa_cm27pti: 9 points per face, 27 in the volume
  EXPECT_EQ(un.pression_I, plein.pression_I);
  EXPECT_EQ(un.surface_I, plein.surface_I);
  EXPECT_EQ(un.ligne_I, plein.ligne_I);
  EXPECT_EQ(un.volume_I, plein.volume_I);
  EXPECT_EQ(un.hydro_I, plein.hydro_I);
  EXPECT_EQ(un.pression_E, plein.pression_E);
  EXPECT_EQ(un.volume_E, plein.volume_E);
  for (long n : {plein.pression_I, plein.surface_I, plein.ligne_I, plein.volume_I, plein.hydro_I}) EXPECT_LE(n, 1);
}

}  // namespace
