// Manager of the geomview output: orders, menu, drawing of an increment, file head, .CVisu block.
#include "output/geomview/Visualisation_geomview.h"

#include <fstream>
#include <iostream>

#include "containers/Tableau.h"
#include "frame/Banniere.h"
#include "frame/ParaGlob.h"
#include "frame/Sortie.h"
#include "frame/UtilLecture.h"
#include "output/ChoixDesMaillages_vrml.h"
#include "output/Increment_vrml.h"
#include "output/geomview/Animation_geomview.h"
#include "output/geomview/Deformees_geomview.h"
#include "output/geomview/Fin_geomview.h"
#include "output/geomview/Frontiere_initiale.h"
#include "output/geomview/Isovaleurs_geomview.h"
#include "output/geomview/Mail_initiale_geomview.h"
#include "output/geomview/Objets_geomview.h"

namespace
{
// Serves both as the name given to the base class and as the text looked for when reading, so
// writing and reading use one spelling.
const char* const kDebutBloc = "debut_visualisation_geomview";
const char* const kFinBloc = "fin_visualisation_geomview";
}  // namespace

Visuali_geomview::Visuali_geomview()
  : OrdreVisu("....................................visualisation ",
              "mise en route effective de la visualisation, et arret des questions reponses ", "visu")
{
}

Visualisation_geomview::Visualisation_geomview(UtilLecture* ent)
    : GestionVisuMinimal("geomview", kDebutBloc, kFinBloc, ent, false)
{
  mailInit = Ajoute_ordre(new Mail_initiale_geomview());
  frontiere = Ajoute_ordre(new Frontiere_initiale_geomview());
  isovaleur = Ajoute_ordre(new Isovaleurs_geomview());
  deformee = Ajoute_ordre(new Deformees_geomview());
  Increment_vrml* inc = Ajoute_ordre(new Increment_vrml());
  ChoixDesMaillages_vrml* mail = Ajoute_ordre(new ChoixDesMaillages_vrml());
  anim = Ajoute_ordre(new Animation_geomview());
  // The links are made once the linked orders exist. The deformed shape and the animation share
  // the same isovalue order and the same mesh choice, so one setting serves both.
  deformee->Jonction_isovaleur(isovaleur);
  anim->Jonction_isovaleur(isovaleur);
  anim->Jonction_ChoixDesMaillages(mail);
  deformee->Jonction_ChoixDesMaillages(mail);
  anim->Jonction_Deformees_geomview(deformee);
  Visuali_geomview* visu = Ajoute_ordre(new Visuali_geomview());
  Fin_geomview* fin = Ajoute_ordre(new Fin_geomview());
  Ordres_communs(inc, mail, visu, fin);
  // Keeps the address of the list, not a copy. choix_inc is not assigned in this constructor body,
  // so it must be set by the time Ordres_communs returns.
  list_choisie = &choix_inc->List_choisit();
}

void Visualisation_geomview::Avant_menu()
{
  if (entreePrinc != nullptr)
  {
    entreePrinc->Fermeture_fichier_principal_geomview();
    entreePrinc->Fermeture_fichier_legende_geomview();
  }
}

void Visualisation_geomview::Contexte_debut_visualisation()
{
  // Visu computes this flag only at the first increment, so it is cleared here, along with the
  // animation's coordinate list. Both resets come before the early returns and so happen even
  // without a file or with a head already written.
  animation = false;
  anim->Init_liste_coordonnee();
  if (entreePrinc == nullptr || entreePrinc->Sort_princ_geomview() == nullptr)
    return;
  // A file that already holds something was started by another algorithm of the same
  // calculation (a new output, another pass or a replay, closes the files first): it keeps
  // its head.
  if (entreePrinc->Sort_princ_geomview()->tellp() > 0)
    return;
  std::ostream& sort = *entreePrinc->Sort_princ_geomview();
  sort << "\n # ----------------------------------" << "\n #     format  Geomview utf8         "
       << "\n # ----------------------------------" << "\n # " << "\n # "
       << "\n #  Visualisation elements finis : Korvel++ V" << Objets_geomview::Texte_sur(ParaGlob::NbVersion())
       << "\n #" << "\n # " << Objets_geomview::Texte_sur(Banniere::CopiPirate()) << " \n";
}

void Visualisation_geomview::Visu(ParaGlob* paraGlob, LesMaillages* lesMail, LesReferences* lesRef,
                                  LesLoisDeComp* lesLois, DiversStockage* divStock, Charge* charge,
                                  LesCondLim* lesCondLim, LesContacts* lesContacts, Resultats* resultats,
                                  OrdreVisu::EnumTypeIncre type_incre, int incre,
                                  const std::map<std::string, const double*>& listeGrandeurs,
                                  const List_io<TypeQuelconque>& listeVecGlob)
{
  // nothing to draw into without the main file
  if (entreePrinc == nullptr || entreePrinc->Sort_princ_geomview() == nullptr)
    return;
  const Tableau<int> tab_mail = Tab_maillages_choisis();
  const std::list<int>& balaie = List_balaie();
  // Increment 0 does not count as a step of movement: {0, 5} gives no animation, while {0, 5, 10}
  // and {5, 10} do. The size is tested before front(), so an empty list is never read. The result
  // is kept in the member because the last increment needs it in a later call.
  if (type_incre == OrdreVisu::PREMIER_INCRE)
    animation = (balaie.size() > 2 && balaie.front() == 0) || (balaie.size() > 1 && balaie.front() != 0);
  // Not the opposite of animation: with {0, 5} both are false.
  const bool un_seul = (balaie.size() <= 1);
  // The animation order is left out of the loop because it runs once, after the other orders have
  // handled the last increment.
  for (OrdreVisu* o : ordres)
    if (o != anim)
      o->ExeOrdre(paraGlob, tab_mail, lesMail, un_seul, lesRef, lesLois, divStock, charge, lesCondLim, lesContacts,
                  resultats, *entreePrinc, type_incre, incre, animation, listeGrandeurs, listeVecGlob);
  if (type_incre == OrdreVisu::DERNIER_INCRE && animation)
  {
    // An animation that is due but not yet active gets its ChoixOrdre call here, before it is
    // executed.
    if (!anim->Actif())
      anim->ChoixOrdre();
    // The animation receives a table holding the single value 0 instead of the chosen meshes; it
    // was linked to the mesh choice order in the constructor.
    Tableau<int> zero(1);
    zero(1) = 0;
    anim->ExeOrdre(paraGlob, zero, lesMail, un_seul, lesRef, lesLois, divStock, charge, lesCondLim, lesContacts,
                   resultats, *entreePrinc, type_incre, incre, animation, listeGrandeurs, listeVecGlob);
  }
  *entreePrinc->Sort_princ_geomview() << std::endl;
  // The legend stream may be absent and is tested; the main one was tested on entry. std::endl
  // also flushes, so each increment's text is handed to the system before the next.
  if (std::ofstream* legende = entreePrinc->Sort_legende_geomview())
    *legende << std::endl;
}

void Visualisation_geomview::Ecriture_parametres_OrdreVisu(UtilLecture& ent)
{
  // No block is written unless this output is marked valid, which a successful block reading does.
  if (valide)
    Ecriture_bloc(ent, "geomview:       *****       || ", "geomview                  || ");
}

void Visualisation_geomview::Lecture_parametres_OrdreVisu(UtilLecture& ent)
{
  // When the record does not open this block, it is left current and nothing changes.
  if (ent.ligne_filtree_CVisu.find(kDebutBloc) == std::string::npos)
    return;
  try
  {
    // Stays true when Entree_bloc refuses the block, so the current record is still passed over;
    // otherwise Lecture_ordres_du_bloc decides whether one more read is due.
    bool passe_la_fin = true;  // the record after the block is to be read
    if (Entree_bloc(ent))
    {
      valide = true;
      ent.NouvelleDonneeCVisu();
      passe_la_fin = Lecture_ordres_du_bloc(ent);
    }
    if (passe_la_fin)
      ent.NouvelleDonneeCVisu();
  }
  catch (...)
  {
    RelanceSiSortie();
    Message_erreur_lecture();
    ent.Erreur_ordre_CVisu(kDebutBloc);
    // Cancels the mark set before the orders were read, so a block that failed midway does not
    // leave this output valid.
    valide = false;
    if (ParaGlob::NiveauImpression() > 3)
      std::cout << "\n Visualisation_geomview::Lecture_parametres_OrdreVisu(..";
  }
}
