// The weightings evaluated at every integration point allocate nothing once warm: the
// product of curves of nodal and point quantities, the curve of time, the function of
// the point's quantities. Counted by the global operator new that this folder's test
// program replaces (CompteurAllocations.cc).

#include <gtest/gtest.h>

#include <string>

#include "KvTestSupport.h"
#include "NombreAllocations.h"
#include "PointThermique.h"
#include "PonderationEssai.h"
#include "containers/List_io.h"
#include "functions/fonctions_nD/Fonction_nD.h"
#include "laws/composed/Ponderation.h"
#include "laws/composed/Ponderation_TypeQuelconque.h"
#include "laws/composed/Ponderation_temps.h"
#include "laws/thermal/ThermoDonnee.h"
#include "points/LesPtIntegMecaInterne.h"
#include "points/PtIntegMecaInterne.h"

TEST(AllocationsPonderation, EvaluationsAuPointSansAllocation)
{
  thermotest::Probleme pb(0.1);
  pondertest::Donnees d("lin AuxNoeuds_ carre AuPti_ demi AuPti_ quatre AuPti_ lin AuPti_\nlin\nfl\n");
  Ponderation p;
  List_io<std::string> noms;
  for (const char* n : {"TEMP", "vitesse_def_equivalente", "Spherique_eps", "Spherique_sig", "PROP_CRISTA"})
    noms.push_back(n);
  p.LectureDonneesPonderation(noms, d.lecteur(), d.courbes);
  d.f.lecteur->NouvelleDonnee();
  Ponderation_temps pt;
  pt.LectureDonneesPonderation(d.lecteur(), d.courbes);
  d.f.lecteur->NouvelleDonnee();
  Ponderation_TypeQuelconque pq;
  pq.LecturePonderation(List_io<std::string>(), d.lecteur(), d.fonctions);
  pq.Valeurs_arguments().Change_taille(2);

  thermotest::PointThermique elem(20., 25.);
  LesPtIntegMecaInterne points(2, 3);
  kvtest::CaptureCout([&] { p.Activation_donnees(elem.tab, false, points); });
  ThermoDonnee dTP;
  dTP.ChangeTauxCrista(0.3);
  double somme = 0.;
  const long n = kvtest::AllocationsAChaud([&] {
    for (int i = 1; i <= points.NbPti(); ++i)
    {
      PtIntegMecaInterne& pti = points(i);
      pti.Deformation_equi()(4) = 0.01 * i;
      pti.EpsInvar()(1) = 0.1 * i;
      pti.SigInvar()(1) = 2. * i;
      somme += p.CalculPonderMultiplicatif(pti, *elem.def, TEMPS_tdt, dTP);
      somme += pt.CalculPonder();
      pq.Valeurs_arguments()(1) = pti.Deformation_equi_const()(4);
      pq.Valeurs_arguments()(2) = pti.SigInvar_const()(1);
      somme += (*pq.C_proport()->Valeur_FnD_tab_scalaire(&pq.Valeurs_arguments()))(1);
    }
  });
  EXPECT_EQ(n, 0);
  EXPECT_GT(somme, 0.);
}
