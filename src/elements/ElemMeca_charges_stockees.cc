// The element's record of applied loads: release, zeroing before each load assembly, and
// its place in the element's restart block.

#include <iostream>
#include <string>

#include "elements/ElemMeca.h"
#include "elements/LesChargeExtSurElement.h"

// Creates the element's load record on first need, zeroes or deletes it, and saves or restores it
// in the restart stream behind a 0 or 1 flag that tells whether a record follows.
void ElemMeca::Supprime_LesChargeExt(LesChargeExtSurElement* c) noexcept
{
  delete c;
}

void ElemMeca::Zero_LesChargeExt(LesChargeExtSurElement* c)
{
  if (c != nullptr) c->Zero();
}

void ElemMeca::Ecrit_LesChargeExt(std::ostream& sort, int cas) const
{
  if (lesChargesExt == nullptr)
  {
    sort << "\n lesChargesExt 0 ";
    return;
  }
  sort << "\n lesChargesExt 1 ";
  lesChargesExt->Ecriture_base_info(sort, cas);
}

void ElemMeca::Lit_LesChargeExt(std::istream& ent, int cas)
{
  std::string mot;
  int drapeau = 0;
  // The label is read and dropped; the flag alone decides what happens next.
  ent >> mot >> drapeau;
  if (drapeau == 1)
  {
    if (lesChargesExt == nullptr) lesChargesExt = new LesChargeExtSurElement;
    lesChargesExt->Lecture_base_info(ent, cas);
    return;
  }
  Supprime_LesChargeExt(lesChargesExt);
  // The pointer is cleared after the delete so that Charges_ext_stockees creates a new record
  // instead of returning a freed one.
  lesChargesExt = nullptr;
}

LesChargeExtSurElement& ElemMeca::Charges_ext_stockees()
{
  if (lesChargesExt == nullptr) lesChargesExt = new LesChargeExtSurElement;
  return *lesChargesExt;
}
