#include "output/ChoixDesMaillages_vrml.h"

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
// Refused list of the block: the reason is printed by the reader.
struct ListeRefusee
{
};

const char* const kEntete = "\n Erreur en lecture de la liste de maillage à visualiser a partir d'un fichier .CVisu,";
const char* const kRefus = " on ne tiens pas compte  de la liste fournie !! ";
const long kNbMotsMax = 1000000;  // bound of the words of one list

// Integer written as the whole word; false otherwise.
bool EntierEntier(const std::string& mot, long& n)
{
  if (mot.empty()) return false;
  char* fin = nullptr;
  errno = 0;
  n = std::strtol(mot.c_str(), &fin, 10);
  return errno == 0 && *fin == '\0';
}
}  // namespace

ChoixDesMaillages_vrml::ChoixDesMaillages_vrml()
  : OrdreVisu("............choix du ou des maillages a visualiser",
              "definition des numeros de maillage que l'on souhaite visualiser ", "cmv")
{
}

void ChoixDesMaillages_vrml::Init_nb_maill(int& nb)
{
  nb_maillage = &nb;
  list_choisit.clear();
  for (int i = 1; i <= nb; ++i) list_choisit.push_back(i);
}

void ChoixDesMaillages_vrml::Lecture_parametres_OrdreVisu(UtilLecture& entreePrinc)
{
  if (entreePrinc.ligne_filtree_CVisu.find("debut_choix_maillage") == std::string::npos) return;
  const std::list<int> sauve = list_choisit;
  try
  {
    std::string mot;
    *entreePrinc.flot_donnee_CVisu >> mot;
    if (mot != "debut_choix_maillage")
    {
      std::cout << kEntete << " le premier enregistrement doit etre le mot clef: debut_choix_maillage " << kRefus;
    }
    else
    {
      Lect_para_OrdreVisu_general(entreePrinc);
      list_choisit.clear();
      // the list may go on over several records, up to its end keyword
      bool fini = false;
      for (long nb_mots = 0; !fini;)
      {
        if (!(*entreePrinc.flot_donnee_CVisu >> mot))
        {
          entreePrinc.NouvelleDonneeCVisu();
          continue;
        }
        if (mot == "fin_choix_maillage")
        {
          fini = true;
          continue;
        }
        if (++nb_mots > kNbMotsMax)
        {
          std::cout << kEntete << " plus de " << kNbMotsMax << " numeros sans le mot clef fin_choix_maillage "
                    << kRefus;
          throw ListeRefusee();
        }
        long n = 0;
        const long nb_maxi = nb_maillage ? *nb_maillage : 2147483647L;
        if (!EntierEntier(mot, n) || n < 1 || n > nb_maxi)
        {
          std::cout << kEntete << " le numero de maillage " << mot << " n'existe pas";
          if (nb_maillage) std::cout << " (maillages de 1 a " << *nb_maillage << ")";
          std::cout << kRefus;
          throw ListeRefusee();
        }
        list_choisit.push_back(static_cast<int>(n));
      }
    }
  }
  catch (const ListeRefusee&)
  {
    list_choisit = sauve;
  }
  catch (...)
  {
    RelanceSiSortie();
    std::cout << kEntete << kRefus;
    list_choisit = sauve;
    if (ParaGlob::NiveauImpression() > 3)
      std::cout << "\n ChoixDesMaillages_vrml::Lecture_parametres_OrdreVisu(..";
  }
  entreePrinc.NouvelleDonneeCVisu();
}

void ChoixDesMaillages_vrml::Ecriture_parametres_OrdreVisu(UtilLecture& entreePrinc)
{
  std::ofstream& sort = *entreePrinc.Sort_CommandeVisu();
  sort << "\n #  ----------------------------- choix des maillages a visualiser: ---------------- "
       << "\n #  la liste est facultative, par defaut la visualisation concerne le premier maillage"
       << "\n debut_choix_maillage #  un mot cle de debut,";
  Ecrit_para_OrdreVisu_general(entreePrinc);
  sort << "\n #  une liste d'entiers , puis <fin_choix_maillage>, sur une meme ligne"
       << "\n";
  for (int n : list_choisit) sort << " " << n;
  sort << " fin_choix_maillage \n";
}
