#ifndef LOI_RIEN2D_C_H
#define LOI_RIEN2D_C_H

// Null mechanical law Loi_rien2D_C: computes nothing (see Loi_rien_commun).

#include "laws/framework/Loi_rien_commun.h"

class Loi_rien2D_C : public Loi_rien_commun
{
 public:
  Loi_rien2D_C();
  Loi_rien2D_C(const Loi_rien2D_C& a) = default;
  Loi_comp_abstraite* Nouvelle_loi_identique() const override { return new Loi_rien2D_C(*this); }
};

#endif
