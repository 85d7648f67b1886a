// Hooks of the integration loops whose features this build does not have yet: transverse
// stabilisation, hourglass control, external-program laws. Each does nothing
// when its data are absent (no stabilisation record, hourglass kind 0), which is the only
// state the element can reach here, and stops with a clear message if ever asked for real work.

#include <iostream>

#include "elements/ElemMeca.h"
#include "enums/Enum_comp.h"
#include "frame/Verif.h"

namespace {

[[noreturn]] void Non_disponible(const char* quoi, const char* fonction)
{
  KV_ARRET("\n *** " << quoi << " : non disponible dans cette version " << "\n " << fonction << "\n");
}

}  // namespace

void ElemMeca::Mise_a_jour_A_calculer_force_stab()
{
  if (pt_StabMembBiel != nullptr)
    Non_disponible("stabilisation transversale", "ElemMeca::Mise_a_jour_A_calculer_force_stab()");
}

void ElemMeca::Cal_implicit_StabMembBiel(int, const Met_abstraite::Impli&, const int&, const double&,
                                         Tableau<double>*)
{
  if (pt_StabMembBiel != nullptr)
    Non_disponible("stabilisation transversale", "ElemMeca::Cal_implicit_StabMembBiel(...");
}

void ElemMeca::Cal_explicit_StabMembBiel(int, const Met_abstraite::Expli_t_tdt&, const int&, const double&,
                                         Tableau<double>*)
{
  if (pt_StabMembBiel != nullptr)
    Non_disponible("stabilisation transversale", "ElemMeca::Cal_explicit_StabMembBiel(...");
}

bool ElemMeca::Stab_Aa_calculer() const
{
  if (pt_StabMembBiel != nullptr)
    Non_disponible("stabilisation transversale", "ElemMeca::StabMembBiel::Aa_calculer()");
  return false;
}

void ElemMeca::Cal_implicit_hourglass()
{
  if (type_stabHourglass != STABHOURGLASS_NON_DEFINIE)
    Non_disponible("controle d'hourglass", "ElemMeca::Cal_implicit_hourglass()");
}

void ElemMeca::Cal_explicit_hourglass(bool)
{
  if (type_stabHourglass != STABHOURGLASS_NON_DEFINIE)
    Non_disponible("controle d'hourglass", "ElemMeca::Cal_explicit_hourglass(bool)");
}

void ElemMeca::Indique_pti_Umat(int)
{
  const Enum_comp id = loiComp->Id_comport();
  if (id == LOI_VIA_UMAT || id == LOI_VIA_UMAT_CP)
    Non_disponible("loi via Umat", "ElemMeca::Indique_pti_Umat(int)");
}

ElemMeca::StabMembBiel* ElemMeca::Copie_StabMembBiel(const StabMembBiel* s)
{
  if (s != nullptr) Non_disponible("stabilisation transversale", "ElemMeca::ElemMeca(const ElemMeca&)");
  return nullptr;
}

double ElemMeca::EE_total_StabMembBiel(const StabMembBiel* s)
{
  if (s != nullptr) Non_disponible("stabilisation transversale", "ElemMeca::Energie_stab_membBiel()");
  return 0.;
}

void ElemMeca::TdtversT_StabMembBiel(StabMembBiel* s)
{
  if (s != nullptr) Non_disponible("stabilisation transversale", "ElemMeca::TdtversT_()");
}

void ElemMeca::TversTdt_StabMembBiel(StabMembBiel* s)
{
  if (s != nullptr) Non_disponible("stabilisation transversale", "ElemMeca::TversTdt_()");
}

// Nothing can create these records in this build; a destructor never throws.
void ElemMeca::Supprime_StabMembBiel(StabMembBiel* s) noexcept
{
  if (s != nullptr)
    std::cout << "\n *** stabilisation transversale non disponible: enregistrement non libere"
              << "\n ElemMeca::~ElemMeca()" << std::endl;
}
