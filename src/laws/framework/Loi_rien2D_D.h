#ifndef LOI_RIEN2D_D_H
#define LOI_RIEN2D_D_H

// Null mechanical law Loi_rien2D_D: computes nothing (see Loi_rien_commun).

#include "laws/framework/Loi_rien_commun.h"

class Loi_rien2D_D : public Loi_rien_commun
{
 public:
  Loi_rien2D_D();
  Loi_rien2D_D(const Loi_rien2D_D& a) = default;
  Loi_comp_abstraite* Nouvelle_loi_identique() const override { return new Loi_rien2D_D(*this); }
};

#endif
