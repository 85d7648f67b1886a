#include "conditions/LesCondLim.h"

LesCondLim::LesCondLim() : tabBloq(), tab_torseurReac(), nb_maillage(0), tabCondLim(), tempsCL(), tempsCLL() {}

LesCondLim::~LesCondLim() = default;

void LesCondLim::InitNombreCasAssemblage(int n)
{
  if (tabCondLim.Taille() < n) tabCondLim.Change_taille(n);
}

void LesCondLim::Ajout_blocage(const DdlLim& d)
{
  const int n = tabBloq.Taille();
  tabBloq.Change_taille(n + 1);
  tabBloq(n + 1) = d;
}
