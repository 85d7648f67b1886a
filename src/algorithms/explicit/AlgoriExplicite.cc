// Services shared by the explicit schemes.

#include "algorithms/explicit/AlgoriExplicite.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iostream>
#include <sstream>

#include "Resolin/Mat_abstraite.h"
#include "algorithms/LectureParametres.h"
#include "assembly/Assemblage.h"
#include "conditions/Charge.h"
#include "contact/ElContact.h"
#include "contact/LesContacts.h"
#include "elements/Element.h"
#include "enums/Enum_ddl.h"
#include "frame/ParaGlob.h"
#include "frame/Sortie.h"
#include "frame/UtilLecture.h"
#include "frame/Verif.h"
#include "functions/fonctions_nD/Fonction_nD.h"
#include "geometry/Vecteur.h"
#include "laws/framework/LesLoisDeComp.h"
#include "mesh/LesMaillages.h"
#include "nodes/Ddl.h"
#include "nodes/Noeud.h"

// Supplies the steps that explicit schemes share: reading parameters, numbering dofs, preparing
// mass and imposed accelerations, bounding the time step, and checking and closing the increments.
// A scheme's constructor enters here, and mode 0 leads to its own lecture_Parametres.
// Cases_assemblage_XVG sets up one numbering for positions, velocities and accelerations, on which
// the imposed-condition methods and Etat_fini rely. Inertie_imposee keeps the imposed values that
// Accelerations_imposees later writes into the solution, so they are called in that order. The
// step methods work through pa and hand the resulting dt back to the caller, while the contact
// methods keep their stiffness and repeat count from one call to the next.
bool AlgoriExplicite::Parametres_selon_mode(UtilLecture& entreePrinc)
{
  switch (entreePrinc.Lec_ent_info())
  {
    case 0: lecture_Parametres(entreePrinc); return true;
    case -11: Info_commande_parametres(entreePrinc); break;
    case -12: break;
    default: Sortie(1);
  }
  return false;
}

namespace
{
// An absent keyword is not an error: false is returned and v keeps the value the caller gave it,
// normally its default. The type of v picks the kind of value read.
template <class T>
bool ExpLitParametre(UtilLecture& e, const char* mot, const char* message, const char* nom_lecture, T& v)
{
  if (!Contient(e, mot))
    return false;
  lecture_parametres::LitMot(e, mot, message, nom_lecture);
  v = lecture_parametres::LitValeur<T>(e, mot, nom_lecture);
  return true;
}
}  // namespace

bool AlgoriExplicite::Lit_parametre(UtilLecture& e, const char* mot, const char* message, const char* nom_lecture,
                                    int& v)
{
  return ExpLitParametre(e, mot, message, nom_lecture, v);
}

bool AlgoriExplicite::Lit_parametre(UtilLecture& e, const char* mot, const char* message, const char* nom_lecture,
                                    double& v)
{
  return ExpLitParametre(e, mot, message, nom_lecture, v);
}

bool AlgoriExplicite::Entete_parametres(UtilLecture& entreePrinc)
{
  // The value 1 records that the heading was looked for, 2 that it was found. After a successful
  // search the reader stands on the line following the heading, where a scheme expects its own
  // parameters.
  deja_lue_entete_parametre = 1;
  lecture_parametres::VersMotCleSuivant(entreePrinc, true);
  if (!Contient(entreePrinc, "PARA_TYPE_DE_CALCUL"))
    return false;
  deja_lue_entete_parametre = 2;
  entreePrinc.NouvelleDonnee();
  return true;
}

void AlgoriExplicite::Debut_chargement(LesMaillages* lesMail, LesReferences* lesRef, LesCourbes1D* lesCourbes1D,
                                       LesFonctions_nD* lesFonctionsnD, Charge* charge, Tableau<Enum_ddl>& ddl)
{
  charge->Initialise(lesMail, lesRef, pa, *lesCourbes1D, *lesFonctionsnD);
  charge->Change_temps_fin_non_stricte(0);
  // Position, velocity, acceleration: the same order as the assembly cases and the pointe(1) to
  // pointe(3) of a blocked dof.
  ddl.Change_taille(3);
  ddl(1) = X1;
  ddl(2) = V1;
  ddl(3) = GAMMA1;
}

void AlgoriExplicite::Conditions_initiales(LesMaillages* lesMail, LesReferences* lesRef, LesCourbes1D* lesCourbes1D,
                                           LesFonctions_nD* lesFonctionsnD, LesCondLim* lesCondLim, int cas_combi)
{
  lesMail->Init_bulk_viscosity(pa.BulkViscosity(), pa.CoefsBulk());
  // The dofs are zeroed before Initial sets the starting values; the reverse order would wipe them
  // out.
  lesMail->ZeroDdl(true, true);
  if (ParaGlob::NiveauImpression() > 2)
    lesMail->AffichageNoeudNonReferencer();
  lesCondLim->Initial(lesMail, lesRef, lesCourbes1D, lesFonctionsnD, true, cas_combi);
}

bool AlgoriExplicite::Prepare_remontees(LesMaillages* lesMail, LesReferences* lesRef, DiversStockage* divStock,
                                        Charge* charge, LesCondLim* lesCondLim, LesContacts* lesContacts,
                                        Resultats* resultats)
{
  const bool avec = InitRemont(lesMail, lesRef, divStock, charge, lesCondLim, lesContacts, resultats);
  if (avec)
  {
    // With post-processing in use, X1 is left as the one active family. Remontees_increment later
    // makes the families of its table active again.
    lesMail->Inactive_ddl();
    lesMail->Active_un_type_ddl_particulier(X1);
  }
  return avec;
}

int AlgoriExplicite::Cases_assemblage_XVG(LesMaillages* lesMail, LesCondLim* lesCondLim, Assemblage*& Ass_X,
                                          Assemblage*& Ass_V, Assemblage*& Ass_G, Tableau<Nb_assemb>& cas,
                                          const char* qui)
{
  // An assembly case is created just once: a second call finds the pointers set and merely renews
  // the numbering. The positions must be the active family on entry, since the method switches X1
  // off but does not first switch it on.
  if (Ass_X == nullptr)
    Ass_X = new Assemblage(lesMail->InitNouveauCasAssemblage(1));
  lesMail->MiseAJourPointeurAssemblage(Ass_X->Nb_cas_assemb());
  const int n = lesMail->NbTotalDdlActifs(X1);
  if (Ass_V == nullptr)
    Ass_V = new Assemblage(lesMail->InitNouveauCasAssemblage(1));
  // One family is active at a time while its pointers are set and its dofs counted, so that each
  // numbering starts from the same place. All three are active again at the end.
  lesMail->Inactive_un_type_ddl_particulier(X1);
  lesMail->Active_un_type_ddl_particulier(V1);
  lesMail->MiseAJourPointeurAssemblage(Ass_V->Nb_cas_assemb());
  const int nV = lesMail->NbTotalDdlActifs(V1);
  if (Ass_G == nullptr)
    Ass_G = new Assemblage(lesMail->InitNouveauCasAssemblage(1));
  // The acceleration case becomes the principal one because the system solved by an explicit step
  // has the accelerations as unknowns.
  assemblage_principal = Ass_G;
  lesMail->Inactive_un_type_ddl_particulier(V1);
  lesMail->Active_un_type_ddl_particulier(GAMMA1);
  lesMail->MiseAJourPointeurAssemblage(Ass_G->Nb_cas_assemb());
  const int nG = lesMail->NbTotalDdlActifs(GAMMA1);
  lesMail->Active_un_type_ddl_particulier(X1);
  lesMail->Active_un_type_ddl_particulier(V1);
  // every global vector is indexed in one numbering, that of the accelerations
  KV_VERIF(nV == n && nG == n,
           "\n *** erreur: les cas d'assemblage des positions, vitesses et accelerations n'ont pas le meme nombre"
               << " de ddl \n " << qui << "::InitAlgorithme(..");
  // Called after the three cases exist, so that the count passed on includes them.
  lesCondLim->InitNombreCasAssemblage(lesMail->Nb_total_en_cours_de_cas_Assemblage());
  cas.Change_taille(3);
  cas(1) = Ass_X->Nb_cas_assemb();
  cas(2) = Ass_V->Nb_cas_assemb();
  cas(3) = Ass_G->Nb_cas_assemb();
  return n;
}

void AlgoriExplicite::Indices_XVG_bloques(LesMaillages* lesMail, LesReferences* lesRef, LesCondLim* lesCondLim,
                                          const Tableau<Nb_assemb>& cas, double temps, int cas_indice,
                                          std::list<LesCondLim::Gene_asso>& liste,
                                          std::initializer_list<Vecteur*> valeurs)
{
  // The exact comparison of times works because temps_du_depart is a copy of the load's time at
  // the start, not a recomputed value. At that time the conditions on accelerations are requested
  // by family; at other times NU_DDL is passed.
  const bool du_depart = accelerations_au_depart && temps == temps_du_depart;
  liste = lesCondLim->Tableau_indice(lesMail, cas, lesRef, temps, cas_indice, du_depart ? GAMMA1 : NU_DDL);
  const int nb = static_cast<int>(liste.size());
  // Each value vector gets one entry per blocked dof, in the order of the list. Callers walk both
  // together with a counter k, so the list must not be reordered afterwards.
  for (Vecteur* v : valeurs)
    v->Change_taille(nb);
}

void AlgoriExplicite::Masse_avec_conditions(LesMaillages* lesMail, LesReferences* lesRef, LesCondLim* lesCondLim,
                                            Mat_abstraite& masse, const Mat_abstraite& reference, Vecteur& sm,
                                            const Nb_assemb& casG, int cas_combi, bool preparer)
{
  // Conditions alter the matrix they are imposed on. Starting again from the reference keeps those
  // of an earlier call, perhaps released since, from piling up.
  masse = reference;
  lesCondLim->InitSauve(casG);
  lesCondLim->ImposeConLimtdt(lesMail, lesRef, masse, sm, casG, cas_combi, vglob_stat);
  // Preparation has to see the final coefficients, hence its place after the conditions. With
  // preparer false the matrix is left conditioned but not prepared, and the caller has that step
  // to do before a solution that needs it.
  if (preparer)
    masse.Preparation_resol();
}

// Moves the inertia of the known accelerations to the right-hand side of the free rows. Take a
// mass with rows (2, 1) and (1, 2), and dof 2 imposed at 3: the product is (3, 6), the imposed row
// is cleared to give (3, 0), and sm loses 3 on row 1. The free equation becomes 2 a1 = sm1 - 3.
void AlgoriExplicite::Inertie_imposee(const Mat_abstraite& reference, const std::list<LesCondLim::Gene_asso>& bloques,
                                      const Vecteur& a, Vecteur& sm)
{
  if (bloques.empty())
    return;
  const int n = sm.Taille();
  if (a_imposees.Taille() != n)
    a_imposees.Change_taille(n);
  a_imposees.Zero();
  for (const LesCondLim::Gene_asso& g : bloques)
    a_imposees(g.pointe(3)) = a(g.pointe(3));
  // A diagonal mass couples no free row to an imposed one, so there is nothing to subtract. The
  // return comes after a_imposees is filled, because Accelerations_imposees still needs it.
  if (reference.Type_matrice() == DIAGONALE)
    return;
  if (inertie_imposees.Taille() != n)
    inertie_imposees.Change_taille(n);
  reference.Prod_mat_vec(a_imposees, inertie_imposees);
  // The imposed rows of sm belong to the conditions and must not receive this inertia.
  for (const LesCondLim::Gene_asso& g : bloques)
    inertie_imposees(g.pointe(3)) = 0.;
  sm -= inertie_imposees;
}

void AlgoriExplicite::Accelerations_imposees(const std::list<LesCondLim::Gene_asso>& bloques,
                                             Vecteur& solution) const
{
  // Overwrites the solved values at the blocked dofs with the exact imposed ones. A size mismatch
  // means that Inertie_imposee has prepared nothing for this vector, and the solution is left as
  // it is.
  if (a_imposees.Taille() != solution.Taille())
    return;
  for (const LesCondLim::Gene_asso& g : bloques)
    solution(g.pointe(3)) = a_imposees(g.pointe(3));
}

bool AlgoriExplicite::Conditions_en_acceleration(const LesCondLim& lesCondLim)
{
  const Tableau<DdlLim>& conditions = lesCondLim.TabBloq();
  for (int i = 1; i <= conditions.Taille(); ++i)
    for (int j = 1; j <= conditions(i).Taille(); ++j)
      if (PremierDdlFamille(conditions(i).ElemLim_const(j).Id_nom()) == GAMMA1)
        return true;
  return false;
}

void AlgoriExplicite::Accelerations_imposees_debut_du_pas(const std::list<LesCondLim::Gene_asso>& bloques,
                                                          LesMaillages* lesMail, LesReferences* lesRef,
                                                          LesCourbes1D* lesCourbes1D, LesFonctions_nD* lesFonctionsnD,
                                                          Charge* charge, LesCondLim* lesCondLim)
{
  // One acceleration in the list is enough, and the call is made once for the whole set. Without
  // any, the accelerations at t are not touched.
  for (const LesCondLim::Gene_asso& g : bloques)
    if (PremierDdlFamille(g.enu) == GAMMA1)
    {
      Accelerations_imposees_de_t(lesMail, lesRef, lesCourbes1D, lesFonctionsnD, charge, lesCondLim);
      return;
    }
}

bool AlgoriExplicite::Accelerations_imposees_au_depart(LesMaillages* lesMail, LesReferences* lesRef,
                                                       LesCourbes1D* lesCourbes1D, LesFonctions_nD* lesFonctionsnD,
                                                       Charge* charge, LesCondLim* lesCondLim, int cas_combi)
{
  // only those whose window opens here: the others are in force already
  const double t0 = charge->Temps_courant();
  // The search stops at the first acceleration condition whose window opens exactly at the
  // starting time. If there is none, the load is not moved at all.
  const Tableau<DdlLim>& conditions = lesCondLim->TabBloq();
  bool entrent = false;
  for (int i = 1; i <= conditions.Taille() && !entrent; ++i)
    for (int j = 1; j <= conditions(i).Taille() && !entrent; ++j)
      entrent = PremierDdlFamille(conditions(i).ElemLim_const(j).Id_nom()) == GAMMA1 && conditions(i).Tmin() == t0;
  if (!entrent)
    return false;
  // the conditions of the first step, the load back at the start after them
  charge->Avance();
  bool change = false;
  lesCondLim->MiseAJour_tdt(pa.Multiplicateur(), lesMail, charge->Increment_de_Temps(), lesRef,
                            charge->Temps_courant(), lesCourbes1D, lesFonctionsnD, charge->MultCharge(), change,
                            cas_combi, GAMMA1);
  // The load factor and the start time are taken while the load is still advanced. Starting from 0
  // with a step of 0.01, the current time is 0.01 and debut comes back to 0; after Precedant the
  // same subtraction would give -0.01.
  const double facteur = charge->Intensite_debut_du_pas();
  const double debut = charge->Temps_courant() - charge->Increment_de_Temps();
  // The values of the start are written at t and at t + dt alike, so that both states of the nodes
  // agree before the first step.
  for (Enum_dure ou : {TEMPS_t, TEMPS_tdt})
    lesCondLim->Valeurs_t_du_pas(pa.Multiplicateur(), lesMail, lesRef, charge->Temps_courant(), debut, lesCourbes1D,
                                 lesFonctionsnD, &facteur, GAMMA1, ou);
  charge->Precedant(true);
  accelerations_au_depart = change;
  // Read after the load has gone back, so this is the start time that Indices_XVG_bloques compares
  // with.
  temps_du_depart = charge->Temps_courant();
  return change;
}

void AlgoriExplicite::Accelerations_imposees_premier_pas(Mat_abstraite& masse, const Mat_abstraite& reference,
                                                         const std::list<LesCondLim::Gene_asso>& bloques,
                                                         const Nb_assemb& cas, LesMaillages* lesMail,
                                                         LesReferences* lesRef, LesCourbes1D* lesCourbes1D,
                                                         LesFonctions_nD* lesFonctionsnD, Charge* charge,
                                                         LesCondLim* lesCondLim)
{
  // Emptied first: a size of zero tells the caller that no correction was made, on each of the
  // early returns below.
  inertie_du_depart.Change_taille(0);
  const bool couplage = reference.Type_matrice() != DIAGONALE && !lesCondLim->ExisteCondiLimite() &&
                        std::any_of(bloques.begin(), bloques.end(), [](const LesCondLim::Gene_asso& g) {
                          return PremierDdlFamille(g.enu) == GAMMA1;
                        });
  // Without coupling the four vectors have size 0, so the usual case of a diagonal mass costs no
  // allocation.
  const int n = couplage ? reference.Nb_ligne() : 0;
  Vecteur avant(n), a(n), da(n), sm(n);
  // The accelerations before the update must be saved here, as the next call overwrites them in
  // the nodes and the jump da is the difference of the two.
  if (couplage)
    lesMail->Vect_loc_vers_glob(TEMPS_t, X1, avant, GAMMA1, cas);
  Accelerations_imposees_debut_du_pas(bloques, lesMail, lesRef, lesCourbes1D, lesFonctionsnD, charge, lesCondLim);
  if (!couplage)
    return;
  lesMail->Vect_loc_vers_glob(TEMPS_t, X1, a, GAMMA1, cas);
  // da at the imposed accelerations, 0 elsewhere
  bool change = false;
  for (const LesCondLim::Gene_asso& g : bloques)
    if (PremierDdlFamille(g.enu) == GAMMA1)
    {
      const int i = g.pointe(3);
      da(i) = a(i) - avant(i);
      change = change || da(i) != 0.;
    }
  if (!change)
    return;
  // The free rows answer the jump with the solution of M da = -M da_imposed. With mass rows (2, 1)
  // and (1, 2) and a jump of 3 on dof 2, the product is (3, 6); sign and clearing give (-3, 0),
  // and the free dof gets -3 / 2 = -1.5. The matrix masse must already carry the conditions, while
  // reference must not.
  reference.Prod_mat_vec(da, sm);
  sm *= -1.;
  for (const LesCondLim::Gene_asso& g : bloques)
    sm(g.pointe(3)) = 0.;
  masse.Simple_Resol_systID_2(sm, da, pa.Tolerance(), pa.Nb_iter_nondirecte(), pa.Nb_vect_restart());
  // The vector a already contains the imposed jump, so it is cleared from da before the addition;
  // otherwise it could be counted twice.
  for (const LesCondLim::Gene_asso& g : bloques)
    da(g.pointe(3)) = 0.;
  a += da;
  lesMail->Vect_glob_vers_local(TEMPS_t, X1, a, GAMMA1, cas);
  inertie_du_depart = da;
}

void AlgoriExplicite::Matrices_masse(int n, Mat_abstraite*& masse, Mat_abstraite*& reference, LesMaillages* lesMail,
                                     LesReferences* lesRef, const Nb_assemb& casX, Assemblage& Ass_X,
                                     LesContacts* lesContacts, LesCondLim* lesCondLim, LesLoisDeComp* lesLoisDeComp,
                                     DiversStockage* divStock, LesFonctions_nD* lesFonctionsnD)
{
  // Two matrices of the same kind are kept: masse takes the conditions and is prepared for
  // solving, while reference stays as assembled for products and for restoring masse. They are
  // created by the same call so that the final assignment links like with like.
  masse = Choix_matrice_masse(n, masse, lesMail, lesRef, casX, lesContacts, lesCondLim);
  reference = Choix_matrice_masse(n, reference, lesMail, lesRef, casX, lesContacts, lesCondLim);
  // A diagonal mass is solved directly, whatever solver the parameters ask for.
  if (masse->Type_matrice() == DIAGONALE)
    masse->Change_Choix_resolution(DIRECT_DIAGONAL, pa.Type_preconditionnement());
  else
    masse->Change_Choix_resolution(pa.Type_resolution(), pa.Type_preconditionnement());
  if (lesLoisDeComp != nullptr)
    lesLoisDeComp->Loi_simplifie(false);
  Cal_matrice_masse(lesMail, Ass_X, *masse, divStock, lesRef, X1, lesFonctionsnD);
  *reference = *masse;
}

void AlgoriExplicite::Viscosite_numerique(int n, const Mat_abstraite& masse, Mat_abstraite*& viscosite,
                                          Vecteur* forces)
{
  // Without numerical damping neither the matrix nor the forces are created or resized, so callers
  // must not count on them in that case.
  if (pa.Amort_visco_artificielle() == 0)
    return;
  viscosite = Cal_mat_visqueux_num_expli(masse, viscosite, delta_X, true, vitesse_tdt);
  if (forces != nullptr)
    forces->Change_taille(n);
  // This vector is sized only when a stop at static equilibrium is requested. Otherwise it may
  // stay null, which Retire_forces_visqueuses tests before using it.
  if (Arret_A_Equilibre_Statique() != 0)
  {
    if (vglob_stat == nullptr)
      vglob_stat = new Vecteur(n);
    else
      vglob_stat->Change_taille(n);
  }
}

void AlgoriExplicite::Retire_forces_visqueuses(const Mat_abstraite& masse, Mat_abstraite*& viscosite,
                                               Vecteur& forces, Vecteur& residu, const Vecteur* vitesse)
{
  // Copied before the viscous forces are taken off: the static equilibrium is judged on the
  // residual without numerical damping.
  if (Arret_A_Equilibre_Statique() != 0 && vglob_stat != nullptr)
    *vglob_stat = residu;
  viscosite = Cal_mat_visqueux_num_expli(masse, viscosite, delta_X, false, vitesse_tdt);
  // The velocity at t serves unless the caller passes another; the Zhai loop, for instance, hands
  // the one at t + dt to its pass.
  viscosite->Prod_mat_vec(vitesse != nullptr ? *vitesse : vitesse_t, forces);
  residu -= forces;
}

void AlgoriExplicite::Libere_apres_reprise(LesMaillages* lesMail, LesReferences* lesRef, LesCondLim* lesCondLim,
                                           const Charge& charge, int cas_combi)
{
  Ddl_liberes_apres_lecture(lesMail, cas_combi);
  lesCondLim->Validation_blocage(lesRef, charge.Temps_courant());
  // The flag tells the time loop to treat the conditions as changed, so that the blocked dofs and
  // the conditioned mass are formed again after the releases.
  masse_apres_reprise = true;
}

void AlgoriExplicite::Metrique_t_aux_positions(LesMaillages* lesMail, const Nb_assemb& cas, const Vecteur& X)
{
  // the evaluation overwrites the points' state of the record (strain rates, ...), which a
  // restart computing nothing writes out as the run it continues wrote it
  if (sans_increment_depuis_reprise && etat_lu_des_maillages.empty())
  {
    std::stringstream etat;
    lesMail->Ecriture_base_info(etat, 2);
    etat_lu_des_maillages = etat.str();
  }
  // The nodes' own positions are set aside because X replaces them at both times during the
  // evaluation. They are put back at the end, whereas the elements keep the metric formed at X.
  Vecteur X_t_noeuds(X.Taille()), X_tdt_noeuds(X.Taille());
  lesMail->Vect_loc_vers_glob(TEMPS_t, X1, X_t_noeuds, X1, cas);
  lesMail->Vect_loc_vers_glob(TEMPS_tdt, X1, X_tdt_noeuds, X1, cas);
  // at t + dt too: the state at t + dt the evaluation leaves is that of t, as after a commit
  lesMail->Vect_glob_vers_local(TEMPS_t, X1, X, X1, cas);
  lesMail->Vect_glob_vers_local(TEMPS_tdt, X1, X, X1, cas);
  for (int i = 1; i <= lesMail->NbMaillage(); ++i)
    for (int j = 1; j <= lesMail->Nombre_element(i); ++j)
    {
      try
      {
        // The residual returned is not used; the call is made for the metric it leaves in the
        // element.
        lesMail->Element_LesMaille(i, j).CalculResidu_tdt(pa);
      }
      catch (...)
      {
        // an element that cannot be evaluated there forms its metric from the nodes
        RelanceSiSortie();
      }
    }
  lesMail->Vect_glob_vers_local(TEMPS_t, X1, X_t_noeuds, X1, cas);
  lesMail->Vect_glob_vers_local(TEMPS_tdt, X1, X_tdt_noeuds, X1, cas);
}

bool AlgoriExplicite::Pas_critique_initial(double& dt, double dt_crit, double l_dfc, bool parle, bool fin_ligne,
                                           bool arret_courant)
{
  // The first proposal is kept in a, since pa may change its step just below and modif has to tell
  // whether the final step differs from what was asked.
  const double a = pa.Deltat();
  dt = a;
  bool modif = pa.Modif_Deltat_DeltatMaxi(dt_crit, l_dfc);
  dt = pa.Deltat();
  // Tested on the step as pa leaves it, not on the first proposal. With a proposed step of 1e-3
  // that pa keeps and a critical step of 4e-4, dt becomes 4e-4 and modif true.
  const bool courant = pa.Limit_temps_stable() && dt > dt_crit;
  if (courant)
  {
    if (parle)
    {
      std::cout << "\n ** ATTENTION ** , l'increment de temps propose : " << dt
                << ", ne satisfait pas la condition de Courant (C-F-L), "
                << "\n on le regle donc pour que cette condition soit satisfaite: nouvel increment: " << dt_crit;
      if (fin_ligne)
        std::cout << std::endl;
    }
    dt = dt_crit;
    if (dt_crit != a)
      modif = true;
  }
  // A result of 1 means that dt lay outside the user's bounds and is brought back to them; -1
  // means that it is under the minimum step, and the calculation stops. Other results leave dt as
  // it is.
  switch (pa.Modif_Deltat(dt))
  {
    case 1:
      pa.Modif_Detat_dans_borne(dt);
      if (parle)
        std::cout << "\n >>>> rectification du pas de temps " << a << " dans les bornes : nouvel increment:" << dt;
      modif = true;
      break;
    case -1:
      if (!courant)
        std::cout << "\n initialisation du pas de temps impossible, le nouveau pas"
                  << "\n de temps calcule est plus petit que le pas de temps mini limite: " << pa.Deltatmini();
      else if (arret_courant)
        std::cout << "\n initialisation du pas de temps avec la condition de Courant impossible, le nouveau pas"
                  << "\n de temps calcule est plus petit que le pas de temps mini limite: " << pa.Deltatmini();
      Sortie(1);
      break;
    default: break;
  }
  return modif;
}

double AlgoriExplicite::Facteur_pas_contact(double l, const Mat_abstraite* masse, const Nb_assemb& cas)
{
  // With no contact list, mass or positive l there is nothing to measure, and the largest
  // stiffness met earlier still applies. Written as a negation, the test also catches an l that is
  // not a number.
  if (contacts_du_pas == nullptr || masse == nullptr || !(l > 0.) || pa.ContactType() == 0)
    return 1. / std::sqrt(1. + 0.25 * W2_contact() * l * l);
  auto masse_noeud = [&](const Noeud* noe) {
    // A node without an assembled X1 dof in this case counts as mass 0, and its term is then left
    // out below, as for a fixed support.
    const int p = noe->Pointeur_assemblage(X1, cas.n);
    return (p >= 1 && p <= masse->Nb_ligne()) ? (*masse)(p, p) : 0.;
  };
  double w2 = 0.;
  for (ElContact* e : contacts_du_pas->LesElementsDeContact())
  {
    const double k = e->Raideur_pas_critique();
    // A contact element whose spring does not press has no stiffness to offer and does not
    // restrict the step.
    if (!(k > 0.))
      continue;
    const double m_s = masse_noeud(e->Const_Esclave());
    double m_f = 0.;
    const Tableau<Noeud*>& noeuds = e->Const_TabNoeud();
    for (int i = 1; i <= noeuds.Taille(); ++i)
      if (const Noeud* noe = noeuds(i); noe != e->Const_Esclave())
      {
        // The lightest facet node with a positive mass is retained, as it gives the highest
        // frequency and so the most cautious bound.
        const double m = masse_noeud(noe);
        if (m > 0. && (m_f == 0. || m < m_f))
          m_f = m;
      }
    // Squared frequency of a spring between two masses. For k = 1e6 and both masses 1 it is 2e6;
    // with l = 1e-3 the factor is 1 / sqrt(1 + 0.25 * 2e6 * 1e-6), about 0.816. The formula adds
    // this to the mesh's own (2 / l)^2.
    const double w = k * ((m_s > 0. ? 1. / m_s : 0.) + (m_f > 0. ? 1. / m_f : 0.));
    if (w > w2)
      w2 = w;
  }
  // kept from then on: an element released and made again within one step would come back
  // under a step raised in between
  if (w2 > W2_contact())
    Change_W2_contact(w2);
  return 1. / std::sqrt(1. + 0.25 * W2_contact() * l * l);
}

void AlgoriExplicite::Signale_pas_contact(double facteur)
{
  // Said once per object, the first time contact really lowers the step.
  if (facteur >= 1. || pas_contact_signale)
    return;
  pas_contact_signale = true;
  std::cout << "\n le pas critique tient compte de la raideur de penalisation du contact : " << facteur
            << " fois celui du maillage seul" << std::endl;
}

bool AlgoriExplicite::Pas_a_refaire_pour_le_contact(LesMaillages* lesMail, const Charge& charge)
{
  if (pa.ContactType() == 0)
    return false;
  // the count is that of the step from its start (a step made again ends elsewhere)
  const double debut = charge.Temps_courant() - charge.Increment_de_Temps();
  // Half a step of tolerance separates a repeat from a new step despite rounding. With steps of
  // 0.01, starting again from 0.05 gives a difference of 0 and the count goes on; starting from
  // 0.06 gives 0.01, above 0.005, and the count returns to 0.
  if (std::abs(debut - temps_pas_refait) > 0.5 * charge.Increment_de_Temps())
  {
    temps_pas_refait = debut;
    pas_refaits_contact = 0;
  }
  // The limit on repeats comes first, so that a contact that keeps lowering the step cannot hold
  // the calculation at one time for ever. On true the caller has to take the load back and begin
  // the step again.
  if (pas_refaits_contact >= kMaxPasRefaitsContact || !Pas_baisse_par_le_contact(lesMail))
    return false;
  ++pas_refaits_contact;
  return true;
}

bool AlgoriExplicite::Pas_a_refaire_pour_le_contact(LesMaillages* lesMail, const Charge& charge,
                                                    LesContacts* lesContacts, const Nb_assemb& cas,
                                                    const Vecteur& X_t, const Vecteur& X_tdt)
{
  // Unlike the shorter overload, this one does the contact search itself, for schemes that have
  // not yet done it at the end of the step. It leaves the nodes at X_tdt.
  if (pa.ContactType() == 0 || lesContacts == nullptr)
    return false;
  const double debut = charge.Temps_courant() - charge.Increment_de_Temps();
  if (std::abs(debut - temps_pas_refait) > 0.5 * charge.Increment_de_Temps())
  {
    temps_pas_refait = debut;
    pas_refaits_contact = 0;
  }
  if (pas_refaits_contact >= kMaxPasRefaitsContact)
    return false;
  lesMail->Vect_glob_vers_local(TEMPS_tdt, X1, X_tdt, X1, cas);
  double d = 0.;
  // The largest change of a single component over the step serves as the search distance. The
  // nodes and then the boxes are brought to the end of the step before Nouveau looks for contacts.
  for (int i = 1; i <= X_tdt.Taille(); ++i)
    d = std::max(d, std::abs(X_tdt(i) - X_t(i)));
  lesMail->Mise_a_jour_boite_encombrement_elem_front(TEMPS_tdt);
  lesContacts->Nouveau(d);
  // the springs that press at the step's end (an element made in the search band before the
  // touch has none) set the step: the step is made again when they lower it
  if (!Pas_baisse_par_le_contact(lesMail))
    return false;
  ++pas_refaits_contact;
  return true;
}

void AlgoriExplicite::Signale_pas_amorti(double dt, double dt_crit, double k, double reserve)
{
  // Concerns damping of type 1 alone, C = nu M, and speaks at most once. Steps that are zero,
  // negative or not numbers are passed over.
  if (pas_amorti_signale || pa.Amort_visco_artificielle() != 1 || !(dt > 0.) || !(dt_crit > 0.))
    return;
  // the largest dt with dt = d sqrt(1 - k nu dt), d the undamped limit
  const double d = reserve * dt_crit;
  // Squaring the relation gives dt^2 + a d dt - d^2 = 0, whose positive root is written with a sum
  // in the denominator to avoid the cancellation of two close numbers. With k = 1, nu = 100 and d
  // = 0.01, a is 1 and the limit 0.02 / (1 + sqrt(5)), about 0.00618.
  const double a = k * pa.Visco_artificielle() * d;
  const double limite = a > 0. ? d * 2. / (a + std::sqrt(a * a + 4.)) : d;
  // The small relative margin avoids a warning when dt sits on the limit and differs by rounding.
  if (dt <= limite * (1. + 1e-12))
    return;
  pas_amorti_signale = true;
  std::cout << "\n *** attention : avec la viscosite numerique C = nu M (nu = " << pa.Visco_artificielle()
            << ", nu dt = " << pa.Visco_artificielle() * dt << ") le pas stable de ce schema est " << limite
            << " (pas critique sans amortissement " << dt_crit << ") : le pas de temps " << dt
            << " le depasse, le calcul peut diverger ; le reduire (DELTAt COEF_PASCRITIQUE c, c <= "
            << limite / dt_crit << ") ou reduire VISCOSITE_ARTIFICIELLE" << std::endl;
}

bool AlgoriExplicite::Pas_critique_en_cours(double& dt, double dt_crit, double l_dfc, bool arret_courant,
                                            bool borne_compte)
{
  bool modif = false;
  // The maximum step may follow the critical one. When pa has changed its step for that reason, dt
  // is read again before it is compared.
  if (pa.Modif_Deltat_DeltatMaxi(dt_crit, l_dfc))
  {
    dt = pa.Deltat();
    modif = true;
  }
  if (pa.Limit_temps_stable() && dt > dt_crit)
  {
    const double c = pa.Coefficient_pas_critique_deltat();
    // A coefficient up to 1 is kept as a reserve under the critical step: 0.8 with 4e-4 gives
    // 3.2e-4. A larger one would go past stability, so the critical step itself is used.
    dt = (c <= 1.) ? c * dt_crit : dt_crit;
    switch (pa.Modif_Deltat(dt))
    {
      case 1: pa.Modif_Detat_dans_borne(dt); break;
      case -1: Arret_pas_mini(arret_courant);
      default: break;
    }
    modif = true;
  }
  else
    switch (pa.Modif_Deltat(dt))
    {
      case 1:
        pa.Modif_Detat_dans_borne(dt);
        // Bringing dt back within the bounds is reported as a change only if the caller asks for
        // it. In both cases dt itself is corrected.
        if (borne_compte)
          modif = true;
        break;
      case -1: Arret_pas_mini();
      default: break;
    }
  return modif;
}

void AlgoriExplicite::Arret_pas_mini(bool parle) const
{
  if (parle)
    std::cout << "\n **** modification du pas de temps  impossible,"
              << " le nouveau pas de temps calcule est plus petit que le pas de temps mini limite: "
              << pa.Deltatmini();
  Sortie(1);
}

bool AlgoriExplicite::Banniere_increment(const Charge& charge)
{
  // The decision depends on the present increment and on the time of the last save, and is
  // returned so that the rest of the step prints or stays silent in the same way.
  const bool affiche = pa.Vrai_commande_sortie(icharge, tempsDerniereSauvegarde);
  if (affiche)
    Banniere_increment_de_charge(charge, ParaGlob::Variables_de_temps()->IncreTempsCourant(), false);
  return affiche;
}

bool AlgoriExplicite::Banniere_increment_atteint(Charge& charge)
{
  // The load is moved forward just long enough for the banner to show the time the step will
  // reach, then taken back. It must therefore not have been advanced for this step already.
  charge.Avance();
  const bool affiche = Banniere_increment(charge);
  charge.Precedant(true);
  return affiche;
}

bool AlgoriExplicite::Pas_jusqu_au_temps_fin(double& dt)
{
  const double t = ParaAlgoControle::Variables_de_temps().TempsCourant();
  const double t_fin = ParaAlgoControle::Variables_de_temps().Tempsfin();
  // The second test refuses a calculation already at or past its end, for which the remaining time
  // would be zero or negative.
  if (!(t + dt >= t_fin) || !(t_fin > t))
    return false;
  // Cuts the last step to end exactly on time: at t = 0.95 with dt = 0.1 and an end at 1, dt
  // becomes 0.05. It is then read back from pa, which holds the value in force.
  pa.Modif_Deltat_final(t_fin - t);
  dt = pa.Deltat();
  return true;
}

bool AlgoriExplicite::Fin_de_boucle(Charge& charge, bool premier, bool arret, int& fin_chargement)
{
  const int fin = charge.Fin(icharge, true);
  // On the first increment an end of loading is ignored, so that at least one step is made; code 2
  // ends the loop even then.
  if ((fin != 0 && !premier) || fin == 2)
  {
    fin_chargement = fin;
    return true;
  }
  if (charge.Fin(icharge, false) == 3)
  {
    fin_chargement = 3;
    return true;
  }
  // A stop for these reasons leaves fin_chargement as the caller set it, which distinguishes it
  // from an end of loading.
  return arret || pa.EtatSortieEquilibreGlobal();
}

namespace {

void Conseil_pas_instable()
{
  std::cout << "\n *** le pas de temps etait probablement au-dessus du pas stable du maillage (divergence) :"
            << " le reduire avec DELTAt COEF_PASCRITIQUE c, c < 1 (par exemple 0.5), dans la section controle"
            << std::endl;
}

}  // namespace

bool AlgoriExplicite::Forces_internes_pas(LesMaillages* lesMail, Assemblage& Ass, Vecteur& vglobin)
{
  try
  {
    // Success returns at once, so phase_de_convergence is consulted after a failure alone and an
    // old code cannot trigger the advice.
    if (SecondMembreEnerg(lesMail, Ass, vglobin))
      return true;
  }
  catch (ErrSortie&)
  {
    // The exception is passed on after the advice: this method explains the stop but does not
    // prevent it.
    Conseil_pas_instable();
    throw;
  }
  // -5: negative Jacobian, -6: a Jacobian change beyond its bound
  if (phase_de_convergence == -5 || phase_de_convergence == -6)
    Conseil_pas_instable();
  return false;
}

bool AlgoriExplicite::Etat_fini(LesMaillages* lesMail, const Nb_assemb& cas, const Vecteur& X, const Vecteur& V,
                                const Vecteur& G, double temps)
{
  // the accelerations first: a state goes wrong through them
  const Vecteur* const vecteurs[] = {&G, &V, &X};
  const char* const noms[] = {"acceleration", "vitesse", "position"};
  for (int v = 0; v < 3; ++v)
  {
    const Vecteur& w = *vecteurs[v];
    const int n = w.Taille();
    for (int i = 1; i <= n; ++i)
      if (!std::isfinite(w(i)))
      {
        int noeud = 0, maillage = 0;
        // The index is looked up in one numbering for all three vectors, which works because
        // Cases_assemblage_XVG has checked that their sizes agree.
        const Enum_ddl e = lesMail->NoeudIndice(i, noeud, maillage, cas).Id_nom();
        // Relies on the components of a family following one another in the enumeration: the
        // second of a family is 1 past the first and gives 1 + 1 = 2.
        const int composante = 1 + static_cast<int>(e) - static_cast<int>(PremierDdlFamille(e));
        std::cout << "\n *** erreur : l'etat calcule a t= " << temps << " n'est pas fini, " << noms[v] << " "
                  << w(i) << " (composante " << composante << " du noeud " << noeud << " du maillage " << maillage
                  << ") : le pas n'est pas retenu"
                  << "\n     (une masse nulle ou negative, un effort infini ou un pas de temps au-dessus du pas "
                  << "stable en sont les causes habituelles) " << std::endl;
        return false;
      }
  }
  return true;
}

void AlgoriExplicite::Fin_des_increments(Charge& charge, int fin_chargement, bool echec, bool valide)
{
  Bilan_fin_des_increments(charge, fin_chargement, false, echec);
  if (valide)
  {
    // After a validated step the counter stands one ahead, so 11 goes back to 10 and the global
    // counter follows. Without validation icharge is left alone and the load is taken back
    // instead.
    icharge--;
    Transfert_ParaGlob_COMPTEUR_INCREMENT_CHARGE_ALGO_GLOBAL(icharge);
  }
  else
    charge.Precedant(true);
}

void AlgoriExplicite::Remontees_increment(bool avec, LesMaillages* lesMail, OrdreVisu::EnumTypeIncre type_incre,
                                          const Tableau<Enum_ddl>& ddl)
{
  // CalculRemont is not called when avec is false. After a post-processing that was carried out,
  // the active dofs are reset to the families of ddl alone, ready for the next step.
  if (avec && CalculRemont(lesMail, type_incre, icharge))
  {
    lesMail->Inactive_ddl();
    lesMail->Active_un_type_ddl_particulier(ddl);
  }
}

