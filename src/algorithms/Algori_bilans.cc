// Increment reports (largest correction, largest reaction) and energy balances.

#include <cmath>
#include <iostream>

#include "Resolin/Mat_abstraite.h"
#include "Resolin/Nb_assemb.h"
#include "algorithms/Algori.h"
#include "enums/Enum_ddl.h"
#include "frame/ConstMath.h"
#include "frame/GardePrecision.h"
#include "frame/ParaGlob.h"
#include "frame/VariablesTemps.h"
#include "geometry/Vecteur.h"
#include "nodes/Ddl.h"
#include "mesh/LesMaillages.h"
#include "nodes/Noeud.h"

namespace
{
// Rank of a kind in its family, from 0.
int Rang(Enum_ddl e)
{
  // Relies on the kinds of a family being consecutive in the enum: a kind of value 7 in a family
  // that begins at 5 has rank 2.
  return static_cast<int>(e) - static_cast<int>(PremierDdlFamille(e));
}

// Work of f over the step dX: with f at t+dt only at the first step, else the mean of t
// and t+dt (trapezoidal rule).
double Travail(const Vecteur& dX, const Vecteur& f_t, const Vecteur& f_tdt, bool premier_pas)
{
  if (premier_pas)
    return dX * f_tdt;
  // With dX = 2, f_t = 3 and f_tdt = 5 the work is 0.5 * (6 + 10) = 8; the first-step branch would
  // give 10, as it ignores f_t.
  return 0.5 * (dX * f_t + dX * f_tdt);
}
}  // namespace

// Locates the unknown behind index inSol, prints its correction and total variation, then lists
// the node's unknowns of equal rank in other families. The maximum is published for consultation
// whatever the print level.
void Algori::InfoIncrementDdl(LesMaillages* lesMail, int inSol, double maxDeltaDdl, const Nb_assemb& cas)
{
  int nbNoeud = 0, nbMaillage = 0;
  double val0 = 0.;
  // The call also fills the node number, the mesh number and val0 through its arguments; the node
  // lookup further down depends on the first two.
  const Ddl ddl = lesMail->NoeudIndice(inSol, nbNoeud, nbMaillage, val0, cas);
  GardePrecision precision(std::cout, ParaGlob::NbdigdoEC());
  std::cout << "\n(assemblage " << cas.n << ") "
            << "delta maxi: " << maxDeltaDdl << ", ddl " << Nom_ddl(ddl.Id_nom()) << ", noeud/mail " << nbNoeud
            << "/" << nbMaillage << " , var total:" << ddl.Valeur() - val0 << ", sur:" << ddl.Valeur();
  ParaGlob::param->Mise_a_jour_grandeur_consultable_Scalaire_double(maxvarddl, maxDeltaDdl);

  // The other kinds of the node that hold the same rank in their own family.
  const Noeud& noe = lesMail->Noeud_LesMaille(nbMaillage, nbNoeud);
  const int rang = Rang(ddl.Id_nom());
  // Selects the pair of states compared below: t+dt against t when the node holds values at t+dt,
  // otherwise t against 0.
  const bool tdt = noe.Tdt();
  bool premier = true;
  const Tableau<Ddl>& tab = noe.Tab_ddl();
  for (int i = 1; i <= tab.Taille(); ++i)
  {
    const Enum_ddl e = tab(i).Id_nom();
    // Leaves out the unknown already reported, those out of service and those of another rank.
    if (e == ddl.Id_nom() || !tab(i).Service() || Rang(e) != rang)
      continue;
    // The heading waits for the first match, so a node without a matching unknown prints none.
    if (premier)
      std::cout << "\n autres ddl ";
    premier = false;
    std::cout << Nom_ddl(e) << " ";
    if (tdt)
      std::cout << noe.Valeur_tdt(e) << " var " << noe.Valeur_tdt(e) - noe.Valeur_t(e);
    else
      std::cout << noe.Valeur_t(e) << " var " << noe.Valeur_t(e) - noe.Valeur_0(e);
    std::cout << "; ";
  }
  std::cout << std::endl;
}

void Algori::InfoIncrementReac(LesMaillages* lesMail, int compteur, int inReac, double maxReac,
                               const Nb_assemb& cas)
{
  std::cout << "\n ITERATION : " << compteur;
  InfoIncrementReac(lesMail, inReac, maxReac, cas);
  // At this print level the overload returned without printing, so the iteration line is ended
  // here; above it, the overload ends its own line.
  if (ParaGlob::NiveauImpression() <= 1)
    std::cout << std::endl;
}

void Algori::InfoIncrementReac(LesMaillages* lesMail, int inReac, double maxReac, const Nb_assemb& cas)
{
  // The position is looked up only when it is printed: without any reaction there is none.
  if (ParaGlob::NiveauImpression() <= 1)
    return;
  int nbNoeud = 0, nbMaillage = 0;
  const Ddl ddl = lesMail->NoeudIndice(inReac, nbNoeud, nbMaillage, cas);
  GardePrecision precision(std::cout, ParaGlob::NbdigdoEC());
  std::cout << "\n(assemblage " << cas.n << ") "
            << " reaction maxi : " << maxReac << ",  du ddl " << Nom_ddl(ddl.Id_nom()) << ", du noeud/maillage "
            << nbNoeud << "/" << nbMaillage << std::endl;
}

// Adds the work done between an earlier balance and the state at t to the energies at t. The
// stored forces F_int_t and F_ext_t serve as the start of that path and the arguments as its end,
// so they must still be those of the earlier balance when this is called.
void Algori::Compte_travail_avant_l_etat_t(const Vecteur& f_int, const Vecteur& f_ext)
{
  const Vecteur& dX = ecart_energies_de_reprise;
  // The products need vectors of one size; an empty displacement gap or any mismatch leaves both
  // energies unchanged.
  if (dX.Taille() > 0 && dX.Taille() == f_int.Taille() && dX.Taille() == F_int_t.Taille()
      && f_ext.Taille() == dX.Taille() && F_ext_t.Taille() == dX.Taille())
  {
    // Internal work is counted with the opposite sign: dX = 2 with forces -3 then -5 gives a work
    // of -8, so E_int_t rises by 8.
    E_int_t -= Travail(dX, F_int_t, f_int, false);
    E_ext_t += Travail(dX, F_ext_t, f_ext, false);
  }
  // Emptied in every case, so that CalEnergieAffichage does not add the same displacement to its
  // step again. dX refers to this vector and is empty from here on.
  ecart_energies_de_reprise.Change_taille(0);
}

// Balance with inertia: kinetic energy, momentum, works and powers at t+dt. The totals at t are
// only read, so repeating the call for a step starts from the same base instead of accumulating.
void Algori::CalEnergieAffichage(const double& coef_masse, const Vecteur& V, const Mat_abstraite& M,
                                 const Vecteur& delta_X, int icharge, bool premier_pas, const Vecteur& gamma,
                                 const Vecteur& F_visco, const Vecteur* F_contact_t, const Vecteur* F_contact_tdt)
{
  // Before this increment nothing is computed or published, and the earlier values stay in place.
  if (icharge < pa.NbIncrCalEnergie())
    return;
  // This work vector holds M*V first and M*gamma later; it is resized only when the number of
  // unknowns changes.
  if (vecteur_travail_energie.Taille() != V.Taille())
    vecteur_travail_energie.Change_taille(V.Taille());
  M.Prod_vec_mat(V, vecteur_travail_energie);
  // Dividing by coef_masse removes the scale of M: a mass of 3 scaled by 4 gives 12, and with V =
  // 2 the result is 0.5 / 4 * 48 = 6, the same as 0.5 * 3 * 2 * 2.
  E_cin_tdt = (0.5 / coef_masse) * (V * vecteur_travail_energie);
  // M may come scaled by coef_masse (the coefficiented mass of the implicit schemes)
  q_mov_tdt = vecteur_travail_energie.Somme() / coef_masse;

  // after a restart, the forces at t of the record when it held them
  const bool sans_forces_t = premier_pas && !forces_t_reprises;
  // taken over from a balance behind the state at t: the first step's work spans the
  // change of positions from that balance's state
  const bool avec_ecart = ecart_energies_de_reprise.Taille() == delta_X.Taille() && delta_X.Taille() > 0;
  if (avec_ecart)
  {
    // The sum is built in a member because delta_X is const and is still needed alone below.
    increment_et_ecart = delta_X;
    increment_et_ecart += ecart_energies_de_reprise;
  }
  const Vecteur& dX = avec_ecart ? increment_et_ecart : delta_X;
  E_int_tdt = E_int_t - Travail(dX, F_int_t, F_int_tdt, sans_forces_t);
  E_ext_tdt = E_ext_t + Travail(dX, F_ext_t, F_ext_tdt, sans_forces_t);
  const bool contact_apart = F_contact_t != nullptr && F_contact_tdt != nullptr;
  if (contact_apart)
  {
    // Contact work moves from the external total to its own: an external work of 10 that includes
    // 3 of contact leaves 7.
    const double travail_contact = Travail(dX, *F_contact_t, *F_contact_tdt, sans_forces_t);
    E_contact_tdt = E_contact_t + travail_contact;
    E_frottement_tdt = E_frottement_t + dissipationFrottementPas;
    E_ext_tdt -= travail_contact;
  }
  // Zero when the external work equals the gain in kinetic energy plus the internal energy: 2 + 5
  // - 7 = 0.
  E_bilan = E_cin_tdt - E_cin_0 + E_int_tdt - E_ext_tdt;
  if (contact_apart)
    E_bilan += energPenalisation;

  // Overwrites M*V, so the kinetic energy and the momentum must be computed before this line.
  M.Prod_vec_mat(gamma, vecteur_travail_energie);
  P_acc_tdt = (1. / coef_masse) * (V * vecteur_travail_energie);
  P_int_tdt = V * F_int_tdt;
  P_ext_tdt = V * F_ext_tdt;
  // P_int_tdt keeps the sign of the internal forces, unlike E_int_tdt: acc = 1, int = -4 and ext =
  // 5 balance as 1 + 4 - 5 = 0.
  bilan_P_tdt = P_acc_tdt - P_int_tdt - P_ext_tdt;

  const bool visco = pa.Amort_visco_artificielle() != 0;
  double P_visco = 0.;
  if (visco)
  {
    E_visco_numerique_tdt = E_visco_numerique_t + delta_X * F_visco;
    P_visco = V * F_visco;
    bilan_P_tdt += P_visco;
    E_bilan += E_visco_numerique_tdt;
  }

  // Only the printing depends on the output request; the publication below takes place at each
  // call that passes the increment threshold.
  if (pa.Vrai_commande_sortie(icharge, tempsDerniereSauvegarde) && pa.AfficheIncrEnergie())
  {
    GardePrecision precision(std::cout, ParaGlob::NbdigdoEC());
    std::cout << "\n energies: cin= " << E_cin_tdt << " int= " << E_int_tdt << " ext= " << E_ext_tdt
              << " bilan= " << E_bilan << " qmv= " << q_mov_tdt << "\n puissances: acc= " << P_acc_tdt
              << " int= " << P_int_tdt << " ext= " << P_ext_tdt << " bilan= " << bilan_P_tdt;
    if (visco)
      std::cout << "\n energie d'amortissement numerique: " << E_visco_numerique_tdt
                << " puissance d'amortissement numerique: " << P_visco;
    if (contact_apart)
    {
      std::cout << "\n energies de contact: penalisation= " << energPenalisation << " travail= " << E_contact_tdt;
      if (contact_avec_frottement)
        std::cout << "\n energies de frottement: penalisation tangentielle= " << energPenalisationTangentielle
                  << " dissipation= " << E_frottement_tdt;
    }
  }

  ParaGlob& para = *ParaGlob::param;
  para.Mise_a_jour_grandeur_consultable_Scalaire_double(energie_cinetique, E_cin_tdt);
  para.Mise_a_jour_grandeur_consultable_Scalaire_double(energie_externe, E_ext_tdt);
  para.Mise_a_jour_grandeur_consultable_Scalaire_double(energie_interne, E_int_tdt);
  para.Mise_a_jour_grandeur_consultable_Scalaire_double(energie_visco_numerique, E_visco_numerique_t);
  para.Mise_a_jour_grandeur_consultable_Scalaire_double(energie_bilan, E_bilan);
  para.Mise_a_jour_grandeur_consultable_Scalaire_double(quantite_mouvement, q_mov_tdt);
  para.Mise_a_jour_grandeur_consultable_Scalaire_double(puissance_acceleration, P_acc_tdt);
  para.Mise_a_jour_grandeur_consultable_Scalaire_double(puissance_interne, P_int_tdt);
  para.Mise_a_jour_grandeur_consultable_Scalaire_double(puissance_externe, P_ext_tdt);
  para.Mise_a_jour_grandeur_consultable_Scalaire_double(puissance_bilan, bilan_P_tdt);
}

// Balance without inertia: no mass matrix or velocity is needed, and neither the energy balance
// nor the power balance has a kinetic term.
void Algori::CalEnergieAffichage(const Vecteur& delta_X, int icharge, bool premier_pas, const Vecteur& F_visco)
{
  if (icharge < pa.NbIncrCalEnergie())
    return;
  // after a restart, the forces at t of the record when it held them
  const bool sans_forces_t = premier_pas && !forces_t_reprises;
  E_int_tdt = E_int_t - Travail(delta_X, F_int_t, F_int_tdt, sans_forces_t);
  E_ext_tdt = E_ext_t + Travail(delta_X, F_ext_t, F_ext_tdt, sans_forces_t);
  E_bilan = E_int_tdt - E_ext_tdt;

  // The velocity is taken as delta_X / dt.
  const double deltat = ParaGlob::Variables_de_temps()->IncreTempsCourant();
  // Kept as the factor when the time step is too close to zero to divide by; the powers are then
  // very large but involve no division by zero.
  double unSurDeltat = ConstMath::tresgrand;
  if (std::fabs(deltat) >= ConstMath::trespetit)
    unSurDeltat = 1. / deltat;
  else if (deltat < 0.)
    std::cout << "\n le pas de temps est négatif !! ";
  // Power is the step's work over its duration, with the forces at t+dt alone: delta_X = 0.1, a
  // force of 20 and dt = 0.5 give 2 * 2 = 4.
  P_int_tdt = unSurDeltat * (delta_X * F_int_tdt);
  P_ext_tdt = unSurDeltat * (delta_X * F_ext_tdt);
  bilan_P_tdt = P_ext_tdt + P_int_tdt;

  const bool visco = pa.Amort_visco_artificielle() != 0;
  if (visco)
  {
    const double travail_visco = delta_X * F_visco;
    E_visco_numerique_tdt = E_visco_numerique_t + travail_visco;
    bilan_P_tdt += unSurDeltat * travail_visco;
    E_bilan += E_visco_numerique_tdt;
  }

  if (pa.Vrai_commande_sortie(icharge, tempsDerniereSauvegarde) && pa.AfficheIncrEnergie())
  {
    GardePrecision precision(std::cout, ParaGlob::NbdigdoEC());
    std::cout << "\n energies: int= " << E_int_tdt << " ext= " << E_ext_tdt << " bilan= " << E_bilan;
    if (visco)
      std::cout << " energie numerique: " << E_visco_numerique_tdt;
    // The bulk viscosity values are only displayed here; they do not enter the balances above.
    if (pa.BulkViscosity() != 0)
      std::cout << " ener_bulk: " << E_bulk << " P_bulk: " << P_bulk;
    std::cout << "\n puissances(V=delta X): int= " << P_int_tdt << " ext= " << P_ext_tdt
              << " bilan= " << bilan_P_tdt;
  }

  // Kinetic energy, momentum and acceleration power are not published by this overload, so their
  // consultable values are left as they were.
  ParaGlob& para = *ParaGlob::param;
  para.Mise_a_jour_grandeur_consultable_Scalaire_double(energie_externe, E_ext_tdt);
  para.Mise_a_jour_grandeur_consultable_Scalaire_double(energie_interne, E_int_tdt);
  para.Mise_a_jour_grandeur_consultable_Scalaire_double(energie_bilan, E_bilan);
  para.Mise_a_jour_grandeur_consultable_Scalaire_double(puissance_interne, P_int_tdt);
  para.Mise_a_jour_grandeur_consultable_Scalaire_double(puissance_externe, P_ext_tdt);
  para.Mise_a_jour_grandeur_consultable_Scalaire_double(energie_visco_numerique, E_visco_numerique_t);
}
