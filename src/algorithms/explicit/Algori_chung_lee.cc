// Chung-Lee calculation: construction, parameter of the command file and of the restart
// file, template, critical step, and the time loop.

#include "algorithms/explicit/Algori_chung_lee.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "Resolin/Mat_abstraite.h"
#include "algorithms/LectureParametres.h"
#include "conditions/Charge.h"
#include "conditions/LesCondLim.h"
#include "contact/LesContacts.h"
#include "frame/ParaGlob.h"
#include "frame/Sortie.h"
#include "frame/UtilLecture.h"
#include "functions/fonctions_nD/Fonction_nD.h"
#include "mesh/LesMaillages.h"
#include "nodes/Noeud.h"

namespace
{
constexpr double kChungLeeBetaDefaut = 1.037;

}  // namespace

Algori_chung_lee::Algori_chung_lee(const bool avec_typeDeCalcul, const std::list<EnumSousTypeCalcul>& soustype,
                                   const std::list<bool>& avec_soustypeDeCalcul, UtilLecture& entreePrinc)
    : AlgoriDynaExpli(dynamique_explicite_chung_lee, avec_typeDeCalcul, soustype, avec_soustypeDeCalcul,
                      entreePrinc)
{
  paraTypeCalcul.Change_taille(1);
  paraTypeCalcul(1) = kChungLeeBetaDefaut;
  Parametres_selon_mode(entreePrinc);
}

Algori_chung_lee::Algori_chung_lee(const Algori_chung_lee& algo) : AlgoriDynaExpli(algo) {}

Algori* Algori_chung_lee::New_idem(const Algori* algo) const
{
  if (algo->TypeDeCalcul() != dynamique_explicite_chung_lee)
  {
    std::cout << "\n *** erreur lors de la creation par copie d'un algo DYNA_EXP_CHUNG_LEE "
              << " l'algo passe en parametre est en fait : " << Nom_TypeCalcul(algo->TypeDeCalcul())
              << " arret !! " << std::flush;
    Sortie(1);
  }
  return new Algori_chung_lee(*static_cast<const Algori_chung_lee*>(algo));
}

void Algori_chung_lee::SchemaXML_Algori(std::ofstream&, const Enum_IO_XML) const {}

void Algori_chung_lee::Verifie_beta(double beta, const char* appel)
{
  if (!(beta > 0.75))
  {
    std::cout << "\n erreur en lecture du parametre de l'algorithme explicite "
              << "\n beta doit etre superieur a 3/4 pour que le pas critique existe, on a lu: " << beta << appel;
    Sortie(1);
  }
  if (beta < 1. || beta > 28. / 27.)
    std::cout << "\n *** attention le parametre beta de l'algorithme de Chung Lee est en dehors de l'intervalle "
              << "[1, 28/27] : " << beta;
}

void Algori_chung_lee::lecture_Parametres(UtilLecture& entreePrinc)
{
  const char* const appel = "\n Algori_chung_lee::lecture_Parametres( ... ";
  paraTypeCalcul.Change_taille(1);
  paraTypeCalcul(1) = kChungLeeBetaDefaut;
  Transfert_ParaGlob_ALGO_GLOBAL_ACTUEL(dynamique_explicite_chung_lee);
  if (Entete_parametres(entreePrinc))
  {
    if (Contient(entreePrinc, "beta="))
    {
      std::string mot;
      double beta = 0.;
      *entreePrinc.flot_donnee >> mot >> beta;
      if (mot != "beta=" || entreePrinc.flot_donnee->fail())
      {
        std::cout << "\n erreur en lecture du parametre de l'algorithme explicite "
                  << "\n on attendait le mot : beta= , au lieu de " << mot << appel;
        Sortie(1);
      }
      Verifie_beta(beta, appel);
      paraTypeCalcul(1) = beta;
      if (!lecture_parametres::ContientMotCleGlobal(entreePrinc))
      {
        entreePrinc.Fin_enregistrement("beta= et sa valeur");
        entreePrinc.NouvelleDonnee();
      }
    }
  }
  Algori::lecture_Parametres(entreePrinc);
}

void Algori_chung_lee::Info_commande_parametres(UtilLecture& entreePrinc)
{
  if (entreePrinc.Commande_pointInfo() == nullptr)
    return;
  std::ofstream& sort = *entreePrinc.Commande_pointInfo();
  sort << "\n#---------------------------------------------------------------------------"
       << "\n#|  parametres (falcultatifs) associes l'algorithme de dynamique explicite  |"
       << "\n#|  fonctionnant suivant le modele de Chung Lee                             |"
       << "\n#---------------------------------------------------------------------------"
       << "\n"
       << "\n    PARA_TYPE_DE_CALCUL"
       << "\n  #    ................."
       << "\n  #   / facteur beta  /"
       << "\n  #  ................."
       << "\n        beta= 1.037 "
       << "\n  #   "
       << "\n  #   on doit avoir: 1. <= beta <= 28./27."
       << "\n  #   beta = 28./27. pour obtenir un amortissement optimal, et une bonne stabilite : "
       << "\n  #   ainsi qu'une convergence du second ordre"
       << "\n  #   "
       << "\n  #  on peut egalement indiquer un arret correspondant a un equilibre statique. Dans ce cas "
       << "\n  #  le calcul s'arrete lorsque on considere que l'on a atteind un regime statique dont le critere est:"
       << "\n  #   - le residu statique est inferieur au maxi indique dans les parametres generaux de controle"
       << "\n  #   - si l'on utilise de la relaxation cinetique: le critere d'arret est celui de cet algo"
       << "\n  #   Pour activer cette possibilite d'arret il faut indiquer sur la ligne qui suit le mot cle"
       << "\n  #   ARRET_A_EQUILIBRE_STATIQUE_  suivant d'un nombre "
       << "\n  #    ARRET_A_EQUILIBRE_STATIQUE_ 1  signifie que le residu statique est utilise comme critere"
       << "\n  #    ARRET_A_EQUILIBRE_STATIQUE_ 2  signifie que l'on utilise le critere de la relaxation cinetique "
       << "\n  #   "
       << "\n  #    exemple d'utilisation "
       << "\n  #   "
       << "\n  #  PARA_TYPE_DE_CALCUL"
       << "\n  #  ........................................................."
       << "\n  #   / facteur beta  /"
       << "\n  #  ................."
       << "\n  #      beta= 1.037 "
       << "\n  #   ARRET_A_EQUILIBRE_STATIQUE_ 1 "
       << "\n  #   "
       << "\n  #   ";
  Info_com_parametres(entreePrinc);
  sort << "\n" << std::endl;
}

void Algori_chung_lee::Ecrit_Base_info_Parametre(std::ostream& sort, const int& cas)
{
  if (cas == 1)
    sort << "beta= " << Beta() << " ";
}

void Algori_chung_lee::Lecture_Base_info_Parametre(std::istream& ent, const int& cas, bool lire)
{
  if (cas != 1)
    return;
  paraTypeCalcul.Change_taille(1);
  if (!lire)
  {
    paraTypeCalcul(1) = kChungLeeBetaDefaut;
    return;
  }
  const char* const appel = "\n Algori_chung_lee::Lecture_Base_info_Parametre( ... ";
  std::string mot;
  double beta = 0.;
  ent >> mot >> beta;
  if (mot != "beta=" || ent.fail())
  {
    std::cout << "\n erreur en lecture du parametre de l'algorithme explicite "
              << "\n on attendait le mot : beta= , au lieu de " << mot << appel;
    Sortie(1);
  }
  Verifie_beta(beta, appel);
  paraTypeCalcul(1) = beta;
}

// ------------------------------------------------------------------ time step

void Algori_chung_lee::Coefficients_du_pas()
{
  AlgoriDynaExpli::Coefficients_du_pas();
  pas_de_temps_carre = pas_de_temps * pas_de_temps;
}

bool Algori_chung_lee::Gestion_pas_de_temps(bool relire_pas, LesMaillages* lesMail, int cas)
{
  if (relire_pas)
    pas_de_temps = pa.Deltat();
  if (cas != 1 && cas != 2)
  {
    std::cout << "\nErreur : valeur incorrecte du cas = " << cas << "\n"
              << "Algori_chung_lee::Gestion_pas_de_temps(... \n";
    Sortie(1);
  }
  const double l = lesMail->Longueur_arrete_mini_sur_c(cas == 1 ? TEMPS_0 : TEMPS_t);
  return Regle_pas_critique(l / std::sqrt(4. * Beta() - 3.), cas, l) || relire_pas;
}

// ------------------------------------------------------------------ state written

void Algori_chung_lee::Etat_ecrit_du_pas(LesMaillages* lesMail, LesReferences* lesRef, LesCourbes1D* lesCourbes1D,
                                         LesFonctions_nD* lesFonctionsnD, LesLoisDeComp* lesLoisDeComp,
                                         DiversStockage* divStock, Charge* charge, LesCondLim* lesCondLim,
                                         LesContacts* lesContacts, Resultats* resultats, bool dernier)
{
  if (increment_evalue == icharge || X_t.Taille() == 0 || Ass_X == nullptr)
    return;
  const bool ecrit = dernier || SortieFilCalculDue(icharge, false) ||
                     pa.SauvegardeAutorisee(icharge, tempsDerniereSauvegarde, false) ||
                     pa.EtatSortieEtatActuelDansBI() ||
                     (avec_remontee && pa.SauvegardeAutorisee(icharge, tempsDerniereSauvegarde, true));
  if (!ecrit)
    return;
  increment_evalue = icharge;
  evaluation_reussie = false;
  // the points' state in the record is the one the next step starts from; the call of the
  // output, at the same time, then writes nothing more (the last step of the loading writes
  // the last record)
  const bool fin = dernier || charge->Fin(icharge + 1, false) != 0;
  Ecriture_base_info(2, lesMail, lesRef, lesCourbes1D, lesFonctionsnD, lesLoisDeComp, divStock, charge, lesCondLim,
                     lesContacts, resultats, fin ? OrdreVisu::DERNIER_INCRE : type_incre, icharge);
  const Nb_assemb casG = cas_assemblage(3);
  const bool contact = lesContacts != nullptr && pa.ContactType() != 0;
  const bool contact_lineaire = contact && pa.ContactType() == 1;
  // the vectors of the pass are free until the next one, which recomputes them; the forces
  // of the balances (F_int_tdt, F_ext_tdt) are left as the pass made them
  // with linear conditions the mass starts from its reference, as at every pass (this
  // clears the residual)
  if (lesCondLim->ExisteCondiLimite() || contact_lineaire)
    Masse_conditionnee(lesMail, lesRef, lesCondLim, false);
  forces_internes.Zero();
  forces_externes.Zero();
  residu.Zero();
  lesMail->Force_Ddl_aux_noeuds_a_une_valeur(R_X1, 0., TEMPS_tdt, true);
  if (!Forces_internes_pas(lesMail, *Ass_X, forces_internes) ||
      !charge->ChargeSecondMembre_Ex_mecaSolid(*Ass_X, lesMail, lesRef, forces_externes, pa, lesCourbes1D,
                                                lesFonctionsnD))
  {
    std::cout << "\n *** attention : les efforts a t= " << charge->Temps_courant()
              << " n'ont pu etre evalues aux positions atteintes, les reactions ecrites sont nulles et les "
              << "accelerations celles du debut du pas" << std::endl;
    return;
  }
  // the contact forces are those of the step, its elements are not evaluated again
  if (contact)
    forces_externes += forces_contact;
  residu += forces_externes;
  residu += forces_internes;
  if (pa.Amort_visco_artificielle() != 0 && matrice_viscosite != nullptr)
  {
    forces_visqueuses_ecrites.Change_taille(residu.Taille());
    matrice_viscosite->Prod_mat_vec(vitesse_tdt, forces_visqueuses_ecrites);
    residu -= forces_visqueuses_ecrites;
  }
  // the reactions, then the accelerations that balance the state reached, under the
  // conditions of a pass; the scheme's own, of the step's start, are put back after the
  // output (the record already holds them)
  accelerations_du_schema.Change_taille(X_t.Taille());
  lesMail->Vect_loc_vers_glob(TEMPS_t, X1, accelerations_du_schema, GAMMA1, casG);
  accelerations_ecrites.Change_taille(X_t.Taille());
  // the held unknowns' accelerations go to the right-hand side of the free ones (a
  // consistent mass couples them), their reactions left as they are
  Inertie_imposee(*matrice_masse_reference, ddl_bloques, accelerations_du_schema, residu);
  std::list<Condilineaire>* conditions_contact =
      contact_lineaire ? &lesContacts->ConditionLin(cas_assemblage(1)) : nullptr;
  double max_reaction = 0.;
  const bool modif =
      Conditions_du_residu(lesMail, lesRef, lesCondLim, lesContacts, casG, conditions_contact, false, max_reaction);
  // the state written is that of t: its forces and reactions there too (the base's F_int_t
  // and F_ext_t, those of the step's start, stay for the balances)
  Forces_t_aux_noeuds(lesMail, forces_internes, forces_externes);
  for (int i = 1; i <= lesMail->NbMaillage(); ++i)
    for (int j = 1; j <= lesMail->Nombre_noeud(i); ++j)
    {
      Noeud& noe = lesMail->Noeud_LesMaille(i, j);
      for (int e = R_X1; e <= R_GAMMA3; ++e)
      {
        const Enum_ddl r = static_cast<Enum_ddl>(e);
        if (noe.Existe_ici(r))
          noe.Change_val_t(r, noe.Valeur_tdt(r));
      }
    }
  evaluation_reussie = true;
  if (modif)
    accelerations_ecrites =
        matrice_masse->Resol_systID(residu, pa.Tolerance(), pa.Nb_iter_nondirecte(), pa.Nb_vect_restart());
  else
  {
    if (lesCondLim->ExisteCondiLimite())
      matrice_masse->Preparation_resol();
    matrice_masse->Simple_Resol_systID_2(residu, accelerations_ecrites, pa.Tolerance(), pa.Nb_iter_nondirecte(),
                                         pa.Nb_vect_restart());
  }
  lesCondLim->RepInitiaux(accelerations_ecrites, casG);
  lesCondLim->EffMarque();
  if (conditions_contact != nullptr)
    lesContacts->EffMarque();
  // the imposed accelerations are those of the scheme
  for (const LesCondLim::Gene_asso& g : ddl_bloques)
    accelerations_ecrites(g.pointe(3)) = accelerations_du_schema(g.pointe(3));
  lesMail->Vect_glob_vers_local(TEMPS_t, X1, accelerations_ecrites, GAMMA1, casG);
  lesMail->Vect_glob_vers_local(TEMPS_tdt, X1, accelerations_ecrites, GAMMA1, casG);
  accelerations_a_rendre = true;
}

void Algori_chung_lee::Apres_sortie_du_pas(LesMaillages* lesMail)
{
  if (!accelerations_a_rendre)
    return;
  accelerations_a_rendre = false;
  lesMail->Vect_glob_vers_local(TEMPS_t, X1, accelerations_du_schema, GAMMA1, cas_assemblage(3));
  lesMail->Vect_glob_vers_local(TEMPS_tdt, X1, accelerations_du_schema, GAMMA1, cas_assemblage(3));
}

void Algori_chung_lee::FinCalcul(ParaGlob* paraGlob, LesMaillages* lesMail, LesReferences* lesRef,
                                 LesCourbes1D* lesCourbes1D, LesFonctions_nD* lesFonctionsnD,
                                 VariablesExporter* varExpor, LesLoisDeComp* lesLoisDeComp, DiversStockage* divStock,
                                 Charge* charge, LesCondLim* lesCondLim, LesContacts* lesContacts,
                                 Resultats* resultats)
{
  // a loop that failed leaves the state of its last step as it was
  fin_evaluee = false;
  if (!echec_assemblage && icharge > 0)
  {
    // a restart at the end of the loading computed no step: the held values and statuses of
    // the time reached are put back first, and the state is evaluated over the step that
    // increment took (the record holds the step control's, not a last step shortened to land)
    const bool fin_reprise = Num_restart() != 0 && icharge == Num_restart() && increment_evalue != icharge;
    const double pas_en_vigueur = pa.Deltat();
    if (fin_reprise)
    {
      if (pas_pris_de_reprise > 0. && pas_pris_de_reprise != pas_en_vigueur)
        pa.Modif_Deltat_interne(pas_pris_de_reprise);
      bool changement = false;
      lesCondLim->MiseAJour_tdt(pa.Multiplicateur(), lesMail, charge->Increment_de_Temps(), lesRef,
                                charge->Temps_courant(), lesCourbes1D, lesFonctionsnD, charge->MultCharge(),
                                changement, cas_combinaison_ddl, NU_DDL);
    }
    Etat_ecrit_du_pas(lesMail, lesRef, lesCourbes1D, lesFonctionsnD, lesLoisDeComp, divStock, charge, lesCondLim,
                      lesContacts, resultats, true);
    fin_evaluee = increment_evalue == icharge && evaluation_reussie;
    if (fin_reprise && pa.Deltat() != pas_en_vigueur)
      pa.Modif_Deltat_interne(pas_en_vigueur);
  }
  AlgoriDynaExpli::FinCalcul(paraGlob, lesMail, lesRef, lesCourbes1D, lesFonctionsnD, varExpor, lesLoisDeComp,
                             divStock, charge, lesCondLim, lesContacts, resultats);
  Apres_sortie_du_pas(lesMail);
}

void Algori_chung_lee::Avant_sorties_de_fin(LesMaillages* lesMail, LesReferences*, LesCondLim*, LesContacts*)
{
  // the state of the end was evaluated, by the loop or by the ending
  if (!fin_evaluee || accelerations_ecrites.Taille() != X_t.Taille())
    return;
  lesMail->Vect_glob_vers_local(TEMPS_t, X1, accelerations_ecrites, GAMMA1, cas_assemblage(3));
  lesMail->Vect_glob_vers_local(TEMPS_tdt, X1, accelerations_ecrites, GAMMA1, cas_assemblage(3));
  accelerations_a_rendre = true;
}

// ------------------------------------------------------------------ initialisation, loop

void Algori_chung_lee::InitAlgorithme(ParaGlob* paraGlob, LesMaillages* lesMail, LesReferences* lesRef,
                                      LesCourbes1D* lesCourbes1D, LesFonctions_nD* lesFonctionsnD,
                                      VariablesExporter* varExpor, LesLoisDeComp* lesLoisDeComp,
                                      DiversStockage* divStock, Charge* charge, LesCondLim* lesCondLim,
                                      LesContacts* lesContacts, Resultats* resultats)
{
  coef_X_gamma_t = 0.5 - Beta();
  coef_V_gamma_tdt = 1.5;
  coef_V_gamma_t = 1. - coef_V_gamma_tdt;
  AlgoriDynaExpli::InitAlgorithme(paraGlob, lesMail, lesRef, lesCourbes1D, lesFonctionsnD, varExpor, lesLoisDeComp,
                                  divStock, charge, lesCondLim, lesContacts, resultats);
  acceleration_calculee.Change_taille(X_t.Taille());
  acceleration_calculee.Zero();
  // the forces of a step are those of its start: the elements' state at t that the record
  // holds was evaluated at the positions of the step before
  auto repris = [this](const char* nom) {
    return std::find(etats_repris.begin(), etats_repris.end(), nom) != etats_repris.end();
  };
  if (repris("X_forces"))
    Metrique_t_aux_positions(lesMail, cas_assemblage(3), X_forces);
  if (repris("X_tdt"))
    lesMail->Vect_glob_vers_local(TEMPS_tdt, X1, X_tdt_noeuds, X1, cas_assemblage(3));
  gamma_pas_valide.Change_taille(0);
  gamma_t_repris = false;
  if (repris("gamma_tmoinsdt") && gamma_pas_precedent.Taille() == X_t.Taille())
  {
    gamma_t_repris = true;
    gamma_pas_valide = gamma_pas_precedent;
  }
  maillages = lesMail;
}

AlgoriDynaExpli::Etats_pas Algori_chung_lee::Etats_pas_precedent(bool a_ecrire)
{
  const int n = X_t.Taille();
  if (!a_ecrire)
  {
    X_forces.Change_taille(n);
    delta_X.Change_taille(n);
    X_tdt_noeuds.Change_taille(n);
    gamma_pas_precedent.Change_taille(n);
    return {{"X_forces", &X_forces}, {"delta_X", &delta_X}, {"X_tdt", &X_tdt_noeuds},
            {"gamma_tmoinsdt", &gamma_pas_precedent}};
  }
  // nothing before the first step
  if (n == 0 || X_forces.Taille() != n || delta_X.Taille() != n || maillages == nullptr)
    return {};
  Etats_pas etats{{"X_forces", &X_forces}, {"delta_X", &delta_X}};
  if (gamma_pas_valide.Taille() == n)
    etats.emplace_back("gamma_tmoinsdt", &gamma_pas_valide);
  // for a calculation of another kind restarting from the record
  if (Ecart_energies_etat_t(ecart_energies_ecrit))
    etats.emplace_back("ecart_energies", &ecart_energies_ecrit);
  // a contact that puts the slave nodes onto their faces does so at t+dt, after the step
  X_tdt_noeuds.Change_taille(n);
  X_t_noeuds.Change_taille(n);
  maillages->Vect_loc_vers_glob(TEMPS_tdt, X1, X_tdt_noeuds, X1, cas_assemblage(3));
  maillages->Vect_loc_vers_glob(TEMPS_t, X1, X_t_noeuds, X1, cas_assemblage(3));
  for (int i = 1; i <= n; ++i)
    if (X_tdt_noeuds(i) != X_t_noeuds(i))
    {
      etats.emplace_back("X_tdt", &X_tdt_noeuds);
      break;
    }
  return etats;
}

bool Algori_chung_lee::Ecart_energies_etat_t(Vecteur& ecart) const
{
  if (maillages == nullptr || X_forces.Taille() == 0 || X_forces.Taille() != X_t.Taille())
    return false;
  ecart.Change_taille(X_forces.Taille());
  maillages->Vect_loc_vers_glob(TEMPS_t, X1, ecart, X1, cas_assemblage(3));
  ecart -= X_forces;
  return true;
}

void Algori_chung_lee::Etats_communs_repris(const std::vector<std::string>& noms)
{
  gamma_t_repris = std::find(noms.begin(), noms.end(), "gamma_tmoinsdt") != noms.end() &&
                   gamma_pas_precedent.Taille() == X_t.Taille();
}

void Algori_chung_lee::Garde_accelerations_de_t(LesMaillages* lesMail)
{
  accelerations_gardees.Change_taille(X_t.Taille());
  lesMail->Vect_loc_vers_glob(TEMPS_t, X1, accelerations_gardees, GAMMA1, cas_assemblage(3));
}

void Algori_chung_lee::Rend_accelerations_de_t(LesMaillages* lesMail, bool remettre)
{
  if (remettre && accelerations_gardees.Taille() == X_t.Taille() && X_t.Taille() > 0)
  {
    lesMail->Vect_glob_vers_local(TEMPS_t, X1, accelerations_gardees, GAMMA1, cas_assemblage(3));
    lesMail->Vect_glob_vers_local(TEMPS_tdt, X1, accelerations_gardees, GAMMA1, cas_assemblage(3));
  }
  accelerations_gardees.Change_taille(0);
}

void Algori_chung_lee::CalEquilibre(ParaGlob* paraGlob, LesMaillages* lesMail, LesReferences* lesRef,
                                    LesCourbes1D* lesCourbes1D, LesFonctions_nD* lesFonctionsnD,
                                    VariablesExporter* varExpor, LesLoisDeComp* lesLoisDeComp,
                                    DiversStockage* divStock, Charge* charge, LesCondLim* lesCondLim,
                                    LesContacts* lesContacts, Resultats* resultats, Tableau<Fonction_nD*>* tb_combiner)
{
  tempsCalEquilibre.Mise_en_route_du_comptage();
  Transfert_ParaGlob_ALGO_GLOBAL_ACTUEL(dynamique_explicite_chung_lee);
  Transfert_ParaGlob_COMPTEUR_ITERATION_ALGO_GLOBAL(1);
  const Nb_assemb casG = cas_assemblage(3);
  const int contact_type = pa.ContactType();
  const int n = X_t.Taille();
  const double beta = Beta();
  icharge++;
  int validation = 1;
  int sortie = 0;
  // the contact elements read back are those of a step of the run it continues: they are
  // followed as from one step to the next, not searched again from nothing
  bool premier_calcul = !(apres_reprise && Reprise_dans_la_boucle()) && !Contacts_suivis_combiner(tb_combiner);
  bool arret = false;
  bool avance_non_validee = false;
  int fin_chargement = 0;
  echec_assemblage = false;
  etat_non_fini = false;

  while (true)
  {
    if (Fin_de_boucle(*charge, icharge == 1, arret, fin_chargement))
      break;
    Debut_passe(lesMail, lesRef, varExpor, lesLoisDeComp);
    Gestion_pas_de_temps(false, lesMail, 2);
    if (charge->Avance())
      Gestion_pas_de_temps(true, lesMail, 2);
    avance_non_validee = true;
    const bool affichage_increment = Banniere_increment(*charge);
    Zero_forces(lesMail);
    bool changement = false;
    lesCondLim->MiseAJour_tdt(pa.Multiplicateur(), lesMail, charge->Increment_de_Temps(), lesRef,
                              charge->Temps_courant(), lesCourbes1D, lesFonctionsnD, charge->MultCharge(), changement,
                              cas_combinaison_ddl, NU_DDL);
    const bool contact_actif = contact_type != 0;
    if (contact_actif)
    {
      lesMail->Mise_a_jour_boite_encombrement_elem_front(TEMPS_tdt);
      if (contact_type == 4)
        lesContacts->Actualisation(0);
    }
    if (Masse_apres_reprise())
      changement = true;
    if (changement)
      Indices_bloques(lesMail, lesRef, lesCondLim, charge->Temps_courant());
    if (changement || lesCondLim->ExisteCondiLimite() || contact_type == 1)
      Masse_conditionnee(lesMail, lesRef, lesCondLim, false);
    if (icharge == 1 && !apres_reprise)
    {
      // reference of the balances: the initial state
      lesMail->Vect_loc_vers_glob(TEMPS_t, X1, vitesse_t, V1, casG);
      E_cin_0 = Energie_cinetique(vitesse_t);
    }
    // the viscosity at the velocity of the state whose forces are taken: the vector V(t)
    // still holds that of the step before, which lags the stiffness by a step and shrinks
    // the stable step under damping (to 0.54 of the undamped one at nu dt = 0.3)
    const bool amorti = pa.Amort_visco_artificielle() != 0;
    if (amorti)
    {
      if (vitesse_viscosite.Taille() != n)
        vitesse_viscosite.Change_taille(n);
      lesMail->Vect_loc_vers_glob(TEMPS_t, X1, vitesse_viscosite, V1, casG);
    }
    // accelerations of the present state, the imposed unknowns' those of t; from the initial
    // state the free rows' of t - dt take the imposed ones' inertia
    if (icharge == 1 && !apres_reprise)
      Accelerations_imposees_premier_pas(*matrice_masse, *matrice_masse_reference, ddl_bloques, casG, lesMail, lesRef,
                                         lesCourbes1D, lesFonctionsnD, charge, lesCondLim);
    else
      Accelerations_imposees_debut_du_pas(ddl_bloques, lesMail, lesRef, lesCourbes1D, lesFonctionsnD, charge,
                                          lesCondLim);
    lesMail->Vect_loc_vers_glob(TEMPS_t, X1, acceleration_tdt, GAMMA1, casG);
    bool arret_residu = false;
    const Etat_passe etat =
        Resout_passe(lesMail, lesRef, lesCourbes1D, lesFonctionsnD, lesLoisDeComp, charge, lesCondLim, lesContacts,
                     contact_actif, affichage_increment, premier_calcul, icharge > 1, arret_residu,
                     delta_X.Max_val_abs(), false, amorti ? &vitesse_viscosite : nullptr);
    if (etat == PASSE_ECHEC)
      echec_assemblage = true;
    if (etat != PASSE_RESOLUE)
      break;
    // the accelerations of the step's start move this step's positions: a contact made in the
    // pass acts with its springs on a step set before them, which compressed the elements
    // (the mesh's step, and the factor of the contact's, then taken from that state). The
    // step is set again with them and the pass made again from its start
    if (contact_actif && Pas_a_refaire_pour_le_contact(lesMail, *charge))
    {
      charge->Precedant(true);
      avance_non_validee = false;
      continue;
    }
    acceleration_calculee = acceleration_tdt;
    lesMail->Vect_loc_vers_glob(TEMPS_t, X1, X_t, X1, casG);
    lesMail->Vect_loc_vers_glob(TEMPS_t, X1, vitesse_t, V1, casG);
    lesMail->Vect_loc_vers_glob(TEMPS_t, X1, acceleration_t, GAMMA1, casG);
    // going on from a state whose accelerations of t - dt are known (taken over, or read):
    // those, not the accelerations of t another scheme left, are the step before's
    const bool gamma_t_repris_du_pas = gamma_t_repris;
    if (gamma_t_repris)
    {
      gamma_t_repris = false;
      if (gamma_pas_precedent.Taille() == n)
        acceleration_t = gamma_pas_precedent;
    }
    lesMail->Vect_loc_vers_glob(TEMPS_tdt, X1, X_tdt, X1, casG);
    X_forces = X_tdt;
    lesMail->Vect_loc_vers_glob(TEMPS_tdt, X1, vitesse_tdt, V1, casG);
    lesMail->Vect_loc_vers_glob(TEMPS_tdt, X1, acceleration_tdt, GAMMA1, casG);
    // values of the imposed dofs
    int k = 1;
    for (const LesCondLim::Gene_asso& g : ddl_bloques)
    {
      const int pX = g.pointe(1), pV = g.pointe(2), pG = g.pointe(3);
      const Enum_ddl famille = PremierDdlFamille(g.enu);
      if (famille == X1)
      {
        X_bloques(k) = X_tdt(pX);
        V_bloques(k) = (X_tdt(pX) - X_t(pX)) * inverse_pas;
        gamma_bloques(k) = (V_bloques(k) - vitesse_t(pV)) * inverse_pas;
      }
      else if (famille == V1)
      {
        V_bloques(k) = vitesse_tdt(pV);
        gamma_bloques(k) = (vitesse_tdt(pV) - vitesse_t(pV)) * inverse_pas;
        X_bloques(k) = X_t(pX) + pas_de_temps * vitesse_tdt(pV);
      }
      else if (famille == GAMMA1)
      {
        gamma_bloques(k) = acceleration_tdt(pG);
        Mouvement_accelere(X_t(pX), vitesse_t(pV), acceleration_t(pG), gamma_bloques(k), pas_de_temps, X_bloques(k),
                           V_bloques(k));
      }
      ++k;
    }
    // the Chung-Lee update
    for (int i = 1; i <= n; ++i)
    {
      const double g_tdt = acceleration_calculee(i), g_t = acceleration_t(i);
      acceleration_tdt(i) = g_tdt;
      vitesse_tdt(i) = vitesse_t(i) + pas_de_temps * (coef_V_gamma_tdt * g_tdt + coef_V_gamma_t * g_t);
      X_tdt(i) = X_t(i) + pas_de_temps * vitesse_t(i) + pas_de_temps_carre * (coef_X_gamma_t * g_t + beta * g_tdt);
    }
    k = 1;
    for (const LesCondLim::Gene_asso& g : ddl_bloques)
    {
      X_tdt(g.pointe(1)) = X_bloques(k);
      vitesse_tdt(g.pointe(2)) = V_bloques(k);
      acceleration_tdt(g.pointe(3)) = gamma_bloques(k);
      ++k;
    }
    if (!Etat_fini(lesMail, casG, X_tdt, vitesse_tdt, acceleration_tdt, charge->Temps_courant()))
    {
      echec_assemblage = etat_non_fini = true;
      break;
    }
    // the pass searched the contacts at the step's start, where the nodes stand still: they
    // are searched along the step's motion, and a step that makes one is made again from its
    // start with it, its pass then setting the step with its spring. Once a spring sets the
    // step, the pass at the step's start finds the contacts a lowered step makes
    if (contact_actif && !(W2_contact() > 0.) &&
        Pas_a_refaire_pour_le_contact(lesMail, *charge, lesContacts, casG, X_t, X_tdt))
    {
      lesMail->Vect_glob_vers_local(TEMPS_tdt, X1, X_t, X1, casG);
      gamma_t_repris = gamma_t_repris_du_pas;
      charge->Precedant(true);
      avance_non_validee = false;
      continue;
    }
    // Energies of the state at t, the start of the step: the forces just assembled are those
    // of X_t and the forces at t those of the previous positions, so the work of the
    // internal and external forces is taken over the previous increment (still in delta_X,
    // zero at the first step, read back by a restart), between the two states where they were
    // computed. Over this step's increment the trapezoid would pair the forces of X_t with
    // those of the step before and the balance would drift without bound.
    CalEnergieAffichage(1., vitesse_t, *matrice_masse_reference, delta_X, icharge, apres_reprise,
                        acceleration_calculee, forces_viscosite_num);
    double max_delta_X = 0., max_var_delta_X = 0.;
    Cal_Transfert_delta_et_var_X(max_delta_X, max_var_delta_X);
    const int relax = AmortissementCinetique(delta_X, 1., X_tdt, *matrice_masse_reference, icharge, vitesse_tdt);
    if (std::abs(relax) == 1)
      lesMail->Vect_glob_vers_local(TEMPS_tdt, X1, vitesse_tdt, V1, casG);
    if (Pilotage_fin_relaxation_et_ou_residu(relax, 0, icharge, arret_residu, arret))
      break;
    lesMail->Vect_glob_vers_local(TEMPS_tdt, X1, X_tdt, X1, casG);
    lesMail->Vect_glob_vers_local(TEMPS_tdt, X1, vitesse_tdt, V1, casG);
    lesMail->Vect_glob_vers_local(TEMPS_tdt, X1, acceleration_tdt, GAMMA1, casG);
    // a position a linear condition eliminates holds the value of its relation: this step's
    // acceleration and velocity follow from it by the scheme. The acceleration moves by the
    // gap to the relation only: taken again from the whole of the position, it would carry
    // the position's rounding, far above a small motion's beta dt^2 g
    lesCondLim->Positions_eliminees(casG, positions_eliminees);
    if (!positions_eliminees.empty())
    {
      for (const std::pair<int, double>& p : positions_eliminees)
      {
        const int j = p.first;
        const double g_t = acceleration_t(j);
        const double g_tdt = acceleration_tdt(j) + (p.second - X_tdt(j)) / (pas_de_temps_carre * beta);
        X_tdt(j) = p.second;
        vitesse_tdt(j) = vitesse_t(j) + pas_de_temps * (coef_V_gamma_tdt * g_tdt + coef_V_gamma_t * g_t);
        acceleration_tdt(j) = g_tdt;
      }
      lesMail->Vect_glob_vers_local(TEMPS_tdt, X1, X_tdt, X1, casG);
      lesMail->Vect_glob_vers_local(TEMPS_tdt, X1, vitesse_tdt, V1, casG);
      lesMail->Vect_glob_vers_local(TEMPS_tdt, X1, acceleration_tdt, GAMMA1, casG);
    }
    Lecture_drapeaux_combiner(tb_combiner, validation, sortie);
    if (validation != 0)
    {
      // the accelerations of the step, as the nodes hold them (imposed and eliminated
      // unknowns included), are those of t - dt for the step after it
      gamma_pas_valide = acceleration_tdt;
      avance_non_validee = false;
      Valide_pas(paraGlob, lesMail, lesRef, lesCourbes1D, lesFonctionsnD, lesLoisDeComp, divStock, charge,
                 lesCondLim, lesContacts, resultats, contact_actif, true);
    }
    apres_reprise = false;
    if (sortie != 0)
      break;
  }
  Fin_boucle(charge, avance_non_validee, validation != 0, fin_chargement);
  tempsCalEquilibre.Arret_du_comptage();
}
