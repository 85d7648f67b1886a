// Dynamic relaxation: lambda, the kinetic-viscous switch, the contact repercussion and
// the time step.

#include <cmath>
#include <iostream>

#include "algorithms/relaxation/AlgoriRelaxDyna.h"
#include "assembly/Assemblage.h"
#include "contact/ElContact.h"
#include "contact/LesContacts.h"
#include "frame/ParaGlob.h"
#include "frame/Verif.h"
#include "functions/fonctions_nD/Fonction_nD.h"
#include "laws/composed/Ponderation_GGlobal.h"
#include "laws/composed/Ponderation_temps.h"
#include "mesh/LesMaillages.h"
#include "nodes/Noeud.h"
#include "quantities/TypeQuelconque.h"

// Supplies the decisions a dynamic relaxation takes between iterations: the next lambda, kinetic
// or viscous damping, the positions and velocities after contact, and the time step. Lambda is
// returned without being stored, so the caller has to assign it. The damping choice latches in
// amortissement_visqueux_actif: while that flag is set, a call answers viscous without testing
// anything. The contact part carries nodal positions back into global vectors that must already be
// filled. The step part acts on pa only when its step depends on the critical time.
double AlgoriRelaxDyna::Calcul_Lambda()
{
  double r = lambda;
  bool modifie = false;
  if (ponderation_lambda_temps != nullptr || ponderation_lambda_GGlobal != nullptr)
  {
    // Starting again from lambda_initial keeps the factors from compounding over the calls: 0.8
    // weighted by 0.5 gives 0.4 each time, not 0.4 and then 0.2.
    r = lambda_initial;
    if (ponderation_lambda_temps != nullptr)
    {
      r *= ponderation_lambda_temps->CalculPonder();
      modifie = true;
    }
    if (ponderation_lambda_GGlobal != nullptr)
    {
      const double f = (*ponderation_lambda_GGlobal->Verif_complet()->Valeur_pour_variables_globales())(1);
      if (f != 1.)
      {
        r *= f;
        modifie = true;
      }
    }
  }
  if (pilotage_auto_lambda)
  {
    const int N = 25;
    const int taille = static_cast<int>(liste_iter_relax.size());
    if (taille > 3)
    {
      const int premier = liste_iter_relax.front();
      int i = 1;  // rank in the list, the newest being 1
      bool augmente = false;
      for (List_io<int>::const_iterator it = liste_iter_relax.begin(); it != liste_iter_relax.end(); ++it, ++i)
      {
        const int ecart = premier - *it;
        // Closely spaced entries raise lambda. With 40, 36, 32, 31, rank 3 lies 8 back and misses
        // its limit of 6, but rank 4 lies 9 back and meets its limit of 9.
        if ((i == 3 && ecart <= 6) || (i == 4 && ecart <= 9) || (i == 5 && ecart <= 20))
        {
          augmente = true;
          break;
        }
      }
      if (augmente)
      {
        r += delta_lambda;
        modifie = true;
        // Once emptied, the list needs more than three new entries before lambda can rise again.
        liste_iter_relax.clear();
      }
      // Here N bounds the length: 26 entries drop to 23, the oldest leaving from the back.
      if (static_cast<int>(liste_iter_relax.size()) > N)
        for (int k = 0; k < 3; ++k)
          liste_iter_relax.pop_back();
    }
    else if (taille == 2)
    {
      List_io<int>::const_iterator it = liste_iter_relax.begin();
      const int nouveau = *it;
      ++it;
      // Here N bounds a gap between iterations: with 60 and 30 the gap of 30 exceeds 25, so the
      // older entry is dropped.
      if (nouveau - *it > N)
        liste_iter_relax.pop_back();
    }
    if (r > lambda_max)
      r = lambda_max;
    else if (r < lambda_min)
      r = lambda_min;
  }
  if (modifie && r != lambda && ParaGlob::NiveauImpression() > 0)
    std::cout << "\n  modification de lambda " << lambda << " --> " << r << "  (delta= " << (r - lambda) << ") ";
  return r;
}

// Returns true while the damping stays kinetic; only type 4 can switch to viscous here.
bool AlgoriRelaxDyna::Cinetique_ou_visqueux(bool& recalcul_transition)
{
  recalcul_transition = false;
  if (amortissement_visqueux_actif)
  {
    Transfert_ParaGlob_AMOR_CINET_VISQUEUX();
    return false;
  }
  bool c = true;
  if (typeCalRelaxation == 4)
  {
    if (ponderation_prop_temps == nullptr && ponderation_prop_GGlobal == nullptr)
    {
      const TypeQuelconque* q = ParaGlob::param->GrandeurGlobal(norme_de_convergence);
      // A missing norm counts as 0, which fails the test below for any precision of zero or more.
      const double norme = (q != nullptr) ? q->Const_Grandeur_pointee()->GrandeurNumOrdre(1) : 0.;
      // With a proportion of 0.5 and a precision of 0.001, a norm of 0.004 stays kinetic (0.002)
      // and a norm of 0.001 switches (0.0005).
      c = proportion_cinetique * norme > Precision_equilibre();
    }
    if (ponderation_prop_temps != nullptr)
      c = static_cast<int>(ponderation_prop_temps->CalculPonder()) != 0;
    // Evaluated only if the time weight left c true: with both weights present, both must be
    // non-zero to stay kinetic.
    if (ponderation_prop_GGlobal != nullptr && c)
      c = static_cast<int>((*ponderation_prop_GGlobal->Verif_complet()->Valeur_pour_variables_globales())(1)) != 0;
  }
  if (!c)
  {
    amortissement_visqueux_actif = true;
    // Raised only by the call that makes the switch, since later calls return early with false.
    if (et_recalcul_masse_a_la_transition != 0)
      recalcul_transition = true;
    if (ParaGlob::NiveauImpression() > 0)
      std::cout << "\n\n  $$$$$$$$$ bascule vers amortissement visqueux $$$$$$$$ "
                << "\n  $$$$$$$$$ (iteration: " << compteur_iteration << " ) $$$$$$$$ \n"
                << std::endl;
  }
  Transfert_ParaGlob_AMOR_CINET_VISQUEUX();
  return c;
}

void AlgoriRelaxDyna::Repercussion_algo_sur_cinematique(LesContacts* lesContacts, Vecteur& X_tdt_, Vecteur& V_tdt_)
{
  // The nodes the contact moved are the slave nodes of the active elements whose position
  // at t+dt no longer is the one of the global vector; the unit pseudo step makes their
  // velocity their displacement.
  if (lesContacts == nullptr || Ass_X == nullptr)
    return;
  const int cas = Ass_X->Nb_cas_assemb().n;
  static const Enum_ddl positions[] = {X1, X2, X3};
  static const Enum_ddl vitesses[] = {V1, V2, V3};
  for (ElContact* el : lesContacts->LesElementsDeContact())
  {
    if (el == nullptr || el->Actif() == 0)
      continue;
    Noeud* no = el->Esclave();
    if (no == nullptr || !no->ExisteCoord2() || !no->ExisteCoord1())
      continue;
    const Coordonnee Xtdt = *no->Coord2();
    const Coordonnee Xt = no->Coord1();
    for (int a = Xtdt.Dimension(); a >= 1; --a)
    {
      const Enum_ddl x = positions[a - 1];
      if (!no->Existe_ici(x) || no->Ddl_fixe(x))
        continue;
      const int p = no->Pointeur_assemblage(x, cas);
      // The exact comparison picks out what the contact moved, and also skips a slave node already
      // treated through another element, whose entry now matches.
      if (p < 1 || p > X_tdt_.Taille() || X_tdt_(p) == Xtdt(a))
        continue;
      // A move from 1.0 to 1.25 gives a velocity of 0.25.
      const double d = Xtdt(a) - Xt(a);
      if (no->Existe_ici(vitesses[a - 1]))
        no->Change_val_tdt(vitesses[a - 1], d);
      X_tdt_(p) = Xtdt(a);
      // The position index p also addresses the velocity, so V_tdt_ must share the numbering and
      // length of X_tdt_; only the latter's size is checked.
      V_tdt_(p) = d;
    }
  }
}

bool AlgoriRelaxDyna::Gestion_pas_de_temps(bool lire, LesMaillages* lesMail, int cas)
{
  // the relaxation's own pseudo step is 1: the step drives the loading time only
  bool modif = lire;
  switch (cas)
  {
    case 0: break;
    case 1:
    case 2:
      if (pa.DeltatOuDeltatmaxDependantTempsCritique())
      {
        // Case 1 measures on the configuration at TEMPS_0, case 2 on the one at TEMPS_t; the same
        // value then serves as both bounds.
        const double l = lesMail->Longueur_arrete_mini_sur_c(cas == 1 ? TEMPS_0 : TEMPS_t);
        modif = pa.Modif_Deltat_DeltatMaxi(l, l);
      }
      break;
    default:
      KV_ARRET("\nErreur : valeur incorrecte du cas = " << cas << "\n"
                                                        << "AlgoriRelaxDyna::Gestion_pas_de_temps(... \n");
  }
  return modif;
}
