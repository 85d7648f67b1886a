/*
 * Prints the diagnostic for each refused use of a Tableau2, then ends the run through Sortie(1).
 * The functions are declared [[noreturn]], and their callers in the header count on it: Position,
 * for one, carries on to the element offset with no else branch, so Sortie must never hand control
 * back.
 */
#include "containers/Tableau2.h"

#include <iostream>

#include "frame/Sortie.h"

namespace Tableau2Erreur {

void Indice(int i, int j)
{
  std::cout << "\nErreur : composante inexistante !, (i,j) demandé = (" << i << "," << j << ")"
            << "\n"
            << "TABLEAU2_T::OPERATOR() (int, int ) \n";
  Sortie(1);
}

void NonCarre(int taille1, int taille2)
{
  std::cout << "\nErreur : le changement de taille demandé n'est valide que pour des tableaux carrés,"
            << " ici taille 1= " << taille1 << " et taille2 = " << taille2 << "\n"
            << "Tableau2<T>::Change_taille (int n) \n";
  Sortie(1);
}

// Reached for n < 0 only; a resize to 0 is accepted.
void TailleNegative(int n)
{
  std::cout << "\nErreur : la nouvelle taille demandée est négative , n= " << n << "\n"
            << "Tableau2<T>::Change_taille (int n) \n";
  Sortie(1);
}

void TaillesNegatives(int n1, int n2)
{
  std::cout << "\nErreur : une des  nouvelles tailles demandée est négative , n1= " << n1
            << " n2 = " << n2 << "\n"
            << "Tableau2<T>::Change_taille (int n1,int n2) \n";
  Sortie(1);
}

// Taille() has no return statement and relies on this call not returning.
void TailleNonDisponible()
{
  std::cout << "\nErreur : fonction non disponible \n"
            << "TABLEAU2_T::Taille () \n";
  Sortie(1);
}

}  // namespace Tableau2Erreur
