/*
 * Holds the non-template helpers of List_io: the refusal that ends a read, and the precision its
 * writer uses.
 */
#include "containers/List_io.h"

#include <iostream>

#include "frame/ParaGlob.h"
#include "frame/Sortie.h"

namespace List_ioErreur {

void Lecture()
{
  std::cout << "\n erreur dans la lecture d'une list_io, la methode n'est pas utilisable en template "
            << "\n  friend istream & operator >> (... ";
  Sortie(1);
}

int Precision() { return ParaGlob::NbdigdoCA(); }

}  // namespace List_ioErreur
