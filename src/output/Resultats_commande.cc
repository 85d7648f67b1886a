// The result section written by the command-file builder.

#include <fstream>
#include <iostream>
#include <list>
#include <sstream>
#include <string>

#include "containers/Basiques.h"
#include "containers/Tableau.h"
#include "frame/Sortie.h"
#include "frame/UtilLecture.h"
#include "frame/Util_chaines.h"
#include "output/Resultats.h"

namespace
{
// First word of a console line (a record is read word by word); empty when none.
std::string PremierMot(const std::string& rep)
{
  // Extraction skips leading blanks and stops at the next one, so "  E_haut  suite" gives
  // "E_haut". On a blank line nothing is extracted and mot keeps its initial empty value, which
  // ListeReferences tests before keeping a pair.
  std::istringstream flot(rep);
  std::string mot;
  flot >> mot;
  return mot;
}

// The list of (mesh, reference) pairs of the regions.
std::list<Deux_String> ListeReferences()
{
  // The list returned is never empty: leaving the menu with nothing chosen puts in the pair ("_",
  // "E_tout"), so the caller writes at least one region.
  std::list<Deux_String> refs;
  std::cout << "\n -- constitution de la liste des references ---";
  for (;;)
  {
    std::cout << "\n non d'une ref existante                                ->  (rep : nf) "
              << "\n effacer la liste a sortir                              ->  (rep : ef) "
              << "\n la ref tout et un seul maillage(par defaut)            ->  (rep : to) "
              << "\n fin                                                    ->  (rep :  f) ";
    // Answers are lowered before the tests, so NF and nf are the same choice. An answer outside
    // the menu changes nothing and the menu comes round again.
    const std::string rep = Minuscules(lect_return_defaut(false, "f"));
    if (rep == "f")
      break;
    if (rep == "nf")
    {
      // The reference is asked first but stored second: nom1 holds the mesh and nom2 the
      // reference, the order Info_commande_Resultats relies on when it writes the region.
      std::cout << "\n nom de la reference ? ";
      const std::string ref = PremierMot(lect_chaine());
      std::cout << "\n nom du maillage (ou _ si un seul maillage) ? ";
      const std::string mail = PremierMot(lect_chaine());
      // an empty name could not be read back: the pair is not kept
      if (ref.empty() || mail.empty())
        std::cout << "\n un nom vide n'est pas retenu ";
      else
        refs.emplace_back(mail, ref);
    }
    else if (rep == "ef")
      refs.clear();
    else if (rep == "to")
      refs.emplace_back("_", "E_tout");
    if (!refs.empty())
    {
      std::cout << "\n liste actuelle de ref : ";
      for (const Deux_String& d : refs)
        std::cout << "\n maillage: " << d.nom1 << " ref: " << d.nom2 << " ";
      std::cout << "\n ";
    }
  }
  // nothing chosen: the default of the menu (a region without reference could not be read)
  if (refs.empty())
    refs.emplace_back("_", "E_tout");
  return refs;
}

// The list of quantities of the regions.
std::list<std::string> ListeGrandeurs(const Tableau<std::string>& possibles)
{
  // Choices accumulate in the order given, with no search for duplicates: naming one quantity and
  // then answering to lists that quantity twice, unless ef empties the list in between.
  std::list<std::string> grandeurs;
  for (;;)
  {
    // Tableau is numbered from 1. An odd i opens a new line and an even i continues it, which
    // gives two names per line; nine names take five lines.
    for (int i = 1; i <= possibles.Taille(); ++i)
      std::cout << ((i % 2 == 1) ? "\n" : "      ") << possibles(i);
    std::cout << "\n"
              << "\n non d'une grandeur                                ->  (rep : gr) "
              << "\n effacer la liste a sortir                         ->  (rep : ef) "
              << "\n toutes les grandeurs (par defaut)                 ->  (rep : to) "
              << "\n fin                                               ->  (rep :  f) ";
    const std::string rep = Minuscules(lect_return_defaut(false, "f"));
    if (rep == "f")
      break;
    if (rep == "gr")
    {
      std::cout << "\n nom de la grandeurs ? ";
      const std::string nom = PremierMot(lect_chaine());
      // The name is compared exactly as typed, without the lowering applied to the menu answers,
      // and a refused name leaves the list as it was.
      if (possibles.Contient(nom))
        grandeurs.push_back(nom);
      else
        std::cout << "\n erreur la grandeur (** " << nom
                  << " **)  donnee ne correspond pas a une grandeur acceptable ";
    }
    else if (rep == "ef")
      grandeurs.clear();
    else if (rep == "to")
      for (int i = 1; i <= possibles.Taille(); ++i)
        grandeurs.push_back(possibles(i));
    if (!grandeurs.empty())
    {
      std::cout << "\n liste actuelle de grandeurs : ";
      for (const std::string& g : grandeurs)
        std::cout << g << " ";
      std::cout << "\n ";
    }
  }
  // nothing chosen: the default of the menu (a region without quantity could not be read)
  if (grandeurs.empty())
    for (int i = 1; i <= possibles.Taille(); ++i)
      grandeurs.push_back(possibles(i));
  return grandeurs;
}
}  // namespace

void Resultats::Info_commande_Resultats()
{
  // The stream belongs to utilLecture and is dereferenced at once, so the command file under
  // construction must be open before this dialogue starts.
  std::ofstream& sort = *utilLecture->Commande_pointInfo();
  for (;;)
  {
    std::cout << "\n\n sortie standard ?                (rep o) "
              << "\n infos fichiers speciaux          (rep ?) "
              << "\n sorte fichiers speciaux          (rep s) "
              << "\n fin                              (rep f) ";
    const std::string rep = lect_return_defaut(false, "f");
    if (Minuscules(rep) == "f")
      break;
    // The digit 0 is accepted as the letter o. After a section is written the menu returns, so
    // each further o or s appends another section until f is given.
    if (rep == "o" || rep == "O" || rep == "0")
      sort << "\n#  ------------------------------------------------------------------------------------ "
           << "\n      resultats  pas_de_sortie_finale_ "
           << "\n      COPIE 0   "
           << "\n#";
    else if (rep == "?")
      std::cout << "\n Il s'agit uniquement des sorties automatiques effectuees a la fin de l'execution "
                << "\n donc des infos sur l'etat final en fin de calcul "
                << "\n fichiers: "
                << "\n  .res (grandeurs aux pti)           ; _cab.isoe               (tableau des contraintes)"
                << "\n  .ddl (les ddl aux noeuds)          ; .reac     (les reactions due aux blocages divers)"
                << "\n  .cont (les reactions de contact)   ; _dpl.points (tableau des deplacements des noeuds)"
                << "\n  L'eventail de choix est restreint, si l'on veut plus de choix il faut utiliser la sortie "
                   "interactive "
                << "\n  et construire un fichier .CVisu  "
                << "\n ce qui est automatique: .ddl, .reac, _cab.isoe, .cont, _dpl.points "
                << "\n ce qui peut etre modifie sont les grandeurs pour le .res "
                << "\n on indique les ref d elements ou l'on veut les sorties, puis la liste des grandeurs ";
    else if (rep == "s")
    {
      // Both dialogues finish before the first character of the section is written, and each
      // returns at least one entry, so a region has both a reference and quantities.
      const std::list<Deux_String> refs = ListeReferences();
      const std::list<std::string> grandeurs = ListeGrandeurs(Grandeurs_possibles());
      sort << "\n#  ---------------- resultats sur des fichiers particuliers -----------"
           << "\n  resultats #----------- "
           << "\n    COPIE 0   "
           << "\n  ";
      // Every region receives the same quantities, on the line after its reference. For the pairs
      // ("_", "E_tout") and ("plaque", "E_haut"), the records are "POINTS_INTEGRATION  E_tout" and
      // "POINTS_INTEGRATION  nom_mail= plaque  E_haut", each followed by the full list of
      // quantities.
      for (const Deux_String& d : refs)
      {
        sort << "\nPOINTS_INTEGRATION  ";
        // The underscore only marks the absence of a mesh name in the dialogue and is not written
        // to the file.
        if (d.nom1 != "_")
          sort << "nom_mail= " << d.nom1 << "  ";
        sort << d.nom2 << "\n";
        for (const std::string& g : grandeurs)
          sort << g << " ";
      }
      sort << "\n ";
    }
  }
  // The stream stays open for its owner, so the text is pushed out here and not left to a later
  // close.
  sort.flush();
}
