// Command templates of the condition sections: the blocages and condition_limite_lineaire_
// sections written from console dialogues, one condition per request.

#include <fstream>
#include <iostream>
#include <string>

#include "conditions/DdlLim.h"
#include "conditions/I_O_Condilineaire.h"
#include "conditions/LesCondLim.h"
#include "blocks/SaisieGabarit.h"
#include "frame/UtilLecture.h"
#include "frame/Util_chaines.h"

namespace {

// Words of one of the two sections.
struct Mots_section
{
  // Goes to the console only, whereas ligne_section and entete go to the command file.
  const char* titre;
  const char* ligne_section;
  const char* entete;
  // Shown on the console only when the user has answered that there are several meshes.
  const char* remarque;
};

// Shared dialogue: ecrit_item(sort, plusieurs_maillages) writes one condition.
template <class F>
void Dialogue_section(UtilLecture& entreePrinc, const Mots_section& m, F ecrit_item)
{
  std::ofstream* fichier = entreePrinc.Commande_pointInfo();
  if (fichier == nullptr) return;  // no command file is being built
  std::ostream& sort = *fichier;
  std::cout << m.titre;
  // Written before the first question, so the file holds the section header even when the user
  // stops at once.
  sort << m.ligne_section << "\n#-----------------------------------------------------------" << m.entete
       << "\n#-----------------------------------------------------------";
  try
  {
    std::cout << "\n cas d'un seul maillage (par defaut) : rep o "
              << "\n cas de plusieurs maillages          : rep n ";
    // Only n or N selects several meshes; another reply, or a plain return, keeps the single mesh.
    const bool plusieurs_maillages = Minuscules(lect_return_defaut(true, "o")) == "n";
    if (plusieurs_maillages) std::cout << m.remarque;
    while (true)
    {
      std::cout << "\n (0 ou f)  (fin)               "
                << "\n (1)  def d'une nouvelle condition "
                << "\n  ";
      // The reply is kept as typed for the error message, while its lower-case copy serves the
      // tests, so F stops as f does.
      const std::string rep = lect_return_defaut(false, "f");
      const std::string minus = Minuscules(rep);
      // Tested before the conversion to an integer, because f is not a number.
      if (minus == "f" || minus == "0") break;
      const int num = ChangeEntier(rep);
      // A reply such as 2 gives the messages and then the menu again, with nothing written to the
      // file.
      if (num < 0 || num > 1)
      {
        std::cout << "\n Erreur on attendait un entier entre 0 et 1 !!, "
                  << "\n redonnez une bonne valeur"
                  << "\n ou taper f ou 0 pour arreter le programme";
        std::cout << "\n le cas " << rep << " n'est pas  traite !!, bizarre, il faut se plaindre !! ";
      }
      else if (num == 1)
        ecrit_item(sort, plusieurs_maillages);
    }
  }
  catch (...)
  {
    // The try surrounds the whole loop, so an exception that reaches this point ends the dialogue
    // of the section; the conditions already written stay in the stream.
    SaisieGabarit::Traite_exception();
    std::cout << "\n Erreur on attendait un des mots cles proposes !!, "
              << "\n redonnez une bonne valeur"
              << "\n ou taper f ou 0 pour sortir ";
  }
  sort << std::flush;
}

}  // namespace

void LesCondLim::Info_commande_LesCondLim1(UtilLecture& entreePrinc)
{
  const Mots_section m{"\n# ----- definition des conditions limites cinematiques ----- ",
                       "\n       blocages #------------# ", "\n#  nom du maillage | Ref noeud |  Blocages",
                       "\n --> les prochaines CL seront associees a un nom de maillage "};
  Dialogue_section(entreePrinc, m, [](std::ostream& sort, bool plusieurs_maillages) {
    // A temporary object is made for each request, so nothing passes from one condition to the
    // next and tabBloq is not filled by the dialogue.
    DdlLim().Info_commande_DdlLim(sort, plusieurs_maillages);
  });
}

void LesCondLim::Info_commande_LesCondLim2(UtilLecture& entreePrinc)
{
  const Mots_section m{"\n# ----- definition des conditions limites lineaires ----- ",
                       "\n       condition_limite_lineaire_  #------------# ",
                       "\n#  nom du maillage | Ref noeud |  CLL ",
                       "\n --> les prochaines CLL seront associees a un nom de maillage "};
  Dialogue_section(entreePrinc, m, [](std::ostream& sort, bool plusieurs_maillages) {
    // As for the blocages, the object lives for one condition only, and tab_iocondiline stays as
    // it is.
    I_O_Condilineaire().Info_commande_conditionLineaire(sort, plusieurs_maillages);
  });
}

void LesCondLim::Info_commande_LesCondLim3(UtilLecture&)
{
  // The command file is not even asked for, so no section header is written for the initial
  // conditions.
  std::cout << "\n *** warning : la partie initialisation n'est pas encore operationnelle *** ";
}
