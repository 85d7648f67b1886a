// Manager of the geomview output: orders, menu, drawing of an increment, file head, .CVisu block.
#include "output/geomview/Visualisation_geomview.h"

#include <fstream>
#include <iomanip>
#include <iostream>

#include "containers/Tableau.h"
#include "frame/Banniere.h"
#include "frame/ParaGlob.h"
#include "frame/Sortie.h"
#include "frame/UtilLecture.h"
#include "frame/Util_chaines.h"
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
const char* const kDebutBloc = "debut_visualisation_geomview";
const char* const kFinBloc = "fin_visualisation_geomview";
const char* const kFinFichier = "fin_fichier_commande_visu";
}  // namespace

Visuali_geomview::Visuali_geomview()
  : OrdreVisu("....................................visualisation ",
              "mise en route effective de la visualisation, et arret des questions reponses ", "visu")
{
}

Visualisation_geomview::Visualisation_geomview(UtilLecture* ent) : lect(ent)
{
  mailInit = new Mail_initiale_geomview();
  ordres.push_back(mailInit);
  frontiere = new Frontiere_initiale_geomview();
  ordres.push_back(frontiere);
  isovaleur = new Isovaleurs_geomview();
  ordres.push_back(isovaleur);
  deformee = new Deformees_geomview();
  ordres.push_back(deformee);
  choix_inc = new Increment_vrml();
  ordres.push_back(choix_inc);
  choix_mail = new ChoixDesMaillages_vrml();
  ordres.push_back(choix_mail);
  anim = new Animation_geomview();
  ordres.push_back(anim);
  deformee->Jonction_isovaleur(isovaleur);
  anim->Jonction_isovaleur(isovaleur);
  anim->Jonction_ChoixDesMaillages(choix_mail);
  deformee->Jonction_ChoixDesMaillages(choix_mail);
  anim->Jonction_Deformees_geomview(deformee);
  visuali = new Visuali_geomview();
  ordres.push_back(visuali);
  fin_o = new Fin_geomview();
  ordres.push_back(fin_o);
  list_balaie = &choix_inc->List_choisit();
}

Visualisation_geomview::~Visualisation_geomview()
{
  for (OrdreVisu* o : ordres)
    delete o;
}

void Visualisation_geomview::List_increment_disponible(std::list<int>& liste)
{
  list_incre = liste;
  choix_inc->Init_list_inc(list_incre);
}

void Visualisation_geomview::List_maillage_disponible(int nb_maille)
{
  nb_maillage = nb_maille;
  choix_mail->Init_nb_maill(nb_maillage);
}

const std::list<int>& Visualisation_geomview::List_balaie_init()
{
  std::string rep;
  do
  {
    std::cout << "\n === choix des increments utilises pour l'initialisation de la visualisation ===="
              << "\n option par defaut : tous les increments             (rep 1)"
              << "\n choix d'un nombre plus petit d'increment             (rep 2)" << "\n reponse ? ";
    rep = lect_return_defaut(true, "1");
    std::cout << "\n";
    if (rep != "1" && rep != "2")
      std::cout << "\n la reponse : " << rep << " n'est pas utilisable, recommencez !";
  } while (rep != "1" && rep != "2");
  if (rep == "1")
    return list_incre;
  choix_inc->ChoixOrdre();
  return choix_inc->List_choisit();
}

const std::list<int>& Visualisation_geomview::List_balaie_init(const std::list<int>&)
{
  choix_inc->Impos_list(list_incre);
  list_balaie = &choix_inc->List_choisit();
  return *list_balaie;
}

const std::list<int>& Visualisation_geomview::List_balaie() const { return *list_balaie; }

void Visualisation_geomview::Initialisation(ParaGlob* paraGlob, LesMaillages* lesMail, LesReferences* lesRef,
                                            LesLoisDeComp* lesLois, DiversStockage* divStock, Charge* charge,
                                            LesCondLim* lesCondLim, LesContacts* lesContacts, Resultats* resultats,
                                            OrdreVisu::EnumTypeIncre type_incre, int incre,
                                            const std::map<std::string, const double*>& listeGrandeurs,
                                            const List_io<TypeQuelconque>& listeVecGlob, bool reinitialisation)
{
  for (OrdreVisu* o : ordres)
    o->Initialisation(paraGlob, lesMail, lesRef, lesLois, divStock, charge, lesCondLim, lesContacts, resultats,
                      type_incre, incre, listeGrandeurs, listeVecGlob, reinitialisation);
}

OrdreVisu* Visualisation_geomview::Existe(const std::string& reponse) const
{
  for (OrdreVisu* o : ordres)
    if (o->OrdreVrai(reponse))
      return o;
  return nullptr;
}

void Visualisation_geomview::Affiche_options() const
{
  std::cout << std::setw(60) << std::setfill('-') << "\n " << std::setfill(' ');
  for (const OrdreVisu* o : ordres)
    o->Affiche_ordre();
  std::cout << "\n reponse ? ";
}

int Visualisation_geomview::OrdresPossible()
{
  // the files of an earlier pass are closed: the caller reopens them emptied
  if (lect != nullptr)
  {
    lect->Fermeture_fichier_principal_geomview();
    lect->Fermeture_fichier_legende_geomview();
  }
  valide = true;
  fin_o->Inactive_ordre();
  visuali->Inactive_ordre();
  while (!fin_o->Actif() && !visuali->Actif())
  {
    Affiche_options();
    std::string rep = lect_chaine();
    // at the end of the input the session ends
    if (rep.empty() && !std::cin.good())
      rep = "f";
    if (OrdreVisu* o = Existe(rep))
      o->ChoixOrdre();
    else
      std::cout << "\n ordre non connu !!, verifiez votre demande \n";
  }
  list_balaie = &choix_inc->List_choisit();
  return fin_o->Actif() ? -1 : 0;
}

void Visualisation_geomview::Contexte_debut_visualisation()
{
  animation = false;
  anim->Init_liste_coordonnee();
  if (lect == nullptr || lect->Sort_princ_geomview() == nullptr)
    return;
  std::ostream& sort = *lect->Sort_princ_geomview();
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
  if (lect == nullptr || lect->Sort_princ_geomview() == nullptr)
    return;
  const std::list<int>& choisis = choix_mail->List_choisit();
  Tableau<int> tab_mail(static_cast<int>(choisis.size()));
  int i = 0;
  for (int m : choisis)
    tab_mail(++i) = m;
  const std::list<int>& balaie = *list_balaie;
  if (type_incre == OrdreVisu::PREMIER_INCRE)
    animation = (balaie.size() > 2 && balaie.front() == 0) || (balaie.size() > 1 && balaie.front() != 0);
  const bool un_seul = (balaie.size() <= 1);
  for (OrdreVisu* o : ordres)
    if (o != anim)
      o->ExeOrdre(paraGlob, tab_mail, lesMail, un_seul, lesRef, lesLois, divStock, charge, lesCondLim, lesContacts,
                  resultats, *lect, type_incre, incre, animation, listeGrandeurs, listeVecGlob);
  if (type_incre == OrdreVisu::DERNIER_INCRE && animation)
  {
    if (!anim->Actif())
      anim->ChoixOrdre();
    Tableau<int> zero(1);
    zero(1) = 0;
    anim->ExeOrdre(paraGlob, zero, lesMail, un_seul, lesRef, lesLois, divStock, charge, lesCondLim, lesContacts,
                   resultats, *lect, type_incre, incre, animation, listeGrandeurs, listeVecGlob);
  }
  *lect->Sort_princ_geomview() << std::endl;
  if (std::ofstream* legende = lect->Sort_legende_geomview())
    *legende << std::endl;
}

void Visualisation_geomview::Ecriture_parametres_OrdreVisu(UtilLecture& ent)
{
  if (!valide)
    return;
  std::ostream& sort = *ent.Sort_CommandeVisu();
  sort << "\n #  ================================================================================="
       << "\n #  ||       *****         demande d'une visualisation geomview:       *****       || "
       << "\n #  ================================================================================="
       << "\n #  un mot cle de debut (debut_visualisation_geomview)"
       << "\n #  un mot cle de fin ( fin_visualisation_geomview) apres tous les ordres particuliers"
       << "\n #  la seule presence du premier mots cle suffit a activer la visualisation geomview"
       << "\n #  la presence du second permet une meilleur lisibilite du fichier, mais n'est pas indispensable";
  sort << "\n debut_visualisation_geomview \n";
  for (OrdreVisu* o : ordres)
    o->Ecriture_parametres_OrdreVisu(ent);
  sort << "\n fin_visualisation_geomview"
       << "\n #  ================================================================================="
       << "\n #  ||                          fin de la  visualisation geomview                  || "
       << "\n #  ================================================================================= \n \n";
}

void Visualisation_geomview::Lecture_parametres_OrdreVisu(UtilLecture& ent)
{
  if (ent.ligne_filtree_CVisu.find(kDebutBloc) == std::string::npos)
    return;
  bool passe_la_fin = true;  // the record after the block is to be read
  try
  {
    std::string mot;
    *ent.flot_donnee_CVisu >> mot;
    if (mot != kDebutBloc)
    {
      std::cout << "\n Erreur en lecture de la visualisation geomview a partir d'un fichier .CVisu,"
                << " le premier enregistrement doit etre le mot clef: debut_visualisation_geomview "
                << " la visualisation geomview n'est pas validee !! ";
    }
    else
    {
      valide = true;
      ent.NouvelleDonneeCVisu();
      while (ent.ligne_filtree_CVisu.find(kFinBloc) == std::string::npos)
      {
        if (ent.ligne_filtree_CVisu.find(kFinFichier) != std::string::npos)
        {
          // the block ends with the file; the end keyword of the file is left to the caller
          std::cout << "\n **** warning: bloc debut_visualisation_geomview sans le mot cle "
                    << "fin_visualisation_geomview ";
          passe_la_fin = false;
          break;
        }
        const std::string avant = ent.ligne_filtree_CVisu;
        const std::streampos pos = ent.Ent_CommandeVisu()->tellg();
        for (OrdreVisu* o : ordres)
          o->Lecture_parametres_OrdreVisu(ent);
        // a record that no order takes is passed over, else the reading would turn on it
        if (ent.Ent_CommandeVisu()->tellg() == pos && ent.ligne_filtree_CVisu == avant)
        {
          std::cout << "\n **** warning: enregistrement non reconnu dans le bloc debut_visualisation_geomview : "
                    << avant << " , on passe a la suite ";
          ent.NouvelleDonneeCVisu();
        }
      }
    }
    if (passe_la_fin)
      ent.NouvelleDonneeCVisu();
  }
  catch (...)
  {
    RelanceSiSortie();
    std::cout << "\n Erreur en lecture de la visualisation geomview a partir d'un fichier .CVisu,"
              << " la visualisation geomview n'est pas validee !! ";
    valide = false;
    if (ParaGlob::NiveauImpression() > 3)
      std::cout << "\n Visualisation_geomview::Lecture_parametres_OrdreVisu(..";
  }
}
