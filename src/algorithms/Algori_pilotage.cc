// Step and iteration control of the algorithms: choice of the step before an increment,
// limits of a Newton correction, verdict at the end of the iterations, end test of the
// relaxation schemes, return to a saved increment, commit of the algorithm's own state.

#include "algorithms/Algori.h"

#include <cmath>
#include <iostream>
#include <iterator>
#include <limits>
#include <string>

#include "conditions/Charge.h"
#include "containers/Contient.h"
#include "enums/EnumTypePilotage.h"
#include "enums/Enum_preconditionnement.h"
#include "frame/ConstMath.h"
#include "frame/ParaGlob.h"
#include "frame/Sortie.h"
#include "mesh/LesMaillages.h"
#include "Resolin/Mat_abstraite.h"

using std::cout;
using std::endl;

namespace
{
// Rule line of n '=' signs, after an end of line.
void Regle(int n)
{
  cout << "\n" << std::string(n, '=');
}

// Failure banner of an end-of-iterations phase (-1 to -11); false for another phase.
bool Banniere(int phase)
{
  const bool fr = ParaGlob::Francais();
  // Default width of the rule in '=' signs; the cases with a longer text, or with a text whose
  // length depends on the language, replace it.
  int regle = 76;
  // l2 stays null except for phase -8, the one case with a second line, and is tested before it is
  // printed.
  const char* l1 = nullptr;
  const char* l2 = nullptr;
  switch (phase)
  {
    case -1:
      regle = fr ? 76 : 77;
      l1 = fr ? "\n   ******* NON convergence des iterations d'equilibre ********* "
              : "\n *** NON convergence of the balance iteration                           ***** ";
      break;
    case -2:
      regle = fr ? 76 : 77;
      l1 = fr ? "\n  *** NON convergence equilibre: evolution divergente des residus ********* "
              : "\n *** NON convergence of balance: divergente evolution of the residues   ***** ";
      break;
    case -3:
      regle = fr ? 76 : 77;
      l1 = fr ? "\n  *** NON convergence equilibre: variation de ddl minimal atteinte ********* "
              : "\n *** NON convergence of balance: reaching of the minimum allowed of ddf ***** ";
      break;
    case -4:
      regle = fr ? 76 : 77;
      l1 = fr ? "\n  *** NON convergence equilibre: variation de ddl maximum atteinte ********* "
              : "\n *** NON convergence of balance: reaching of the maximum allowed of ddl ***** ";
      break;
    case -5:
      l1 = fr ? "\n  *** NON convergence due a la gestion de jacobien negatif         ********* "
              : "\n  *** NON convergence due to the management of negative jacobian  ********* ";
      break;
    case -6:
      l1 = fr ? "\n  *** NON convergence due a une variation de jacobien trop grande ********* "
              : "\n  *** NON convergence due to a too big variation of the jacobian  ********* ";
      break;
    case -7:
      l1 = fr ? "\n  *** NON convergence due a la loi de comportement                 ********* "
              : "\n  *** NON convergence due to the material behaviour               ********* ";
      break;
    case -8:
      l1 = fr ? "\n  *** NON convergence du a la loi de comportement                 ********* "
              : "\n  *** NON convergence due to the material behaviour               ********* ";
      l2 = fr ? "\n  ***  probablement due a des erreurs sur plusieurs increments    ********* "
              : "\n  ***  probably due to  errors along several increments           ********* ";
      break;
    case -9:
      regle = fr ? 78 : 81;
      l1 = fr ? "\n  *** NON convergence due a un pb de resolution du systeme lineaire    ********* "
              : "\n  *** NON convergence due to the resolution of the global linear system  ********* ";
      break;
    case -10:
      regle = fr ? 78 : 81;
      l1 = fr ? "\n  *** NON convergence due a un pb de calcul des efforts exterieurs    ********* "
              : "\n  *** NON convergence due to extern loading problem  ********* ";
      break;
    case -11:
      regle = fr ? 78 : 81;
      l1 = fr ? "\n *** NON convergence due a un nan ou infini sur forces int, ext, totales ********* "
              : "\n  *** NON convergence due to nan value   ********* ";
      break;
    // Leaves before any output, so an unlisted phase prints no empty frame and the caller can tell
    // from the result.
    default:
      return false;
  }
  Regle(regle);
  cout << l1;
  if (l2 != nullptr)
    cout << l2;
  Regle(regle);
  return true;
}

// Limits the difference nouveau - ancien to the bound borne (scaled when borne > 0,
// clipped component by component otherwise); travail holds the difference. Returns 1 when
// scaled, 2 when clipped, 0 when left alone; facteur and m receive the factor and the
// largest difference.
int Limite_difference(const Vecteur& ancien, Vecteur& nouveau, double borne, Vecteur& travail, double& facteur,
                      double& m)
{
  // The work vector is resized when needed, so one vector can serve unknowns whose number changes.
  // Its former content does not matter, as it is overwritten next.
  if (travail.Taille() != ancien.Taille())
    travail.Change_taille(ancien.Taille());
  travail = nouveau;
  travail -= ancien;
  m = travail.Max_val_abs();
  int fait = 0;
  if (borne > 0.)
  {
    // Scaling keeps the direction of the change. From ancien (0, 0) to nouveau (3, -4) with borne
    // 2, the largest difference is 4, the factor 0.5 and the result (1.5, -2). facteur is written
    // in this branch alone and otherwise keeps the caller's value.
    if (m > borne)
    {
      facteur = borne / m;
      travail *= facteur;
      fait = 1;
    }
  }
  else if (m > -borne)
  {
    // Clipping treats each component on its own and so may turn the direction: the same change
    // with borne -2 gives (2, -2). A bound of 0 also comes here, and then every component that
    // moved is brought back to its old value.
    const double b = -borne;
    const int n = travail.Taille();
    for (int i = 1; i <= n; ++i)
    {
      double& c = travail(i);
      if (std::fabs(c) > b)
      {
        c = (c > 0.) ? b : -b;
        fait = 2;
      }
    }
  }
  // The new vector is rebuilt when something was limited, and not otherwise: ancien + (nouveau -
  // ancien) may differ from nouveau by round-off, so an unlimited vector is left exactly as it
  // was.
  if (fait != 0)
  {
    nouveau = ancien;
    nouveau += travail;
  }
  return fait;
}

}  // namespace

bool Algori::Pilotage_du_temps(Charge* charge, bool& arret)
{
  // Works from the verdict of the previous increment, left in phase_de_convergence and the two
  // counters by Pilotage_fin_iteration_implicite. A negative phase is a failure, 2 a slow
  // convergence, and 1 a normal one. The step is adapted first and the load advanced afterwards,
  // so the new step already applies to the coming increment.
  arret = false;
  bool modifie = false;
  bool resultat = false;
  const EnumTypePilotage type = pa.TypeDePilotage();
  switch (type)
  {
    case PILOTAGE_BASIQUE:
    case PILOT_GRADIENT:
    {
      if (phase_de_convergence < 0)
      {
        // the previous increment failed: back to its start with a smaller step
        charge->Precedant(false);
        // Precedant must come before the reduction: the load first returns to the start of the
        // failed increment, and the smaller step then starts from there. When the step cannot be
        // reduced, arret tells the caller to give up.
        modifie = charge->Diminue_inc_charge(pa.Facteur_diminution());
        if (!modifie)
        {
          cout << "\n Pilotage ===> pas de modification possible du pas de temps";
          arret = true;
        }
        // The failure has been dealt with. Left negative, the phase would make the next call go
        // back and cut the step again.
        phase_de_convergence = 0;
      }
      else if (phase_de_convergence > 1)
      {
        // The increment converged but took many iterations: the load keeps its position and just
        // the next step is reduced. The count of good increments restarts, which delays any
        // growth.
        modifie = charge->Diminue_inc_charge(pa.Fact_dim_en_mauvaiseConv());
        nombre_de_bonnes_convergences = 0;
      }
      else if (nombre_de_bonnes_convergences > pa.Nb_bonne_convergence())
      {
        // A negative pas_maxi_pilote means that there is no upper bound on the step. In the
        // bounded case a step already at the bound is left alone, but the counters are still
        // reset.
        if (pas_maxi_pilote < 0.)
          modifie = charge->Augmente_inc_charge(pa.Facteur_augmentation());
        else if (pa.Deltat() < pas_maxi_pilote)
        {
          // grows back towards the step asked for, never beyond it
          const double avant = pa.Deltat();
          // The result of this call is not used, since the bound may change the step again.
          // Comparing the step before and after gives the true answer: if growth takes it from 0.8
          // to 1.2 under a bound of 1, it ends at 1 and modifie is true.
          charge->Augmente_inc_charge(pa.Facteur_augmentation());
          if (pa.Deltat() > pas_maxi_pilote)
            pa.Modif_Deltat(pas_maxi_pilote);
          modifie = pa.Deltat() != avant;
        }
        nombre_de_bonnes_convergences = 0;
        nombre_de_mauvaises_convergences = 0;
      }
      // Called in all the cases above, including after arret was set. The method reports success
      // when the load advanced or the step changed, so the caller has to look at arret as well.
      const bool avance = charge->Avance();
      resultat = avance || modifie;
      break;
    }
    case AUCUN_PILOTAGE:
    {
      if (phase_de_convergence < 0)
      {
        cout << "\n pas de pilotage ===> pas de modification possible du pas de temps";
        arret = true;
        // from the start of the failed increment, so that going back after the stop lands
        // on the last converged state
        charge->Precedant(false);
        // Here arret and the return value are independent: the load goes back and advances once
        // more even though the calculation is about to stop.
        resultat = charge->Avance();
        phase_de_convergence = 0;
      }
      else
        resultat = charge->Avance();
      break;
    }
    default:
      cout << "\n erreur le cas de pilotage " << Nom_TypePilotage(type) << " n'est pas implante !!! "
           << "\n Algori::Pilotage_du_temps(... ";
      // The timer is stopped on condition that it is running, as this method may be reached with
      // or without it.
      if (tempsCalEquilibre.Comptage_en_cours())
        tempsCalEquilibre.Arret_du_comptage();
      cout << std::flush;
      Sortie(1);
  }
  cout << std::flush;
  return resultat;
}

double Algori::Plancher_arrondi_norme() const
{
  // the positions are the unknowns: their round-off, carried by the stiffness into the
  // residual, is a fraction epsilon * |X| / |delta X| of the forces the step produces; the
  // penalty's springs, far stiffer than the mesh, carry it as epsilon * |X| * k, against
  // the force the norm is relative to
  const double dx = delta_X.Taille() > 0 ? delta_X.Max_val_abs() : 0.;
  const double x = X_tdt.Taille() > 0 ? X_tdt.Max_val_abs() : 0.;
  // Written as a negated comparison so that a NaN displacement is refused along with a zero one.
  // The value -1 means that no estimate is possible, which cannot be mistaken for a real floor
  // since that is never negative.
  if (!(dx > 0.) || !std::isfinite(dx) || !std::isfinite(x))
    return -1.;
  const double eps = std::numeric_limits<double>::epsilon();
  // With an epsilon of about 2.2e-16, positions up to 1000 and a change of 1e-6, the floor is
  // about 2.2e-7. A smaller step lowers dx and raises the floor, which is why cutting the step
  // cannot cure a try stuck at it.
  double plancher = eps * x / dx;
  // The contact term counts when a stiffness and a force scale are both known, and the larger of
  // the two floors is kept. In the same example a stiffness of 1e6 and a scale of 10 give about
  // 2.2e-8, so the first estimate of 2.2e-7 remains.
  if (raideur_contact_maxi > 0. && std::isfinite(raideur_contact_maxi) && echelle_norme_derniere > 0.)
    plancher = std::max(plancher, eps * x * raideur_contact_maxi / echelle_norme_derniere);
  return plancher;
}

bool Algori::Pilotage_fin_iteration_implicite(int compteur)
{
  // Convergence is tested before the iteration limit, so an increment that converges on its very
  // last iteration counts as a success. The phase and counters set here steer the next call of
  // Pilotage_du_temps.
  if (a_converge == 1)
  {
    suivi_echecs.Essai_converge();
    // The comparisons are strict on both sides. With limits of 5 and 12, 3 iterations are good, 15
    // are bad, and 5, 8 or 12 fall between, where both counters return to zero. Good increments
    // must therefore follow one another without a break before the step grows.
    if (compteur < pa.Nb_iter_pour_bonne_convergence())
    {
      ++nombre_de_bonnes_convergences;
      nombre_de_mauvaises_convergences = 0;
      phase_de_convergence = 1;
    }
    else if (compteur > pa.Nb_iter_pour_mauvaise_convergence())
    {
      nombre_de_bonnes_convergences = 0;
      ++nombre_de_mauvaises_convergences;
      phase_de_convergence = 2;
    }
    else
    {
      phase_de_convergence = 1;
      nombre_de_bonnes_convergences = 0;
      nombre_de_mauvaises_convergences = 0;
    }
    return true;
  }
  // Tested before the specific failures: once the limit is passed the phase becomes -1, even if a
  // code from -2 to -11 was already set.
  if (compteur > pa.Iterations())
  {
    ++nombre_de_mauvaises_convergences;
    nombre_de_bonnes_convergences = 0;
    if (Affiche_si(0, 0))
      Banniere(-1);
    phase_de_convergence = -1;
    // The floor is given with this failure alone: running out of iterations is the case where the
    // norm may have stagnated at round-off level, which the follow-up of failures can then judge.
    suivi_echecs.Essai_en_echec(-1, Plancher_arrondi_norme());
    return false;
  }
  // These codes were set earlier, during the iterations. The phase is left as it is, because
  // Pilotage_du_temps will read it and the failure record keeps it for the final message.
  if (phase_de_convergence <= -2 && phase_de_convergence >= -11)
  {
    if (Affiche_si(0, 0))
      Banniere(phase_de_convergence);
    nombre_de_bonnes_convergences = 0;
    ++nombre_de_mauvaises_convergences;
    suivi_echecs.Essai_en_echec(phase_de_convergence);
    return false;
  }
  if (Affiche_si(0, 0))
  {
    if (ParaGlob::Francais())
      cout << "\n cas de pilotage de fin d'iteration inconnues ? ou alors qui suit une erreur signalee precedemment ";
    else
      cout << "\n unknown case of management for the end of iteration or, following an error  ";
    if (ParaGlob::NiveauImpression() > 5)
      cout << "\n   bool Pilotage_fin_iteration_implicite(int compteur) ";
    cout << endl;
  }
  // the user asked from the interrupt menu to leave the equilibrium loop
  if (pa.EtatSortieEquilibreGlobal())
    return false;
  if (tempsCalEquilibre.Comptage_en_cours())
    tempsCalEquilibre.Arret_du_comptage();
  Sortie(1);
  return false;
}

bool Algori::Pilotage_fin_relaxation_et_ou_residu(int const& relax_vit_acce, int const& type_compteur,
                                                  int const& compteur, bool const& critere_residu, bool& arret)
{
  const char* mot = (type_compteur == 0) ? "l'increment" : "l'iteration";
  switch (relax_vit_acce)
  {
    // With -1 the displacement criterion is met. That is enough when no static stop is asked (0),
    // and mode 2 requires the residual criterion too. In the other combinations neither arret nor
    // a_converge is written, so the caller must have given them a value beforehand.
    case -1:
      if (arret_a_equilibre_statique == 0)
      {
        arret = true;
        a_converge = 1;
        cout << "\n   critere en deplacement satisfait pour " << mot << " : " << compteur
             << "  max_deltaX= " << delta_X.Max_val_abs() << endl;
      }
      else if (arret_a_equilibre_statique == 2 && critere_residu)
      {
        arret = true;
        a_converge = 1;
        cout << "\n   critere en deplacement et en residu satisfait pour " << mot << " : " << compteur
             << "  max_deltaX= " << delta_X.Max_val_abs() << endl;
      }
      break;
    case 0:
    case 1:
      // With 0 or 1 the displacement criterion is not met, so just mode 1, which relies on the
      // residual alone, can stop here. All other combinations clear both results explicitly.
      if (arret_a_equilibre_statique == 1 && critere_residu)
      {
        arret = true;
        a_converge = 1;
        cout << "\n   critere equilibre statique satisfait pour " << mot << " : " << compteur << " " << endl;
      }
      else
      {
        arret = false;
        a_converge = 0;
      }
      break;
    default:
      cout << "\n *** erreur: relax_vit_acce= " << relax_vit_acce
           << "\n ce cas n'est pas prevu... \n Algori::Pilotage_fin_relaxation_et_ou_residu(..." << std::flush;
      Sortie(1);
  }
  return arret;
}

void Algori::Pilotage_chaque_iteration(Vecteur* delta_ddl, double& max_delta_ddl, int const& compteur,
                                       LesMaillages* lesMail)
{
  const bool fr = ParaGlob::Francais();
  // The correction is relaxed first and limited afterwards, so the bound applies to what will
  // really be added to the unknowns.
  const double relax = pa.SurSousRelaxation();
  *delta_ddl *= relax;
  if (relax != 1. && Affiche_si(3, 2))
    cout << (fr ? "\n intervention d'une sur-sous relaxation:  " : "\n intervention of an over or under relaxation: ")
         << relax;

  const double N = pa.NormeMax_increment();
  // The sign of the bound selects the method. For a largest component of 0.5, a bound of 0.1
  // multiplies the whole correction by 0.2 and keeps its direction, while -0.1 cuts each component
  // to within 0.1 and leaves the smaller ones as they are.
  if (N > 0.)
  {
    if (max_delta_ddl > N)
    {
      const double facteur = N / max_delta_ddl;
      if (Affiche_si(0, 0))
        cout << (fr ? "\n ===>>>>> intervention de la reduction du vecteur increment de ddl "
                    : "\n ===>>>>> intervention of the reduction for the vector increment of dof ")
             << facteur;
      *delta_ddl *= facteur;
      // The caller's maximum has to follow the reduced vector, since it comes back by reference.
      max_delta_ddl = N;
    }
  }
  else if (max_delta_ddl > std::fabs(N))
  {
    const double b = std::fabs(N);
    bool limite = false;
    const int n = delta_ddl->Taille();
    for (int i = 1; i <= n; ++i)
    {
      double& c = (*delta_ddl)(i);
      if (std::fabs(c) > b)
      {
        c = (c > 0.) ? b : -b;
        limite = true;
      }
    }
    if (limite && Affiche_si(0, 0))
      cout << (fr ? "\n ===>>>>> intervention de la reduction du vecteur increment de ddl, limitation des maxis "
                  : "\n ===>>>>> intervention of the reduction for the vector increment of dof, limitation of the maxis ");
    max_delta_ddl = b;
  }

  // The mesh pointer is optional. Iteration 0 and those from 2 on send a different code to the
  // meshes, and iteration 1 sends none, so what was set at iteration 0 is not replaced until
  // iteration 2.
  if (lesMail != nullptr)
  {
    if (compteur == 0)
      lesMail->Drapeau_preparation_calcul_precis(10);
    else if (compteur >= 2)
      lesMail->Drapeau_preparation_calcul_precis(4);
  }
}

bool Algori::Pilotage_init_Xtdt()
{
  // The counter rises with slow convergences as well as failures, and a good or average increment
  // resets it. The answer is thus true up to two poor increments in a row and false from the
  // third.
  return nombre_de_mauvaises_convergences <= 2;
}

void Algori::Pilotage_maxi_X_V(Vecteur const& X_t_, Vecteur& X_tdt_, Vecteur const& vitesse_t_,
                               Vecteur& vitesse_tdt_)
{
  const bool fr = ParaGlob::Francais();
  double facteur = 1.;
  double m = 0.;
  // The value tresgrand stands for "no limit" and skips the whole treatment. Otherwise the sign
  // convention of Limite_difference applies: positive scales, negative or zero clips.
  const double NX = pa.NormeMax_X_increment();
  if (NX != ConstMath::tresgrand)
  {
    const int fait = Limite_difference(X_t_, X_tdt_, NX, vec_travail_XV, facteur, m);
    if (fait == 1 && Affiche_si(2, 0))
      cout << (fr ? "\n ===>>>>> intervention de la reduction du vecteur delta X "
                  : "\n ===>>>>> intervention of the reduction for the vector delta X ")
           << facteur << "( maxDeltaX= " << m << ")";
    else if (fait == 2 && Affiche_si(2, 0))
      cout << (fr ? "\n ===>>>>> intervention de la reduction du vecteur delta X, limitation des maxis "
                  : "\n ===>>>>> intervention of the reduction for the vector delta X, limitation of the maxis ");
  }
  const double NV = pa.NormeMax_V_increment();
  if (NV != ConstMath::tresgrand)
  {
    // Reuses the work vector of the positions. This is possible because the first call has already
    // rebuilt X_tdt_ and nothing reads the vector afterwards; facteur and m are overwritten in the
    // same way.
    const int fait = Limite_difference(vitesse_t_, vitesse_tdt_, NV, vec_travail_XV, facteur, m);
    if (fait == 1 && Affiche_si(2, 0))
      cout << (fr ? "\n ===>>>>> intervention de la reduction du vecteur delta V "
                  : "\n ===>>>>> intervention of the reduction for the vector delta V ")
           << facteur;
    else if (fait == 2 && Affiche_si(4, 0))
      cout << (fr ? "\n ===>>>>> intervention de la reduction du vecteur delta V, limitation des maxis "
                  : "\n ===>>>>> intervention of the reduction for the vector delta V, limitation of the maxis ");
  }
}

void Algori::Retiens_increment_converge(int incr, double temps)
{
  List_io<Entier_et_Double>& l = list_incre_temps_calculer;
  // The newest increment stands at the front, an order on which
  // Controle_retour_sur_un_increment_enregistre relies when it counts backwards.
  if (static_cast<int>(l.size()) < kNbIncrementsConvergesRetenus)
  {
    l.push_front(Entier_et_Double(incr, temps));
    return;
  }
  // Once the list is full the oldest node is moved to the front and overwritten, so nothing is
  // allocated. With room for three, 7 6 5 becomes 5 7 6 and then 8 7 6. The capacity must be at
  // least 1, since std::prev needs a last element.
  l.splice(l.begin(), l, std::prev(l.end()));
  l.front() = Entier_et_Double(incr, temps);
}

bool Algori::Controle_retour_sur_un_increment_enregistre(int nb_incr_en_arriere, int& incr_trouve)
{
  // Ensures that the steps below stay inside the list: with three increments kept, going back 0, 1
  // or 2 is possible and 3 is refused. incr_trouve is left unwritten when the answer is false.
  if (nb_incr_en_arriere < 0 || static_cast<int>(list_incre_temps_calculer.size()) <= nb_incr_en_arriere)
    return false;
  auto ic = list_incre_temps_calculer.begin();
  for (int i = 0; i < nb_incr_en_arriere; ++i)
    ++ic;
  const int incr_converge = ic->un;
  // Looks for the first saved increment not later than the converged one. With converged 12 11 10,
  // saved 10 5 0 and one step back, the target is 11 and the result 10. The saved list must run
  // from the newest to the oldest, or the first match would not be the nearest.
  for (const Entier_et_Double& s : list_incre_temps_sauvegarder)
    if (s.un <= incr_converge)
    {
      incr_trouve = s.un;
      return true;
    }
  return false;
}

void Algori::TdtversT()
{
  // Swapping with a temporary gives the memory back, which clear() is not bound to do. The mesh
  // state that was read is of no further use once an increment has been committed.
  if (!etat_lu_des_maillages.empty())
    std::string().swap(etat_lu_des_maillages);
  // Makes the values at the end of the increment the starting values of the next. To be called
  // once the increment is accepted: the former starting values are overwritten and cannot be
  // recovered from here.
  E_cin_t = E_cin_tdt;
  E_int_t = E_int_tdt;
  E_ext_t = E_ext_tdt;
  E_contact_t = E_contact_tdt;
  E_frottement_t = E_frottement_tdt;
  q_mov_t = q_mov_tdt;
  F_int_t = F_int_tdt;
  F_ext_t = F_ext_tdt;
  // The forces at the start of the step now come from the increment just computed, so they no
  // longer count as taken over from a restart, and the energy differences that belong to the
  // restart are emptied with them.
  forces_t_reprises = false;
  ecart_energies_de_reprise.Change_taille(0);
  E_visco_numerique_t = E_visco_numerique_tdt;
  P_acc_t = P_acc_tdt;
  P_int_t = P_int_tdt;
  P_ext_t = P_ext_tdt;
  bilan_P_t = bilan_P_tdt;
  // The nodal kinetic energies are copied just when damping node by node is active.
  if (amortissement_cinetique_au_noeud)
    eN_cin_t = eN_cin_tdt;
}

void Algori::Cal_Transfert_delta_et_var_X(double& max_delta_X, double& max_var_delta_X)
{
  // the previous change counts as zero when the number of unknowns changed
  if (delta_X.Taille() != X_tdt.Taille())
    delta_X.Change_taille(X_tdt.Taille(), 0.);
  // The old change must be saved with its sign reversed before delta_X is overwritten; adding the
  // new one then gives new minus old without another vector. With an old change of 0.3, X_t at 1
  // and X_tdt at 1.5, delta_X becomes 0.5 and var_delta_X 0.2.
  var_delta_X = delta_X;
  var_delta_X *= -1.;
  delta_X = X_tdt;
  delta_X -= X_t;
  var_delta_X += delta_X;
  max_delta_X = delta_X.Max_val_abs();
  max_var_delta_X = var_delta_X.Max_val_abs();
  // The two maxima are also published as global quantities that can be consulted by name, in
  // addition to being returned by reference. ParaGlob::param must therefore be set before this
  // call.
  ParaGlob::param->Mise_a_jour_grandeur_consultable_Scalaire_double(maxdeltax, max_delta_X);
  ParaGlob::param->Mise_a_jour_grandeur_consultable_Scalaire_double(maxvardeltax, max_var_delta_X);
}

void Algori::VerifSingulariteRaideurMeca(int nbddl, LesMaillages const& lesMail) const
{
  // The check has no other effect than a message, so the count over the meshes is spared when
  // nothing may be printed.
  if (ParaGlob::NiveauImpression() == 0)
    return;
  int nb_grandeurs = 0;
  for (const Enum_ddl e : lesMail.Ddl_representatifs_des_physiques())
    nb_grandeurs += lesMail.NbTotalGrandeursGeneratrices(e);
  // Compares what the integration points can supply with the number of unknowns, with a margin of
  // 20 percent. For 100 unknowns the threshold is 120, so 110 quantities give the warning and 120
  // do not. It is a hint: the calculation goes on.
  if (1.2 * nbddl > nb_grandeurs)
  {
    if (Affiche_si(0, 0))
      cout << "\n *** Attention, le nombre total de grandeurs generatrices aux point d'integrations dans "
           << " le probleme: " << nb_grandeurs << "  est inferieur " << " a " << 1.2
           << " * le nombre total de ddl du probleme !! c-a-d: " << static_cast<int>(1.2 * nbddl)
           << "\n en consequence il est possible que la matrice de raideur soit naturellement singuliere \n\n ";
    if (Affiche_si(7, 0))
      cout << "\n void Algori::VerifSingulariteRaideurMeca(... ";
  }
}

void Algori::Affiche_RaidSM(Vecteur const& sm, Mat_abstraite const& raid) const
{
  // Printing a whole matrix is costly and long, hence the high level required.
  if (ParaGlob::NiveauImpression() >= 10)
  {
    raid.Affichage_ecran(" affichage de la matrice de raideur  ");
    sm.Affichage_ecran(" affichage du second membre  ");
  }
}

namespace
{
// Short name of the failure of a try, from its phase code.
const char* Nature_echec(int phase)
{
  // Covers the same codes as Banniere, in a form that fits inside a sentence. A new phase code has
  // to be added to both, and to the range tested in Pilotage_fin_iteration_implicite. The texts
  // are literals, so the pointer stays valid.
  switch (phase)
  {
    case -1: return "iterations d'equilibre non convergees (ITERATIONS atteint)";
    case -2: return "evolution divergente des residus";
    case -3: return "variation de ddl minimale atteinte";
    case -4: return "variation de ddl maximale atteinte";
    case -5: return "jacobien negatif";
    case -6: return "variation de jacobien trop grande";
    case -7:
    case -8: return "loi de comportement";
    case -9: return "resolution du systeme lineaire";
    case -10: return "calcul des efforts exterieurs";
    case -11: return "nan ou infini sur les forces";
    default: return "inconnue";
  }
}

// The settings that assemble the whole tangent, named wherever a follower load stalls.
constexpr const char* kReglagesTangenteEntiere =
    "TYPE_MATRICE CREUSE_COMPRESSEE_COLONNE, TYPE_RESOLUTION GAUSS, SYMETRIE_MATRICE 0";
}  // namespace

void Algori::Signale_calcul_non_abouti(Cause_arret cause, double temps, bool echec, bool suiveur_symetrique)
{
  // Set before any output, whatever the cause: this is the lasting trace that the end of the
  // loading was not reached, while the rest of the method composes the message.
  calcul_non_abouti = true;
  // A failed pass that was not to be validated gets its own wording, and it is tested first
  // because echec is true in both cases.
  if (echec && Passe_combiner_a_ne_pas_valider())
    cout << "\n *** passe non validee de combiner : elle s'arrete sur un increment qui n'a pas converge,"
         << " rien n'en est garde *** ";
  else if (echec)
    cout << "\n *** calcul non abouti : le calcul s'arrete sur un increment qui n'a pas converge,"
         << " la fin du chargement n'est pas atteinte *** ";
  else
    cout << "\n *** calcul non abouti : la fin du chargement n'est pas atteinte *** ";
  cout << "\n *** temps atteint : " << temps << " (TEMPSFIN " << pa.Tempsfin() << ") , cause : ";
  switch (cause)
  {
    case ARRET_MAXINCRE:
      cout << "nombre maximal d'increments atteint (MAXINCRE " << pa.Maxincre() << ")";
      break;
    case ARRET_MAX_ESSAI_INCRE:
      cout << "nombre maximal d'essais d'increment atteint (MAX_ESSAI_INCRE " << pa.Max_essai_incre() << ", dont "
           << suivi_echecs.Nb_echecs() << " en echec)";
      break;
    case ARRET_PAS_MINIMAL:
      cout << "le pas de temps ne peut plus etre diminue (pas " << pa.Deltat() << ", DELTAtMINI " << pa.Deltatmini();
      // Without a positive DELTAtMINI the limit in force is the built-in floor, so it is shown
      // with its origin, a fraction of TEMPSFIN. Otherwise the user would see a minimum of 0 and
      // not understand the refusal.
      if (pa.Deltatmini() <= 0.)
        cout << ", pas plancher " << pa.Deltat_plancher() << " = " << ParaAlgoControle::Fraction_pas_plancher()
             << " * TEMPSFIN";
      cout << ")";
      break;
    case ARRET_SANS_PILOTAGE:
      cout << "increment en echec sans pilotage du pas de temps (TYPE_DE_PILOTAGE AUCUN_PILOTAGE)";
      break;
    case ARRET_PRECONDITIONNEMENT:
      cout << "le preconditionnement du systeme lineaire est impossible sur la matrice du debut de l'increment, "
           << "une diminution du pas n'y changerait rien (TYPE_PRECONDITIONNEMENT "
           << Nom_preconditionnement(pa.Type_preconditionnement()) << ")";
      break;
    case ARRET_BUDGET_ITERATIF:
      cout << "la resolution iterative du systeme lineaire n'a pas converge en NB_ITER_NONDIRECTE "
           << pa.Nb_iter_nondirecte() << " iterations a la TOLERANCE " << pa.Tolerance()
           << " (relative au second membre), une diminution du pas n'y changerait rien : augmentez "
           << "NB_ITER_NONDIRECTE ou prenez une resolution directe (TYPE_RESOLUTION CHOLESKY avec un "
           << "stockage bande)";
      break;
    case ARRET_CORRECTION_PERDUE:
      cout << "la premiere correction de l'increment ne change aucune position, elle se perd dans leurs "
           << "arrondis : les charges sont trop faibles pour la raideur, une diminution du pas n'y changerait rien";
      break;
    case ARRET_PLANCHER_ARRONDI:
      cout << "l'essai stagne a la limite des arrondis de son residu, une diminution du pas n'y changerait rien : "
           << "elle diminue les forces et ne ferait qu'elever cette limite";
      break;
    case ARRET_ECHEC_REPETE:
      cout << "l'echec de l'increment se repete a l'identique apres la diminution du pas (memes normes de "
           << "convergence sur ses " << suivi_echecs.Nb_iterations_dernier_echec()
           << " iterations) : il ne depend pas du pas, une diminution du pas n'y changerait rien ; ";
      // The advice depends on the contact type: for types 2 and 4 a penalty factor is in play and
      // is quoted with its value, for the others the message turns to the iterations and the
      // loading.
      if (pa.ContactType() == 2 || pa.ContactType() == 4)
        cout << "revoyez le facteur de penalisation du contact (PENALISATION_PENETRATION "
             << pa.PenalisationPenetrationContact() << ") ou le nombre d'iterations (ITERATIONS " << pa.Iterations()
             << ")";
      else
        cout << "revoyez le nombre d'iterations (ITERATIONS " << pa.Iterations()
             << ") ou ce que le chargement ne met pas a l'echelle du pas";
      break;
    default:
      cout << "increment non converge";
      break;
  }
  // Speaks of the last failure when the series of failures is still open, that is when the
  // calculation really ends on one.
  if (suivi_echecs.Nb_echecs_consecutifs() > 0)
    cout << "\n *** dernier echec : " << Nature_echec(suivi_echecs.Phase_dernier_echec()) << " (phase "
         << suivi_echecs.Phase_dernier_echec() << "), apres " << suivi_echecs.Nb_echecs_consecutifs()
         << " essai(s) en echec consecutifs";
  // At most one probable cause is printed, and the order of the tests matters. Alternation between
  // two states comes first, because it also keeps the norm from falling and would otherwise be put
  // down to round-off, with the misleading advice to raise PRECISION.
  if (suivi_echecs.Nb_echecs_consecutifs() > 0 && suivi_echecs.Alternance_dernier_echec())
  {
    cout << "\n *** cause probable : les iterations alternent entre deux etats (normes de convergence "
         << suivi_echecs.Norme_alternance_2() << " et " << suivi_echecs.Norme_alternance_1() << " tour a tour sur les "
         << SuiviEchecs::Nb_iterations_alternance() << " dernieres iterations du dernier essai) : une partie du "
         << "probleme bascule d'une iteration a l'autre";
    if (pa.ContactType() != 0)
      cout << " (un noeud de contact pris puis relache, ou qui colle puis glisse)";
    cout << ", ce ne sont pas les arrondis du residu";
    if (pa.ContactType() == 2 || pa.ContactType() == 4)
      cout << " : revoyez les facteurs de penalisation du contact (PENALISATION_PENETRATION "
           << pa.PenalisationPenetrationContact() << ") ";
  }
  else if (cause == ARRET_PLANCHER_ARRONDI)
    cout << "\n *** cause probable : la precision demandee est hors d'atteinte (PRECISION " << Precision_equilibre()
         << ") : la norme de convergence ne descend pas sous " << suivi_echecs.Norme_mini_serie()
         << " (limite des arrondis du residu), augmentez PRECISION ";
  else if (suivi_echecs.Norme_bloquee() && suiveur_symetrique && !suivi_echecs.Plancher_arrondi_atteint())
    cout << "\n *** cause probable : un chargement suit la deformation et la raideur est assemblee par sa partie "
         << "symetrique : malgre " << suivi_echecs.Nb_echecs_consecutifs()
         << " reductions du pas, la norme de convergence ne descend pas sous " << suivi_echecs.Norme_mini_serie()
         << ", prenez la tangente entiere (" << kReglagesTangenteEntiere << ") ";
  else if (suivi_echecs.Norme_bloquee())
    cout << "\n *** cause probable : la precision demandee est hors d'atteinte (PRECISION " << Precision_equilibre()
         << ") : malgre " << suivi_echecs.Nb_echecs_consecutifs()
         << " reductions du pas, la norme de convergence ne descend pas sous "
         << suivi_echecs.Norme_mini_serie()
         << " (limite des arrondis du residu), augmentez PRECISION ";
  cout << " *** " << endl;
}

void Algori::Bilan_fin_des_increments(const Charge& charge, int fin, bool arret_pilotage, bool echec)
{
  // A stop requested by the user is not a calculation that failed to finish, so neither the
  // message nor the flag is wanted.
  if (pa.EtatSortieEquilibreGlobal())
    return;  // a stop the user asked for
  Cause_arret cause = ARRET_ECHEC_INCREMENT;
  // The causes go from the most specific to the most general. A failure that a smaller step cannot
  // cure is named before the refusal of the step control, which would hide the real reason, and
  // that in turn before the limits on the number of increments.
  if (echec && precision_hors_d_atteinte)
    cause = ARRET_PLANCHER_ARRONDI;
  else if (echec && suivi_echecs.Dernier_echec_sans_remede())
    cause = suivi_echecs.Budget_iteratif_epuise()     ? ARRET_BUDGET_ITERATIF
            : suivi_echecs.Phase_dernier_echec() == -3 ? ARRET_CORRECTION_PERDUE
            : suivi_echecs.Repetition_identique()      ? ARRET_ECHEC_REPETE
                                                       : ARRET_PRECONDITIONNEMENT;
  else if (arret_pilotage)
    cause = (pa.TypeDePilotage() == AUCUN_PILOTAGE) ? ARRET_SANS_PILOTAGE : ARRET_PAS_MINIMAL;
  else if (fin == 2)
    cause = ARRET_MAXINCRE;
  else if (fin == 3)
    cause = ARRET_MAX_ESSAI_INCRE;
  else if (!echec)
    return;  // the end of the loading, or the caller's stop
  Signale_calcul_non_abouti(cause, charge.Temps_courant(), echec, Suiveur_sous_tangente_symetrique(charge));
}

bool Algori::Resolution_convergee(const Mat_abstraite& mat, int k)
{
  // The number k serves the message alone. At print level 0 the failure is silent, so the caller
  // must use the returned value and not count on the output.
  const int code = mat.Code_retour_resolution();
  if (code == 0)
    return true;
  if (ParaGlob::NiveauImpression() > 0)
    cout << "\n resolution iterative du systeme lineaire non convergee (code " << code << ") avec la matrice " << k
         << ", la correction n'est pas prise en compte " << endl;
  return false;
}

bool Algori::Suiveur_sous_tangente_symetrique(const Charge& charge) const
{
  // All three conditions are needed: the assembled matrix is symmetric, the variation of the
  // external loads enters it, and at least one load follows the deformation. Drop one of them and
  // the advice on the whole tangent no longer applies.
  return pa.Symetrie_matrice() && pa.Var_charge_externe() && charge.Avec_chargement_suiveur();
}

bool Algori::Norme_relative_aux_forces() const
{
  const std::string nom = pa.Norme().nom1;
  // the exploratory norm turns absolute under small forces
  if (Contient(nom, "Residu/Reaction_et_Residu"))
    return false;
  return Contient(nom, "Residu/Reaction") || Contient(nom, "Residu/PVExterne") || Contient(nom, "Residu/PVInterne") ||
         Contient(nom, "Residu/maxPVI");
}

bool Algori::Arret_precision_hors_d_atteinte()
{
  // without step control the failure ends the calculation anyway
  precision_hors_d_atteinte = pa.TypeDePilotage() != AUCUN_PILOTAGE && Norme_relative_aux_forces() &&
                              suivi_echecs.Dernier_essai_stagne_au_plancher();
  return precision_hors_d_atteinte;
}

void Algori::Conseil_apres_premier_echec(const Charge& charge) const
{
  // a try that reached the round-off of its residual owes nothing to the tangent
  if (suivi_echecs.Nb_echecs() != 1 || !Suiveur_sous_tangente_symetrique(charge) ||
      ParaGlob::NiveauImpression() == 0 || suivi_echecs.Dernier_essai_au_plancher())
    return;
  cout << "\n *** attention : un chargement suit la deformation (PRESSION, PRESSDIR, PHYDRO, P_HYDRODYNA ou "
       << "LINEIC_SUIVEUSE), sa raideur n'est pas symetrique, or la raideur est assemblee par sa partie "
       << "symetrique (SYMETRIE_MATRICE 1) : les iterations peuvent diverger (en traction notamment). "
       << "\n     Prenez la tangente entiere, dans para_syteme_lineaire : " << kReglagesTangenteEntiere << " "
       << endl;
}

void Algori::Echec_des_resolutions(const Tableau<Mat_abstraite*>& tab, int compteur)
{
  // Both verdicts need all the matrices to agree, and an empty table gives neither. A
  // preconditioner failure counts at iteration 0 alone, when the matrix is that of the start of
  // the increment and a smaller step would not change it.
  bool budget = tab.Taille() > 0;
  bool preconditionnement = tab.Taille() > 0 && compteur == 0;
  for (int k = 1; k <= tab.Taille(); ++k)
  {
    // A missing matrix is read as code 0, a success, and so cancels both verdicts. Likewise, with
    // one matrix out of iterations and another solved, neither mark is set and the step control
    // remains free to cut the step.
    const int code = tab(k) == nullptr ? 0 : tab(k)->Code_retour_resolution();
    budget = budget && code == Mat_abstraite::code_budget_epuise;
    preconditionnement = preconditionnement && code == Mat_abstraite::code_echec_preconditionneur;
  }
  if (preconditionnement)
    suivi_echecs.Echec_sans_remede();
  else if (budget)
    suivi_echecs.Echec_budget_iteratif();
}

void Algori::Retient_variation_increment(LesMaillages* lesMail, const Nb_assemb& cas, double& max_delta_X,
                                         double& max_var_delta_X)
{
  // Brings the positions at the start and at the end of the increment from the nodes into the
  // global vectors. Both must be up to date before Cal_Transfert_delta_et_var_X subtracts them.
  lesMail->Vect_loc_vers_glob(TEMPS_t, X1, X_t, X1, cas);
  lesMail->Vect_loc_vers_glob(TEMPS_tdt, X1, X_tdt, X1, cas);
  Cal_Transfert_delta_et_var_X(max_delta_X, max_var_delta_X);
  Vecteur& v = *Variation_increment_precedent();
  // The variation is stored per unit of time, so it can be used with a step of another length: a
  // change of 0.02 over a step of 0.1 is kept as 0.2. The threshold avoids dividing by a step that
  // is nearly zero.
  if (pa.Deltat() > ConstMath::unpeupetit)
  {
    v = delta_X;
    v /= pa.Deltat();
    delta_t_precedent = pa.Deltat();
  }
  else
  {
    v.Zero();
    // A negative previous step marks that there is no usable rate; the zeroed vector alone could
    // also mean an increment without movement.
    delta_t_precedent = -1.;
  }
}
