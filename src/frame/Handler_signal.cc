#include "frame/Handler_signal.h"

#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <iostream>
#include <sstream>
#include <string>

#include "control/ParaAlgoControle.h"
#include "frame/ParaGlob.h"
#include "frame/Sortie.h"
#include "frame/Util_chaines.h"

namespace {

// Signals recorded by the handler, taken at the next polling point.
volatile std::sig_atomic_t sigint_recu = 0;
volatile std::sig_atomic_t sigterm_recu = 0;

// True while the menu is on the screen: a SIGINT then stops the run.
bool menu_ouvert = false;

// Set when a SIGTERM has stopped the run.
bool arret_sigterm = false;

// Largest choice of the menu.
const int choix_maxi = 7;

// Marks the menu open for the life of the object.
class MenuOuvert
{
 public:
  MenuOuvert() : ancien_(menu_ouvert) { menu_ouvert = true; }
  ~MenuOuvert() { menu_ouvert = ancien_; }
  MenuOuvert(const MenuOuvert&) = delete;
  MenuOuvert& operator=(const MenuOuvert&) = delete;

 private:
  bool ancien_;
};

// A console write cut short by a signal leaves the stream failed: every later message
// would be lost.
void Remise_en_etat_sorties()
{
  if (!std::cout.good())
  {
    std::clearerr(stdout);
    std::cout.clear();
  }
  if (!std::cerr.good())
  {
    std::clearerr(stderr);
    std::cerr.clear();
  }
}

// The answer without its surrounding blanks, in lower case.
std::string Minuscules_sans_blancs(const std::string& s)
{
  const std::string::size_type deb = s.find_first_not_of(" \t\r");
  if (deb == std::string::npos)
    return std::string();
  const std::string::size_type fin = s.find_last_not_of(" \t\r");
  return Minuscules(s.substr(deb, fin - deb + 1));
}

// True when the whole text is an integer; its value in n.
bool Entier(const std::string& texte, int& n)
{
  std::istringstream is(texte);
  if (!(is >> n))
    return false;
  return is.peek() == std::char_traits<char>::eof();
}

void Message_hors_plage()
{
  std::cout << "\n Erreur on attendait un entier entre 0 et " << choix_maxi << " !!, "
            << "\n redonnez une bonne valeur"
            << "\n ou taper f ou 0 pour arreter le programme";
}

// Carries out choices 2 to 7.
void Execute_choix(int n)
{
  ParaGlob* para = ParaGlob::param;
  ParaAlgoControle* control = (para != nullptr) ? para->ParaAlgoContActifs() : nullptr;
  switch (n)
  {
    case 2:
      if (para != nullptr)
        para->ChangeDemandeLectureSecondaireInPointInfo(1);
      break;
    case 3:
      if (control != nullptr)
        control->ChangeSortieEquilibreGlobal(true);
      break;
    case 4:
      if (control != nullptr)
        control->ChangeSortieEtatActuelDansBI(true);
      break;
    case 5:
      if (control != nullptr)
        control->ChangeSortieEtatActuelDansCVisu(true);
      break;
    case 6:
      if (para != nullptr)
        para->Affiche_GrandeurGlobal(std::cout);
      break;
    case 7:
      if (para != nullptr)
        para->Modif_interactive_constante_utilisateur();
      break;
    default:
      break;
  }
}

// The console menu: returns to go on, or stops the run through Sortie(0).
void Menu_interruption()
{
  const MenuOuvert ouvert;
  std::cout << "\n   --- definition des parametres de controle ------       ";
  while (true)
  {
    std::cout << "\n choix : "
              << "\n (0 ou f)  (defaut) fin immediate d'execution  "
              << "\n (1 ou c)  continue l'execution "
              << "\n (2)  lecture de donnees secondaire dans le .info"
              << "\n (3)  sortie de la recherche d'equilibre global "
              << "\n (4)  sauvegarde de l'etat actuel dans le .BI "
              << "\n (5)  sauvegarde post-traitement (CVisu) actuel"
              << "\n (6)  affiche nom grandeurs actuelles accessibles globalement "
              << "\n (7)  modification d'une constante globale utilisateur "
              << "\n  ";
    std::cout.flush();
    std::string reponse;
    int n = -1;
    try
    {
      reponse = Minuscules_sans_blancs(lect_return_defaut(false, "f"));
      // A typing error must not end a calculation: only a number or the listed letters
      // are choices.
      if (reponse == "f")
        n = 0;
      else if (reponse == "c")
        n = 1;
      else if (!Entier(reponse, n))
        n = -1;
    }
    catch (...)
    {
      RelanceSiSortie(false);
      std::cout << "\n *** erreur inconnue, on continue" << std::endl;
      continue;
    }
    if (n == 0)
      Sortie(0);
    if (n == 1)
      return;
    if (n < 0 || n > choix_maxi)
    {
      Message_hors_plage();
      continue;
    }
    try
    {
      Execute_choix(n);
    }
    catch (...)
    {
      RelanceSiSortie(false);
      std::cout << "\n *** erreur inconnue, on continue" << std::endl;
    }
  }
}

}  // namespace

void Handler_signal(int sig)
{
  if (sig == SIGINT || sig == SIGTERM)
  {
    // the first one was not taken: the program does not poll, end it here (only
    // async-signal-safe calls)
    if (sigint_recu != 0 || sigterm_recu != 0)
      _exit(128 + sig);
    if (sig == SIGINT)
      sigint_recu = 1;
    else
      sigterm_recu = 1;
  }
  else
    Menu_interruption();
}

bool Signal_en_attente() { return sigint_recu != 0 || sigterm_recu != 0; }

bool Arret_par_SIGTERM() { return arret_sigterm; }

void Traite_signal_en_attente()
{
  if (sigint_recu == 0 && sigterm_recu == 0)
    return;
  Remise_en_etat_sorties();
  if (sigterm_recu != 0)
  {
    // the end asked from outside (a batch runner, the system): never a question
    sigint_recu = 0;
    sigterm_recu = 0;
    arret_sigterm = true;
    Sortie(0);
  }
  sigint_recu = 0;
  // the menu needs someone at a terminal; a second interrupt at the menu means stop
  if (menu_ouvert || !Console_interactive())
    Sortie(0);
  Menu_interruption();
}
