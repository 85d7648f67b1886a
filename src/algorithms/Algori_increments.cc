// Steps shared by the incremental calculations: the restart file read on a restart and
// opened for writing, the banner of an increment, the start of an iteration, the guarded
// solve, the closing of a converged increment and of the calculation, the commit of an
// increment, the way back after a failed try, the flags of a chained calculation.

#include <cmath>
#include <fstream>
#include <iostream>
#include <limits>
#include <sstream>
#include <vector>

#include "Resolin/Mat_abstraite.h"
#include "algorithms/Algori.h"
#include "conditions/Charge.h"
#include "conditions/LesCondLim.h"
#include "contact/LesContacts.h"
#include "elements/Element.h"
#include "enums/Ddl_enum_etendu.h"
#include "frame/ParaGlob.h"
#include "frame/Sortie.h"
#include "frame/UtilLecture.h"
#include "frame/Verif.h"
#include "functions/fonctions_nD/Fonction_nD.h"
#include "mesh/LesMaillages.h"
#include "nodes/Noeud.h"
#include "quantities/Grandeur_geometrie.h"
#include "user_variables/VariablesExporter.h"

// The static is built on the first call, so the dimension in force at that moment fixes the size
// of the coordinate for the rest of the run. Callers share one object and receive it as a constant
// reference.
const TypeQuelconque& Algori::Xi_iter_0_aux_noeuds()
{
  static const TypeQuelconque tq(XI_ITER_0, X1, Grandeur_coordonnee(Coordonnee(ParaGlob::Dimension())));
  return tq;
}

// Resets the stored vector in place, without adding the container: a node that does not carry
// XI_ITER_0 is skipped. Meshes and nodes are numbered from 1.
void Algori::Xi_iter_0_a_zero(LesMaillages* lesMail)
{
  const TypeQuelconque_enum_etendu enu(XI_ITER_0);
  for (int i = 1; i <= lesMail->NbMaillage(); ++i)
    for (int n = 1; n <= lesMail->Nombre_noeud(i); ++n)
    {
      Noeud& noe = lesMail->Noeud_LesMaille(i, n);
      if (!noe.Existe_ici(enu))
        continue;
      // The pointer form of the cast gives null when the quantity held is not a
      // Grandeur_coordonnee; such a node is left as it is instead of stopping the run.
      auto* g = dynamic_cast<Grandeur_coordonnee*>(noe.ModifGrandeur_quelconque(enu).Grandeur_pointee());
      if (g != nullptr)
        g->ConteneurCoordonnee().Zero();
    }
}

const TypeQuelconque& Algori::Force_gene_int_aux_noeuds()
{
  static const TypeQuelconque tq(FORCE_GENE_INT, X1, Grandeur_coordonnee(Coordonnee(ParaGlob::Dimension())));
  return tq;
}

// One mechanical type is enough: a mesh set mixing thermal and solid elements gives true. An empty
// list of types gives false.
bool Algori::Avec_elements_mecaniques(const LesMaillages& lesMail)
{
  for (EnumElemTypeProblem t : lesMail.Types_de_problemes())
    if (t == MECA_SOLIDE_DEFORMABLE || t == MECA_SOLIDE_INDEFORMABLE || t == MECA_FLUIDE)
      return true;
  return false;
}

void Algori::Active_positions(LesMaillages* lesMail)
{
  // Everything is switched off before the choice is made. Done after the activation of X1, this
  // call would undo it.
  lesMail->Inactive_ddl();
  if (Avec_elements_mecaniques(*lesMail))
    lesMail->Active_un_type_ddl_particulier(X1);
  else
    lesMail->Init_Xi_t_et_tdt_de_0();
}

// Returns whether contact can take part. The boundary elements and the nodal normals are built in
// both cases, but lesContacts is not touched when there is no slave, so the pointer is used only
// after the test on NbEsclave. With definir false the contact is initialised and verified, without
// the first search for contact elements.
bool Algori::Frontieres_et_contact(LesMaillages* lesMail, LesReferences* lesRef, LesContacts* lesContacts,
                                   LesFonctions_nD* lesFonctionsnD, const LesCondLim& lesCondLim, bool definir)
{
  lesMail->CreeElemFront();
  lesMail->InitNormaleAuxNoeuds();
  if (lesMail->NbEsclave() == 0)
    return false;
  lesMail->Mise_a_jour_boite_encombrement_elem_front(TEMPS_t);
  lesContacts->Init_contact(*lesMail, *lesRef, lesFonctionsnD);
  lesContacts->Refuse_esclaves_tenus(lesCondLim);
  lesContacts->Verification();
  if (definir)
    lesContacts->DefElemCont(0.);
  return true;
}

void Algori::Fin_initialisation(ParaGlob* paraGlob, LesMaillages* lesMail, LesReferences* lesRef,
                                LesCourbes1D* lesCourbes1D, LesFonctions_nD* lesFonctionsnD,
                                VariablesExporter* varExpor, LesLoisDeComp* lesLoisDeComp, DiversStockage* divStock,
                                Charge* charge, LesCondLim* lesCondLim, LesContacts* lesContacts,
                                Resultats* resultats, bool mise_a_jour)
{
  if (amortissement_cinetique)
    InitialiseAmortissementCinetique();
  if (mise_a_jour)
  {
    // The counter is published before MiseAJourAlgoMere, because that update evaluates functions
    // of the global variables to check the number of values they return.
    Transfert_ParaGlob_COMPTEUR_INCREMENT_CHARGE_ALGO_GLOBAL(icharge);
    MiseAJourAlgoMere(paraGlob, lesMail, lesRef, lesCourbes1D, lesFonctionsnD, varExpor, lesLoisDeComp, divStock,
                      charge, lesCondLim, lesContacts, resultats);
  }
  Lecture_CVisu_avant_calcul(paraGlob, lesMail, lesRef, lesLoisDeComp, divStock, charge, lesCondLim, lesContacts,
                             resultats);
  // Closes a count that this method did not start: the caller must have set it running.
  tempsInitialisation.Arret_du_comptage();
}

void Algori::Positions_et_chargement_initiaux(LesMaillages* lesMail, LesReferences* lesRef, LesCourbes1D* lesCourbes1D,
                                              LesFonctions_nD* lesFonctionsnD, Charge* charge)
{
  // The positions are put in service, or initialised for a non-mechanical mesh, before the loading
  // is initialised on the same nodes.
  Active_positions(lesMail);
  charge->Initialise(lesMail, lesRef, pa, *lesCourbes1D, *lesFonctionsnD);
  charge->Change_temps_fin_non_stricte(0);
}

void Algori::Accelerations_imposees_de_t(LesMaillages* lesMail, LesReferences* lesRef, LesCourbes1D* lesCourbes1D,
                                         LesFonctions_nD* lesFonctionsnD, Charge* charge, LesCondLim* lesCondLim)
{
  // Both ends of the step are handed over, the second one rebuilt by subtraction: with a current
  // time of 0.5 and dt of 0.1, the call receives 0.5 and 0.4. The load factor is passed by address
  // from a local variable, hence valid only during the call.
  const double dt = charge->Increment_de_Temps();
  const double facteur = charge->Intensite_debut_du_pas();
  lesCondLim->Valeurs_t_du_pas(pa.Multiplicateur(), lesMail, lesRef, charge->Temps_courant(),
                               charge->Temps_courant() - dt, lesCourbes1D, lesFonctionsnD, &facteur, GAMMA1);
}

// Passes silently when no contact type is asked for or when at least one slave mesh exists.
// Otherwise the run stops, with a message that gathers the places where contact was requested, so
// that the user can find the lines concerned. lesContacts may be null: the zones are then left out
// of the message.
void Algori::Verif_maillage_contact(const LesMaillages& lesMail, const LesContacts* lesContacts) const
{
  if (pa.ContactType() == 0 || lesMail.NbEsclave() > 0)
    return;
  std::ostringstream lieux;
  if (!pa.Lieu_contact_type().empty())
    lieux << "\n CONTACT_TYPE " << pa.ContactType() << " lu au " << pa.Lieu_contact_type();
  if (lesContacts != nullptr)
    for (const std::string& origine : lesContacts->Origines_zones())
      lieux << "\n zone de contact lue dans le " << origine;
  KV_ARRET("\n *** erreur: il n'y a pas de maillage disponible pour le contact "
           << " la definition d'un type contact possible est donc incoherente "
           << " revoir la mise en donnees !! (aucun maillage esclave n'est declare par domaine_esclave)"
           << lieux.str() << std::endl);
}

// Prepares the record for the increments to come, and does nothing when saving is off. On a
// restart the writing position goes to debut_increment and nothing is written here. On a new
// calculation it goes to debut_BI, and the level 1 data are written with increment number 0.
void Algori::Ouverture_base_info_en_ecriture(ParaGlob* paraGlob, LesMaillages* lesMail, LesReferences* lesRef,
                                             LesCourbes1D* lesCourbes1D, LesFonctions_nD* lesFonctionsnD,
                                             LesLoisDeComp* lesLoisDeComp, DiversStockage* divStock, Charge* charge,
                                             LesCondLim* lesCondLim, LesContacts* lesContacts, Resultats* resultats)
{
  if (!Active_sauvegarde())
    return;
  entreePrinc->Ouverture_base_info("ecriture");
  if (Num_restart() != 0)
    entreePrinc->Sort_BI_Positionnement_offset(debut_increment);
  else
  {
    entreePrinc->Sort_BI_Positionnement_offset(entreePrinc->debut_BI);
    // The general parameters come first in the record, ahead of the data of the algorithm; a
    // reader has to follow the same order.
    paraGlob->Ecriture_base_info(*entreePrinc->Sort_BI(), 1);
    Ecriture_base_info(1, lesMail, lesRef, lesCourbes1D, lesFonctionsnD, lesLoisDeComp, divStock, charge, lesCondLim,
                       lesContacts, resultats, static_cast<OrdreVisu::EnumTypeIncre>(0), 0);
  }
}

// Loads the increment numbered Num_restart and marks the run as having computed nothing yet. That
// mark is what Points_pour_sortie_apres_reprise and Etat_de_fin_sans_increment test later.
void Algori::Lecture_increment_de_reprise(LesMaillages* lesMail, LesReferences* lesRef, LesCourbes1D* lesCourbes1D,
                                          LesFonctions_nD* lesFonctionsnD, LesLoisDeComp* lesLoisDeComp,
                                          DiversStockage* divStock, Charge* charge, LesCondLim* lesCondLim,
                                          LesContacts* lesContacts, Resultats* resultats)
{
  entreePrinc->Ouverture_base_info("lecture");
  Lecture_base_info(2, lesMail, lesRef, lesCourbes1D, lesFonctionsnD, lesLoisDeComp, divStock, charge, lesCondLim,
                    lesContacts, resultats, Num_restart());
  entreePrinc->Fermeture_base_info();
  sans_increment_depuis_reprise = true;
  // Emptied first, so that a second reading does not mix its nodes with those of an earlier one.
  positions_tdt_lues.clear();
  for (int i = 1; i <= lesMail->NbMaillage(); ++i)
    for (int n = 1; n <= lesMail->Nombre_noeud(i); ++n)
    {
      Noeud& noe = lesMail->Noeud_LesMaille(i, n);
      // Only nodes holding both positions, with different values, are kept. The comparison is
      // exact: any difference counts. The list holds node pointers, so the nodes must stay in
      // place until it is cleared.
      if (noe.ExisteCoord1() && noe.ExisteCoord2() && *noe.Coord2() != noe.Coord1())
        positions_tdt_lues.emplace_back(&noe, *noe.Coord2());
    }
}

// Recomputes the output quantities of the state read, then restores that state, so that the
// evaluation leaves no trace in what the mesh record covers. It works once per restart.
void Algori::Points_pour_sortie_apres_reprise(LesMaillages* lesMail)
{
  if (!sans_increment_depuis_reprise)
    return;
  // Cleared before the work, so a second call returns at once.
  sans_increment_depuis_reprise = false;
  // the state read, as the record holds it, to be put back after the evaluation
  std::stringstream etat;
  if (etat_lu_des_maillages.empty())
    lesMail->Ecriture_base_info(etat, 2);
  else
  {
    // A state already kept as text is used as it stands, instead of writing the meshes again. The
    // swap with an empty temporary also gives the memory back, which clear() need not do.
    etat.str(etat_lu_des_maillages);
    std::string().swap(etat_lu_des_maillages);
  }
  // the points' last evaluation was at the positions of t, not at those of t+dt the record
  // may hold (a slave put onto its face after the step), which the output shows
  for (const std::pair<Noeud*, Coordonnee>& p : positions_tdt_lues)
    p.first->Change_coord2(p.first->Coord1());
  Evaluation_des_points_a_t(lesMail);
  // The order matters: the record is read back first, then the saved positions are set, so that
  // they prevail over whatever the reading left at t+dt.
  lesMail->Lecture_base_info(etat, 2);
  for (const std::pair<Noeud*, Coordonnee>& p : positions_tdt_lues)
    p.first->Change_coord2(p.second);
  positions_tdt_lues.clear();
}

// The result of Calcul_implicit is dropped: the call is made for what it leaves at the integration
// points. Each element has its own try block, so a failure in one does not prevent the evaluation
// of the next.
void Algori::Evaluation_des_points_a_t(LesMaillages* lesMail)
{
  for (int i = 1; i <= lesMail->NbMaillage(); ++i)
    for (int j = 1; j <= lesMail->Nombre_element(i); ++j)
    {
      try
      {
        lesMail->Element_LesMaille(i, j).Calcul_implicit(pa);
      }
      catch (const ErrSortieFinale&)
      {
        // A request to end the run must get through; without this handler the general one below
        // would swallow it.
        throw;
      }
      catch (...)
      {
        // an element that cannot be evaluated keeps its output as it is
      }
    }
  lesMail->TversTdt();
}

void Algori::Points_pour_sortie_apres_arret(LesMaillages* lesMail)
{
  if (!calcul_non_abouti)
    return;
  // the points hold the last evaluation, that of the try that failed
  lesMail->TversTdt();
  // Evaluated after the return to t, so that the elements do not start from the state of the
  // failed try.
  Evaluation_des_points_a_t(lesMail);
}

void Algori::Etat_de_fin_sans_increment(LesMaillages* lesMail, LesCondLim* lesCondLim)
{
  if (!sans_increment_depuis_reprise)
    return;
  // The test above has to come before this call, which clears the flag itself.
  Points_pour_sortie_apres_reprise(lesMail);
  Reprise_grandeurs_aux_noeuds();
  // the start of an explicit scheme (its pass at zero step) cleared them
  lesCondLim->Reprend_torseurs_lus();
}

namespace
{
// In axisymmetry the third components stay out of service: the record's statuses, made
// free, would bring back the velocity and acceleration ones of a dynamic run.
void Hors_service_troisiemes_axi(LesMaillages* lesMail)
{
  if (ParaGlob::AxiSymetrie())
    for (Enum_ddl e : {X3, V3, GAMMA3})
      lesMail->Inactive_un_ddl_particulier(e);
}
}  // namespace

// The third components are taken out of service last, since the two calls before it set statuses
// to LIBRE.
void Algori::Ddl_liberes_apres_lecture(LesMaillages* lesMail, int cas)
{
  lesMail->Libere_Ddl_representatifs_des_physiques(LIBRE);
  lesMail->ChangeStatut(cas, LIBRE);
  Hors_service_troisiemes_axi(lesMail);
}

void Algori::Sortie_increment_converge(ParaGlob* paraGlob, LesMaillages* lesMail, LesReferences* lesRef,
                                       LesCourbes1D* lesCourbes1D, LesFonctions_nD* lesFonctionsnD,
                                       LesLoisDeComp* lesLoisDeComp, DiversStockage* divStock, Charge* charge,
                                       LesCondLim* lesCondLim, LesContacts* lesContacts, Resultats* resultats,
                                       OrdreVisu::EnumTypeIncre& type_incre)
{
  // The equilibrium timer is stopped during the outputs and restarted at the end, so their cost is
  // not counted as equilibrium time. It is expected to be running on entry.
  tempsCalEquilibre.Arret_du_comptage();
  // every scheme passes here once per increment it converges: the end of the run is then
  // that of the increments computed, not the record's
  sans_increment_depuis_reprise = false;
  grandeurs_de_reprise.clear();
  positions_tdt_lues.clear();
  Ecriture_base_info(2, lesMail, lesRef, lesCourbes1D, lesFonctionsnD, lesLoisDeComp, divStock, charge, lesCondLim,
                     lesContacts, resultats, type_incre, icharge);
  Retiens_increment_converge(icharge, charge->Temps_courant());
  VisuAuFilDuCalcul(paraGlob, lesMail, lesRef, lesCourbes1D, lesFonctionsnD, lesLoisDeComp, divStock, charge,
                    lesCondLim, lesContacts, resultats, type_incre, icharge);
  tempsCalEquilibre.Mise_en_route_du_comptage();
}

// Changes type_incre for the caller too, since it is a reference. Here the visualisation comes
// before the record, the reverse of Sortie_increment_converge, and the equilibrium timer is not
// touched.
void Algori::Sortie_dernier_increment(ParaGlob* paraGlob, LesMaillages* lesMail, LesReferences* lesRef,
                                      LesCourbes1D* lesCourbes1D, LesFonctions_nD* lesFonctionsnD,
                                      LesLoisDeComp* lesLoisDeComp, DiversStockage* divStock, Charge* charge,
                                      LesCondLim* lesCondLim, LesContacts* lesContacts, Resultats* resultats,
                                      OrdreVisu::EnumTypeIncre& type_incre)
{
  type_incre = OrdreVisu::DERNIER_INCRE;
  VisuAuFilDuCalcul(paraGlob, lesMail, lesRef, lesCourbes1D, lesFonctionsnD, lesLoisDeComp, divStock, charge,
                    lesCondLim, lesContacts, resultats, type_incre, icharge);
  Ecriture_base_info(2, lesMail, lesRef, lesCourbes1D, lesFonctionsnD, lesLoisDeComp, divStock, charge, lesCondLim,
                     lesContacts, resultats, type_incre, icharge);
  Retiens_increment_converge(icharge, charge->Temps_courant());
}

void Algori::Validation_increment(LesMaillages* lesMail, LesReferences* lesRef, Charge* charge, LesCondLim* lesCondLim,
                                  LesContacts* lesContacts)
{
  // With the flag down, Etat_de_fin_sans_increment returns at once, so the end of the run no
  // longer puts back what the restart read.
  sans_increment_depuis_reprise = false;
  grandeurs_de_reprise.clear();
  // the forces of the state validated go to the nodes before the nodes keep their copy: the
  // files written at the end are those of this state, not of the increment before
  TdtversT();
  Passage_aux_noeuds_F_int_t_et_F_ext_t(lesMail);
  lesMail->TdtversT();
  // A calculation without contact may pass a null pointer here.
  if (lesContacts != nullptr)
    lesContacts->TdtversT();
  lesCondLim->Validation_blocage(lesRef, charge->Temps_courant());
}

// Brings meshes and contacts back to t in every case, then tries a longer return to a recorded
// increment. False means only the first part was done and icharge is unchanged. True means that
// icharge and the state are those of the increment found, with statuses, blocked conditions and,
// if asked, the contact boxes set up again.
bool Algori::Retour_apres_echec_increment(LesMaillages* lesMail, LesReferences* lesRef, LesCourbes1D* lesCourbes1D,
                                          LesFonctions_nD* lesFonctionsnD, LesLoisDeComp* lesLoisDeComp,
                                          DiversStockage* divStock, Charge* charge, LesCondLim* lesCondLim,
                                          LesContacts* lesContacts, Resultats* resultats, int cas_libere,
                                          bool avec_contact)
{
  lesMail->TversTdt();
  if (lesContacts != nullptr)
    lesContacts->TversTdt();
  int incr_trouve = icharge;
  // Checked when compiling: lowering the number of retained increments to 3 or less stops the
  // build.
  static_assert(kNbIncrementsConvergesRetenus > 3, "the return goes back 3 converged increments");
  // The search for a recorded increment runs only when the phase is -8, because || stops at the
  // first true operand.
  if (PhaseDeConvergence() != -8 || !Controle_retour_sur_un_increment_enregistre(3, incr_trouve))
    return false;
  // Set before the reading, which uses it as the number of the increment to fetch.
  icharge = incr_trouve;
  entreePrinc->Ouverture_base_info("lecture");
  Lecture_base_info(2, lesMail, lesRef, lesCourbes1D, lesFonctionsnD, lesLoisDeComp, divStock, charge, lesCondLim,
                    lesContacts, resultats, icharge);
  lesMail->Libere_Ddl_representatifs_des_physiques(LIBRE);
  // A negative cas_libere means that there is no case whose statuses must be freed.
  if (cas_libere >= 0)
    lesMail->ChangeStatut(cas_libere, LIBRE);
  Hors_service_troisiemes_axi(lesMail);
  lesCondLim->Validation_blocage(lesRef, charge->Temps_courant());
  if (avec_contact)
    lesMail->Mise_a_jour_boite_encombrement_elem_front(TEMPS_t);
  return true;
}

void Algori::Variables_utilisateur_et_statistiques(LesMaillages* lesMail, VariablesExporter* varExpor,
                                                   const Nb_assemb& cas, const LesReferences& lesRef)
{
  // The global quantities reach the nodes before the user variables are filled in, so that those
  // can draw on current nodal values; the statistics come last.
  Passage_de_grandeurs_globales_vers_noeuds_pour_variables_globales(lesMail, varExpor, cas, lesRef);
  if (varExpor != nullptr)
    varExpor->RenseigneVarUtilisateur(*lesMail, lesRef);
  lesMail->CalStatistique();
}

void Algori::Reactions_a_zero(LesMaillages* lesMail)
{
  lesMail->Force_Ddl_aux_noeuds_a_une_valeur(R_X1, 0.0, TEMPS_tdt, true);
  lesMail->Force_Ddl_etendu_aux_noeuds_a_zero(Ddl_enum_etendu::Tab_FN_FT());
}

// Returns the correction, or null when the solve failed by exception or did not converge, so the
// caller must test it. The vector is the one returned by the matrix, not a copy, and must not be
// deleted. substitution selects the path: 0 makes the full solve, 1 prepares the matrix then
// substitutes, any other value substitutes with the preparation already made.
Vecteur* Algori::Resolution_protegee(Mat_abstraite& mat, int k, Vecteur& second_membre, LesCondLim* lesCondLim,
                                     const Nb_assemb& cas, bool reperes_initiaux, int substitution)
{
  Vecteur* sol = nullptr;
  try
  {
    if (substitution == 1)
      mat.Preparation_resol();
    sol = substitution != 0
              ? &mat.Simple_Resol_systID(second_membre, pa.Tolerance(), pa.Nb_iter_nondirecte(), pa.Nb_vect_restart())
              : &mat.Resol_systID(second_membre, pa.Tolerance(), pa.Nb_iter_nondirecte(), pa.Nb_vect_restart());
    // an iterative solve that did not converge gives no correction
    if (!Resolution_convergee(mat, k))
      sol = nullptr;
    else
    {
      if (ParaGlob::NiveauImpression() > 9)
        sol->Affichage_ecran(" affichage du vecteur solution (delta_ddl) ");
      // Applied in place, and only to an accepted solution.
      if (reperes_initiaux)
        lesCondLim->RepInitiaux(*sol, cas);
    }
  }
  catch (const ErrSortieFinale&)
  {
    // Leaving by exception skips the rest of the caller's solve step, so the timer is stopped here
    // first.
    tempsResolSystemLineaire.Arret_du_comptage();
    throw ErrSortieFinale();
  }
  catch (...)
  {
    RelanceSiSortie();
    sol = nullptr;
  }
  return sol;
}

// Detects a correction too small to change any unknown in floating point. With X_tdt(i) = 1, a
// correction of 1e-17 is absorbed and 1e-10 is not; one component that moves is enough for false.
// A NaN compares as different and gives false as well. Two empty vectors give true.
bool Algori::Correction_perdue(const Vecteur& sol) const
{
  if (sol.Taille() != X_tdt.Taille())
    return false;
  for (int i = 1; i <= sol.Taille(); ++i)
    if (X_tdt(i) + sol(i) != X_tdt(i))
      return false;
  return true;
}

// fin_chargement is written only for the two ends of loading, 2 being tested before 3. When the
// stop comes from the state of global equilibrium, true is returned with fin_chargement as the
// caller left it. Exhausted tries count only after a failure.
bool Algori::Arret_en_fin_de_chargement(Charge& charge, int& fin_chargement, bool echec) const
{
  if (charge.Fin(icharge, true) == 2)
  {
    fin_chargement = 2;
    return true;
  }
  if (charge.Fin(icharge, false) == 3 || (echec && charge.Essais_epuises()))
  {
    fin_chargement = 3;
    return true;
  }
  return pa.EtatSortieEquilibreGlobal();
}

void Algori::Banniere_increment_de_charge(const Charge& charge, double dt, bool reanalyse) const
{
  if (reanalyse)
    std::cout << "\n============================================================================="
              << "\n ....... re-analyse du contact ........ "
              << "\nINCREMENT DE CHARGE : " << icharge << "  intensite " << charge.IntensiteCharge()
              << "  t= " << charge.Temps_courant() << " dt= " << dt
              << "\n============================================================================";
  else
    std::cout << "\n======================================================================"
              << "\nINCREMENT DE CHARGE : " << icharge << "  intensite " << charge.IntensiteCharge()
              << "  t= " << charge.Temps_courant() << " dt= " << dt
              << "\n======================================================================";
}

namespace {

// Integer part of the value of a flag function, checked before the conversion: a value
// beyond the range of an int has none.
int Drapeau_entier(Fonction_nD& f)
{
  const double v = (*f.Valeur_pour_variables_globales())(1);
  // NaN and infinities are refused, and the bound is strict: with a 32-bit int, 2147483647 itself
  // is rejected. Converting an out-of-range double would be undefined behaviour.
  KV_VERIF(std::isfinite(v) && std::fabs(v) < static_cast<double>(std::numeric_limits<int>::max()),
           "\n *** erreur AlgoriCombine: la fonction nD " << f.NomFonction() << " retourne " << v
                                                        << " qui n'a pas de partie entiere utilisable !! "
                                                        << "\n Algori::Lecture_drapeaux_combiner(...");
  // Truncates towards zero: 2.9 gives 2, and -0.5 gives 0, hence a flag that is off.
  return static_cast<int>(v);
}

}  // namespace

// True only inside a chained calculation whose first flag is 0. validation_lue_combiner is a
// cache: negative means not read yet, then 0 or 1. The function is therefore evaluated here at
// most until a value is known; with no function the cache stays negative and the answer is false.
bool Algori::Passe_combiner_a_ne_pas_valider()
{
  if (ptalgocombi == nullptr)
    return false;
  if (validation_lue_combiner < 0 && drapeaux_combiner != nullptr && drapeaux_combiner->Taille() >= 1
      && (*drapeaux_combiner)(1) != nullptr)
    validation_lue_combiner = Drapeau_entier(*(*drapeaux_combiner)(1)) != 0 ? 1 : 0;
  return validation_lue_combiner == 0;
}

// Unlike Passe_combiner_a_ne_pas_valider, evaluates the functions at each call and refreshes the
// cache. A flag without a function keeps the value the caller gave it. If the first function
// returns 2.7, validation becomes 2 and the cache 1.
void Algori::Lecture_drapeaux_combiner(const Tableau<Fonction_nD*>* tb_combiner, int& validation, int& sortie)
{
  if (tb_combiner == nullptr)
    return;
  if (tb_combiner->Taille() >= 1 && (*tb_combiner)(1) != nullptr)
  {
    validation = Drapeau_entier(*(*tb_combiner)(1));
    validation_lue_combiner = validation != 0 ? 1 : 0;
  }
  // Read independently of the first flag: the first entry may be null while this one is set.
  if (tb_combiner->Taille() >= 2 && (*tb_combiner)(2) != nullptr)
    sortie = Drapeau_entier(*(*tb_combiner)(2));
}
