#include "contact/LesContacts.h"

#include <iostream>

#include "frame/ParaGlob.h"

// Without a contact search no element carries a force or a gap: the extremes are 0.
LesContacts::Extremes LesContacts::Forces_contact_maxi(bool affiche) const
{
  Extremes e;
  if (affiche && ParaGlob::NiveauImpression() > 2)
    std::cout << "\n contact: reaction ==>  F_N => [" << e.normal_mini << " : " << e.normal_maxi << "]"
              << ", F_T max = " << e.tangent_maxi;
  return e;
}

LesContacts::Extremes LesContacts::Gap_contact_maxi(bool affiche) const
{
  Extremes e;
  if (affiche && ParaGlob::NiveauImpression() > 2)
    std::cout << "\n contact: gap ==>  gap_N => [" << e.normal_mini << " : " << e.normal_maxi << "]"
              << ", gap_T max = " << e.tangent_maxi;
  return e;
}
