// The load integrators allocate nothing per integration point once warm: one warm call
// allocates as much on a kind with one point per face and per volume as on a kind with
// nine points per face and 27 in the volume; the implicit forms, which return pointers
// into the kind's storage, allocate at most the one small vector of the call, and the
// explicit forms, which return the kind's storage itself, allocate nothing. So do the
// pressures scaled by a function of the position of the loaded point, with or without a
// scalar argument besides. Counted by
// the global operator new that this folder's test program replaces
// (CompteurAllocations.cc), each test in a process of its own.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <sstream>
#include <string>

#include "HexaEssai.h"
#include "KvTestSupport.h"

#include "FichierCourbes.h"
#include "NombreAllocations.h"
#include "PolynomeEssai.h"
#include "functions/courbes/CourbePolynomiale.h"
#include "functions/fonctions_nD/Fonction_expression_litterale_nD.h"

using kvtest::AllocationsAChaud;

namespace {

struct Compte
{
  long pression_I, surface_I, ligne_I, volume_I, hydro_I, pression_E, volume_E, hydrodyna_I, hydrodyna_E;
  long pression_fct_I, pression_fct_E, pression_fct_scal_I, pression_fct_scal_E;
  long surface_E, ligne_E, presUniDir_E, hydro_E;
};

// An expression function of the given arguments ("un_argument= .." records).
std::unique_ptr<Fonction_expression_litterale_nD> Fonction_alloc_charges(const std::string& arguments,
                                                                         const std::string& expression)
{
  FichierCourbes f("f FONCTION_EXPRESSION_LITTERALE_nD\n" + arguments + "\n  fct= " + expression +
                   "\nfin_parametres_fonction_expression_litterale_\n");
  auto fct = std::make_unique<Fonction_expression_litterale_nD>();
  kvtest::CaptureCout([&] { fct->LectDonnParticulieres_Fonction_nD("f", f.lecteur.get()); });
  return fct;
}

Compte Compter(const hexatest::Genre& g)
{
  hexatest::Element1 e(g, hexatest::Distordu);
  hexatest::M3 F = hexatest::Identite();
  F[0][1] = 0.1;
  e.Deforme(F);
  const Coordonnee F0(1., -2., 0.5), N0(0., 0., 1.), A(0., 0., 2.);
  Compte c{};
  c.pression_I = AllocationsAChaud([&] { e.el->SMR_charge_pression_I(2., nullptr, 1, e.pa); });
  c.surface_I = AllocationsAChaud([&] { e.el->SMR_charge_surfacique_I(F0, nullptr, 2, e.pa); });
  c.ligne_I = AllocationsAChaud([&] { e.el->SMR_charge_lineique_I(F0, nullptr, 3, e.pa); });
  c.volume_I = AllocationsAChaud([&] { e.el->SMR_charge_volumique_I(F0, nullptr, e.pa, true); });
  c.hydro_I = AllocationsAChaud([&] { e.el->SMR_charge_hydrostatique_I(N0, 10., 4, A, e.pa, false); });
  c.pression_E = AllocationsAChaud([&] { e.el->SM_charge_pression_E_tdt(2., nullptr, 1, e.pa); });
  c.volume_E = AllocationsAChaud([&] { e.el->SM_charge_volumique_E_tdt(F0, nullptr, e.pa, true); });
  c.surface_E = AllocationsAChaud([&] { e.el->SM_charge_surfacique_E_tdt(F0, nullptr, 2, e.pa); });
  c.ligne_E = AllocationsAChaud([&] { e.el->SM_charge_lineique_E_tdt(F0, nullptr, 3, e.pa); });
  c.presUniDir_E = AllocationsAChaud([&] { e.el->SM_charge_presUniDir_E_tdt(F0, nullptr, 2, e.pa); });
  c.hydro_E = AllocationsAChaud([&] { e.el->SM_charge_hydrostatique_E_tdt(N0, 10., 4, A, e.pa, false); });
  // moving through a fluid: the mean velocity of the nodes moved at t+dt
  auto frot = kvtest::Polynome(0.1, 0.02, 0.01), cn = kvtest::Polynome(0.5, 0.1, 0.03), ct = kvtest::Polynome(0.2, 0.04, -0.02);
  c.hydrodyna_I =
      AllocationsAChaud([&] { e.el->SMR_charge_hydrodynamique_I(frot.get(), 1.3, cn.get(), 4, 1.7, ct.get(), e.pa); });
  c.hydrodyna_E =
      AllocationsAChaud([&] { e.el->SM_charge_hydrodynamique_E_tdt(frot.get(), 1.3, cn.get(), 4, 1.7, ct.get(), e.pa); });
  // a pressure scaled by a function of the position, then of the position and a scalar
  auto fx = Fonction_alloc_charges("  un_argument= X1 un_argument= X2 un_argument= X3", "1. + 0.5*X1 - 0.3*X2*X3");
  auto fs = Fonction_alloc_charges("  un_argument= X1 un_argument= TEMP", "1. + 0.5*X1 + TEMP");
  EXPECT_FALSE(fx->Li_equi_Quel_evolue().empty());
  EXPECT_FALSE(fs->Li_enu_etendu_scalaire().empty());
  c.pression_fct_I = AllocationsAChaud([&] { e.el->SMR_charge_pression_I(2., fx.get(), 1, e.pa); });
  c.pression_fct_E = AllocationsAChaud([&] { e.el->SM_charge_pression_E_tdt(2., fx.get(), 1, e.pa); });
  c.pression_fct_scal_I = AllocationsAChaud([&] { e.el->SMR_charge_pression_I(2., fs.get(), 1, e.pa); });
  c.pression_fct_scal_E = AllocationsAChaud([&] { e.el->SM_charge_pression_E_tdt(2., fs.get(), 1, e.pa); });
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
  EXPECT_EQ(un.hydrodyna_I, plein.hydrodyna_I);
  EXPECT_EQ(un.hydrodyna_E, plein.hydrodyna_E);
  EXPECT_EQ(un.pression_fct_I, plein.pression_fct_I);
  EXPECT_EQ(un.pression_fct_E, plein.pression_fct_E);
  EXPECT_EQ(un.pression_fct_scal_I, plein.pression_fct_scal_I);
  EXPECT_EQ(un.pression_fct_scal_E, plein.pression_fct_scal_E);
  EXPECT_EQ(plein.pression_fct_E, plein.pression_E);
  EXPECT_EQ(plein.pression_fct_scal_E, plein.pression_E);
  for (long n : {plein.pression_I, plein.surface_I, plein.ligne_I, plein.volume_I, plein.hydro_I, plein.hydrodyna_I,
                 plein.pression_fct_I, plein.pression_fct_scal_I})
    EXPECT_LE(n, 1);
  // the explicit forms at t+dt, on both kinds
  for (const Compte* c : {&un, &plein})
    for (long n : {c->pression_E, c->volume_E, c->surface_E, c->ligne_E, c->presUniDir_E, c->hydro_E, c->hydrodyna_E,
                   c->pression_fct_E, c->pression_fct_scal_E})
      EXPECT_EQ(n, 0);
}

}  // namespace
