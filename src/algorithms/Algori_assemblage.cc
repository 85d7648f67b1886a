// Residual and tangent of all elements and of the active contact elements, assembled
// into the global vector and matrix, with the energies, powers and volumes of the pass.

#include <algorithm>
#include <cmath>
#include <iostream>

#include "Resolin/Mat_pleine.h"
#include "algorithms/Algori.h"
#include "algorithms/EquilibreEpaisseurs.h"
#include "assembly/Assemblage.h"
#include "conditions/LesCondLim.h"
#include "contact/ElContact.h"
#include "contact/LesContacts.h"
#include "elements/ElemMeca.h"
#include "frame/ComptageCPU.h"
#include "frame/ParaGlob.h"
#include "frame/Sortie.h"
#include "functions/fonctions_nD/ErrCalculFct_nD.h"
#include "kinematics/ErrMetriqueSinguliere.h"
#include "laws/framework/Loi_comp_abstraite.h"
#include "mesh/LesMaillages.h"

namespace {

// Phase given to an element pass that an unexpected exception ended: the element could
// not be computed, which calls for a smaller step like a failed law.
constexpr int phase_exception_inattendue = -7;

}  // namespace

// Turns the exception being handled into a phase code. It must be called from inside a catch
// block, because the bare throw below rethrows the current exception and would end the program if
// there were none. It only returns the code: the caller stores it in phase_de_convergence and
// clears a_converge.
int Algori::Phase_echec_element(bool second_membre_seul)
{
  try
  {
    throw;
  }
  catch (ErrJacobienNegatif_ElemMeca&)
  {
    return -5;
  }
  catch (ErrVarJacobienMini_ElemMeca&)
  {
    return -6;
  }
  catch (ErrNonConvergence_loiDeComportement& err)
  {
    if (second_membre_seul)
      std::cout << "\n non convergence sur une loi de comportement ";
    // Case 1 of a law that did not converge gives -8. Any other case gives -7, the same value as
    // phase_exception_inattendue, so the code alone does not tell those two apart.
    return err.cas == 1 ? -8 : -7;
  }
  catch (ErrCalculFct_nD&)
  {
    std::cout << "\n *** erreur exception genere par une fonction nD utilisee en chargement ";
    return -10;
  }
  catch (...)
  {
    // Comes first in this handler so that an error exit leaves the function here, with neither a
    // warning nor a phase code.
    RelanceSiSortie();
    // An element that could not be computed leaves the residual and the tangent
    // incomplete: the pass fails, after the warning.
    if (ParaGlob::NiveauImpression() > 0)
    {
      std::cout << "\n warning: exception generee par un element mais dont la prise en compte "
                << " n'est pas prevu !, on ne fait rien et on continue le calcul";
      if (ParaGlob::NiveauImpression() > 3)
        std::cout << (second_membre_seul ? "\n Algori::SecondMembreEnerg(.." : "\n Algori::RaidSmEner(..");
    }
    return phase_exception_inattendue;
  }
}

namespace {

// Warning of a contact pass that an unexpected exception ended; the error exits go on up.
void Echec_element_contact(const char* operation)
{
  // Like Phase_echec_element, this works only inside a catch block, since it rethrows the current
  // exception to examine it. It returns normally after the warning and records no failure itself;
  // the contact passes do that through reussi.
  try
  {
    throw;
  }
  catch (...)
  {
    RelanceSiSortie();
    if (ParaGlob::NiveauImpression() > 0)
    {
      std::cout << "\n warning: exception generee par un element de contact mais dont la prise en compte "
                << " n'est pas prevu !, on ne fait rien et on continue le calcul";
      if (ParaGlob::NiveauImpression() > 3)
        std::cout << operation;
    }
  }
}

}  // namespace

// Called from a catch block, it sorts a singular inverse into a phase and marks the iteration as
// not converged. An exception of neither type passes through to the caller, because there is no
// general handler. Unlike Phase_echec_element, it writes phase_de_convergence directly.
void Algori::Echec_inverse_singuliere()
{
  try
  {
    throw;
  }
  catch (ErrMetriqueSinguliere&)
  {
    // a face or an element crushed flat: as a negative Jacobian
    phase_de_convergence = -5;
  }
  catch (ErrInverseSinguliere&)
  {
    phase_de_convergence = phase_exception_inattendue;
  }
  if (ParaGlob::NiveauImpression() > 0)
    std::cout << "\n l'iteration ne peut pas etre calculee dans cet etat (tenseur sans inverse)" << std::endl;
  a_converge = false;
}

// Resets the accumulators of an element pass.
void Algori::Init_accumulateurs_elements()
{
  // These totals are added to element by element, so both element passes call this before their
  // loop; otherwise the energies and volumes of the preceding pass would be counted again.
  energTotal.Inita(0.);
  energHourglass = 0.;
  energStabiliMembBiel = 0.;
  volume_total_matiere = 0.;
  E_bulk = 0.;
  P_bulk = 0.;
  if (pa.CalVolTotalEntreSurfaceEtPlansRef())
  {
    // One vector per mesh, set back to zero in the current space dimension so that the element
    // volumes can be added to it component by component.
    const int dim = ParaGlob::Dimension();
    for (int i = 1; i <= vol_total2D_avec_plan_ref.Taille(); ++i) vol_total2D_avec_plan_ref(i) = Coordonnee(dim);
  }
}

// Adds the quantities of element j of mesh i, computed by this pass, to the accumulators.
void Algori::Ajout_accumulateurs_element(LesMaillages* lesMail, int i, int j)
{
  // The cast is unchecked: each element of the mesh must be an ElemMeca, since the energies and
  // volumes read below belong to that class.
  ElemMeca& e = static_cast<ElemMeca&>(lesMail->Element_LesMaille(i, j));
  energTotal += e.EnergieTotaleElement();
  energHourglass += e.Energie_Hourglass();
  energStabiliMembBiel += e.Energie_stab_membBiel();
  E_bulk += e.Energie_Bulk();
  P_bulk += e.Puissance_Bulk();
  volume_total_matiere += e.Volume();
  if (pa.CalVolTotalEntreSurfaceEtPlansRef())
  {
    // A vector of dimension 0 means the element has no such volume to give, and it is left out of
    // the sum of mesh i.
    const Coordonnee& vol = e.VolumePlan();
    if (vol.Dimension() != 0)
      vol_total2D_avec_plan_ref(i) += vol;
  }
}

// The points' counters gain only in the law drivers, which add the same readings to the
// totals of all points: their growth over the pass is the sum of the elements' growths.
void Algori::Ajout_temps_points(const Temps_CPU_KVpp& lois_avant, const Temps_CPU_KVpp& metrique_avant)
{
  // The growth is the reading now minus the reading taken before the loop. With 10 s before and 13
  // s now, 3 s are added to temps_lois_comportement. Both snapshots must therefore be taken before
  // the first element is computed.
  Temps_CPU_KVpp croissance = Loi_comp_abstraite::Temps_lois_tous_points();
  croissance -= lois_avant;
  temps_lois_comportement += croissance;
  croissance = Loi_comp_abstraite::Temps_metrique_tous_points();
  croissance -= metrique_avant;
  temps_metrique_K_SM += croissance;
}

namespace {
// The elements' tangent asked for or not while it lives (the default back at its end).
struct TangenteDemandee
{
  // The request is a static setting of ElemMeca, so it applies to all elements at once. Tying it
  // to a local object restores it on every way out of the pass, including the early return and an
  // exception that goes on up.
  explicit TangenteDemandee(bool oui) { ElemMeca::Tangente_demandee(oui); }
  // Puts back true, not the value found at construction, so nesting two of these objects would not
  // restore an outer false.
  ~TangenteDemandee() { ElemMeca::Tangente_demandee(true); }
};
}  // namespace

// Balances the thicknesses before an element pass. It returns true at once when no mesh condenses
// them. On failure it stores the phase, clears a_converge and returns false, and the calling pass
// then stops before assembling anything.
bool Algori::Equilibre_epaisseurs(LesMaillages* lesMail, bool second_membre_seul)
{
  if (!lesMail->Epaisseurs_condensees())
    return true;
  // Created at the first pass that needs it, then kept by the algorithm for the following ones.
  if (!equilibre_epaisseurs)
    equilibre_epaisseurs.reset(new EquilibreEpaisseurs());
  int phase_echec = 0;
  try
  {
    // An equilibrium that is not reached, without an exception, gives phase -1. Exceptions get the
    // same codes as those of the element passes.
    if (!equilibre_epaisseurs->Equilibre(*lesMail, pa))
      phase_echec = -1;
  }
  catch (...)
  {
    phase_echec = Phase_echec_element(second_membre_seul);
  }
  if (phase_echec == 0)
    return true;
  phase_de_convergence = phase_echec;
  a_converge = false;
  return false;
}

// Computes and assembles each element's residual, and its tangent unless residu_seul is set. It
// does not clear vglobin or matglob, so the caller prepares them. When it returns false they may
// hold the contributions of only some elements and must not be used for a solution.
bool Algori::RaidSmEner(LesMaillages* lesMail, Assemblage& Ass, Vecteur& vglobin, Mat_abstraite& matglob,
                        bool residu_seul)
{
  // Done before the counter is created, so this time is not part of tempsRaidSmEner.
  if (!Equilibre_epaisseurs(lesMail, residu_seul))
    return false;
  {
    ComptageCPU compteur(tempsRaidSmEner);
    const TangenteDemandee tangente(!residu_seul);
    if (permet_affichage > 3)
      std::cout << "\n -- debut calcul second membre et raideur " << std::flush;
    Init_accumulateurs_elements();
    const Temps_CPU_KVpp lois_avant = Loi_comp_abstraite::Temps_lois_tous_points();
    const Temps_CPU_KVpp metrique_avant = Loi_comp_abstraite::Temps_metrique_tous_points();
    const bool symetrique = pa.Symetrie_matrice();
    int phase_echec = 0;
    // The try block encloses the whole element loop of a mesh, so the first failure ends that
    // mesh, and the test on phase_echec then ends the outer loop. If element 5 of mesh 2 fails,
    // elements 1 to 4 are already assembled, and neither element 6 nor mesh 3 is visited.
    for (int i = 1; i <= lesMail->NbMaillage() && phase_echec == 0; ++i)
    {
      try
      {
        for (int j = 1; j <= lesMail->Nombre_element(i); ++j)
        {
          Element& e = lesMail->Element_LesMaille(i, j);
          const Element::ResRaid resu = e.Calcul_implicit(pa);
          const DdlElement& ddl = e.TableauDdl();
          const Tableau<Noeud*>& noeuds = e.Tab_noeud();
          Ass.AssemSM(vglobin, *resu.res, ddl, noeuds);
          // The symmetric and non-symmetric assemblies are exclusive, chosen once for the pass by
          // pa. With residu_seul neither runs, and resu.raid is not read.
          if (!residu_seul && symetrique)
            Ass.AssembMatSym(matglob, *resu.raid, ddl, noeuds);
          else if (!residu_seul)
            Ass.AssembMatnonSym(matglob, *resu.raid, ddl, noeuds);
          // Placed after the computation, so that the energies and volumes read are those of this
          // pass; an element whose computation throws adds nothing.
          Ajout_accumulateurs_element(lesMail, i, j);
        }
      }
      catch (...)
      {
        phase_echec = Phase_echec_element(false);
      }
    }
    // Comes before the failure test so that the time spent in the laws by a failed pass is counted
    // too.
    Ajout_temps_points(lois_avant, metrique_avant);
    if (phase_echec != 0)
    {
      // Leaving here skips the integration and the transfers below, so partial totals are not
      // passed on to ParaGlob.
      phase_de_convergence = phase_echec;
      a_converge = false;
      return false;
    }
    lesMail->Integration();
    Transfert_ParaGlob_energies_internesLoisComp();
    Transfert_ParaGlob_energies_hourglass_bulk_stab();
    Transfert_ParaGlob_volume_entre_plans();
    if (ParaGlob::NiveauImpression() > 9)
    {
      matglob.Affichage_ecran(" affichage de la matrice de raideur (puissance interne) avant conditions limites");
      vglobin.Affichage_ecran(" affichage du second membre (puissance interne) avant condition limites ");
    }
    if (permet_affichage > 3)
      std::cout << "\n -- fin calcul second membre et raideur " << std::flush;
  }
  return true;
}

// Residual-only counterpart of RaidSmEner, with the same contract: vglobin is not cleared here,
// and after a false return it may be incomplete. It calls CalculResidu_tdt, which gives no tangent
// to assemble.
bool Algori::SecondMembreEnerg(LesMaillages* lesMail, Assemblage& Ass, Vecteur& vglobin)
{
  if (!Equilibre_epaisseurs(lesMail, true))
    return false;
  {
    ComptageCPU compteur(tempsSecondMembreEnerg);
    if (permet_affichage > 3)
      std::cout << "\n -- debut calcul second membre " << std::flush;
    Init_accumulateurs_elements();
    const Temps_CPU_KVpp lois_avant = Loi_comp_abstraite::Temps_lois_tous_points();
    const Temps_CPU_KVpp metrique_avant = Loi_comp_abstraite::Temps_metrique_tous_points();
    int phase_echec = 0;
    for (int i = 1; i <= lesMail->NbMaillage() && phase_echec == 0; ++i)
    {
      try
      {
        // computing the residuals adds or removes no element
        const int nb_elements = lesMail->Nombre_element(i);
        for (int j = 1; j <= nb_elements; ++j)
        {
          Element& e = lesMail->Element_LesMaille(i, j);
          const Vecteur* res = e.CalculResidu_tdt(pa);
          Ass.AssemSM(vglobin, *res, e.TableauDdl(), e.Tab_noeud());
          Ajout_accumulateurs_element(lesMail, i, j);
        }
      }
      catch (...)
      {
        // The argument true makes a law that did not converge print its message and selects this
        // method's name in the detailed warning; the code returned does not depend on it.
        phase_echec = Phase_echec_element(true);
      }
    }
    // As in the tangent pass, the times are added whether or not the loop succeeded, while the
    // transfers below need all the elements.
    Ajout_temps_points(lois_avant, metrique_avant);
    if (phase_echec != 0)
    {
      phase_de_convergence = phase_echec;
      a_converge = false;
      return false;
    }
    lesMail->Integration();
    Transfert_ParaGlob_energies_internesLoisComp();
    Transfert_ParaGlob_energies_hourglass_bulk_stab();
    Transfert_ParaGlob_volume_entre_plans();
    if (ParaGlob::NiveauImpression() > 9)
      vglobin.Affichage_ecran(" affichage du second membre (puissance interne) avant conditions limites ");
    if (permet_affichage > 3)
      std::cout << "\n -- fin calcul second membre " << std::flush;
  }
  return true;
}

// Called at the start of both contact passes, before Cumule_energies_contact adds to these totals.
// It leaves contact_avec_frottement as it is, so the flag once raised is not lowered by a new
// pass.
void Algori::Raz_energies_contact()
{
  energFrottement.Inita(0.);
  energPenalisation = 0.;
  energPenalisationTangentielle = 0.;
  dissipationFrottementPas = 0.;
}

void Algori::Cumule_energies_contact(const ElContact& c)
{
  energFrottement += c.EnergieFrottement();
  energPenalisation += c.EnergiePenalisation();
  // The tangential penalty energy and the dissipation are read only from elements with friction,
  // whereas the two sums above take every active element.
  if (c.Avec_frottement())
  {
    contact_avec_frottement = true;
    energPenalisationTangentielle += c.Energie_tangentielle();
    dissipationFrottementPas += c.Dissipation_frottement();
  }
}

void Algori::Reactions_avant_changement_repere(Vecteur& residu, LesMaillages* lesMail, LesReferences* lesRef,
                                               LesCondLim* lesCondLim, LesContacts* lesContacts,
                                               const Nb_assemb& cas, int cas_combi)
{
  // The null test comes first, so lesContacts may be null in a calculation without contact.
  const bool contact = lesContacts != nullptr && pa.ContactType() != 0;
  // The contact forces are in the residual only while the reactions are read. The order add, read,
  // remove must be kept: without the first step the reactions would miss these forces, and without
  // the last the residual would keep them.
  if (contact)
    lesContacts->Ajoute_forces_aux_positions_tenues(residu, cas);
  lesCondLim->ReacAvantCHrepere(residu, lesMail, lesRef, cas, cas_combi);
  if (contact)
    lesContacts->Retire_forces_aux_positions_tenues(residu);
}

// Adds the forces and stiffness of the active contact elements to vglobin and matglob, which it
// does not clear. The first exception ends the loop, so a false return means that later contact
// elements were not assembled.
bool Algori::RaidSmEnerContact(LesContacts* lesContacts, Assemblage& Ass, Vecteur& vglobin, Mat_abstraite& matglob)
{
  bool reussi = true;
  // Starts at the code for an unexpected exception, which the general handler below leaves
  // unchanged; only a singular inverse replaces it.
  int phase_echec = phase_exception_inattendue;
  {
    ComptageCPU compteur(tempsRaidSmEnerContact);
    Raz_energies_contact();
    raideur_contact_maxi = 0.;
    if (permet_affichage > 3)
      std::cout << "\n -- debut calcul second membre et raideur pour le  contact " << std::flush;
    const bool symetrique = pa.Symetrie_matrice();
    try
    {
      for (ElContact* c : lesContacts->LesElementsDeContact())
      {
        if (!c->Actif())
          continue;
        const Tableau<Noeud*>& noeuds = c->TabNoeud_pour_assemblage();
        const ElContact::ResRaid resu = c->SM_K_charge_contact();
        // A null residual means there is nothing to assemble for this element, but its energies
        // are still accumulated below.
        if (resu.res != nullptr)
        {
          const DdlElement& ddl = c->TableauDdlCont();
          Ass.AssemSM(vglobin, *resu.res, ddl, noeuds);
          // Keeps the largest absolute diagonal term over all the contact elements, read from each
          // element's own matrix before assembly. Diagonal terms 2, -5 and 3 give 5 if the maximum
          // was lower.
          for (int i = 1; i <= resu.raid->Nb_ligne(); ++i)
            raideur_contact_maxi = std::max(raideur_contact_maxi, std::fabs((*resu.raid)(i, i)));
          if (symetrique)
            Ass.AssembMatSym(matglob, *resu.raid, ddl, noeuds);
          else
            Ass.AssembMatnonSym(matglob, *resu.raid, ddl, noeuds);
        }
        Cumule_energies_contact(*c);
      }
    }
    catch (ErrInverseSinguliere&)
    {
      // a master face crushed flat: named as by the other passes
      Echec_inverse_singuliere();
      // Copies the phase just chosen, because the common failure block at the end writes
      // phase_de_convergence again from phase_echec.
      phase_echec = phase_de_convergence;
      reussi = false;
    }
    catch (...)
    {
      Echec_element_contact("\n Algori::RaidSmEnerContact(..");
      reussi = false;
    }
    if (ParaGlob::NiveauImpression() > 9)
    {
      matglob.Affichage_ecran(" affichage de la matrice de raideur (puissance interne) apres le contact ");
      vglobin.Affichage_ecran(" affichage du second membre  uniquement du au  contact ");
    }
    // Unlike in the element passes, this transfer also takes place after a failure, with the
    // energies of the elements treated up to then.
    Transfert_ParaGlob_energies_contact();
    if (permet_affichage > 3)
      std::cout << "\n -- fin calcul second membre et raideur pour le  contact " << std::flush;
  }
  if (!reussi)
  {
    // A contact element left out makes the system incomplete.
    phase_de_convergence = phase_echec;
    a_converge = false;
  }
  return reussi;
}

// Residual-only contact pass, with the same failure handling as RaidSmEnerContact. It leaves
// raideur_contact_maxi untouched, since no stiffness is computed.
bool Algori::SecondMembreEnergContact(LesContacts* lesContacts, Assemblage& Ass, Vecteur& vglobin, bool aff_iteration)
{
  bool reussi = true;
  int phase_echec = phase_exception_inattendue;
  {
    ComptageCPU compteur(tempsSecondMembreEnergContact);
    Raz_energies_contact();
    if (permet_affichage > 3)
      std::cout << "\n -- debut calcul second membre pour le  contact " << std::flush;
    try
    {
      for (ElContact* c : lesContacts->LesElementsDeContact())
      {
        // the release rule of a penalty element leaving its face is Newmark's, which sets it
        // at each of its steps: these forces follow none (nor the elements a Newmark part
        // of a combined calculation left with it)
        c->Liberation_bornee(false);
        // Tested after the release rule has been set, so that inactive elements receive the
        // setting as well.
        if (!c->Actif())
          continue;
        const Vecteur* res = c->SM_charge_contact();
        Ass.AssemSM(vglobin, *res, c->TableauDdlCont(), c->TabNoeud_pour_assemblage());
        Cumule_energies_contact(*c);
      }
    }
    catch (ErrInverseSinguliere&)
    {
      // a master face crushed flat: named as by the other passes
      Echec_inverse_singuliere();
      phase_echec = phase_de_convergence;
      reussi = false;
    }
    catch (...)
    {
      Echec_element_contact("\n Algori::SecondMembreEnergContact(..");
      reussi = false;
    }
    if (ParaGlob::NiveauImpression() > 9)
      vglobin.Affichage_ecran(" affichage du second membre   uniquement du au  contact  ");
    Transfert_ParaGlob_energies_contact();
  }
  // The largest forces and gaps are looked for outside the timed block, and also when the loop was
  // cut short, since the failure is recorded only afterwards.
  lesContacts->Forces_contact_maxi(aff_iteration);
  lesContacts->Gap_contact_maxi(aff_iteration);
  if (permet_affichage > 3)
    std::cout << "\n -- fin calcul second mmembre pour le  contact " << std::flush;
  if (!reussi)
  {
    phase_de_convergence = phase_echec;
    a_converge = false;
  }
  return reussi;
}
