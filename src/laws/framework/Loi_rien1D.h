#ifndef LOI_RIEN1D_H
#define LOI_RIEN1D_H

// Null mechanical law LOI_RIEN1D: computes nothing (see Loi_rien_commun).

#include "laws/framework/Loi_rien_commun.h"

class Loi_rien1D : public Loi_rien_commun
{
 public:
  Loi_rien1D();
  Loi_rien1D(const Loi_rien1D& a) = default;
  Loi_comp_abstraite* Nouvelle_loi_identique() const override { return new Loi_rien1D(*this); }
};

#endif
