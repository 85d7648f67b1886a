/*
 * Maintains the list of increments to draw, chosen among the available increments that the manager
 * owns. The choice comes from a console dialogue, from a .CVisu block or from a default, and each
 * way ends in the same member list, which the managers read through a pointer. Init_list_inc has
 * to run before the dialogue or the reading to be of use: without available increments the
 * dialogue returns at once, and without a list the reader falls back to increment 0. The writer
 * prefers keywords to numbers, so a stored choice such as the last increment can follow a later
 * calculation with more increments.
 */
#include "output/Increment_vrml.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <iterator>
#include <limits>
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
const char* const kDebutListeIncrement = "debut_list_increment";
}  // namespace

namespace
{
const char* const kEnteteIncrements = "\n Erreur en lecture des increments a partir d'un fichier .CVisu,";
const char* const kRefusIncrements = " on ne tiens pas compte  de la liste fournie !! ";
const long kNbMotsMaxIncrements = 1000000;  // bound of the words of one list
const int kNbParLigne = 51;       // numbers per written line

// Accepts a word only when the whole of it is a decimal integer that fits a long: "12" gives 12,
// while "12a" stops at the "a" and is refused. errno is cleared first because strtol sets it on
// overflow but does not reset it. The empty word needs its own test, since strtol would leave fin
// on the terminator and give 0. Negative numbers pass here; the caller rejects them.
bool EntierEntierIncrements(const std::string& mot, long& n)
{
  if (mot.empty()) return false;
  char* fin = nullptr;
  errno = 0;
  n = std::strtol(mot.c_str(), &fin, 10);
  return errno == 0 && *fin == '\0';
}

// A record that names its increments by a keyword holds only keywords of the list and its
// end keyword; a record of numbers (no keyword) is not concerned.
bool MotsClesSeuls(const std::string& ligne)
{
  std::istringstream flot(ligne);
  std::string mot;
  bool cle = false, autre = false;
  while (flot >> mot)
  {
    // The keywords are searched as parts of a word, like in the reader, but the next test wants
    // exact words. So "dernier_increment 5" and a misspelt "tous_les_incrementsX" are both
    // refused, while "0 5 10 fin_list_increment" passes because it holds no keyword.
    if (mot.find("tous_les_increments") != std::string::npos || mot.find("dernier_increment") != std::string::npos)
      cle = true;
    if (mot != "tous_les_increments" && mot != "tous_les_increments_moins_zero" && mot != "dernier_increment" &&
        mot != "fin_list_increment")
      autre = true;
  }
  return !cle || !autre;
}

// n stays a long in the comparison, so a number too large for an int matches nothing. A caller
// that found its number can therefore convert it to int without loss.
bool Contient(const std::list<int>& l, long n)
{
  return std::find(l.begin(), l.end(), n) != l.end();
}
}  // namespace

Increment_vrml::Increment_vrml()
  : OrdreVisu(".........................choix numeros d'increment",
              "definition d'un numero d'increment ou d'une liste de numero", "cni")
{
  // The qualified call activates the order without opening the console dialogue of this class.
  OrdreVisu::ChoixOrdre();
}

void Increment_vrml::Init_list_inc_DebuEtFin()
{
  // With 0 5 10 available the choice becomes 0 10. With only 0 available the second test keeps 0
  // from being entered twice.
  list_choisit.assign(1, 0);
  if (list_incre && !list_incre->empty() && list_incre->back() != 0) list_choisit.push_back(list_incre->back());
}

void Increment_vrml::ChoixOrdre()
{
  // This return also protects the code below, which takes dispo.back() and the successor of
  // dispo.begin() without testing for an empty list. The current choice is left as it was.
  if (list_incre == nullptr || list_incre->empty())
  {
    std::cout << "\n *** pas d'increment disponible en dehors de l'increment 0 mis par defaut !! ";
    return;
  }
  const std::list<int>& dispo = *list_incre;
  auto affiche = [](const std::list<int>& l) {
    for (int m : l) std::cout << m << " ";
  };
  // a positive number (or 0 when ajout) is added when absent, otherwise removed
  auto applique = [this](int k, bool ajout) {
    if (ajout)
    {
      if (!Contient(list_choisit, k)) list_choisit.push_back(k);
    }
    else
      list_choisit.remove(k);
  };
  // two bounds read from the console, checked against the available list
  auto bornes = [&](bool avec_pas, std::list<int>::const_iterator& ia, std::list<int>::const_iterator& ib, int& a,
                    int& pas) {
    a = 0;
    int b = 0;
    // After a failed read the stream refuses further input until it is cleared, and the rest of
    // the line has to be dropped so that the next question does not meet it.
    if (!(std::cin >> a >> b)) std::cin.clear();
    std::cin.ignore(std::numeric_limits<std::streamsize>::max(), '\n');
    pas = 1;
    if (avec_pas)
    {
      std::cout << "\n pas entre deux increments consecutifs (un entier) : ";
      // A negative step is taken by its absolute value, because the interval is walked forwards
      // only.
      pas = std::abs(static_cast<int>(lect_double()));
      if (pas == 0) pas = 1;  // a zero step would never move
    }
    ia = std::find(dispo.begin(), dispo.end(), std::abs(a));
    ib = std::find(dispo.begin(), dispo.end(), std::abs(b));
    // The bounds are compared by their position in the available list, not by their value. Equal
    // bounds are accepted and give an interval of one increment. Only the sign of the first bound
    // counts later, for adding or removing.
    if (ia == dispo.end() || ib == dispo.end() || std::distance(dispo.begin(), ia) > std::distance(dispo.begin(), ib))
    {
      std::cout << "erreur de borne (inexistantes ou pas dans le bon ordre ?) ";
      return false;
    }
    return true;
  };
  bool fini = false;
  // The loop ends when an option has taken effect or on one of the two quick answers. An invalid
  // answer leaves fini false and the questions start again.
  while (!fini)
  {
    try
    {
      std::cout << "\n liste actuelle: ";
      affiche(list_choisit);
      std::cout << "\n liste des increments disponibles (en plus de l'increment 0 mis par defaut): ";
      affiche(dispo);
      std::cout << "\n parametre par defaut ? le dernier increment (rep 'o') pour accepter "
                << "\n                                             (rep 'ac') pour laisser en l'etat"
                << "\n                                             (sinon autre) \n";
      std::string rep = lect_return_defaut(false, "o");
      if (rep == "ac")
      {
        std::cout << "\n aucun changement ";
        break;
      }
      if (rep == "o")
      {
        // This adds the last increment to the current choice, whereas option 7 replaces the choice
        // by it. With 0 chosen and 10 the last available, "o" gives 0 10 and option 7 gives 10
        // alone.
        applique(dispo.back(), true);
        break;
      }
      std::cout << "\n voulez-vous effacer la liste actuelle qui est : ";
      affiche(list_choisit);
      std::cout << "\n rep 'o' pour effacer sinon autre (defaut)? ";
      if (lect_return_defaut(false, "n") == "o") list_choisit.clear();
      std::cout << "\n differentes options : "
                << "\n un increment                               rep : 1 "
                << "\n un interval d'increments par pas de 1      rep : 2 "
                << "\n un interval d'increments avec choix du pas "
                << "\n entre deux increment choisit               rep : 3 "
                << "\n une liste d'increments                     rep : 4 "
                << "\n tous les increments                        rep : 5 "
                << "\n tous les increments sans l'increment 0     rep : 6 "
                << "\n le dernier increment   (defaut)            rep : 7 ";
      rep = lect_return_defaut(false, "7");
      if (rep != "7")
        std::cout << "\n un premier chiffre negatif indique que c'est un increment a retirer (si possible)"
                  << "\n par contre s'il est positif c'est un increment a ajouter (s'il n'existe pas deja)"
                  << "\n les increments sont systematiquement ordonne en fin de traitement ";
      if (rep == "1")
      {
        std::cout << "\n numero d'increment : ";
        const int k = static_cast<int>(lect_double());
        if (Contient(dispo, std::abs(k)))
        {
          applique(std::abs(k), k > 0);
          fini = true;
        }
      }
      else if (rep == "2" || rep == "3")
      {
        std::cout << "\n increment de depart et increment de fin (deux entiers) : ";
        std::list<int>::const_iterator ia, ib;
        int a = 0, pas = 1;
        if (bornes(rep == "3", ia, ib, a, pas))
        {
          // The end is one past the upper bound, so that bound can itself be chosen. Changing
          // list_choisit in the loop does not disturb these iterators, which belong to the
          // available list.
          const auto fin = std::next(ib);
          for (auto it = ia; it != fin;)
          {
            applique(*it, a >= 0);
            // The step counts places in the available list, not increment numbers: with 0 10 20
            // 30, bounds 0 and 30 and a step of 2, it takes 0 and 20. Moving one place at a time
            // with a test keeps the iterator from running past the end.
            for (int p = 0; p < pas && it != fin; ++p) ++it;
          }
          fini = true;
        }
      }
      else if (rep == "4")
      {
        std::cout << "\nl'entree d'une liste d'increment s'effectue numero par numero ";
        for (bool encore = true; encore;)
        {
          std::cout << "\n un  numero ?  (un nombre flottant (ex 1.2)pour finir) : ";
          const float x = static_cast<float>(lect_double());
          const int k = static_cast<int>(x);
          // A number with a fraction ends the entry: 1.2 is cut to 1, the two differ and encore
          // becomes false.
          encore = (x == static_cast<float>(k));
          if (Contient(dispo, std::abs(k)))
          {
            applique(std::abs(k), k >= 0);
            fini = true;
          }
          else
          {
            std::cout << "\n numero non acceptable cf la liste : ";
            affiche(dispo);
            std::cout << "\n recommencez ";
            // An unavailable number ends the entry. If no earlier number was accepted, fini is
            // still false and the whole menu comes back.
            encore = false;
          }
        }
      }
      else if (rep == "5")
      {
        list_choisit = dispo;
        fini = true;
      }
      else if (rep == "6")
      {
        // The first available increment is skipped by its position; the test at the top of the
        // method guarantees that there is one.
        list_choisit.assign(std::next(dispo.begin()), dispo.end());
        fini = true;
      }
      else if (rep == "7")
      {
        list_choisit.assign(1, dispo.back());
        fini = true;
      }
      else
        std::cout << "\n choix non valide";
    }
    catch (...)
    {
      RelanceSiSortie();
      std::cout << "\n Erreur en lecture des increments, recommencer";
    }
  }
  // This is reached on each way out of the loop, so a choice left unchanged is sorted and the
  // order made active as well.
  Propre_liste(list_choisit);
  OrdreVisu::ChoixOrdre();
}

void Increment_vrml::Lecture_parametres_OrdreVisu(UtilLecture& entreePrinc)
{
  // When the record opens another block, nothing is consumed, so it stays current for the order it
  // belongs to.
  if (entreePrinc.ligne_filtree_CVisu.find(kDebutListeIncrement) == std::string::npos) return;
  // The copy is taken before the list is cleared, so that a failure in the middle of the block can
  // be undone.
  const std::list<int> sauve = list_choisit;
  try
  {
    std::string mot;
    *entreePrinc.flot_donnee_CVisu >> mot;
    if (mot != kDebutListeIncrement)
    {
      std::cout << kEnteteIncrements << " le premier enregistrement doit etre le mot clef: debut_list_increment " << kRefusIncrements;
      entreePrinc.Erreur_ordre_CVisu(kDebutListeIncrement);
    }
    else
    {
      // This reads the activity line and moves on, so the filtered line examined below is the one
      // that holds the keywords or the first numbers.
      Lect_para_OrdreVisu_general(entreePrinc);
      list_choisit.clear();
      const std::string& ligne = entreePrinc.ligne_filtree_CVisu;
      if (!MotsClesSeuls(ligne))
      {
        std::cout << kEnteteIncrements << " un mot de l'enregistrement ( " << ligne
                  << ") n'est ni un mot cle de la liste ni fin_list_increment," << kRefusIncrements;
        entreePrinc.Erreur_ordre_CVisu(kDebutListeIncrement);
      }
      // The longer keyword has to be tested before "tous_les_increments", which is a part of it
      // and would match first. A record with several keywords is settled by this same order of
      // tests.
      if (list_incre == nullptr)
        list_choisit.push_back(0);
      else if (ligne.find("tous_les_increments_moins_zero") != std::string::npos)
      {
        list_choisit = *list_incre;
        // The first increment is dropped only when it is 0: 0 5 10 gives 5 10, and 5 10 stays
        // whole.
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
          // A failed read means that the record is used up, so the next one is loaded and the read
          // tried again. The stream is fetched from the reader at each turn, and these retries do
          // not count as words.
          if (!(*entreePrinc.flot_donnee_CVisu >> mot))
          {
            entreePrinc.NouvelleDonneeCVisu();
            continue;
          }
          if (mot == "fin_list_increment") break;
          // Refused words count too, so a file without the end keyword cannot keep the loop going
          // forever. The exception is caught below, which restores the saved list.
          if (++nb_mots > kNbMotsMaxIncrements)
          {
            std::cout << kEnteteIncrements << " plus de " << kNbMotsMaxIncrements << " numeros sans le mot clef fin_list_increment ";
            throw std::length_error("fin_list_increment");
          }
          long n = 0;
          // A word such as "-3" is an integer but no increment number, so it is treated like plain
          // text. A valid number that is merely unavailable, say 7 among 0 5 10, is dropped with
          // the message alone.
          const bool numero = EntierEntierIncrements(mot, n) && n >= 0;
          if (numero && Contient(*list_incre, n))
            list_choisit.push_back(static_cast<int>(n));
          else
            std::cout << "\n Erreur en lecture de l'increments " << mot << " il n'appartient pas a la liste"
                      << " d'increment possible ON N'EN TIENT PAS COMPTE !! ";
          // a word that is no increment number: the list is wrong (its end keyword missing,
          // say), whatever the increments saved
          if (!numero)
            entreePrinc.Erreur_ordre_CVisu(kDebutListeIncrement);
        }
      }
    }
  }
  catch (...)
  {
    RelanceSiSortie();
    std::cout << kEnteteIncrements << kRefusIncrements;
    entreePrinc.Erreur_ordre_CVisu(kDebutListeIncrement);
    // Numbers already taken from the faulty block are discarded together. Only the list is
    // restored: the activity of the order stays as the block set it.
    list_choisit = sauve;
    if (ParaGlob::NiveauImpression() > 3) std::cout << "\n Increment_vrml::Lecture_parametres_OrdreVisu(..";
  }
  // This also follows a reported error, so that reading resumes with a new record.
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
  // An empty list stands in for a missing one, so the comparisons below need no null test.
  const std::list<int> vide;
  const std::list<int>& dispo = list_incre ? *list_incre : vide;
  bool mot_cle = false;
  // The keyword tests are independent and several may succeed: when 0 is both the only available
  // and the only chosen increment, "tous_les_increments" and "dernier_increment" are both written.
  // The reader then settles on the first.
  if (list_choisit == dispo)
  {
    sort << " tous_les_increments   ";
    mot_cle = true;
  }
  if (!dispo.empty())
  {
    // Putting the first available increment back in front shows whether it is the only one left
    // out: with 0 5 10 available, the choice 5 10 becomes 0 5 10 and matches.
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
      // The line break is harmless for the reader, which goes on over several records until the
      // end keyword.
      if (++compte % kNbParLigne == 0) sort << "\n";
    }
  }
  sort << " fin_list_increment \n";
}

const char* Increment_vrml::Mot_debut_CVisu() const { return kDebutListeIncrement; }
