// Thickness update, Jacobian-ratio check and abnormal-curvature test of the SFE shells.

#include <iostream>

#include "elements/sfe/SfeMembT.h"
#include "frame/Verif.h"

void SfeMembT::CalEpaisseurAtdtExp_et_vol_pti(const double&, const ParaAlgoControle&, const double&,
                                              PtIntegMecaInterne&, double&, const Met_abstraite::Expli_t_tdt&) {}
void SfeMembT::CalEpaisseurAtdtImp_et_vol_pti(const double&, const ParaAlgoControle&, const double&,
                                              PtIntegMecaInterne&, double&, const Met_abstraite::Impli&) {}
double& SfeMembT::CalEpaisseurMoyenne_et_vol_pti(bool) { KV_ARRET("\n SfeMembT::CalEpaisseurMoyenne_et_vol_pti" << std::endl); }
void SfeMembT::Delta_Jacobien_anormal(const Deformation::SaveDefResul*, int, int) {}
int SfeMembT::Test_courbure_anormale3(Enum_dure, double) { return 1; }
double SfeMembT::H(Enum_dure) { return 0.; }
double SfeMembT::Epaisseurs(Enum_dure temps, const Coordonnee&) { return H(temps); }
double SfeMembT::EpaisseurMoyenne(Enum_dure temps) { return H(temps); }
