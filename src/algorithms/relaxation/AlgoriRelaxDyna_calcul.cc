// Dynamic relaxation: driver, set-up, the increments and their relaxation iterations, end.

#include <climits>
#include <cmath>
#include <iostream>
#include <string>

#include "Resolin/Mat_abstraite.h"
#include "algorithms/relaxation/AlgoriRelaxDyna.h"
#include "assembly/Assemblage.h"
#include "conditions/Charge.h"
#include "conditions/LesCondLim.h"
#include "contact/LesContacts.h"
#include "enums/Ddl_enum_etendu.h"
#include "frame/ConstMath.h"
#include "frame/Handler_signal.h"
#include "frame/ParaGlob.h"
#include "frame/Sortie.h"
#include "frame/UtilLecture.h"
#include "frame/VariablesTemps.h"
#include "frame/Verif.h"
#include "functions/courbes/LesCourbes1D.h"
#include "functions/fonctions_nD/Fonction_nD.h"
#include "functions/fonctions_nD/LesFonctions_nD.h"
#include "laws/composed/Ponderation_GGlobal.h"
#include "laws/composed/Ponderation_temps.h"
#include "laws/framework/LesLoisDeComp.h"
#include "mesh/LesMaillages.h"
#include "quantities/Grandeur_geometrie.h"
#include "quantities/TypeQuelconque.h"
#include "user_variables/VariablesExporter.h"

// ------------------------------------------------------------------ driver

void AlgoriRelaxDyna::Execution(ParaGlob* paraGlob, LesMaillages* lesMail, LesReferences* lesRef,
                                LesCourbes1D* lesCourbes1D, LesFonctions_nD* lesFonctionsnD,
                                VariablesExporter* varExpor, LesLoisDeComp* lesLoisDeComp, DiversStockage* divStock,
                                Charge* charge, LesCondLim* lesCondLim, LesContacts* lesContacts,
                                Resultats* resultats)
{
  Execution_increments(paraGlob, lesMail, lesRef, lesCourbes1D, lesFonctionsnD, varExpor, lesLoisDeComp, divStock,
                       charge, lesCondLim, lesContacts, resultats);
}

// Rebuilds the list of blocked dofs from the three assembly cases and resizes the three buffers to
// match it. Entry k of X_bloque, V_bloque and G_bloque belongs to the k-th element of the list, a
// pairing that each loop over the list relies on with its own running index. It needs
// tab_nb_assemb and cas_tab_indice to be set, and has to be called again whenever the status of a
// dof may have changed; an empty list gives buffers of size 0 and loops that do nothing.
void AlgoriRelaxDyna::Indices_bloques(LesMaillages* lesMail, LesReferences* lesRef, LesCondLim* lesCondLim,
                                      double temps)
{
  liste_ddl_bloques = lesCondLim->Tableau_indice(lesMail, tab_nb_assemb, lesRef, temps, cas_tab_indice);
  const int n = static_cast<int>(liste_ddl_bloques.size());
  X_bloque.Change_taille(n);
  V_bloque.Change_taille(n);
  G_bloque.Change_taille(n);
}

// Puts the calculation back in the state saved at the last peak of kinetic energy, without losing
// the values imposed on the blocked dofs. Those are set aside first, the whole vectors are
// overwritten by the saved ones, then the imposed values are written back. The velocities are not
// handled here: CalEquilibre calls this just after AmortissementCinetique, which deals with them.
void AlgoriRelaxDyna::Retour_au_pic_energie_cinetique(LesMaillages* lesMail, const Nb_assemb& casX)
{
  // X_bloque and G_bloque are refilled at the next iteration: they hold the imposed
  // values meanwhile
  int k = 1;
  for (const LesCondLim::Gene_asso& g : liste_ddl_bloques)
  {
    // pointe(1), pointe(2) and pointe(3) give the rank of the same blocked dof in the position,
    // velocity and acceleration vectors, in the order in which tab_nb_assemb was filled.
    X_bloque(k) = X_tdt(g.pointe(1));
    G_bloque(k) = acceleration_tdt(g.pointe(3));
    ++k;
  }
  X_tdt = X_pic;
  acceleration_tdt = G_pic;
  // Forces and energies go back together with the positions. If they stayed at the current
  // iterate, the energy balance that the caller works out next would mix two different states.
  F_int_tdt = F_int_pic;
  F_ext_tdt = F_ext_pic;
  E_int_tdt = E_int_pic;
  E_ext_tdt = E_ext_pic;
  k = 1;
  for (const LesCondLim::Gene_asso& g : liste_ddl_bloques)
  {
    X_tdt(g.pointe(1)) = X_bloque(k);
    acceleration_tdt(g.pointe(3)) = G_bloque(k);
    ++k;
  }
  // The nodes have to follow the vectors, since the next iteration reads X_tdt again from the
  // nodes before it collects the imposed positions.
  lesMail->Vect_glob_vers_local(TEMPS_tdt, X1, X_tdt, X1, casX);
  lesMail->Vect_glob_vers_local(TEMPS_tdt, X1, acceleration_tdt, GAMMA1, casX);
}

// Sets the boundary conditions for the current load time. It serves at the start of a new
// increment and, when cL_a_chaque_iteration is 1, in each iteration as well. The cost of
// rebuilding the list is paid only when cl_change comes back true.
void AlgoriRelaxDyna::Conditions_limites_a_tdt(LesMaillages* lesMail, LesReferences* lesRef,
                                               LesCourbes1D* lesCourbes1D, LesFonctions_nD* lesFonctionsnD,
                                               Charge* charge, LesCondLim* lesCondLim, const Nb_assemb& casG)
{
  bool cl_change = false;
  lesCondLim->MiseAJour_tdt(pa.Multiplicateur(), lesMail, charge->Increment_de_Temps(), lesRef,
                            charge->Temps_courant(), lesCourbes1D, lesFonctionsnD, charge->MultCharge(), cl_change,
                            cas_combi_ddl, NU_DDL);
  if (cl_change)
  {
    // The list must be rebuilt before the iterations go on: with a stale one, a newly blocked dof
    // would keep its predicted value and a released one would still be forced to its old imposed
    // value.
    Indices_bloques(lesMail, lesRef, lesCondLim, charge->Temps_courant());
    lesCondLim->InitSauve(casG);
  }
}

// ------------------------------------------------------------------ set-up

void AlgoriRelaxDyna::InitAlgorithme(ParaGlob* paraGlob, LesMaillages* lesMail, LesReferences* lesRef,
                                     LesCourbes1D* lesCourbes1D, LesFonctions_nD* lesFonctionsnD,
                                     VariablesExporter* varExpor, LesLoisDeComp* lesLoisDeComp,
                                     DiversStockage* divStock, Charge* charge, LesCondLim* lesCondLim,
                                     LesContacts* lesContacts, Resultats* resultats)
{
  // Prepares everything the increments need, in an order that matters: dofs at the nodes, then the
  // assembly cases that number them, then the list of blocked dofs and the vectors sized by that
  // numbering, then the contacts, a possible restart, the mass and viscous matrices, and last the
  // functions attached to the options. A restart is read after the vectors exist and before the
  // matrices are chosen.
  tempsInitialisation.Mise_en_route_du_comptage();
  Transfert_ParaGlob_ALGO_GLOBAL_ACTUEL(dynamique_relaxation_dynam);
  KV_VERIF(lesMail->NbEsclave() == 0 || lesContacts != nullptr,
           "\n *** erreur: maillages esclaves sans gestionnaire de contact \n AlgoriRelaxDyna::InitAlgorithme(..");
  Positions_et_chargement_initiaux(lesMail, lesRef, lesCourbes1D, lesFonctionsnD, charge);
  tab_ddl_XVG = Tableau<Enum_ddl>(3);
  tab_ddl_XVG(1) = X1;
  tab_ddl_XVG(2) = V1;
  tab_ddl_XVG(3) = GAMMA1;
  avec_remontee = InitRemont(lesMail, lesRef, divStock, charge, lesCondLim, lesContacts, resultats);
  if (avec_remontee)
  {
    // InitRemont may leave other dofs active. The positions alone are switched on again, because
    // the numbering of the first assembly case and the count nbddl below are taken from the active
    // dofs.
    lesMail->Inactive_ddl();
    lesMail->Active_un_type_ddl_particulier(X1);
  }
  Gestion_pas_de_temps(true, lesMail, 1);
  lesMail->Plus_Les_ddl_Vitesse(HSLIBRE);
  lesMail->Plus_Les_ddl_Acceleration(HSLIBRE);
  cas_combi_ddl = 1;
  lesMail->Init_bulk_viscosity(pa.BulkViscosity(), pa.CoefsBulk());
  lesMail->ZeroDdl(true, true);
  if (ParaGlob::NiveauImpression() > 2)
    lesMail->AffichageNoeudNonReferencer();
  lesCondLim->Initial(lesMail, lesRef, lesCourbes1D, lesFonctionsnD, true, cas_combi_ddl);

  // three assembly cases over the same nodes in the same order
  if (Ass_X == nullptr)
    Ass_X = new Assemblage(lesMail->InitNouveauCasAssemblage(1));
  const Nb_assemb casX = Ass_X->Nb_cas_assemb();
  lesMail->MiseAJourPointeurAssemblage(casX);
  const int nbddl = lesMail->NbTotalDdlActifs(X1);
  // X1 is switched off before the velocities are numbered, and V1 before the accelerations, so
  // that the cases do not count one another's dofs. Rank j then means the same node and direction
  // in the three cases, which is what allows loops such as X_tdt(j) = X_t(j) + vitesse_t(j) + 0.5
  // * acceleration_t(j). The null tests keep the assembly objects of an earlier set-up.
  if (Ass_V == nullptr)
    Ass_V = new Assemblage(lesMail->InitNouveauCasAssemblage(1));
  lesMail->Inactive_un_type_ddl_particulier(X1);
  lesMail->Active_un_type_ddl_particulier(V1);
  lesMail->MiseAJourPointeurAssemblage(Ass_V->Nb_cas_assemb());
  if (Ass_G == nullptr)
    Ass_G = new Assemblage(lesMail->InitNouveauCasAssemblage(1));
  lesMail->Inactive_un_type_ddl_particulier(V1);
  lesMail->Active_un_type_ddl_particulier(GAMMA1);
  lesMail->MiseAJourPointeurAssemblage(Ass_G->Nb_cas_assemb());
  // The unknown of the linear system is the acceleration, so its case is the principal one, and
  // the conditions imposed on the mass matrix and on the second member are given this case number.
  assemblage_principal = Ass_G;
  lesMail->Active_un_type_ddl_particulier(X1);
  lesMail->Active_un_type_ddl_particulier(V1);
  // The total number of cases is read here, once the three cases above have been created; asked
  // for earlier, it would leave some of them out.
  lesCondLim->InitNombreCasAssemblage(lesMail->Nb_total_en_cours_de_cas_Assemblage());
  tab_nb_assemb = Tableau<Nb_assemb>(3);
  tab_nb_assemb(1) = casX;
  tab_nb_assemb(2) = Ass_V->Nb_cas_assemb();
  tab_nb_assemb(3) = Ass_G->Nb_cas_assemb();
  // Equal counts are a necessary condition for sharing one index between the three vectors, so a
  // mismatch stops the calculation here rather than in the middle of an iteration.
  KV_VERIF(lesMail->NbTotalDdlActifs(V1) == nbddl && lesMail->NbTotalDdlActifs(GAMMA1) == nbddl,
           "\n *** erreur: les cas d'assemblage des positions, vitesses et accelerations n'ont pas le meme nombre"
               << " de ddl \n AlgoriRelaxDyna::InitAlgorithme(..");
  cas_tab_indice = 1;
  Indices_bloques(lesMail, lesRef, lesCondLim, charge->Temps_courant());

  // global vectors
  for (Vecteur* v : {&vglob_int, &vglob_ext, &vglob_total, &X_t, &X_tdt, &delta_X, &var_delta_X, &vitesse_t,
                     &vitesse_tdt, &acceleration_t, &acceleration_tdt, &X_sauve, &X_pic, &G_pic, &F_int_pic,
                     &F_ext_pic, &F_int_t, &F_ext_t, &F_int_tdt, &F_ext_tdt, &F_int_tdt_prec, &F_ext_tdt_prec, &residu_global})
  {
    v->Change_taille(nbddl);
    v->Zero();
  }
  // Sized under a condition that avec_contact in CalEquilibre also contains, so the iterations add
  // to this vector only when it has nbddl components.
  if (lesMail->NbEsclave() != 0)
  {
    vglob_contact.Change_taille(nbddl);
    vglob_contact.Zero();
  }
  if (pa.Amort_visco_artificielle() != 0)
  {
    forces_visqueuses.Change_taille(nbddl);
    forces_visqueuses.Zero();
  }
  E_cin_tdt = E_int_t = E_int_tdt = E_ext_t = E_ext_tdt = E_bilan = 0.;
  // -1 and 0 number the two start passes, which make a single iteration; the real increments run
  // from 1 upwards. Many tests in CalEquilibre depend on this sign.
  compteur_demarrage = -1;
  icharge = 0;

  // Frontieres_et_contact stands on the left of the && so that it is called whatever the contact
  // type. The container added for type 4 is the one CalEquilibre fills with the internal forces in
  // each iteration that has contact.
  if (Frontieres_et_contact(lesMail, lesRef, lesContacts, lesFonctionsnD, *lesCondLim, true) && pa.ContactType() == 4)
  {
    TypeQuelconque tq(Force_gene_int_aux_noeuds());
    lesMail->AjoutConteneurAuNoeud(tq);
  }
  restart_recent = false;
  if (Num_restart() != 0)
  {
    Lecture_increment_de_reprise(lesMail, lesRef, lesCourbes1D, lesFonctionsnD, lesLoisDeComp, divStock, charge,
                                 lesCondLim, lesContacts, resultats);
    // The numbering of the increments goes on from the record: with a record of increment 12,
    // icharge is 12 here and CalEquilibre raises it to 13 before its first pass.
    icharge = Num_restart();
    // the step and the counts of good and slow convergences of the increment read
    Reprise_du_pas_de_temps();
    Gestion_pas_de_temps(true, lesMail, 2);
    Ddl_liberes_apres_lecture(lesMail, cas_combi_ddl);
    // Reading the record can change which dofs are blocked, so the list made before the reading is
    // replaced. This comes after Ddl_liberes_apres_lecture, which also acts on the dofs.
    Indices_bloques(lesMail, lesRef, lesCondLim, charge->Temps_courant());
    lesCondLim->Validation_blocage(lesRef, charge->Temps_courant());
    if (lesMail->NbEsclave() != 0)
      lesMail->Mise_a_jour_boite_encombrement_elem_front(TEMPS_t);
    // Together with a non-zero Num_restart(), this flag tells CalEquilibre to leave the recorded
    // contact elements alone during its start passes. It is lowered once a pass has been accepted.
    restart_recent = true;
  }
  Verif_maillage_contact(*lesMail, lesContacts);
  // In a combination of algorithms only the one whose type is that of the master calculation opens
  // the files for writing.
  if (ParaGlob::param->TypeCalcul_maitre() == typeCalcul)
    Ouverture_base_info_en_ecriture(paraGlob, lesMail, lesRef, lesCourbes1D, lesFonctionsnD, lesLoisDeComp, divStock,
                                    charge, lesCondLim, lesContacts, resultats);
  {
    // Place at the nodes for the positions at iteration 0; CalEquilibre fills it again before the
    // iterations of each pass.
    TypeQuelconque tq(Xi_iter_0_aux_noeuds());
    lesMail->AjoutConteneurAuNoeud(tq);
  }
  Transfert_ParaGlob_COMPTEUR_INCREMENT_CHARGE_ALGO_GLOBAL(icharge);
  if (lesLoisDeComp != nullptr)
    lesLoisDeComp->Loi_simplifie(false);

  // fictitious mass
  if (ParaGlob::NiveauImpression() > 2)
    std::cout << "\n matrice masse principale:  ";
  mat_masse = Choix_matrice_masse(nbddl, mat_masse, lesMail, lesRef, casX, lesContacts, lesCondLim);
  if (ParaGlob::NiveauImpression() > 2)
    std::cout << "\n matrice masse secondaire:  ";
  // Two matrices are needed because the boundary and linear conditions are applied to mat_masse
  // itself. The second one is given to the viscous damping, the energies and the kinetic damping,
  // which need the mass without these changes.
  mat_masse_sauve = Choix_matrice_masse(nbddl, mat_masse_sauve, lesMail, lesRef, casX, lesContacts, lesCondLim);
  // A diagonal matrix gets the direct diagonal solve whatever solver the parameters ask for; the
  // parameter for the type of solver counts only for the other storages.
  if (mat_masse->Type_matrice() == DIAGONALE)
    mat_masse->Change_Choix_resolution(DIRECT_DIAGONAL, pa.Type_preconditionnement());
  else
    mat_masse->Change_Choix_resolution(pa.Type_resolution(), pa.Type_preconditionnement());
  InitCalculMatriceMasse(lesMail, *mat_masse, *Ass_X, *mat_masse_sauve, lesFonctionsnD);
  *mat_masse_sauve = *mat_masse;
  if (casMass_relax >= 6 && casMass_relax <= 9 && type_calcul_mass == 2)
  {
    // The previous stiffness matrix is deleted first, so a second set-up does not leak it.
    // Choix_matriciel returns its matrices through the table: the first becomes mat_raideur, owned
    // by this class, and the others are deleted at once. With a table of 3, entry 1 is kept and
    // entries 2 and 3 are freed.
    delete mat_raideur;
    mat_raideur = nullptr;
    Tableau<Mat_abstraite*> tab(1, nullptr);
    Choix_matriciel(nbddl, tab, lesMail, lesRef, casX, lesCondLim, nullptr);
    mat_raideur = tab(1);
    for (int i = 2; i <= tab.Taille(); ++i) delete tab(i);
    mat_raideur->Change_Choix_resolution(pa.Type_resolution(), pa.Type_preconditionnement());
  }
  // The fictitious mass is stored at the nodes as a named scalar in case 1 and as a coordinate
  // quantity, one component per space dimension, in case 2. The descriptors are built when they
  // are not yet set, and the container must exist at the nodes before the first mass calculation.
  switch (type_calcul_mass)
  {
    case 1:
    {
      if (masseRelax_1().Nom_vide())
        masseRelax_1() = Ddl_enum_etendu("masse_relax_dyn");
      List_io<Ddl_enum_etendu> li;
      li.push_back(masseRelax_1());
      lesMail->AjoutConteneurAuNoeud(li);
      break;
    }
    case 2:
    {
      if (masseRelax_2().EnuTypeQuelconque().EnumTQ() != MASSE_RELAX_DYN)
        masseRelax_2() = TypeQuelconque(MASSE_RELAX_DYN, X1, Grandeur_coordonnee(Coordonnee(ParaGlob::Dimension())));
      TypeQuelconque tq(masseRelax_2());
      lesMail->AjoutConteneurAuNoeud(tq);
      break;
    }
    default: KV_ARRET("\n *** erreur :type_calcul_mass est different de 1 ou 2 ");
  }
  // The same condition as visco_possible in CalEquilibre: if a kind of relaxation that uses
  // viscous forces is added, both must be changed together, or the iterations would use a matrix
  // that was not made.
  if (typeCalRelaxation == 2 || typeCalRelaxation == 3 || typeCalRelaxation == 4 || pa.Amort_visco_artificielle() != 0)
  {
    // made here, so that a stop inside the viscous set-up leaves no matrix behind
    if (mat_visqueuse == nullptr)
      mat_visqueuse = mat_masse->NouvelElement();
    mat_visqueuse = Cal_mat_visqueux_num_expli(*mat_masse, mat_visqueuse, delta_X, true, vitesse_tdt);
    forces_visqueuses.Change_taille(nbddl);
    // vglob_stat exists only when a stop on static equilibrium is asked for. Otherwise the pointer
    // may stay null, and it is passed in that state to the condition methods, so the copy in the
    // iterations tests it first.
    if (Arret_A_Equilibre_Statique() != 0)
    {
      if (vglob_stat == nullptr)
        vglob_stat = new Vecteur(vglob_total.Taille());
      else
        vglob_stat->Change_taille(vglob_total.Taille());
    }
  }
  lesCondLim->InitSauve(tab_nb_assemb(3));
  // the mass is computed, and its solve prepared, at the first iteration: the zero matrix
  // of now cannot be factorised
  lesCondLim->ImposeConLimtdt(lesMail, lesRef, *mat_masse, vglob_total, tab_nb_assemb(3), cas_combi_ddl, vglob_stat);
  type_incre = OrdreVisu::PREMIER_INCRE;
  // The values of typeCalRelaxation as the iterations use them: 1 is kinetic damping, 2 viscous
  // damping, 3 both at once, and 4 one or the other as Cinetique_ou_visqueux decides. Kinetic
  // damping is therefore set up for all but 2.
  if (typeCalRelaxation == 2)
    amortissement_cinetique = false;
  else
  {
    amortissement_cinetique = true;
    InitialiseAmortissementCinetique();
  }

  // weightings and functions of the options
  if (ponderation_lambda_temps != nullptr)
    ponderation_lambda_temps->Affectation_fonctions(*lesCourbes1D);
  if (ponderation_prop_temps != nullptr)
    ponderation_prop_temps->Affectation_fonctions(*lesCourbes1D);
  // Links a weighting to its functions and checks that it yields one scalar. The order counts,
  // since the number of components is asked of the function once it is attached. A null pointer
  // means that the option is not in use and is skipped.
  auto lie = [&](Ponderation_GGlobal* p, const char* quoi) {
    if (p == nullptr)
      return;
    p->Affectation_fonctions(*lesFonctionsnD);
    const int nb = p->Verif_complet()->NbComposante();
    KV_VERIF(nb == 1, "\n erreur avec la fct " << p->Nom_fonction() << quoi << " elle retourne " << nb
                                               << "composantes ! verifier la mise en donnees ");
  };
  lie(ponderation_lambda_GGlobal, "definissant l'evolution de lambda, ce n'est pas une fct scalaire");
  lie(ponderation_prop_GGlobal, "definissant la bascule cinetique-visqueux, ce n'est pas une fct scalaire");
  Amortissement_depuis_type();
  for (int i = 1; i <= option_recalcul_mass.Taille(); ++i)
  {
    // An empty name means that this parameter has no function. The others are looked up once here
    // and their pointers kept; they must depend on global variables alone and return a single
    // value.
    if (nom_fct_nD_option_recalcul_mass(i).empty())
      continue;
    Fonction_nD* f = lesFonctionsnD->Trouve(nom_fct_nD_option_recalcul_mass(i));
    KV_VERIF(f->Nom_variables().Taille() == 0,
             "\n *** erreur parametre algorithme: la fonction nD " << nom_fct_nD_option_recalcul_mass(i)
                                                                   << " qui permet de calculer la valeur du parametre recalcul_mass("
                                                                   << i << ") "
                                                                   << " utilise des variables autres que globales, ce n'est pas possible ! ");
    KV_VERIF(f->NbComposante() == 1,
             "\n *** erreur parametre algorithme: la fonction nD " << nom_fct_nD_option_recalcul_mass(i)
                                                                   << " qui permet de calculer la valeur du parametre recalcul_mass("
                                                                   << i << ") "
                                                                   << " ne retourne pas un scalaire unique !! a priori ce n'est pas correct ");
    fct_nD_option_recalcul_mass(i) = f;
  }
  MiseAJourAlgoMere(paraGlob, lesMail, lesRef, lesCourbes1D, lesFonctionsnD, varExpor, lesLoisDeComp, divStock,
                    charge, lesCondLim, lesContacts, resultats);
  Lecture_CVisu_avant_calcul(paraGlob, lesMail, lesRef, lesLoisDeComp, divStock, charge, lesCondLim, lesContacts,
                             resultats);
  tempsInitialisation.Arret_du_comptage();
}

// Makes the algorithm ready again without repeating the whole set-up: the assembly cases, vectors
// and matrices are kept. The position, velocity and acceleration dofs are switched back on, as
// another algorithm may have left a different set active, and the counter returns to -1 so that
// the start passes are made again.
void AlgoriRelaxDyna::MiseAJourAlgo(ParaGlob* paraGlob, LesMaillages* lesMail, LesReferences* lesRef,
                                    LesCourbes1D* lesCourbes1D, LesFonctions_nD* lesFonctionsnD,
                                    VariablesExporter* varExpor, LesLoisDeComp* lesLoisDeComp,
                                    DiversStockage* divStock, Charge* charge, LesCondLim* lesCondLim,
                                    LesContacts* lesContacts, Resultats* resultats)
{
  tempsMiseAjourAlgo.Mise_en_route_du_comptage();
  Transfert_ParaGlob_ALGO_GLOBAL_ACTUEL(dynamique_relaxation_dynam);
  lesMail->Inactive_ddl();
  lesMail->Active_un_type_ddl_particulier(X1);
  lesMail->Active_un_type_ddl_particulier(V1);
  lesMail->Active_un_type_ddl_particulier(GAMMA1);
  compteur_demarrage = -1;
  MiseAJourAlgoMere(paraGlob, lesMail, lesRef, lesCourbes1D, lesFonctionsnD, varExpor, lesLoisDeComp, divStock,
                    charge, lesCondLim, lesContacts, resultats);
  // the blocked dofs again: in a combination, a condition another algorithm switched on is
  // no change of status for this one's iterations, the list would keep it left out
  Indices_bloques(lesMail, lesRef, lesCondLim, charge->Temps_courant());
  Transfert_ParaGlob_AMOR_CINET_VISQUEUX();
  tempsMiseAjourAlgo.Arret_du_comptage();
}

void AlgoriRelaxDyna::FinCalcul(ParaGlob* paraGlob, LesMaillages* lesMail, LesReferences* lesRef,
                                LesCourbes1D* lesCourbes1D, LesFonctions_nD* lesFonctionsnD, VariablesExporter*,
                                LesLoisDeComp* lesLoisDeComp, DiversStockage* divStock, Charge* charge,
                                LesCondLim* lesCondLim, LesContacts* lesContacts, Resultats* resultats)
{
  Transfert_ParaGlob_ALGO_GLOBAL_ACTUEL(dynamique_relaxation_dynam);
  Sortie_dernier_increment(paraGlob, lesMail, lesRef, lesCourbes1D, lesFonctionsnD, lesLoisDeComp, divStock, charge,
                           lesCondLim, lesContacts, resultats, type_incre);
}

// ------------------------------------------------------------------ increments

void AlgoriRelaxDyna::CalEquilibre(ParaGlob* paraGlob, LesMaillages* lesMail, LesReferences* lesRef,
                                   LesCourbes1D* lesCourbes1D, LesFonctions_nD* lesFonctionsnD,
                                   VariablesExporter* varExpor, LesLoisDeComp* lesLoisDeComp,
                                   DiversStockage* divStock, Charge* charge, LesCondLim* lesCondLim,
                                   LesContacts* lesContacts, Resultats* resultats, Tableau<Fonction_nD*>* tb_combiner)
{
  // Runs the load increments. A turn of the outer loop is one pass: a start pass, a new increment,
  // a new try after a failure, or the same increment redone because its contacts changed. Within
  // it, the inner loop follows a fictitious motion of unit time step, damped until static
  // equilibrium. An accepted pass moves the state at t+dt to t; a failed one goes through
  // Retour_apres_echec_increment. The load time, icharge and the contact state have to stay
  // consistent on each way out.
  tempsCalEquilibre.Mise_en_route_du_comptage();
  Transfert_ParaGlob_ALGO_GLOBAL_ACTUEL(dynamique_relaxation_dynam);
  {
    double dt = pa.Deltat();
    pa.Modif_Detat_dans_borne(dt);
  }
  lambda = Calcul_Lambda();
  acceleration_tdt.Zero();
  vitesse_tdt.Zero();
  const Nb_assemb casX = tab_nb_assemb(1);
  const Nb_assemb casG = tab_nb_assemb(3);
  // Contact is handled only when a type is chosen, a contact manager exists and there are slave
  // meshes. The later uses of lesContacts guarded by this flag need no null test of their own.
  const bool avec_contact = pa.ContactType() != 0 && lesContacts != nullptr && lesMail->NbEsclave() != 0;
  const int contact_type = pa.ContactType();
  bool premier_passage = true;
  int etat_contact = 0;
  // the pass to come redoes the increment for nodes taken again: one more try, counted as it starts
  bool passe_comptee = false;
  bool non_convergence = true;
  int validation = 1;
  int sortie = 0;
  bool arret_pilotage = false;
  bool essai_en_cours = false;  // the load time is that of an increment not yet accepted
  int fin_chargement = 0;
  bool increment_en_echec = false;
  compteur_demarrage = -1;
  icharge++;
  // A run restarted from a record: its contact elements are those the run it continues
  // left after its last follow, which the start passes leave as they are (a commit would
  // take that follow's point as the point of t, a follow would move the slave nodes again)
  const bool contacts_de_l_enregistrement = restart_recent && Num_restart() != 0;
  // and the positions at t+dt that follow put the slave nodes at, which the start passes,
  // starting from those of t, do not keep: the first increment takes its normals at the
  // nodes and its start positions from them
  Vecteur X_tdt_de_l_enregistrement;
  if (contacts_de_l_enregistrement && avec_contact)
  {
    X_tdt_de_l_enregistrement.Change_taille(X_tdt.Taille());
    lesMail->Vect_loc_vers_glob(TEMPS_tdt, X1, X_tdt_de_l_enregistrement, X1, casX);
  }

  while (true)
  {
    Traite_signal_en_attente();  // polling point of each increment
    // end of loading; a contact re-analysis redoes the increment just converged: at the
    // final time the end test would stop the loop before that increment is validated
    {
      const bool reanalyse = etat_contact != 0;
      const int f1 = charge->Fin(icharge, !non_convergence && compteur_demarrage <= 0 && !reanalyse);
      // The end is accepted only after a converged increment. The counter is -1 and 0 for the
      // start passes and 1 for the first increment, so it reaches 2 at the earliest when this test
      // follows that increment.
      if (f1 != 0 && !non_convergence && compteur_demarrage > 1 && !reanalyse)
      {
        fin_chargement = f1;
        break;
      }
      if (!reanalyse && charge->Fin(icharge, true) == 1)
      {
        fin_chargement = 1;
        break;
      }
      if (charge->Fin(icharge, compteur_demarrage > 0) == 2)
      {
        fin_chargement = 2;
        break;
      }
      // the passes of a contact re-analysis are tries too, at the final time as before it
      if (charge->Fin(icharge, true) == 3 || (passe_comptee && charge->Essais_epuises()))
      {
        fin_chargement = 3;
        break;
      }
      // The try is counted after the tests above, so a pass that is refused because the tries are
      // used up is not counted. The flag is then lowered, and it is the end of the coming pass
      // that may raise it again.
      if (passe_comptee)
        charge->Compte_essai();
      passe_comptee = false;
      if (pa.EtatSortieEquilibreGlobal())
        break;
    }

    if (compteur_demarrage == 1 && X_tdt_de_l_enregistrement.Taille() != 0)
    {
      // Done ahead of the update of the normals and of the reading of X_tdt further down, as both
      // use what is stored at the nodes. Emptying the vector afterwards makes this a single event.
      lesMail->Vect_glob_vers_local(TEMPS_tdt, X1, X_tdt_de_l_enregistrement, X1, casX);
      X_tdt_de_l_enregistrement.Change_taille(0);
    }

    // preparation of the increment
    Transfert_ParaGlob_NORME_CONVERGENCE(ConstMath::grand);
    if (lesLoisDeComp != nullptr)
      lesLoisDeComp->MiseAJour_umat_nbincr(icharge);
    lesMail->MiseAjourNormaleAuxNoeuds_de_tdt_vers_T();
    Passage_aux_noeuds_F_int_t_et_F_ext_t(lesMail);
    bool aff_incr = false;
    if (compteur_demarrage == -1)
      Gestion_pas_de_temps(false, lesMail, 0);
    else if (compteur_demarrage == 0)
      Gestion_pas_de_temps(false, lesMail, 1);
    else
    {
      Gestion_pas_de_temps(false, lesMail, 2);
      // With etat_contact at 0 this is a new increment or a new try: the time moves, and the
      // boundary conditions and contacts are set for it. Otherwise the increment is redone at the
      // same load time with the contacts just found, so neither the time control nor the
      // conditions are called again here.
      if (etat_contact == 0)
      {
        const bool modif = Pilotage_du_temps(charge, arret_pilotage);
        // Raised before arret_pilotage is tested, so that leaving the loop on the next lines still
        // takes the load time back at the end of the method.
        essai_en_cours = true;
        if (arret_pilotage)
          break;
        if (modif)
          Gestion_pas_de_temps(true, lesMail, 2);
        aff_incr = pa.Vrai_commande_sortie(icharge, tempsDerniereSauvegarde);
        if (aff_incr)
          Banniere_increment_de_charge(*charge, ParaGlob::Variables_de_temps()->IncreTempsCourant(), false);
        Conditions_limites_a_tdt(lesMail, lesRef, lesCourbes1D, lesFonctionsnD, charge, lesCondLim, casG);
        // type_activation_contact decides where contacts are searched for: 0 at the start of the
        // increments only, 1 during the iterations only, and other values in both places.
        if (avec_contact && type_activation_contact != 1)
        {
          const double delta = delta_X.Max_val_abs();
          if (premier_passage)
            lesContacts->DefElemCont(delta);
          else if (!lesContacts->SuppressionDefinitiveElemInactif())
            lesContacts->Nouveau(delta);
        }
      }
      else
      {
        aff_incr = true;
        Banniere_increment_de_charge(*charge, ParaGlob::Variables_de_temps()->IncreTempsCourant(), true);
      }
    }

    // start values: X_sauve is taken here once, never from an iterate
    if (lesLoisDeComp != nullptr)
      lesLoisDeComp->MiseAJour_umat_nbincr(icharge);
    lesMail->Vect_loc_vers_glob(TEMPS_t, X1, X_t, X1, casX);
    // X_t moves on with every iteration, whereas X_sauve keeps the positions at the start of the
    // increment. It is used to put the positions at t back at the nodes after an output made
    // during the iterations.
    X_sauve = X_t;
    // A third entry in the combination table makes the increment start from the positions at t+dt
    // held by the nodes rather than from those at t. The end of this method sets or clears that
    // entry for the next call. X_sauve has already been taken and still holds the positions at t.
    if (tb_combiner != nullptr && tb_combiner->Taille() >= 3 && (*tb_combiner)(3) != nullptr)
    {
      lesMail->Vect_loc_vers_glob(TEMPS_tdt, X1, X_tdt, X1, casX);
      lesMail->Vect_loc_vers_glob(TEMPS_tdt, X1, vitesse_tdt, V1, casX);
      lesMail->Vect_loc_vers_glob(TEMPS_tdt, X1, acceleration_tdt, GAMMA1, casX);
      X_t = X_tdt;
      vitesse_t = vitesse_tdt;
      acceleration_t = acceleration_tdt;
    }
    lesMail->Vect_loc_vers_glob(TEMPS_t, X1, vitesse_t, V1, casX);
    lesMail->Vect_loc_vers_glob(TEMPS_t, X1, acceleration_t, GAMMA1, casX);
    // the increment starts at rest also after the increments of another calculation (of the
    // combination, or that of the record restarted from), which leaves its velocities at the nodes
    if (ptalgocombi != nullptr || !record_de_ce_type)
    {
      vitesse_t.Zero();
      acceleration_t.Zero();
    }
    int relax_vit = 0;
    if (amortissement_cinetique)
    {
      // The history of kinetic peaks belongs to one pass. Kept from the previous one, it could
      // trigger a reset or an end of relaxation on energies of another loading.
      InitialiseAmortissementCinetique();
      liste_iter_relax.clear();
    }
    // Type 4 therefore begins each pass with kinetic damping and may change over during the
    // iterations.
    amortissement_visqueux_actif = (typeCalRelaxation == 2);
    Transfert_ParaGlob_AMOR_CINET_VISQUEUX();
    bool recalcul_transition = false;
    lesMail->Vect_loc_vers_glob(TEMPS_tdt, X1, X_tdt, X1, casX);
    {
      TypeQuelconque tq(Xi_iter_0_aux_noeuds());
      lesMail->Quelconque_glob_vers_local(X1, X_tdt, tq, casX);
    }

    // relaxation iterations
    bool critere_residu = false;
    bool verdict_convergence = false;
    a_converge = 0;
    // The bound is inclusive and the counter advances at the end of the body: with Iterations() at
    // 100, the body runs at most 101 times, for 0 to 100, and leaves with 101 if nothing stopped
    // it. The other exits are a break on convergence, on a failed step or after the one iteration
    // of a start pass.
    for (compteur_iteration = 0; compteur_iteration <= pa.Iterations() && !pa.EtatSortieEquilibreGlobal();)
    {
      Traite_signal_en_attente();  // polling point of each iteration
      vglob_int.Zero();
      vglob_ext.Zero();
      if (avec_contact)
        vglob_contact.Zero();
      vglob_total.Zero();
      Transfert_ParaGlob_COMPTEUR_ITERATION_ALGO_GLOBAL(compteur_iteration);
      if (cL_a_chaque_iteration == 1)
      {
        Conditions_limites_a_tdt(lesMail, lesRef, lesCourbes1D, lesFonctionsnD, charge, lesCondLim, casG);
        lesMail->Vect_loc_vers_glob(TEMPS_tdt, X1, X_tdt, X1, casX);
      }
      Passage_aux_noeuds_F_int_t_et_F_ext_t(lesMail);
      Variables_utilisateur_et_statistiques(lesMail, varExpor, casX, *lesRef);
      lambda = Calcul_Lambda();
      Reactions_a_zero(lesMail);
      const int f = pa.freq_affich_iter();
      // f > 0 is tested first, which also protects the modulo from a zero divisor. With f at 10,
      // iterations 10, 20, 30 are shown, and iteration 0 is not.
      const bool aff_iter = f > 0 && aff_incr && compteur_iteration != 0 && compteur_iteration % f == 0;

      // imposed values and explicit prediction of unit step
      lesMail->Vect_loc_vers_glob(TEMPS_tdt, X1, X_tdt, X1, casX);
      lesMail->Vect_loc_vers_glob(TEMPS_tdt, X1, vitesse_tdt, V1, casX);
      int k = 1;
      // Collects the three imposed values of each blocked dof before the prediction overwrites the
      // vectors. One of them is given by the data, the two others follow from the unit step
      // scheme. For a velocity imposed at 1.5, with 1 and an acceleration of 0.4 at t, the
      // acceleration is 2 * 0.5 - 0.4 = 0.6, and indeed 1 + 0.5 * (0.4 + 0.6) = 1.5. An imposed
      // position gives the velocity X_tdt - X_t and keeps the acceleration of t.
      for (const LesCondLim::Gene_asso& g : liste_ddl_bloques)
      {
        const int pX = g.pointe(1), pV = g.pointe(2), pG = g.pointe(3);
        const Enum_ddl famille = PremierDdlFamille(g.enu);
        if (famille == V1)
        {
          V_bloque(k) = vitesse_tdt(pV);
          G_bloque(k) = 2. * (vitesse_tdt(pV) - vitesse_t(pV)) - acceleration_t(pG);
          X_bloque(k) = X_t(pX) + vitesse_t(pV) + 0.5 * acceleration_t(pG);
        }
        else if (famille == GAMMA1)
        {
          G_bloque(k) = acceleration_tdt(pG);
          X_bloque(k) = X_t(pX) + vitesse_t(pV) + 0.5 * acceleration_t(pG);
          V_bloque(k) = vitesse_t(pV) + 0.5 * (acceleration_t(pG) + acceleration_tdt(pG));
        }
        else if (famille == X1)
        {
          X_bloque(k) = X_tdt(pX);
          V_bloque(k) = X_tdt(pX) - X_t(pX);
          G_bloque(k) = acceleration_t(pG);
        }
        else
          KV_ARRET("\n ERREUR bizarre de resolution :PremierDdlFamille(s.ty_prin)= "
                   << Nom_ddl(famille) << "\n AlgoriRelaxDyna::CalEquilibre(...) ");
        ++k;
      }
      const int n = X_t.Taille();
      // Explicit prediction with a time step of 1, which is why no dt appears. With X_t = 2, a
      // velocity of 0.3 and an acceleration of 0.2, the position becomes 2.4 and the velocity 0.5.
      // The position is kept as it is by the scheme, but the velocity is provisional and is
      // computed again once the new acceleration is known.
      for (int j = 1; j <= n; ++j)
      {
        X_tdt(j) = X_t(j) + vitesse_t(j) + 0.5 * acceleration_t(j);
        vitesse_tdt(j) = vitesse_t(j) + acceleration_t(j);
      }
      // Called before the imposed values are put back, so that whatever it changes in the two
      // vectors, the blocked dofs end up exactly on their imposed values.
      Pilotage_maxi_X_V(X_t, X_tdt, vitesse_t, vitesse_tdt);
      k = 1;
      for (const LesCondLim::Gene_asso& g : liste_ddl_bloques)
      {
        X_tdt(g.pointe(1)) = X_bloque(k);
        vitesse_tdt(g.pointe(2)) = V_bloque(k);
        acceleration_tdt(g.pointe(3)) = G_bloque(k);
        ++k;
      }
      // The forces of the elements and the contact search work from the nodes, so the prediction
      // must be written there before either is called.
      lesMail->Vect_glob_vers_local(TEMPS_tdt, X1, X_tdt, X1, casX);
      lesMail->Vect_glob_vers_local(TEMPS_tdt, X1, vitesse_tdt, V1, casX);
      if (lesLoisDeComp != nullptr)
        lesLoisDeComp->MiseAJour_umat_nbiter(compteur_iteration);
      {
        bool cll_change = false;
        lesCondLim->MiseAJour_condilineaire_tdt(pa.Multiplicateur(), lesMail, charge->Increment_de_Temps(), lesRef,
                                                charge->Temps_courant(), lesCourbes1D, lesFonctionsnD,
                                                charge->MultCharge(), cll_change, cas_combi_ddl, NU_DDL);
      }
      bool nouveaux_contacts = false;
      // the search and the following of the contacts read the master faces, which the pseudo
      // dynamics can crush flat: the iteration fails and the step is cut
      if (!Iteration_gardee([&] {
            if (avec_contact && type_activation_contact != 0 && compteur_demarrage > 0)
            {
              lesMail->Mise_a_jour_boite_encombrement_elem_front(TEMPS_tdt);
              const double delta = delta_X.Max_val_abs();
              if (premier_passage)
              {
                nouveaux_contacts = lesContacts->DefElemCont(delta);
                premier_passage = false;
              }
              else if (!lesContacts->SuppressionDefinitiveElemInactif())
                nouveaux_contacts = lesContacts->Nouveau(delta);
            }
            if (avec_contact && compteur_iteration != 0 && compteur_demarrage > 0)
            {
              // a slave node bouncing off during the pseudo dynamics keeps its element
              lesContacts->Actualisation(1);
              Repercussion_algo_sur_cinematique(lesContacts, X_tdt, vitesse_tdt);
            }
            return true;
          }))
        break;

      // forces
      if (!SecondMembreEnerg(lesMail, *Ass_X, vglob_int))
        break;
      // The forces of the previous iteration are saved before being overwritten, and the order of
      // these two assignments must stay. The same is done below for the external forces.
      F_int_tdt_prec = F_int_tdt;
      F_int_tdt = vglob_int;
      if (avec_contact && contact_type == 4)
        lesMail->Quelconque_glob_vers_local(X1, F_int_tdt, Force_gene_int_aux_noeuds(), casX);
      if (!charge->ChargeSecondMembre_Ex_mecaSolid(*Ass_X, lesMail, lesRef, vglob_ext, pa, lesCourbes1D,
                                                   lesFonctionsnD))
      {
        // Leaving with this phase lets the end of the iterations handle the impossible load as a
        // failed increment; no verdict of convergence has been given at this point.
        Change_PhaseDeConvergence(-10);
        break;
      }
      if (avec_contact && compteur_demarrage > 0 &&
          !SecondMembreEnergContact(lesContacts, *Ass_X, vglob_contact, aff_iter))
        break;
      F_ext_tdt_prec = F_ext_tdt;
      // Contact forces are counted as external ones from here on, so they also enter F_ext_tdt and
      // the maximum max_ext used by the convergence test.
      if (avec_contact)
        vglob_ext += vglob_contact;
      F_ext_tdt = vglob_ext;
      // Internal forces carry their own sign, so the residual is a plain sum: with 100 outside and
      // -98 inside, 2 is left to accelerate the dof, and 0 means equilibrium. The two maxima below
      // are taken before viscous forces and conditions alter the sum.
      vglob_total += vglob_ext;
      vglob_total += vglob_int;
      const double max_ext = vglob_ext.Max_val_abs();
      const double max_int = vglob_int.Max_val_abs();

      // the stiffness of the penalty contacts found, or pressing again after a mass computed
      // with their node off the face (released, then pressed again), enters the mass at once:
      // a spring far stiffer than the elements under their mass crushes them
      if (avec_contact && compteur_demarrage > 0 && contact_type != 1 && contact_type != 3 &&
          (nouveaux_contacts || Contact_en_force_hors_masse(lesContacts)))
        recalcul_transition = true;
      // fictitious mass
      CalculEnContinuMatriceMasse(relax_vit, lesMail, *Ass_X, compteur_iteration, divStock, lesRef, X1,
                                  premier_passage, lesContacts, recalcul_transition, lesFonctionsnD);
      std::list<Condilineaire>* conditions_contact = nullptr;
      // the reactions and the conditions read the master faces, a face crushed flat too
      if (avec_contact && compteur_demarrage > 0 && !Iteration_gardee([&] {
            bool decolle = false;
            lesContacts->CalculReaction(vglob_int, decolle, casX, aff_iter);
            // The pointer refers to a list held by lesContacts. It stays null for the other
            // contact types and in the start passes, and the code that applies these conditions
            // tests for that.
            if (contact_type == 1 || contact_type == 3)
              conditions_contact = &lesContacts->ConditionLin(casX);
            return true;
          }))
        break;
      const bool visco_possible =
          typeCalRelaxation == 2 || typeCalRelaxation == 3 || typeCalRelaxation == 4 || pa.Amort_visco_artificielle() != 0;
      // Copied before the viscous forces are removed, so that this vector keeps the static
      // residual. The condition methods below receive it next to vglob_total, so the two undergo
      // the same changes.
      if (visco_possible && Arret_A_Equilibre_Statique() != 0 && vglob_stat != nullptr)
        *vglob_stat = vglob_total;
      bool visqueux = typeCalRelaxation == 2 || typeCalRelaxation == 3;
      // Types 2 and 3 are viscous without question. For type 4, or when artificial viscosity is
      // asked for, the choice is made anew in each iteration, and the viscous forces are left out
      // while the kinetic damping is at work.
      if (!visqueux && (pa.Amort_visco_artificielle() != 0 || typeCalRelaxation == 4))
        visqueux = !Cinetique_ou_visqueux(recalcul_transition);
      if (visqueux)
      {
        mat_visqueuse = Cal_mat_visqueux_num_expli(*mat_masse_sauve, mat_visqueuse, delta_X, false, vitesse_tdt);
        if (forces_visqueuses.Taille() != n)
          forces_visqueuses.Change_taille(n);
        // The viscous forces use the velocity at t, known at this stage, which keeps the scheme
        // explicit: the matrix of the system remains the mass alone. For one dof with a viscosity
        // of 0.5 and a velocity of 2, a force of 1 is taken off the residual.
        mat_visqueuse->Prod_mat_vec(vitesse_t, forces_visqueuses);
        vglob_total -= forces_visqueuses;
      }

      // boundary and linear conditions
      lesCondLim->InitSauve(casG);
      // The reactions are taken before the frames change, as the linear conditions rotate both the
      // matrix and the second member. The order that follows is also required: change of frames,
      // imposed values, then blocking of the dofs tied by linear conditions.
      Reactions_avant_changement_repere(vglob_total, lesMail, lesRef, lesCondLim, lesContacts, casG, cas_combi_ddl);
      bool change_repere = lesCondLim->CoLinCHrepere_int(*mat_masse, vglob_total, casG, vglob_stat);
      // the kinematic contacts 1 and 3 differ by their tangent only, which the relaxation
      // does not use: both tie the slave nodes by their linear conditions, whether the
      // relations of the data changed the frames already or not
      if (avec_contact && (contact_type == 1 || contact_type == 3) && compteur_demarrage > 0 &&
          conditions_contact != nullptr &&
          lesCondLim->CoLinCHrepere_ext(*mat_masse, vglob_total, *conditions_contact, casG, vglob_stat))
        change_repere = true;
      lesCondLim->ImposeConLimtdt(lesMail, lesRef, *mat_masse, vglob_total, casG, cas_combi_ddl, vglob_stat);
      // Without a change of frame or an imposed condition, the matrix is prepared here and solved
      // below by Simple_Resol_systID_2, which relies on that preparation. In the other cases
      // Resol_systID does the complete solve. The two tests on solve_simple go together.
      const bool solve_simple = !change_repere && !lesCondLim->ExisteCondiLimite();
      if (solve_simple)
        mat_masse->Preparation_resol();
      lesCondLim->CoLinBlocage(*mat_masse, vglob_total, casG, vglob_stat);
      int inReaction = 0;
      const double maxReaction = lesCondLim->MaxEffort(inReaction, casG);
      if (aff_iter)
      {
        if (ParaGlob::NiveauImpression() > 2)
          std::cout << "\n IT:" << compteur_iteration;
        InfoIncrementReac(lesMail, inReaction, maxReaction, casG);
      }
      const bool kinetique = typeCalRelaxation == 1 || typeCalRelaxation == 3 ||
                             (typeCalRelaxation == 4 && !amortissement_visqueux_actif);
      // The start passes make iteration 0 only, so this test concerns the increments, from
      // iteration 2 onwards, once some motion has taken place.
      if (ArretEquilibreStatique() != 0 && compteur_iteration > 1 && compteur_demarrage != 0)
      {
        bool arret = false;
        if (Convergence(aff_iter, 0., vglob_total, max_ext, max_int, maxReaction, 0, arret))
        {
          // A residual that meets the criterion is not always the end. If simplified laws are in
          // force, the full ones are switched on and the iterations continue. With option 2 under
          // kinetic damping, the result is just noted, and Pilotage_fin_relaxation_et_ou_residu
          // decides later. Otherwise the loop stops before the solve, with positions and forces
          // that correspond to each other.
          if (lesLoisDeComp != nullptr && lesLoisDeComp->TabLoi().Taille() > 0 && lesLoisDeComp->Test_loi_simplife())
            lesLoisDeComp->Loi_simplifie(false);
          else if (ArretEquilibreStatique() == 2 && kinetique)
            critere_residu = true;
          else
          {
            verdict_convergence = true;
            a_converge = 1;
            break;
          }
        }
        a_converge = 0;
      }

      // solve of the mass
      tempsResolSystemLineaire.Mise_en_route_du_comptage();
      residu_global = vglob_total;
      if (solve_simple)
        mat_masse->Simple_Resol_systID_2(vglob_total, acceleration_tdt, pa.Tolerance(), pa.Nb_iter_nondirecte(),
                                         pa.Nb_vect_restart());
      else
        acceleration_tdt = mat_masse->Resol_systID(vglob_total, pa.Tolerance(), pa.Nb_iter_nondirecte(),
                                                   pa.Nb_vect_restart());
      tempsResolSystemLineaire.Arret_du_comptage();
      if (ParaGlob::NiveauImpression() >= 10)
        acceleration_tdt.Affichage_ecran(" affichage du vecteur solution acceleration ");
      // The solution comes out in the frames of the linear conditions and has to be brought back
      // to the initial ones before it is combined with acceleration_t, which is expressed in them.
      lesCondLim->RepInitiaux(acceleration_tdt, casG);
      lesCondLim->EffMarque();
      if (avec_contact)
        lesContacts->EffMarque();

      // velocities, energies, kinetic damping
      for (int j = 1; j <= n; ++j)
        vitesse_tdt(j) = vitesse_t(j) + 0.5 * (acceleration_t(j) + acceleration_tdt(j));
      k = 1;
      for (const LesCondLim::Gene_asso& g : liste_ddl_bloques)
      {
        vitesse_tdt(g.pointe(2)) = V_bloque(k);
        ++k;
      }
      lesMail->Vect_glob_vers_local(TEMPS_tdt, X1, acceleration_tdt, GAMMA1, casX);
      lesMail->Vect_glob_vers_local(TEMPS_tdt, X1, vitesse_tdt, V1, casX);
      if (avec_contact && type_activation_contact != 0 && compteur_demarrage > 0)
      {
        if (!Iteration_gardee([&] {
              lesContacts->Actualisation(0);
              return true;
            }))
          break;
        // a penalty element whose node has come off exerts nothing, and a node tied by a linear
        // condition is held on its face: both are kept, so that a node bouncing off during the
        // pseudo dynamics is still held when it comes back
        if (contact_type != 1 && contact_type != 2)
          lesContacts->RelachementNoeudcolle();
      }
      if (compteur_demarrage != -1)
      {
        double max_dx = 0., max_vdx = 0.;
        Cal_Transfert_delta_et_var_X(max_dx, max_vdx);
        // The energies use the mass put aside, since mat_masse has been altered by the conditions
        // of this iteration.
        CalEnergieAffichage(1.0, vitesse_tdt, *mat_masse_sauve, delta_X, icharge, restart_recent, acceleration_tdt,
                            forces_visqueuses);
        // the reference of the balance is the kinetic energy at the start of the calculation
        if (compteur_demarrage == 0 && Num_restart() == 0)
          E_cin_0 = E_cin_t;
      }
      const bool cinetique_ici =
          typeCalRelaxation == 1 || typeCalRelaxation == 3 ||
          (typeCalRelaxation == 4 && Cinetique_ou_visqueux(recalcul_transition));
      if (cinetique_ici)
      {
        // These copies are how the events inside AmortissementCinetique are noticed: a changed
        // number of relaxations means that a reset took place, and a changed peak energy means
        // that a new maximum was recorded.
        const int nb_relaxations_avant = nb_relaxations;
        const double pic_avant = pic_E_cint_t;
        const double E_cin_avant = E_cin_tdt;
        relax_vit = AmortissementCinetique(delta_X, 1.0, X_tdt, *mat_masse_sauve, compteur_iteration, vitesse_tdt);
        // the velocities reset take their kinetic energy out of the balance too: the record
        // pairs the balance with the kinetic energy left, from which a restart finds the
        // reference of the balance again
        if (compteur_demarrage != -1 && E_cin_tdt != E_cin_avant && icharge >= pa.NbIncrCalEnergie())
        {
          // With energies of 2 kinetic, 10 internal and 12 external and a zero reference, the
          // balance is 0. When the reset takes the kinetic part to 0, it becomes -2, and the
          // record must show that value. Nothing is recomputed before increment
          // NbIncrCalEnergie().
          E_bilan = E_cin_tdt - E_cin_0 + E_int_tdt - E_ext_tdt;
          if (pa.Amort_visco_artificielle() != 0)
            E_bilan += E_visco_numerique_tdt;
        }
        // restarting from the peak rather than from here takes out the modes whose period is
        // a few iterations, which a reset at their own peak would miss and which would set
        // the pace of the resets; without damping the potential energy is least at the peak
        if (nb_relaxations != nb_relaxations_avant)
        {
          Retour_au_pic_energie_cinetique(lesMail, casX);
          if (compteur_demarrage != -1 && icharge >= pa.NbIncrCalEnergie())
          {
            // Worked out again because the return to the peak has replaced the internal and
            // external energies, while the kinetic energy remains that left by the reset.
            E_bilan = E_cin_tdt - E_cin_0 + E_int_tdt - E_ext_tdt;
            if (pa.Amort_visco_artificielle() != 0)
              E_bilan += E_visco_numerique_tdt;
          }
        }
        else if (pic_E_cint_t != pic_avant)
        {
          // A new peak without a reset: the complete state is saved, as a later reset will come
          // back to it. If the recorded peak rises from 5 to 8, the state belonging to 8 replaces
          // the one belonging to 5. The fields saved here must match those restored by
          // Retour_au_pic_energie_cinetique.
          X_pic = X_tdt;
          G_pic = acceleration_tdt;
          F_int_pic = F_int_tdt;
          F_ext_pic = F_ext_tdt;
          E_int_pic = E_int_tdt;
          E_ext_pic = E_ext_tdt;
        }
        if (relax_vit == 1)
        {
          // The nodes receive the velocities after the reset, because the next iteration reads
          // them from there. The iteration number goes to the front of the list, so front() is the
          // latest reset, the one quoted in the message about a frozen damping.
          lesMail->Vect_glob_vers_local(TEMPS_tdt, X1, vitesse_tdt, V1, casX);
          liste_iter_relax.push_front(compteur_iteration);
        }
        bool arret = false;
        if (Pilotage_fin_relaxation_et_ou_residu(relax_vit, 1, compteur_iteration, critere_residu, arret))
        {
          verdict_convergence = true;
          break;
        }
      }
      // One step of the fictitious time is over. Only the vectors move on: the nodes keep the
      // positions at t of the increment until lesMail->TdtversT() is called on acceptance, so a
      // failed or repeated pass can start again from them.
      X_t = X_tdt;
      vitesse_t = vitesse_tdt;
      acceleration_t = acceleration_tdt;

      // output during the iterations
      if (mode_debug > 0 || pa.EtatSortieEtatActuelDansCVisu())
        if (pa.EtatSortieEtatActuelDansCVisu() || (mode_debug > 0 && compteur_iteration % mode_debug == 0))
        {
          // The number combines increment and iteration and is computed in a wider type, because
          // the output method takes an int. Above INT_MAX the output is skipped with a message and
          // the calculation goes on.
          const long long num = Numero_sortie_iteration(icharge, compteur_iteration);
          if (num > INT_MAX)
            std::cout << "\n *** attention: le numero de sortie de l'iteration " << compteur_iteration
                      << " de l'increment " << icharge << " depasse la capacite d'un entier, pas de sortie ";
          else
          {
            // The current positions are lent to the nodes as positions at t for the time of the
            // output, then those of the start of the increment are put back from X_sauve. Without
            // that, a pass made again would start from an iterate. The timer is stopped meanwhile,
            // so the output is not counted as solving time.
            lesMail->Vect_glob_vers_local(TEMPS_t, X1, X_tdt, X1, casX);
            tempsCalEquilibre.Arret_du_comptage();
            VisuAuFilDuCalcul(paraGlob, lesMail, lesRef, lesCourbes1D, lesFonctionsnD, lesLoisDeComp, divStock,
                              charge, lesCondLim, lesContacts, resultats, type_incre, static_cast<int>(num));
            tempsCalEquilibre.Mise_en_route_du_comptage();
            lesMail->Vect_glob_vers_local(TEMPS_t, X1, X_sauve, X1, casX);
          }
        }
      if (compteur_demarrage != -1)
        TdtversT();
      if (compteur_demarrage > 0)
        ++compteur_iteration;
      else
        break;  // the start passes make one iteration
    }
    lesCondLim->EffMarque();
    if (avec_contact)
      lesContacts->EffMarque();
    Lecture_drapeaux_combiner(tb_combiner, validation, sortie);
    if (verdict_convergence)
      a_converge = 1;

    // The start passes have no convergence to reach and go on directly to the acceptance part. For
    // a real increment, the verdict depends on the number of iterations and on the state left by
    // the exits from the loop.
    if (compteur_demarrage >= 1 && !Pilotage_fin_iteration_implicite(compteur_iteration))
    {
      // a frozen damping resets no velocity: the motion is no longer brought to rest
      if (amortissement_cinetique && compteur_decroit_pourRelaxDyn == -2)
      {
        std::cout << "\n *** l'amortissement cinetique est gele";
        if (!liste_iter_relax.empty())
          std::cout << " depuis l'iteration " << liste_iter_relax.front();
        std::cout << " (coef_arret_pourRelaxDyn_ " << coef_arret_pourRelaxDyn
                  << ") : les vitesses ne sont plus remises a zero, l'equilibre statique n'est pas atteint ;"
                  << " coef_arret_pourRelaxDyn_ 0. (la valeur par defaut) ne gele jamais l'amortissement "
                  << std::endl;
      }
      non_convergence = true;
      increment_en_echec = true;
      // Back to 0 so that the next turn is treated as a new try, with control of the time, and not
      // as a contact re-analysis at the same load time.
      etat_contact = 0;
      if (Retour_apres_echec_increment(lesMail, lesRef, lesCourbes1D, lesFonctionsnD, lesLoisDeComp, divStock, charge,
                                       lesCondLim, lesContacts, resultats, -1, avec_contact))
      {
        essai_en_cours = false;
        // When the return after a failure reports true, the list of blocked dofs may no longer
        // match the state put back, so it is made again for the load time now current.
        // essai_en_cours is lowered to keep the end of the method from taking the time back once
        // more.
        Indices_bloques(lesMail, lesRef, lesCondLim, charge->Temps_courant());
        restart_recent = true;
      }
      if (pa.EtatSortieEquilibreGlobal() || suivi_echecs.Dernier_echec_sans_remede() || suivi_echecs.Blocage_etabli())
        break;
      ++compteur_demarrage;
      continue;
    }

    // converged (or a start pass)
    non_convergence = false;
    increment_en_echec = false;
    if (ParaGlob::NiveauImpression() > 0 && compteur_demarrage >= 1)
      std::cout << " \n ... convergence en " << compteur_iteration << " iterations " << std::endl;
    const bool contacts_tels_quels = contacts_de_l_enregistrement && compteur_demarrage <= 0;
    if (avec_contact && type_activation_contact != 1 && !contacts_tels_quels)
    {
      lesContacts->Actualisation(0);
      // A value other than 0 at the end of this block makes the same increment run again. New
      // elements give 1, and so a second pass. After it the state becomes 2, which is settled at
      // once: 3 if nodes are released, hence one more pass, or 0 if none is. After a pass caused
      // by 3, the state returns to 0 and the increment can be accepted, unless nodes found inside
      // a master set it to 1 again.
      if (etat_contact == 0)
        etat_contact = lesContacts->Nouveau(lesMail->Max_var_dep_t_a_tdt()) ? 1 : 2;
      else if (etat_contact == 1)
        etat_contact = 2;
      else
        etat_contact = 0;
      // a penalty element whose gap opened exerts nothing and is kept, as in the iterations:
      // released, a pass from t would start with its node pressed in and no element, and a
      // body that the contact alone holds would fall through at the next press
      if (etat_contact == 2)
        etat_contact = contact_type != 2 && lesContacts->RelachementNoeudcolle() ? 3 : 0;
      // no increment is kept with a slave node inside a master and no element
      if (etat_contact == 0 && lesContacts->Reprise_noeuds_dedans() > 0)
        etat_contact = 1;
      // a pass caused by such nodes, or by nodes released and taken back within the
      // increment, is one more try: a cycle of them ends on MAX_ESSAI_INCRE
      passe_comptee = lesContacts->Prend_nb_reprises() > 0 && etat_contact == 1;
    }
    else
      etat_contact = 0;

    if (etat_contact == 0)
    {
      // every increment of the relaxation starts at rest
      acceleration_tdt.Zero();
      vitesse_tdt.Zero();
      lesMail->Vect_glob_vers_local(TEMPS_tdt, X1, acceleration_tdt, GAMMA1, casX);
      lesMail->Vect_glob_vers_local(TEMPS_tdt, X1, vitesse_tdt, V1, casX);
      // With validation at 0, as a combination can ask, the state found stays at t+dt and nothing
      // is moved to t; the time is taken back at the end.
      if (validation != 0)
      {
        lesMail->TdtversT();
        if (lesContacts != nullptr && !contacts_tels_quels)
          lesContacts->TdtversT();
        if (compteur_demarrage != -1)
          TdtversT();
        if (avec_contact && !contacts_tels_quels)
          lesContacts->Actualisation(0);
        if (compteur_demarrage != -1)
        {
          lesCondLim->Validation_blocage(lesRef, charge->Temps_courant());
          // The calculation of the quantities at the nodes activates dofs of its own. Those of the
          // relaxation must be active again before the next assembly, which goes by the active
          // dofs.
          if (avec_remontee && CalculRemont(lesMail, type_incre, icharge))
          {
            lesMail->Inactive_ddl();
            lesMail->Active_un_type_ddl_particulier(tab_ddl_XVG);
          }
          TdtversT();
          // The start passes are validated like the others but are not increments: they give no
          // output and do not advance icharge.
          if (compteur_demarrage > 0)
          {
            essai_en_cours = false;
            Sortie_increment_converge(paraGlob, lesMail, lesRef, lesCourbes1D, lesFonctionsnD, lesLoisDeComp, divStock,
                                      charge, lesCondLim, lesContacts, resultats, type_incre);
          }
        }
      }
      if (compteur_demarrage != -1)
        premier_passage = false;
      restart_recent = false;
      if (validation != 0 && compteur_demarrage > 0)
      {
        // icharge is always that of the increment to come. If 5 was the last one done, it is 6 on
        // entry to the loop, and 8 after increments 6 and 7 are accepted; the end of the method
        // brings it back to 7.
        ++icharge;
        Transfert_ParaGlob_COMPTEUR_INCREMENT_CHARGE_ALGO_GLOBAL(icharge);
      }
    }
    // (a request to leave after the increment waits for its contact re-analysis)
    if (sortie != 0 && !non_convergence && compteur_demarrage > 0 && etat_contact == 0)
      break;
    ++compteur_demarrage;
  }
  // an increment tried and not accepted is not a state reached: the time goes back
  if (essai_en_cours && validation != 0)
    charge->Precedant(true);
  if (avec_contact && fin_chargement == 3 && etat_contact != 0)
    lesContacts->Signale_noeuds_repris();
  Bilan_fin_des_increments(*charge, fin_chargement, arret_pilotage, increment_en_echec);
  if (validation != 0)
  {
    if (compteur_demarrage > 0)
      --icharge;
    Transfert_ParaGlob_COMPTEUR_INCREMENT_CHARGE_ALGO_GLOBAL(icharge);
    if (tb_combiner != nullptr && tb_combiner->Taille() >= 3 && (*tb_combiner)(1) != nullptr)
      (*tb_combiner)(3) = nullptr;
  }
  else
  {
    charge->Precedant(true);
    // The combination table carries the outcome to the next call. Here the first entry is copied
    // to the third, which makes that call start from the positions at t+dt; after a validated
    // calculation the third entry is cleared instead, and the start is from those at t.
    if (tb_combiner != nullptr && tb_combiner->Taille() >= 3 && (*tb_combiner)(1) != nullptr)
      (*tb_combiner)(3) = (*tb_combiner)(1);
  }
  tempsCalEquilibre.Arret_du_comptage();
}
