// Residual, tangent, mass, recovery, commit and roll back of the SFE shells.

#include <iostream>

#include "elements/sfe/SfeMembT.h"
#include "frame/Verif.h"

Vecteur* SfeMembT::CalculResidu(bool, const ParaAlgoControle&) { KV_ARRET("\n SfeMembT::CalculResidu" << std::endl); }
Element::ResRaid SfeMembT::Calcul_implicit(const ParaAlgoControle&) { KV_ARRET("\n SfeMembT::Calcul_implicit" << std::endl); }
Mat_pleine* SfeMembT::CalculMatriceMasse(Enum_calcul_masse) { KV_ARRET("\n SfeMembT::CalculMatriceMasse" << std::endl); }
Element::Er_ResRaid SfeMembT::ContrainteAuNoeud_ResRaid() { KV_ARRET("\n SfeMembT::ContrainteAuNoeud_ResRaid" << std::endl); }
Element::Er_ResRaid SfeMembT::ErreurAuNoeud_ResRaid() { KV_ARRET("\n SfeMembT::ErreurAuNoeud_ResRaid" << std::endl); }
void SfeMembT::ErreurElement(int, double&, double&, double&) { KV_ARRET("\n SfeMembT::ErreurElement" << std::endl); }
void SfeMembT::TdtversT() {}
void SfeMembT::TversTdt() {}
void SfeMembT::Inactive_ddl_primaire() {}
void SfeMembT::Active_ddl_primaire() {}
void SfeMembT::Plus_ddl_Sigma() {}
void SfeMembT::Inactive_ddl_Sigma() {}
void SfeMembT::Active_ddl_Sigma() {}
void SfeMembT::Active_premier_ddl_Sigma() {}
void SfeMembT::LectureContraintes(UtilLecture*) {}
void SfeMembT::ContraintesAbsolues(Tableau<Vecteur>&) {}
