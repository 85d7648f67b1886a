#include "output/Increment_vrml.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>
#include <stdexcept>
#include <string>

#include "frame/ParaGlob.h"
#include "frame/Sortie.h"
#include "frame/UtilLecture.h"

namespace
{
const char* const kEntete = "\n Erreur en lecture des increments a partir d'un fichier .CVisu,";
const char* const kRefus = " on ne tiens pas compte  de la liste fournie !! ";
const long kNbMotsMax = 1000000;  // bound of the words of one list
const int kNbParLigne = 51;       // numbers per written line

bool EntierEntier(const std::string& mot, long& n)
{
  if (mot.empty()) return false;
  char* fin = nullptr;
  errno = 0;
  n = std::strtol(mot.c_str(), &fin, 10);
  return errno == 0 && *fin == '\0';
}

bool Contient(const std::list<int>& l, long n)
{
  return std::find(l.begin(), l.end(), n) != l.end();
}
}  // namespace

Increment_vrml::Increment_vrml()
  : OrdreVisu(".........................choix numeros d'increment",
              "definition d'un numero d'increment ou d'une liste de numero", "cni")
{
  OrdreVisu::ChoixOrdre();
}

void Increment_vrml::Init_list_inc_DebuEtFin()
{
  list_choisit.assign(1, 0);
  if (list_incre && !list_incre->empty() && list_incre->back() != 0) list_choisit.push_back(list_incre->back());
}

void Increment_vrml::Lecture_parametres_OrdreVisu(UtilLecture& entreePrinc)
{
  if (entreePrinc.ligne_filtree_CVisu.find("debut_list_increment") == std::string::npos) return;
  const std::list<int> sauve = list_choisit;
  try
  {
    std::string mot;
    *entreePrinc.flot_donnee_CVisu >> mot;
    if (mot != "debut_list_increment")
    {
      std::cout << kEntete << " le premier enregistrement doit etre le mot clef: debut_list_increment " << kRefus;
    }
    else
    {
      Lect_para_OrdreVisu_general(entreePrinc);
      list_choisit.clear();
      const std::string& ligne = entreePrinc.ligne_filtree_CVisu;
      if (list_incre == nullptr)
        list_choisit.push_back(0);
      else if (ligne.find("tous_les_increments_moins_zero") != std::string::npos)
      {
        list_choisit = *list_incre;
        if (!list_choisit.empty() && list_choisit.front() == 0) list_choisit.pop_front();
      }
      else if (ligne.find("tous_les_increments") != std::string::npos)
        list_choisit = *list_incre;
      else if (ligne.find("dernier_increment") != std::string::npos)
      {
        if (!list_incre->empty()) list_choisit.push_back(list_incre->back());
      }
      else
      {
        // the numbers may spread over several records, up to the end keyword
        for (long nb_mots = 0;;)
        {
          if (!(*entreePrinc.flot_donnee_CVisu >> mot))
          {
            entreePrinc.NouvelleDonneeCVisu();
            continue;
          }
          if (mot == "fin_list_increment") break;
          if (++nb_mots > kNbMotsMax)
          {
            std::cout << kEntete << " plus de " << kNbMotsMax << " numeros sans le mot clef fin_list_increment ";
            throw std::length_error("fin_list_increment");
          }
          long n = 0;
          if (EntierEntier(mot, n) && Contient(*list_incre, n))
            list_choisit.push_back(static_cast<int>(n));
          else
            std::cout << "\n Erreur en lecture de l'increments " << mot << " il n'appartient pas a la liste"
                      << " d'increment possible ON N'EN TIENT PAS COMPTE !! ";
        }
      }
    }
  }
  catch (...)
  {
    RelanceSiSortie();
    std::cout << kEntete << kRefus;
    list_choisit = sauve;
    if (ParaGlob::NiveauImpression() > 3) std::cout << "\n Increment_vrml::Lecture_parametres_OrdreVisu(..";
  }
  entreePrinc.NouvelleDonneeCVisu();
}

void Increment_vrml::Ecriture_parametres_OrdreVisu(UtilLecture& entreePrinc)
{
  std::ofstream& sort = *entreePrinc.Sort_CommandeVisu();
  sort << "\n #  ----------------------------- definition de la liste des increments a balayer: ---------------- "
       << "\n debut_list_increment #  un mot cle de debut de liste ";
  Ecrit_para_OrdreVisu_general(entreePrinc);
  sort << "\n # une liste d'entier separee par des blancs, ou le mot cle (tous_les_increments) "
       << "\n #   un mot cle de fin de liste ( fin_list_increment)"
       << "\n";
  const std::list<int> vide;
  const std::list<int>& dispo = list_incre ? *list_incre : vide;
  bool mot_cle = false;
  if (list_choisit == dispo)
  {
    sort << " tous_les_increments   ";
    mot_cle = true;
  }
  if (!dispo.empty())
  {
    std::list<int> avec_premier(list_choisit);
    avec_premier.push_front(dispo.front());
    if (avec_premier == dispo)
    {
      sort << " tous_les_increments_moins_zero   ";
      mot_cle = true;
    }
  }
  if (list_choisit.size() == 1 && !dispo.empty() && list_choisit.front() == dispo.back())
  {
    sort << " dernier_increment   ";
    mot_cle = true;
  }
  if (!mot_cle)
  {
    int compte = 0;
    for (int n : list_choisit)
    {
      sort << " " << n;
      if (++compte % kNbParLigne == 0) sort << "\n";
    }
  }
  sort << " fin_list_increment \n";
}
