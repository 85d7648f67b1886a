// The integration loops of the mechanical element allocate nothing once warm: implicit
// (residual and tangent), explicit at t and t+dt, with and without bulk viscosity, on an
// 8-node hexahedron with a small elastic law. Counted by the global operator new that
// this folder's test program replaces (CompteurAllocations.cc).

#include <gtest/gtest.h>

#include <memory>

#include "ElemMecaEssai.h"
#include "NombreAllocations.h"

using kvtest::nb_allocations;

namespace {

Coordonnee Initiale(const Coordonnee& p) { return mettest::Distordu(p); }
Coordonnee Finale(const Coordonnee& p)
{
  const Coordonnee X = mettest::Distordu(p);
  return Coordonnee(1.05 * X(1) + 0.1 * X(2), 0.97 * X(2) - 0.04 * X(1) * X(3), 1.02 * X(3) + 0.03 * X(2));
}

TEST(AllocationsElemMeca, BouclesSansAllocationUneFoisChaudes)
{
  std::unique_ptr<ParaGlob> para;
  if (ParaGlob::param == nullptr) para = std::make_unique<ParaGlob>(3);
  ParaAlgoControle pa;
  mettest::Temps temps(1., 0.1);
  GeomHexalin ref(8);
  mettest::Noeuds noeuds(mettest::Positions(ref, Initiale), mettest::Positions(ref, Initiale),
                         mettest::Positions(ref, Finale));
  elemtest::LoiElasEssai loi;
  elemtest::HexaEssai el(noeuds.tab, &loi);

  for (int mode : {0, 2})
  {
    SCOPED_TRACE(mode);
    ElemMeca::ActiveBulkViscosity(mode);
    ElemMeca::ChangeCoefsBulkViscosity(DeuxDoubles(1.5, 0.06));
    // warm-up: first computations, second variations, work storage
    for (int passe = 0; passe < 2; passe++)
    {
      el.Calcul_implicit(pa);
      el.CalculResidu_tdt(pa);
      el.CalculResidu_t(pa);
    }
    const long avant = nb_allocations;
    for (int passe = 0; passe < 3; passe++)
    {
      el.Calcul_implicit(pa);
      el.CalculResidu_tdt(pa);
      el.CalculResidu_t(pa);
    }
    EXPECT_EQ(nb_allocations - avant, 0);
    EXPECT_GT(el.Volume(), 0.);
  }
  ElemMeca::ActiveBulkViscosity(0);
  ElemMeca::ChangeCoefsBulkViscosity(DeuxDoubles(0., 0.));
  // the counter sees an allocation
  const long avant = nb_allocations;
  kvtest::Allocation_visible();
  EXPECT_GT(nb_allocations, avant);
}

}  // namespace
