// Contact operations called by the implicit algorithms. The contact search is not built:
// no contact element exists, so nothing changes and there is no contact condition.

#include <iostream>

#include "contact/LesContacts.h"

void LesContacts::Init_contact(LesMaillages&, const LesReferences&, LesFonctions_nD*)
{
  if (!init_contact_fait)
    std::cout << "\n attention: la recherche de contact n'est pas disponible dans cette version,"
              << " aucun element de contact ne sera cree " << std::endl;
  init_contact_fait = true;
}

void LesContacts::Verification() {}

bool LesContacts::DefElemCont(double) { return false; }

bool LesContacts::Actualisation(int) { return false; }

bool LesContacts::Nouveau(double) { return false; }

bool LesContacts::SuppressionDefinitiveElemInactif() { return false; }

bool LesContacts::RelachementNoeudcolle() { return false; }

void LesContacts::TdtversT() {}

void LesContacts::TversTdt() {}

void LesContacts::EffMarque() {}

void LesContacts::CalculReaction(Vecteur&, bool& decolle, const Nb_assemb&, bool) { decolle = false; }

std::list<Condilineaire>& LesContacts::ConditionLin(const Nb_assemb&)
{
  conditions_lineaires.clear();
  return conditions_lineaires;
}
