#ifndef ALGORIPARASTOCKAGE_H
#define ALGORIPARASTOCKAGE_H

// Band widths last used for the storage of one assembly case, known to the algorithms as
// Algori::ParaStockage.

#include "Resolin/Nb_assemb.h"

class AlgoriParaStockage
{
 public:
  AlgoriParaStockage() = default;
  AlgoriParaStockage(const AlgoriParaStockage&) = default;
  AlgoriParaStockage& operator=(const AlgoriParaStockage&) = default;

  Nb_assemb nbass;  // assembly case (0 by default)
  int demi = 0;     // half band width
  int total = 0;    // total band width
  int lineaire = 0; // half-width widening of the linear conditions, added by every resize
};

#endif
