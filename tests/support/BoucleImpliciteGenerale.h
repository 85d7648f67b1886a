#ifndef BOUCLEIMPLICITEGENERALE_H
#define BOUCLEIMPLICITEGENERALE_H

#include "elements/ElemMeca.h"

namespace kvtest {

// The general implicit loop of the elements for the life of the object, in place of the
// dense kernel.
class BoucleImpliciteGenerale
{
 public:
  BoucleImpliciteGenerale() : avant(ElemMeca::Noyau_dense()) { ElemMeca::Noyau_dense(false); }
  ~BoucleImpliciteGenerale() { ElemMeca::Noyau_dense(avant); }
  BoucleImpliciteGenerale(const BoucleImpliciteGenerale&) = delete;
  BoucleImpliciteGenerale& operator=(const BoucleImpliciteGenerale&) = delete;

 private:
  bool avant;
};

}  // namespace kvtest

#endif
