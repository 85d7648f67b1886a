/*
 * Prints the error messages of the arrays and ends the run through Sortie(1). Tableau<T> calls in
 * once one of its tests has failed, passing the offending index or the current size. Two functions
 * can return: LiberationSignalee after its message, and VerifieMot, which does its own test, when
 * the word is acceptable.
 */
#include "containers/Tableau.h"

#include <cctype>
#include <iostream>

#include "frame/Sortie.h"

namespace TableauErreur {

void TailleConstructeur(const char* label)
{
  std::cout << "\nErreur : taille invalide !\n" << label;
  Sortie(1);
}

// Receives the size the array still has, not the negative one asked for.
void ChangeTaille(int taille_actuelle)
{
  std::cout << "\nErreur : taille invalide !\n"
            << "TABLEAU_T::CHANGE_TAILLE(int ) \n"
            << " NB: taille actuelle = " << taille_actuelle << " ";
  Sortie(1);
}

void LiberationSignalee()
{
  std::cout << "\nErreur de liberation de la place memoire\n"
            << "TABLEAU_T::LIBERE() \n";
}

void Liberation()
{
  LiberationSignalee();
  Sortie(1);
}

void Indice(int i, int taille)
{
  std::cout << "\nErreur : composante inexistante !, nb demande = " << i << "\n"
            << "T&  TABLEAU_T::OPERATOR() (int ) \n"
            << "\n  pour info: taille actuelle du tableau = " << taille << " ";
  Sortie(1);
}

void Enleve(int i, int taille)
{
  std::cout << "\nErreur : composante inexistante " << i << " !\n"
            << "TABLEAU_T::ENLEVE(int ) \n"
            << "\n  pour info: taille actuelle du tableau = " << taille << " ";
  Sortie(1);
}

void TrancheDebut(int i, int taille)
{
  std::cout << "\nErreur l'indice de debut de tranche: " << i
            << " est inf 1 ou sup  taille: " << taille
            << "\n TABLEAU_T::Egalite_tranche(.. \n";
  Sortie(1);
}

// An end below the start does not come here: Egalite_tranche then compares no element.
void TrancheFin(int j, int taille)
{
  std::cout << "\nErreur l'indice de fin de tranche: " << j << " est sup taille: " << taille
            << "\n TABLEAU_T::Egalite_tranche(.. \n";
  Sortie(1);
}

void Entete(const std::string& lu, bool avec_message)
{
  if (avec_message)
    std::cout << "\n *** erreur en lecture d'un tableau, on attendait Tableau "
              << " et on a lue " << lu << std::endl;
  Sortie(1);
}

void TailleLue(bool avec_message)
{
  if (avec_message)
    std::cout << "\n *** erreur en lecture d'un tableau, la taille lue est illisible ou negative "
              << "\n TABLEAU_T::ENTREE(... " << std::endl;
  Sortie(1);
}

// k is one-based. The message is printed in both modes; avec_message only picks its last line.
void ElementLu(int k, int n, bool avec_message)
{
  std::cout << "\n *** erreur en lecture d'un tableau de taille " << n << ", l'element " << k
            << " manque ou est illisible "
            << (avec_message ? "\n TABLEAU_T::ENTREE(... " : "\n operator >> (istream & ent, Tableau<T> & tab) ")
            << std::endl;
  Sortie(1);
}

// Runs on all strings of an array before its header is written, so a refusal leaves no partial
// array in the stream. A string such as "a b" would read back as two elements.
void VerifieMot(const std::string& mot, const char* label)
{
  bool correct = !mot.empty();
  // unsigned char is needed: std::isspace is undefined for the negative values a plain char can
  // hold.
  for (unsigned char c : mot)
    if (std::isspace(c))
      correct = false;
  if (correct)
    return;
  std::cout << "\n *** erreur en ecriture: la chaine \"" << mot
            << "\" est vide ou contient un blanc, elle ne pourrait pas etre relue \n"
            << label;
  Sortie(1);
}

}  // namespace TableauErreur
