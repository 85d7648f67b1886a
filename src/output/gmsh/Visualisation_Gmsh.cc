// Manager of the Gmsh output: orders, menu, drawing of an increment, file heads, .CVisu block.
#include "output/gmsh/Visualisation_Gmsh.h"

#include <algorithm>
#include <fstream>
#include <iomanip>
#include <iostream>
#include <vector>

#include "frame/Banniere.h"
#include "frame/ParaGlob.h"
#include "frame/Sortie.h"
#include "frame/UtilLecture.h"
#include "frame/Util_chaines.h"
#include "output/ChoixDesMaillages_vrml.h"
#include "output/Increment_vrml.h"
#include "output/gmsh/Deformees_Gmsh.h"
#include "output/gmsh/Isovaleurs_Gmsh.h"
#include "output/gmsh/Mail_initiale_Gmsh.h"

namespace
{
const char* const kDebutBloc = "debut_visualisation_Gmsh";
const char* const kFinBloc = "fin_visualisation_Gmsh";
const char* const kFinFichier = "fin_fichier_commande_visu";
}  // namespace

Visuali_Gmsh::Visuali_Gmsh()
  : OrdreVisu("....................................visualisation ",
              "mise en route effective de la visualisation, et arret des questions reponses ", "visu")
{
}

Visualisation_Gmsh::Visualisation_Gmsh(UtilLecture* ent) : entreePrinc(ent)
{
  mailInit_Gmsh = new Mail_initiale_Gmsh();
  ordres.push_back(mailInit_Gmsh);
  iso_Gmsh = new Isovaleurs_Gmsh();
  ordres.push_back(iso_Gmsh);
  deformee_Gmsh = new Deformees_Gmsh();
  ordres.push_back(deformee_Gmsh);
  choix_inc = new Increment_vrml();
  ordres.push_back(choix_inc);
  choix_mail = new ChoixDesMaillages_vrml();
  ordres.push_back(choix_mail);
  visuali = new Visuali_Gmsh();
  ordres.push_back(visuali);
  fin_o = new Fin_Gmsh();
  ordres.push_back(fin_o);
  deformee_Gmsh->Jonction_isovaleur(iso_Gmsh);
  deformee_Gmsh->Jonction_ChoixDesMaillages(choix_mail);
  deformee_Gmsh->Jonction_MaillageInitiale(mailInit_Gmsh);
  iso_Gmsh->Jonction_MaillageInitiale(mailInit_Gmsh);
  list_balaie = &choix_inc->List_choisit();
}

Visualisation_Gmsh::~Visualisation_Gmsh()
{
  for (OrdreVisu* o : ordres)
    delete o;
}

void Visualisation_Gmsh::List_increment_disponible(std::list<int>& liste)
{
  list_incre = liste;
  choix_inc->Init_list_inc(list_incre);
}

void Visualisation_Gmsh::List_maillage_disponible(int nb_maille)
{
  nb_maillage = nb_maille;
  choix_mail->Init_nb_maill(nb_maillage);
}

const std::list<int>& Visualisation_Gmsh::List_balaie_init()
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

const std::list<int>& Visualisation_Gmsh::List_balaie_init(const std::list<int>&)
{
  choix_inc->Impos_list(list_incre);
  list_balaie = &choix_inc->List_choisit();
  return *list_balaie;
}

const std::list<int>& Visualisation_Gmsh::List_balaie() const { return *list_balaie; }

std::list<std::string> Visualisation_Gmsh::NomsDesOrdres() const
{
  std::list<std::string> noms(iso_Gmsh->NomsGrandeurSortie());
  noms.push_back(*deformee_Gmsh->Nom_deplace());
  if (const std::string* v = deformee_Gmsh->Nom_Vitesse())
    noms.push_back(*v);
  if (const std::string* a = deformee_Gmsh->Nom_Acceleration())
    noms.push_back(*a);
  if (const Tableau<std::string>* refs = mailInit_Gmsh->NomsGrandeurSortie())
    for (int i = 1; i <= refs->Taille(); ++i)
      noms.push_back((*refs)(i));
  return noms;
}

void Visualisation_Gmsh::Initialisation(ParaGlob* paraGlob, LesMaillages* lesMail, LesReferences* lesRef,
                                        LesLoisDeComp* lesLois, DiversStockage* divStock, Charge* charge,
                                        LesCondLim* lesCondLim, LesContacts* lesContacts, Resultats* resultats,
                                        OrdreVisu::EnumTypeIncre type_incre, int incre,
                                        const std::map<std::string, const double*>& listeGrandeurs,
                                        const List_io<TypeQuelconque>& listeVecGlob, bool reinitialisation)
{
  for (OrdreVisu* o : ordres)
    o->Initialisation(paraGlob, lesMail, lesRef, lesLois, divStock, charge, lesCondLim, lesContacts, resultats,
                      type_incre, incre, listeGrandeurs, listeVecGlob, reinitialisation);
  if (!reinitialisation)
    noms_grandeurs_sortie = NomsDesOrdres();
}

OrdreVisu* Visualisation_Gmsh::Existe(const std::string& reponse) const
{
  for (OrdreVisu* o : ordres)
    if (o->OrdreVrai(reponse))
      return o;
  return nullptr;
}

void Visualisation_Gmsh::Affiche_options() const
{
  std::cout << std::setw(60) << std::setfill('-') << "\n " << std::setfill(' ');
  for (const OrdreVisu* o : ordres)
    o->Affiche_ordre();
  std::cout << "\n reponse ? ";
}

int Visualisation_Gmsh::OrdresPossible()
{
  // the files of an earlier pass are closed: the caller reopens them emptied
  if (entreePrinc != nullptr)
  {
    entreePrinc->Fermeture_fichier_initial_Gmsh();
    entreePrinc->Fermeture_TousLesFichiersResultats_Gmsh();
  }
  activ_sort_Gmsh = true;
  fin_o->Inactive_ordre();
  visuali->Inactive_ordre();
  while (!fin_o->Actif() && !visuali->Actif())
  {
    for (;;)
    {
      Affiche_options();
      std::string rep = lect_chaine();
      // at the end of the input the session ends
      if (rep.empty() && !std::cin.good())
        rep = "f";
      if (OrdreVisu* o = Existe(rep))
      {
        o->ChoixOrdre();
        break;
      }
      std::cout << "\n ordre non connu !!, verifiez votre demande \n";
    }
  }
  // names the orders give now are added; those already there stay
  for (const std::string& nom : NomsDesOrdres())
    if (std::find(noms_grandeurs_sortie.begin(), noms_grandeurs_sortie.end(), nom) == noms_grandeurs_sortie.end())
      noms_grandeurs_sortie.push_back(nom);
  list_balaie = &choix_inc->List_choisit();
  return fin_o->Actif() ? -1 : 0;
}

void Visualisation_Gmsh::Visu(ParaGlob* paraGlob, LesMaillages* lesMail, LesReferences* lesRef,
                              LesLoisDeComp* lesLois, DiversStockage* divStock, Charge* charge,
                              LesCondLim* lesCondLim, LesContacts* lesContacts, Resultats* resultats,
                              OrdreVisu::EnumTypeIncre type_incre, int incre,
                              const std::map<std::string, const double*>& listeGrandeurs,
                              const List_io<TypeQuelconque>& listeVecGlob)
{
  if (entreePrinc == nullptr)
    return;
  const std::list<int>& choisis = choix_mail->List_choisit();
  Tableau<int> tab_mail(static_cast<int>(choisis.size()));
  int i = 0;
  for (int m : choisis)
    tab_mail(++i) = m;
  animation = false;
  const bool un_seul = (list_balaie == nullptr || list_balaie->size() <= 1);
  mailInit_Gmsh->Change_ancien_format(iso_Gmsh->Use_hold_gmsh_format());
  for (OrdreVisu* o : ordres)
    o->ExeOrdre(paraGlob, tab_mail, lesMail, un_seul, lesRef, lesLois, divStock, charge, lesCondLim, lesContacts,
                resultats, *entreePrinc, type_incre, incre, animation, listeGrandeurs, listeVecGlob);
  if (std::ofstream* s = entreePrinc->Sort_initial_Gmsh())
    *s << std::endl;
  for (const std::string& nom : entreePrinc->Noms_base_fichiers_gmsh())
    *entreePrinc->Sort_resultat_Gmsh(nom) << std::endl;
}

void Visualisation_Gmsh::Contexte_debut_visualisation()
{
  animation = false;
  if (entreePrinc == nullptr)
    return;
  const bool ancien = iso_Gmsh->Use_hold_gmsh_format();
  if (std::ofstream* s = entreePrinc->Sort_initial_Gmsh())
  {
    *s << "$MeshFormat " << (ancien ? "\n2.0 0 8 " : "\n2.2 0 8 ") << "\n$EndMeshFormat \n ";
    *s << "\n // --------------------------------------------------------"
       << "\n //     format  fichier Gmsh (maillage initial)             "
       << "\n // --------------------------------------------------------" << "\n // " << "\n // "
       << "\n //  Visualisation elements finis : Korvel++ V" << ParaGlob::NbVersion() << "\n // " << "\n // "
       << Banniere::CopiPirate() << " \n";
  }
  const std::list<std::string>& ouverts = entreePrinc->Noms_base_fichiers_gmsh();
  for (const std::string& nom : noms_grandeurs_sortie)
  {
    // a name the caller refused for a file name has no file
    if (std::find(ouverts.begin(), ouverts.end(), nom) == ouverts.end())
      continue;
    std::ofstream& s = *entreePrinc->Sort_resultat_Gmsh(nom);
    if (!ancien)
      s << "$MeshFormat " << "\n2.2 0 8 " << "\n$EndMeshFormat \n ";
    s << "// Gmsh Post Results File pour la version > 2.0 \n"
      << "\n // -------------------------------------------------"
      << "\n //     format  fichier Gmsh  (resultats)            "
      << "\n // -------------------------------------------------" << "\n // " << "\n // "
      << "\n //  Visualisation elements finis : Korvel++ V" << ParaGlob::NbVersion() << "\n // "
      << "\n // grandeur visualisee: " << Mail_initiale_Gmsh::Nom_sur_Gmsh(nom) << "\n // "
      << Banniere::CopiPirate() << " \n";
  }
}

void Visualisation_Gmsh::Ecriture_parametres_OrdreVisu(UtilLecture& ent)
{
  if (!activ_sort_Gmsh)
    return;
  std::ostream& sort = *ent.Sort_CommandeVisu();
  sort << "\n #  ================================================================================="
       << "\n #  ||       *****         demande d'une visualisation Gmsh:       *****            || "
       << "\n #  ================================================================================="
       << "\n #  un mot cle de debut (debut_visualisation_Gmsh)"
       << "\n #  un mot cle de fin ( fin_visualisation_Gmsh) apres tous les ordres particuliers"
       << "\n #  la seule presence du premier mots cle suffit a activer la visualisation Gmsh"
       << "\n #  la presence du second permet une meilleur lisibilite du fichier, mais n'est pas indispensable";
  sort << "\n debut_visualisation_Gmsh \n";
  for (OrdreVisu* o : ordres)
    o->Ecriture_parametres_OrdreVisu(ent);
  sort << "\n fin_visualisation_Gmsh"
       << "\n #  ================================================================================="
       << "\n #  ||                          fin de la  visualisation Gmsh                       || "
       << "\n #  ================================================================================= \n \n";
}

void Visualisation_Gmsh::Lecture_parametres_OrdreVisu(UtilLecture& ent)
{
  bool bloc_trouve = false;
  try
  {
    if (ent.ligne_filtree_CVisu.find(kDebutBloc) != std::string::npos)
    {
      bloc_trouve = true;
      std::string mot;
      *ent.flot_donnee_CVisu >> mot;
      if (mot != kDebutBloc)
      {
        std::cout << "\n Erreur en lecture de la visualisation Gmsh a partir d'un fichier .CVisu,"
                  << " le premier enregistrement doit etre le mot clef: debut_visualisation_Gmsh "
                  << " la visualisation Gmsh n'est pas validee !! ";
      }
      else
      {
        activ_sort_Gmsh = true;
        ent.NouvelleDonneeCVisu();
        while (ent.ligne_filtree_CVisu.find(kFinBloc) == std::string::npos)
        {
          if (ent.ligne_filtree_CVisu.find(kFinFichier) != std::string::npos)
          {
            // the block ends with the file; the end keyword of the file is left to the caller
            std::cout << "\n **** warning: bloc debut_visualisation_Gmsh sans le mot cle fin_visualisation_Gmsh ";
            bloc_trouve = false;
            break;
          }
          const std::string avant = ent.ligne_filtree_CVisu;
          const std::streampos pos = ent.Ent_CommandeVisu()->tellg();
          for (OrdreVisu* o : ordres)
            o->Lecture_parametres_OrdreVisu(ent);
          // a record that no order takes is passed over, else the reading would turn on it
          if (ent.Ent_CommandeVisu()->tellg() == pos && ent.ligne_filtree_CVisu == avant)
          {
            std::cout << "\n **** warning: enregistrement non reconnu dans le bloc debut_visualisation_Gmsh : "
                      << avant << " , on passe a la suite ";
            ent.NouvelleDonneeCVisu();
          }
        }
      }
      if (bloc_trouve)
        ent.NouvelleDonneeCVisu();
    }
  }
  catch (ErrSortieFinale&)
  {
    throw;
  }
  catch (...)
  {
    RelanceSiSortie(false);
    std::cout << "\n Erreur en lecture de la visualisation Gmsh a partir d'un fichier .CVisu,"
              << " la visualisation Gmsh n'est pas validee !! ";
    activ_sort_Gmsh = false;
    if (ParaGlob::NiveauImpression() > 3)
      std::cout << "\n Visualisation::Lecture_parametres_OrdreVisu(..";
  }
  noms_grandeurs_sortie = NomsDesOrdres();
}

const Tableau<Tableau<int> >& Visualisation_Gmsh::Tab_GmshKor()
{
  static const Tableau<Tableau<int> > t_GmshKor = [] {
    // rows given in full, or the identity of a length
    const std::vector<std::vector<int> > lignes = {
        {1, 2},
        {1, 2, 3},
        {1, 2, 3, 4},
        {1, 2, 3, 4},
        {},  // 5: 8 in order
        {},  // 6: 6 in order
        {},  // 7: 5 in order
        {1, 3, 2},
        {},  // 9: 6 in order
        {},  // 10: 9 in order
        {1, 2, 3, 4, 5, 6, 7, 8, 10, 9},
        {1, 2, 3, 4, 5, 6, 7, 8, 9, 12, 13, 10, 14, 11, 15, 16, 17, 20, 18, 19, 21, 22, 25, 23, 24, 26, 27},
        {1, 2, 3, 4, 5, 6, 7, 9, 10, 8, 11, 12, 13, 15, 14, 16, 18, 17},
        {},  // 14: 14 in order
        {1},
        {},  // 16: 8 in order
        {1, 2, 3, 4, 5, 6, 7, 8, 9, 12, 13, 10, 14, 11, 15, 16, 17, 20, 18, 19},
        {1, 2, 3, 4, 5, 6, 7, 9, 10, 8, 11, 12, 13, 15, 14},
        {},  // 19: 13 in order
    };
    const int identite[20] = {0, 0, 0, 0, 0, 8, 6, 5, 0, 6, 9, 0, 0, 0, 14, 0, 8, 0, 0, 13};
    Tableau<Tableau<int> > t(19);
    for (int code = 1; code <= 19; ++code)
    {
      const std::vector<int>& l = lignes[code - 1];
      const int n = l.empty() ? identite[code] : static_cast<int>(l.size());
      t(code).Change_taille(n);
      for (int j = 1; j <= n; ++j)
        t(code)(j) = l.empty() ? j : l[j - 1];
    }
    return t;
  }();
  return t_GmshKor;
}
