// The stress recovery at the nodes, the error estimate and the absolute stresses of a
// hexahedron allocate nothing once warm. Counted by the global operator new that this
// folder's test program replaces (CompteurAllocations.cc), each test in a process of its
// own.

#include <gtest/gtest.h>

#include "HexaEssai.h"
#include "KvTestSupport.h"
#include "nodes/Noeud.h"

#include "NombreAllocations.h"

using kvtest::nb_allocations;

namespace {

TEST(AllocationsErreur, RemonteeErreurEtContraintesAbsoluesSansAllocationUneFoisChaudes)
{
  for (int g : {0, 2}) {  // Hexa, Hexa_cm27pti (main and error rules differ)
    hexatest::Element1 e(hexatest::Genres()[g], hexatest::Distordu);
    hexatest::M3 F = hexatest::Identite();
    F[0][0] = 1.02;
    F[1][0] = 0.05;
    e.Deforme(F);
    e.el->Calcul_implicit(e.pa);
    for (auto& n : e.noeuds) n->TdtversT();
    e.el->TdtversT();
    e.el->Plus_ddl_Sigma();
    for (auto& n : e.noeuds) n->Change_val_t(SIG11, 1.5);
    Tableau<Vecteur> tabSig;
    double rel = 0., err = 0., ref = 0.;
    auto passe = [&] {
      e.el->ContrainteAuNoeud_ResRaid();
      e.el->ErreurElement(1, rel, err, ref);
      e.el->ErreurAuNoeud_ResRaid();
      e.el->ContraintesAbsolues(tabSig);
    };
    for (int i = 0; i < 2; i++) passe();  // warm-up
    const long avant = nb_allocations;
    for (int i = 0; i < 3; i++) passe();
    EXPECT_EQ(nb_allocations - avant, 0) << hexatest::Genres()[g].nom;
    EXPECT_GT(err, 0.);
  }
}

}  // namespace
