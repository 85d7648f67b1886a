// The listing of the points of a hexahedron (every block) adds no allocation per point
// once warm: a 1-point and a 27-point hexahedron on the same nodes allocate alike, written
// to a result file. Counted by the global operator new that this folder's test program
// replaces (CompteurAllocations.cc), in a process of its own.

#include <gtest/gtest.h>

#include <string>

#include "HexaEssai.h"
#include "KvTestSupport.h"
#include "frame/FichierSortie.h"

#include "NombreAllocations.h"

namespace {

using namespace hexatest;

// An element of the kind named nom deformed by F and computed.
struct Liste : Element1
{
  explicit Liste(const Genre& g) : Element1(g, Distordu)
  {
    M3 F = Identite();
    F[0][0] = 1.1;
    F[0][1] = 0.05;
    F[1][1] = 0.95;
    F[2][0] = -0.02;
    F[2][2] = 1.03;
    Deforme(F);
    el->Calcul_implicit(pa);
  }
};

const Genre& Du_nom(const char* nom)
{
  for (const Genre& g : Genres())
    if (std::string(g.nom) == nom) return g;
  ADD_FAILURE() << nom;
  return Genres()[0];
}

TEST(AllocationsResultats, ListeDesPointsSansAllocationParPoint)
{
  Liste un(Du_nom("Hexa_cm1pti")), vingt_sept(Du_nom("Hexa_cm27pti"));
  ASSERT_NE(un.el, nullptr);
  ASSERT_NE(vingt_sept.el, nullptr);
  FichierSortie sort("/dev/null");
  ASSERT_TRUE(sort.is_open());
  Tableau<std::string> tous;  // every block
  const long a1 = kvtest::AllocationsAChaud([&] { un.el->AfficheVarDual(sort, tous); });
  const long a27 = kvtest::AllocationsAChaud([&] { vingt_sept.el->AfficheVarDual(sort, tous); });
  EXPECT_EQ(a27, a1);
  EXPECT_TRUE(sort.good());
  // the counter sees an allocation
  const long avant = kvtest::nb_allocations;
  kvtest::Allocation_visible();
  EXPECT_GT(kvtest::nb_allocations, avant);
}

}  // namespace
