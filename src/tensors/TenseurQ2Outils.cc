/*
 * Prints its callers' error reports on standard output and then hands control to Sortie; the
 * caller's text nom closes each message.
 */
#include "tensors/TenseurQ2Outils.h"

#include <iostream>

#include "frame/Sortie.h"

namespace TenseurQ2Outils {

// premier chooses which operand the message names, accent only its spelling; sortie goes unchanged
// to Sortie.
void ProduitNonSymetrique(bool premier, const char* nom, bool accent, int sortie)
{
  if (premier)
    std::cout << (accent ? "\n produit tensoriel a partir d'un premier tenseur non symétriques \n"
                         : "\n produit tensoriel a partir d'un premier tenseur non symetriques \n");
  else
    std::cout << (accent ? "\n produit tensoriel a partir d'un second tenseur non symétriques \n"
                         : "\n produit tensoriel a partir d'un second tenseur non symetriques \n");
  std::cout << nom;
  Sortie(sortie);
}

void ComposanteInexistante1(int i, int j, int k, int l, const char* nom)
{
  std::cout << "\nErreur : composante " << i << "," << j << "," << k << "," << l << "  inexistante !\n"
            << nom;
  Sortie(1);
}

}  // namespace TenseurQ2Outils
