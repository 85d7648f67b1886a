/*
 * Keeps the list of mesh numbers to display and lets it be changed from a console menu or from a
 * block of a .CVisu command file, which it can also write. Init_nb_maill supplies the number of
 * meshes and selects them all; the menu and the reader then check numbers against that count. The
 * reader works on the live list and puts a saved copy back when the block is refused. The writer
 * produces the same keywords that the reader looks for.
 */
#include "output/ChoixDesMaillages_vrml.h"

#include <algorithm>
#include <cerrno>
#include <limits>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>
#include <stdexcept>
#include <string>

#include "frame/ParaGlob.h"
#include "frame/Sortie.h"
#include "frame/UtilLecture.h"
#include "frame/Util_chaines.h"

namespace
{
// The writer spells this keyword out inside its own text, so a change here must be repeated there
// or written blocks will no longer be recognised.
const char* const kDebutChoixMaillage = "debut_choix_maillage";
}  // namespace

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
  // An empty word has to be refused here, because strtol would stop at once on the terminating
  // null and the final test would accept it as 0.
  if (mot.empty()) return false;
  char* fin = nullptr;
  // strtol sets errno on overflow but never clears it, so an old error would otherwise reject a
  // good number. The end pointer rejects trailing text: "12a" stops at the "a".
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
  // The address is kept, not the value: nb must outlive its use here, and later changes to it are
  // seen by the range checks. The list itself is filled only now, so nb = 3 gives 1 2 3 until
  // something edits it.
  nb_maillage = &nb;
  list_choisit.clear();
  for (int i = 1; i <= nb; ++i) list_choisit.push_back(i);
}

void ChoixDesMaillages_vrml::ChoixOrdre()
{
  // Without an attached count n is 0, so every mesh number is refused and the menu can only be
  // left through 'o' or the no-action answers.
  const int n = nb_maillage ? *nb_maillage : 0;
  auto affiche_liste = [this] {
    for (int m : list_choisit) std::cout << m << " ";
  };
  auto echo = [](const std::string& rep) { std::cout << " (lue: " << rep << ") " << std::endl; };
  // a positive number is added when absent, a negative one removed
  auto applique = [this](int k) {
    // Callers have already excluded 0 and checked the range. Removing a number that is not in the
    // list changes nothing.
    if (k > 0)
    {
      if (std::find(list_choisit.begin(), list_choisit.end(), k) == list_choisit.end()) list_choisit.push_back(k);
    }
    else
      list_choisit.remove(-k);
  };
  // An unusable answer leaves this false and the whole menu is shown again. Edits already made
  // persist, so a list erased in one round is still empty in the next.
  bool fini = false;
  while (!fini)
  {
    std::cout << "\n liste actuelle des maillages : ";
    affiche_liste();
    std::cout << "\n liste des maillage disponibles : " << " de 1 à " << n
              << "\n parametre par defaut ? tous les maillages "
              << "   (rep 'o') pour accepter sinon autre ";
    std::string rep = lect_return_defaut(false, "o");
    echo(rep);
    if (rep == "o")
    {
      for (int i = 1; i <= n; ++i) list_choisit.push_back(i);
      break;
    }
    std::cout << "\n voulez-vous effacer la liste actuelle qui est : ";
    affiche_liste();
    std::cout << "\n rep 'o' pour effacer sinon autre (defaut)? ";
    rep = lect_return_defaut(false, "n");
    echo(rep);
    if (rep == "o") list_choisit.clear();
    std::cout << "\n entree des numeros de maillage   "
              << "\n (un numero negatif signifie que l'on ne veut que les frontieres du maillage) : "
              << "\n un seul maillage              rep : 1 "
              << "\n un intervalle de maillages    rep : 2 "
              << "\n une liste de maillage         rep : 3 "
              << "\n aucune action (defaut)        rep : o (ou 0) "
              << "\n un premier chiffre negatif indique que c'est un maillage à retirer (si possible)"
              << "\n par contre s'il est positif c'est un maillage a ajouter (s'il n'existe pas deja)"
              << "\n les increments sont systematiquement ordonne en fin de traitement \n rep ? ";
    rep = lect_return_defaut(false, "0");
    echo(rep);
    if (rep == "1")
    {
      std::cout << "\n numero du maillage ? : ";
      const int k = static_cast<int>(lect_double());
      if (std::abs(k) >= 1 && std::abs(k) <= n)
      {
        applique(k);
        fini = true;
      }
    }
    else if (rep == "2")
    {
      std::cout << "\n numero de depart et numero de fin (deux entiers):  ";
      int a = 0, b = 0;
      // A failed read leaves a or b at 0, which the bounds test below rejects. The error state
      // must be cleared first, since ignore does nothing on a failed stream; ignore then drops the
      // rest of the line so that it is not taken as the next answer.
      if (!(std::cin >> a >> b)) std::cin.clear();
      std::cin.ignore(std::numeric_limits<std::streamsize>::max(), '\n');
      if (std::abs(a) < 1 || std::abs(a) > n || std::abs(b) < 1 || std::abs(b) > n)
        std::cout << "erreur de bornes  ";
      else
      {
        // Only the sign of the first bound chooses between adding and removing: "-2 4" removes 2,
        // 3 and 4, and "2 -4" adds them.
        for (int m = std::abs(a); m <= std::abs(b); ++m) applique(a < 0 ? -m : m);
        fini = true;
      }
    }
    else if (rep == "3")
    {
      std::cout << "\nl'entree d'une liste de numeros de maillages s'effectue numero par numero: ";
      for (;;)
      {
        std::cout << "\n un  numero ? puis return (ou 0 pour finir): " << std::endl;
        const int k = static_cast<int>(lect_double());
        if (k == 0) break;
        if (std::abs(k) <= n)
        {
          applique(k);
          // One accepted number is enough to leave the menu once 0 is typed. If 0 comes first, or
          // after refused numbers only, the menu starts again.
          fini = true;
        }
        else
          std::cout << "\n numero non acceptable (doit etre compris entre 1 et " << n << "\n recommencez ";
      }
    }
    else if (rep == "o" || rep == "0")
      fini = true;
    else
      std::cout << "\n choix non valide !!  ";
  }
  Propre_liste(list_choisit);
  OrdreVisu::ChoixOrdre();
}

void ChoixDesMaillages_vrml::Lecture_parametres_OrdreVisu(UtilLecture& entreePrinc)
{
  // A record without the keyword is left unconsumed and the list untouched. The search accepts the
  // keyword anywhere in the line, hence the stricter test on the first word further down.
  if (entreePrinc.ligne_filtree_CVisu.find(kDebutChoixMaillage) == std::string::npos) return;
  const std::list<int> sauve = list_choisit;
  try
  {
    std::string mot;
    *entreePrinc.flot_donnee_CVisu >> mot;
    if (mot != kDebutChoixMaillage)
    {
      std::cout << kEntete << " le premier enregistrement doit etre le mot clef: debut_choix_maillage " << kRefus;
      entreePrinc.Erreur_ordre_CVisu(kDebutChoixMaillage);
    }
    else
    {
      Lect_para_OrdreVisu_general(entreePrinc);
      // From here the old selection survives only in sauve. A block with no number before its end
      // keyword is accepted and gives an empty list.
      list_choisit.clear();
      // the list may go on over several records, up to its end keyword
      bool fini = false;
      for (long nb_mots = 0; !fini;)
      {
        // A failed extraction means that the current record is used up, so the next one is loaded
        // and reading resumes. These passes do not count as words.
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
        // Counting before the number is checked bounds the list when the end keyword never appears
        // among the words: word 1000001 causes the refusal.
        if (++nb_mots > kNbMotsMax)
        {
          std::cout << kEntete << " plus de " << kNbMotsMax << " numeros sans le mot clef fin_choix_maillage "
                    << kRefus;
          throw ListeRefusee();
        }
        long n = 0;
        // With no count attached, the largest 32-bit int is the limit, which keeps the conversion
        // to int below within range even where long is wider.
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
    // Numbers accepted before the bad word are dropped too: with 3 meshes, "1 2 7" restores the
    // previous list instead of keeping 1 and 2.
    entreePrinc.Erreur_ordre_CVisu(kDebutChoixMaillage);
    list_choisit = sauve;
  }
  catch (...)
  {
    // Other exceptions that get past this call end like a refused list, with the saved selection
    // restored.
    RelanceSiSortie();
    std::cout << kEntete << kRefus;
    entreePrinc.Erreur_ordre_CVisu(kDebutChoixMaillage);
    list_choisit = sauve;
    if (ParaGlob::NiveauImpression() > 3)
      std::cout << "\n ChoixDesMaillages_vrml::Lecture_parametres_OrdreVisu(..";
  }
  // Reached after an accepted block and after a handled refusal alike, so the caller finds a new
  // record loaded in both cases.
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
  // The numbers need the leading space as separator, because the reader splits the list on white
  // space. An empty list leaves just the end keyword, which reads back as an empty list.
  for (int n : list_choisit) sort << " " << n;
  sort << " fin_choix_maillage \n";
}

const char* ChoixDesMaillages_vrml::Mot_debut_CVisu() const { return kDebutChoixMaillage; }
