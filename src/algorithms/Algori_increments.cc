// Steps shared by the incremental calculations: the restart file opened for writing, the
// closing of a converged increment and of the calculation, the commit of an increment, the
// way back after a failed try, the flags of a chained calculation.

#include "algorithms/Algori.h"
#include "conditions/Charge.h"
#include "conditions/LesCondLim.h"
#include "contact/LesContacts.h"
#include "frame/ParaGlob.h"
#include "frame/UtilLecture.h"
#include "functions/fonctions_nD/Fonction_nD.h"
#include "mesh/LesMaillages.h"
#include "quantities/Grandeur_geometrie.h"

const TypeQuelconque& Algori::Xi_iter_0_aux_noeuds()
{
  static const TypeQuelconque tq(XI_ITER_0, X1, Grandeur_coordonnee(Coordonnee(ParaGlob::Dimension())));
  return tq;
}

const TypeQuelconque& Algori::Force_gene_int_aux_noeuds()
{
  static const TypeQuelconque tq(FORCE_GENE_INT, X1, Grandeur_coordonnee(Coordonnee(ParaGlob::Dimension())));
  return tq;
}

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
    paraGlob->Ecriture_base_info(*entreePrinc->Sort_BI(), 1);
    Ecriture_base_info(1, lesMail, lesRef, lesCourbes1D, lesFonctionsnD, lesLoisDeComp, divStock, charge, lesCondLim,
                       lesContacts, resultats, static_cast<OrdreVisu::EnumTypeIncre>(0), 0);
  }
}

void Algori::Sortie_increment_converge(ParaGlob* paraGlob, LesMaillages* lesMail, LesReferences* lesRef,
                                       LesCourbes1D* lesCourbes1D, LesFonctions_nD* lesFonctionsnD,
                                       LesLoisDeComp* lesLoisDeComp, DiversStockage* divStock, Charge* charge,
                                       LesCondLim* lesCondLim, LesContacts* lesContacts, Resultats* resultats,
                                       OrdreVisu::EnumTypeIncre& type_incre)
{
  tempsCalEquilibre.Arret_du_comptage();
  Ecriture_base_info(2, lesMail, lesRef, lesCourbes1D, lesFonctionsnD, lesLoisDeComp, divStock, charge, lesCondLim,
                     lesContacts, resultats, type_incre, icharge);
  list_incre_temps_calculer.push_front(Entier_et_Double(icharge, charge->Temps_courant()));
  VisuAuFilDuCalcul(paraGlob, lesMail, lesRef, lesCourbes1D, lesFonctionsnD, lesLoisDeComp, divStock, charge,
                    lesCondLim, lesContacts, resultats, type_incre, icharge);
  tempsCalEquilibre.Mise_en_route_du_comptage();
}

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
  list_incre_temps_calculer.push_front(Entier_et_Double(icharge, charge->Temps_courant()));
}

void Algori::Validation_increment(LesMaillages* lesMail, LesReferences* lesRef, Charge* charge, LesCondLim* lesCondLim,
                                  LesContacts* lesContacts)
{
  lesMail->TdtversT();
  if (lesContacts != nullptr)
    lesContacts->TdtversT();
  TdtversT();
  lesCondLim->Validation_blocage(lesRef, charge->Temps_courant());
}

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
  if (PhaseDeConvergence() != -8 || !Controle_retour_sur_un_increment_enregistre(3, incr_trouve))
    return false;
  icharge = incr_trouve;
  entreePrinc->Ouverture_base_info("lecture");
  Lecture_base_info(2, lesMail, lesRef, lesCourbes1D, lesFonctionsnD, lesLoisDeComp, divStock, charge, lesCondLim,
                    lesContacts, resultats, icharge);
  lesMail->Libere_Ddl_representatifs_des_physiques(LIBRE);
  if (cas_libere >= 0)
    lesMail->ChangeStatut(cas_libere, LIBRE);
  if (ParaGlob::AxiSymetrie())
    lesMail->Inactive_un_ddl_particulier(X3);
  lesCondLim->Validation_blocage(lesRef, charge->Temps_courant());
  if (avec_contact)
    lesMail->Mise_a_jour_boite_encombrement_elem_front(TEMPS_t);
  return true;
}

void Algori::Lecture_drapeaux_combiner(const Tableau<Fonction_nD*>* tb_combiner, int& validation, int& sortie)
{
  if (tb_combiner == nullptr)
    return;
  if (tb_combiner->Taille() >= 1 && (*tb_combiner)(1) != nullptr)
    validation = static_cast<int>((*(*tb_combiner)(1)->Valeur_pour_variables_globales())(1));
  if (tb_combiner->Taille() >= 2 && (*tb_combiner)(2) != nullptr)
    sortie = static_cast<int>((*(*tb_combiner)(2)->Valeur_pour_variables_globales())(1));
}
