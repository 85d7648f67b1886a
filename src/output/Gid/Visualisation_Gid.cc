// Manager of the GiD output: orders, menu, drawing of an increment, file heads, .CVisu block.
#include "output/Gid/Visualisation_Gid.h"

#include <fstream>
#include <iostream>

#include "frame/Banniere.h"
#include "frame/ParaGlob.h"
#include "frame/Sortie.h"
#include "frame/UtilLecture.h"
#include "output/ChoixDesMaillages_vrml.h"
#include "output/Gid/Deformees_Gid.h"
#include "output/Gid/Isovaleurs_Gid.h"
#include "output/Gid/Mail_initiale_Gid.h"
#include "output/Increment_vrml.h"

namespace
{
const char* const kDebutBlocGid = "debut_visualisation_Gid";
const char* const kFinBlocGid = "fin_visualisation_Gid";
}  // namespace

// The command word "visu" is matched by OrdreVisu::OrdreVrai as a part of the typed answer, so a
// longer answer that contains it chooses this order too.
Visuali_Gid::Visuali_Gid()
  : OrdreVisu("....................................visualisation ",
              "mise en route effective de la visualisation, et arret des questions reponses ", "visu")
{
}

Visualisation_Gid::Visualisation_Gid(UtilLecture* ent)
    : GestionVisuMinimal("Gid", kDebutBlocGid, kFinBlocGid, ent, false)
{
  // The orders are added in the order in which Visu runs them. The mesh order has to stay ahead of
  // the two that number with its offsets, otherwise they would use the offsets of the previous
  // increment.
  mailInit_Gid = Ajoute_ordre(new Mail_initiale_Gid());
  iso_Gid = Ajoute_ordre(new Isovaleurs_Gid());
  deformee_Gid = Ajoute_ordre(new Deformees_Gid());
  Increment_vrml* inc = Ajoute_ordre(new Increment_vrml());
  ChoixDesMaillages_vrml* mail = Ajoute_ordre(new ChoixDesMaillages_vrml());
  // Both orders get a link to the same mesh order, so they share one set of sub-meshes and
  // offsets.
  iso_Gid->Jonction_MaillageInitiale(mailInit_Gid);
  deformee_Gid->Jonction_MaillageInitiale(mailInit_Gid);
  Visuali_Gid* visu = Ajoute_ordre(new Visuali_Gid());
  Fin_Gid* fin = Ajoute_ordre(new Fin_Gid());
  Ordres_communs(inc, mail, visu, fin);
  // The address of the list is kept, not a copy, so a later menu choice or block read shows
  // through it at once.
  list_choisie = &choix_inc->List_choisit();
}

void Visualisation_Gid::Avant_menu()
{
  // A manager without a reader has no files to close.
  if (entreePrinc != nullptr)
  {
    entreePrinc->Fermeture_fichier_initial_Gid();
    entreePrinc->Fermeture_fichier_resultat_Gid();
  }
}

void Visualisation_Gid::Visu(ParaGlob* paraGlob, LesMaillages* lesMail, LesReferences* lesRef,
                             LesLoisDeComp* lesLois, DiversStockage* divStock, Charge* charge,
                             LesCondLim* lesCondLim, LesContacts* lesContacts, Resultats* resultats,
                             OrdreVisu::EnumTypeIncre type_incre, int incre,
                             const std::map<std::string, const double*>& listeGrandeurs,
                             const List_io<TypeQuelconque>& listeVecGlob)
{
  // Both files must be there before anything runs, because the streams are dereferenced below
  // without another test.
  if (entreePrinc == nullptr || entreePrinc->Sort_initial_Gid() == nullptr || !entreePrinc->Existe_resultat_Gid())
    return;
  const Tableau<int> tab_mail = Tab_maillages_choisis();
  // An empty sweep list counts as a single increment too.
  const bool un_seul = List_balaie().size() <= 1;
  // increment 0 of files already started: only the records the orders keep are made
  mailInit_Gid->Ecriture_retenue(fichiers_commences && incre == 0);
  // The flag is set again at each call, so it lasts for one increment: with files already started
  // it is true at increment 0 and false again at increment 5.
  iso_Gid->Ecriture_retenue(fichiers_commences && incre == 0);
  deformee_Gid->Ecriture_retenue(fichiers_commences && incre == 0);
  for (OrdreVisu* o : ordres)
    o->ExeOrdre(paraGlob, tab_mail, lesMail, un_seul, lesRef, lesLois, divStock, charge, lesCondLim, lesContacts,
                resultats, *entreePrinc, type_incre, incre, false, listeGrandeurs, listeVecGlob);
  // the mesh file is written at increment 0 only: its line end too, so that a replay
  // of other increments gives the same file
  if (incre == 0 && !fichiers_commences)
    *entreePrinc->Sort_initial_Gid() << "\n";
  // The mesh file is flushed at each increment even when nothing was added to it. The std::endl
  // below does the same for the result file, so both can be read while the calculation goes on.
  entreePrinc->Sort_initial_Gid()->flush();
  *entreePrinc->Sort_resultat_Gid() << std::endl;
}

void Visualisation_Gid::Contexte_debut_visualisation()
{
  // a new pass: the integration-point sets are declared again in the new files
  iso_Gid->Nouveau_passage();
  if (entreePrinc == nullptr)
    return;
  std::ofstream* p = entreePrinc->Sort_initial_Gid();
  // A position above 0 means that something was already written. The mesh file alone decides for
  // both files, so the head of the result file is skipped with it.
  fichiers_commences = (p != nullptr && p->tellp() > 0);
  if (fichiers_commences)
    return;
  if (p != nullptr)
    *p << "\n # --------------------------------------------------------"
       << "\n #     format  fichier Gid (maillage initial)             "
       << "\n # --------------------------------------------------------" << "\n # " << "\n # "
       << "\n #  Visualisation elements finis : Korvel++ V" << ParaGlob::NbVersion() << "\n #" << "\n # "
       << Banniere::CopiPirate() << " \n";
  if (std::ofstream* r = entreePrinc->Sort_resultat_Gid())
    *r << "GiD Post Results File 1.0 \n"
       << "\n # -------------------------------------------------"
       << "\n #     format  fichier Gid  (resultats)            "
       << "\n # -------------------------------------------------" << "\n # " << "\n # "
       << "\n #  Visualisation elements finis : Korvel++ V" << ParaGlob::NbVersion() << "\n #" << "\n # "
       << Banniere::CopiPirate() << " \n";
}

void Visualisation_Gid::Ecriture_parametres_OrdreVisu(UtilLecture& ent)
{
  // Without a request for GiD output the block is left out of the .CVisu file entirely.
  if (valide)
    Ecriture_bloc(ent, "Gid:       *****            || ", "Gid                       || ");
}

void Visualisation_Gid::Lecture_parametres_OrdreVisu(UtilLecture& ent)
{
  Lecture_bloc_des_ordres(ent);
}
