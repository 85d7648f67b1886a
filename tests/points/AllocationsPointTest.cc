// What the element loops do at every integration point allocates nothing: the accessors
// of a point, writing its state, commit and roll back, the assignment between points of
// the same shape and the energy sums. Counted by the global operator new that this
// folder's test program replaces (CompteurAllocations.cc).

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <new>
#include <vector>

#include "containers/RecyclageMemoire.h"
#include "points/EnergieMeca.h"
#include "points/LesPtIntegMecaInterne.h"
#include "frame/ParaGlob.h"
#include "geometry/Vecteur.h"
#include "tensors/ordre2/NevezTenseur.h"
#include "tensors/ordre2/Tenseur.h"

#include "NombreAllocations.h"

using kvtest::nb_allocations;

namespace {

TEST(AllocationsPoint, BoucleDesPointsSansAllocation)
{
  std::unique_ptr<ParaGlob> para;
  if (ParaGlob::param == nullptr) para = std::make_unique<ParaGlob>(3);
  LesPtIntegMecaInterne tab(8, 3);
  for (int i = 1; i <= 8; ++i) {
    tab(i).Change_statut_Invariants_contrainte(true);
    tab(i).Change_statut_Invariants_deformation(true);
  }
  LesPtIntegMecaInterne copie(tab);
  Tableau<EnergieMeca> energ(8), energ_t(8, EnergieMeca(1., 2., 3.));
  EnergieMeca total, total_t(5., 6., 7.);

  const long avant = nb_allocations;
  for (int passe = 0; passe < 3; ++passe) {
    total.Initialisation_differenciee(total_t);
    for (int i = 1; i <= tab.NbPti(); ++i) {
      PtIntegMecaInterne& p = tab(i);
      for (int a = 1; a <= 3; ++a)
        for (int b = 1; b <= a; ++b) {
          p.EpsBB().Coor(a, b) = 0.01 * (a + b + i);
          p.DeltaEpsBB().Coor(a, b) = 0.001 * (a + b);
          p.DepsBB().Coor(a, b) = 0.1 * (a - b);
          p.SigHH().Coor(a, b) = p.SigHH_t_const()(a, b) + 1.;
        }
      p.Deformation_equi()(1) += 0.5;
      p.Sig_equi()(1) = p.SigHH_const()(1, 1);
      p.ModuleCompressibilite() = 10.;
      p.ModuleCisaillement() = 5.;
      p.Volume_pti() = 0.125;
      p.EpsInvar()(1) = 1.;
      p.SigInvar()(3) = 2.;
      p.M_tdt()(2) = 0.25 * i;
      p.TpsMetrique().Mise_en_route_du_comptage();
      p.TpsMetrique().Arret_du_comptage();
      energ(i).ChangeEnergieElastique(0.5 * i);
      total.Ajout_differenciee(energ(i), energ_t(i), p.Volume_pti_const());
    }
    tab.TdtversT();
    copie = tab;
    tab.TversTdt();
  }
  const double moyenne = tab.CompressibiliteMoyenne();
  const long allocations = nb_allocations - avant;

  EXPECT_EQ(allocations, 0);
  // the counter sees the allocations of building a point
  const long avant_construction = nb_allocations;
  { PtIntegMecaInterne p(3); }
  EXPECT_GT(nb_allocations, avant_construction);
  EXPECT_EQ(moyenne, 10.);
  EXPECT_EQ(copie(8).SigHH_t()(1, 1), 3.);
  EXPECT_EQ(copie.TabSigHH_t()(8), &copie(8).SigHH_t());
  EXPECT_DOUBLE_EQ(total.EnergieElastique(), 0.125 * 0.5 * 36.);
}

}  // namespace

namespace {

// Blocks asked for, of the global allocator or of the recycled memory.
long Blocs_demandes()
{
  return nb_allocations + static_cast<long>(RecyclageMemoire::nb_demandes);
}

// A point built with a dimension costs no tensor until one is needed: a mesh read but not
// computed holds no tensors. The first access creates all five, zero, of that dimension;
// a fresh point assigned onto a computed one zeroes its tensors in place.
TEST(AllocationsPoint, TenseursCreesAuPremierAcces)
{
  std::unique_ptr<ParaGlob> para;
  if (ParaGlob::param == nullptr) para = std::make_unique<ParaGlob>(3);
  // Tensors released earlier wait in reserves and come back without asking for a block:
  // they are taken out first, so that creating a tensor shows in the count.
  std::vector<std::unique_ptr<TenseurBB> > pris_bb;
  std::vector<std::unique_ptr<TenseurHH> > pris_hh;
  for (int i = 0; i < 2000; ++i) {
    pris_bb.emplace_back(NevezTenseurBB(3, 0.));
    pris_hh.emplace_back(NevezTenseurHH(3, 0.));
  }
  long avant = Blocs_demandes();
  { PtIntegMecaInterne vide; }
  const long sans_tenseurs = Blocs_demandes() - avant;
  avant = Blocs_demandes();
  PtIntegMecaInterne p(3);
  EXPECT_EQ(Blocs_demandes() - avant, sans_tenseurs);

  const PtIntegMecaInterne& cp = p;
  avant = Blocs_demandes();
  EXPECT_EQ(cp.SigHH_t_const().Dimension(), 3);
  EXPECT_GT(Blocs_demandes(), avant);
  avant = Blocs_demandes();
  EXPECT_EQ(p.EpsBB().Dimension(), 3);
  EXPECT_EQ(p.DeltaEpsBB_const()(1, 2), 0.);
  EXPECT_EQ(Blocs_demandes(), avant);

  p.SigHH().Coor(1, 1) = 4.;
  p.SigHH_t().Coor(2, 2) = 5.;
  TenseurHH* const adresse = &p.SigHH();
  p = PtIntegMecaInterne(3);
  EXPECT_EQ(&p.SigHH(), adresse);
  EXPECT_EQ(p.SigHH_const()(1, 1), 0.);
  EXPECT_EQ(p.SigHH_t_const()(2, 2), 0.);

  LesPtIntegMecaInterne tab(2, 3);
  EXPECT_EQ(tab.DimTens(), 3);
  EXPECT_EQ(tab.TabSigHH_t()(2), &tab(2).SigHH_t());
}

}  // namespace
